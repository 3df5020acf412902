// Interface recipes: panels and dialog boxes, buttons in their four states, progress bars, the mouse pointer,
// ornamental dividers and large captions.

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/FontLibrary.h"
#include "tools/assetgen/Recipe.h"
#include "tools/assetgen/Symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// Takes the list by value, so the entry is put at the front of a copy. The button recipe uses it
// to make "none" a permitted symbol, the word Button compares against before drawing an icon.
std::vector<std::string> WithNone(std::vector<std::string> names) {
	names.insert(names.begin(), "none");
	return names;
}

// The numbers of one item of a list parameter, written with ':' between them ("86:68:110:130").
std::vector<double> Fields(const std::string& item) {
	// A piece that ParseNumber refuses is left out without an error, so callers must check how
	// many numbers came back: "86:x:110:130" yields three, and PanelWindows then rejects the item.
	std::vector<double> numbers;
	size_t from = 0;
	// The end is included so that the last piece, which has no ':' after it, is still read. For
	// "8:20" the pieces end at 1 and 4; from then becomes 5, past the size, and the loop stops.
	while (from <= item.size()) {
		const size_t to = std::min(item.find(':', from), item.size());
		double value = 0;
		if (ParseNumber(item.substr(from, to - from), value)) numbers.push_back(value);
		from = to + 1;
	}
	return numbers;
}

// Emblems: symbols on the surface, each "symbol:colour:x:y:size", dimmed so that the numbers the game writes over
// them stay the brightest thing there.
void PanelEmblems(PictureJob& job) {
	for (const std::string& item : job.params.List("emblems")) {
		// These lines run before the check below and cannot go out of range: with no ':' found,
		// npos + 1 wraps to 0, so the second search and the substr start at the beginning of the
		// item.
		const size_t first = item.find(':'), second = item.find(':', first + 1);
		const std::vector<double> at = Fields(item.substr(second + 1));
		if (first == std::string::npos || second == std::string::npos || at.size() != 3)
			throw std::runtime_error("an emblem is symbol:colour:x:y:size, not " + item);
		// The name lies between the two colons. In "lantern:gold:40:60:32" they are at 7 and 12,
		// so four characters are taken from 8, giving "gold".
		const Rgba colour = job.palette.Get(item.substr(first + 1, second - first - 1)).Shade(-0.25);
		// The symbol goes to a layer of its own, which is then painted at 75%. Fading each stroke
		// by itself would let overlapping parts show through one another.
		cairo_push_group(job.cr);
		DrawSymbol(job.cr, job.palette, item.substr(0, first), at[0], at[1], at[2], {SymbolLook::Tinted, colour, 0.08});
		cairo_pop_group_to_source(job.cr);
		cairo_paint_with_alpha(job.cr, 0.75);
	}
}

// Windows: rectangles "x:y:w:h" cut clear through the finished panel, each with a rim, so that what the game draws
// under the panel (the worn abilities, the fan's cards) shows through it.
void PanelWindows(PictureJob& job, const Rgba& border) {
	// The rectangle is in pixels of the whole picture. The panel's margin and inset are not added,
	// so a window does not move when those change.
	cairo_t* cr = job.cr;
	for (const std::string& item : job.params.List("windows")) {
		const std::vector<double> box = Fields(item);
		if (box.size() != 4) throw std::runtime_error("a window is x:y:w:h, not " + item);
		// Small windows get smaller corners: 110 by 130 keeps 8, while 20 by 12 gets 12 / 4 = 3.
		const double radius = std::min({8.0, box[2] / 4, box[3] / 4});
		RoundedRect(cr, box[0], box[1], box[2], box[3], radius);
		// Save and restore confine the CLEAR operator to this one fill; left set, it would make
		// the rim erase too. The path is not part of cairo's saved state, so the preserved
		// rectangle is still there for the stroke.
		cairo_save(cr);
		cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
		cairo_fill_preserve(cr);
		cairo_restore(cr);
		// The shades run the opposite way to the panel's own border, darker at the top, so the
		// window looks sunk in. The stroke is centred on the edge, so half of its 3 pixels cover
		// the cleared area.
		SetVerticalGradient(cr, box[1], box[1] + box[3], border.Shade(-0.35), border.Shade(0.3));
		cairo_set_line_width(cr, 3);
		cairo_stroke(cr);
	}
}

