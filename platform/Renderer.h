#pragma once
// The backend side of the drawing layer. Graphics keeps the global draw state and turns every drawing call into a
// DrawCall (what was asked, with the resolved state) and a Mesh (triangles in real output pixels); a Renderer puts
// that on a screen (SdlRenderer) or keeps it for tests to read (RecordingRenderer).

#include "platform/Graphics.h"
#include "platform/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The resolved draw state at the moment of a call, after clamping.
struct DrawState {
	int red = 255, green = 255, blue = 255;
	float alpha = 1;
	int blend = ALPHABLEND;
	float scaleX = 1, scaleY = 1;
	float rotation = 0;
	float handleX = 0, handleY = 0;
	float originX = 0, originY = 0;
	int viewportX = 0, viewportY = 0, viewportW = 0, viewportH = 0;
	float lineWidth = 1;
};

// A Clear call carries the clear colour as the state's colour, with alpha 1 and SOLIDBLEND.
enum class DrawKind { Clear, Image, ImageRect, SubImage, Rect, Line, Oval, Plot, Text };

// A clip rectangle in real output pixels.
struct ClipRect {
	int x = 0, y = 0, w = 0, h = 0;
	bool operator==(const ClipRect&) const = default;
};

// What one drawing call asked for. Positions and sizes are the logical values passed by the caller; the handle is
// the one that was used (the image's, the explicit one, or the state's).
struct DrawCall {
	DrawKind kind = DrawKind::Rect;
	const Image* image = nullptr;
	uint64_t imageId = 0;
	int frame = 0;
	float x = 0, y = 0, w = 0, h = 0;
	float x2 = 0, y2 = 0;                         // the far end of a line
	float srcX = 0, srcY = 0, srcW = 0, srcH = 0; // the source rectangle in frame pixels
	float handleX = 0, handleY = 0;
	std::string text;
	DrawState state;
	ClipRect clip;
};

// Triangles in real output pixels. Texture coordinates are 0..1 over one frame of the call's image; each part
// names the frame its triangles sample (-1: untextured, drawn in the state's colour).
struct Vertex {
	float x = 0, y = 0;
	float u = 0, v = 0;
};
struct MeshPart {
	int frame = -1;
	int firstIndex = 0;
	int indexCount = 0;
};
struct Mesh {
	std::vector<Vertex> vertices;
	std::vector<int> indices;
	std::vector<MeshPart> parts;
	void Clear() {
		vertices.clear();
		indices.clear();
		parts.clear();
	}
};

class Renderer {
  public:
	virtual ~Renderer() = default;
	virtual const char* Name() const = 0;
	// Real pixels of what drawing goes into now (the window or the render target); 0 when nothing is open.
	virtual int OutputWidth() const = 0;
	virtual int OutputHeight() const = 0;
	virtual void Draw(const DrawCall& call, const Mesh& mesh) = 0;
	virtual void Present(int sync) = 0;
	// The pixels of the output inside the rectangle (clipped to it); null when nothing can be read.
	virtual PixmapPtr ReadPixels(int x, int y, int w, int h) = 0;
	virtual bool SupportsRenderTargets() const = 0;
	// Redirects drawing into the image's first frame; null goes back to the screen. False when refused.
	virtual bool SetTarget(Image* image) = 0;
	// Creates the textures of every frame now rather than at the first draw.
	virtual void Precache(const Image& image) = 0;
};

} // namespace plat
