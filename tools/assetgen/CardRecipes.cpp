// Card recipes: faces of the pack (value and suit), backs, and special cards with an icon and a title.

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/FontLibrary.h"
#include "tools/assetgen/Recipe.h"
#include "tools/assetgen/Symbols.h"

#include <cmath>

namespace assetgen {

namespace {

// Both members point at string literals: a palette colour name and a symbol name, which CardFace
// resolves when it draws.
struct SuitLook {
	const char* colour;
	const char* symbol;
};

SuitLook SuitOf(const std::string& suit) {
	if (suit == "melee") return {"melee", "sword"};
	if (suit == "magicattack") return {"magic-attack", "flame"};
	if (suit == "magicdefence") return {"magic-defence", "shield"};
	// The "wild" suit has no test of its own and ends up here, as would any other name.
	return {"gold", "starburst"};
}

// The card's body: a rounded ivory (or given) plate with a soft paper grain and a dark rim; returns the radius.
double CardBody(PictureJob& job, const Rgba& fill, const Rgba& rim) {
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height;
	double radius = w * 0.085;
	// The half-pixel inset lets a one-pixel rim, which is centred on this outline, lie fully
	// inside the picture.
	RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, radius);
	SetVerticalGradient(cr, 0, h, fill.Shade(0.18), fill.Shade(-0.1));
	cairo_fill_preserve(cr);
	// The outline is kept as a copy because grain and vignette are drawn between the body's fill
	// and its rim, and the rim has to follow the same curve.
	cairo_path_t* outline = cairo_copy_path(cr);
	cairo_new_path(cr);
	AddGrain(cr, 0.05, w * 0.08, job.seed);
	// a soft inner vignette keeps the edge from looking flat
	cairo_append_path(cr, outline);
	cairo_save(cr);
	// Clipping holds the glow inside the card, and the preserving form leaves the outline in place
	// as the shape to glow from.
	cairo_clip_preserve(cr);
	SoftGlow(cr, fill.Shade(-0.5).WithAlpha(0.4), w * 0.05, w * 0.04);
	// The clip has to go before the rim is stroked, or the outer half of that line would be cut
	// away.
	cairo_restore(cr);
	cairo_append_path(cr, outline);
	SetColour(cr, rim);
	cairo_set_line_width(cr, std::max(1.0, w / 90));
	cairo_stroke(cr);
	cairo_path_destroy(outline);
	return radius;
}

// A thin frame inside the card edge in the given colour, with small diamonds at the corners.
void InnerFrame(PictureJob& job, const Rgba& colour, double inset) {
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height;
	// The corner radius depends on the card's width and not on the inset, so nested frames share
	// the same rounding.
	RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, w * 0.05);
	SetColour(cr, colour);
	cairo_set_line_width(cr, std::max(1.0, w / 75));
	cairo_stroke(cr);
}

void Numeral(PictureJob& job, const std::string& text, double cx, double cy, double pixels, const Rgba& colour,
             const Rgba& outline, double outlineWidth, double maxWidth) {
	TextStyle style;
	style.face = "serif-bold";
	style.pixels = pixels;
	// Lighter at the top and darker at the bottom, which gives the figures a slight relief.
	style.fill = colour.Shade(0.15);
	style.fillBottom = colour.Shade(-0.2);
	style.outline = outline;
	style.outlineWidth = outlineWidth;
	DrawCaption(job.cr, job.fonts, text, cx, cy, maxWidth, style);
}

