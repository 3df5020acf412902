/*
 * Creates an off-screen picture, points drawing at it and hands drawing back to the screen. The
 * picture that SetBuffer makes the target is the same object that Frame and GetBuffer return, so
 * StopRendering belongs before that picture is shown anywhere.
 */
#include "toolkit/RenderedTexture.h"

#include "platform/Graphics.h"
#include "shell/Game.h"

std::shared_ptr<TRenderedTexture> TRenderedTexture::CreateRenderedTexture(int w, int h, int startRendering) {
	auto texture = std::make_shared<TRenderedTexture>();
	if (!plat::RenderTargetsSupported()) return texture;
	texture->CreateRenderTarget(w, h);
	if (startRendering) texture->SetBuffer(texture->GetBuffer());
	return texture;
}

plat::ImagePtr TRenderedTexture::Frame(int) const {
	return image;
}

void TRenderedTexture::SetBuffer(const plat::ImagePtr& target) const {
	// Passing null on would select the screen, as StopRendering does, so an empty texture leaves
	// the current target alone.
	if (target) plat::SetRenderTarget(target);
}

// A size of nothing gives no picture, so that drawing into it cannot be asked for.
void TRenderedTexture::CreateRenderTarget(int w, int h) {
	width = w;
	height = h;
	image = w > 0 && h > 0 ? plat::CreateImage(w, h, 1, plat::FILTEREDIMAGE) : nullptr;
}

plat::ImagePtr TRenderedTexture::GetBuffer() const {
	return image;
}

void TRenderedTexture::StopRendering(int markReady, int restoreVirtualResolution) {
	plat::SetRenderTarget(nullptr);
	if (markReady) ready = 1;
	if (restoreVirtualResolution && Game && Game->UsingVirtualResolution) Game->DoSetVirtualResolution(0);
}
