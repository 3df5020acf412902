/*
 * Holds the draw state, the virtual resolution and the choice of renderer in one shared context,
 * and turns draws into meshes in output pixels. A draw runs in order: BeginCall empties the shared
 * mesh and copies the state and clip, AddQuad adds corners through a Transform from MakeTransform,
 * and Submit passes call and mesh to the current renderer. Setters only change the context, so
 * they must run before BeginCall to affect that draw. Switching backend releases the render target
 * first and then takes over the new display's size.
 */
#include "platform/Graphics.h"

#include "platform/RecordingRenderer.h"
#include "platform/RendererContext.h"
#include "platform/SdlRenderer.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace detail {

GraphicsContext& Gfx() {
	static GraphicsContext context;
	return context;
}

// Made on first use, so choosing the recording backend alone creates no SDL renderer.
SdlRenderer& Sdl() {
	auto& g = Gfx();
	if (!g.sdl) g.sdl = std::make_unique<SdlRenderer>();
	return *g.sdl;
}

// Must run while g.current is still the renderer drawing into the target: that renderer is
// detached first, so it does not keep a pointer to a freed target.
void ReleaseTarget() {
	auto& g = Gfx();
	if (!g.target) return;
	if (g.current) g.current->SetTarget(nullptr);
	g.target.reset();
}

// Resets the virtual size, viewport and origin to match the display one to one, so a letterbox has
// to be applied again afterwards. Colour, blend, scale and rotation stay as they were.
void DisplayOpened(int width, int height, int depth) {
	auto& g = Gfx();
	g.displayW = width;
	g.displayH = height;
	g.displayDepth = depth;
	g.virtualW = static_cast<float>(width);
	g.virtualH = static_cast<float>(height);
	g.state.viewportX = g.state.viewportY = 0;
	g.state.viewportW = width;
	g.state.viewportH = height;
	g.state.originX = g.state.originY = 0;
}

// Output pixels per virtual unit: 1920 pixels over a virtual width of 1280 give 1.5. A render
// target is drawn at 1, and without a renderer the scale is 0.
float OutputScaleX() {
	auto& g = Gfx();
	if (g.target || g.virtualW <= 0) return 1;
	return static_cast<float>(g.current ? g.current->OutputWidth() : 0) / g.virtualW;
}

float OutputScaleY() {
	auto& g = Gfx();
	if (g.target || g.virtualH <= 0) return 1;
	return static_cast<float>(g.current ? g.current->OutputHeight() : 0) / g.virtualH;
}

// Rounds both edges and takes their difference, so neighbouring viewports meet without gap or
// overlap. At scale 1.5, x 1 width 1 covers pixels 2 to 3 and x 2 width 1 covers 3 to 5; rounding
// the widths themselves would give 2 for both. The origin does not move the clip.
ClipRect CurrentClip() {
	auto& g = Gfx();
	const auto& s = g.state;
	const float kx = OutputScaleX(), ky = OutputScaleY();
	const int outW = g.current ? g.current->OutputWidth() : 0;
	const int outH = g.current ? g.current->OutputHeight() : 0;
	const int x0 = std::clamp(static_cast<int>(std::lround(s.viewportX * kx)), 0, outW);
	const int y0 = std::clamp(static_cast<int>(std::lround(s.viewportY * ky)), 0, outH);
	const int x1 = std::clamp(static_cast<int>(std::lround((s.viewportX + s.viewportW) * kx)), 0, outW);
	const int y1 = std::clamp(static_cast<int>(std::lround((s.viewportY + s.viewportH) * ky)), 0, outH);
	return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// With transformed false only scale and rotation are left out; origin, handle and output scale
// still apply.
Transform MakeTransform(float x, float y, float hx, float hy, bool transformed) {
	const auto& s = Gfx().state;
	const float kx = OutputScaleX(), ky = OutputScaleY();
	float sx = 1, sy = 1, c = 1, n = 0;
	if (transformed) {
		sx = s.scaleX;
		sy = s.scaleY;
		if (s.rotation != 0) {
			const double radians = s.rotation * 3.14159265358979323846 / 180.0;
			c = static_cast<float>(std::cos(radians));
			n = static_cast<float>(std::sin(radians));
		}
	}
	// local (lx, ly) -> ((lx - hx) * sx, (ly - hy) * sy) rotated, then moved and stretched.
	Transform t;
	t.m00 = kx * c * sx;
	t.m01 = -kx * n * sy;
	t.m10 = ky * n * sx;
	t.m11 = ky * c * sy;
	// The translation puts the handle exactly at the drawn position. With kx 2, x 10, sx 3, hx 4
	// and no origin or rotation, m00 is 6 and tx is 20 - 24 = -4, so local 4 lands on 24 - 4 = 20.
	t.tx = kx * (x + s.originX) - t.m00 * hx - t.m01 * hy;
	t.ty = ky * (y + s.originY) - t.m10 * hx - t.m11 * hy;
	return t;
}

// The same call and mesh serve each draw, so the returned reference describes this draw only until
// the next BeginCall. The fields are reset because they still hold the previous draw's values.
DrawCall& BeginCall(DrawKind kind) {
	auto& g = Gfx();
	g.mesh.Clear();
	DrawCall& call = g.call;
	call.kind = kind;
	call.image = nullptr;
	call.imageId = 0;
	call.frame = 0;
	call.x = call.y = call.w = call.h = call.x2 = call.y2 = 0;
	call.srcX = call.srcY = call.srcW = call.srcH = 0;
	call.handleX = call.handleY = 0;
	call.text.clear();
	call.state = g.state;
	call.clip = CurrentClip();
	return call;
}

void Submit() {
	auto& g = Gfx();
	if (g.current) g.current->Draw(g.call, g.mesh);
}

void AddQuad(const Transform& t, float x0, float y0, float x1, float y1, int frame, float u0, float v0, float u1,
             float v1) {
	auto& mesh = Gfx().mesh;
	const int base = static_cast<int>(mesh.vertices.size());
	mesh.vertices.push_back(t.Apply(x0, y0, u0, v0));
	mesh.vertices.push_back(t.Apply(x1, y0, u1, v0));
	mesh.vertices.push_back(t.Apply(x1, y1, u1, v1));
	mesh.vertices.push_back(t.Apply(x0, y1, u0, v1));
	// Taken before the six indices go in: it is the start of a new part and also where the last
	// part must end to be extended. After one quad that part ends at 0 + 6, which equals the
	// second quad's first index, 6.
	const int first = static_cast<int>(mesh.indices.size());
	for (int i : {0, 1, 2, 0, 2, 3})
		mesh.indices.push_back(base + i);
	// Consecutive quads of one frame share a part, so a line of text in one glyph frame stays one part.
	if (!mesh.parts.empty() && mesh.parts.back().frame == frame &&
	    mesh.parts.back().firstIndex + mesh.parts.back().indexCount == first)
		mesh.parts.back().indexCount += 6;
	else
		mesh.parts.push_back(MeshPart{frame, first, 6});
}

} // namespace detail