// Builds the panel from back to front: shadow, surface, emblems, border, corners, caption. The
// windows come last, because they have to cut through whatever was drawn before them.
void Panel(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height;
	// The margin is the room for the shadow. A 400 by 300 panel gets 9 pixels; it starts at y =
	// 5.4 and is 282 high, which leaves 12.6 below it, where the shadow falls.
	double margin = p.Flag("shadow") ? std::max(4.0, std::min(w, h) * 0.03) : 1.0;
	const double inset = p.Number("inset");
	// The inset moves the left edge and takes the same amount off the width, so the right edge
	// stays at w - margin.
	double x = margin + inset, y = margin * 0.6, bw = w - 2 * margin - inset, bh = h - 2 * margin;
	// Any negative radius means automatic, 6% of the shorter side: about 17 pixels for a body 382
	// by 282.
	double radius = p.Number("radius") >= 0 ? p.Number("radius") : std::min(bw, bh) * 0.06;
	Rgba fill = p.Colour("fill"), border = p.Colour("border");
	const std::string& style = p.Choice("style");

	if (p.Flag("shadow")) {
		RoundedRect(cr, x, y, bw, bh, radius);
		SoftShadow(cr, {0, 0, 0, 0.55}, margin * 0.9, 0, margin * 0.35);
	}
	RoundedRect(cr, x, y, bw, bh, radius);
	// Clipping uses up the current path, so a copy is kept for the paper's edge and the two border
	// strokes. The copy belongs to this function and is destroyed after the last of them.
	cairo_path_t* outline = cairo_copy_path(cr);
	// Until the matching restore, painting is confined to the panel's shape. That is why the
	// styles can paint the whole surface, and why the glow along the edge darkens just the inside.
	cairo_save(cr);
	cairo_clip(cr);
	if (style == "parchment") {
		SetVerticalGradient(cr, y, y + bh, fill.Shade(0.12), fill.Shade(-0.08));
		cairo_paint(cr);
		AddGrain(cr, 0.06, std::max(bw, bh) * 0.025, job.seed);
		// the edges of old paper are darker
		cairo_append_path(cr, outline);
		SoftGlow(cr, fill.Shade(-0.55).WithAlpha(0.7), std::min(bw, bh) * 0.08, std::min(bw, bh) * 0.07);
	} else if (style == "glass") {
		// The fill's own alpha is carried into both ends of the gradient, so a translucent fill
		// colour gives a translucent panel.
		SetVerticalGradient(cr, y, y + bh, fill.Shade(0.1).WithAlpha(fill.a * 0.92),
		                    fill.Shade(-0.3).WithAlpha(fill.a));
		cairo_paint(cr);
		// The sheen reaches zero alpha exactly at the bottom of its rectangle, so no line shows
		// where it ends.
		SetVerticalGradient(cr, y, y + bh * 0.45, {1, 1, 1, 0.1}, {1, 1, 1, 0});
		cairo_rectangle(cr, x, y, bw, bh * 0.45);
		cairo_fill(cr);
	} else { // plate: dark stone or metal with a soft sheen
		SetVerticalGradient(cr, y, y + bh, fill.Shade(0.15), fill.Shade(-0.35));
		cairo_paint(cr);
		AddGrain(cr, 0.07, std::max(bw, bh) * 0.04, job.seed);
		SetRadialGradient(cr, x + bw * 0.5, y, bw * 0.7, {1, 1, 1, 0.12}, {1, 1, 1, 0});
		cairo_paint(cr);
	}
	// The clip must be gone before the border is stroked: the stroke is centred on the outline,
	// and its outer half would be cut off. Emblems are drawn unclipped as well, but before the
	// border, which therefore covers them where they meet.
	cairo_restore(cr);
	PanelEmblems(job);

	// double border: a bevelled band on the edge and a thin line inside it
	double band = std::max(2.5, std::min(bw, bh) * 0.014) * p.Number("borderwidth");
	cairo_append_path(cr, outline);
	SetVerticalGradient(cr, y, y + bh, border.Shade(0.35), border.Shade(-0.35));
	cairo_set_line_width(cr, band);
	cairo_stroke(cr);
	cairo_append_path(cr, outline);
	SetColour(cr, border.Shade(-0.6).WithAlpha(0.8));
	cairo_set_line_width(cr, std::max(1.0, band * 0.2));
	cairo_stroke(cr);
	// Taking the same distance off the radius keeps the inner corners concentric with the outer
	// ones. Square or slightly rounded panels would go below zero, hence the clamp.
	double in = band * 2.2, innerRadius = std::max(0.0, radius - in);
	RoundedRect(cr, x + in, y + in, bw - 2 * in, bh - 2 * in, innerRadius);
	SetColour(cr, border.WithAlpha(0.6));
	cairo_set_line_width(cr, std::max(1.0, band * 0.35));
	cairo_stroke(cr);
	cairo_path_destroy(outline);

	if (p.Flag("corners")) {
		// small diamonds on the inner line's corner arcs
		double d = band * 1.5, diag = innerRadius * (1 - M_SQRT1_2);
		for (double cx : {x + in + diag, x + bw - in - diag})
			for (double cy : {y + in + diag, y + bh - in - diag}) {
				cairo_move_to(cr, cx, cy - d);
				cairo_line_to(cr, cx + d, cy);
				cairo_line_to(cr, cx, cy + d);
				cairo_line_to(cr, cx - d, cy);
				cairo_close_path(cr);
				SetColour(cr, border.Shade(0.3));
				cairo_fill_preserve(cr);
				SetColour(cr, border.Shade(-0.6));
				cairo_set_line_width(cr, 1);
				cairo_stroke(cr);
			}
	}

	if (!p.Text("caption").empty()) {
		// The title strip is a fifth of the panel's height but at most 72 pixels. A body 282 high
		// gives 56.4, hence letters of 31 pixels with a rule just below the strip.
		double bandH = std::min(bh * 0.2, 72.0);
		TextStyle style2;
		style2.face = "serif-bold";
		style2.pixels = bandH * 0.55;
		style2.fill = p.Colour("text");
		// Parchment gets a pale shadow, suited to the default dark ink; the other styles get a
		// dark one.
		style2.shadow = style == "parchment" ? Rgba{1, 1, 1, 0.35} : Rgba{0, 0, 0, 0.7};
		style2.shadowOffset = 1.5;
		DrawCaption(cr, job.fonts, p.Text("caption"), w / 2, y + band * 3 + bandH * 0.55, bw - band * 12, style2);
		cairo_move_to(cr, x + bw * 0.15, y + band * 3 + bandH * 1.05);
		cairo_line_to(cr, x + bw * 0.85, y + band * 3 + bandH * 1.05);
		SetColour(cr, border.WithAlpha(0.7));
		cairo_set_line_width(cr, std::max(1.0, band * 0.5));
		cairo_stroke(cr);
	}
	// Anything drawn after this call could cover the openings again.
	PanelWindows(job, border);
}

