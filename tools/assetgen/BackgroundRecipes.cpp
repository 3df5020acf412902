// Background recipes: calm sky gradients with a hint of place (stars, moon, mountains, hills, forest, towers,
// a castle, mist), drawn back to front with the far layers fading into the sky.

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Recipe.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace assetgen {

namespace {

// What the layer functions share: the job, the picture size as doubles, the main colours and the
// names of the wanted parts. It holds the job by reference, so it must not outlive it.
struct Scene {
	PictureJob& job;
	double w, h;
	Rgba top, middle, bottom, land;
	std::set<std::string> parts;

	bool Has(const std::string& part) const { return parts.count(part) != 0; }
	// The sky's colour at a height, for the haze of far layers.
	Rgba SkyAt(double y) const {
		double t = std::clamp(y / h, 0.0, 1.0);
		// Uses the same stops as the gradient in Sky, and the two must change together or hazed
		// layers will not match the sky behind them. At t = 0.775 the colour is halfway between
		// middle and bottom.
		return t < 0.55 ? top.Mix(middle, t / 0.55) : middle.Mix(bottom, (t - 0.55) / 0.45);
	}
	// A silhouette layer's colour: the land colour hazed towards the sky behind it.
	Rgba Layer(double haze, double y) const { return land.Mix(SkyAt(y), haze); }
};

// Must run first, because its paint covers the whole picture.
void Sky(Scene& s) {
	cairo_t* cr = s.job.cr;
	cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, s.h);
	cairo_pattern_add_color_stop_rgb(sky, 0, s.top.r, s.top.g, s.top.b);
	cairo_pattern_add_color_stop_rgb(sky, 0.55, s.middle.r, s.middle.g, s.middle.b);
	cairo_pattern_add_color_stop_rgb(sky, 1, s.bottom.r, s.bottom.g, s.bottom.b);
	cairo_set_source(cr, sky);
	cairo_paint(cr);
	// The context keeps its own reference to the source pattern, so this gives up just the one
	// made here.
	cairo_pattern_destroy(sky);
	const Params& p = s.job.params;
	Rgba glow = p.Colour("glow");
	double gx = p.Number("glowx") * s.w, gy = p.Number("glowy") * s.h;
	SetRadialGradient(s.job.cr, gx, gy, std::max(s.w, s.h) * 0.55, glow.WithAlpha(0.55 * glow.a), glow.WithAlpha(0));
	cairo_paint(cr);
}

void Stars(Scene& s) {
	cairo_t* cr = s.job.cr;
	Random& r = s.job.random;
	// The count grows with the area: 1920 by 1080 with a factor of 1 gives 592 stars.
	int count = static_cast<int>(s.w * s.h / 3500 * s.job.params.Number("stars"));
	for (int i = 0; i < count; ++i) {
		// The power crowds the stars towards the top: a draw of 0.5 becomes about 0.33, which
		// lands at 0.23 of the height. They end at 0.7 of it, where fade reaches 0.
		double x = r.Unit() * s.w, y = std::pow(r.Unit(), 1.6) * s.h * 0.7;
		double fade = 1 - y / (s.h * 0.7);
		// Cubing the draw keeps most stars small: at widths up to 1920 a draw of 0.5 gives a
		// radius of 0.6, against 2 at the upper end. Larger pictures scale the varying part up.
		double size = 0.4 + std::pow(r.Unit(), 3) * 1.6 * std::max(1.0, s.w / 1920);
		double alpha = (0.25 + 0.75 * r.Unit()) * fade;
		cairo_arc(cr, x, y, size, 0, 2 * M_PI);
		SetColour(cr, {1, 0.97, 0.9, alpha});
		cairo_fill(cr);
		// Up to a width of 1920 this takes a draw above about 0.855, so few stars get a halo.
		if (size > 1.4) {
			SetRadialGradient(cr, x, y, size * 5, {1, 0.95, 0.85, alpha * 0.35}, {1, 1, 1, 0});
			cairo_arc(cr, x, y, size * 5, 0, 2 * M_PI);
			cairo_fill(cr);
		}
	}
}

void Moon(Scene& s) {
	cairo_t* cr = s.job.cr;
	Random& r = s.job.random;
	double x = s.w * (0.62 + 0.25 * r.Unit()), y = s.h * (0.12 + 0.1 * r.Unit()), radius = s.h * 0.045;
	SetRadialGradient(cr, x, y, radius * 7, {1, 0.95, 0.8, 0.22}, {1, 0.95, 0.8, 0});
	cairo_paint(cr);
	cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
	// The gradient's centre sits up and to the left of the disc's, which makes the moon look round
	// and lit from that side.
	SetRadialGradient(cr, x - radius * 0.3, y - radius * 0.3, radius * 1.3, {1, 0.98, 0.9, 1}, {0.9, 0.85, 0.72, 1});
	cairo_fill(cr);
	for (int i = 0; i < 5; ++i) {
		// With offsets of up to half a radius each way and a spot radius of at most a quarter, the
		// farthest edge lies at about 0.96 of the moon's radius, so the spots stay on the disc.
		cairo_arc(cr, x + r.Signed() * radius * 0.5, y + r.Signed() * radius * 0.5, radius * (0.1 + 0.15 * r.Unit()), 0,
		          2 * M_PI);
		SetColour(cr, {0.7, 0.66, 0.58, 0.25});
		cairo_fill(cr);
	}
}

// A ridge line across the picture: base height plus noise of the given roughness.
double Ridge(double x, double base, double amplitude, double scale, uint64_t seed, int octaves) {
	// The noise is subtracted because y points down, so a ridge rises above its base. The same
	// arguments give the same line, which lets callers find the ground under a tree or a building
	// without storing the ridge.
	return base - amplitude * FractalNoise(x / scale, 0.5, octaves, seed);
}

void FillRidge(Scene& s, double base, double amplitude, double scale, uint64_t seed, int octaves, const Rgba& colour) {
	cairo_t* cr = s.job.cr;
	cairo_move_to(cr, 0, s.h);
	// Samples the ridge every 4 pixels and runs past the right edge, so a width that is no
	// multiple of 4 is still covered: at 1366 the last point is at 1368.
	for (double x = 0; x <= s.w + 4; x += 4)
		cairo_line_to(cr, x, Ridge(x, base, amplitude, scale, seed, octaves));
	cairo_line_to(cr, s.w, s.h);
	cairo_close_path(cr);
	SetVerticalGradient(cr, base - amplitude, s.h, colour.Shade(0.04), colour.Shade(-0.25));
	cairo_fill(cr);
}

void Mist(Scene& s, double y, double thickness, double alpha) {
	cairo_t* cr = s.job.cr;
	Rgba mist = s.job.params.Colour("mist");
	// The band reaches the given thickness both above and below y and is clear at both rims, so no
	// edge shows.
	cairo_pattern_t* band = cairo_pattern_create_linear(0, y - thickness, 0, y + thickness);
	cairo_pattern_add_color_stop_rgba(band, 0, mist.r, mist.g, mist.b, 0);
	cairo_pattern_add_color_stop_rgba(band, 0.5, mist.r, mist.g, mist.b, alpha);
	cairo_pattern_add_color_stop_rgba(band, 1, mist.r, mist.g, mist.b, 0);
	cairo_rectangle(cr, 0, y - thickness, s.w, thickness * 2);
	cairo_set_source(cr, band);
	cairo_fill(cr);
	cairo_pattern_destroy(band);
}

void Tower(Scene& s, double x, double ground, double width, double height, const Rgba& colour, bool lit) {
	cairo_t* cr = s.job.cr;
	Random& r = s.job.random;
	// The wall goes 2 pixels below the ground so that no seam shows at its foot. The wall and the
	// roof form one path and are filled together; for a width of 20 the roof is 28 wide and adds
	// 32 to the height.
	cairo_rectangle(cr, x - width / 2, ground - height, width, height + 2);
	cairo_move_to(cr, x - width * 0.7, ground - height);
	cairo_line_to(cr, x, ground - height - width * 1.6);
	cairo_line_to(cr, x + width * 0.7, ground - height);
	cairo_close_path(cr);
	SetColour(cr, colour);
	cairo_fill(cr);
	// An unlit tower leaves before any random draw, so switching lit changes the random values
	// that later parts receive.
	if (!lit) return;
	Rgba light = s.job.params.Colour("windows");
	int windows = 1 + r.Below(3);
	for (int i = 0; i < windows; ++i) {
		// Windows sit between 0.3 and 0.85 of the wall's height, clear of the ground and the roof.
		double wy = ground - height * (0.3 + 0.55 * r.Unit());
		double ww = std::max(1.5, width * 0.16), wh = ww * 1.8;
		SetRadialGradient(cr, x, wy, ww * 6, light.WithAlpha(0.25), light.WithAlpha(0));
		cairo_arc(cr, x, wy, ww * 6, 0, 2 * M_PI);
		cairo_fill(cr);
		cairo_rectangle(cr, x - ww / 2, wy - wh / 2, ww, wh);
		SetColour(cr, light);
		cairo_fill(cr);
	}
}

void Castle(Scene& s, double x, double ground, double size, const Rgba& colour) {
	cairo_t* cr = s.job.cr;
	double wall = size * 0.35;
	cairo_rectangle(cr, x - size * 0.6, ground - wall, size * 1.2, wall + 2);
	// Battlements of 0.045 of the size come every 0.08, leaving gaps of 0.035. They start 0.04
	// above the wall and are 0.05 tall, so they overlap it slightly and join it in the fill.
	for (double cx = x - size * 0.6; cx < x + size * 0.6; cx += size * 0.08)
		cairo_rectangle(cr, cx, ground - wall - size * 0.04, size * 0.045, size * 0.05);
	SetColour(cr, colour);
	cairo_fill(cr);
	// The towers follow the wall so that it does not cover their windows, and the gate comes last
	// for the same reason.
	Tower(s, x - size * 0.62, ground, size * 0.14, size * 0.6, colour, true);
	Tower(s, x + size * 0.62, ground, size * 0.14, size * 0.55, colour, true);
	Tower(s, x - size * 0.15, ground, size * 0.18, size * 0.85, colour, true);
	Tower(s, x + size * 0.22, ground, size * 0.12, size * 0.7, colour, false);
	// the gate
	cairo_new_sub_path(cr);
	// With y pointing down, the arc from pi to 2 pi is the upper half of the circle. It ends at x
	// + 0.08 of the size, where the right side of the gate goes down, and the closing line returns
	// to its start at x - 0.04.
	cairo_arc(cr, x + size * 0.02, ground - size * 0.14, size * 0.06, M_PI, 2 * M_PI);
	cairo_line_to(cr, x + size * 0.08, ground);
	cairo_line_to(cr, x - size * 0.04, ground);
	cairo_close_path(cr);
	SetColour(cr, s.job.params.Colour("windows").WithAlpha(0.55));
	cairo_fill(cr);
}

// Adds a tree to the current path without filling it; Forest fills the whole row at once. For a
// height of 100 the four tiers start 20 apart and are 38 tall, so they overlap, and their half
// widths grow from 17.1 to 39.9.
void Pine(cairo_t* cr, double x, double ground, double height) {
	double w = height * 0.38;
	for (int tier = 0; tier < 4; ++tier) {
		double top = ground - height + tier * height * 0.2;
		double bottom = top + height * 0.38;
		double half = w * (0.45 + tier * 0.2);
		cairo_move_to(cr, x, top);
		cairo_line_to(cr, x + half, bottom);
		cairo_line_to(cr, x - half, bottom);
		cairo_close_path(cr);
	}
	cairo_rectangle(cr, x - height * 0.03, ground - height * 0.15, height * 0.06, height * 0.16);
}

void Forest(Scene& s, double base, double amplitude, double scale, uint64_t seed, const Rgba& colour, double treeSize) {
	cairo_t* cr = s.job.cr;
	Random& r = s.job.random;
	FillRidge(s, base, amplitude, scale, seed, 3, colour);
	// Starts and ends a tree's size outside the picture so that the edges show cut-off trees and
	// no gaps. The step is at most 0.65 of treeSize, which keeps the row dense.
	for (double x = -treeSize; x < s.w + treeSize; x += treeSize * (0.3 + 0.35 * r.Unit())) {
		// The arguments must be those given to FillRidge above, octaves included, or the trees
		// leave the ridge. The extra tenth sinks their feet into it.
		double ground = Ridge(x, base, amplitude, scale, seed, 3) + treeSize * 0.1;
		Pine(cr, x, ground, treeSize * (0.6 + 0.6 * r.Unit()));
	}
	SetColour(cr, colour);
	cairo_fill(cr);
}

void Background(PictureJob& job) {
	const Params& p = job.params;
	Scene s{job,
	        double(job.width),
	        double(job.height),
	        p.Colour("top"),
	        p.Colour("middle"),
	        p.Colour("bottom"),
	        p.Colour("land"),
	        {}};
	// The order of the names and any repeats make no difference: the parts are drawn in the fixed
	// order below.
	for (const auto& part : p.List("scene"))
		s.parts.insert(part);
	Sky(s);
	if (s.Has("stars")) Stars(s);
	if (s.Has("moon")) Moon(s);
	double h = s.h, w = s.w;
	uint64_t seed = job.seed;
	// Haze falls from 0.72 here to 0.08 for the nearest hills, so the farther a layer is, the
	// closer it comes to the sky's colour. Each ridge adds its own number to the seed, so the
	// layers do not repeat one outline.
	if (s.Has("mountains")) FillRidge(s, h * 0.62, h * 0.3, w * 0.22, seed + 1, 6, s.Layer(0.72, h * 0.5));
	if (s.Has("mist")) Mist(s, h * 0.62, h * 0.07, 0.22);
	if (s.Has("towers")) {
		double x = w * (0.2 + 0.15 * job.random.Unit());
		// Must match the FillRidge call for the middle hills below, seed included. That ridge is
		// drawn afterwards and hides the towers' feet, which are set 4 pixels under its line.
		double ground = Ridge(x, h * 0.72, h * 0.12, w * 0.3, seed + 2, 4);
		Rgba c = s.Layer(0.55, h * 0.65);
		Tower(s, x, ground + 4, w * 0.012, h * 0.16, c, true);
		Tower(s, x + w * 0.03, ground + 4, w * 0.009, h * 0.11, c, true);
	}
	if (s.Has("castle")) {
		// Drawn even when castlex fixes the place, so that setting castlex does not shift the
		// random values used for the castle's windows and the forest.
		const double across = 0.62 + 0.12 * job.random.Unit();
		double x = w * (p.Number("castlex") >= 0 ? p.Number("castlex") : across);
		double ground = Ridge(x, h * 0.72, h * 0.12, w * 0.3, seed + 2, 4);
		Castle(s, x, ground + 6, w * 0.11, s.Layer(0.5, h * 0.65));
	}
	// Towers and the castle bring this ridge with them even if hills are not asked for, because
	// they would otherwise float.
	if (s.Has("hills") || s.Has("towers") || s.Has("castle"))
		FillRidge(s, h * 0.72, h * 0.12, w * 0.3, seed + 2, 4, s.Layer(0.5, h * 0.7));
	if (s.Has("mist")) Mist(s, h * 0.79, h * 0.05, 0.16);
	if (s.Has("forest")) Forest(s, h * 0.84, h * 0.08, w * 0.25, seed + 3, s.Layer(0.1, h * 0.85), h * 0.12);
	if (s.Has("hills")) FillRidge(s, h * 0.93, h * 0.08, w * 0.35, seed + 4, 3, s.Layer(0.08, h * 0.95));
	if (s.Has("vignette")) {
		// Darkening starts 0.35 of the height from the centre and grows outwards. The outer circle
		// lies beyond the corners: at 1920 by 1080 a lower corner is about 1129 pixels from the
		// centre and gets an alpha near 0.39, short of the full 0.55.
		cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h * 0.45, h * 0.35, w / 2, h * 0.45, w * 0.75);
		cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
		cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
		cairo_set_source(job.cr, v);
		cairo_paint(job.cr);
		cairo_pattern_destroy(v);
	}
	if (p.Number("calmw") > 0) {
		// A soft dark pool where the screen writes a line of text over the scene, so that the line reads.
		const double cx = w * p.Number("calmx"), cy = h * p.Number("calmy");
		const double rx = w * p.Number("calmw") / 2, ry = h * p.Number("calmh") / 2;
		cairo_save(job.cr);
		cairo_translate(job.cr, cx, cy);
		// Turns the unit circle drawn below into an ellipse: a calmw of 0.5 on a 1920 wide picture
		// gives a half width of 480. The save and restore around it keep this scale away from the
		// title.
		cairo_scale(job.cr, rx, ry);
		cairo_pattern_t* pool = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
		cairo_pattern_add_color_stop_rgba(pool, 0, 0.02, 0.01, 0.05, 0.62);
		cairo_pattern_add_color_stop_rgba(pool, 0.6, 0.02, 0.01, 0.05, 0.42);
		cairo_pattern_add_color_stop_rgba(pool, 1, 0.02, 0.01, 0.05, 0);
		cairo_set_source(job.cr, pool);
		cairo_arc(job.cr, 0, 0, 1, 0, 2 * M_PI);
		cairo_fill(job.cr);
		cairo_pattern_destroy(pool);
		cairo_restore(job.cr);
	}
	// Comes last so that neither the vignette nor the dark pool dims the title.
	if (!p.Text("title").empty())
		DrawTitleBlock(job.cr, job.fonts, p.Text("title"), p.Text("subtitle"), w / 2, h * p.Number("titley"), h * 0.16,
		               w * 0.8, p.Colour("glow").Shade(0.55), p.Colour("glow").Shade(-0.2), p.Colour("glow"),
		               "serif-bold");
}

} // namespace