using detail::Gfx;

// Virtual resolution and the letterbox.

void SetVirtualResolution(float width, float height) {
	// Sizes of zero or less are ignored, as the output scale divides by them. The viewport is
	// reset to the whole area, rounded up so that a fractional last unit is not cut off; the
	// origin is kept.
	auto& g = Gfx();
	if (width <= 0 || height <= 0) return;
	g.virtualW = width;
	g.virtualH = height;
	g.state.viewportX = g.state.viewportY = 0;
	g.state.viewportW = static_cast<int>(std::ceil(width));
	g.state.viewportH = static_cast<int>(std::ceil(height));
}

float VirtualResolutionWidth() {
	return Gfx().virtualW;
}
float VirtualResolutionHeight() {
	return Gfx().virtualH;
}

// Scales by the display size alone, without taking off the origin; LetterboxMouse is the one that
// allows for bars.
float VirtualMouseX(int realX) {
	auto& g = Gfx();
	return g.displayW > 0 ? static_cast<float>(realX) * g.virtualW / static_cast<float>(g.displayW) : 0.0f;
}

float VirtualMouseY(int realY) {
	auto& g = Gfx();
	return g.displayH > 0 ? static_cast<float>(realY) * g.virtualH / static_cast<float>(g.displayH) : 0.0f;
}

// Fits the logical area whole and widens the virtual size along the axis with room to spare. A
// 1920x1080 window with logical 800x600 gives scale 1.8, virtual width 1066.67 and offsetX 133.33.
Letterbox ComputeLetterbox(int windowW, int windowH, int logicalW, int logicalH) {
	Letterbox box;
	box.virtualWidth = static_cast<float>(logicalW);
	box.virtualHeight = static_cast<float>(logicalH);
	if (windowW <= 0 || windowH <= 0 || logicalW <= 0 || logicalH <= 0) return box;
	const double sx = static_cast<double>(windowW) / logicalW;
	const double sy = static_cast<double>(windowH) / logicalH;
	// Compared as cross products so that an exact fit gives no bars at all, free of rounding.
	const long long wide = static_cast<long long>(windowW) * logicalH;
	const long long tall = static_cast<long long>(windowH) * logicalW;
	if (wide > tall) {
		box.scale = static_cast<float>(sy);
		box.virtualWidth = static_cast<float>(windowW / sy);
		box.offsetX = (box.virtualWidth - logicalW) / 2;
	} else if (tall > wide) {
		box.scale = static_cast<float>(sx);
		box.virtualHeight = static_cast<float>(windowH / sx);
		box.offsetY = (box.virtualHeight - logicalH) / 2;
	} else {
		box.scale = static_cast<float>(sx);
	}
	return box;
}

