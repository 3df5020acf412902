// Icon and figure recipes: symbols on optional backings (coins, potions, weapons, skill icons, map dots) and
// silhouettes of characters and enemies for portraits and stances.

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Recipe.h"
#include "tools/assetgen/Symbols.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Paints from back to front: halo, backing with its shadow and ring, then for each symbol its
// shadow and the symbol itself. Sizes are mostly fractions of the shorter side, so one row scales
// to different picture sizes.
void Icon(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height, side = std::min(w, h), cx = w / 2, cy = h / 2;
	const std::string& tone = p.Choice("tone");
	Rgba colour = p.Colour("colour"), back = p.Colour("backcolour"), ring = p.Colour("ring");
	// Greys the symbol, backing and ring together; the glow colour is left as it is.
	if (tone == "disabled") {
		colour = colour.Desaturate(1).Shade(-0.3);
		back = back.Desaturate(1).Shade(-0.2);
		ring = ring.Desaturate(1).Shade(-0.3);
	}
	const std::string& backing = p.Choice("backing");
	const std::string& lookName = p.Choice("look");
	SymbolLook look = lookName == "flat"     ? SymbolLook::Flat
	                  : lookName == "tinted" ? SymbolLook::Tinted
	                                         : SymbolLook::Material;

	// A named glow wins; the bright tone without one falls back to gold-light. Only the bright
	// tone also lightens the ring.
	if (p.Text("glow") != "none" || tone == "bright") {
		Rgba glow = p.Text("glow") != "none" ? job.palette.Get(p.Text("glow")) : job.palette.Get("gold-light");
		// Under a backing the halo starts its fade at 0.34 of the side, hidden below the shape
		// that reaches 0.42, so it is still visible outside the edge. On a 100 pixel picture it
		// fades from radius 34 to 50 and has half its strength at 42.
		double inner = backing != "none" ? 0.34 : 0.0;
		cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, side * inner, cx, cy, side / 2);
		cairo_pattern_add_color_stop_rgba(halo, 0, glow.r, glow.g, glow.b, glow.a);
		cairo_pattern_add_color_stop_rgba(halo, 1, glow.r, glow.g, glow.b, 0);
		cairo_set_source(cr, halo);
		cairo_paint(cr);
		cairo_pattern_destroy(halo);
		if (tone == "bright") ring = ring.Shade(0.45);
	}
	double inner = side * p.Number("scale");
	if (backing != "none") {
		double r = side * 0.42;
		// Adds the outline to the current path. It is called again for the shadow, the fill and
		// the ring, because cairo_fill and cairo_stroke clear the path when they finish.
		auto shape = [&] {
			if (backing == "disc") {
				cairo_new_sub_path(cr);
				cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
			} else {
				RoundedRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.28);
			}
		};
		shape();
		SoftShadow(cr, {0, 0, 0, 0.5}, side * 0.04, 0, side * 0.02);
		shape();
		SetRadialGradient(cr, cx, cy - r * 0.4, r * 1.5, back.Shade(0.25), back.Shade(-0.4));
		cairo_fill(cr);
		shape();
		SetVerticalGradient(cr, cy - r, cy + r, ring.Shade(0.4), ring.Shade(-0.35));
		cairo_set_line_width(cr, std::max(1.5, side * 0.045));
		cairo_stroke(cr);
		// Keeps the symbol within the backing: at side 100 the radius is 42 and the limit 60.9, so
		// the default scale of 0.9 is cut from 90 to 60.9, while a scale of 0.5 stays at 50.
		inner = std::min(inner, r * 1.45);
	}
	// A row of `count` symbols (stars of a rating) shares the picture's width; stacked, the row is split in two, the
	// odd one out standing centred above the others, so a small picture holds larger symbols.
	int count = p.Integer("count");
	// With one or two symbols the flag has no effect. Otherwise the bottom row takes the larger
	// half: 3 splits into 2 and 1, 4 into 2 and 2, 5 into 3 and 2.
	const bool stacked = p.Flag("stack") && count > 2;
	const int bottomRow = stacked ? (count + 1) / 2 : count;
	// The widest row sets the size, with a twentieth left as a gap. For three symbols on a picture
	// 120 wide, one row allows 38 pixels and two rows 57, if the height permits.
	if (count > 1) inner = std::min(inner, w / bottomRow * 0.95);
	if (stacked) inner = std::min(inner, h / 2 * 0.95);
	for (int i = 0; i < count; ++i) {
		const bool top = stacked && i >= bottomRow;
		const int inRow = top ? count - bottomRow : bottomRow, place = top ? i - bottomRow : i;
		// Places symbols evenly about the centre: a row of three sits at -1, 0 and 1 cells, a row
		// of two at -0.5 and 0.5. Both rows use the bottom row's cell width, so the upper symbols
		// stand over the gaps when it has one fewer.
		double sx = cx + (place - (inRow - 1) / 2.0) * (count > 1 ? w / bottomRow : 0);
		const double rowY = stacked ? (top ? cy - h / 4 : cy + h / 4) : cy;
		if (p.Flag("shadow") && look != SymbolLook::Flat) {
			// the symbol's own soft shadow: draw it dark, blurred, a little lower
			cairo_push_group(cr);
			DrawSymbol(cr, job.palette, p.Text("symbol"), sx, rowY + side * 0.03, inner,
			           {SymbolLook::Flat, {0, 0, 0, 0.5}, 0});
			cairo_pattern_t* group = cairo_pop_group(cr);
			// The group comes back as a pattern, so it is painted onto an image surface of the
			// picture's size, which BlurSurface can work on.
			cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
			cairo_t* s = cairo_create(scratch);
			cairo_set_source(s, group);
			cairo_paint(s);
			cairo_destroy(s);
			BlurSurface(scratch, side * 0.03);
			cairo_set_source_surface(cr, scratch, 0, 0);
			cairo_paint(cr);
			cairo_surface_destroy(scratch);
			cairo_pattern_destroy(group);
		}
		cairo_save(cr);
		// Moves the origin to the symbol's centre before turning, so it rotates in place and not
		// about the picture's corner. With y pointing down, a positive angle turns clockwise.
		cairo_translate(cr, sx, rowY);
		cairo_rotate(cr, p.Number("rotate") * M_PI / 180);
		// The last value grows on small pictures: from 48 pixels up it is 0.07, at 24 it doubles
		// to 0.14.
		DrawSymbol(cr, job.palette, p.Text("symbol"), 0, 0, inner, {look, colour, 0.07 * std::max(1.0, 48 / side)});
		cairo_restore(cr);
	}
}

