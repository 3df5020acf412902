/*
 * Draws small named pictures with cairo, each laid out in a square from -1 to 1 with y pointing
 * down. DrawSymbol looks the name up in Table, maps the square to the wanted centre and size, and
 * hands the drawing function a Painter. That function builds a path on the shared context and
 * passes it to Body, Union, Line or Hole, which choose the paint for the current look and use the
 * path up. Later parts cover earlier ones, so the order of calls is the depth order, and a path
 * left over by one part would leak into the next.
 */
#include "tools/assetgen/Symbols.h"

#include "tools/assetgen/Draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

namespace assetgen {

namespace {

// Materials are roles rather than fixed colours; Colour turns them into paint for the look in use.
// A new value needs a case in the palette switch there, or it comes out as the main colour.
enum class Mat { Main, Steel, Gold, Wood, Bone, Glass, Paper, Dark, Core };

// Paints the parts of one symbol: bodies are shaded top to bottom and outlined, details are engraved lines,
// holes are dark (or cut out of a flat symbol).
class Painter final {
  public:
	// The palette and the style are kept by reference, so both must outlive the painter.
	// DrawSymbol builds one on the stack for a single call.
	Painter(cairo_t* c, const Palette& p, const SymbolStyle& s) : cr(c), palette(p), style(s) {}

	Rgba Colour(Mat m) const {
		// With one colour for every material, filled parts merge into a silhouette. Inner detail
		// then has to come from Hole or from gaps in the path itself.
		if (style.look == SymbolLook::Flat) return style.main;
		// Keeps the whole symbol in shades of the main colour: light stuffs well above it, metals
		// slightly above it, Dark far below it. Main and Wood take the default and stay unshaded.
		if (style.look == SymbolLook::Tinted) {
			switch (m) {
			case Mat::Dark:
				return style.main.Shade(-0.6);
			case Mat::Core:
			case Mat::Glass:
			case Mat::Paper:
			case Mat::Bone:
				return style.main.Shade(0.55);
			case Mat::Steel:
			case Mat::Gold:
				return style.main.Shade(0.2);
			default:
				return style.main;
			}
		}
		switch (m) {
		case Mat::Main:
			return style.main;
		case Mat::Steel:
			return palette.Get("steel");
		case Mat::Gold:
			return palette.Get("gold");
		case Mat::Wood:
			return palette.Get("wood");
		case Mat::Bone:
			return palette.Get("bone");
		case Mat::Glass:
			return palette.Get("glass");
		case Mat::Paper:
			return palette.Get("parchment");
		case Mat::Dark:
			return palette.Get("ink-deep");
		case Mat::Core:
			return palette.Get("flame-core");
		}
		// Reached only for a value outside the enum, since the switch above handles all nine
		// materials.
		return style.main;
	}
	bool Flat() const { return style.look == SymbolLook::Flat; }

	// Fills the current path, shaded from light at the top to dark at the bottom, and outlines it.
	// A shade darkens (below 0) or lightens the material, for a part of the same stuff in another light.
	void Body(Mat m, double top = -1, double bottom = 1, double shade = 0) {
		Rgba c = shade != 0 && !Flat() ? Colour(m).Shade(shade) : Colour(m);
		if (Flat()) {
			// Filled opaque even when the main colour is translucent, because DrawSymbol applies
			// that alpha once to the finished group.
			SetColour(cr, c.WithAlpha(1));
			cairo_fill(cr);
			return;
		}
		// The ends of the gradient are read in the coordinates in force at this call. A part
		// painted while the context is still rotated carries its shading round with it; one
		// painted after cairo_restore is lit from the top of the symbol.
		SetVerticalGradient(cr, top, bottom, c.Shade(0.28), c.Shade(-0.3));
		cairo_fill_preserve(cr);
		Rgba edge = c.Shade(-0.72);
		// A see-through material gets a firmer edge than its fill so that its shape stays
		// readable: alpha 0.35 gives an edge of 0.75, and anything from 0.6 up is capped at 1.
		edge.a = c.a < 1 ? std::min(1.0, c.a + 0.4) : 1;
		SetColour(cr, edge);
		// Line widths are in symbol units, so they grow with the symbol. At size 100 one unit is
		// 50 pixels, and a width of 0.06 is drawn 3 pixels wide.
		cairo_set_line_width(cr, style.outline);
		cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
		cairo_stroke(cr);
	}
	// Like Body for a path made of overlapping parts: the outline goes under the fill, so only the outer edge shows.
	void Union(Mat m, double top = -1, double bottom = 1) {
		Rgba c = Colour(m);
		if (!Flat()) {
			SetColour(cr, c.Shade(-0.72));
			// Half of a stroke lies inside the path and the fill below covers that half, along
			// with the edges where parts overlap. Doubling the width leaves one full outline
			// showing outside.
			cairo_set_line_width(cr, style.outline * 2);
			cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
			cairo_stroke_preserve(cr);
			SetVerticalGradient(cr, top, bottom, c.Shade(0.28), c.Shade(-0.3));
		} else {
			SetColour(cr, c.WithAlpha(1));
		}
		cairo_fill(cr);
	}
	// An engraved line along the current path.
	void Line(Mat m, double width, double shade = -0.55) {
		if (Flat()) {
			// The path has to be dropped even though nothing is drawn, or the next fill would
			// include it.
			cairo_new_path(cr);
			return;
		}
		SetColour(cr, Colour(m).Shade(shade));
		cairo_set_line_width(cr, width);
		cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
		cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
		cairo_stroke(cr);
	}
	void Hole() {
		if (Flat()) {
			// Erases what the group holds under the path, so the background shows through once the
			// group is painted. The operator goes back to OVER afterwards, as later parts would
			// otherwise erase too.
			cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
			cairo_set_source_rgba(cr, 0, 0, 0, 1);
			cairo_fill(cr);
			cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
			return;
		}
		SetColour(cr, Colour(Mat::Dark));
		cairo_fill(cr);
	}
	// A soft highlight, the light coming from the upper left.
	void Shine(double x, double y, double rx, double ry, double alpha = 0.45) {
		if (Flat()) return;
		cairo_save(cr);
		cairo_translate(cr, x, y);
		cairo_scale(cr, rx, ry);
		// Expects no path to be pending: an arc started with a current point is joined to it by a
		// straight line, and the fill would take in the older shape as well.
		cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
		// The path keeps its stretched shape after the restore, while the gradient below is set up
		// in unstretched symbol units.
		cairo_restore(cr);
		// The fade is round and uses the longer radius, so on the short axis the ellipse ends
		// before the light has faded out completely.
		SetRadialGradient(cr, x, y, std::max(rx, ry), {1, 1, 1, alpha}, {1, 1, 1, 0});
		cairo_fill(cr);
	}

	// Public because the drawing functions build their paths on it directly.
	cairo_t* cr;

