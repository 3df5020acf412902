#pragma once
// A frame drawn straight through SDL, past the game's drawing layer: the plain cost of a frame's draw calls, for the
// bench that holds the game's finished frame against it. It opens its own hidden window with the renderer the game
// gets (SDL's OpenGL one where it can be had), makes one texture per image frame drawn, and replays recorded calls
// one SDL call each: the same triangles, vertex colour, blend mode and clip, filtered linearly only where the
// picture is scaled, turned or off the pixel grid.

#include "platform/RecordingRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

class BareFrame final {
public:
	BareFrame();
	~BareFrame();
	BareFrame(const BareFrame&) = delete;
	BareFrame& operator=(const BareFrame&) = delete;

	// False when no window or renderer can be had.
	bool Open(int width, int height);
	// Takes the calls to replay; calls that drew an image need it kept (RecordingRenderer::KeepImages) and alive.
	void Load(const std::vector<RecordedCall>& calls);
	// Draws every call in its order (a recorded clear as SDL's clear).
	void Draw();
	// Shows the frame, without waiting for the display.
	void Present();
	// Reads one pixel back, so that everything drawn so far is finished; the pixel in 0xAARRGGBB.
	uint32_t Finish();
	// The renderer's name, to tell a bench's figures apart.
	const char* RendererName() const;

	struct State; // the SDL objects, in BareFrame.cpp

private:
	std::unique_ptr<State> s_;
};

} // namespace plat