// A figure is a few thick strokes on a skeleton (spine, arms, legs) under a head and a cloak or robe; the pose
// moves the joints. Drawn as one silhouette with a rim of light on one side.
struct Pose {
	// Angles are in radians as Limb uses them: 0 hangs straight down and positive swings to the
	// right, the side the figure faces. The crouch is a fraction of the picture's height.
	double lean = 0;                         // torso angle, radians, positive leaning back
	double armFront = 0.35, armBack = -0.35; // upper arm angles from hanging down
	double foreFront = 0.2, foreBack = -0.2; // forearm angles relative to the upper arm
	double legFront = 0.12, legBack = -0.12; // leg angles
	double crouch = 0;                       // how far the hips sink
	bool weapon = false;
	bool magic = false;
};

// Starts from the default pose and changes only the joints a stance needs; a name without a branch
// gets the plain standing pose.
Pose PoseOf(const std::string& name, int step) {
	double t = (step - 1) / 2.0; // 0, 0.5, 1 across three frames
	Pose pose;
	if (name == "idle") {
		// The idle stance uses the step directly, so the hips sink by 0.01, 0.02 and 0.03 of the
		// height, a slight breathing movement.
		pose.crouch = 0.01 * step;
		pose.armFront = 0.25 + 0.03 * step;
		pose.weapon = true;
	} else if (name == "attack") {
		// Over the three frames the upper arm goes through -2.4, -0.8 and 0.8: from raised behind
		// the body to low in front of it, while the torso tips forward.
		pose.armFront = -2.4 + 3.2 * t;
		pose.foreFront = 0.3 - 0.3 * t;
		pose.lean = -0.15 * t;
		pose.legFront = 0.45;
		pose.legBack = -0.35;
		pose.weapon = true;
	} else if (name == "cast") {
		pose.armFront = -1.6 - 0.3 * t;
		pose.armBack = -2.4 + 0.4 * t;
		pose.foreFront = -0.2;
		pose.foreBack = 0.2;
		pose.magic = true;
	} else if (name == "hurt") {
		pose.lean = 0.25 + 0.1 * t;
		pose.armFront = 0.9;
		pose.armBack = -0.9;
		pose.crouch = 0.04;
	} else if (name == "throw") {
		// The arm passes -2.8, -1.5 and -0.2 while the lean goes from 0.1 to -0.15, so the body
		// moves from leaning back to leaning forward.
		pose.armFront = -2.8 + 2.6 * t;
		pose.lean = 0.1 - 0.25 * t;
		pose.legFront = 0.4;
		pose.legBack = -0.3;
	} else if (name == "cheer") {
		pose.armFront = -2.6 + 0.2 * t;
		pose.armBack = -2.9 + 0.2 * t;
		pose.magic = true;
	}
	return pose;
}

