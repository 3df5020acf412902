// The drawing calls of Graphics.h: each one fills the scratch call and mesh from the current state and submits them.

#include "platform/Graphics.h"

#include "platform/RendererContext.h"

#include <algorithm>
#include <cmath>

namespace plat {

using detail::AddQuad;
using detail::BeginCall;
using detail::Gfx;
using detail::MakeTransform;
using detail::Submit;

namespace {

bool Drawable(const Image& image, int frame) {
	return image.width > 0 && image.height > 0 && frame >= 0 && frame < image.FrameCount();
}

// A quad given by its four corners in real pixels, in drawing order.
void AddRealQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
	auto& mesh = Gfx().mesh;
	const int base = static_cast<int>(mesh.vertices.size());
	for (const Vertex* v : {&a, &b, &c, &d})
		mesh.vertices.push_back(*v);
	const int first = static_cast<int>(mesh.indices.size());
	for (int i : {0, 1, 2, 0, 2, 3})
		mesh.indices.push_back(base + i);
	mesh.parts.push_back(MeshPart{-1, first, 6});
}

// The call of a picture drawn at (x, y) as a w x h rectangle.
DrawCall& BeginImageCall(DrawKind kind, const Image& image, int frame, float x, float y, float w, float h) {
	DrawCall& call = BeginCall(kind);
	call.image = &image;
	call.imageId = image.id;
	call.frame = frame;
	call.x = x;
	call.y = y;
	call.w = w;
	call.h = h;
	return call;
}

// The call of a shape, which takes the state's handle.
DrawCall& BeginShapeCall(DrawKind kind, float x, float y, float w, float h) {
	DrawCall& call = BeginCall(kind);
	call.x = x;
	call.y = y;
	call.w = w;
	call.h = h;
	call.handleX = call.state.handleX;
	call.handleY = call.state.handleY;
	return call;
}

// The size of one logical pixel on the output, for lines and points that must stay visible when scaled down.
float MeanOutputScale() {
	return (detail::OutputScaleX() + detail::OutputScaleY()) / 2;
}

} // namespace

void Cls() {
	auto& g = Gfx();
	DrawCall& call = BeginCall(DrawKind::Clear);
	// A clear fills the viewport only (so the game can keep or clear its bars) and replaces what is there.
	call.state.red = g.clsRed;
	call.state.green = g.clsGreen;
	call.state.blue = g.clsBlue;
	call.state.alpha = 1;
	call.state.blend = SOLIDBLEND;
	const ClipRect& c = call.clip;
	const auto x0 = static_cast<float>(c.x), y0 = static_cast<float>(c.y);
	const auto x1 = static_cast<float>(c.x + c.w), y1 = static_cast<float>(c.y + c.h);
	AddRealQuad(Vertex{x0, y0}, Vertex{x1, y0}, Vertex{x1, y1}, Vertex{x0, y1});
	Submit();
}

void Flip(int sync) {
	CurrentRenderer().Present(sync);
}

void DrawImage(const Image& image, float x, float y, int frame) {
	if (!Drawable(image, frame)) return;
	DrawCall& call = BeginImageCall(DrawKind::Image, image, frame, x, y, static_cast<float>(image.width),
	                                static_cast<float>(image.height));
	call.srcW = call.w;
	call.srcH = call.h;
	call.handleX = image.handleX;
	call.handleY = image.handleY;
	AddQuad(MakeTransform(x, y, image.handleX, image.handleY), 0, 0, call.w, call.h, frame);
	Submit();
}

void DrawImageRect(const Image& image, float x, float y, float w, float h, int frame) {
	if (!Drawable(image, frame)) return;
	DrawCall& call = BeginImageCall(DrawKind::ImageRect, image, frame, x, y, w, h);
	call.srcW = static_cast<float>(image.width);
	call.srcH = static_cast<float>(image.height);
	// The handle is a point of the picture, so it stretches with it.
	call.handleX = image.handleX * w / call.srcW;
	call.handleY = image.handleY * h / call.srcH;
	AddQuad(MakeTransform(x, y, call.handleX, call.handleY), 0, 0, w, h, frame);
	Submit();
}

void DrawSubImageRect(const Image& image, float x, float y, float w, float h, float sx, float sy, float sw, float sh,
                      float hx, float hy, int frame) {
	if (!Drawable(image, frame)) return;
	DrawCall& call = BeginImageCall(DrawKind::SubImage, image, frame, x, y, w, h);
	call.srcX = sx;
	call.srcY = sy;
	call.srcW = sw;
	call.srcH = sh;
	call.handleX = hx;
	call.handleY = hy;
	const auto iw = static_cast<float>(image.width), ih = static_cast<float>(image.height);
	AddQuad(MakeTransform(x, y, hx, hy), 0, 0, w, h, frame, sx / iw, sy / ih, (sx + sw) / iw, (sy + sh) / ih);
	Submit();
}