  private:
	const Palette& palette;
	const SymbolStyle& style;
};

void Circle(cairo_t* cr, double x, double y, double r) {
	// Starts a separate piece, so that no line runs from the end of the previous shape to the
	// start of the arc. This lets several circles share one path.
	cairo_new_sub_path(cr);
	cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0) {
	cairo_save(cr);
	cairo_translate(cr, x, y);
	cairo_rotate(cr, angle);
	cairo_scale(cr, rx, ry);
	cairo_new_sub_path(cr);
	cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
	// Restoring before anything is stroked keeps the pen round; under the scale an outline would
	// be thicker along the longer axis. cairo_restore does not touch the path.
	cairo_restore(cr);
}

// Adds a star centred on the origin, so callers translate first to put it elsewhere. The default
// rotation sets the first outer point straight up, as y points down.
void StarPath(cairo_t* cr, int points, double outer, double inner, double rotation = -M_PI / 2) {
	for (int i = 0; i < points * 2; ++i) {
		double r = i % 2 == 0 ? outer : inner;
		// Corners alternate between the two radii at equal angles: five points give ten corners,
		// 36 degrees apart.
		double a = rotation + i * M_PI / points;
		if (i == 0)
			cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
		else
			cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
	}
	cairo_close_path(cr);
}

void Sword(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, 0, -1);
	cairo_line_to(cr, 0.21, -0.7);
	cairo_line_to(cr, 0.19, 0.33);
	cairo_line_to(cr, -0.19, 0.33);
	cairo_line_to(cr, -0.21, -0.7);
	cairo_close_path(cr);
	// Each part gets a gradient over roughly its own height, so that short pieces such as the
	// guard show the full range from light to dark. The guard, grip and pommel follow the blade so
	// that each covers the joint before it.
	p.Body(Mat::Steel, -1, 0.4);
	cairo_move_to(cr, 0, -0.78);
	cairo_line_to(cr, 0, 0.28);
	p.Line(Mat::Steel, 0.07, -0.35);
	RoundedRect(cr, -0.6, 0.3, 1.2, 0.2, 0.09);
	p.Body(Mat::Gold, 0.3, 0.5);
	RoundedRect(cr, -0.11, 0.48, 0.22, 0.32, 0.06);
	p.Body(Mat::Wood, 0.48, 0.8);
	Circle(cr, 0, 0.88, 0.14);
	p.Body(Mat::Gold, 0.74, 1.0);
}

void FlamePath(cairo_t* cr, double s) {
	// The base lies at 0.95 * s and the tip at (0.05 * s, -s). The scale works about the origin,
	// so a smaller flame also has to be moved down to sit inside a larger one.
	cairo_move_to(cr, 0, 0.95 * s);
	cairo_curve_to(cr, -0.55 * s, 0.95 * s, -0.78 * s, 0.45 * s, -0.6 * s, 0.05 * s);
	cairo_curve_to(cr, -0.48 * s, -0.22 * s, -0.3 * s, -0.3 * s, -0.32 * s, -0.6 * s);
	cairo_curve_to(cr, -0.1 * s, -0.42 * s, -0.05 * s, -0.3 * s, -0.02 * s, -0.18 * s);
	cairo_curve_to(cr, 0.02 * s, -0.5 * s, 0.1 * s, -0.8 * s, 0.05 * s, -1.0 * s);
	cairo_curve_to(cr, 0.45 * s, -0.7 * s, 0.78 * s, -0.25 * s, 0.7 * s, 0.2 * s);
	cairo_curve_to(cr, 0.66 * s, 0.62 * s, 0.4 * s, 0.95 * s, 0, 0.95 * s);
	cairo_close_path(cr);
}

void Flame(Painter& p) {
	cairo_t* cr = p.cr;
	FlamePath(cr, 1.0);
	p.Body(Mat::Main);
	cairo_save(cr);
	cairo_translate(cr, 0.02, 0.3);
	FlamePath(cr, 0.55);
	cairo_restore(cr);
	if (p.Flat()) {
		// The inner flame would vanish in the single colour, so its path is thrown away instead of
		// being left for later.
		cairo_new_path(cr);
		return;
	}
	// Filled directly rather than through Body because the glow has no outline. The inner flame
	// spans about -0.25 to 0.82 after its move and scale, which the gradient just encloses.
	SetVerticalGradient(cr, -0.3, 0.85, p.Colour(Mat::Core).WithAlpha(0.9), p.Colour(Mat::Core).Shade(0.4));
	cairo_fill(cr);
}

void ShieldPath(cairo_t* cr, double s) {
	cairo_move_to(cr, -0.8 * s, -0.78 * s);
	cairo_curve_to(cr, -0.3 * s, -0.9 * s, 0.3 * s, -0.9 * s, 0.8 * s, -0.78 * s);
	cairo_line_to(cr, 0.78 * s, 0.0);
	cairo_curve_to(cr, 0.74 * s, 0.5 * s, 0.4 * s, 0.8 * s, 0, 1.0 * s);
	cairo_curve_to(cr, -0.4 * s, 0.8 * s, -0.74 * s, 0.5 * s, -0.78 * s, 0.0);
	cairo_close_path(cr);
}

void Shield(Painter& p) {
	cairo_t* cr = p.cr;
	ShieldPath(cr, 1.0);
	p.Body(Mat::Main);
	// The same outline at 78 percent makes a rim that follows the edge. The positive shades here
	// and for the cross make these lines lighter than the face, where Line darkens by default.
	ShieldPath(cr, 0.78);
	p.Line(Mat::Main, 0.07, 0.45);
	// a cross of bands on the face
	cairo_move_to(cr, 0, -0.6);
	cairo_line_to(cr, 0, 0.72);
	cairo_move_to(cr, -0.56, -0.15);
	cairo_line_to(cr, 0.56, -0.15);
	p.Line(Mat::Main, 0.13, 0.35);
	p.Shine(-0.35, -0.45, 0.3, 0.22, 0.35);
}

void Star(Painter& p) {
	StarPath(p.cr, 5, 1.0, 0.45);
	p.Body(Mat::Main);
	p.Shine(-0.15, -0.25, 0.3, 0.25, 0.4);
}

void Starburst(Painter& p) {
	StarPath(p.cr, 8, 1.0, 0.55, -M_PI / 2);
	p.Body(Mat::Main);
	// The disc fits inside the inner radius of 0.55, so in the flat look it and the small star
	// disappear into the burst.
	Circle(p.cr, 0, 0, 0.42);
	p.Body(Mat::Gold);
	StarPath(p.cr, 4, 0.32, 0.1, -M_PI / 2);
	p.Body(Mat::Paper);
}

void Sparkle(Painter& p) {
	StarPath(p.cr, 4, 1.0, 0.2, -M_PI / 2);
	p.Body(Mat::Main);
}

void Coin(Painter& p) {
	cairo_t* cr = p.cr;
	Circle(cr, 0, 0, 0.92);
	p.Body(Mat::Gold);
	// Everything from here on is engraving or highlight, so the flat coin is a plain disc.
	Circle(cr, 0, 0, 0.7);
	p.Line(Mat::Gold, 0.07, -0.35);
	StarPath(cr, 5, 0.45, 0.2);
	p.Line(Mat::Gold, 0.06, -0.45);
	p.Shine(-0.35, -0.4, 0.35, 0.25, 0.55);
}

void HeartPath(cairo_t* cr, double s) {
	// Starts and ends at the lower point. The second pair of curves mirrors the first, so a change
	// to one side must be repeated on the other with x negated.
	cairo_move_to(cr, 0, 0.95 * s);
	cairo_curve_to(cr, -0.35 * s, 0.62 * s, -1.0 * s, 0.2 * s, -0.95 * s, -0.3 * s);
	cairo_curve_to(cr, -0.9 * s, -0.8 * s, -0.25 * s, -0.95 * s, 0, -0.5 * s);
	cairo_curve_to(cr, 0.25 * s, -0.95 * s, 0.9 * s, -0.8 * s, 0.95 * s, -0.3 * s);
	cairo_curve_to(cr, 1.0 * s, 0.2 * s, 0.35 * s, 0.62 * s, 0, 0.95 * s);
	cairo_close_path(cr);
}

void Heart(Painter& p) {
	HeartPath(p.cr, 1.0);
	p.Body(Mat::Main);
	p.Shine(-0.45, -0.45, 0.28, 0.2, 0.55);
}

// Fills the current path as glass, draws what the glass holds clipped to it, and outlines the glass over it.
void GlassVessel(Painter& p, const std::function<void()>& contents) {
	cairo_t* cr = p.cr;
	// Body uses up the path, and the shape is needed twice more: as a clip and for the final
	// outline. The copy is owned here and freed below.
	cairo_path_t* glass = cairo_copy_path(cr);
	p.Body(Mat::Glass);
	cairo_save(cr);
	// The copy holds user-space coordinates, so it lands in the same place only while the
	// transform is unchanged since it was taken.
	cairo_append_path(cr, glass);
	cairo_clip(cr);
	contents();
	cairo_restore(cr);
	// The restore lifts the clip but keeps whatever path the contents left behind, so that is
	// cleared before the glass is outlined.
	cairo_new_path(cr);
	cairo_append_path(cr, glass);
	cairo_path_destroy(glass);
	p.Line(Mat::Glass, 0.07, -0.6);
}

void Potion(Painter& p) {
	cairo_t* cr = p.cr;
	// the glass: a round flask with a neck
	cairo_move_to(cr, -0.2, -0.62);
	cairo_line_to(cr, -0.2, -0.25);
	// Runs the long way round, from the left of the neck down under the flask and up to the right.
	// The 0.34 radians fit the neck: 0.6 * sin(0.34) is 0.2, its half width. A change to the
	// radius or the neck needs a new angle.
	cairo_arc_negative(cr, 0, 0.3, 0.6, -M_PI / 2 - 0.34, -M_PI / 2 + 0.34 - 2 * M_PI);
	cairo_line_to(cr, 0.2, -0.62);
	cairo_close_path(cr);
	// the liquid fills the lower part of the flask
	GlassVessel(p, [&] {
		// Wider and deeper than the flask on purpose: the clip trims it to the glass, and of its
		// outline only the top edge remains, as the surface of the liquid.
		cairo_rectangle(cr, -1, 0.08, 2, 1);
		p.Body(Mat::Main, 0.08, 0.9);
		cairo_arc(cr, 0, 0.3, 0.6, 0, 2 * M_PI);
	});
	RoundedRect(cr, -0.25, -0.95, 0.5, 0.34, 0.06);
	p.Body(Mat::Wood, -0.95, -0.6);
	p.Shine(-0.28, 0.1, 0.14, 0.26, 0.6);
}

void Scroll(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_rectangle(cr, -0.62, -0.62, 1.24, 1.24);
	p.Body(Mat::Paper);
	for (int i = 0; i < 4; ++i) {
		// The lines of writing sit at -0.35, -0.13, 0.09 and 0.31. The last one stops short at x =
		// 0.1, like the end of a paragraph.
		double y = -0.35 + i * 0.22;
		cairo_move_to(cr, -0.42, y);
		cairo_line_to(cr, i == 3 ? 0.1 : 0.42, y);
	}
	p.Line(Mat::Paper, 0.06, -0.5);
	// The rollers come after the sheet to hide its ends: the sheet stops at 0.62 and a roller
	// covers 0.58 to 0.86. Each is shaded over its own height so that it looks round.
	for (double y : {-0.72, 0.72}) {
		RoundedRect(cr, -0.82, y - 0.14, 1.64, 0.28, 0.14);
		p.Body(Mat::Paper, y - 0.14, y + 0.14);
		Circle(cr, -0.82 + 0.14, y, 0.07);
		Circle(cr, 0.82 - 0.14, y, 0.07);
		p.Line(Mat::Paper, 0.04, -0.5);
	}
	// The seal is painted last because it overlaps the lower roller.
	Circle(cr, 0.42, 0.48, 0.16);
	p.Body(Mat::Main);
}

void Key(Painter& p) {
	cairo_t* cr = p.cr;
	Circle(cr, 0, -0.55, 0.38);
	// Even-odd filling turns the small circle inside the large one into an opening, which works in
	// the flat look too without Hole. The previous rule is put back after the fill so that later
	// shapes are unaffected.
	cairo_fill_rule_t rule = cairo_get_fill_rule(cr);
	cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
	Circle(cr, 0, -0.55, 0.17);
	cairo_move_to(cr, -0.09, -0.2);
	cairo_line_to(cr, 0.09, -0.2);
	cairo_line_to(cr, 0.09, 0.55);
	cairo_line_to(cr, 0.42, 0.55);
	cairo_line_to(cr, 0.42, 0.7);
	cairo_line_to(cr, 0.3, 0.7);
	cairo_line_to(cr, 0.3, 0.8);
	cairo_line_to(cr, 0.42, 0.8);
	cairo_line_to(cr, 0.42, 0.96);
	cairo_line_to(cr, -0.09, 0.96);
	cairo_close_path(cr);
	p.Body(Mat::Gold);
	cairo_set_fill_rule(cr, rule);
	p.Shine(-0.18, -0.72, 0.14, 0.1, 0.6);
}

// A leech's spine: points along a curve from its head to its tail, with the side of the body at each, narrow at
// the sucking head and broadest behind the middle.
struct LeechSpine {
	static constexpr int steps = 20;
	double x[steps + 1], y[steps + 1], nx[steps + 1], ny[steps + 1], half[steps + 1];

