#pragma once
// Drawing helpers shared by the picture recipes: colours, rounded shapes, gradients, soft shadows and blur,
// paper grain, and captions that fit their box.

#include "tools/assetgen/Palette.h"

#include <cairo.h>
#include <cstdint>
#include <string>

namespace assetgen {

class FontLibrary;

void SetColour(cairo_t* cr, const Rgba& colour);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Sets a vertical linear gradient from `top` at y0 to `bottom` at y1 as the source.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom);
// Sets a radial gradient from `inner` at the centre to `outer` at `radius` as the source.
void SetRadialGradient(cairo_t* cr, double cx, double cy, double radius, const Rgba& inner, const Rgba& outer);

// Box blur (three passes, close to a Gaussian) of a whole ARGB32 surface, in place.
void BlurSurface(cairo_surface_t* surface, double radius);
// Paints the current path (consumed) as a soft shadow: filled, widened by `spread`, blurred by `blur` and moved by
// (dx, dy) device pixels.
void SoftShadow(cairo_t* cr, const Rgba& colour, double blur, double dx, double dy, double spread = 0);
// Fills the current path (consumed) as a soft glow around its outline: its stroke of `width`, blurred.
void SoftGlow(cairo_t* cr, const Rgba& colour, double width, double blur);
// Brightens and darkens already drawn pixels by a fractal noise field, for paper, stone and wood; `amount` 0..1.
void AddGrain(cairo_t* cr, double amount, double scale, uint64_t seed);

struct TextStyle {
	std::string face = "serif-bold";
	double pixels = 24;
	Rgba fill{1, 1, 1, 1};
	Rgba outline{0, 0, 0, 0}; // alpha 0: none
	double outlineWidth = 0;
	Rgba shadow{0, 0, 0, 0}; // alpha 0: none
	double shadowOffset = 2;
	double shadowBlur = 2;
	Rgba fillBottom{0, 0, 0, 0}; // alpha > 0: the fill is a vertical gradient from `fill` to this
};

// Draws one line of text centred on (cx, cy), capitals centred vertically, shrunk to fit `maxWidth` when needed.
void DrawCaption(cairo_t* cr, const FontLibrary& fonts, const std::string& text, double cx, double cy, double maxWidth,
                 const TextStyle& style);
// A product or maker title: a large engraved caption with a gold fill centred on (cx, cy), flourishes of the
// `accent` colour either side of a diamond under it, and an optional smaller subtitle under the flourishes.
// `height` is the caption's cap height budget in pixels; the block is shrunk to fit `maxWidth`.
void DrawTitleBlock(cairo_t* cr, const FontLibrary& fonts, const std::string& title, const std::string& subtitle,
                    double cx, double cy, double height, double maxWidth, const Rgba& fill, const Rgba& fillBottom,
                    const Rgba& accent, const std::string& face);
// The width the text takes at the style's size.
double TextWidth(cairo_t* cr, const FontLibrary& fonts, const std::string& text, const TextStyle& style);

} // namespace assetgen
