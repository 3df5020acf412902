#pragma once
// A finished frame of the game held against the same frame through the software OpenGL and against its floor, all
// measured in the same run in blocks taken in turn, so that a busy or a slower machine weighs on each alike: an
// absolute time says more about the machine than about the code, a ratio less.
//
// The OpenGL frame is a replay of the game's recorded draw calls by a bare program, one SDL call each: not the game's
// own OpenGL path, which batches calls, trims pictures to their texels with alpha and leaves out draws with no alpha.
// Run with KARNWYTH_RENDERER=opengl, the game's frame is drawn through that path, and the ratio compares the two.
//
// The floor is what the frame's pixels cost at the least: every draw's pixels, as many as it covers within its clip
// (of a picture drawn where the blend leaves the screen alone under transparent texels, only the share of its
// texels that has alpha), blended in its blend and tint by the rasteriser's straightest loop (texels read along a row
// one to a pixel, eight at a time, nothing sampled or filtered), on as many threads as the rasteriser draws with.
// Draws in a multiply blend count as drawn over, the one vector loop for them being that one.

#include "platform/BareFrame.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/RecordingRenderer.h"
#include "platform/SoftRaster.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bench {

namespace soft = plat::soft;

// The area of a triangle within the rectangle [x0, x1) x [y0, y1), in pixels.
inline double AreaWithin(const plat::Vertex& a, const plat::Vertex& b, const plat::Vertex& c, double x0, double y0,
                         double x1, double y1) {
	std::vector<std::pair<double, double>> poly{{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
	// Cut by each side of the rectangle in turn: inside(p) >= 0 keeps p.
	auto cut = [&poly](auto inside) {
		std::vector<std::pair<double, double>> out;
		for (size_t k = 0; k < poly.size(); ++k) {
			const auto p = poly[k], q = poly[(k + 1) % poly.size()];
			const double fp = inside(p), fq = inside(q);
			if (fp >= 0) out.push_back(p);
			if ((fp >= 0) != (fq >= 0)) {
				const double t = fp / (fp - fq);
				out.push_back({p.first + t * (q.first - p.first), p.second + t * (q.second - p.second)});
			}
		}
		poly = std::move(out);
	};
	cut([x0](auto p) { return p.first - x0; });
	cut([x1](auto p) { return x1 - p.first; });
	cut([y0](auto p) { return p.second - y0; });
	cut([y1](auto p) { return y1 - p.second; });
	double twice = 0;
	for (size_t k = 0; k < poly.size(); ++k) {
		const auto p = poly[k], q = poly[(k + 1) % poly.size()];
		twice += p.first * q.second - q.first * p.second;
	}
	return std::fabs(twice) / 2;
}

class FloorFrame {
public:
	FloorFrame(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}

	void Load(const std::vector<plat::RecordedCall>& calls) {
		for (const plat::RecordedCall& recorded : calls) {
			const plat::DrawCall& call = recorded.call;
			const plat::DrawState& st = call.state;
			const bool weighted =
			    st.blend == plat::ALPHABLEND || st.blend == plat::LIGHTBLEND || st.blend == plat::SHADEBLEND;
			if ((weighted && st.alpha <= 0) || (st.blend == plat::MASKBLEND && st.alpha < 0.5f)) continue;
			const double x0 = std::max(call.clip.x, 0), y0 = std::max(call.clip.y, 0);
			const double x1 = std::min(call.clip.x + call.clip.w, width_);
			const double y1 = std::min(call.clip.y + call.clip.h, height_);
			if (x0 >= x1 || y0 >= y1) continue;
			double area = 0;
			float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
			if (call.kind == plat::DrawKind::Clear) {
				area = (x1 - x0) * (y1 - y0);
				left = static_cast<float>(x0), top = static_cast<float>(y0);
				right = static_cast<float>(x1), bottom = static_cast<float>(y1);
			}
			for (size_t i = 0; i + 2 < recorded.indices.size(); i += 3) {
				const plat::Vertex* t[3] = {&recorded.vertices[size_t(recorded.indices[i])],
				                            &recorded.vertices[size_t(recorded.indices[i + 1])],
				                            &recorded.vertices[size_t(recorded.indices[i + 2])]};
				area += AreaWithin(*t[0], *t[1], *t[2], x0, y0, x1, y1);
				for (const plat::Vertex* v : t) {
					left = std::min(left, v->x), right = std::max(right, v->x);
					top = std::min(top, v->y), bottom = std::max(bottom, v->y);
				}
			}
			const bool picture = call.kind != plat::DrawKind::Clear && call.image && call.frame >= 0 &&
			                     call.frame < call.image->FrameCount();
			soft::TexelsPtr texels = picture ? TexelsOf(*call.image, call.frame) : nullptr;
			const soft::Blend blend = call.kind == plat::DrawKind::Clear || st.blend == plat::SOLIDBLEND
			                              ? soft::Blend::Replace
			                          : st.blend == plat::LIGHTBLEND ? soft::Blend::Add
			                                                         : soft::Blend::Over;
			if (texels && blend != soft::Blend::Replace) area *= shares_[texels.get()];
			const int alpha = call.kind == plat::DrawKind::Clear || st.blend == plat::MASKBLEND
			                      ? 255
			                      : static_cast<int>(std::lround(std::clamp(st.alpha, 0.0f, 1.0f) * 255));
			const uint32_t colour = uint32_t(alpha) << 24 | uint32_t(st.red & 255) << 16 |
			                        uint32_t(st.green & 255) << 8 | uint32_t(st.blue & 255);
			Lay(texels, blend, colour, static_cast<int64_t>(std::lround(area)),
			    std::clamp(static_cast<int>(std::floor(std::max<double>(left, x0))), 0, width_ - 1),
			    std::clamp(static_cast<int>(std::floor(std::max<double>(top, y0))), 0, height_ - 1),
			    std::clamp(static_cast<int>(std::ceil(std::min<double>(right, x1))), 1, width_),
			    std::clamp(static_cast<int>(std::ceil(std::min<double>(bottom, y1))), 1, height_));
		}
	}

	void Draw(soft::Workers* workers) {
		for (const Piece& p : pieces_) {
			const float tw = p.texels ? static_cast<float>(p.texels->width) : 1;
			const float th = p.texels ? static_cast<float>(p.texels->height) : 1;
			const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
			const float w = static_cast<float>(p.w), h = static_cast<float>(p.h);
			const plat::Vertex v[4] = {
			    {x, y, 0, 0}, {x + w, y, w / tw, 0}, {x + w, y + h, w / tw, h / th}, {x, y + h, 0, h / th}};
			static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
			frame_.Add(p.texels, false, p.blend, p.colour, {0, 0, width_, height_}, v, kQuad, 6, false);
		}
		frame_.Draw({pixels_.data(), width_, height_}, workers);
		benchmark::DoNotOptimize(pixels_.data());
	}

private:
	// A rectangle the floor blends, from the texels' first row and column.
	struct Piece {
		soft::TexelsPtr texels;
		soft::Blend blend;
		uint32_t colour;
		int x, y, w, h;
	};

	soft::TexelsPtr TexelsOf(const plat::Image& image, int frame) {
		soft::TexelsPtr& texels = texels_[{&image, frame}];
		if (!texels) {
			const plat::Pixmap& pixmap = plat::FramePixels(image, frame);
			auto made = std::make_shared<soft::Texels>();
			made->width = pixmap.width;
			made->height = pixmap.height;
			made->pixels = pixmap.pixels;
			const auto seen =
			    std::count_if(made->pixels.begin(), made->pixels.end(), [](uint32_t p) { return p >> 24; });
			shares_[made.get()] = made->pixels.empty() ? 0 : double(seen) / double(made->pixels.size());
			texels = std::move(made);
		}
		return texels->width > 0 && texels->height > 0 ? texels : nullptr;
	}

	// `area` pixels laid in the box [x0, x1) x [y0, y1) in columns as wide as the texels, each column in pieces as
	// high as them: a picture drawn larger than its texels reads them again, as its filter would.
	void Lay(const soft::TexelsPtr& texels, soft::Blend blend, uint32_t colour, int64_t area, int x0, int y0, int x1,
	         int y1) {
		const int boxW = std::max(x1 - x0, 1), boxH = std::max(y1 - y0, 1);
		const int columnW = texels ? std::min(boxW, texels->width) : boxW;
		const int pieceH = texels ? texels->height : boxH;
		for (int x = x0; area > 0; x = x + columnW + columnW > x1 ? x0 : x + columnW) {
			const int rows = static_cast<int>(std::min<int64_t>(boxH, (area + columnW - 1) / columnW));
			for (int y = y0; y < y0 + rows; y += pieceH)
				pieces_.push_back({texels, blend, colour, x, y, columnW, std::min(pieceH, y0 + rows - y)});
			area -= int64_t{rows} * columnW;
		}
	}

	int width_, height_;
	std::vector<uint32_t> pixels_;
	std::vector<Piece> pieces_;
	std::map<std::pair<const plat::Image*, int>, soft::TexelsPtr> texels_;
	std::map<const soft::Texels*, double> shares_;
	soft::Frame frame_;
};

// The frame `draw` makes (the game's draw calls, from a cleared screen), finished by reading one pixel back: through
// the game's renderer, through SDL's OpenGL renderer in a bare program of its own, and as its floor, in blocks taken
// in turn, the best block of each counting. Reported as counters: each one's milliseconds, and the game's frame over
// the OpenGL one's and over the floor.
inline void ReportFrameRatios(benchmark::State& state, const std::function<void()>& draw, int rounds = 12) {
	plat::UseRecordingBackend(plat::GraphicsWidth(), plat::GraphicsHeight());
	auto* recording = plat::CurrentRecording();
	recording->KeepImages(true);
	plat::Cls();
	draw();
	const std::vector<plat::RecordedCall> calls = recording->Calls();
	plat::UseSdlBackend();
	plat::BareFrame bare;
	if (!bare.Open(plat::GraphicsWidth(), plat::GraphicsHeight())) {
		state.SkipWithError("no window for the OpenGL draw");
		return;
	}
	bare.Load(calls);
	// What the bare program drew through, so that figures from machines whose SDL picks another renderer stand apart.
	state.SetLabel(std::string("bare: ") + bare.RendererName());
	FloorFrame floor(plat::GraphicsWidth(), plat::GraphicsHeight());
	floor.Load(calls);
	soft::Workers workers(soft::UsableCores());
	using Clock = std::chrono::steady_clock;
	constexpr int kBlock = 10;
	auto best = [](double& kept, auto frame) {
		const auto start = Clock::now();
		for (int i = 0; i < kBlock; i++)
			frame();
		kept = std::min(kept, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kBlock);
	};
	double game = 1e9, gl = 1e9, least = 1e9;
	for (int round = 0; round < rounds; ++round) {
		best(game, [&draw] {
			plat::Cls();
			draw();
			benchmark::DoNotOptimize(plat::GrabBackBuffer(0, 0, 1, 1));
			plat::Flip(0);
		});
		best(gl, [&bare] {
			bare.Draw();
			benchmark::DoNotOptimize(bare.Finish());
			bare.Present();
		});
		best(least, [&floor, &workers] { floor.Draw(&workers); });
	}
	state.counters["game_ms"] = game;
	state.counters["gl_ms"] = gl;
	state.counters["floor_ms"] = least;
	state.counters["game_over_gl"] = game / gl;
	state.counters["game_over_floor"] = game / least;
}

} // namespace bench