// The state first changes the colours, then the position, then which layers are drawn. Symbol and
// caption are placed from the same x, y and bh as the body, so they follow it.
void Button(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height;
	const std::string& state = p.Choice("state");
	const std::string& shape = p.Choice("shape");
	Rgba body = p.Colour("colour"), trim = p.Colour("trim"), text = p.Colour("text");
	// "normal" matches none of these branches and keeps the colours as given. "pressed" changes
	// the body alone; its sunken look comes from the gradient and the inner shadow below.
	if (state == "over") {
		body = body.Shade(0.16);
		trim = trim.Shade(0.25);
		text = text.Shade(0.3);
	} else if (state == "pressed") {
		body = body.Shade(-0.15);
	} else if (state == "disabled") {
		body = body.Desaturate(0.85).Shade(-0.1);
		trim = trim.Desaturate(0.9).Shade(-0.25);
		text = text.Desaturate(1).Shade(-0.35);
	}
	// Leaves room for glow and shadow. A 200 by 60 button has a margin of 5.4 and a body 49.2
	// high, with 3.8 above it and 7.0 below.
	double m = std::max(3.0, std::min(w, h) * 0.09);
	double x = m, y = m * 0.7, bw = w - 2 * m, bh = h - 2 * m;
	// A pressed button sinks by 3.5% of its height, at least one pixel. The margin below is larger
	// than the one above and takes up this shift.
	double push = state == "pressed" ? std::max(1.0, bh * 0.035) : 0;
	y += push;
	double radius = shape == "pill" || shape == "round" ? bh / 2 : (shape == "square" ? bh * 0.1 : bh * 0.24);
	// Lays the body's shape anew whenever a step needs it, since filling, stroking and clipping
	// use the path up. It captures by reference and is first called after y has been shifted, so
	// it follows a pressed button.
	auto outline = [&] {
		if (shape == "round") {
			// Without a new sub-path, cairo would join any current point to the start of the arc
			// with a straight line.
			cairo_new_sub_path(cr);
			cairo_arc(cr, x + bw / 2, y + bh / 2, std::min(bw, bh) / 2, 0, 2 * M_PI);
		} else {
			RoundedRect(cr, x, y, bw, bh, radius);
		}
	};

	if (state == "over") {
		outline();
		SoftGlow(cr, p.Colour("glow").WithAlpha(0.85), m * 0.9, m * 0.7);
	}
	outline();
	// A pressed button lies closer to the ground, so its shadow is fainter and nearer.
	SoftShadow(cr, {0, 0, 0, state == "pressed" ? 0.35 : 0.6}, m * 0.6, 0, state == "pressed" ? 1 : m * 0.35);

	outline();
	// Light from above brightens the top of a raised body; swapping the shades makes a pressed one
	// look hollow.
	if (state == "pressed")
		SetVerticalGradient(cr, y, y + bh, body.Shade(-0.3), body.Shade(0.1));
	else
		SetVerticalGradient(cr, y, y + bh, body.Shade(0.3), body.Shade(-0.35));
	// The filled path is kept to become the clip, which holds grain, gloss and inner shadow inside
	// the body.
	cairo_fill_preserve(cr);
	cairo_save(cr);
	cairo_clip(cr);
	AddGrain(cr, 0.04, bh * 0.3, job.seed);
	// Normal and over get the gloss, pressed gets a dark inner edge instead, and disabled gets
	// neither and so looks flat.
	if (state != "pressed" && state != "disabled") {
		// the gloss of a lacquered surface on the upper half
		RoundedRect(cr, x + bh * 0.12, y + bh * 0.06, bw - bh * 0.24, bh * 0.42, radius * 0.8);
		SetVerticalGradient(cr, y, y + bh * 0.5, {1, 1, 1, 0.24}, {1, 1, 1, 0.02});
		cairo_fill(cr);
	} else if (state == "pressed") {
		outline();
		SoftGlow(cr, {0, 0, 0, 0.55}, bh * 0.12, bh * 0.08);
	}
	cairo_restore(cr);

	double band = std::max(1.5, bh * 0.05);
	outline();
	SetVerticalGradient(cr, y, y + bh, trim.Shade(0.4), trim.Shade(-0.35));
	cairo_set_line_width(cr, band);
	cairo_stroke(cr);
	// The round shape is left out because this rectangle follows the full bw by bh box, not the
	// circle.
	if (shape != "round") {
		RoundedRect(cr, x + band * 1.4, y + band * 1.4, bw - band * 2.8, bh - band * 2.8,
		            std::max(0.0, radius - band * 1.4));
		SetColour(cr, trim.WithAlpha(0.35));
		cairo_set_line_width(cr, std::max(1.0, band * 0.35));
		cairo_stroke(cr);
	}

	double cy = y + bh / 2;
	// The caption is centred between textLeft and right, not on the button, so an icon pushes it
	// over. With bh = 50 the icon is 31 wide, centred at x + 28, and the text area starts at x +
	// 46.6 instead of x + 17.5.
	double textLeft = x + bh * 0.35;
	if (p.Text("symbol") != "none") {
		double size = bh * 0.62;
		double sx = p.Text("caption").empty() ? x + bw / 2 : x + bh * 0.25 + size / 2;
		SymbolStyle look{SymbolLook::Material, p.Colour("symbolcolour"), 0.07};
		// A disabled icon gives up symbolcolour and takes the greyed caption colour, so both fade
		// together.
		if (state == "disabled") look = {SymbolLook::Tinted, text, 0.07};
		DrawSymbol(cr, job.palette, p.Text("symbol"), sx, cy, size, look);
		textLeft = sx + size * 0.6;
	}
	if (!p.Text("caption").empty()) {
		TextStyle style;
		style.face = p.Choice("face");
		// The fraction is of the body's height, not the picture's: 0.42 of a body 50 high gives 21
		// pixels.
		style.pixels = bh * p.Number("textsize");
		style.fill = text.Shade(0.1);
		style.fillBottom = text.Shade(-0.12);
		style.shadow = {0, 0, 0, state == "disabled" ? 0.4 : 0.8};
		style.shadowOffset = std::max(1.0, bh * 0.03);
		style.shadowBlur = std::max(1.0, bh * 0.04);
		double right = x + bw - bh * 0.35;
		DrawCaption(cr, job.fonts, p.Text("caption"), (textLeft + right) / 2, cy, right - textLeft, style);
	}
}