	// The curve runs from (xs[0], ys[0]) to (xs[3], ys[3]), bent by the two points between.
	LeechSpine(const std::array<double, 4>& xs, const std::array<double, 4>& ys, double width) {
		for (int i = 0; i <= steps; ++i) {
			const double t = double(i) / steps, u = 1 - t;
			// Cubic Bezier weights for the position, and below them those of its derivative, which
			// gives the direction of the body at this point.
			const double b[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
			const double d[3] = {3 * u * u, 6 * u * t, 3 * t * t};
			double dx = 0, dy = 0;
			x[i] = y[i] = 0;
			for (size_t k = 0; k < 4; ++k) {
				x[i] += b[k] * xs[k];
				y[i] += b[k] * ys[k];
			}
			for (size_t k = 0; k < 3; ++k) {
				dx += d[k] * (xs[k + 1] - xs[k]);
				dy += d[k] * (ys[k + 1] - ys[k]);
			}
			// Where the direction vanishes, as when the end points coincide with their neighbours,
			// the floor gives a side vector of zero instead of a division by zero.
			const double length = std::max(1e-9, std::hypot(dx, dy));
			// The direction turned by a quarter: a leech heading right has its first side pointing
			// down the screen. Outline depends on this sense for its round ends.
			nx[i] = -dy / length;
			ny[i] = dx / length;
			// The factor is about 0.55 at the head, reaches 1 near t = 0.58 and falls to about
			// 0.75 at the tail. With a width of 0.24 the half widths are about 0.066, 0.12 and
			// 0.09.
			half[i] = width / 2 * (0.4 + 0.6 * std::sin(M_PI * (0.08 + 0.72 * t)));
		}
	}

	void Outline(cairo_t* cr) const {
		cairo_new_sub_path(cr);
		// Goes down one side from head to tail, round the tail, back up the other side and round
		// the head. With no current point the first line_to acts as a move_to.
		for (int i = 0; i <= steps; ++i)
			cairo_line_to(cr, x[i] + nx[i] * half[i], y[i] + ny[i] * half[i]);
		const double tail = std::atan2(ny[steps], nx[steps]), head = std::atan2(ny[0], nx[0]);
		// Decreasing angles make the end bulge outwards. For a body heading right the side vector
		// is at 90 degrees, so the arc runs from 90 through 0 to -90, past the tail. A plain
		// cairo_arc would cut into the body.
		cairo_arc_negative(cr, x[steps], y[steps], half[steps], tail, tail - M_PI);
		for (int i = steps; i >= 0; --i)
			cairo_line_to(cr, x[i] - nx[i] * half[i], y[i] - ny[i] * half[i]);
		cairo_arc_negative(cr, x[0], y[0], half[0], head + M_PI, head);
		cairo_close_path(cr);
	}
};

// One leech in the water's own colour darkened almost to black: the rings of its body and a pale stripe along its
// back.
void Leech(Painter& p, const std::array<double, 4>& xs, const std::array<double, 4>& ys, double width) {
	cairo_t* cr = p.cr;
	const LeechSpine spine(xs, ys, width);
	spine.Outline(cr);
	// A Bezier curve stays within the range of its control points and the body reaches at most
	// half a width from it, so this gradient covers the whole leech.
	p.Body(Mat::Main, *std::min_element(ys.begin(), ys.end()) - width, *std::max_element(ys.begin(), ys.end()) + width,
	       -0.72);
	for (int i = 3; i < LeechSpine::steps - 1; i += 2) {
		// The rings stop at three quarters of the half width to stay inside the outline. They and
		// the stripe also leave the first few points free, at the narrow head.
		const double reach = spine.half[i] * 0.75;
		cairo_move_to(cr, spine.x[i] + spine.nx[i] * reach, spine.y[i] + spine.ny[i] * reach);
		cairo_line_to(cr, spine.x[i] - spine.nx[i] * reach, spine.y[i] - spine.ny[i] * reach);
	}
	p.Line(Mat::Main, width * 0.07, -0.85);
	cairo_move_to(cr, spine.x[3], spine.y[3]);
	for (int i = 4; i <= LeechSpine::steps - 2; ++i)
		cairo_line_to(cr, spine.x[i], spine.y[i]);
	p.Line(Mat::Main, width * 0.14, 0.3);
}

// A squat glass jar of leeches in murky water, its mouth tied over with a cloth, one leech climbing out over the lip.
void LeechJar(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -0.46, -0.5);
	cairo_curve_to(cr, -0.72, -0.44, -0.78, -0.3, -0.78, -0.12);
	cairo_line_to(cr, -0.78, 0.7);
	cairo_curve_to(cr, -0.78, 0.88, -0.66, 0.95, -0.5, 0.95);
	cairo_line_to(cr, 0.5, 0.95);
	cairo_curve_to(cr, 0.66, 0.95, 0.78, 0.88, 0.78, 0.7);
	cairo_line_to(cr, 0.78, -0.12);
	cairo_curve_to(cr, 0.78, -0.3, 0.72, -0.44, 0.46, -0.5);
	cairo_close_path(cr);
	// the murky water, its surface a little below the shoulder, and the leeches in it
	GlassVessel(p, [&] {
		// The water runs past the jar on both sides and below, so after clipping only its wavy
		// surface shows an outline.
		cairo_move_to(cr, -1, -0.16);
		cairo_curve_to(cr, -0.5, -0.24, -0.2, -0.08, 0.2, -0.16);
		cairo_curve_to(cr, 0.5, -0.22, 0.7, -0.12, 1, -0.18);
		cairo_line_to(cr, 1, 1);
		cairo_line_to(cr, -1, 1);
		cairo_close_path(cr);
		p.Body(Mat::Main, -0.2, 0.95);
		// The first point of each array is the head and the last the tail. These leeches are
		// painted after the water and inside the clip, so the glass outline lies over them.
		Leech(p, {-0.55, -0.2, -0.62, -0.3}, {0.02, 0.12, 0.42, 0.66}, 0.24);
		Leech(p, {0.56, 0.3, 0.62, 0.18}, {0.1, 0.3, 0.6, 0.8}, 0.27);
		Leech(p, {-0.12, 0.2, -0.08, 0.22}, {0.82, 0.62, 0.44, 0.22}, 0.2);
		// a few bubbles, and flecks of mud stirred up
		for (const auto& [x, y, r] :
		     {std::tuple{0.02, 0.02, 0.05}, std::tuple{0.58, -0.02, 0.035}, std::tuple{-0.62, 0.78, 0.04}}) {
			Circle(cr, x, y, r);
			p.Line(Mat::Glass, 0.025, 0.1);
		}
		for (const auto& [x, y] : {std::pair{-0.3, -0.02}, std::pair{0.3, 0.05}, std::pair{-0.05, 0.3},
		                           std::pair{0.62, 0.5}, std::pair{-0.45, 0.86}, std::pair{0.05, 0.9}}) {
			Circle(cr, x, y, 0.02);
			// The pen is wider than the ring: half of 0.045 is more than the radius of 0.02, so
			// the stroke closes over the middle and leaves a solid dot. The bubbles above use a
			// thinner pen and stay open.
			p.Line(Mat::Main, 0.045, -0.55);
		}
	});
	// the lip, the leech that got out from under the cloth and down over the shoulder, and the cloth tied over the
	// mouth with a cord
	RoundedRect(cr, -0.56, -0.62, 1.12, 0.16, 0.07);
	p.Body(Mat::Glass, -0.62, -0.46);
	// Painted outside GlassVessel so that the clip does not cut it off at the glass, and before
	// the cloth so that the cloth lies over its tail.
	Leech(p, {0.84, 0.98, 0.82, 0.36}, {0.22, -0.06, -0.4, -0.5}, 0.22);
	cairo_move_to(cr, -0.6, -0.52);
	cairo_curve_to(cr, -0.66, -0.66, -0.5, -0.92, 0, -0.92);
	cairo_curve_to(cr, 0.5, -0.92, 0.66, -0.66, 0.6, -0.52);
	cairo_curve_to(cr, 0.62, -0.4, 0.52, -0.36, 0.46, -0.44);
	cairo_curve_to(cr, 0.2, -0.5, -0.2, -0.5, -0.46, -0.44);
	cairo_curve_to(cr, -0.52, -0.36, -0.62, -0.4, -0.6, -0.52);
	cairo_close_path(cr);
	p.Body(Mat::Paper, -0.92, -0.36);
	cairo_move_to(cr, -0.58, -0.6);
	cairo_curve_to(cr, -0.2, -0.54, 0.2, -0.54, 0.58, -0.6);
	p.Line(Mat::Wood, 0.06, 0.0);
	p.Shine(-0.52, 0.2, 0.1, 0.34, 0.5);
}

void Lock(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_new_sub_path(cr);
	// From M_PI to 2 * M_PI is the upper half of the circle, because y points down.
	cairo_arc(cr, 0, -0.32, 0.42, M_PI, 2 * M_PI);
	// A wide dark stroke with a narrower light one over it imitates an outlined bar: widths 0.26
	// and 0.15 leave a rim of 0.055 on either side.
	p.Line(Mat::Steel, 0.26, -0.7);
	cairo_new_sub_path(cr);
	cairo_arc(cr, 0, -0.32, 0.42, M_PI, 2 * M_PI);
	p.Line(Mat::Steel, 0.15, 0.15);
	cairo_move_to(cr, -0.42, -0.32);
	cairo_line_to(cr, -0.42, 0);
	cairo_move_to(cr, 0.42, -0.32);
	cairo_line_to(cr, 0.42, 0);
	p.Line(Mat::Steel, 0.15, 0.0);
	// The body starts at -0.1 while the legs of the shackle run to 0, so it hides their ends.
	RoundedRect(cr, -0.68, -0.1, 1.36, 1.02, 0.14);
	p.Body(Mat::Gold, -0.1, 0.92);
	// The circle and the slot below it form one path and are cut together as a keyhole.
	Circle(cr, 0, 0.3, 0.14);
	cairo_move_to(cr, -0.08, 0.35);
	cairo_line_to(cr, 0.08, 0.35);
	cairo_line_to(cr, 0.12, 0.68);
	cairo_line_to(cr, -0.12, 0.68);
	cairo_close_path(cr);
	p.Hole();
	p.Shine(-0.4, 0.05, 0.18, 0.1, 0.5);
}

void Skull(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -0.4, 0.55);
	cairo_curve_to(cr, -0.95, 0.35, -0.95, -0.95, 0, -0.95);
	cairo_curve_to(cr, 0.95, -0.95, 0.95, 0.35, 0.4, 0.55);
	cairo_line_to(cr, 0.38, 0.9);
	cairo_line_to(cr, -0.38, 0.9);
	cairo_close_path(cr);
	p.Body(Mat::Bone);
	// The sockets are mirror images, so the tilt changes sign along with x.
	Ellipse(cr, -0.33, -0.12, 0.22, 0.25, 0.2);
	Ellipse(cr, 0.33, -0.12, 0.22, 0.25, -0.2);
	p.Hole();
	cairo_move_to(cr, 0, 0.16);
	cairo_line_to(cr, 0.11, 0.38);
	cairo_line_to(cr, -0.11, 0.38);
	cairo_close_path(cr);
	p.Hole();
	for (double x : {-0.19, 0.0, 0.19}) {
		cairo_move_to(cr, x, 0.62);
		cairo_line_to(cr, x, 0.88);
	}
	p.Line(Mat::Bone, 0.06, -0.55);
	p.Shine(-0.35, -0.62, 0.25, 0.16, 0.45);
}

