// A temporary demo of the drawing layer until the game's start-up takes over this file: a 1280 x 720 window showing
// the logical 1920 x 1080 screen letterboxed, pictures made in code drawn turned, scaled, faded and in each of the
// six blend modes. Esc or closing the window ends it; "--screenshot FILE --frames N" draws N frames, saves the
// last one as PNG and exits, so the picture can be checked without a display.

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int kLogicalW = 1920, kLogicalH = 1080;

struct Options {
	std::string screenshot;
	int frames = 0;
	int windowW = 1280, windowH = 720;
};

bool ParseOptions(int argc, char** argv, Options& options) {
	for (int i = 1; i < argc; ++i) {
		const std::string arg = argv[i];
		const bool hasValue = i + 1 < argc;
		if (arg == "--screenshot" && hasValue) {
			options.screenshot = argv[++i];
		} else if (arg == "--frames" && hasValue) {
			options.frames = std::max(1, std::atoi(argv[++i]));
		} else if (arg == "--window" && hasValue) {
			if (std::sscanf(argv[++i], "%dx%d", &options.windowW, &options.windowH) != 2 || options.windowW <= 0 ||
			    options.windowH <= 0)
				return false;
		} else {
			return false;
		}
	}
	if (!options.screenshot.empty() && options.frames == 0) options.frames = 1;
	return true;
}

int Mix(int a, int b, float t) {
	return static_cast<int>(std::lround(a + (b - a) * t));
}

// A card face: a vertical gradient with rounded, transparent corners, a light rim and a diamond in the middle.
plat::ImagePtr MakeCard() {
	const int w = 180, h = 260, radius = 18;
	plat::Pixmap pixmap(w, h);
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x) {
			const float cx = static_cast<float>(std::clamp(x, radius, w - 1 - radius));
			const float cy = static_cast<float>(std::clamp(y, radius, h - 1 - radius));
			const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
			if (d > radius) continue;
			const float edge = std::clamp(radius - d, 0.0f, 1.0f);
			const float t = static_cast<float>(y) / (h - 1);
			int r = Mix(238, 196, t), g = Mix(226, 172, t), b = Mix(198, 140, t);
			if (d > radius - 5) r = g = b = 92;
			const float dx = std::abs(x - w / 2.0f) / 46, dy = std::abs(y - h / 2.0f) / 64;
			if (dx + dy <= 1) {
				r = 176;
				g = 36;
				b = 48;
			}
			pixmap.Set(x, y, plat::ARGB(static_cast<int>(edge * 255), r, g, b));
		}
	return plat::LoadImage(pixmap, plat::FILTEREDIMAGE);
}

// A soft round light: white, its alpha falling off smoothly from the centre.
plat::ImagePtr MakeGlow() {
	const int size = 160;
	plat::Pixmap pixmap(size, size);
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x) {
			const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
			const float a = d >= 1 ? 0.0f : (1 - d) * (1 - d);
			pixmap.Set(x, y, plat::ARGB(static_cast<int>(a * 255), 255, 244, 214));
		}
	return plat::LoadImage(pixmap, plat::FILTEREDIMAGE);
}

// The panel behind each blend mode: bands of colour from dark to bright, so every mode shows what it does.
plat::ImagePtr MakeBackdrop() {
	const int w = 260, h = 300;
	plat::Pixmap pixmap(w, h);
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x) {
			const float t = static_cast<float>(x) / (w - 1);
			const int band = y * 4 / h;
			const int r = band == 0 ? Mix(20, 230, t) : band == 1 ? Mix(30, 60, t) : band == 2 ? 90 : Mix(40, 140, t);
			const int g = band == 0 ? Mix(30, 200, t) : band == 1 ? Mix(90, 210, t) : band == 2 ? Mix(60, 130, t) : 40;
			const int b = band == 0   ? Mix(60, 120, t)
			              : band == 1 ? Mix(140, 90, t)
			              : band == 2 ? Mix(160, 230, t)
			                          : Mix(60, 20, t);
			pixmap.Set(x, y, plat::ARGB(255, r, g, b));
		}
	return plat::LoadImage(pixmap, plat::FILTEREDIMAGE);
}

struct Scene {
	plat::ImagePtr card, glow, backdrop;
};

void DrawLabel(const std::string& text, float x, float y, float scale) {
	plat::SetScale(scale, scale);
	plat::SetColor(0, 0, 0);
	plat::SetAlpha(0.6f);
	plat::DrawText(text, x - plat::TextWidth(text) * scale / 2 + 2, y + 2);
	plat::SetColor(240, 236, 222);
	plat::SetAlpha(1);
	plat::DrawText(text, x - plat::TextWidth(text) * scale / 2, y);
	plat::SetScale(1, 1);
}

