/*
 * Replays a list of recorded draw calls straight through an SDL renderer in a window of its own.
 * Open must succeed first, since Load needs its renderer for textures and its composed blend mode.
 * Load does the translation ahead of time, turning each recorded call into SDL's own types and
 * uploading missing textures, so that Draw has little left but SDL calls and can repeat the same
 * list. Present shows the result, and Finish reads a pixel back from the renderer.
 */
#include "platform/BareFrame.h"

#include "platform/SdlContext.h"
#include "platform/SdlRendererState.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace plat {

namespace {

// One recorded call as SDL takes it.
struct BareCall {
	bool clear = false;
	SDL_Texture* texture = nullptr;
	SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
	SDL_Rect clip{};
	SDL_Color color{255, 255, 255, 255};
	std::vector<SDL_Vertex> vertices;
	std::vector<int> indices;
};

} // namespace

// Owns the SDL objects through raw pointers, which the destructor releases. The textures outlive a
// Load, while the calls are replaced by it.
struct BareFrame::State {
	SDL_Window* window = nullptr;
	SDL_Renderer* renderer = nullptr;
	SDL_BlendMode mul2x = SDL_BLENDMODE_NONE;
	// Frame 3 has key 6 for its nearest texture and 7 for its linear one.
	std::map<std::pair<const Image*, int>, SDL_Texture*> textures; // by image and frame x 2 + linear
	std::vector<BareCall> calls;
};

BareFrame::BareFrame() : s_(std::make_unique<State>()) {}

// Textures go before the renderer they belong to, and the renderer before its window. This also
// cleans up after an Open that failed halfway.
BareFrame::~BareFrame() {
	for (auto& [key, texture] : s_->textures)
		SDL_DestroyTexture(texture);
	if (s_->renderer) SDL_DestroyRenderer(s_->renderer);
	if (s_->window) SDL_DestroyWindow(s_->window);
}

bool BareFrame::Open(int width, int height) {
	if (!detail::EnsureSdlSubsystem(SDL_INIT_VIDEO)) return false;
	detail::AskForColourOnlyGl(); // the game's window is made so
	s_->window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
	                              SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
	if (!s_->window) return false;
	const int count = SDL_GetNumRenderDrivers();
	for (int i = 0; i < count && !s_->renderer; ++i) {
		SDL_RendererInfo info;
		if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, "opengl") == 0)
			s_->renderer = SDL_CreateRenderer(s_->window, i, SDL_RENDERER_ACCELERATED);
	}
	// Without a working "opengl" driver, index -1 lets SDL choose one.
	if (!s_->renderer) s_->renderer = SDL_CreateRenderer(s_->window, -1, 0);
	if (!s_->renderer) return false;
	// Source x destination is added to destination x source, so colours come out as twice their
	// product: a source of 255 doubles the destination and about 128 leaves it as it was. The
	// destination's alpha is kept.
	s_->mul2x = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDOPERATION_ADD,
	                                       SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
	SDL_ShowWindow(s_->window);
	return true;
}

const char* BareFrame::RendererName() const {
	SDL_RendererInfo info;
	return s_->renderer && SDL_GetRendererInfo(s_->renderer, &info) == 0 ? info.name : "none";
}

void BareFrame::Load(const std::vector<RecordedCall>& calls) {
	State& s = *s_;
	s.calls.clear();
	for (const RecordedCall& recorded : calls) {
		const DrawCall& call = recorded.call;
		BareCall& bare = s.calls.emplace_back();
		bare.clear = call.kind == DrawKind::Clear;
		bare.clip = SDL_Rect{call.clip.x, call.clip.y, call.clip.w, call.clip.h};
		const DrawState& st = call.state;
		// Alpha is a fraction here and a byte in SDL: 0.5 gives 127.5, rounded to 128.
		bare.color = SDL_Color{static_cast<Uint8>(st.red), static_cast<Uint8>(st.green), static_cast<Uint8>(st.blue),
		                       static_cast<Uint8>(std::lround(st.alpha * 255))};
		switch (st.blend) {
		case SOLIDBLEND:
			bare.blend = SDL_BLENDMODE_NONE;
			break;
		case LIGHTBLEND:
			bare.blend = SDL_BLENDMODE_ADD;
			break;
		case SHADEBLEND:
			bare.blend = SDL_BLENDMODE_MUL;
			break;
		case MUL2XBLEND:
			bare.blend = s.mul2x;
			break;
		default:
			bare.blend = SDL_BLENDMODE_BLEND;
		}
		// Without an image, or with a frame out of range, the texture stays null and the call
		// draws plain coloured geometry.
		if (call.image && call.frame >= 0 && call.frame < call.image->FrameCount()) {
			// Filtered as the picture needs: linear where it is scaled, turned or off the pixel grid, else nearest,
			// which draws the same pixels for less. A frame drawn both ways has a texture for each.
			Mesh mesh;
			mesh.vertices = recorded.vertices;
			mesh.indices = recorded.indices;
			const MeshPart whole{call.frame, 0, static_cast<int>(recorded.indices.size())};
			const Image& image = *call.image;
			const bool linear =
			    (image.flags & FILTEREDIMAGE) && !detail::TexelsOnPixels(mesh, whole, image.width, image.height);
			// A reference into the map, so the texture created below is stored for later calls and
			// later loads.
			SDL_Texture*& texture = s.textures[{&image, call.frame * 2 + (linear ? 1 : 0)}];
			if (!texture) {
				texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
				                            image.height);
				if (texture) {
					SDL_SetTextureScaleMode(texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
					SDL_UpdateTexture(texture, nullptr, FramePixels(image, call.frame).pixels.data(), image.width * 4);
				}
			}
			bare.texture = texture;
		}
		// SDL_RenderGeometry takes its colour from the vertices, so the call's one colour is
		// copied into each.
		for (const Vertex& v : recorded.vertices)
			bare.vertices.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, bare.color, SDL_FPoint{v.u, v.v}});
		bare.indices = recorded.indices;
	}
}

void BareFrame::Draw() {
	State& s = *s_;
	for (const BareCall& call : s.calls) {
		SDL_RenderSetClipRect(s.renderer, &call.clip);
		if (call.clear) {
			SDL_SetRenderDrawColor(s.renderer, call.color.r, call.color.g, call.color.b, 255);
			SDL_RenderClear(s.renderer);
			continue;
		}
		// SDL takes the blend mode from the texture if there is one, otherwise from the renderer.
		// Calls may share a texture, so it is set again before each draw.
		if (call.texture)
			SDL_SetTextureBlendMode(call.texture, call.blend);
		else
			SDL_SetRenderDrawBlendMode(s.renderer, call.blend);
		SDL_RenderGeometry(s.renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
		                   call.indices.data(), static_cast<int>(call.indices.size()));
	}
}

void BareFrame::Present() {
	SDL_RenderPresent(s_->renderer);
}

// Reading a pixel back makes SDL carry out its queued drawing first. The result is the top left
// pixel, or 0 if nothing could be read.
uint32_t BareFrame::Finish() {
	uint32_t pixel = 0;
	const SDL_Rect one{0, 0, 1, 1};
	SDL_RenderReadPixels(s_->renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
	return pixel;
}

} // namespace plat
