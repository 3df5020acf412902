// Effect recipes: white (tintable) particles and glows, and animation strips of sparkles, flames, lightning,
// pulsing rings and burning edges, drawn frame by frame.

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Recipe.h"
#include "tools/assetgen/Symbols.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Alpha is full at the centre, 55% at `core` (a fraction of r) and 0 at the rim, so a larger core
// gives a harder dot. The arc would join on to an open path, so the current path has to be empty
// on entry.
void SoftDot(cairo_t* cr, double x, double y, double r, const Rgba& c, double core) {
	cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
	cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
	cairo_pattern_add_color_stop_rgba(g, core, c.r, c.g, c.b, c.a * 0.55);
	cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
	cairo_set_source(cr, g);
	cairo_arc(cr, x, y, r, 0, 2 * M_PI);
	cairo_fill(cr);
	cairo_pattern_destroy(g);
}

// Draws a unit dot under a scaled matrix, so the gradient is stretched along with the shape.
// Length and width are half axes: 20 and 2 give a streak 40 long and 4 across.
void Streak(cairo_t* cr, double cx, double cy, double length, double width, double angle, const Rgba& c) {
	cairo_save(cr);
	cairo_translate(cr, cx, cy);
	cairo_rotate(cr, angle);
	cairo_scale(cr, length, width);
	SoftDot(cr, 0, 0, 1, c, 0.25);
	cairo_restore(cr);
}

// A four-pointed twinkle: two crossed streaks over a soft core.
void Twinkle(cairo_t* cr, double x, double y, double r, const Rgba& c, double angle) {
	SoftDot(cr, x, y, r * 0.45, c, 0.3);
	Streak(cr, x, y, r, r * 0.08, angle, c);
	Streak(cr, x, y, r, r * 0.08, angle + M_PI / 2, c);
	Streak(cr, x, y, r * 0.55, r * 0.05, angle + M_PI / 4, c.WithAlpha(c.a * 0.6));
	Streak(cr, x, y, r * 0.55, r * 0.05, angle - M_PI / 4, c.WithAlpha(c.a * 0.6));
}

void Smoke(PictureJob& job, double cx, double cy, double r, const Rgba& c) {
	cairo_t* cr = job.cr;
	Random& rnd = job.random;
	for (int i = 0; i < 14; ++i) {
		double a = rnd.Unit() * 2 * M_PI, d = rnd.Unit() * r * 0.45;
		SoftDot(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * (0.35 + 0.25 * rnd.Unit()), c.WithAlpha(c.a * 0.28),
		        0.4);
	}
}

void Splat(PictureJob& job, double cx, double cy, double r, const Rgba& c, bool drops) {
	cairo_t* cr = job.cr;
	Random& rnd = job.random;
	SetColour(cr, c);
	if (!drops) {
		int lobes = 11;
		for (int i = 0; i <= lobes; ++i) {
			double a = i * 2 * M_PI / lobes;
			double rr = r * (0.5 + 0.2 * rnd.Unit());
			double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
			if (i == 0)
				cairo_move_to(cr, x, y);
			else
				cairo_line_to(cr, x, y);
		}
		cairo_close_path(cr);
		cairo_fill(cr);
	}
	for (int i = 0; i < (drops ? 12 : 7); ++i) {
		// Drops beside a blob start at 0.6 r, since the blob reaches 0.5 to 0.7 r and nearer ones
		// would be hidden in it. Loose drops start at 0.2 r to fill the middle too.
		double a = rnd.Unit() * 2 * M_PI, d = r * (drops ? 0.2 + 0.75 * rnd.Unit() : 0.6 + 0.35 * rnd.Unit());
		cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * (0.04 + 0.09 * rnd.Unit()), 0, 2 * M_PI);
		cairo_fill(cr);
	}
}

