/*
 * Draws text, shadows and rectangles through the platform's shared drawing state, blends pixmaps
 * and writes pictures to disk. The aligned text calls all end in DrawTextLeft, which draws
 * directly or through DrawTextWithShadow. Colour, alpha, blend and scale are global, so what a
 * helper restores or leaves changed matters to whatever is drawn next. The file writers call
 * AfterFileWrite only once the write has succeeded.
 */
#include "shell/DrawHelpers.h"

#include "shell/DateTime.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "toolkit/Shadow.h"

#include <cmath>

void ResetDrawState() {
	plat::SetBlend(plat::SOLIDBLEND);
	plat::SetAlpha(1.0f);
	plat::SetColor(255, 255, 255);
}

void SetDrawAlpha(float alpha) {
	plat::SetAlpha(alpha);
}

void SetTextShadow(float x, float y, float alpha) {
	TextShadowX = x;
	TextShadowY = y;
	TextShadowAlpha = alpha;
}

void DrawTextWithShadow(float x, float y, const std::string& text, int centred, float scale) {
	// The scale given here only serves the centring; the caller sets the same scale on the
	// platform beforehand for the letters themselves.
	if (centred) x -= static_cast<float>(plat::TextWidth(text)) * scale / 2;
	int blend = plat::GetBlend();
	int r, g, b;
	plat::GetColor(r, g, b);
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetColor(0, 0, 0);
	// Multiplying by TextAlpha makes the shadow fade along with its text.
	plat::SetAlpha(TextShadowAlpha * TextAlpha);
	plat::DrawText(text, x + TextShadowX, y + TextShadowY);
	plat::SetColor(r, g, b);
	plat::SetAlpha(TextAlpha);
	plat::DrawText(text, x, y);
	// Blend and colour are back as the caller had them, but alpha stays at TextAlpha.
	plat::SetBlend(blend);
}

void DrawTextLeft(const std::string& text, float x, float y, int shadow, int round) {
	if (round) {
		// Moves the text to the nearest whole pixel: 10.4 becomes 10 and 10.5 becomes 11.
		x = std::floor(x + 0.5f);
		y = std::floor(y + 0.5f);
	}
	if (shadow)
		DrawTextWithShadow(x, y, text, 0, 1.0f);
	else
		plat::DrawText(text, x, y);
}

void DrawTextCentred(const std::string& text, float x, float y, int shadow, int round) {
	float sx, sy;
	plat::GetScale(sx, sy);
	float w = static_cast<float>(plat::TextWidth(text));
	if (sx != 1.0f) w *= sx;
	if (sy != 1.0f) {
		float h = static_cast<float>(plat::TextHeight(text));
		// Scaled text grows downwards from y, so it is raised by half the growth to stay centred
		// on its unscaled line: height 20 at scale 1.5 moves up by 5.
		y -= (h * sy - h) / 2;
	}
	// Rounding happens after centring, so it is the left edge that lands on a whole pixel.
	DrawTextLeft(text, x - w / 2, y, shadow, round);
}

void DrawTextRight(const std::string& text, float x, float y, int shadow, int round) {
	if (round) {
		x = std::floor(x + 0.5f);
		y = std::floor(y + 0.5f);
	}
	DrawTextLeft(text, x - static_cast<float>(plat::TextWidth(text)), y, shadow, round);
}

void DrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment, int round) {
	switch (alignment) {
	case 0:
		DrawTextLeft(text, x, y, shadow, round);
		break;
	case 1:
		DrawTextCentred(text, x, y, shadow, round);
		break;
	case 2:
		DrawTextRight(text, x, y, shadow, round);
		break;
	default:
		break;
	}
}

void DrawLinesWithShadow(float x, float y, const std::vector<std::string>& lines, int centred, float lineHeight,
                         float scale) {
	if (lineHeight == 0) lineHeight = static_cast<float>(plat::TextHeight("ABCXYZ"));
	for (const std::string& line : lines) {
		DrawTextWithShadow(x, y, line, centred, scale);
		y += lineHeight * scale;
	}
}