// Listed in Table as "bow": the tied kind, with two tails, two loops and a knot. They are painted
// in that order, so the knot covers the ends that meet in the middle.
void Ribbon(Painter& p) {
	cairo_t* cr = p.cr;
	for (int side : {-1, 1}) {
		// Multiplying x by side mirrors the shape, so both halves come from one set of numbers.
		cairo_move_to(cr, side * 0.1, 0.12);
		cairo_line_to(cr, side * 0.55, 0.95);
		cairo_line_to(cr, side * 0.35, 0.85);
		cairo_line_to(cr, side * 0.25, 1.0);
		cairo_line_to(cr, side * -0.05, 0.2);
		cairo_close_path(cr);
		p.Body(Mat::Main);
	}
	for (int side : {-1, 1}) {
		cairo_move_to(cr, 0, 0);
		cairo_curve_to(cr, side * 0.4, -0.75, side * 1.05, -0.6, side * 0.95, -0.05);
		cairo_curve_to(cr, side * 0.9, 0.4, side * 0.4, 0.3, 0, 0);
		cairo_close_path(cr);
		p.Body(Mat::Main, -0.7, 0.4);
		cairo_move_to(cr, side * 0.2, -0.05);
		cairo_curve_to(cr, side * 0.45, -0.35, side * 0.75, -0.3, side * 0.78, -0.05);
		p.Line(Mat::Main, 0.06, -0.45);
	}
	Ellipse(cr, 0, 0, 0.2, 0.24);
	p.Body(Mat::Main, -0.25, 0.25);
}