void DrawRect(float x, float y, float w, float h) {
	DrawCall& call = BeginShapeCall(DrawKind::Rect, x, y, w, h);
	AddQuad(MakeTransform(x, y, call.handleX, call.handleY), 0, 0, w, h, -1);
	Submit();
}

void DrawLine(float x1, float y1, float x2, float y2, bool drawLastPixel) {
	DrawCall& call = BeginShapeCall(DrawKind::Line, x1, y1, 0, 0);
	call.x2 = x2;
	call.y2 = y2;
	// The line runs between pixel centres, turned and scaled about its first point like every other shape, and is
	// drawn as a quad of the line width with square ends.
	const auto t = MakeTransform(x1, y1, call.handleX, call.handleY);
	const Vertex a = t.Apply(0.5f, 0.5f);
	const Vertex b = t.Apply(x2 - x1 + 0.5f, y2 - y1 + 0.5f);
	const float half = std::max(1.0f, call.state.lineWidth * MeanOutputScale()) / 2;
	float dx = b.x - a.x, dy = b.y - a.y;
	const float length = std::sqrt(dx * dx + dy * dy);
	if (length < 1e-4f) {
		if (!drawLastPixel) return;
		dx = 1;
		dy = 0;
	} else {
		dx /= length;
		dy /= length;
	}
	const float nx = -dy * half, ny = dx * half;
	const float endExtra = drawLastPixel ? half : 0.0f;
	const Vertex s{a.x - dx * half, a.y - dy * half};
	const Vertex e{b.x + dx * endExtra, b.y + dy * endExtra};
	AddRealQuad(Vertex{s.x + nx, s.y + ny}, Vertex{e.x + nx, e.y + ny}, Vertex{e.x - nx, e.y - ny},
	            Vertex{s.x - nx, s.y - ny});
	Submit();
}

void DrawOval(float x, float y, float w, float h) {
	DrawCall& call = BeginShapeCall(DrawKind::Oval, x, y, w, h);
	const auto t = MakeTransform(x, y, call.handleX, call.handleY);
	// A fan around the centre, with enough segments that no edge is longer than a few real pixels.
	const float rx = w / 2, ry = h / 2;
	const float realRadius = std::max(std::abs(rx * call.state.scaleX * detail::OutputScaleX()),
	                                  std::abs(ry * call.state.scaleY * detail::OutputScaleY()));
	const int segments = std::clamp(static_cast<int>(std::ceil(realRadius * 2 * 3.14159265f / 4)), 12, 256);
	auto& mesh = Gfx().mesh;
	const int base = static_cast<int>(mesh.vertices.size());
	mesh.vertices.push_back(t.Apply(rx, ry));
	for (int i = 0; i < segments; ++i) {
		const double a = 2 * 3.14159265358979323846 * i / segments;
		mesh.vertices.push_back(
		    t.Apply(rx + rx * static_cast<float>(std::cos(a)), ry + ry * static_cast<float>(std::sin(a))));
	}
	const int first = static_cast<int>(mesh.indices.size());
	for (int i = 0; i < segments; ++i) {
		mesh.indices.push_back(base);
		mesh.indices.push_back(base + 1 + i);
		mesh.indices.push_back(base + 1 + (i + 1) % segments);
	}
	mesh.parts.push_back(MeshPart{-1, first, segments * 3});
	Submit();
}

void Plot(float x, float y) {
	DrawCall& call = BeginCall(DrawKind::Plot);
	call.x = x;
	call.y = y;
	// A point ignores scale, rotation and handle; it covers one logical pixel, and at least one real one.
	const Vertex p = MakeTransform(x, y, 0, 0, false).Apply(0, 0);
	const float w = std::max(1.0f, detail::OutputScaleX()), h = std::max(1.0f, detail::OutputScaleY());
	AddRealQuad(p, Vertex{p.x + w, p.y}, Vertex{p.x + w, p.y + h}, Vertex{p.x, p.y + h});
	Submit();
}

PixmapPtr GrabBackBuffer() {
	Renderer& r = CurrentRenderer();
	return r.ReadPixels(0, 0, r.OutputWidth(), r.OutputHeight());
}

PixmapPtr GrabBackBuffer(int x, int y, int width, int height) {
	return CurrentRenderer().ReadPixels(x, y, width, height);
}

void PrecacheImage(const Image& image) {
	CurrentRenderer().Precache(image);
}

bool RenderTargetsSupported() {
	return CurrentRenderer().SupportsRenderTargets();
}

void SetRenderTarget(const ImagePtr& target) {
	auto& g = Gfx();
	Renderer& r = CurrentRenderer();
	if (!target) {
		detail::ReleaseTarget();
		return;
	}
	if (target->FrameCount() == 0 || target->width <= 0 || target->height <= 0) return;
	if (r.SetTarget(target.get())) g.target = target;
}

} // namespace plat
