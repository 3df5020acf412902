/*
 * Turns one manifest row into a bitmap font: a page picture plus the text that describes it.
 * MakeBitmapFont measures the characters from FontCharacters with cairo, renders those that have
 * ink into padded cells, packs the cells, pastes them on the page and writes one line per glyph.
 * The style figures are worked out once in Look, and both the cell padding and the drawing use
 * them, so the two must change together. Packing has to come before pasting and describing, as
 * both read the positions that Pack stores in the glyphs.
 */
#include "tools/assetgen/BitmapFont.h"

#include "tools/assetgen/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {

// Covers code points up to U+FFFF, which take at most three bytes; the highest one in
// FontCharacters is U+2122. For example, 0x20AC becomes E2 82 AC.
std::string Utf8(uint32_t code) {
	std::string out;
	if (code < 0x80) {
		out += static_cast<char>(code);
	} else if (code < 0x800) {
		out += static_cast<char>(0xC0 | (code >> 6));
		out += static_cast<char>(0x80 | (code & 0x3F));
	} else {
		out += static_cast<char>(0xE0 | (code >> 12));
		out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (code & 0x3F));
	}
	return out;
}

// A glyph without ink, such as the space, keeps an empty cell and zero offsets and still carries
// its advance.
struct Glyph {
	uint32_t id = 0;
	Picture cell;
	int x = 0, y = 0;
	int xoffset = 0, yoffset = 0, xadvance = 0;
};

struct Look {
	std::string style;
	Rgba fill, outlineColour, shadowColour;
	double outline = 0, shadowOffset = 0, blur = 0;
	bool Outlined() const { return style == "outline" || style == "outlineshadow"; }
	bool Shadowed() const { return style == "shadow" || style == "outlineshadow"; }
	bool Glowing() const { return style == "glow"; }
	// Room around the ink for whatever the style paints outside it. An outlineshadow look with
	// outline 2.4, offset 2 and blur 2 reaches 2.4 + 2 + 3 = 7.4, so the pad is 8 + 1 = 9 pixels.
	int Pad() const {
		double reach = (Outlined() ? outline : 0) + (Shadowed() ? shadowOffset + blur * 1.5 : 0) +
		               (Glowing() ? outline + blur * 1.5 : 0);
		return static_cast<int>(std::ceil(reach)) + 1;
	}
};

Look LookOf(const Row& row) {
	const Params& p = row.params;
	Look look;
	look.style = p.Choice("style");
	look.fill = p.Colour("colour");
	look.outlineColour = p.Colour("outlinecolour");
	look.shadowColour = p.Colour("shadowcolour");
	double px = row.pixelSize;
	// Zero means "derive from the pixel size": 40 pixels give an outline of 2.4 and a shadow
	// offset of 2, and small sizes stop at one pixel.
	look.outline = p.Number("outline") > 0 ? p.Number("outline") : std::max(1.0, px * 0.06);
	look.shadowOffset = p.Number("shadowoffset") > 0 ? p.Number("shadowoffset") : std::max(1.0, px * 0.05);
	look.blur = std::max(1.0, px * 0.05);
	return look;
}

// Draws one glyph's layers into its cell: shadow or glow, outline, then the fill, with the pen at (ox, oy).
Picture RenderGlyph(const FontLibrary& fonts, const std::string& face, double px, const std::string& text, int w, int h,
                    double ox, double oy, const Look& look) {
	Canvas canvas(w, h);
	cairo_t* cr = canvas.Context();
	fonts.Use(cr, face, px);
	cairo_move_to(cr, ox, oy);
	cairo_text_path(cr, text.c_str());
	// Filling and stroking consume the current path, so the text outline is copied once and
	// appended again for each layer. The copy belongs to this function and is destroyed at the
	// end.
	cairo_path_t* path = cairo_copy_path(cr);
	cairo_new_path(cr);
	if (look.Shadowed()) {
		cairo_append_path(cr, path);
		SoftShadow(cr, look.shadowColour, look.blur, look.shadowOffset, look.shadowOffset,
		           look.Outlined() ? look.outline : 0);
	}
	if (look.Glowing()) {
		cairo_append_path(cr, path);
		SoftShadow(cr, look.shadowColour, look.blur * 1.5, 0, 0, look.outline);
	}
	if (look.Outlined()) {
		cairo_append_path(cr, path);
		SetColour(cr, look.outlineColour);
		// A stroke is centred on the path, so twice the width leaves the wanted outline outside;
		// the fill drawn afterwards covers the inner half.
		cairo_set_line_width(cr, look.outline * 2);
		cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
		cairo_stroke(cr);
	}
	cairo_append_path(cr, path);
	SetColour(cr, look.fill);
	cairo_fill(cr);
	cairo_path_destroy(path);
	return canvas.ToPicture();
}