void Barrel(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -0.55, -0.9);
	cairo_line_to(cr, 0.55, -0.9);
	cairo_curve_to(cr, 0.8, -0.5, 0.8, 0.5, 0.55, 0.9);
	cairo_line_to(cr, -0.55, 0.9);
	cairo_curve_to(cr, -0.8, 0.5, -0.8, -0.5, -0.55, -0.9);
	cairo_close_path(cr);
	p.Body(Mat::Wood);
	for (double x : {-0.3, 0.0, 0.3}) {
		cairo_move_to(cr, x * 1.05, -0.88);
		// The joints between the staves bend with the sides of the barrel. For x = 0.3 the line
		// starts at 0.315 and swells to about 0.405 halfway down, while the middle one stays
		// straight.
		cairo_curve_to(cr, x * 1.45, -0.3, x * 1.45, 0.3, x * 1.05, 0.88);
	}
	p.Line(Mat::Wood, 0.05, -0.45);
	for (double y : {-0.55, 0.55}) {
		cairo_move_to(cr, -0.7, y);
		cairo_curve_to(cr, -0.3, y + 0.08, 0.3, y + 0.08, 0.7, y);
	}
	p.Line(Mat::Steel, 0.14, -0.1);
	p.Shine(-0.35, -0.5, 0.14, 0.3, 0.35);
}

void Joker(Painter& p) {
	cairo_t* cr = p.cr;
	// a jester's cap: three drooping points with bells over a band
	const double tips[3][2] = {{-0.88, 0.05}, {0.0, -0.92}, {0.88, 0.05}};
	for (int i = 0; i < 3; ++i) {
		// The three points start from bases at -0.35, 0 and 0.35, which overlap, and the band
		// painted later covers their lower ends.
		double bx = (i - 1) * 0.35;
		cairo_move_to(cr, bx - 0.3, 0.45);
		cairo_curve_to(cr, bx - 0.3, -0.1, tips[i][0] - 0.1, tips[i][1] - 0.1, tips[i][0], tips[i][1]);
		cairo_curve_to(cr, tips[i][0] * 0.4, tips[i][1] * 0.4 + 0.05, bx + 0.3, 0.0, bx + 0.3, 0.45);
		cairo_close_path(cr);
		p.Body(i == 1 ? Mat::Main : Mat::Gold);
	}
	// A separate loop, so that no point of the cap is painted over a bell.
	for (const auto& tip : tips) {
		Circle(cr, tip[0], tip[1] + 0.04, 0.13);
		p.Body(Mat::Gold);
	}
	cairo_move_to(cr, -0.62, 0.42);
	cairo_curve_to(cr, -0.3, 0.62, 0.3, 0.62, 0.62, 0.42);
	cairo_line_to(cr, 0.62, 0.72);
	cairo_curve_to(cr, 0.3, 0.92, -0.3, 0.92, -0.62, 0.72);
	cairo_close_path(cr);
	p.Body(Mat::Main);
	for (double x : {-0.35, 0.0, 0.35}) {
		cairo_save(cr);
		cairo_translate(cr, x, 0.68);
		StarPath(cr, 4, 0.1, 0.04);
		cairo_restore(cr);
		p.Body(Mat::Gold);
	}
}

void Recharge(Painter& p) {
	cairo_t* cr = p.cr;
	for (int half = 0; half < 2; ++half) {
		// Two arcs half a turn apart, each ending 0.6 radians before the next begins. That gap
		// makes room for the arrowhead.
		double a0 = half * M_PI + 0.35, a1 = half * M_PI + M_PI - 0.25;
		cairo_new_sub_path(cr);
		cairo_arc(cr, 0, 0, 0.72, a0, a1);
		cairo_arc_negative(cr, 0, 0, 0.46, a1, a0);
		cairo_close_path(cr);
		p.Body(Mat::Main);
		double ax = std::cos(a1), ay = std::sin(a1);
		// The direction of travel at the end of the arc, clockwise on the screen.
		double tx = -std::sin(a1), ty = std::cos(a1);
		cairo_move_to(cr, ax * 0.3, ay * 0.3);
		cairo_line_to(cr, ax * 0.9, ay * 0.9);
		// The tip starts from 0.59, the middle of the ring between 0.46 and 0.72, and goes 0.35
		// along the tangent. That advances it about 0.54 radians, just short of the next arc, so a
		// longer head needs a wider gap.
		cairo_line_to(cr, ax * 0.59 + tx * 0.35, ay * 0.59 + ty * 0.35);
		cairo_close_path(cr);
		p.Body(Mat::Main);
	}
	cairo_move_to(cr, 0.08, -0.38);
	cairo_line_to(cr, -0.16, 0.05);
	cairo_line_to(cr, 0.0, 0.05);
	cairo_line_to(cr, -0.08, 0.38);
	cairo_line_to(cr, 0.16, -0.06);
	cairo_line_to(cr, 0.0, -0.06);
	cairo_close_path(cr);
	p.Body(Mat::Gold);
}

void Eye(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -1, 0);
	cairo_curve_to(cr, -0.5, -0.7, 0.5, -0.7, 1, 0);
	cairo_curve_to(cr, 0.5, 0.7, -0.5, 0.7, -1, 0);
	cairo_close_path(cr);
	p.Body(Mat::Bone);
	Circle(cr, 0, 0, 0.4);
	p.Body(Mat::Main);
	// The slit is a Hole, so it is what still marks the eye in the flat look, where the iris
	// merges with the white.
	Ellipse(cr, 0, 0, 0.1, 0.3);
	p.Hole();
	p.Shine(-0.15, -0.18, 0.12, 0.08, 0.8);
}

void Gem(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -0.5, -0.7);
	cairo_line_to(cr, 0.5, -0.7);
	cairo_line_to(cr, 0.95, -0.2);
	cairo_line_to(cr, 0, 0.95);
	cairo_line_to(cr, -0.95, -0.2);
	cairo_close_path(cr);
	p.Body(Mat::Main);
	cairo_move_to(cr, -0.95, -0.2);
	cairo_line_to(cr, 0.95, -0.2);
	cairo_move_to(cr, -0.5, -0.7);
	cairo_line_to(cr, -0.3, -0.2);
	cairo_line_to(cr, 0, 0.95);
	cairo_line_to(cr, 0.3, -0.2);
	cairo_line_to(cr, 0.5, -0.7);
	cairo_move_to(cr, -0.3, -0.2);
	cairo_line_to(cr, 0, -0.7);
	cairo_line_to(cr, 0.3, -0.2);
	p.Line(Mat::Main, 0.05, 0.5);
	p.Shine(-0.35, -0.45, 0.2, 0.12, 0.7);
}