void CardFace(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	// Measures multiplied by s are written for a card 104 units wide. At 208 pixels s is 2, and
	// the 46-unit centre numeral becomes 92 pixels.
	double w = job.width, h = job.height, s = w / 104.0;
	SuitLook suit = SuitOf(p.Choice("suit"));
	// Given is asked first because the recipe's defaults for colour and symbol are those of the
	// melee suit; reading them unasked would paint every suit as melee.
	Rgba colour = p.Given("colour") ? p.Colour("colour") : job.palette.Get(suit.colour);
	std::string symbol = p.Given("symbol") ? p.Text("symbol") : suit.symbol;
	std::string value = std::to_string(p.Integer("value"));
	Rgba ivory = p.Colour("card");

	CardBody(job, ivory, ivory.Shade(-0.65));
	InnerFrame(job, colour.WithAlpha(0.85), 5 * s);

	// The centre: a tinted medallion with the suit symbol, the value large over it.
	double cx = w / 2, cy = h * 0.53;
	double medal = w * 0.36;
	// The arc starts on an empty path, since the stroke in InnerFrame has just consumed its own. A
	// leftover point would be joined to the circle by a line.
	cairo_arc(cr, cx, cy, medal, 0, 2 * M_PI);
	SetRadialGradient(cr, cx, cy - medal * 0.3, medal * 1.1, colour.Mix(ivory, 0.78), colour.Mix(ivory, 0.55));
	cairo_fill_preserve(cr);
	SetColour(cr, colour.WithAlpha(0.9));
	cairo_set_line_width(cr, 1.6 * s);
	cairo_stroke(cr);
	SymbolStyle look{SymbolLook::Tinted, colour, 0.06};
	// The symbol goes down before the numeral, so the value stays readable on top of it.
	DrawSymbol(cr, job.palette, symbol, cx, cy, medal * 1.55, look);
	Numeral(job, value, cx, cy + medal * 0.05, 46 * s, ivory.Shade(0.3), colour.Shade(-0.55), 3.2 * s, medal * 1.7);

	// The corners: value over a small suit symbol, the bottom one turned upside down.
	for (int corner = 0; corner < 2; ++corner) {
		cairo_save(cr);
		if (corner == 1) {
			// Moving the origin to the far corner and then turning by half a circle maps (x, y) to
			// (w - x, h - y), so the same drawing code serves both corners. The order matters:
			// rotating first would send the translation the opposite way.
			cairo_translate(cr, w, h);
			cairo_rotate(cr, M_PI);
		}
		double x = 17 * s, y = 19 * s;
		Numeral(job, value, x, y, 25 * s, colour, ivory.Shade(0.4), 1.2 * s, 26 * s);
		// The symbol's centre lies 22 units below the value's, at 41 units from the card's edge.
		DrawSymbol(cr, job.palette, symbol, x, y + 22 * s, 19 * s, look);
		cairo_restore(cr);
	}
}

void CardBack(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height, s = w / 104.0;
	Rgba base = p.Colour("colour"), trim = p.Colour("trim");
	CardBody(job, base, base.Shade(-0.7));

	double inset = 6 * s;
	cairo_save(cr);
	// The field is clipped to the same rounded shape that the outer frame follows, so pattern
	// lines may run past it freely.
	RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, w * 0.05);
	cairo_clip(cr);
	SetRadialGradient(cr, w / 2, h / 2, h * 0.6, base.Shade(0.18), base.Shade(-0.35));
	cairo_paint(cr);
	const std::string& pattern = p.Choice("pattern");
	SetColour(cr, trim.WithAlpha(0.22));
	cairo_set_line_width(cr, std::max(1.0, 1.1 * s));
	if (pattern == "lattice") {
		double step = 11 * s;
		// Each step adds two 45-degree lines, one falling and one rising. Starting at -h is needed
		// because a line that begins that far left still reaches the card at the opposite edge.
		for (double d = -h; d < w + h; d += step) {
			cairo_move_to(cr, d, 0);
			cairo_line_to(cr, d + h, h);
			cairo_move_to(cr, d, h);
			cairo_line_to(cr, d + h, 0);
		}
		// The lines are collected in one path and stroked together; with a translucent colour,
		// separate strokes would show darker spots at the crossings.
		cairo_stroke(cr);
	} else if (pattern == "rays") {
		// Rays stand 10 degrees apart and are as long as the card is high, which carries them past
		// the corners of an upright card. The "plain" pattern matches neither branch and leaves
		// just the gradient.
		for (int i = 0; i < 36; ++i) {
			double a = i * M_PI / 18;
			cairo_move_to(cr, w / 2, h / 2);
			cairo_line_to(cr, w / 2 + std::cos(a) * h, h / 2 + std::sin(a) * h);
		}
		cairo_stroke(cr);
	}
	// The clip must end here, because the outer frame is stroked right on its edge and would lose
	// half its width.
	cairo_restore(cr);

	InnerFrame(job, trim, inset);
	InnerFrame(job, trim.WithAlpha(0.5), inset + 3 * s);
	double medal = w * 0.3;
	cairo_arc(cr, w / 2, h / 2, medal, 0, 2 * M_PI);
	SetRadialGradient(cr, w / 2, h / 2 - medal * 0.3, medal * 1.2, base.Shade(0.25), base.Shade(-0.4));
	cairo_fill_preserve(cr);
	SetColour(cr, trim);
	cairo_set_line_width(cr, 1.8 * s);
	cairo_stroke(cr);
	Rgba emblemColour = p.Colour("emblemcolour");
	// The eye is drawn with the material look, other emblems with the tinted one.
	DrawSymbol(cr, job.palette, p.Text("emblem"), w / 2, h / 2, medal * 1.45,
	           {p.Text("emblem") == "eye" ? SymbolLook::Material : SymbolLook::Tinted, emblemColour, 0.06});
}