void DimScreen(float alpha) {
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetColor(0, 0, 0);
	plat::SetAlpha(alpha);
	// With a virtual resolution in full screen the rectangle is drawn with the viewport reset, and
	// the viewport must be restored before anything else is drawn.
	if (Game && Game->FullScreen && Game->UsingVirtualResolution) {
		Game->ResetVRViewport();
		plat::DrawRect(0, 0, plat::VirtualResolutionWidth(), plat::VirtualResolutionHeight());
		Game->RestoreVRViewPort();
	} else {
		plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
	}
	// Colour and alpha end at white and 1 whatever they were before, and the blend stays
	// ALPHABLEND.
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1.0f);
}

void DrawRectOutline(float x, float y, float w, float h) {
	// The far edges lie on the last pixel inside the rectangle: x 10 with w 5 covers columns 10 to
	// 14.
	plat::DrawLine(x, y, x + w - 1, y);
	plat::DrawLine(x + w - 1, y, x + w - 1, y + h - 1);
	plat::DrawLine(x + w - 1, y + h - 1, x, y + h - 1);
	plat::DrawLine(x, y + h - 1, x, y);
}

void DrawRectWithShadow(float x, float y, float w, float h, const std::shared_ptr<TShadow>& shadow) {
	if (shadow) {
		int r, g, b;
		plat::GetColor(r, g, b);
		shadow->Apply();
		plat::DrawRect(x + shadow->X, y + shadow->Y, w, h);
		// The caller's colour returns, but alpha becomes 1, so a rectangle with a shadow is drawn
		// at full alpha whatever was set before. DrawImageWithShadow does the same.
		plat::SetAlpha(1.0f);
		plat::SetColor(r, g, b);
	}
	plat::DrawRect(x, y, w, h);
}

void DrawImageWithShadow(const plat::Image& image, float x, float y, const std::shared_ptr<TShadow>& shadow) {
	if (shadow) {
		int r, g, b;
		plat::GetColor(r, g, b);
		shadow->Apply();
		plat::DrawImage(image, x + shadow->X, y + shadow->Y, 0);
		plat::SetAlpha(1.0f);
		plat::SetColor(r, g, b);
	}
	plat::DrawImage(image, x, y, 0);
}

void DrawImagePart(const plat::Image& image, float x, float y, float sx, float sy, float w, float h, int frame) {
	plat::DrawSubImageRect(image, x, y, w, h, sx, sy, w, h, image.handleX, image.handleY, frame);
}

void PixmapDrawAlpha(const plat::Pixmap& source, plat::Pixmap& destination, int x, int y) {
	for (int row = 0; row < source.height; row++) {
		int dy = y + row;
		// Rows and columns outside the destination are skipped one by one, so x and y may be
		// negative.
		if (dy < 0 || dy >= destination.height) continue;
		const uint32_t* from = &source.pixels[static_cast<size_t>(row) * source.width];
		uint32_t* to = &destination.pixels[static_cast<size_t>(dy) * destination.width];
		for (int column = 0; column < source.width; column++) {
			int dx = x + column;
			if (dx < 0 || dx >= destination.width) continue;
			uint32_t s = from[column], d = to[dx];
			uint32_t a = s >> 24;
			if (a == 0) continue;
			// An opaque source pixel, or one over a fully transparent destination, is copied
			// whole, so the hidden colour of a transparent pixel does not bleed in.
			if (a == 255 || (d >> 24) == 0) {
				to[dx] = s;
				continue;
			}
			// The weights e and a add up to 256, which lets a shift by 8 stand in for the
			// division. With a = 128, red 255 over red 0 gives 127, and a destination alpha of 255
			// stays 128 + 127 = 255.
			uint32_t e = 256 - a;
			uint32_t alpha = a + ((e * (d >> 24)) >> 8);
			uint32_t red = (e * ((d >> 16) & 255) + a * ((s >> 16) & 255)) >> 8;
			uint32_t green = (e * ((d >> 8) & 255) + a * ((s >> 8) & 255)) >> 8;
			uint32_t blue = (e * (d & 255) + a * (s & 255)) >> 8;
			to[dx] = (alpha << 24) | (red << 16) | (green << 8) | blue;
		}
	}
}