// "full" is neither "fill" nor "frame", so it passes all three tests and draws trough, fill and
// rim in that order. "frame" skips the middle step and "fill" draws nothing else.
void ProgressBar(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height;
	const std::string& part = p.Choice("part");
	double m = std::max(1.0, h * 0.08);
	double x = m, y = m, bw = w - 2 * m, bh = h - 2 * m, radius = bh / 2;
	Rgba trough = p.Colour("trough"), fill = p.Colour("colour"), border = p.Colour("border");
	if (part != "fill") {
		RoundedRect(cr, x, y, bw, bh, radius);
		SetVerticalGradient(cr, y, y + bh, trough.Shade(-0.4), trough.Shade(0.1));
		cairo_fill(cr);
		RoundedRect(cr, x, y, bw, bh, radius);
		cairo_save(cr);
		// The path is kept through the clip so that the glow can follow it; the clip leaves just
		// the inner half, a shadow inside the trough.
		cairo_clip_preserve(cr);
		SoftGlow(cr, {0, 0, 0, 0.6}, bh * 0.2, bh * 0.15);
		cairo_restore(cr);
	}
	if (part != "frame") {
		// In a full bar the fill is drawn smaller so that some trough shows around it. Alone it
		// takes the whole body, the same box the frame's trough occupies.
		double inset = part == "fill" ? 0 : std::max(1.5, bh * 0.14);
		double fx = x + inset, fy = y + inset, fw = bw - 2 * inset, fh = bh - 2 * inset;
		RoundedRect(cr, fx, fy, fw, fh, fh / 2);
		SetVerticalGradient(cr, fy, fy + fh, fill.Shade(0.35), fill.Shade(-0.3));
		cairo_fill_preserve(cr);
		cairo_save(cr);
		cairo_clip(cr);
		// faint diagonal bands make a still bar read as full of something
		SetColour(cr, {1, 1, 1, 0.1});
		// Starts one bar height to the left so that slanted bands also cover the left end; the
		// clip trims the overhang. With fh = 20 a band is 10 wide and the next begins 22 further
		// on.
		for (double d = fx - fh; d < fx + fw; d += fh * 1.1) {
			cairo_move_to(cr, d, fy + fh);
			cairo_line_to(cr, d + fh * 0.5, fy + fh);
			cairo_line_to(cr, d + fh, fy);
			cairo_line_to(cr, d + fh * 0.5, fy);
			cairo_close_path(cr);
		}
		cairo_fill(cr);
		RoundedRect(cr, fx + fh * 0.2, fy + fh * 0.1, fw - fh * 0.4, fh * 0.35, fh * 0.18);
		SetColour(cr, {1, 1, 1, 0.3});
		cairo_fill(cr);
		cairo_restore(cr);
	}
	// The rim comes last so that it covers the ends and edges of the fill.
	if (part != "fill") {
		RoundedRect(cr, x, y, bw, bh, radius);
		SetVerticalGradient(cr, y, y + bh, border.Shade(0.4), border.Shade(-0.3));
		cairo_set_line_width(cr, std::max(1.5, bh * 0.1));
		cairo_stroke(cr);
	}
}

