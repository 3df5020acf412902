#pragma once
// The SDL backend: a window (or full-screen mode) with SDL's accelerated OpenGL renderer, our own rasteriser where
// that OpenGL is itself drawn by the CPU, or SDL's software renderer when no accelerated one can be made. It draws the
// meshes Graphics builds with SDL_RenderGeometry, batching consecutive calls that share texture, blend mode and clip,
// and keeps each image's textures in the image itself, made on first use and remade when the pixels change or the
// renderer is recreated.

#include "platform/Renderer.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace plat {

struct WindowSpec {
	int width = 0, height = 0;
	int depth = 0; // 0: a window, else full screen
	int hertz = 60;
	int flags = 0; // GraphicsFlags
	std::string title;
	PixmapPtr icon; // null: the desktop's own
};

class SdlRenderer final : public Renderer {
public:
	SdlRenderer();
	~SdlRenderer() override;
	SdlRenderer(const SdlRenderer&) = delete;
	SdlRenderer& operator=(const SdlRenderer&) = delete;

	// Closes what is open, then opens the window and its renderer. False (and nothing open) on failure.
	bool Open(const WindowSpec& spec);
	void Close();
	bool IsOpen() const;
	SDL_Window* Window() const;
	// Gives the open window the picture as its icon; Open gives each new window the one its WindowSpec holds.
	void SetIcon(const PixmapPtr& icon);
	bool Accelerated() const;
	// False on renderers that refuse the source x destination x 2 blend (the software one); see PlanFor in
	// SdlRenderer.cpp.
	bool CustomBlendSupported() const;
	// Sends the batched geometry to SDL.
	void Flush();

	const char* Name() const override;
	int OutputWidth() const override;
	int OutputHeight() const override;
	void Draw(const DrawCall& call, const Mesh& mesh) override;
	void Present(int sync) override;
	PixmapPtr ReadPixels(int x, int y, int w, int h) override;
	bool SupportsRenderTargets() const override;
	bool SetTarget(Image* image) override;
	void Precache(const Image& image) override;

	struct State; // the SDL objects and the batch, in SdlRendererState.h

private:
	PixmapPtr ReadRaster(int x, int y, int w, int h);
	bool SetRasterTarget(Image* image);
	std::unique_ptr<State> s_;
};

// Which way the next Open draws. Best: SDL's OpenGL renderer, but our own rasteriser where that OpenGL is itself drawn
// by the CPU, and SDL's software renderer where no accelerated one can be made. The others force one way: asked for
// in the environment (RendererChoice.h), or by a test, which comes first.
enum class RendererKind { Best, SdlOpenGl, SdlSoftware, Raster };

namespace detail {
void PreferRenderer(RendererKind kind);
} // namespace detail

} // namespace plat