void ClearScreenToColor(int r, int g, int b) {
	plat::SetClsColor(r, g, b);
	plat::Cls();
}

void ClearScreenToColorAndFlip(int r, int g, int b) {
	ClearScreenToColor(r, g, b);
	// This flip always asks for sync 1 and passes by both BeforeFlipHook and FlipSync.
	plat::Flip(1);
}

void FlipScreen() {
	if (BeforeFlipHook) BeforeFlipHook();
	plat::Flip(FlipSync);
}

// Reading a pixel back makes the driver finish the drawing it has queued.
void SyncGraphics() {
	plat::GrabBackBuffer(1, 1, 1, 1);
}

void WriteBMP(plat::WriteStream& stream, const plat::Pixmap& pixmap) {
	int w = pixmap.width, h = pixmap.height;
	// BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
	int rowSize = (3 * w + 3) / 4 * 4;
	stream.WriteByte('B');
	stream.WriteByte('M');
	// The pixels start after 54 bytes of headers, 14 for the file and 40 for the picture.
	stream.WriteInt(rowSize * h + 54);
	stream.WriteInt(0);
	stream.WriteInt(54);
	stream.WriteInt(40);
	stream.WriteInt(w);
	stream.WriteInt(h);
	stream.WriteShort(1);
	stream.WriteShort(24);
	stream.WriteInt(0);
	stream.WriteInt(rowSize * h);
	// The resolution in pixels per metre, about 72 per inch, across and down.
	stream.WriteInt(2834);
	stream.WriteInt(2834);
	stream.WriteInt(0);
	stream.WriteInt(0);
	// A positive height in the header means the bottom row comes first. Each pixel is stored as
	// blue, green, red, and its alpha is dropped.
	for (int row = h - 1; row >= 0; row--) {
		for (int column = 0; column < w; column++) {
			uint32_t p = pixmap.Get(column, row);
			stream.WriteByte(static_cast<uint8_t>(p & 255));
			stream.WriteByte(static_cast<uint8_t>((p >> 8) & 255));
			stream.WriteByte(static_cast<uint8_t>((p >> 16) & 255));
		}
		for (int pad = 3 * w; pad < rowSize; pad++)
			stream.WriteByte(0);
	}
}

int WriteImageBMP(const plat::Image& image, const std::string& path) {
	// Only the first frame is written, so an image without frames is refused before a file is
	// begun.
	if (image.frames.empty()) return 0;
	plat::WriteStream stream(path);
	WriteBMP(stream, plat::FramePixels(image, 0));
	if (!stream.Commit()) return 0;
	AfterFileWrite(path);
	return 1;
}

int SaveImageAsBMP(const std::string& imagePath, const std::string& bmpPath) {
	auto image = plat::LoadImage(imagePath, 0);
	// A picture that cannot be loaded gives 0 here and raises no error box.
	return image ? WriteImageBMP(*image, bmpPath) : 0;
}

int SaveScreenshot(const std::string& folder) {
	auto pixmap = plat::GrabBackBuffer();
	if (!pixmap) return 0;
	TDateTime now;
	now.Set_DateTimeCurrent();
	// The words after the time must stay in lower case, since Get_String would read a capital D,
	// H, M, N, S or Y as a field.
	std::string path = folder + TDateTime::Get_String(now, "YYYY-MM-DD HHNNSS screenshot.png");
	int compression = 0;
	if (Game && Game->Driver == 1) {
		// The picture is kept as opaque RGB, packed as tightly as the writer can.
		for (uint32_t& p : pixmap->pixels)
			p |= 0xFF000000u;
		compression = 9;
	}
	if (!plat::SavePixmapPNG(*pixmap, path, compression)) return 0;
	AfterFileWrite(path);
	return 1;
}
