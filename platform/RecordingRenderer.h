#pragma once
// The backend for unit tests: it draws nothing and needs no display, but keeps every draw call with its resolved
// state and its geometry in real pixels, so that tests can check what the game drew and where.

#include "platform/Renderer.h"

#include <vector>

namespace plat {

struct RecordedCall {
	DrawCall call;                // with the image pointer cleared (only the id is kept) unless images are kept
	std::vector<Vertex> vertices; // the geometry, in real pixels
	std::vector<int> indices;     // its triangles
};

class RecordingRenderer final : public Renderer {
public:
	RecordingRenderer(int width, int height);
	const char* Name() const override { return "recording"; }
	int OutputWidth() const override;
	int OutputHeight() const override;
	void Draw(const DrawCall& call, const Mesh& mesh) override;
	void Present(int sync) override;
	// A pixmap of the clear colour last used: the recording backend keeps calls, not pixels.
	PixmapPtr ReadPixels(int x, int y, int w, int h) override;
	bool SupportsRenderTargets() const override { return true; }
	bool SetTarget(Image* image) override;
	void Precache(const Image& image) override;

	const std::vector<RecordedCall>& Calls() const { return calls_; }
	void ClearCalls() { calls_.clear(); }
	// Keeps the image pointer of each call, for a replay of the calls while their images still live.
	void KeepImages(bool on) { keepImages_ = on; }
	int Flips() const { return flips_; }
	int LastSync() const { return lastSync_; }
	uint64_t TargetId() const { return targetId_; } // the image drawn into, 0 for the screen
	const std::vector<uint64_t>& Precached() const { return precached_; }

private:
	int width_, height_;
	int targetW_ = 0, targetH_ = 0;
	uint64_t targetId_ = 0;
	bool hasTarget_ = false;
	std::vector<RecordedCall> calls_;
	std::vector<uint64_t> precached_;
	uint32_t clearColor_ = 0xFF000000;
	int flips_ = 0;
	int lastSync_ = 0;
	bool keepImages_ = false;
};

// The recording backend when it is the current one, else null.
RecordingRenderer* CurrentRecording();

} // namespace plat