// Leaves a path for the caller to paint. The offset of 2 is not scaled, so the tip stays at pixel
// (2, 2) at any size while the rest grows with s.
void PointerArrow(cairo_t* cr, double s) {
	cairo_move_to(cr, 2, 2);
	cairo_line_to(cr, 2 + 30 * s, 2 + 22 * s);
	cairo_line_to(cr, 2 + 17 * s, 2 + 24 * s);
	cairo_line_to(cr, 2 + 25 * s, 2 + 38 * s);
	cairo_line_to(cr, 2 + 19 * s, 2 + 41 * s);
	cairo_line_to(cr, 2 + 11 * s, 2 + 27 * s);
	cairo_line_to(cr, 2 + 2 * s, 2 + 36 * s);
	cairo_close_path(cr);
}

void PointerGauntlet(cairo_t* cr, double s) {
	// a pointing hand, index finger to the top left: palm, folded fingers and the cuff, one outline
	cairo_save(cr);
	// The translation comes before the scaling, so the tip stays at (2, 2) here too. Cairo
	// transforms points as they are added; restoring afterwards keeps the path in place and leaves
	// later line widths unscaled.
	cairo_translate(cr, 2, 2);
	cairo_scale(cr, s, s);
	cairo_move_to(cr, 0, 0);
	cairo_curve_to(cr, 3, -1, 6, 1, 8, 4);
	cairo_line_to(cr, 17, 14);
	cairo_curve_to(cr, 21, 11, 25, 13, 25, 16);
	cairo_curve_to(cr, 29, 14, 32, 17, 32, 20);
	cairo_curve_to(cr, 36, 19, 38, 23, 37, 26);
	cairo_line_to(cr, 36, 33);
	cairo_line_to(cr, 40, 38);
	cairo_line_to(cr, 33, 45);
	cairo_line_to(cr, 28, 40);
	cairo_curve_to(cr, 20, 41, 14, 36, 12, 30);
	cairo_line_to(cr, 6, 24);
	cairo_curve_to(cr, 4, 21, 6, 18, 10, 19);
	cairo_line_to(cr, 12, 20);
	cairo_line_to(cr, 1, 6);
	cairo_curve_to(cr, -1, 4, -1, 1, 0, 0);
	cairo_close_path(cr);
	cairo_restore(cr);
}

void Pointer(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	// The shapes are designed for 48 pixels: a 96 pixel picture gives s = 2. The shorter side
	// decides, so they are never stretched.
	double s = std::min(job.width, job.height) / 48.0;
	Rgba fill = p.Colour("colour"), edge = p.Colour("outline");
	auto path = [&] {
		if (p.Choice("shape") == "arrow")
			PointerArrow(cr, s);
		else
			PointerGauntlet(cr, s);
	};
	path();
	SoftShadow(cr, {0, 0, 0, 0.5}, 2.5 * s, 2.5 * s, 3 * s);
	path();
	SetVerticalGradient(cr, 0, job.height * 0.9, fill.Shade(0.4), fill.Shade(-0.3));
	cairo_fill_preserve(cr);
	SetColour(cr, edge);
	cairo_set_line_width(cr, std::max(1.5, 2 * s));
	// Round joins matter at the sharp tip: a mitred corner would stick out well beyond it, towards
	// the picture's edge.
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
	cairo_stroke(cr);
	if (p.Choice("shape") == "gauntlet") {
		// a steel cuff at the wrist and the creases of the folded fingers
		cairo_save(cr);
		// The cuff is laid in turned coordinates along the wrist's slanting end, between (40, 38)
		// and (33, 45) in the hand's units. The restore comes before colouring, so the gradient
		// still runs straight down the picture.
		cairo_translate(cr, 2 + 33.5 * s, 2 + 39 * s);
		cairo_rotate(cr, -M_PI / 4);
		RoundedRect(cr, -7.5 * s, -3.5 * s, 15 * s, 7 * s, 2 * s);
		cairo_restore(cr);
		Rgba steel = job.palette.Get("steel");
		SetVerticalGradient(cr, 34 * s, 48 * s, steel.Shade(0.3), steel.Shade(-0.35));
		cairo_fill_preserve(cr);
		SetColour(cr, edge);
		cairo_set_line_width(cr, std::max(1.0, 1.5 * s));
		cairo_stroke(cr);
		// Start and end points in the same units as the hand's outline, so they need the same
		// scale and offset of 2. Change them together with PointerGauntlet.
		for (const auto& crease : {std::array<double, 4>{19, 18, 23, 23}, {25, 20, 28, 25}, {31, 23, 33, 27}}) {
			cairo_move_to(cr, 2 + crease[0] * s, 2 + crease[1] * s);
			cairo_line_to(cr, 2 + crease[2] * s, 2 + crease[3] * s);
		}
		SetColour(cr, fill.Shade(-0.55));
		cairo_set_line_width(cr, std::max(1.0, 1.2 * s));
		cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
		cairo_stroke(cr);
	} else {
		// A light streak just inside the arrow's left edge. Both ends scale with s, without the
		// fixed offset that the outline has.
		cairo_move_to(cr, 5 * s, 7 * s);
		cairo_line_to(cr, 5 * s, 28 * s);
		SetColour(cr, {1, 1, 1, 0.45});
		cairo_set_line_width(cr, 1.5 * s);
		cairo_stroke(cr);
	}
}