// Shelf packing, tallest glyphs first, one pixel apart; returns the page height for the given width.
int Pack(std::vector<Glyph*>& order, int width) {
	int x = 1, y = 1, shelf = 0;
	for (Glyph* g : order) {
		int w = g->cell.Width(), h = g->cell.Height();
		if (w == 0) {
			g->x = g->y = 0;
			continue;
		}
		// The extra pixel keeps the right edge free: on a 128-pixel page a 10-pixel cell still
		// fits at x = 117 but wraps at 118.
		if (x + w + 1 > width) {
			x = 1;
			y += shelf + 1;
			shelf = 0;
		}
		g->x = x;
		g->y = y;
		x += w + 1;
		shelf = std::max(shelf, h);
	}
	return y + shelf + 1;
}

// Formats a key and its value padded to the field width that the game's reader takes, plus a separating space.
std::string Field(const char* key, int value, int width) {
	std::string text = std::to_string(value);
	// The minus sign counts too: -99 fits three characters, -100 throws. Cutting the text instead
	// would put a wrong number into the description.
	if (static_cast<int>(text.size()) > width)
		throw std::runtime_error(std::string("font value ") + key + text + " does not fit its " +
		                         std::to_string(width) + "-character field");
	text.resize(static_cast<size_t>(width), ' ');
	return std::string(key) + text + " ";
}

} // namespace

std::vector<uint32_t> FontCharacters() {
	std::vector<uint32_t> codes;
	for (uint32_t c = 32; c <= 126; ++c)
		codes.push_back(c);
	// Codes 127 to 159 are control characters and are left out.
	for (uint32_t c = 160; c <= 255; ++c)
		codes.push_back(c);
	// The typographic marks a text table may hold, the Windows-1252 extras among them.
	for (uint32_t c : {0x152u,  0x153u,  0x160u,  0x161u,  0x178u,  0x17Du,  0x17Eu,  0x192u,  0x2C6u,
	                   0x2DCu,  0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Au, 0x201Cu, 0x201Du, 0x201Eu,
	                   0x2020u, 0x2021u, 0x2022u, 0x2026u, 0x2030u, 0x2039u, 0x203Au, 0x20ACu, 0x2122u})
		codes.push_back(c);
	return codes;
}

