#pragma once
// Drawing helpers over the platform's 2D state: text with the global text shadow, aligned text, screen dimming,
// outlines, shadows under rectangles and pictures, parts of images, the frame flip, pixmap blending, and writing
// pictures out as BMP or PNG files.

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

#include <memory>
#include <string>
#include <vector>

class TShadow;

// Offset and alpha of the shadow drawn under text, and the alpha of the text being drawn.
inline float TextShadowX = 1.0f, TextShadowY = 1.0f;
inline float TextShadowAlpha = 0.5f;
inline float TextAlpha = 1.0f;

// Solid blend, alpha 1, colour white.
void ResetDrawState();
void SetDrawAlpha(float alpha);
void SetTextShadow(float x, float y, float alpha);
void DrawTextWithShadow(float x, float y, const std::string& text, int centred, float scale);
void DrawTextLeft(const std::string& text, float x, float y, int shadow, int round);
void DrawTextCentred(const std::string& text, float x, float y, int shadow, int round);
void DrawTextRight(const std::string& text, float x, float y, int shadow, int round);
// Alignment 0 left, 1 centred, 2 right; any other value draws nothing.
void DrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment, int round);
// Line height 0: the current font's height of "ABCXYZ".
void DrawLinesWithShadow(float x, float y, const std::vector<std::string>& lines, int centred, float lineHeight,
                         float scale);
void DimScreen(float alpha);
void DrawRectOutline(float x, float y, float w, float h);
void DrawRectWithShadow(float x, float y, float w, float h, const std::shared_ptr<TShadow>& shadow);
void DrawImageWithShadow(const plat::Image& image, float x, float y, const std::shared_ptr<TShadow>& shadow);
// The w x h part of the frame at (sx, sy), drawn unscaled at (x, y) with the image's own handle.
void DrawImagePart(const plat::Image& image, float x, float y, float sx, float sy, float w, float h, int frame);
// Mixes the source over the destination with its top-left at (x, y), clipped to the destination.
void PixmapDrawAlpha(const plat::Pixmap& source, plat::Pixmap& destination, int x, int y);

void ClearScreenToColor(int r, int g, int b);
void ClearScreenToColorAndFlip(int r, int g, int b);
// A test-only hook of the program, called before every flip of FlipScreen (null: none).
inline void (*BeforeFlipHook)() = nullptr;
// Flips with the flip-sync setting.
void FlipScreen();
void SyncGraphics();

// An uncompressed 24-bit bitmap of the pixmap.
void WriteBMP(plat::WriteStream& stream, const plat::Pixmap& pixmap);
int WriteImageBMP(const plat::Image& image, const std::string& path);
int SaveImageAsBMP(const std::string& imagePath, const std::string& bmpPath);
// The back buffer as "YYYY-MM-DD HHNNSS screenshot.png" in the folder ("" for the current folder).
int SaveScreenshot(const std::string& folder);