// Shapes are fitted to the picture's shorter side, apart from the spark, which fills both. The
// last branch takes every shape name not tested above it, so a choice added to the recipe without
// a branch here is drawn as a symbol.
void Particle(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height, cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
	Rgba c = p.Colour("colour");
	const std::string& shape = p.Choice("shape");
	if (shape == "soft") {
		SoftDot(cr, cx, cy, r, c, 0.2);
	} else if (shape == "dot") {
		SoftDot(cr, cx, cy, r, c, 0.7);
	} else if (shape == "spark") {
		cairo_save(cr);
		cairo_translate(cr, cx, cy);
		// In a 64 by 16 picture the unit dot becomes an ellipse with half axes 32 and 8, and a
		// round dot of radius 4.8 keeps its middle bright.
		cairo_scale(cr, w / 2, h / 2);
		SoftDot(cr, 0, 0, 1, c, 0.15);
		cairo_restore(cr);
		SoftDot(cr, cx, cy, std::min(w, h) * 0.3, c, 0.4);
	} else if (shape == "ring") {
		double thick = r * 0.16;
		// Pulled in from the edge to leave room for the glow: with r 50, thick is 8 and the circle
		// has radius 37.2.
		cairo_arc(cr, cx, cy, r - thick * 1.6, 0, 2 * M_PI);
		SoftGlow(cr, c, thick, thick * 0.9);
		cairo_arc(cr, cx, cy, r - thick * 1.6, 0, 2 * M_PI);
		SetColour(cr, c.WithAlpha(c.a * 0.8));
		cairo_set_line_width(cr, thick * 0.5);
		cairo_stroke(cr);
	} else if (shape == "star") {
		Twinkle(cr, cx, cy, r, c, 0);
	} else if (shape == "flare") {
		SoftDot(cr, cx, cy, r * 0.6, c, 0.15);
		// Each streak runs through the centre to both sides, so 6 of them at 30 degree steps give
		// 12 rays.
		for (int i = 0; i < 6; ++i)
			Streak(cr, cx, cy, r, r * 0.035, i * M_PI / 6, c.WithAlpha(c.a * 0.7));
	} else if (shape == "smoke") {
		Smoke(job, cx, cy, r, c);
	} else if (shape == "splat") {
		Splat(job, cx, cy, r, c, false);
	} else if (shape == "drops") {
		Splat(job, cx, cy, r, c, true);
	} else if (shape == "shard") {
		cairo_move_to(cr, cx, cy - r);
		cairo_line_to(cr, cx + r * 0.3, cy);
		cairo_line_to(cr, cx, cy + r);
		cairo_line_to(cr, cx - r * 0.3, cy);
		cairo_close_path(cr);
		SetColour(cr, c);
		cairo_fill(cr);
	} else { // symbol
		DrawSymbol(cr, job.palette, p.Choice("symbol"), cx, cy, r * 1.8, {SymbolLook::Flat, c, 0});
	}
}

void Glow(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height, inset = p.Number("inset");
	Rgba c = p.Colour("colour");
	// Lays the outline afresh for each step, because the shadow, the stroke and the fill each
	// clear the path.
	auto shape = [&] {
		if (p.Choice("shape") == "circle") {
			cairo_new_sub_path(cr);
			cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - inset, 0, 2 * M_PI);
		} else {
			RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, p.Number("radius"));
		}
	};
	shape();
	// The glow scales with the inset: 12 gives a blur of 9 and a spread of 4.2.
	SoftShadow(cr, c, inset * 0.75, 0, 0, inset * 0.35);
	shape();
	SetColour(cr, c);
	cairo_set_line_width(cr, std::max(1.0, inset * 0.18));
	cairo_stroke(cr);
	if (p.Flag("hollow")) {
		shape();
		// Erases the glow and the inner half of the line inside the outline. The operator has to
		// go back to OVER, or later drawing on this context would erase too.
		cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
		cairo_set_source_rgba(cr, 0, 0, 0, 1);
		cairo_fill(cr);
		cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
	}
}