// SetVirtualResolution comes first because it resets the viewport set at the end. The logical size
// is recovered by taking off both bars: 1066.67 - 2 * 133.33 = 800.
void ApplyLetterbox(const Letterbox& box) {
	SetVirtualResolution(box.virtualWidth, box.virtualHeight);
	SetOrigin(box.offsetX, box.offsetY);
	const float logicalW = box.virtualWidth - 2 * box.offsetX;
	const float logicalH = box.virtualHeight - 2 * box.offsetY;
	SetViewport(static_cast<int>(std::lround(box.offsetX)), static_cast<int>(std::lround(box.offsetY)),
	            static_cast<int>(std::lround(logicalW)), static_cast<int>(std::lround(logicalH)));
}

void LetterboxMouse(const Letterbox& box, int realX, int realY, float& logicalX, float& logicalY) {
	const float scale = box.scale > 0 ? box.scale : 1.0f;
	logicalX = static_cast<float>(realX) / scale - box.offsetX;
	logicalY = static_cast<float>(realY) / scale - box.offsetY;
}

void SetViewport(int x, int y, int width, int height) {
	auto& s = Gfx().state;
	s.viewportX = x;
	s.viewportY = y;
	s.viewportW = std::max(0, width);
	s.viewportH = std::max(0, height);
}

void GetViewport(int& x, int& y, int& width, int& height) {
	const auto& s = Gfx().state;
	x = s.viewportX;
	y = s.viewportY;
	width = s.viewportW;
	height = s.viewportH;
}

void SetOrigin(float x, float y) {
	Gfx().state.originX = x;
	Gfx().state.originY = y;
}

void GetOrigin(float& x, float& y) {
	x = Gfx().state.originX;
	y = Gfx().state.originY;
}

// Draw state. Particles and fades may ask for more than the range; the boundary clamps.

void SetColor(int r, int g, int b) {
	auto& s = Gfx().state;
	s.red = std::clamp(r, 0, 255);
	s.green = std::clamp(g, 0, 255);
	s.blue = std::clamp(b, 0, 255);
}

void GetColor(int& r, int& g, int& b) {
	const auto& s = Gfx().state;
	r = s.red;
	g = s.green;
	b = s.blue;
}

void SetAlpha(float alpha) {
	// NaN fails every comparison, so it is caught first and taken as transparent.
	Gfx().state.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float GetAlpha() {
	return Gfx().state.alpha;
}

void SetBlend(int blend) {
	// An unknown mode draws as plain alpha blending rather than leaving the backends to guess.
	Gfx().state.blend = (blend >= MASKBLEND && blend <= MUL2XBLEND) ? blend : ALPHABLEND;
}

int GetBlend() {
	return Gfx().state.blend;
}

void SetScale(float x, float y) {
	Gfx().state.scaleX = x;
	Gfx().state.scaleY = y;
}

void GetScale(float& x, float& y) {
	x = Gfx().state.scaleX;
	y = Gfx().state.scaleY;
}

void SetRotation(float degrees) {
	Gfx().state.rotation = degrees;
}
float GetRotation() {
	return Gfx().state.rotation;
}

// MakeTransform does not read this handle; its caller passes the one to use.
void SetHandle(float x, float y) {
	Gfx().state.handleX = x;
	Gfx().state.handleY = y;
}

// NaN also becomes 0, since std::max keeps its first argument when the comparison fails.
void SetLineWidth(float width) {
	Gfx().state.lineWidth = std::max(0.0f, width);
}

// Viewport, origin and line width are left alone.
void ResetDrawState() {
	auto& s = Gfx().state;
	s.red = s.green = s.blue = 255;
	s.alpha = 1;
	s.blend = ALPHABLEND;
	s.scaleX = s.scaleY = 1;
	s.rotation = 0;
	s.handleX = s.handleY = 0;
}

// Kept outside the draw state, so ResetDrawState does not touch it.
void SetClsColor(int r, int g, int b) {
	auto& c = Gfx();
	c.clsRed = std::clamp(r, 0, 255);
	c.clsGreen = std::clamp(g, 0, 255);
	c.clsBlue = std::clamp(b, 0, 255);
}

// Backends.

void UseSdlBackend() {
	auto& g = Gfx();
	detail::ReleaseTarget();
	g.current = &detail::Sdl();
	// An open window's size replaces the previous backend's, which also resets the virtual
	// resolution.
	if (g.sdl->IsOpen()) detail::DisplayOpened(g.sdl->OutputWidth(), g.sdl->OutputHeight(), g.displayDepth);
}

// Each call starts a new recorder and destroys the previous one, so references to the old one end
// here.
void UseRecordingBackend(int width, int height) {
	auto& g = Gfx();
	detail::ReleaseTarget();
	g.recording = std::make_unique<RecordingRenderer>(width, height);
	g.current = g.recording.get();
	g.recordingOpen = true;
	detail::DisplayOpened(width, height, 0);
}

// Falls back to SDL when no backend was chosen, but leaves the display size unset, unlike
// UseSdlBackend with an open window.
Renderer& CurrentRenderer() {
	auto& g = Gfx();
	if (!g.current) g.current = &detail::Sdl();
	return *g.current;
}

} // namespace plat
