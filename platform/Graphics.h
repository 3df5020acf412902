#pragma once
// The 2D drawing layer: a window or full-screen mode, a logical (virtual) resolution scaled into it, and a global
// drawing state (colour, alpha, blend, scale, rotation, handle, origin, viewport, image font) that every draw call
// uses. Coordinates passed to drawing calls are logical pixels; the origin is added to them and the viewport clips
// them, both in logical pixels. The game was designed for a framework with exactly this shape.

#include "platform/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Renderer;

enum BlendMode : int {
	MASKBLEND = 1,  // alpha test at 0.5, no blending
	SOLIDBLEND = 2, // source replaces destination
	ALPHABLEND = 3, // source over destination by alpha
	LIGHTBLEND = 4, // additive
	SHADEBLEND = 5, // multiply
	MUL2XBLEND = 6, // source x destination x 2; transparent pixels count as middle grey, the draw alpha is ignored
};

// The design names three drivers; all of them map onto SDL's accelerated renderer, with the software renderer
// as the fall-back when no accelerated one can be created.
enum class Driver { Direct3D9, DirectX7, OpenGL };
bool DriverAvailable(Driver driver);
void SelectDriver(Driver driver);
Driver SelectedDriver();

struct DisplayMode {
	int width = 0, height = 0, depth = 0, hertz = 0;
};
std::vector<DisplayMode> GraphicsModes(); // the modes of the primary display
int CountGraphicsModes();
bool GraphicsModeExists(int width, int height, int depth = 0, int hertz = 0);

enum GraphicsFlags : int {
	GRAPHICS_BACKBUFFER = 2,
	GRAPHICS_BORDERLESS = 0x100,
};

// Opens (or reopens) the display: depth 0 is a window, anything else full screen. Returns false on failure,
// leaving no display open. Images survive a reopen; their textures are rebuilt on the next draw.
// While the recording backend is current, Graphics only gives it that size, so code that opens the display runs in
// unit tests without one.
bool Graphics(int width, int height, int depth = 0, int hertz = 60, int flags = GRAPHICS_BACKBUFFER);
void EndGraphics();
bool GraphicsOpen();
int GraphicsWidth(); // real pixels of the opened mode or window
int GraphicsHeight();
int GraphicsDepth();
void SetWindowTitle(const std::string& title);
// The picture the desktop shows for the game's window (taskbar, window switcher), given to the open window and to
// every window opened after it (a switch to full screen opens a new one).
void SetWindowIcon(const PixmapPtr& icon);
void CentreWindow();
void MinimiseWindow();
bool WindowHasFocus();
void GetWindowPosition(int& x, int& y); // top-left of the window on the desktop
void GetClientPosition(int& x, int& y); // top-left of the window's drawing area on the desktop

// Virtual resolution: the logical width x height is stretched over the whole window. The game computes its own
// letterbox (a logical size wider or taller than 1920 x 1080, with an origin offset), see ComputeLetterbox.
void SetVirtualResolution(float width, float height);
float VirtualResolutionWidth();
float VirtualResolutionHeight();
// Real window pixels to logical pixels (without origin), and back.
float VirtualMouseX(int realX);
float VirtualMouseY(int realY);

// The logical screen of logicalW x logicalH kept undistorted inside a window: the virtual resolution grows on one
// axis and the origin moves by the bar, so that logical (0,0)..(logicalW,logicalH) is centred in the window.
struct Letterbox {
	float virtualWidth = 0, virtualHeight = 0; // the virtual resolution to set
	float offsetX = 0, offsetY = 0;            // the origin to set: bar size in logical pixels
	float scale = 1;                           // real pixels per logical pixel
};
Letterbox ComputeLetterbox(int windowW, int windowH, int logicalW, int logicalH);
void ApplyLetterbox(const Letterbox& box); // sets virtual resolution, origin and a viewport over the picture
// Maps a real window position to a logical one under a letterbox (clamping nothing).
void LetterboxMouse(const Letterbox& box, int realX, int realY, float& logicalX, float& logicalY);

void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);

