#pragma once
// Internal to platform/: the one drawing context behind the free functions of Graphics.h. It holds the global draw
// state, the display's size and virtual resolution, the backends, and the scratch call and mesh that every drawing
// call fills before handing them to the current renderer.

#include "platform/Graphics.h"
#include "platform/Renderer.h"

#include <memory>

namespace plat {

class SdlRenderer;
class RecordingRenderer;

namespace detail {

// Maps a point given in a drawn shape's own pixels to real output pixels: the handle is taken off, the scale and
// rotation applied (degrees, clockwise on screen), the position and origin added, and the logical screen stretched
// over the output.
struct Transform {
	float m00 = 1, m01 = 0, m10 = 0, m11 = 1; // local to real, including the output stretch
	float tx = 0, ty = 0;                     // real position of the local point (0, 0)
	Vertex Apply(float lx, float ly, float u = 0, float v = 0) const {
		return Vertex{tx + m00 * lx + m01 * ly, ty + m10 * lx + m11 * ly, u, v};
	}
};

struct GraphicsContext {
	DrawState state;
	float virtualW = 0, virtualH = 0;
	int displayW = 0, displayH = 0, displayDepth = 0;
	bool recordingOpen = false;
	int clsRed = 0, clsGreen = 0, clsBlue = 0;
	ImageFontPtr font;
	Driver driver = Driver::OpenGL;
	std::string title = "Karnwyth";
	PixmapPtr icon; // every window opened shows it in the taskbar and the window switcher

	std::unique_ptr<SdlRenderer> sdl;
	std::unique_ptr<RecordingRenderer> recording;
	Renderer* current = nullptr;
	ImagePtr target; // the image drawn into, null for the screen

	DrawCall call; // scratch, reused so that a frame of drawing allocates nothing
	Mesh mesh;
};

GraphicsContext& Gfx();
SdlRenderer& Sdl(); // created on first use
// Ends drawing into an image, if any, through the renderer that started it, before the image may be dropped.
void ReleaseTarget();
// Sets the size of a newly opened display (or recording surface): virtual resolution, viewport and origin follow it.
void DisplayOpened(int width, int height, int depth);

// Real output pixels per logical pixel (1 while drawing into an image).
float OutputScaleX();
float OutputScaleY();
ClipRect CurrentClip();
// The transform of a shape drawn at (x, y) with handle (hx, hy); with `transformed` false scale and rotation are
// left out.
Transform MakeTransform(float x, float y, float hx, float hy, bool transformed = true);

// Starts the scratch call of that kind with the current state, and hands it with the scratch mesh to the renderer.
DrawCall& BeginCall(DrawKind kind);
void Submit();
// Appends a quad of the local rectangle (x0, y0)..(x1, y1) to the scratch mesh, sampling the frame's texture
// rectangle (u0, v0)..(u1, v1); frame -1 for an untextured quad.
void AddQuad(const Transform& t, float x0, float y0, float x1, float y1, int frame, float u0 = 0, float v0 = 0,
             float u1 = 1, float v1 = 1);

} // namespace detail
} // namespace plat