// Strokes two joined segments in the current source. The second angle is added to the first, so
// turning the upper part carries the lower one along. The width, cap and join stay set on the
// context afterwards; the far end is returned where a pointer is given.
void Limb(cairo_t* cr, double x, double y, double a1, double l1, double a2, double l2, double width,
          double* endX = nullptr, double* endY = nullptr) {
	double ex = x + std::sin(a1) * l1, ey = y + std::cos(a1) * l1;
	double fx = ex + std::sin(a1 + a2) * l2, fy = ey + std::cos(a1 + a2) * l2;
	cairo_move_to(cr, x, y);
	cairo_line_to(cr, ex, ey);
	cairo_line_to(cr, fx, fy);
	cairo_set_line_width(cr, width);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
	cairo_stroke(cr);
	if (endX) *endX = fx;
	if (endY) *endY = fy;
}

// The head and what sits on it, centred at (x, y) with radius r.
void Head(cairo_t* cr, const std::string& figure, double x, double y, double r) {
	// The parts are filled one after another in the current source. Portrait draws them in opaque
	// white inside a group, so overlaps merge into one silhouette without seams.
	cairo_arc(cr, x, y, r, 0, 2 * M_PI);
	cairo_fill(cr);
	if (figure == "hero" || figure == "bandit" || figure == "wraith") { // a hood
		cairo_move_to(cr, x - r * 1.35, y + r * 1.2);
		cairo_curve_to(cr, x - r * 1.5, y - r * 1.2, x - r * 0.4, y - r * 1.9, x + r * 0.3, y - r * 1.55);
		cairo_curve_to(cr, x + r * 1.2, y - r * 1.2, x + r * 1.45, y, x + r * 1.3, y + r * 1.2);
		cairo_close_path(cr);
		cairo_fill(cr);
	} else if (figure == "mage") { // a wide brim and a tall bent point
		cairo_save(cr);
		cairo_translate(cr, x, y - r * 0.55);
		// A unit circle under a scale becomes the flat ellipse of the brim. The transform is
		// restored before the next shapes, whose points are given in picture units.
		cairo_scale(cr, r * 1.9, r * 0.35);
		cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
		cairo_restore(cr);
		cairo_fill(cr);
		cairo_move_to(cr, x - r * 0.95, y - r * 0.6);
		cairo_curve_to(cr, x - r * 0.5, y - r * 1.8, x + r * 0.2, y - r * 2.6, x + r * 1.4, y - r * 2.9);
		cairo_curve_to(cr, x + r * 0.6, y - r * 2.0, x + r * 0.9, y - r * 1.2, x + r * 0.95, y - r * 0.6);
		cairo_close_path(cr);
		cairo_fill(cr);
	} else if (figure == "brute") { // a helmet with horns
		// The sign mirrors the same curve to the other side of the head.
		for (int side : {-1, 1}) {
			cairo_move_to(cr, x + side * r * 0.7, y - r * 0.5);
			cairo_curve_to(cr, x + side * r * 1.6, y - r * 0.7, x + side * r * 1.9, y - r * 1.6, x + side * r * 1.6,
			               y - r * 2.2);
			cairo_curve_to(cr, x + side * r * 1.4, y - r * 1.5, x + side * r * 1.1, y - r * 1.0, x + side * r * 0.6,
			               y - r * 0.9);
			cairo_close_path(cr);
			cairo_fill(cr);
		}
	} else if (figure == "beast") { // a wolf's ears and snout
		// The ears are only added to the path here; the fill after the snout paints them together
		// with it.
		for (int side : {-1, 1}) {
			cairo_move_to(cr, x + side * r * 0.3, y - r * 0.8);
			cairo_line_to(cr, x + side * r * 0.9, y - r * 2.0);
			cairo_line_to(cr, x + side * r * 1.0, y - r * 0.4);
			cairo_close_path(cr);
		}
		cairo_move_to(cr, x + r * 0.5, y - r * 0.4);
		cairo_line_to(cr, x + r * 2.0, y + r * 0.25);
		cairo_line_to(cr, x + r * 1.9, y + r * 0.6);
		cairo_line_to(cr, x + r * 0.5, y + r * 0.8);
		cairo_close_path(cr);
		cairo_fill(cr);
	} else if (figure == "fungal") { // a mushroom cap
		cairo_save(cr);
		cairo_translate(cr, x, y - r * 0.6);
		cairo_scale(cr, r * 2.1, r * 1.3);
		// With y pointing down, the angles from pi to two pi trace the upper half, and closing the
		// path gives the cap its flat underside.
		cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
		cairo_restore(cr);
		cairo_close_path(cr);
		cairo_fill(cr);
	}
}