// Registers the recipe together with its parameters and their defaults. Background and its helpers
// look values up by these names, so a name has to change in both places, and a new scene part
// needs both an entry in the scene list and a Has test.
void AddBackgroundRecipes(std::vector<Recipe>& book) {
	book.push_back(
	    {"background",
	     Family::Picture,
	     1,
	     "a calm sky gradient with a glow and a hint of place; use it for jpeg rows",
	     {
	         {"top", ParamType::Colour, "night-deep", {}, -1e9, 1e9, "the sky at the top"},
	         {"middle", ParamType::Colour, "night", {}, -1e9, 1e9, "the sky a little below the middle"},
	         {"bottom", ParamType::Colour, "dusk", {}, -1e9, 1e9, "the sky at the horizon"},
	         {"glow", ParamType::Colour, "gold", {}, -1e9, 1e9, "a soft light in the sky"},
	         {"glowx", ParamType::Number, "0.5", {}, -1, 2, "the light's centre across, 0..1"},
	         {"glowy", ParamType::Number, "0.75", {}, -1, 2, "the light's centre down, 0..1"},
	         {"land", ParamType::Colour, "night-deep", {}, -1e9, 1e9, "the nearest silhouettes"},
	         {"mist", ParamType::Colour, "mist", {}, -1e9, 1e9, "the mist bands"},
	         {"windows", ParamType::Colour, "gold-light", {}, -1e9, 1e9, "lit windows of towers and castle"},
	         {"stars", ParamType::Number, "1", {}, 0, 10, "how many stars, relative"},
	         {"scene",
	          ParamType::List,
	          "stars,hills",
	          {"stars", "moon", "mountains", "hills", "forest", "towers", "castle", "mist", "vignette"},
	          -1e9,
	          1e9,
	          "comma-separated parts, back to front"},
	         {"title", ParamType::Text, "", {}, -1e9, 1e9, "a product title over the scene; empty for none"},
	         {"subtitle", ParamType::Text, "", {}, -1e9, 1e9, "a line under the title"},
	         {"titley", ParamType::Number, "0.3", {}, 0, 1, "the title's centre down, 0..1"},
	         {"castlex", ParamType::Number, "-1", {}, -1, 1, "the castle's place across, 0..1; -1 leaves it to chance"},
	         {"calmx", ParamType::Number, "0.5", {}, 0, 1, "the centre across of a dark pool behind a line of text"},
	         {"calmy", ParamType::Number, "0.5", {}, 0, 1, "the pool's centre down"},
	         {"calmw", ParamType::Number, "0", {}, 0, 1, "the pool's width, a fraction of the picture's; 0 for none"},
	         {"calmh", ParamType::Number, "0.1", {}, 0, 1, "the pool's height"},
	     },
	     Background});
}

} // namespace assetgen