void DrawFrame(const Scene& scene, const plat::Letterbox& box, float seconds) {
	// The bars first, over the whole window; then the picture, clipped to the logical screen.
	int vx, vy, vw, vh;
	plat::GetViewport(vx, vy, vw, vh);
	plat::SetViewport(0, 0, static_cast<int>(std::ceil(box.virtualWidth)),
	                  static_cast<int>(std::ceil(box.virtualHeight)));
	plat::SetClsColor(0, 0, 0);
	plat::Cls();
	plat::SetViewport(vx, vy, vw, vh);
	plat::ResetDrawState();
	for (int band = 0; band < 18; ++band) {
		const float t = band / 17.0f;
		plat::SetColor(Mix(34, 14, t), Mix(40, 20, t), Mix(62, 30, t));
		plat::DrawRect(0, band * 60.0f, kLogicalW, 60);
	}

	plat::SetColor(255, 255, 255);
	DrawLabel("Karnwyth drawing layer", kLogicalW / 2.0f, 44, 3);
	DrawLabel("logical 1920 x 1080, letterboxed into the window", kLogicalW / 2.0f, 116, 1.5f);

	// The six blend modes, each over the same backdrop: a card and a glow drawn in that mode.
	static const struct {
		int mode;
		const char* name;
	} kModes[] = {{plat::MASKBLEND, "MASK"},   {plat::SOLIDBLEND, "SOLID"}, {plat::ALPHABLEND, "ALPHA"},
	              {plat::LIGHTBLEND, "LIGHT"}, {plat::SHADEBLEND, "SHADE"}, {plat::MUL2XBLEND, "MUL2X"}};
	for (int i = 0; i < 6; ++i) {
		const float cx = 190 + i * 308.0f, top = 190;
		plat::ResetDrawState();
		plat::DrawImage(*scene.backdrop, cx, top + 150);
		plat::SetBlend(kModes[i].mode);
		plat::SetScale(0.85f, 0.85f);
		plat::SetRotation(-8);
		plat::DrawImage(*scene.card, cx - 40, top + 140);
		plat::SetRotation(0);
		plat::SetScale(1.3f, 1.3f);
		plat::DrawImage(*scene.glow, cx + 60, top + 180);
		plat::ResetDrawState();
		DrawLabel(kModes[i].name, cx, top + 318, 2);
	}

	// Turning, growing and fading cards, with a glow that breathes behind the middle one.
	const float turn = seconds * 40;
	const float pulse = 0.5f + 0.5f * std::sin(seconds * 2.2f);
	plat::ResetDrawState();
	plat::SetBlend(plat::LIGHTBLEND);
	plat::SetScale(2.4f + pulse, 2.4f + pulse);
	plat::SetColor(255, 180, 90);
	plat::SetAlpha(0.7f);
	plat::DrawImage(*scene.glow, 960, 800);
	plat::ResetDrawState();
	for (int i = 0; i < 5; ++i) {
		const float x = 560 + i * 200.0f;
		plat::SetRotation(turn + (i - 2) * 14.0f);
		const float s = 0.7f + 0.12f * i;
		plat::SetScale(s, s);
		plat::SetAlpha(0.35f + 0.16f * i);
		plat::DrawImage(*scene.card, x, 800);
	}
	plat::ResetDrawState();
	DrawLabel("rotation, scale and alpha", kLogicalW / 2.0f, 1010, 1.5f);
}

} // namespace

int main(int argc, char** argv) {
	Options options;
	if (!ParseOptions(argc, argv, options)) {
		std::fprintf(stderr, "usage: %s [--window WIDTHxHEIGHT] [--screenshot FILE [--frames N]]\n", argv[0]);
		return 2;
	}
	plat::SetWindowTitle("Karnwyth");
	if (!plat::Graphics(options.windowW, options.windowH)) {
		std::fprintf(stderr,
		             "Cannot open a %dx%d window (no display? try xvfb-run, or SDL_VIDEODRIVER=offscreen "
		             "with --screenshot)\n",
		             options.windowW, options.windowH);
		return 1;
	}
	plat::AutoMidHandle(true);
	Scene scene{MakeCard(), MakeGlow(), MakeBackdrop()};
	const plat::Letterbox box =
	    plat::ComputeLetterbox(plat::GraphicsWidth(), plat::GraphicsHeight(), kLogicalW, kLogicalH);
	plat::ApplyLetterbox(box);

	const auto start = std::chrono::steady_clock::now();
	for (int frame = 1;; ++frame) {
		plat::Event event;
		bool quit = false;
		while (plat::PollEvent(event))
			if (event.id == plat::EVENT_WINDOWCLOSE ||
			    (event.id == plat::EVENT_KEYDOWN && event.data == plat::VK_ESCAPE))
				quit = true;
		if (quit) break;
		// A screenshot run is timed by frames (60 a second), so the same arguments give the same picture.
		const float seconds = options.frames > 0
		                          ? frame / 60.0f
		                          : std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
		DrawFrame(scene, box, seconds);
		if (options.frames > 0 && frame >= options.frames) {
			const plat::PixmapPtr shot = plat::GrabBackBuffer();
			const bool saved = shot && plat::SavePixmapPNG(*shot, options.screenshot);
			if (!saved) std::fprintf(stderr, "Cannot save the screenshot to %s\n", options.screenshot.c_str());
			plat::EndGraphics();
			return saved ? 0 : 1;
		}
		plat::Flip(1);
		if (options.frames == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	plat::EndGraphics();
	return 0;
}