// Draws the figure once in white as a mask, then uses that mask for both the body colour and the
// rim light. Face, eyes and magic glow go on top, because they need colours of their own, and the
// ring and mirroring come last.
void Portrait(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height;
	const std::string& figure = p.Choice("figure");
	bool bust = p.Choice("framing") == "bust";
	Rgba body = p.Colour("colour"), rim = p.Colour("rim");

	bool backdrop = p.Text("backdrop") != "none";
	if (backdrop) {
		Rgba back = job.palette.Get(p.Text("backdrop"));
		double r = std::min(w, h) * 0.47;
		cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
		SetRadialGradient(cr, w / 2, h * 0.4, r * 1.2, back.Shade(0.25), back.Shade(-0.45));
		// Keeps the circle as the current path, since the clip below uses it again.
		cairo_fill_preserve(cr);
		cairo_save(cr);
		cairo_clip(cr); // the figure stays inside its round backdrop
	}

	// the figure's scale: a bust shows head and shoulders, a full figure stands in the frame
	double unit = (bust ? h * 0.72 : h * 0.2) * p.Number("scale"); // roughly the torso length
	// For a picture 100 high at scale 1, a bust has a torso of 72 with the hips at 145, below the
	// frame, and the neck at 73. A full figure has a torso of 20, hips at 58 and neck at 38.
	// Scaling grows the figure from the hips, so the head moves up.
	double hipX = w * p.Number("across"), hipY = (bust ? h * 1.45 : h * 0.58) + h * p.Number("shift");
	Pose pose = PoseOf(p.Choice("pose"), p.Integer("step"));
	hipY += pose.crouch * h;

	// Collects the whole figure off to the side until the group is popped. Popping also restores
	// the context's state, so the line settings made by Limb do not leak out.
	cairo_push_group(cr);
	// Only the alpha of this drawing counts once it serves as a mask; the colour is applied later.
	SetColour(cr, {1, 1, 1, 1});
	// The neck turns about the hips at a fixed torso length. A positive lean moves it left, which
	// is backwards for a figure facing right.
	double neckX = hipX + std::sin(pose.lean) * unit * -1, neckY = hipY - std::cos(pose.lean) * unit;
	double girth = unit * (figure == "brute" || figure == "fungal" ? 0.62 : 0.48);
	if (!bust) {
		if (figure == "hero" || figure == "bandit") { // a cape falling from the shoulders, blown back a little
			cairo_move_to(cr, neckX - girth * 0.7, neckY + unit * 0.12);
			cairo_line_to(cr, neckX + girth * 0.5, neckY + unit * 0.12);
			cairo_curve_to(cr, hipX + girth * 0.2, hipY, hipX - girth * 0.1, hipY + unit * 0.5, hipX - girth * 0.6,
			               hipY + unit * 0.85);
			cairo_line_to(cr, hipX - girth * 1.5, hipY + unit * 0.75);
			cairo_curve_to(cr, hipX - girth * 1.2, hipY, neckX - girth * 1.0, neckY + unit * 0.5, neckX - girth * 0.7,
			               neckY + unit * 0.12);
			cairo_close_path(cr);
			cairo_fill(cr);
		}
		// The two leg segments add up to 1.1 torso lengths: with the hips at 58 and a torso of 20,
		// the feet stand at about 80 of 100. The small second angle bends the knee slightly.
		Limb(cr, hipX - girth * 0.2, hipY, pose.legBack, unit * 0.55, 0.05, unit * 0.55, unit * 0.24);
		Limb(cr, hipX + girth * 0.2, hipY, pose.legFront, unit * 0.55, -0.05, unit * 0.55, unit * 0.24);
	}
	// torso and a cloak or robe flaring below the shoulders
	cairo_move_to(cr, neckX - girth * 0.75, neckY + unit * 0.1);
	cairo_line_to(cr, neckX + girth * 0.75, neckY + unit * 0.1);
	// Mages and wraiths get a wide hem at 1.05 torso lengths below the hips, which covers nearly
	// the whole leg; the others end just under the hips.
	cairo_line_to(cr, hipX + girth * (figure == "mage" || figure == "wraith" ? 1.1 : 0.55),
	              hipY + (figure == "mage" || figure == "wraith" ? unit * 1.05 : unit * 0.1));
	cairo_line_to(cr, hipX - girth * (figure == "mage" || figure == "wraith" ? 1.1 : 0.55),
	              hipY + (figure == "mage" || figure == "wraith" ? unit * 1.05 : unit * 0.1));
	cairo_close_path(cr);
	cairo_fill(cr);
	// Both shoulders share one path. The line cairo draws between the arcs runs level through
	// their centres and adds no area to the fill.
	cairo_arc(cr, neckX - girth * 0.6, neckY + unit * 0.18, girth * 0.32, 0, 2 * M_PI);
	cairo_arc(cr, neckX + girth * 0.6, neckY + unit * 0.18, girth * 0.32, 0, 2 * M_PI);
	cairo_fill(cr);
	// These stay 0 for a bust, so the weapon and the glow below both check the framing before they
	// use them.
	double handX = 0, handY = 0;
	if (!bust) { // a bust shows no arms
		Limb(cr, neckX - girth * 0.6, neckY + unit * 0.2, pose.armBack, unit * 0.45, pose.foreBack, unit * 0.42,
		     unit * 0.19);
		Limb(cr, neckX + girth * 0.6, neckY + unit * 0.2, pose.armFront, unit * 0.45, pose.foreFront, unit * 0.42,
		     unit * 0.19, &handX, &handY);
	}
	if (pose.weapon && !bust) {
		// The sum of both angles is the forearm's direction, so the weapon continues the arm. Its
		// round end comes from the cap Limb has set.
		double a = pose.armFront + pose.foreFront;
		cairo_move_to(cr, handX, handY);
		cairo_line_to(cr, handX + std::sin(a) * unit * 0.95, handY + std::cos(a) * unit * 0.95);
		cairo_set_line_width(cr, unit * 0.07);
		cairo_stroke(cr);
	}
	double headR = unit * 0.24;
	// The neck reaches above and below the joint, so head and torso stay connected in every lean.
	cairo_rectangle(cr, neckX - headR * 0.55, neckY - headR, headR * 1.1, headR + unit * 0.25);
	cairo_fill(cr);
	Head(cr, figure, neckX, neckY - headR * 0.95, headR);
	cairo_pattern_t* mask = cairo_pop_group(cr);

	// the silhouette's colour, then a rim of light on the left edge
	cairo_save(cr);
	// Runs from above the head to the bottom of the picture, not to the feet, so the shading
	// depends on where the figure stands.
	SetVerticalGradient(cr, neckY - headR * 3, h, body.Shade(0.12), body.Shade(-0.3));
	cairo_mask(cr, mask);
	cairo_restore(cr);
	// The edge is worked out on a surface of its own, because taking the shifted copy away would
	// otherwise erase the picture beneath.
	cairo_surface_t* rimSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
	cairo_t* rc = cairo_create(rimSurface);
	cairo_set_source(rc, mask);
	cairo_paint(rc);
	// what stays of the silhouette after taking away a copy moved right and down is its upper left edge
	cairo_set_operator(rc, CAIRO_OPERATOR_DEST_OUT);
	// cairo ties a source to the transform in force when it is set, so the shift must come before
	// the mask is set again. A torso of 72 shifts by 2.88 and 2.16 pixels; one of 20 gets the
	// minimum of 1.5 and 1, which keeps the rim visible on small figures.
	cairo_translate(rc, std::max(1.5, unit * 0.04), std::max(1.0, unit * 0.03));
	cairo_set_source(rc, mask);
	cairo_paint(rc);
	cairo_destroy(rc);
	BlurSurface(rimSurface, std::max(1.0, unit * 0.012));
	cairo_save(cr);
	SetColour(cr, rim.WithAlpha(0.85));
	cairo_mask_surface(cr, rimSurface, 0, 0);
	cairo_restore(cr);
	cairo_surface_destroy(rimSurface);
	// The mask has served both the body and the rim by now; the pattern returned by
	// cairo_pop_group belongs to this function.
	cairo_pattern_destroy(mask);

	if (figure == "hero" || figure == "bandit" || figure == "wraith") {
		// the dark opening of the hood, where the face lies in shadow; a bandit's scarf covers its lower half
		double hx = neckX + headR * 0.12, hy = neckY - headR * 0.85;
		cairo_save(cr);
		cairo_translate(cr, hx, hy);
		cairo_scale(cr, headR * 0.72, headR * 0.88);
		cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
		cairo_restore(cr);
		// Set after the restore, so the gradient's centre and radius are in picture units and not
		// stretched with the ellipse.
		SetRadialGradient(cr, hx, hy - headR * 0.3, headR, body.Shade(-0.75), body.Shade(-0.5));
		cairo_fill(cr);
		if (figure == "bandit") {
			// Starts just under the middle of the opening and is wider than it, so the lower half
			// is covered from side to side.
			cairo_rectangle(cr, hx - headR, hy + headR * 0.05, headR * 2, headR);
			SetColour(cr, body.Shade(0.08));
			cairo_fill(cr);
		}
	}
	if (p.Text("eyes") != "none") {
		Rgba eyes = job.palette.Get(p.Text("eyes"));
		for (int side : {-1, 1}) {
			// Both eyes are moved right by 0.15 of the head's radius, to -0.23 and 0.53, which
			// turns the face towards the side the figure looks to.
			double ex = neckX + side * headR * 0.38 + headR * 0.15, ey = neckY - headR * 1.0;
			SetRadialGradient(cr, ex, ey, headR * 0.45, eyes.WithAlpha(0.7), eyes.WithAlpha(0));
			cairo_arc(cr, ex, ey, headR * 0.45, 0, 2 * M_PI);
			cairo_fill(cr);
			cairo_arc(cr, ex, ey, headR * 0.1, 0, 2 * M_PI);
			SetColour(cr, eyes.Shade(0.5));
			cairo_fill(cr);
		}
	}
	if (pose.magic && !bust) {
		Rgba glow = p.Colour("magic");
		// Centred on the end of the front arm, the one hand position Limb was asked to return.
		SetRadialGradient(cr, handX, handY, unit * 0.45, glow.WithAlpha(0.9), glow.WithAlpha(0));
		cairo_arc(cr, handX, handY, unit * 0.45, 0, 2 * M_PI);
		cairo_fill(cr);
	}
	// Ends the clip to the backdrop. The ring is stroked half outside that same circle, so inside
	// the clip its outer half would be cut off.
	if (backdrop) cairo_restore(cr);
	if (p.Flag("frame")) {
		double r = std::min(w, h) * 0.47;
		cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
		Rgba gold = job.palette.Get("gold");
		SetVerticalGradient(cr, h / 2 - r, h / 2 + r, gold.Shade(0.4), gold.Shade(-0.35));
		cairo_set_line_width(cr, std::max(2.0, r * 0.06));
		cairo_stroke(cr);
	}
	// Comes after everything else, so the backdrop, ring and lighting are turned along with the
	// figure.
	if (p.Flag("mirror")) { // an opponent faces the hero: the finished picture turned about its middle
		cairo_surface_t* target = cairo_get_target(cr);
		cairo_surface_flush(target);
		// The picture is copied first, because it cannot be read and overwritten in the same
		// paint.
		cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
		cairo_t* cc = cairo_create(copy);
		cairo_set_source_surface(cc, target, 0, 0);
		cairo_paint(cc);
		cairo_destroy(cc);
		cairo_save(cr);
		cairo_identity_matrix(cr);
		// Replaces pixels instead of blending, so transparent parts of the copy also clear what
		// was there before.
		cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
		// Together with the scale below, this sends x to w - x: on a picture 100 wide, 10 lands on
		// 90.
		cairo_translate(cr, w, 0);
		cairo_scale(cr, -1, 1);
		cairo_set_source_surface(cr, copy, 0, 0);
		cairo_paint(cr);
		cairo_restore(cr);
		cairo_surface_destroy(copy);
	}
}

} // namespace