// Flame tongues rising from the bottom edge: noise that loops over the strip's frames, so the cycle is seamless.
void FlameField(PictureJob& job, double bottom, double height, const Rgba& colour) {
	cairo_surface_t* surface = cairo_get_target(job.cr);
	// Pixels are written straight into the surface, so the context's matrix and clip have no
	// effect here; cairo's pending drawing must be flushed first.
	cairo_surface_flush(surface);
	int w = job.width, h = job.height, stride = cairo_image_surface_get_stride(surface);
	unsigned char* data = cairo_image_surface_get_data(surface);
	for (int y = 0; y < h; ++y) {
		// With bottom 97 and height 85, row 97 gives 0 and row 12 gives 1. Rows up to 0.2 beyond
		// either end are still drawn, for long tips and a fading base.
		double up = (bottom - y) / height; // 0 at the base, 1 at the tips
		if (up < -0.2 || up > 1.2) continue;
		auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
		for (int x = 0; x < w; ++x) {
			double across = static_cast<double>(x) / w;
			// tongues: noise stretched upwards and scrolling up through the cycle, wilder towards the tips
			double n = PeriodicNoise(across * 7, up * 1.6 - job.phase * 3, 3, job.seed) * 0.6 +
			           PeriodicNoise(across * 15, up * 3.5 - job.phase * 6, 6, job.seed + 7) * 0.4;
			double body = (1 - up) * (0.5 + 0.5 * std::sin(across * M_PI));
			double heat = body + (n - 0.5) * 1.2 * (0.3 + std::max(0.0, up));
			// Fades out below the base: full at up = 0, half at -0.1, nothing at -0.2, so there is
			// no hard lower edge.
			if (up < 0) heat *= std::clamp(1 + up * 5, 0.0, 1.0);
			// Cuts off heat up to 0.22 and saturates from 0.72, which gives the tongues a definite
			// outline.
			heat = std::clamp((heat - 0.22) / 0.5, 0.0, 1.0);
			if (heat <= 0) continue;
			// The fourth power keeps the pale tint to the core: the weight is about 0.05 at heat
			// 0.5 and 0.85 at heat 1.
			Rgba c = colour.Mix({1, 0.97, 0.85, 1}, 0.85 * std::pow(heat, 4));
			double a = heat * heat * (3 - 2 * heat) * colour.a;
			// over what is already drawn, in cairo's premultiplied pixels
			uint32_t below = row[x], out = 0;
			// Lowest byte first, the order of blue, green, red and alpha in a 32-bit ARGB pixel,
			// each colour already multiplied by alpha.
			const double src[4] = {c.b * a, c.g * a, c.r * a, a};
			for (int k = 0; k < 4; ++k) {
				double dst = ((below >> (8 * k)) & 0xFF) / 255.0;
				out |= static_cast<uint32_t>(std::lround((src[k] + dst * (1 - a)) * 255)) << (8 * k);
			}
			row[x] = out;
		}
	}
	cairo_surface_mark_dirty(surface);
}

// Splits the line at a displaced midpoint and recurses with half the spread, so early bends are
// large and late ones fine. Depth 6 gives 64 segments. It only adds lines, so the caller sets the
// start point.
void Bolt(cairo_t* cr, Random& r, double x0, double y0, double x1, double y1, double spread, int depth) {
	if (depth == 0) {
		cairo_line_to(cr, x1, y1);
		return;
	}
	double mx = (x0 + x1) / 2 + r.Signed() * spread, my = (y0 + y1) / 2 + r.Signed() * spread * 0.3;
	Bolt(cr, r, x0, y0, mx, my, spread / 2, depth - 1);
	Bolt(cr, r, mx, my, x1, y1, spread / 2, depth - 1);
}