void Crown(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -0.85, 0.55);
	cairo_line_to(cr, -0.95, -0.45);
	cairo_line_to(cr, -0.45, 0.0);
	cairo_line_to(cr, 0, -0.75);
	cairo_line_to(cr, 0.45, 0.0);
	cairo_line_to(cr, 0.95, -0.45);
	cairo_line_to(cr, 0.85, 0.55);
	cairo_close_path(cr);
	p.Body(Mat::Gold);
	RoundedRect(cr, -0.88, 0.5, 1.76, 0.3, 0.06);
	p.Body(Mat::Gold);
	for (double x : {-0.95, 0.0, 0.95}) {
		// The middle spike is taller, so its jewel sits higher. Comparing with 0 is exact here
		// because the values are literals.
		Circle(cr, x, x == 0 ? -0.78 : -0.48, 0.12);
		p.Body(Mat::Main);
	}
	Circle(cr, 0, 0.65, 0.1);
	p.Body(Mat::Main);
}

void Arrow(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, 0, -0.95);
	cairo_line_to(cr, 0.75, -0.1);
	cairo_line_to(cr, 0.3, -0.1);
	cairo_line_to(cr, 0.3, 0.9);
	cairo_line_to(cr, -0.3, 0.9);
	cairo_line_to(cr, -0.3, -0.1);
	cairo_line_to(cr, -0.75, -0.1);
	cairo_close_path(cr);
	p.Body(Mat::Main);
	p.Shine(-0.1, -0.45, 0.18, 0.2, 0.45);
}

void Cross(Painter& p) {
	cairo_t* cr = p.cr;
	for (double a : {M_PI / 4, -M_PI / 4}) {
		cairo_save(cr);
		// The restore below undoes the turn before Union paints, so the shading runs from top to
		// bottom rather than along a bar.
		cairo_rotate(cr, a);
		RoundedRect(cr, -0.18, -0.95, 0.36, 1.9, 0.12);
		cairo_restore(cr);
	}
	// The bars overlap in the middle, and the winding rule fills that square; even-odd would leave
	// it open. Union rather than Body keeps the edges of one bar from showing across the other.
	cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
	p.Union(Mat::Main);
}

void Check(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -0.9, 0.05);
	cairo_line_to(cr, -0.6, -0.25);
	cairo_line_to(cr, -0.25, 0.15);
	cairo_line_to(cr, 0.6, -0.8);
	cairo_line_to(cr, 0.92, -0.5);
	cairo_line_to(cr, -0.25, 0.8);
	cairo_close_path(cr);
	p.Body(Mat::Main);
}

void Bolt(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, 0.25, -1.0);
	cairo_line_to(cr, -0.55, 0.12);
	cairo_line_to(cr, -0.05, 0.12);
	cairo_line_to(cr, -0.3, 1.0);
	cairo_line_to(cr, 0.6, -0.2);
	cairo_line_to(cr, 0.08, -0.2);
	cairo_line_to(cr, 0.45, -1.0);
	cairo_close_path(cr);
	p.Body(Mat::Main);
}

void Drop(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, 0, -1.0);
	cairo_curve_to(cr, 0.3, -0.5, 0.72, -0.1, 0.72, 0.3);
	cairo_curve_to(cr, 0.72, 0.72, 0.38, 0.98, 0, 0.98);
	cairo_curve_to(cr, -0.38, 0.98, -0.72, 0.72, -0.72, 0.3);
	cairo_curve_to(cr, -0.72, -0.1, -0.3, -0.5, 0, -1.0);
	cairo_close_path(cr);
	p.Body(Mat::Main);
	p.Shine(-0.3, 0.25, 0.12, 0.22, 0.55);
}

void Hourglass(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -0.55, -0.78);
	cairo_line_to(cr, 0.55, -0.78);
	cairo_curve_to(cr, 0.55, -0.3, 0.1, -0.1, 0.1, 0);
	cairo_curve_to(cr, 0.1, 0.1, 0.55, 0.3, 0.55, 0.78);
	cairo_line_to(cr, -0.55, 0.78);
	cairo_curve_to(cr, -0.55, 0.3, -0.1, 0.1, -0.1, 0);
	cairo_curve_to(cr, -0.1, -0.1, -0.55, -0.3, -0.55, -0.78);
	cairo_close_path(cr);
	p.Body(Mat::Glass);
	// The sand is a heap in the lower bulb, from its base at 0.72 up to a peak at 0.38, painted
	// over the glass.
	cairo_move_to(cr, -0.4, 0.72);
	cairo_line_to(cr, 0.4, 0.72);
	cairo_curve_to(cr, 0.3, 0.45, 0.05, 0.4, 0, 0.38);
	cairo_curve_to(cr, -0.05, 0.4, -0.3, 0.45, -0.4, 0.72);
	cairo_close_path(cr);
	p.Body(Mat::Main);
	for (double y : {-0.88, 0.88}) {
		RoundedRect(cr, -0.72, y - 0.1, 1.44, 0.2, 0.05);
		p.Body(Mat::Wood);
	}
}

void Axe(Painter& p) {
	cairo_t* cr = p.cr;
	RoundedRect(cr, -0.08, -0.9, 0.16, 1.85, 0.06);
	p.Body(Mat::Wood);
	cairo_move_to(cr, 0.05, -0.62);
	cairo_curve_to(cr, 0.4, -0.6, 0.6, -0.8, 0.75, -0.95);
	cairo_curve_to(cr, 1.0, -0.55, 1.0, -0.05, 0.75, 0.25);
	cairo_curve_to(cr, 0.6, 0.08, 0.4, -0.05, 0.05, -0.08);
	cairo_close_path(cr);
	p.Body(Mat::Steel, -0.95, 0.25);
	cairo_move_to(cr, -0.05, -0.55);
	cairo_curve_to(cr, -0.3, -0.5, -0.45, -0.45, -0.5, -0.35);
	cairo_curve_to(cr, -0.45, -0.25, -0.3, -0.2, -0.05, -0.15);
	cairo_close_path(cr);
	p.Body(Mat::Steel, -0.6, -0.1);
}

void Bomb(Painter& p) {
	cairo_t* cr = p.cr;
	Circle(cr, -0.1, 0.2, 0.72);
	p.Body(Mat::Main);
	cairo_save(cr);
	cairo_translate(cr, 0.35, -0.4);
	cairo_rotate(cr, 0.7);
	RoundedRect(cr, -0.17, -0.14, 0.34, 0.28, 0.04);
	// The collar keeps its tilt after the restore, but its gradient now runs straight down like
	// that of the ball.
	cairo_restore(cr);
	p.Body(Mat::Steel);
	cairo_move_to(cr, 0.45, -0.5);
	cairo_curve_to(cr, 0.55, -0.75, 0.75, -0.7, 0.72, -0.88);
	p.Line(Mat::Wood, 0.07, 0.0);
	cairo_save(cr);
	cairo_translate(cr, 0.74, -0.9);
	StarPath(cr, 6, 0.2, 0.08);
	cairo_restore(cr);
	p.Body(Mat::Core);
	p.Shine(-0.4, -0.12, 0.22, 0.15, 0.5);
}

void Lantern(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_new_sub_path(cr);
	cairo_arc(cr, 0, -0.78, 0.2, M_PI, 2 * M_PI);
	p.Line(Mat::Steel, 0.09, -0.3);
	RoundedRect(cr, -0.45, -0.6, 0.9, 0.18, 0.05);
	p.Body(Mat::Steel);
	RoundedRect(cr, -0.38, -0.45, 0.76, 1.1, 0.12);
	p.Body(Mat::Core);
	// The flame goes between the bright pane and the bars, so that the middle bar passes in front
	// of it.
	cairo_save(cr);
	cairo_translate(cr, 0, 0.05);
	FlamePath(cr, 0.3);
	cairo_restore(cr);
	p.Body(Mat::Main);
	for (double x : {-0.38, 0.0, 0.38}) {
		cairo_move_to(cr, x, -0.45);
		cairo_line_to(cr, x, 0.65);
	}
	p.Line(Mat::Steel, 0.07, -0.2);
	RoundedRect(cr, -0.5, 0.62, 1.0, 0.22, 0.06);
	p.Body(Mat::Steel);
}