// The title ribbon across the lower part of a special card.
void TitleRibbon(PictureJob& job, const std::string& title, const Rgba& colour, double cy) {
	// An empty title draws nothing, so SpecialCard can call this without a check.
	if (title.empty()) return;
	cairo_t* cr = job.cr;
	double w = job.width, s = w / 104.0, half = 11 * s;
	double left = 4 * s, right = w - 4 * s, notch = 5 * s;
	cairo_move_to(cr, left, cy - half);
	cairo_line_to(cr, right, cy - half);
	// Both ends are cut in by the notch at mid-height, which gives the ribbon its swallow tails.
	cairo_line_to(cr, right - notch, cy);
	cairo_line_to(cr, right, cy + half);
	cairo_line_to(cr, left, cy + half);
	cairo_line_to(cr, left + notch, cy);
	cairo_close_path(cr);
	SetVerticalGradient(cr, cy - half, cy + half, colour.Shade(0.2), colour.Shade(-0.3));
	cairo_fill_preserve(cr);
	SetColour(cr, colour.Shade(-0.65));
	cairo_set_line_width(cr, std::max(1.0, s));
	cairo_stroke(cr);
	TextStyle style;
	style.face = "serif-bold";
	style.pixels = 15 * s;
	style.fill = job.palette.Get("ivory");
	style.shadow = {0, 0, 0, 0.6};
	style.shadowOffset = 1 * s;
	style.shadowBlur = 1.5 * s;
	// The caption's width limit leaves out the notches and 8 units of margin on each side: 104 - 2
	// * 13 = 78 units.
	DrawCaption(cr, job.fonts, title, w / 2, cy, w - 2 * (notch + 8 * s), style);
}

void SpecialCard(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	double w = job.width, h = job.height, s = w / 104.0;
	Rgba card = p.Colour("card"), frame = p.Colour("frame"), colour = p.Colour("colour");
	CardBody(job, card, card.Shade(-0.65));
	InnerFrame(job, frame, 5 * s);
	InnerFrame(job, frame.WithAlpha(0.45), 8 * s);
	bool titled = !p.Text("title").empty();
	// With a title the symbol moves up to make room for the ribbon centred at 0.8 of the height;
	// without one it sits in the middle.
	double cy = titled ? h * 0.42 : h * 0.5;
	// The tighter side decides: a card of 104 by 150 gives min(74.88, 75) = 74.88.
	double size = std::min(w * 0.72, h * 0.5);
	cairo_arc(cr, w / 2, cy, size * 0.58, 0, 2 * M_PI);
	// The halo fades to full transparency at the radius of the circle it fills, so no edge shows.
	SetRadialGradient(cr, w / 2, cy, size * 0.58, p.Colour("glow").WithAlpha(0.55), p.Colour("glow").WithAlpha(0));
	cairo_fill(cr);
	cairo_save(cr);
	cairo_translate(cr, w / 2, cy + size * 0.5);
	cairo_scale(cr, size * 0.4, size * 0.08);
	cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
	// Restoring drops the scale but not the path, which cairo keeps as already transformed. The
	// unit circle therefore stays a flat ellipse under the symbol, and the fill happens in normal
	// coordinates.
	cairo_restore(cr);
	SetColour(cr, {0, 0, 0, 0.18});
	cairo_fill(cr);
	DrawSymbol(cr, job.palette, p.Text("symbol"), w / 2, cy, size, {SymbolLook::Material, colour, 0.06});
	// A large lock shows no hover, so its picture has to say which key opens it: where the title alone does not, that
	// key's sign stands on a medal at its lower right corner.
	if (p.Choice("badge") != "none") {
		const double bx = w / 2 + size * 0.34, by = cy + size * 0.3, radius = size * 0.22;
		// Clears whatever the symbol drawing may have left, so that no stray line joins the
		// medal's circle.
		cairo_new_path(cr);
		cairo_arc(cr, bx, by, radius, 0, 2 * M_PI);
		SoftShadow(cr, {0, 0, 0, 0.45}, radius * 0.15, 0, radius * 0.08);
		// The circle is built afresh, so the plate does not depend on what SoftShadow does with
		// the path it was given.
		cairo_new_path(cr);
		cairo_arc(cr, bx, by, radius, 0, 2 * M_PI);
		SetRadialGradient(cr, bx, by - radius * 0.4, radius * 1.5, card.Shade(0.1), card.Shade(-0.25));
		cairo_fill_preserve(cr);
		SetColour(cr, frame);
		cairo_set_line_width(cr, std::max(1.0, radius * 0.12));
		cairo_stroke(cr);
		DrawSymbol(cr, job.palette, p.Choice("badge"), bx, by, radius * 1.55,
		           {SymbolLook::Material, p.Colour("badgecolour"), 0.06});
	}
	// Drawn last, so the ribbon lies on top wherever it meets the symbol or the badge.
	TitleRibbon(job, p.Text("title"), p.Colour("ribbon"), h * 0.8);
}

