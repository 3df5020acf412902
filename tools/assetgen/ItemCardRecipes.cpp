// Item card recipes: the full-size frames of the gear cards (400 x 608), the art that sits in a frame's window, and
// the small complete cards of the inventory. All three share one layout in full-size card units, so the art lands in
// the window whatever the output size; the small card is the large one scaled down, less the places the game leaves
// empty on it.

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Recipe.h"
#include "tools/assetgen/Symbols.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// The full-size card the layout is measured in; the game writes the name at (200, 41), the type at (200, 345.5),
// the rules text from (46, 384), the labels on the line y = 550 and the stat centred on (355, 568).
constexpr double kCardW = 400, kCardH = 608;
constexpr double kWinX = 30, kWinY = 80, kWinW = 340, kWinH = 238, kWinR = 16;

const char* KindColour(const std::string& kind) {
	if (kind == "melee") return "melee";
	if (kind == "magicattack") return "magic-attack";
	if (kind == "magicdefence") return "magic-defence";
	if (kind == "active") return "gold-dark";
	if (kind == "passive") return "ink-light";
	if (kind == "bomb") return "bronze";
	if (kind == "potion") return "mana";
	if (kind == "joker") return "magic-attack-dark";
	return "gold";
}

void Banner(cairo_t* cr, double x, double y, double w, double h, const Rgba& fill, const Rgba& rim) {
	RoundedRect(cr, x, y, w, h, h * 0.3);
	SetVerticalGradient(cr, y, y + h, fill.Shade(0.15), fill.Shade(-0.3));
	cairo_fill_preserve(cr);
	SetColour(cr, rim);
	cairo_set_line_width(cr, 3);
	cairo_stroke(cr);
}

// What the game writes on a card of each kind: a type under the art on every kind but gold and the joker, and the
// labels and the stat circle along the foot only on weapons, bombs and potions. The small card at rest in a row of
// gear gets less: no rules text at all, and no type on a weapon (duel/CollectibleCardDraw.cpp). A frame draws only
// the places its card fills, so no card shows an empty ribbon, box, bar or circle.
bool IsWeapon(const std::string& kind) {
	return kind == "melee" || kind == "magicattack" || kind == "magicdefence";
}

bool HasType(const std::string& kind, bool small) {
	return kind != "gold" && kind != "joker" && !(small && IsWeapon(kind));
}

bool HasStat(const std::string& kind) {
	return IsWeapon(kind) || kind == "bomb" || kind == "potion";
}

// A small weapon card has nothing written between its art and its stat row: the art window reaches down to the row.
double WindowHeight(const std::string& kind, bool small) {
	return small && IsWeapon(kind) ? 530 - kWinY : kWinH;
}

void Frame(PictureJob& job, const std::string& kindName, const Rgba& kind, bool small) {
	cairo_t* cr = job.cr;
	const Palette& pal = job.palette;
	Rgba gold = pal.Get("gold"), ink = pal.Get("ink-deep");

	// The body: the kind's colour darkened, a gold rim and a fine inner line.
	RoundedRect(cr, 3, 3, kCardW - 6, kCardH - 6, 26);
	SetVerticalGradient(cr, 0, kCardH, kind.Shade(-0.25), kind.Shade(-0.68));
	cairo_fill_preserve(cr);
	cairo_path_t* body = cairo_copy_path(cr);
	cairo_new_path(cr);
	AddGrain(cr, 0.05, 30, job.seed);
	cairo_append_path(cr, body);
	SetVerticalGradient(cr, 0, kCardH, gold.Shade(0.35), gold.Shade(-0.4));
	cairo_set_line_width(cr, 6);
	cairo_stroke(cr);
	cairo_path_destroy(body);
	RoundedRect(cr, 12, 12, kCardW - 24, kCardH - 24, 18);
	SetColour(cr, gold.WithAlpha(0.45));
	cairo_set_line_width(cr, 1.5);
	cairo_stroke(cr);

	// The name banner, the art window, the type ribbon, the text box and the stat row.
	Banner(cr, 36, 16, kCardW - 72, 52, ink, gold);
	const double winH = WindowHeight(kindName, small);
	RoundedRect(cr, kWinX - 4, kWinY - 4, kWinW + 8, winH + 8, kWinR + 3);
	SetColour(cr, gold.Shade(-0.2));
	cairo_fill(cr);
	RoundedRect(cr, kWinX, kWinY, kWinW, winH, kWinR);
	SetVerticalGradient(cr, kWinY, kWinY + winH, ink.Shade(0.1), ink.Shade(-0.3));
	cairo_fill(cr);
	if (HasType(kindName, small)) Banner(cr, 52, 327, kCardW - 104, 38, kind.Shade(-0.1), gold);
	// Without the stat row the text box reaches down to where the row would end.
	const bool stat = HasStat(kindName);
	if (!small) {
		const double textBottom = stat ? 530 : 584;
		RoundedRect(cr, 30, 372, kCardW - 60, textBottom - 372, 12);
		SetVerticalGradient(cr, 372, textBottom, ink.WithAlpha(0.85), ink.Shade(-0.3).WithAlpha(0.9));
		cairo_fill_preserve(cr);
		SetColour(cr, gold.WithAlpha(0.5));
		cairo_set_line_width(cr, 2);
		cairo_stroke(cr);
	}
	if (!stat) return;
	RoundedRect(cr, 22, 540, kCardW - 120, 44, 12);
	SetColour(cr, ink.WithAlpha(0.8));
	cairo_fill(cr);
	cairo_arc(cr, 355, 568, 30, 0, 2 * M_PI);
	SetRadialGradient(cr, 355, 556, 36, kind.Shade(0.1), kind.Shade(-0.55));
	cairo_fill_preserve(cr);
	SetColour(cr, gold);
	cairo_set_line_width(cr, 4);
	cairo_stroke(cr);
}