void Anim(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height, cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
	Rgba c = p.Colour("colour");
	const std::string& effect = p.Choice("effect");
	// `t` stops one step short of 1 so that a looping strip does not repeat its first frame;
	// `life` reaches 1 so that one-shot effects finish. In 8 frames the last has t = 7/8 and life
	// = 1.
	double t = job.phase;                                                                   // 0 .. (frames-1)/frames
	double life = job.frames > 1 ? static_cast<double>(job.frame) / (job.frames - 1) : 0.5; // 0 .. 1
	if (effect == "sparkle") {
		double swell = std::sin(life * M_PI);
		Twinkle(cr, cx, cy, r * (0.3 + 0.7 * swell), c.WithAlpha(c.a * (0.25 + 0.75 * swell)), life * M_PI / 3);
	} else if (effect == "ring") {
		double radius = r * (0.15 + 0.8 * life), thick = r * 0.1 * (1 - life * 0.6);
		cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
		SoftGlow(cr, c.WithAlpha(c.a * (1 - life)), thick, thick);
	} else if (effect == "pulse") {
		double swell = 0.5 - 0.5 * std::cos(t * 2 * M_PI);
		SoftDot(cr, cx, cy, r * (0.6 + 0.4 * swell), c.WithAlpha(c.a * (0.5 + 0.5 * swell)), 0.3);
	} else if (effect == "flame") {
		FlameField(job, h * 0.97, h * 0.85, c);
	} else if (effect == "burn") {
		// a burning edge that climbs the frame from bottom to top over the strip
		double edge = h * (1.05 - 1.1 * life);
		// The edge starts at 1.05 h, below the frame, and ends at -0.05 h, above it. The dark band
		// is drawn before the flames and fades out downwards.
		cairo_rectangle(cr, 0, edge - h * 0.01, w, h * 0.04);
		SetVerticalGradient(cr, edge - h * 0.01, edge + h * 0.03, {0.12, 0.06, 0.02, 0.85}, {0.12, 0.06, 0.02, 0});
		cairo_fill(cr);
		FlameField(job, edge + h * 0.02, h * 0.22, c);
	} else { // lightning: a fresh jagged bolt each frame, top to bottom
		Random bolt(job.seed + static_cast<uint64_t>(job.frame) * 977);
		for (int pass = 0; pass < 2; ++pass) {
			// Both passes start from a copy of the same generator, so the sharp core follows
			// exactly the path of the glow; drawing from `bolt` itself would give a second,
			// different bolt.
			Random same = bolt;
			cairo_move_to(cr, cx + same.Signed() * w * 0.1, 0);
			Bolt(cr, same, cx, 0, cx + same.Signed() * w * 0.15, h, w * 0.35, 6);
			if (pass == 0) {
				SoftGlow(cr, c.WithAlpha(0.8), std::max(2.0, w * 0.06), std::max(2.0, w * 0.06));
			} else {
				SetColour(cr, c.Mix({1, 1, 1, 1}, 0.6));
				cairo_set_line_width(cr, std::max(1.0, w * 0.02));
				cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
				cairo_stroke(cr);
			}
		}
	}
}

} // namespace

// The choice names must match the strings the draw functions compare, and the parameter names
// those they look up. Defaults are written as text, numbers included.
void AddEffectRecipes(std::vector<Recipe>& book) {
	book.push_back(
	    {"particle",
	     Family::Picture,
	     1,
	     "a particle sprite, white by default so the game can tint it",
	     {
	         {"shape",
	          ParamType::Choice,
	          "soft",
	          {"soft", "dot", "spark", "ring", "star", "flare", "smoke", "splat", "drops", "shard", "symbol"},
	          -1e9,
	          1e9,
	          "soft glow, dot, spark (stretched to the picture), ring, star twinkle, flare, smoke puff, splat, drops, "
	          "shard, or a flat symbol"},
	         {"colour", ParamType::Colour, "white", {}, -1e9, 1e9, "the colour"},
	         {"symbol", ParamType::Choice, "star", SymbolNames(), -1e9, 1e9, "the symbol when shape=symbol"},
	     },
	     Particle});
	book.push_back(
	    {"glow",
	     Family::Picture,
	     1,
	     "a soft glow hugging a rounded rectangle or circle (card and button glows)",
	     {
	         {"shape", ParamType::Choice, "rect", {"rect", "circle"}, -1e9, 1e9, "the glowing outline"},
	         {"inset", ParamType::Number, "12", {}, 1, 500, "pixels between the picture's edge and the outline"},
	         {"radius", ParamType::Number, "8", {}, 0, 500, "corner radius of the rectangle"},
	         {"colour", ParamType::Colour, "white", {}, -1e9, 1e9, "the colour"},
	         {"hollow", ParamType::Flag, "yes", {}, -1e9, 1e9, "clear inside the outline"},
	     },
	     Glow});
	// An effect listed here with no branch in Anim is drawn as lightning.
	book.push_back({"anim",
	                Family::Picture,
	                1,
	                "an animation for strip rows, one frame per cell",
	                {
	                    {"effect",
	                     ParamType::Choice,
	                     "sparkle",
	                     {"sparkle", "ring", "pulse", "flame", "burn", "lightning"},
	                     -1e9,
	                     1e9,
	                     "sparkle (grows and fades), ring (expands), pulse (loops), flame (loops), burn (edge climbs), "
	                     "lightning (a new bolt each frame)"},
	                    {"colour", ParamType::Colour, "white", {}, -1e9, 1e9, "the colour"},
	                },
	                Anim});
}

} // namespace assetgen
