#pragma once
// Bitmap fonts: every glyph the game's texts need, rendered from a DejaVu face with its style baked in (shadow,
// outline, glow), packed into one page, and described in the fixed-width text layout the game's font reader takes
// by position.

#include "tools/assetgen/FontLibrary.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct BitmapFontFiles {
	std::string description; // the .fnt text
	Picture page;
};

// The characters every font covers: printable ASCII, Latin-1, and the typographic marks of the text table
// (quotes, dashes, ellipsis, bullet, euro...) under their Unicode code points.
std::vector<uint32_t> FontCharacters();
// `pageName` is the page's file name as the description names it.
BitmapFontFiles MakeBitmapFont(const Row& row, const FontLibrary& fonts, const std::string& pageName);

} // namespace assetgen