void Torch(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -0.16, -0.1);
	cairo_line_to(cr, 0.16, -0.1);
	cairo_line_to(cr, 0.08, 0.98);
	cairo_line_to(cr, -0.08, 0.98);
	cairo_close_path(cr);
	p.Body(Mat::Wood);
	RoundedRect(cr, -0.22, -0.2, 0.44, 0.2, 0.05);
	p.Body(Mat::Steel);
	// Both flames are drawn after the collar because the base of the larger one dips slightly
	// below its top edge. The smaller flame is moved less far up, which keeps it low inside the
	// other.
	cairo_save(cr);
	cairo_translate(cr, 0, -0.58);
	FlamePath(cr, 0.45);
	cairo_restore(cr);
	p.Body(Mat::Main);
	cairo_save(cr);
	cairo_translate(cr, 0, -0.45);
	FlamePath(cr, 0.22);
	cairo_restore(cr);
	p.Body(Mat::Core);
}

void Moon(Painter& p) {
	cairo_t* cr = p.cr;
	// the outer edge the long way round the left, then back along a circle through (-0.3, 0)
	cairo_new_sub_path(cr);
	// Since the end angle is larger than the start, cairo takes a full turn off it, and the arc
	// goes round by the left.
	cairo_arc_negative(cr, 0, 0, 0.9, -1.2, 1.2);
	// These angles make the inner circle meet the outer one: both pass through about (0.326,
	// 0.839) and its mirror point above. If a radius or the centre changes, they must be worked
	// out again or straight edges appear at the horns.
	cairo_arc(cr, 0.575, 0, 0.875, 1.859, 4.424);
	cairo_close_path(cr);
	p.Body(Mat::Main);
}

void Tree(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_move_to(cr, -0.12, 0.2);
	cairo_line_to(cr, 0.12, 0.2);
	cairo_line_to(cr, 0.2, 0.95);
	cairo_line_to(cr, -0.2, 0.95);
	cairo_close_path(cr);
	p.Body(Mat::Wood);
	Circle(cr, 0, -0.3, 0.55);
	Circle(cr, -0.45, 0.0, 0.42);
	Circle(cr, 0.45, 0.0, 0.42);
	Circle(cr, 0, 0.1, 0.4);
	// The crown is four overlapping circles filled as one mass, painted after the trunk so that it
	// hides the trunk's top.
	cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
	p.Union(Mat::Main, -0.85, 0.45);
	p.Shine(-0.25, -0.5, 0.25, 0.18, 0.35);
}

void Dagger(Painter& p) {
	cairo_t* cr = p.cr;
	cairo_save(cr);
	// The dagger is designed upright and turned to point to the upper right. The rotation stays on
	// while the parts are painted, so the gradient of the blade runs along its length.
	cairo_rotate(cr, M_PI / 4);
	cairo_move_to(cr, 0, -0.95);
	cairo_line_to(cr, 0.16, -0.05);
	cairo_line_to(cr, -0.16, -0.05);
	cairo_close_path(cr);
	p.Body(Mat::Steel, -0.95, 0);
	RoundedRect(cr, -0.38, -0.08, 0.76, 0.13, 0.05);
	p.Body(Mat::Gold);
	RoundedRect(cr, -0.08, 0.05, 0.16, 0.55, 0.05);
	p.Body(Mat::Wood);
	Circle(cr, 0, 0.68, 0.11);
	p.Body(Mat::Gold);
	cairo_restore(cr);
}

void Hand(Painter& p) {
	cairo_t* cr = p.cr;
	// an open palm: four fingers, a thumb and the palm, one outline
	RoundedRect(cr, -0.5, -0.15, 1.0, 1.05, 0.3);
	// Each row holds the centre x, the top y and the width. Every finger is 0.8 long, so even the
	// highest ends at -0.08, below the palm's top edge at -0.15, and no gap opens between them.
	const double fingers[4][3] = {{-0.42, -0.62, 0.2}, {-0.15, -0.88, 0.2}, {0.13, -0.82, 0.2}, {0.4, -0.6, 0.19}};
	for (const auto& f : fingers)
		RoundedRect(cr, f[0] - f[2] / 2, f[1], f[2], 0.8, f[2] / 2);
	cairo_save(cr);
	cairo_translate(cr, -0.55, 0.25);
	cairo_rotate(cr, -0.7);
	RoundedRect(cr, -0.11, -0.45, 0.22, 0.6, 0.11);
	cairo_restore(cr);
	cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
	p.Union(Mat::Main);
}

// The story items found on the table (wolf, torc, hare, rabbit's foot, crow; the axe is above).
void Wolf(Painter& p) {
	cairo_t* cr = p.cr;
	// a wolf's head from the front: pointed ears, broad cheeks and a narrow muzzle
	cairo_move_to(cr, 0, 0.95);
	cairo_curve_to(cr, -0.18, 0.95, -0.3, 0.7, -0.38, 0.45);
	cairo_curve_to(cr, -0.62, 0.35, -0.85, 0.15, -0.8, -0.2);
	cairo_line_to(cr, -0.78, -0.95);
	cairo_line_to(cr, -0.38, -0.55);
	cairo_curve_to(cr, -0.15, -0.65, 0.15, -0.65, 0.38, -0.55);
	cairo_line_to(cr, 0.78, -0.95);
	cairo_line_to(cr, 0.8, -0.2);
	cairo_curve_to(cr, 0.85, 0.15, 0.62, 0.35, 0.38, 0.45);
	cairo_curve_to(cr, 0.3, 0.7, 0.18, 0.95, 0, 0.95);
	cairo_close_path(cr);
	p.Body(Mat::Main);
	cairo_move_to(cr, -0.62, -0.62);
	cairo_line_to(cr, -0.6, -0.3);
	cairo_line_to(cr, -0.42, -0.45);
	cairo_close_path(cr);
	cairo_move_to(cr, 0.62, -0.62);
	cairo_line_to(cr, 0.6, -0.3);
	cairo_line_to(cr, 0.42, -0.45);
	cairo_close_path(cr);
	p.Hole();
	// Both eyes go into one path, as the ears did, so a single Hole cuts the pair.
	cairo_move_to(cr, -0.48, -0.12);
	cairo_line_to(cr, -0.18, -0.02);
	cairo_line_to(cr, -0.36, 0.06);
	cairo_close_path(cr);
	cairo_move_to(cr, 0.48, -0.12);
	cairo_line_to(cr, 0.18, -0.02);
	cairo_line_to(cr, 0.36, 0.06);
	cairo_close_path(cr);
	p.Hole();
	Ellipse(cr, 0, 0.72, 0.14, 0.1);
	p.Hole();
	cairo_move_to(cr, 0, 0.2);
	cairo_line_to(cr, 0, 0.6);
	p.Line(Mat::Main, 0.05);
	p.Shine(-0.35, -0.3, 0.25, 0.18, 0.35);
}

void Torc(Painter& p) {
	cairo_t* cr = p.cr;
	// a neck ring open at the front, its two ends finished with knobs
	cairo_new_sub_path(cr);
	// Goes over the top from 0.62 to 2.38 half turns, which leaves a gap of about 43 degrees at
	// the bottom. The inner arc runs back between the same angles to close the band.
	cairo_arc(cr, 0, -0.05, 0.78, M_PI * 0.62, M_PI * 2.38);
	cairo_arc_negative(cr, 0, -0.05, 0.52, M_PI * 2.38, M_PI * 0.62);
	cairo_close_path(cr);
	p.Body(Mat::Gold, -0.85, 0.75);
	for (int i = 0; i < 14; ++i) {
		// Fourteen strokes are spread evenly with thirteen steps between the first and the last.
		// Their outer ends lie 0.12 radians further on, which slants them like twisted wire, and
		// the radii 0.55 and 0.75 keep them inside the band.
		const double a = M_PI * 0.7 + i * (M_PI * 1.6) / 13;
		cairo_move_to(cr, 0.55 * std::cos(a), -0.05 + 0.55 * std::sin(a));
		cairo_line_to(cr, 0.75 * std::cos(a + 0.12), -0.05 + 0.75 * std::sin(a + 0.12));
	}
	p.Line(Mat::Gold, 0.04);
	for (double side : {-1.0, 1.0}) {
		// The angles repeat those of the two ends of the band, and 0.65 is the middle of its
		// width, so each knob sits squarely on an end.
		const double a = side < 0 ? M_PI * 0.62 : M_PI * 0.38;
		Circle(cr, 0.65 * std::cos(a), -0.05 + 0.65 * std::sin(a), 0.2);
		p.Body(Mat::Gold, 0.3, 0.9);
	}
	p.Shine(-0.45, -0.55, 0.22, 0.12, 0.5);
}

