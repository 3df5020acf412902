#pragma once
// The game's symbols (suits, special cards, icons): each drawn as vector paths in a unit box, so that one
// drawing serves a 16-pixel icon and a 300-pixel card alike.

#include "tools/assetgen/Palette.h"

#include <cairo.h>
#include <string>
#include <vector>

namespace assetgen {

enum class SymbolLook {
	Material, // parts in their materials (steel blade, gold hilt, wooden cork), the main colour where it belongs
	Tinted,   // every part in shades of the main colour, outlined: suit symbols
	Flat,     // one solid colour, no outline or shading: watermarks and white particles
};

struct SymbolStyle {
	SymbolLook look = SymbolLook::Material;
	Rgba main{1, 1, 1, 1};
	double outline = 0.07; // outline width as a fraction of the half size
};

std::vector<std::string> SymbolNames();
// Draws the symbol centred on (cx, cy) within a square of side `size`. Materials come from the palette.
void DrawSymbol(cairo_t* cr, const Palette& palette, const std::string& name, double cx, double cy, double size,
                const SymbolStyle& style);

} // namespace assetgen