void Divider(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height, cy = h / 2;
	Rgba colour = p.Colour("colour");
	double thick = std::max(1.0, h * 0.12);
	// The line has full strength from 30% to 70% of the width and fades to nothing at both ends.
	// The end stops keep the line's own colour at zero alpha, so the fade does not change hue.
	cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
	cairo_pattern_add_color_stop_rgba(fade, 0, colour.r, colour.g, colour.b, 0);
	cairo_pattern_add_color_stop_rgba(fade, 0.3, colour.r, colour.g, colour.b, colour.a);
	cairo_pattern_add_color_stop_rgba(fade, 0.7, colour.r, colour.g, colour.b, colour.a);
	cairo_pattern_add_color_stop_rgba(fade, 1, colour.r, colour.g, colour.b, 0);
	cairo_rectangle(cr, w * 0.02, cy - thick / 2, w * 0.96, thick);
	cairo_set_source(cr, fade);
	cairo_fill(cr);
	// The context holds its own reference to its source pattern; this gives up the one obtained on
	// creation.
	cairo_pattern_destroy(fade);
	// The diamond takes 84% of the height. For h = 50, d is 21: the diamond reaches 27.3 from the
	// middle and the dots begin at 44.1, which leaves 16.8 of bare line between them.
	double d = h * 0.42;
	for (double x : {w / 2 - d * 2.4, w / 2 + d * 2.4}) {
		cairo_arc(cr, x, cy, d * 0.3, 0, 2 * M_PI);
		SetColour(cr, colour);
		cairo_fill(cr);
	}
	cairo_move_to(cr, w / 2, cy - d);
	cairo_line_to(cr, w / 2 + d * 1.3, cy);
	cairo_line_to(cr, w / 2, cy + d);
	cairo_line_to(cr, w / 2 - d * 1.3, cy);
	cairo_close_path(cr);
	SetVerticalGradient(cr, cy - d, cy + d, colour.Shade(0.4), colour.Shade(-0.3));
	cairo_fill_preserve(cr);
	SetColour(cr, colour.Shade(-0.6));
	cairo_set_line_width(cr, 1);
	cairo_stroke(cr);
}

// The grid of a chapter's hands on the results panel: a label column and one cell per hand in two rows (the hand
// numbers over their stars). The picture keeps one width for every chapter so that the panel can place its labels,
// numbers and stars by fixed steps; the cells of hands the chapter does not have stay clear.
void HandGrid(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	const double h = job.height, labelWidth = p.Number("labelwidth"), cell = p.Number("cell");
	const int columns = p.Integer("columns");
	const double left = 4, top = h * 0.18, bottom = h * 0.89, split = h * 0.49;
	// The grid ends here whatever the picture's width. With the default sizes ten columns end at 4
	// + 76 + 350 = 430 and six at 290, so the picture must be wide enough for the largest count in
	// use.
	const double right = left + labelWidth + cell * columns;
	Rgba fill = p.Colour("fill"), border = p.Colour("border");
	RoundedRect(cr, left, top, right - left, bottom - top, 8);
	SetVerticalGradient(cr, top, bottom, fill.Shade(0.1).WithAlpha(0.85), fill.Shade(-0.3).WithAlpha(0.85));
	cairo_fill_preserve(cr);
	SetColour(cr, border);
	cairo_set_line_width(cr, 2);
	cairo_stroke(cr);
	SetColour(cr, border.WithAlpha(0.55));
	cairo_set_line_width(cr, 1);
	// The inner lines are collected into one path and stroked once. They are translucent, and
	// separate strokes would come out stronger where they cross.
	cairo_move_to(cr, left, split);
	cairo_line_to(cr, right, split);
	// The first line, at i = 0, divides the labels from the cells; the last cell needs none, as
	// the frame closes it.
	for (int i = 0; i < columns; ++i) {
		const double x = left + labelWidth + cell * i;
		cairo_move_to(cr, x, top);
		cairo_line_to(cr, x, bottom);
	}
	cairo_stroke(cr);
}

void BigText(PictureJob& job) {
	const Params& p = job.params;
	TextStyle style;
	style.face = p.Choice("face");
	style.pixels = job.height * 0.62;
	style.fill = p.Colour("colour");
	style.fillBottom = p.Colour("colour2");
	style.outline = p.Colour("outline");
	style.outlineWidth = job.height * 0.045;
	style.shadow = {0, 0, 0, 0.7};
	style.shadowOffset = job.height * 0.04;
	style.shadowBlur = job.height * 0.05;
	double pad = job.height * 0.12;
	DrawCaption(job.cr, job.fonts, p.Text("caption"), job.width / 2.0, job.height / 2.0, job.width - 2 * pad, style);
}