// The picture in the window: a glowing backdrop in the art's colour with the symbol large over it.
void Art(PictureJob& job, const Rgba& colour, const Rgba& backdrop, double winH) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	cairo_save(cr);
	RoundedRect(cr, kWinX, kWinY, kWinW, winH, kWinR);
	cairo_clip(cr);
	double cx = kWinX + kWinW / 2, cy = kWinY + winH / 2;
	// A taller window holds a larger symbol, bounded by the window's width.
	const double scale = p.Number("scale") * std::min(winH, kWinW * 0.85) / kWinH, shift = p.Number("shifty");
	SetVerticalGradient(cr, kWinY, kWinY + winH, backdrop.Shade(0.05), backdrop.Shade(-0.55));
	cairo_paint(cr);
	AddGrain(cr, 0.08, 40, job.seed + 7);
	// A symbol made smaller or moved down leaves the window's top free for a word the game writes there.
	cy += shift;
	SetRadialGradient(cr, cx, cy - 10, kWinH * 0.62 * scale, colour.Shade(0.35).WithAlpha(0.55), colour.WithAlpha(0));
	cairo_paint(cr);
	// a faint ring of runes behind the symbol: short strokes on a circle
	for (int i = 0; i < 24; ++i) {
		double a = i * M_PI / 12 + job.random.Unit() * 0.1;
		double r1 = kWinH * 0.4 * scale, r2 = r1 + 6 + 6 * job.random.Unit();
		cairo_move_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
		cairo_line_to(cr, cx + std::cos(a) * r2, cy + std::sin(a) * r2);
	}
	SetColour(cr, colour.Shade(0.5).WithAlpha(0.35));
	cairo_set_line_width(cr, 2.5);
	cairo_stroke(cr);
	double size = kWinH * 0.78 * scale;
	cairo_save(cr);
	cairo_translate(cr, cx, cy + 4);
	cairo_rotate(cr, p.Number("rotate") * M_PI / 180);
	DrawSymbol(cr, job.palette, p.Text("symbol"), 0, 0, size,
	           {p.Choice("look") == "tinted" ? SymbolLook::Tinted : SymbolLook::Material, colour, 0.05});
	cairo_restore(cr);
	// the window's inner shadow keeps the art inside the frame
	RoundedRect(cr, kWinX, kWinY, kWinW, winH, kWinR);
	SoftGlow(cr, {0, 0, 0, 0.6}, 10, 8);
	cairo_restore(cr);
}

void ItemCard(PictureJob& job) {
	const Params& p = job.params;
	cairo_t* cr = job.cr;
	const std::string& kindName = p.Choice("kind");
	Rgba kind = job.palette.Get(KindColour(kindName));
	Rgba colour = p.Given("colour") ? p.Colour("colour") : kind.Shade(0.3);
	Rgba backdrop = p.Given("backdrop") ? p.Colour("backdrop") : kind.Shade(-0.45);
	const std::string& part = p.Choice("part");
	cairo_save(cr);
	cairo_scale(cr, job.width / kCardW, job.height / kCardH);
	const bool small = p.Flag("small");
	if (part != "art") Frame(job, kindName, kind, small);
	if (part != "frame") Art(job, colour, backdrop, WindowHeight(kindName, small));
	cairo_restore(cr);
}

} // namespace

void AddItemCardRecipes(std::vector<Recipe>& book) {
	book.push_back(
	    {"itemcard",
	     Family::Picture,
	     3,
	     "a gear card in full-size card units (400 x 608): its frame, the art of its window alone, or the whole card",
	     {
	         {"part",
	          ParamType::Choice,
	          "card",
	          {"frame", "art", "card"},
	          -1e9,
	          1e9,
	          "frame (the empty card), art (only the window's picture, where the frame's window is), or card (both)"},
	         {"kind",
	          ParamType::Choice,
	          "melee",
	          {"melee", "magicattack", "magicdefence", "active", "passive", "bomb", "potion", "gold", "joker"},
	          -1e9,
	          1e9,
	          "the kind of item: sets the frame's colour"},
	         {"symbol", ParamType::Choice, "sword", SymbolNames(), -1e9, 1e9, "the art's symbol"},
	         {"colour", ParamType::Colour, "gold", {}, -1e9, 1e9, "the symbol's colour (default: from the kind)"},
	         {"backdrop", ParamType::Colour, "ink", {}, -1e9, 1e9, "the window's backdrop (default: from the kind)"},
	         {"look", ParamType::Choice, "material", {"material", "tinted"}, -1e9, 1e9, "the symbol's look"},
	         {"rotate", ParamType::Number, "0", {}, -360, 360, "turns the symbol, degrees clockwise"},
	         {"scale", ParamType::Number, "1", {}, 0.2, 1.5, "the symbol's size, 1 filling the window"},
	         {"shifty", ParamType::Number, "0", {}, -120, 120, "moves the symbol down, in full-size card pixels"},
	         {"small",
	          ParamType::Flag,
	          "no",
	          {},
	          -1e9,
	          1e9,
	          "the card at rest in a row of gear, which the game writes no rules text on, nor a weapon's type: the "
	          "frame leaves out their box and ribbon"},
	     },
	     ItemCard});
}

} // namespace assetgen