BitmapFontFiles MakeBitmapFont(const Row& row, const FontLibrary& fonts, const std::string& pageName) {
	const Params& p = row.params;
	const std::string& face = p.Choice("face");
	double px = row.pixelSize;
	Look look = LookOf(row);
	int pad = look.Pad();
	// The outline widens the letters, so its rounded width is added to the advance to keep
	// neighbours apart.
	int spacing = p.Integer("spacing") + (look.Outlined() ? static_cast<int>(std::lround(look.outline)) : 0);

	// This canvas is never drawn on; it supplies a context for measuring. The scaled font is
	// borrowed from that context, so the probe must outlive the glyph loop.
	Canvas probe(1, 1);
	cairo_t* cr = probe.Context();
	fonts.Use(cr, face, px);
	cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
	cairo_font_extents_t fontExtents;
	cairo_scaled_font_extents(scaled, &fontExtents);
	int base = static_cast<int>(std::ceil(fontExtents.ascent));
	int lineHeight = static_cast<int>(std::ceil(fontExtents.ascent + fontExtents.descent));

	std::vector<Glyph> glyphs;
	for (uint32_t code : FontCharacters()) {
		std::string text = Utf8(code);
		cairo_glyph_t* list = nullptr;
		int count = 0;
		// Starting from a null list makes cairo allocate the glyphs, hence the free on both paths.
		// Index 0 is the font's missing-glyph box, so it counts as a failure.
		if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, text.c_str(), -1, &list, &count, nullptr, nullptr,
		                                     nullptr) != CAIRO_STATUS_SUCCESS ||
		    count != 1 || list[0].index == 0) {
			cairo_glyph_free(list);
			throw std::runtime_error("face " + face + " has no glyph for U+" + std::to_string(code));
		}
		cairo_text_extents_t ext;
		cairo_scaled_font_glyph_extents(scaled, list, 1, &ext);
		cairo_glyph_free(list);

		Glyph g;
		g.id = code;
		g.xadvance = static_cast<int>(std::lround(ext.x_advance)) + spacing;
		if (ext.width > 0 && ext.height > 0) {
			int x0 = static_cast<int>(std::floor(ext.x_bearing)), y0 = static_cast<int>(std::floor(ext.y_bearing));
			int x1 = static_cast<int>(std::ceil(ext.x_bearing + ext.width));
			int y1 = static_cast<int>(std::ceil(ext.y_bearing + ext.height));
			int w = x1 - x0 + 2 * pad, h = y1 - y0 + 2 * pad;
			// The pen is shifted so that the ink begins exactly pad pixels from the cell's left
			// and top edges.
			g.cell = RenderGlyph(fonts, face, px, text, w, h, pad - x0, pad - y0, look);
			g.xoffset = x0 - pad;
			// Offsets run from the top of the line, while y0 is relative to the baseline and
			// negative above it. With base 30, y0 -22 and pad 3 the cell starts at 5.
			g.yoffset = base + y0 - pad;
		}
		glyphs.push_back(std::move(g));
	}

	// Pointers are taken only now, because growth of the vector would have invalidated them.
	// Sorting them leaves the glyphs themselves in code order for the description.
	std::vector<Glyph*> order;
	for (Glyph& g : glyphs)
		order.push_back(&g);
	std::stable_sort(order.begin(), order.end(),
	                 [](const Glyph* a, const Glyph* b) { return a->cell.Height() > b->cell.Height(); });
	int width = 128, height = 0;
	// Doubles the width until the packed height is no greater than it: a height of 300 at width
	// 256 leads to a try at 512. The height is kept as packed, not rounded up.
	for (;; width *= 2) {
		height = Pack(order, width);
		if (height <= width || width >= 4096) break;
	}
	if (height > 4096) throw std::runtime_error("the font's glyphs do not fit a 4096-pixel page");

	BitmapFontFiles files;
	files.page = Picture(width, height);
	for (const Glyph& g : glyphs)
		if (g.cell.Width() > 0) files.page.Paste(g.cell, g.x, g.y);

	// The flags come from the face's name, so "serif-bold" gives bold=1.
	const bool bold = face.find("bold") != std::string::npos;
	const bool italic = face.find("italic") != std::string::npos;
	std::string& d = files.description;
	d += "info face=\"" + face + "\" size=" + std::to_string(row.pixelSize) + " bold=" + (bold ? "1" : "0") +
	     " italic=" + (italic ? "1" : "0") +
	     " charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n";
	d += "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(base) + " " +
	     Field("scaleW=", width, 4) + Field("scaleH=", height, 4) + "pages=1 packed=0\n";
	d += "page id=0 file=\"" + pageName + "\"\n";
	d += "chars count=" + std::to_string(glyphs.size()) + "\n";
	for (const Glyph& g : glyphs) {
		// Fixed widths start each field at the same column on every char line, so changing a width
		// or the order shifts everything after it for a reader that goes by position.
		std::string line = "char " + Field("id=", static_cast<int>(g.id), 5) + Field("x=", g.x, 4) +
		                   Field("y=", g.y, 4) + Field("width=", g.cell.Width(), 3) +
		                   Field("height=", g.cell.Height(), 3) + Field("xoffset=", g.xoffset, 3) +
		                   Field("yoffset=", g.yoffset, 3) + Field("xadvance=", g.xadvance, 3) + "page=0 chnl=15";
		d += line + "\n";
	}
	return files;
}

// The parameter names must match the strings that LookOf and MakeBitmapFont ask for. The 0
// defaults of outline and shadowoffset are what trigger the sizes derived in LookOf.
void AddFontRecipes(std::vector<Recipe>& book) {
	book.push_back(
	    {"bitmapfont",
	     Family::Font,
	     1,
	     "a bitmap font (.fnt and .png page) from a DejaVu face; the size column is the pixel size",
	     {
	         {"face", ParamType::Choice, "serif", FontLibrary::Names(), -1e9, 1e9, "the typeface"},
	         {"style",
	          ParamType::Choice,
	          "plain",
	          {"plain", "shadow", "outline", "outlineshadow", "glow"},
	          -1e9,
	          1e9,
	          "what is baked around the letters"},
	         {"colour", ParamType::Colour, "white", {}, -1e9, 1e9, "the letters (white lets the game tint them)"},
	         {"outlinecolour", ParamType::Colour, "black", {}, -1e9, 1e9, "the outline"},
	         {"shadowcolour", ParamType::Colour, "shadow", {}, -1e9, 1e9, "the shadow or glow"},
	         {"outline", ParamType::Number, "0", {}, 0, 12, "outline width in pixels; 0 picks one from the size"},
	         {"shadowoffset", ParamType::Number, "0", {}, 0, 12, "shadow offset in pixels; 0 picks one"},
	         {"spacing", ParamType::Integer, "0", {}, -5, 20, "extra advance after every letter, pixels"},
	     },
	     nullptr});
}

} // namespace assetgen