void Hare(Painter& p) {
	cairo_t* cr = p.cr;
	// a sitting hare seen from the side, long ears laid back
	Ellipse(cr, 0.05, 0.45, 0.62, 0.45);
	Ellipse(cr, -0.5, -0.12, 0.3, 0.26, -0.3);
	Ellipse(cr, -0.22, -0.55, 0.1, 0.42, 0.5);
	Ellipse(cr, -0.05, -0.5, 0.09, 0.4, 0.75);
	Ellipse(cr, 0.2, 0.82, 0.42, 0.1);
	Ellipse(cr, -0.35, 0.85, 0.18, 0.08);
	cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
	// Body, head, ears and feet become one outline here. The tail follows separately because it
	// has its own colour.
	p.Union(Mat::Main);
	Circle(cr, 0.7, 0.42, 0.13);
	p.Body(Mat::Bone);
	Circle(cr, -0.58, -0.18, 0.05);
	p.Hole();
	cairo_move_to(cr, -0.22, -0.85);
	cairo_line_to(cr, -0.3, -0.3);
	p.Line(Mat::Main, 0.04, -0.4);
	p.Shine(-0.05, 0.25, 0.35, 0.18, 0.35);
}

void RabbitFoot(Painter& p) {
	cairo_t* cr = p.cr;
	// a furry foot on a gold cap with a ring for its chain
	cairo_move_to(cr, -0.28, -0.35);
	cairo_curve_to(cr, -0.45, 0.1, -0.5, 0.6, -0.25, 0.88);
	cairo_curve_to(cr, -0.1, 1.0, 0.1, 1.0, 0.25, 0.88);
	cairo_curve_to(cr, 0.5, 0.6, 0.45, 0.1, 0.28, -0.35);
	cairo_close_path(cr);
	p.Body(Mat::Main);
	for (double x : {-0.18, 0.0, 0.18}) {
		cairo_move_to(cr, x, 0.55);
		// The lower ends spread by a fifth, from 0.18 to 0.216, so the toes fan out slightly.
		cairo_line_to(cr, x * 1.2, 0.85);
	}
	p.Line(Mat::Main, 0.04, -0.35);
	RoundedRect(cr, -0.34, -0.55, 0.68, 0.26, 0.08);
	p.Body(Mat::Gold, -0.55, -0.29);
	Circle(cr, 0, -0.75, 0.16);
	Circle(cr, 0, -0.75, 0.08);
	// Makes the inner circle the opening of the ring, in the flat look as well. The winding rule
	// is set again after the fill.
	cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
	p.Body(Mat::Gold, -0.92, -0.58);
	cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
	p.Shine(-0.15, 0.1, 0.12, 0.3, 0.35);
}

void Crow(Painter& p) {
	cairo_t* cr = p.cr;
	// a crow standing in profile, beak to the left
	Ellipse(cr, 0.08, 0.1, 0.55, 0.36, 0.35);
	Circle(cr, -0.42, -0.3, 0.25);
	// The corners run clockwise on the screen, the same way as the ellipse and the circle. Under
	// the winding rule a shape going the other way would cancel where it overlaps them and leave a
	// hole.
	cairo_move_to(cr, 0.45, 0.2);
	cairo_line_to(cr, 0.98, 0.62);
	cairo_line_to(cr, 0.8, 0.72);
	cairo_line_to(cr, 0.3, 0.45);
	cairo_close_path(cr);
	cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
	p.Union(Mat::Main);
	cairo_move_to(cr, -0.6, -0.38);
	cairo_line_to(cr, -0.98, -0.22);
	cairo_line_to(cr, -0.62, -0.18);
	cairo_close_path(cr);
	p.Body(Mat::Dark);
	Circle(cr, -0.45, -0.36, 0.05);
	p.Body(Mat::Bone);
	cairo_move_to(cr, -0.15, -0.05);
	cairo_curve_to(cr, 0.15, 0.0, 0.4, 0.1, 0.55, 0.3);
	p.Line(Mat::Main, 0.05, -0.5);
	for (double x : {-0.02, 0.2}) {
		cairo_move_to(cr, x, 0.42);
		cairo_line_to(cr, x - 0.05, 0.9);
		cairo_line_to(cr, x - 0.2, 0.95);
	}
	// A shade of 0 gives the legs the dark material itself instead of the usual engraving shade.
	p.Line(Mat::Dark, 0.06, 0);
	p.Shine(-0.5, -0.42, 0.12, 0.08, 0.4);
}

// The one list of names that can be drawn; a new symbol needs its function entered here. The map
// is built on the first call and stays alive, so the iterator DrawSymbol takes from it remains
// valid.
const std::map<std::string, void (*)(Painter&)>& Table() {
	static const std::map<std::string, void (*)(Painter&)> table = {
	    {"arrow", Arrow},
	    {"axe", Axe},
	    {"barrel", Barrel},
	    {"bolt", Bolt},
	    {"bomb", Bomb},
	    {"bow", Ribbon},
	    {"check", Check},
	    {"coin", Coin},
	    {"cross", Cross},
	    {"crow", Crow},
	    {"crown", Crown},
	    {"dagger", Dagger},
	    {"drop", Drop},
	    {"eye", Eye},
	    {"flame", Flame},
	    {"gem", Gem},
	    {"hand", Hand},
	    {"hare", Hare},
	    {"heart", Heart},
	    {"hourglass", Hourglass},
	    {"joker", Joker},
	    {"key", Key},
	    {"lantern", Lantern},
	    {"leechjar", LeechJar},
	    {"lock", Lock},
	    {"moon", Moon},
	    {"potion", Potion},
	    {"rabbitfoot", RabbitFoot},
	    {"recharge", Recharge},
	    {"scroll", Scroll},
	    {"shield", Shield},
	    {"skull", Skull},
	    {"sparkle", Sparkle},
	    {"star", Star},
	    {"starburst", Starburst},
	    {"sword", Sword},
	    {"torc", Torc},
	    {"torch", Torch},
	    {"tree", Tree},
	    {"wolf", Wolf},
	};
	return table;
}

} // namespace

// The names come out sorted, since they are read from a std::map.
std::vector<std::string> SymbolNames() {
	std::vector<std::string> names;
	for (const auto& [name, fn] : Table())
		names.push_back(name);
	return names;
}

// The square from -1 to 1 becomes size wide, centred on (cx, cy): with a centre of (32, 32) and a
// size of 64, the point (0, -1) lands at (32, 0). The size must not be zero, as cairo rejects such
// a scale and puts the context into an error state.
void DrawSymbol(cairo_t* cr, const Palette& palette, const std::string& name, double cx, double cy, double size,
                const SymbolStyle& style) {
	auto it = Table().find(name);
	// Checked before the context is touched, so an unknown name leaves it as it was.
	if (it == Table().end()) throw std::runtime_error("unknown symbol '" + name + "'");
	cairo_save(cr);
	// The path is not part of what cairo_save keeps. Any path the caller had begun is discarded
	// here and does not come back, or it would be filled with the first part.
	cairo_new_path(cr);
	cairo_translate(cr, cx, cy);
	cairo_scale(cr, size / 2, size / 2);
	// Drawn as a group so that holes cut only the symbol and a translucent colour does not show overlaps.
	cairo_push_group(cr);
	Painter painter(cr, palette, style);
	// The symbol may change the fill rule, operator or line settings freely: pushing the group
	// saved that state and popping it brings it back.
	it->second(painter);
	cairo_pop_group_to_source(cr);
	cairo_identity_matrix(cr);
	// The flat look was filled opaque, so its alpha is applied here once. At 0.5 two overlapping
	// parts both come out at 0.5, not 0.75 where they cross. In the other looks the colours
	// carried their own alpha already.
	cairo_paint_with_alpha(cr, style.look == SymbolLook::Flat ? style.main.a : 1.0);
	cairo_restore(cr);
}

} // namespace assetgen