std::vector<std::string> Symbols() {
	return SymbolNames();
}

std::vector<std::string> SymbolsOrNone() {
	std::vector<std::string> names = SymbolNames();
	// The word "none" is the badge's default and the value SpecialCard tests for, so the two must
	// stay the same.
	names.insert(names.begin(), "none");
	return names;
}

} // namespace

// Appends the card recipes, each paired with the function that draws it. A drawing function reads
// its parameters by name, so renaming one here means changing it there as well.
void AddCardRecipes(std::vector<Recipe>& book) {
	book.push_back({"cardface",
	                Family::Picture,
	                1,
	                "a card of the pack: value large in the centre and the corners, suit symbol in the suit colour",
	                {
	                    {"value", ParamType::Integer, "1", {}, 1, 10, "the value, 1 to 10"},
	                    {"suit",
	                     ParamType::Choice,
	                     "melee",
	                     {"melee", "magicattack", "magicdefence", "wild"},
	                     -1e9,
	                     1e9,
	                     "melee (red sword), magicattack (violet flame), magicdefence (teal shield), wild (gold star)"},
	                    {"colour", ParamType::Colour, "melee", {}, -1e9, 1e9, "overrides the suit's colour"},
	                    {"symbol", ParamType::Choice, "sword", Symbols(), -1e9, 1e9, "overrides the suit's symbol"},
	                    {"card", ParamType::Colour, "ivory", {}, -1e9, 1e9, "the card's paper"},
	                },
	                CardFace});
	// The pattern names are compared as text in CardBack; a name added here without a branch there
	// would draw a plain field.
	book.push_back(
	    {"cardback",
	     Family::Picture,
	     1,
	     "the back of a card: a patterned field, gold frame and an emblem",
	     {
	         {"colour", ParamType::Colour, "ink", {}, -1e9, 1e9, "the field"},
	         {"trim", ParamType::Colour, "gold", {}, -1e9, 1e9, "frames and pattern"},
	         {"pattern", ParamType::Choice, "lattice", {"lattice", "rays", "plain"}, -1e9, 1e9, "the field's pattern"},
	         {"emblem", ParamType::Choice, "starburst", Symbols(), -1e9, 1e9, "the symbol in the centre"},
	         {"emblemcolour", ParamType::Colour, "gold", {}, -1e9, 1e9, "the emblem's colour"},
	     },
	     CardBack});
	// The defaults give a key in the middle of the card: the empty title suppresses the ribbon and
	// the "none" badge suppresses the medal.
	book.push_back(
	    {"specialcard",
	     Family::Picture,
	     2,
	     "a special card: a large symbol, an optional title ribbon and an optional badge",
	     {
	         {"symbol", ParamType::Choice, "key", Symbols(), -1e9, 1e9, "the card's symbol"},
	         {"title", ParamType::Text, "", {}, -1e9, 1e9, "the ribbon's caption; empty for none"},
	         {"colour", ParamType::Colour, "gold", {}, -1e9, 1e9, "the symbol's main colour"},
	         {"card", ParamType::Colour, "ivory", {}, -1e9, 1e9, "the card's paper"},
	         {"frame", ParamType::Colour, "gold", {}, -1e9, 1e9, "the inner frames"},
	         {"glow", ParamType::Colour, "gold-light", {}, -1e9, 1e9, "the halo behind the symbol"},
	         {"ribbon", ParamType::Colour, "night", {}, -1e9, 1e9, "the title ribbon"},
	         {"badge", ParamType::Choice, "none", SymbolsOrNone(), -1e9, 1e9,
	          "a small symbol on a medal at the lower right of the big one: the sign of the key that opens a lock"},
	         {"badgecolour", ParamType::Colour, "ember", {}, -1e9, 1e9, "the badge symbol's main colour"},
	     },
	     SpecialCard});
}

} // namespace assetgen
