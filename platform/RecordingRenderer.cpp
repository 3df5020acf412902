/*
 * Stores each draw call with a copy of its mesh, so a test can inspect a frame afterwards.
 * SetTarget switches the size that clips ReadPixels, and a Clear sets the colour ReadPixels fills
 * its pixmap with.
 */
#include "platform/RecordingRenderer.h"

#include "platform/RendererContext.h"

#include <algorithm>

namespace plat {

RecordingRenderer::RecordingRenderer(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {}

int RecordingRenderer::OutputWidth() const {
	return hasTarget_ ? targetW_ : width_;
}
int RecordingRenderer::OutputHeight() const {
	return hasTarget_ ? targetH_ : height_;
}

void RecordingRenderer::Draw(const DrawCall& call, const Mesh& mesh) {
	RecordedCall& rec = calls_.emplace_back();
	rec.call = call;
	// The record does not own the image, so a pointer kept here would dangle once the image is
	// gone.
	if (!keepImages_) rec.call.image = nullptr;
	rec.vertices = mesh.vertices;
	rec.indices = mesh.indices;
	if (call.kind == DrawKind::Clear) clearColor_ = ARGB(255, call.state.red, call.state.green, call.state.blue);
}

void RecordingRenderer::Present(int sync) {
	++flips_;
	lastSync_ = sync;
}

PixmapPtr RecordingRenderer::ReadPixels(int x, int y, int w, int h) {
	// Clamping both corners shrinks a rectangle that hangs over the edge: x = -10 with w = 30
	// leaves columns 0 to 19 of a wide enough output.
	const int x0 = std::clamp(x, 0, OutputWidth()), y0 = std::clamp(y, 0, OutputHeight());
	const int x1 = std::clamp(x + w, 0, OutputWidth()), y1 = std::clamp(y + h, 0, OutputHeight());
	if (x1 <= x0 || y1 <= y0) return nullptr;
	return std::make_shared<Pixmap>(x1 - x0, y1 - y0, clearColor_);
}

bool RecordingRenderer::SetTarget(Image* image) {
	hasTarget_ = image != nullptr;
	targetId_ = image ? image->id : 0;
	targetW_ = image ? image->width : 0;
	targetH_ = image ? image->height : 0;
	return true;
}

void RecordingRenderer::Precache(const Image& image) {
	precached_.push_back(image.id);
}

RecordingRenderer* CurrentRecording() {
	auto& g = detail::Gfx();
	return g.current && g.current == g.recording.get() ? g.recording.get() : nullptr;
}

} // namespace plat
