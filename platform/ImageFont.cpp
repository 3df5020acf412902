// Image fonts: glyph lookup, fonts cut from a grid picture, and text drawn and measured with the current font.

#include "platform/Graphics.h"

#include "platform/RendererContext.h"

#include <algorithm>

namespace plat {

using detail::Gfx;

namespace {

// The characters of a UTF-8 text as code points. A byte that does not start a well-formed sequence is taken as a
// Latin-1 character of its own, so 8-bit text that slipped through still shows.
std::vector<int> DecodeUtf8(const std::string& text) {
	std::vector<int> out;
	out.reserve(text.size());
	const auto* s = reinterpret_cast<const unsigned char*>(text.data());
	const size_t n = text.size();
	for (size_t i = 0; i < n;) {
		const unsigned c = s[i];
		int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
		int code = length == 1   ? static_cast<int>(c)
		           : length == 2 ? static_cast<int>(c & 0x1F)
		           : length == 3 ? static_cast<int>(c & 0x0F)
		                         : static_cast<int>(c & 0x07);
		bool ok = length > 0 && i + static_cast<size_t>(length) <= n;
		for (int k = 1; ok && k < length; ++k) {
			const unsigned cc = s[i + static_cast<size_t>(k)];
			ok = (cc & 0xC0) == 0x80;
			code = (code << 6) | static_cast<int>(cc & 0x3F);
		}
		static constexpr int kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
		if (ok && (code < kMinimum[length] || code > 0x10FFFF)) ok = false;
		if (!ok) {
			out.push_back(static_cast<int>(c));
			++i;
			continue;
		}
		out.push_back(code);
		i += static_cast<size_t>(length);
	}
	return out;
}

const ImageFont& CurrentFont() {
	auto& g = Gfx();
	if (!g.font) g.font = BuiltinFont();
	return *g.font;
}

} // namespace

int ImageFont::CharToGlyph(int ch) const {
	if (ch >= 0 && ch < static_cast<int>(glyphs.size())) {
		const Glyph& g = glyphs[static_cast<size_t>(ch)];
		if (g.frame >= 0 || g.advance > 0) return ch;
	}
	return fallback;
}

const Glyph* ImageFont::GetGlyph(int index) const {
	if (index < 0 || index >= static_cast<int>(glyphs.size())) return nullptr;
	return &glyphs[static_cast<size_t>(index)];
}

ImageFontPtr LoadImageFont(const std::string& path, int cellW, int cellH, int first) {
	if (cellW <= 0 || cellH <= 0 || first < 0 || first > 255) return nullptr;
	PixmapPtr picture = LoadPixmap(path);
	if (!picture) return nullptr;
	const int cells = (picture->width / cellW) * (picture->height / cellH);
	const int count = std::min(cells, 256 - first);
	if (count <= 0) return nullptr;
	// A sheet without any transparency (a JPEG, or a PNG saved without alpha) is light glyphs on black.
	const bool opaque =
	    std::all_of(picture->pixels.begin(), picture->pixels.end(), [](uint32_t p) { return (p >> 24) == 255; });
	if (opaque)
		for (uint32_t& p : picture->pixels)
			if ((p & 0x00FFFFFFu) == 0) p = 0;
	auto font = std::make_shared<ImageFont>();
	font->image = LoadAnimImage(*picture, cellW, cellH, 0, count, -1);
	if (!font->image) return nullptr;
	SetImageHandle(*font->image, 0, 0);
	font->height = cellH;
	font->glyphs.assign(256, Glyph{});
	for (int i = 0; i < count; ++i) {
		const Pixmap& cell = font->image->frames[static_cast<size_t>(i)];
		const bool empty =
		    std::all_of(cell.pixels.begin(), cell.pixels.end(), [](uint32_t p) { return (p >> 24) == 0; });
		font->glyphs[static_cast<size_t>(first + i)] = Glyph{empty ? -1 : i, cellW, 0, 0, cellW, cellH};
	}
	return font;
}

void SetImageFont(ImageFontPtr font) {
	Gfx().font = font ? std::move(font) : BuiltinFont();
}

ImageFontPtr GetImageFont() {
	CurrentFont();
	return Gfx().font;
}

int TextWidth(const std::string& utf8) {
	const ImageFont& font = CurrentFont();
	int width = 0;
	for (int ch : DecodeUtf8(utf8))
		if (const Glyph* g = font.GetGlyph(font.CharToGlyph(ch))) width += g->advance;
	return width;
}

int TextHeight(const std::string&) {
	return CurrentFont().height;
}

void DrawText(const std::string& utf8, float x, float y) {
	const ImageFont& font = CurrentFont();
	if (!font.image || utf8.empty()) return;
	const Image& image = *font.image;
	DrawCall& call = detail::BeginCall(DrawKind::Text);
	call.image = &image;
	call.imageId = image.id;
	call.x = x;
	call.y = y;
	call.h = static_cast<float>(font.height);
	call.handleX = call.state.handleX;
	call.handleY = call.state.handleY;
	call.text = utf8;
	// The whole line turns and scales as one shape about the handle; each glyph is a quad of its own frame.
	const auto t = detail::MakeTransform(x, y, call.handleX, call.handleY);
	const auto iw = static_cast<float>(image.width), ih = static_cast<float>(image.height);
	float pen = 0;
	for (int ch : DecodeUtf8(utf8)) {
		const Glyph* g = font.GetGlyph(font.CharToGlyph(ch));
		if (!g) continue;
		if (g->frame >= 0 && g->frame < image.FrameCount() && g->w > 0 && g->h > 0) {
			const auto gx = static_cast<float>(g->x), gy = static_cast<float>(g->y);
			const auto gw = static_cast<float>(g->w), gh = static_cast<float>(g->h);
			detail::AddQuad(t, pen + gx, gy, pen + gx + gw, gy + gh, g->frame, gx / iw, gy / ih, (gx + gw) / iw,
			                (gy + gh) / ih);
		}
		pen += static_cast<float>(g->advance);
	}
	call.w = pen;
	detail::Submit();
}

} // namespace plat