// A maker's or product's logo on a clear ground: a medallion with a symbol above a title block.
void Logo(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height;
	Rgba colour = p.Colour("colour"), ring = p.Colour("ring");
	// The disc spans 10% to 50% of the height, and the title block is placed from 64% down.
	double r = h * 0.2, cx = w / 2, cy = h * 0.3;
	// a halo that fades out inside the picture, the disc with its ring, the symbol
	SetRadialGradient(cr, cx, cy, std::min(r * 2.2, cy * 0.98), colour.WithAlpha(0.35), colour.WithAlpha(0));
	cairo_paint(cr);
	cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
	SoftShadow(cr, {0, 0, 0, 0.6}, r * 0.12, 0, r * 0.05);
	cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
	// The gradient's centre is 0.4 r above the disc's, as if lit from above. Its radius of 1.5 r
	// still covers the far edge, which is 1.4 r away.
	SetRadialGradient(cr, cx, cy - r * 0.4, r * 1.5, p.Colour("backcolour").Shade(0.25),
	                  p.Colour("backcolour").Shade(-0.45));
	cairo_fill(cr);
	cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
	SetVerticalGradient(cr, cy - r, cy + r, ring.Shade(0.4), ring.Shade(-0.35));
	cairo_set_line_width(cr, r * 0.1);
	cairo_stroke(cr);
	cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * M_PI);
	SetColour(cr, ring.WithAlpha(0.5));
	cairo_set_line_width(cr, r * 0.025);
	cairo_stroke(cr);
	DrawSymbol(cr, job.palette, p.Text("symbol"), cx, cy, r * 1.25, {SymbolLook::Material, colour, 0.05});
	DrawTitleBlock(cr, job.fonts, p.Text("title"), p.Text("subtitle"), cx, h * 0.64, h * 0.2, w * 0.92,
	               p.Colour("text"), p.Colour("text2"), ring, p.Choice("face"));
}

// Taken from the font library, so the faces offered by the button, bigtext and logo recipes follow
// what it lists.
std::vector<std::string> Faces() {
	return FontLibrary::Names();
}

} // namespace