// Draw state. Colour components are clamped to 0..255 and alpha to 0..1 here.
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(int blend);
int GetBlend();
void SetScale(float x, float y);
void GetScale(float& x, float& y);
void SetRotation(float degrees);
float GetRotation();
// A handle offsets drawn rectangles, ovals and text (images use their own handle).
void SetHandle(float x, float y);
void SetLineWidth(float width);
void ResetDrawState(); // white, alpha 1, alpha blend, scale 1, rotation 0, handle 0

void SetClsColor(int r, int g, int b);
void Cls();
// sync: 1 wait for the vertical blank, 0 do not, -1 the default.
void Flip(int sync = -1);

void DrawImage(const Image& image, float x, float y, int frame = 0);
void DrawImageRect(const Image& image, float x, float y, float w, float h, int frame = 0);
// Draws the source rectangle (sx, sy, sw, sh) of a frame as a w x h rectangle whose handle is (hx, hy).
void DrawSubImageRect(const Image& image, float x, float y, float w, float h, float sx, float sy, float sw, float sh,
                      float hx = 0, float hy = 0, int frame = 0);
void DrawRect(float x, float y, float w, float h);
void DrawLine(float x1, float y1, float x2, float y2, bool drawLastPixel = true);
void DrawOval(float x, float y, float w, float h);
void Plot(float x, float y);

// Image fonts: glyph sheets with per-glyph advance. The built-in font serves error boxes and debug text.
class ImageFont;
using ImageFontPtr = std::shared_ptr<ImageFont>;
struct Glyph {
	int frame = -1; // frame of the font's image, -1 for an empty glyph
	int advance = 0;
	int x = 0, y = 0, w = 0, h = 0; // offset and size of the picture inside the cell
};
class ImageFont final {
public:
	ImagePtr image;            // one frame per glyph that has a picture
	std::vector<Glyph> glyphs; // indexed by character code (Latin-1)
	int height = 0;
	int fallback = -1; // glyph index drawn for characters the font lacks, -1 for none
	// The glyph index of a character (Latin-1 code), the fallback when the font has none for it.
	int CharToGlyph(int ch) const;
	const Glyph* GetGlyph(int index) const; // null when out of range
};
ImageFontPtr BuiltinFont(int scale = 1);
// An image font from a picture of glyphs laid out in a grid of cellW x cellH, characters `first` onward, with
// fixed advance. Returns null when the picture cannot be read.
ImageFontPtr LoadImageFont(const std::string& path, int cellW, int cellH, int first);
void SetImageFont(ImageFontPtr font); // null: the built-in font
ImageFontPtr GetImageFont();
void DrawText(const std::string& utf8, float x, float y);
int TextWidth(const std::string& utf8);
int TextHeight(const std::string& utf8);

// The whole back buffer in real pixels, as the next Flip will show it; or a rectangle of it (clipped).
PixmapPtr GrabBackBuffer();
PixmapPtr GrabBackBuffer(int x, int y, int width, int height);
// Makes the textures of every frame now, so that no later frame has to.
void PrecacheImage(const Image& image);

// Render to texture: drawing goes into the image's first frame until SetRenderTarget(nullptr).
bool RenderTargetsSupported();
void SetRenderTarget(const ImagePtr& target);

// Pixel-exact collision of two frames drawn at those positions under the current scale, rotation and their handles.
bool ImagesCollide(const Image& a, float ax, float ay, int aframe, const Image& b, float bx, float by, int bframe);
// Collision layers: CollideImage tests the frame against the layers in collideMask and reports the ids written
// there, then writes the frame with `id` into the layers of writeMask.
std::vector<const void*> CollideImage(const Image& image, float x, float y, int frame, uint32_t collideMask,
                                      uint32_t writeMask, const void* id = nullptr);
void ResetCollisions(uint32_t mask = 0xFFFFFFFF);

// System pointer.
void ShowMouse();
void HideMouse();
void MoveMouse(int realX, int realY);

// Backends. The SDL backend is used once Graphics opens; the recording backend keeps the draw calls for unit tests
// and needs no display. Switching backends keeps the draw state.
void UseSdlBackend();
void UseRecordingBackend(int width = 1920, int height = 1080);
Renderer& CurrentRenderer();

} // namespace plat