// The names listed here are the ones Icon and Portrait look up, and the choices are compared there
// as text, so a renaming must be made in both places. Defaults are written as text, and bounds of
// -1e9 and 1e9 stand where no range is meant.
void AddIconRecipes(std::vector<Recipe>& book) {
	book.push_back(
	    {"icon",
	     Family::Picture,
	     1,
	     "a symbol, optionally on a disc or plate, with a glow or a shadow",
	     {
	         {"symbol", ParamType::Choice, "star", SymbolNames(), -1e9, 1e9, "the symbol (see the list below)"},
	         {"colour", ParamType::Colour, "gold", {}, -1e9, 1e9, "the symbol's main colour"},
	         {"look",
	          ParamType::Choice,
	          "material",
	          {"material", "tinted", "flat"},
	          -1e9,
	          1e9,
	          "material (steel, gold, wood parts), tinted (all in the colour) or flat (one solid colour)"},
	         {"backing", ParamType::Choice, "none", {"none", "disc", "plate"}, -1e9, 1e9, "what the symbol sits on"},
	         {"backcolour", ParamType::Colour, "night", {}, -1e9, 1e9, "the backing"},
	         {"ring", ParamType::Colour, "gold", {}, -1e9, 1e9, "the backing's rim"},
	         {"glow", ParamType::OptionalColour, "none", {}, -1e9, 1e9, "a palette colour for a halo, or none"},
	         {"tone",
	          ParamType::Choice,
	          "normal",
	          {"normal", "disabled", "bright"},
	          -1e9,
	          1e9,
	          "disabled greys it out, bright adds a halo"},
	         {"scale", ParamType::Number, "0.9", {}, 0.1, 1.5, "the symbol's size as a fraction of the picture"},
	         {"rotate", ParamType::Number, "0", {}, -360, 360, "turns the symbol, degrees clockwise"},
	         {"shadow", ParamType::Flag, "yes", {}, -1e9, 1e9, "a soft shadow under the symbol"},
	         {"count", ParamType::Integer, "1", {}, 1, 5, "how many symbols side by side (a row of stars)"},
	         {"stack", ParamType::Flag, "no", {}, -1e9, 1e9, "three or more symbols in two rows, the odd one on top"},
	     },
	     Icon});
	// The step range of 1 to 3 is what PoseOf maps onto 0 to 1. A new figure needs its own branch
	// in Head, or it is drawn with a bare round head.
	book.push_back(
	    {"portrait",
	     Family::Picture,
	     1,
	     "a silhouette of a character or enemy, as a bust or a standing figure",
	     {
	         {"figure",
	          ParamType::Choice,
	          "hero",
	          {"hero", "mage", "bandit", "brute", "beast", "wraith", "fungal"},
	          -1e9,
	          1e9,
	          "who it is: the headgear and build"},
	         {"framing",
	          ParamType::Choice,
	          "bust",
	          {"bust", "full"},
	          -1e9,
	          1e9,
	          "head and shoulders, or the whole figure"},
	         {"pose",
	          ParamType::Choice,
	          "idle",
	          {"idle", "attack", "cast", "hurt", "throw", "cheer"},
	          -1e9,
	          1e9,
	          "the stance"},
	         {"step", ParamType::Integer, "1", {}, 1, 3, "frame 1..3 of the stance"},
	         {"across", ParamType::Number, "0.5", {}, 0.1, 0.9, "where the figure stands, as a fraction of the width"},
	         {"shift",
	          ParamType::Number,
	          "0",
	          {},
	          -0.5,
	          0.5,
	          "moves the figure down (up when negative), a fraction of the height"},
	         {"scale", ParamType::Number, "1", {}, 0.3, 1.5, "the figure's size against the picture's height"},
	         {"colour", ParamType::Colour, "night-deep", {}, -1e9, 1e9, "the silhouette"},
	         {"rim", ParamType::Colour, "gold-light", {}, -1e9, 1e9, "the rim light"},
	         {"eyes", ParamType::OptionalColour, "none", {}, -1e9, 1e9, "a palette colour for glowing eyes, or none"},
	         {"magic", ParamType::Colour, "magic-attack-light", {}, -1e9, 1e9, "the glow of casting hands"},
	         {"backdrop",
	          ParamType::OptionalColour,
	          "none",
	          {},
	          -1e9,
	          1e9,
	          "a palette colour for a round backdrop, or none"},
	         {"frame", ParamType::Flag, "no", {}, -1e9, 1e9, "a gold ring around the backdrop"},
	         {"mirror", ParamType::Flag, "no", {}, -1e9, 1e9, "faces left, as an opponent of the hero"},
	     },
	     Portrait});
}

} // namespace assetgen