// Appends to the book and leaves its existing entries alone. A parameter row holds name, type,
// default as text, permitted choices, lowest and highest value, and help. The drawing functions
// look parameters up by these names, so a rename has to be made in both places.
void AddInterfaceRecipes(std::vector<Recipe>& book) {
	book.push_back(
	    {"panel",
	     Family::Picture,
	     2,
	     "a panel or dialog box: parchment, dark glass or plate, with a border",
	     {
	         {"style", ParamType::Choice, "parchment", {"parchment", "glass", "plate"}, -1e9, 1e9, "the surface"},
	         {"fill", ParamType::Colour, "parchment", {}, -1e9, 1e9, "the surface colour"},
	         {"border", ParamType::Colour, "gold", {}, -1e9, 1e9, "the border"},
	         {"borderwidth", ParamType::Number, "1", {}, 0.2, 5, "scales the border"},
	         {"radius", ParamType::Number, "-1", {}, -1, 500, "corner radius in pixels; -1 picks one"},
	         {"corners", ParamType::Flag, "yes", {}, -1e9, 1e9, "diamonds at the corners"},
	         {"shadow", ParamType::Flag, "yes", {}, -1e9, 1e9, "a soft drop shadow inside the picture's margin"},
	         {"caption", ParamType::Text, "", {}, -1e9, 1e9, "a title drawn at the top; empty for none"},
	         {"text", ParamType::Colour, "ink", {}, -1e9, 1e9, "the title's colour"},
	         {"emblems",
	          ParamType::List,
	          "",
	          {},
	          -1e9,
	          1e9,
	          "symbols on the surface, each symbol:colour:x:y:size (centre and size in pixels), dimmed"},
	         {"windows",
	          ParamType::List,
	          "",
	          {},
	          -1e9,
	          1e9,
	          "rectangles x:y:w:h cut clear through the panel, each with a rim, to show what lies under it"},
	         {"inset",
	          ParamType::Number,
	          "0",
	          {},
	          0,
	          500,
	          "clear pixels left of the panel, for a panel placed by its centre"},
	     },
	     Panel});
	// The state and shape words are compared as strings in Button. A new one added here alone
	// would be drawn as "normal" or as "rounded", the cases that Button does not test for.
	book.push_back(
	    {"button",
	     Family::Picture,
	     1,
	     "a button in one state, with its caption (or none) drawn in",
	     {
	         {"state",
	          ParamType::Choice,
	          "normal",
	          {"normal", "over", "pressed", "disabled"},
	          -1e9,
	          1e9,
	          "normal, over (mouse over), pressed or disabled"},
	         {"caption", ParamType::Text, "", {}, -1e9, 1e9, "the caption; empty for a button without one"},
	         {"shape", ParamType::Choice, "rounded", {"rounded", "pill", "square", "round"}, -1e9, 1e9, "the outline"},
	         {"colour", ParamType::Colour, "night", {}, -1e9, 1e9, "the body"},
	         {"trim", ParamType::Colour, "gold", {}, -1e9, 1e9, "the border"},
	         {"text", ParamType::Colour, "parchment-light", {}, -1e9, 1e9, "the caption"},
	         {"glow", ParamType::Colour, "gold-light", {}, -1e9, 1e9, "the halo of the over state"},
	         {"face", ParamType::Choice, "serif-bold", Faces(), -1e9, 1e9, "the caption's typeface"},
	         {"textsize", ParamType::Number, "0.42", {}, 0.1, 0.9, "caption height as a fraction of the button's"},
	         {"symbol", ParamType::Choice, "none", WithNone(SymbolNames()), -1e9, 1e9,
	          "an icon left of the caption (centred without one)"},
	         {"symbolcolour", ParamType::Colour, "gold", {}, -1e9, 1e9, "the icon's main colour"},
	     },
	     Button});
	book.push_back(
	    {"progressbar",
	     Family::Picture,
	     1,
	     "a bar: the empty frame, the fill alone, or both",
	     {
	         {"part", ParamType::Choice, "full", {"frame", "fill", "full"}, -1e9, 1e9, "frame, fill or full"},
	         {"colour", ParamType::Colour, "gold", {}, -1e9, 1e9, "the fill"},
	         {"trough", ParamType::Colour, "ink-deep", {}, -1e9, 1e9, "the empty trough"},
	         {"border", ParamType::Colour, "gold-dark", {}, -1e9, 1e9, "the rim"},
	     },
	     ProgressBar});
	// The tip position stated here is the fixed offset in PointerArrow and PointerGauntlet; a
	// change to it has to be made in all three.
	book.push_back(
	    {"pointer",
	     Family::Picture,
	     1,
	     "the mouse pointer, its tip at pixel (2, 2)",
	     {
	         {"shape", ParamType::Choice, "arrow", {"arrow", "gauntlet"}, -1e9, 1e9, "an arrow or a pointing hand"},
	         {"colour", ParamType::Colour, "gold", {}, -1e9, 1e9, "the fill"},
	         {"outline", ParamType::Colour, "ink-deep", {}, -1e9, 1e9, "the outline"},
	     },
	     Pointer});
	book.push_back({"divider",
	                Family::Picture,
	                1,
	                "an ornamental horizontal line with a diamond in the middle",
	                {{"colour", ParamType::Colour, "gold", {}, -1e9, 1e9, "the line"}},
	                Divider});
	// columns sets how many cells are drawn, not the picture's width. At the upper limit of 20
	// with the default sizes, the grid reaches 4 + 76 + 700 = 780 pixels.
	book.push_back({"handgrid",
	                Family::Picture,
	                1,
	                "the results panel's grid of a chapter's hands: a label column and two rows of cells",
	                {
	                    {"columns", ParamType::Integer, "10", {}, 1, 20, "the number of hands"},
	                    {"labelwidth", ParamType::Number, "76", {}, 10, 400, "width of the label column"},
	                    {"cell", ParamType::Number, "35", {}, 10, 100, "width of one hand's cell"},
	                    {"fill", ParamType::Colour, "ink-deep", {}, -1e9, 1e9, "the cells"},
	                    {"border", ParamType::Colour, "gold-dark", {}, -1e9, 1e9, "the lines"},
	                },
	                HandGrid});
	book.push_back({"bigtext",
	                Family::Picture,
	                1,
	                "a large caption with a gradient fill, outline and shadow",
	                {
	                    {"caption", ParamType::Text, "", {}, -1e9, 1e9, "the text"},
	                    {"colour", ParamType::Colour, "gold-light", {}, -1e9, 1e9, "the fill at the top"},
	                    {"colour2", ParamType::Colour, "gold-dark", {}, -1e9, 1e9, "the fill at the bottom"},
	                    {"outline", ParamType::Colour, "ink-deep", {}, -1e9, 1e9, "the outline"},
	                    {"face", ParamType::Choice, "serif-bold", Faces(), -1e9, 1e9, "the typeface"},
	                },
	                BigText});
	// The symbol list has no "none" here, unlike the button's, because Logo draws its symbol
	// without testing for that word.
	book.push_back({"logo",
	                Family::Picture,
	                1,
	                "a logo for a splash: a medallion with a symbol above a title and an optional subtitle, on clear",
	                {
	                    {"symbol", ParamType::Choice, "lantern", SymbolNames(), -1e9, 1e9, "the medallion's symbol"},
	                    {"colour", ParamType::Colour, "gold-light", {}, -1e9, 1e9, "the symbol's colour and the halo"},
	                    {"backcolour", ParamType::Colour, "night", {}, -1e9, 1e9, "the medallion's disc"},
	                    {"ring", ParamType::Colour, "gold", {}, -1e9, 1e9, "rings and flourishes"},
	                    {"title", ParamType::Text, "", {}, -1e9, 1e9, "the title"},
	                    {"subtitle", ParamType::Text, "", {}, -1e9, 1e9, "a line under the title; empty for none"},
	                    {"text", ParamType::Colour, "gold-light", {}, -1e9, 1e9, "the title's fill at the top"},
	                    {"text2", ParamType::Colour, "gold-dark", {}, -1e9, 1e9, "the title's fill at the bottom"},
	                    {"face", ParamType::Choice, "serif-bold", Faces(), -1e9, 1e9, "the title's typeface"},
	                },
	                Logo});
}

} // namespace assetgen
