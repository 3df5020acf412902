#pragma once
// TRenderedTexture: a picture the game can draw into instead of the screen. While it is the target, drawing
// coordinates are its own pixels. What was drawn becomes the picture's pixels when rendering stops, so it survives
// a display reopen like any other picture. Where the renderer cannot draw into pictures the texture stays empty.

#include "platform/Image.h"

#include <memory>

class TRenderedTexture final {
public:
	// The picture drawn into; empty when the renderer has no render targets.
	plat::ImagePtr image;
	int width = 0, height = 0;
	// Set once rendering into it has been finished at least once.
	int ready = 0;

	static std::shared_ptr<TRenderedTexture> CreateRenderedTexture(int width, int height, int startRendering);
	// The one frame's picture, whatever the index.
	plat::ImagePtr Frame(int index) const;
	// Drawing goes into the given picture from now on; a null picture does nothing.
	void SetBuffer(const plat::ImagePtr& target) const;
	void CreateRenderTarget(int width, int height);
	plat::ImagePtr GetBuffer() const;
	// Drawing goes back to the screen; with restoreVirtualResolution the screen's own scaling is set up again.
	void StopRendering(int markReady, int restoreVirtualResolution);
};
using TRenderedTexturePtr = std::shared_ptr<TRenderedTexture>;
