// The SDL backend drawing for real into a headless window (SDL_VIDEODRIVER=offscreen, through Mesa's EGL), read
// back pixel by pixel. Every test runs on the accelerated renderer, on our own rasteriser (which stands in for it where
// the OpenGL is drawn by the CPU) and on the software fall-back. When no
// renderer can be opened the tests fail: a machine that cannot draw must not pass them.

#include "platform/DecodePool.h"
#include "platform/Graphics.h"
#include "platform/SdlRenderer.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Rgb = std::array<int, 3>;

Rgb ColorAt(int x, int y) {
	const plat::PixmapPtr p = plat::GrabBackBuffer(x, y, 1, 1);
	if (!p) return {-1, -1, -1};
	const uint32_t c = p->pixels[0];
	return {static_cast<int>((c >> 16) & 255), static_cast<int>((c >> 8) & 255), static_cast<int>(c & 255)};
}

::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 3) {
	for (size_t i = 0; i < 3; ++i)
		if (std::abs(actual[i] - expected[i]) > tolerance)
			return ::testing::AssertionFailure()
			       << "got (" << actual[0] << ", " << actual[1] << ", " << actual[2] << "), expected (" << expected[0]
			       << ", " << expected[1] << ", " << expected[2] << ")";
	return ::testing::AssertionSuccess();
}

plat::ImagePtr Solid(int w, int h, uint32_t argb) {
	const plat::ImagePtr image = plat::CreateImage(w, h, 1, 0);
	std::fill(image->frames[0].pixels.begin(), image->frames[0].pixels.end(), argb);
	plat::ImageChanged(*image);
	return image;
}

void Clear(const Rgb& c) {
	plat::SetClsColor(c[0], c[1], c[2]);
	plat::Cls();
}

using plat::RendererKind;

class GraphicsRenderTest : public ::testing::TestWithParam<RendererKind> {
protected:
	void SetUp() override {
		plat::detail::PreferRenderer(GetParam());
		plat::UseSdlBackend();
		ASSERT_TRUE(plat::Graphics(64, 64))
		    << "No SDL renderer could be opened headless (SDL_VIDEODRIVER=offscreen needs Mesa's EGL)";
		plat::ResetDrawState();
	}
	void TearDown() override {
		plat::SetRenderTarget(nullptr);
		plat::EndGraphics();
		plat::detail::PreferRenderer(RendererKind::Best);
	}
	bool Software() const { return GetParam() == RendererKind::SdlSoftware; }
	static plat::SdlRenderer& Sdl() { return dynamic_cast<plat::SdlRenderer&>(plat::CurrentRenderer()); }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Renderers, GraphicsRenderTest,
                         ::testing::Values(RendererKind::SdlOpenGl, RendererKind::Raster, RendererKind::SdlSoftware),
                         [](const auto& info) {
	                         return info.param == RendererKind::SdlOpenGl ? "Accelerated"
	                                : info.param == RendererKind::Raster  ? "Raster"
	                                                                      : "Software";
                         });

TEST_P(GraphicsRenderTest, TheRendererAskedForIsTheOneOpened) {
	EXPECT_EQ(Sdl().Accelerated(), GetParam() == RendererKind::SdlOpenGl) << Sdl().Name();
	EXPECT_EQ(Sdl().CustomBlendSupported(), !Software());
	EXPECT_EQ(plat::GraphicsWidth(), 64);
	const plat::PixmapPtr all = plat::GrabBackBuffer();
	ASSERT_TRUE(all);
	EXPECT_EQ(all->width, 64);
	EXPECT_TRUE(std::all_of(all->pixels.begin(), all->pixels.end(), [](uint32_t p) { return (p >> 24) == 255; }));
}

TEST_P(GraphicsRenderTest, EachBlendModeGivesItsPixel) {
	const Rgb dst = {200, 100, 40};
	const Rgb src = {60, 180, 255};
	using Formula = std::function<int(int d, int s, float a)>;
	const Formula over = [](int d, int s, float a) { return static_cast<int>(d + (s - d) * a); };
	const Formula add = [](int d, int s, float a) { return std::min(255, static_cast<int>(d + s * a)); };
	const Formula multiply = [](int d, int s, float a) { return static_cast<int>(d * (1 - a) + d * s / 255.0f * a); };
	const Formula twice = [](int d, int s, float) { return std::min(255, 2 * d * s / 255); };
	const Formula keep = [](int d, int, float) { return d; };
	const Formula replace = [](int, int s, float) { return s; };
	const struct {
		const char* name;
		int blend;
		int srcAlpha;
		float drawAlpha;
		Formula expected; // of destination, source and the combined alpha
	} cases[] = {
	    {"mask, passing the test", plat::MASKBLEND, 200, 1, replace},
	    {"mask, failing on the picture's alpha", plat::MASKBLEND, 100, 1, keep},
	    {"mask, failing on the draw alpha", plat::MASKBLEND, 255, 0.4f, keep},
	    {"solid", plat::SOLIDBLEND, 128, 0.5f, replace},
	    {"alpha", plat::ALPHABLEND, 255, 0.5f, over},
	    {"alpha from the picture", plat::ALPHABLEND, 64, 1, over},
	    // At draw alpha 0 the weighted blends leave the screen alone; solid ignores the draw alpha.
	    {"alpha, gone out", plat::ALPHABLEND, 255, 0, keep},
	    {"light, gone out", plat::LIGHTBLEND, 255, 0, keep},
	    {"shade, gone out", plat::SHADEBLEND, 255, 0, keep},
	    {"solid, at draw alpha 0", plat::SOLIDBLEND, 255, 0, replace},
	    {"light", plat::LIGHTBLEND, 255, 0.6f, add},
	    {"shade", plat::SHADEBLEND, 255, 1, multiply},
	    {"shade, half strength", plat::SHADEBLEND, 128, 1, multiply},
	    {"shade, transparent", plat::SHADEBLEND, 0, 1, keep},
	    // The software renderer has no custom blend: the sixth mode falls back to the multiply of the fifth.
	    {"source x destination x 2", plat::MUL2XBLEND, 255, 1, Software() ? multiply : twice},
	    {"source x destination x 2, transparent", plat::MUL2XBLEND, 0, 1, keep},
	};
	for (const auto& c : cases) {
		const plat::ImagePtr image = Solid(16, 16, plat::ARGB(c.srcAlpha, src[0], src[1], src[2]));
		plat::ResetDrawState();
		Clear(dst);
		plat::SetBlend(c.blend);
		plat::SetAlpha(c.drawAlpha);
		plat::DrawImage(*image, 24, 24);
		const float a = c.srcAlpha / 255.0f * c.drawAlpha;
		const Rgb expected = {c.expected(dst[0], src[0], a), c.expected(dst[1], src[1], a),
		                      c.expected(dst[2], src[2], a)};
		EXPECT_TRUE(Near(ColorAt(32, 32), expected)) << c.name;
		EXPECT_TRUE(Near(ColorAt(8, 8), dst)) << c.name << ": outside the picture";
	}
}

// A filtered picture shows its own texels where each falls on one pixel, and is filtered wherever it is off the pixel
// grid, scaled or turned: a picture half black, half white has a grey seam there and a sharp one on the grid.
TEST_P(GraphicsRenderTest, FilteredPicturesAreSharpOnThePixelGridAndFilteredOffIt) {
	const plat::ImagePtr image = plat::CreateImage(8, 8, 1, plat::FILTEREDIMAGE);
	for (int y = 0; y < 8; ++y)
		for (int x = 0; x < 8; ++x)
			image->frames[0].Set(x, y, x < 4 ? plat::ARGB(255, 0, 0, 0) : plat::ARGB(255, 255, 255, 255));
	plat::ImageChanged(*image);
	auto seam = [&](float x, float scale, float rotation) {
		Clear({255, 0, 0});
		plat::SetScale(scale, scale);
		plat::SetRotation(rotation);
		plat::DrawImage(*image, x, 20);
		plat::ResetDrawState();
		std::vector<int> greys;
		for (int px = 16; px < 48; ++px) {
			const Rgb c = ColorAt(px, 22);
			if (c[0] == c[1] && c[1] == c[2] && c[0] > 16 && c[0] < 240) greys.push_back(c[0]);
		}
		return greys.size();
	};
	// The software renderer samples the nearest texel of a turned or shifted picture.
	if (!Software()) {
		EXPECT_GT(seam(20.5f, 1, 0), 0u) << "half a pixel off";
		EXPECT_GT(seam(20, 1, 10), 0u) << "turned";
	}
	EXPECT_GT(seam(20, 3, 0), 0u) << "scaled";
	EXPECT_EQ(seam(20, 1, 0), 0u) << "on the grid";
	EXPECT_TRUE(Near(ColorAt(23, 22), {0, 0, 0}, 0));
	EXPECT_TRUE(Near(ColorAt(24, 22), {255, 255, 255}, 0));
}

TEST_P(GraphicsRenderTest, ColourTintsAndShapesDrawInIt) {
	Clear({0, 0, 0});
	plat::SetColor(255, 128, 0);
	plat::DrawImage(*Solid(8, 8, 0xFFFFFFFFu), 0, 0);
	EXPECT_TRUE(Near(ColorAt(4, 4), {255, 128, 0}));
	plat::SetColor(0, 0, 255);
	plat::DrawOval(16, 16, 32, 32);
	EXPECT_TRUE(Near(ColorAt(32, 32), {0, 0, 255}));
	EXPECT_TRUE(Near(ColorAt(18, 18), {0, 0, 0})) << "outside the ellipse, inside its box";
	plat::SetColor(0, 255, 0);
	plat::SetLineWidth(5);
	plat::DrawLine(8, 56, 56, 56);
	EXPECT_TRUE(Near(ColorAt(30, 58), {0, 255, 0}));
	EXPECT_TRUE(Near(ColorAt(30, 60), {0, 0, 0}));
	plat::Plot(2, 40);
	EXPECT_TRUE(Near(ColorAt(2, 40), {0, 255, 0}));
	EXPECT_TRUE(Near(ColorAt(3, 40), {0, 0, 0}));
}

TEST_P(GraphicsRenderTest, RotationTurnsClockwiseAndScaleGrowsAboutTheHandle) {
	// Left half red, right half blue; a quarter turn clockwise puts red above the centre and blue below.
	const plat::ImagePtr image = plat::CreateImage(16, 8, 1, 0);
	for (int y = 0; y < 8; ++y)
		for (int x = 0; x < 16; ++x)
			image->frames[0].Set(x, y, x < 8 ? 0xFFFF0000u : 0xFF0000FFu);
	plat::MidHandleImage(*image);
	Clear({0, 0, 0});
	plat::SetRotation(90);
	plat::DrawImage(*image, 32, 32);
	EXPECT_TRUE(Near(ColorAt(32, 27), {255, 0, 0}));
	EXPECT_TRUE(Near(ColorAt(32, 37), {0, 0, 255}));
	EXPECT_TRUE(Near(ColorAt(26, 32), {0, 0, 0})) << "a quarter turn leaves the old width empty";

	Clear({0, 0, 0});
	plat::SetRotation(0);
	plat::SetScale(2, 2);
	plat::DrawImage(*image, 32, 32);
	EXPECT_TRUE(Near(ColorAt(17, 25), {255, 0, 0}));
	EXPECT_TRUE(Near(ColorAt(46, 38), {0, 0, 255}));
	EXPECT_TRUE(Near(ColorAt(32, 42), {0, 0, 0}));
}

TEST_P(GraphicsRenderTest, VirtualResolutionStretchesAndTheViewportClips) {
	Clear({0, 0, 0});
	plat::SetVirtualResolution(32, 32);
	plat::SetColor(255, 255, 255);
	plat::DrawRect(8, 8, 8, 8);
	EXPECT_TRUE(Near(ColorAt(17, 17), {255, 255, 255}));
	EXPECT_TRUE(Near(ColorAt(31, 31), {255, 255, 255}));
	EXPECT_TRUE(Near(ColorAt(33, 33), {0, 0, 0}));

	plat::SetViewport(0, 0, 16, 32);
	plat::SetColor(255, 0, 0);
	plat::DrawRect(0, 0, 32, 32);
	EXPECT_TRUE(Near(ColorAt(30, 50), {255, 0, 0}));
	EXPECT_TRUE(Near(ColorAt(34, 50), {0, 0, 0}));
	Clear({0, 0, 255});
	EXPECT_TRUE(Near(ColorAt(10, 10), {0, 0, 255}));
	EXPECT_TRUE(Near(ColorAt(40, 10), {0, 0, 0})) << "a clear fills the viewport only";
}

TEST_P(GraphicsRenderTest, ImagesSurviveChangesAndAReopen) {
	const plat::ImagePtr image = Solid(8, 8, 0xFF00FF00u);
	Clear({0, 0, 0});
	plat::DrawImage(*image, 0, 0);
	plat::SetBlend(plat::MASKBLEND);
	plat::DrawImage(*image, 16, 0);
	EXPECT_TRUE(Near(ColorAt(4, 4), {0, 255, 0}));

	std::fill(image->frames[0].pixels.begin(), image->frames[0].pixels.end(), 0xFFFF0000u);
	plat::ImageChanged(*image);
	plat::DrawImage(*image, 16, 0);
	EXPECT_TRUE(Near(ColorAt(20, 4), {255, 0, 0})) << "the mask copy follows the new pixels";

	plat::EndGraphics();
	ASSERT_TRUE(plat::Graphics(48, 32));
	plat::ResetDrawState();
	Clear({0, 0, 0});
	plat::DrawImage(*image, 0, 0);
	EXPECT_TRUE(Near(ColorAt(4, 4), {255, 0, 0}));
	ASSERT_TRUE(plat::Graphics(64, 64)) << "a reopen over an open display";
	plat::ResetDrawState();
	Clear({0, 0, 0});
	plat::DrawImage(*image, 0, 0);
	EXPECT_TRUE(Near(ColorAt(4, 4), {255, 0, 0}));
}

// A picture that is only drawn keeps its pixels in the texture alone; whatever reads them later (collisions, the
// blend modes' own copies, a reopen) gets them back exactly, transparent colours included.
TEST_P(GraphicsRenderTest, DrawnPicturesLiveInTheirTexturesAlone) {
	plat::Pixmap source(8, 8);
	for (int y = 0; y < 8; ++y)
		for (int x = 0; x < 8; ++x)
			source.Set(x, y, plat::ARGB(x < 4 ? 255 : (x - 4) * 60, 30 * x, 20 * y, 7 * (x + y)));
	const plat::ImagePtr picture = plat::LoadImage(source, 0);
	ASSERT_TRUE(picture);
	Clear({0, 0, 0});
	plat::DrawImage(*picture, 0, 0);
	EXPECT_TRUE(picture->frames[0].pixels.empty()) << "the texture holds the picture";
	EXPECT_EQ(plat::FramePixels(*picture, 0).pixels, source.pixels);

	const plat::ImagePtr blank = plat::CreateImage(8, 8, 1, 0);
	plat::DrawImage(*blank, 0, 0);
	EXPECT_EQ(blank->frames[0].pixels.size(), 64u) << "a blank image may be written into: it keeps its pixels";

	const plat::ImagePtr again = plat::LoadImage(source, 0);
	plat::DrawImage(*again, 0, 0);
	plat::SetBlend(plat::MASKBLEND);
	plat::DrawImage(*again, 16, 0);
	EXPECT_TRUE(Near(ColorAt(16 + 1, 2), {30, 40, 7 * 3})) << "the mask copy is made from the pixels read back";
	EXPECT_TRUE(Near(ColorAt(16 + 5, 2), {0, 0, 0})) << "alpha 60 fails the mask's test";
	EXPECT_TRUE(again->frames[0].pixels.empty()) << "and given up again";

	plat::EndGraphics();
	EXPECT_EQ(again->frames[0].pixels, source.pixels) << "a closing display gives the pixels back";
	ASSERT_TRUE(plat::Graphics(64, 64));
	Clear({0, 0, 0});
	plat::DrawImage(*again, 0, 0);
	EXPECT_TRUE(Near(ColorAt(2, 3), {60, 60, 35}));
	EXPECT_TRUE(plat::ImagesCollide(*again, 0, 0, 0, *again, 3, 0, 0)) << "collisions read the pixels back";
	EXPECT_EQ(again->frames[0].pixels, source.pixels);
}

// A picture loaded from its file, decoded ahead or not, comes in the order the renderer keeps its textures, and is
// uploaded as it is; whatever reads its pixels gets them in the usual order, and masked and dynamic images get them
// so from the start.
TEST_P(GraphicsRenderTest, PicturesDecodedAheadDrawInTheirColoursAndReadBackAsUsual) {
	plat::test::TempDir dir;
	plat::Pixmap source(8, 8);
	for (int y = 0; y < 8; ++y)
		for (int x = 0; x < 8; ++x)
			source.Set(x, y, x == 7 ? plat::ARGB(255, 255, 0, 255) : plat::ARGB(255, 200, 20 * y, 10 + x));
	const std::string path = dir.File("ahead.png");
	ASSERT_TRUE(plat::SavePixmapPNG(source, path));
	plat::SetMaskColor(255, 0, 255);

	plat::PrefetchPixmaps({path});
	const plat::ImagePtr picture = plat::LoadImage(path, 0);
	const plat::ImagePtr strip = plat::LoadAnimImage(path, 4, 8, 0, 2, 0);
	ASSERT_TRUE(strip);
	// Red first for a GL's textures; our own rasteriser keeps them in the usual order.
	const bool redFirst = GetParam() != RendererKind::Raster;
	EXPECT_EQ(strip->frames[1].redFirst, redFirst);
	EXPECT_EQ(plat::FramePixels(*strip, 1).pixels, source.Window(4, 0, 4, 8).pixels);
	ASSERT_TRUE(picture);
	EXPECT_EQ(picture->frames[0].redFirst, redFirst);
	Clear({0, 0, 0});
	plat::DrawImage(*picture, 0, 0);
	EXPECT_TRUE(Near(ColorAt(2, 3), {200, 60, 12}));
	EXPECT_EQ(plat::FramePixels(*picture, 0).pixels, source.pixels);

	for (int flags : {int(plat::MASKEDIMAGE), int(plat::DYNAMICIMAGE)}) {
		plat::PrefetchPixmaps({path});
		const plat::ImagePtr image = plat::LoadImage(path, flags);
		ASSERT_TRUE(image);
		EXPECT_FALSE(image->frames[0].redFirst) << flags;
		EXPECT_EQ(image->frames[0].Get(2, 3), source.Get(2, 3)) << flags;
		EXPECT_EQ(image->frames[0].Get(7, 0) >> 24, flags == plat::MASKEDIMAGE ? 0u : 255u) << flags;
		plat::DropPrefetchedPixmaps();
	}
	plat::SetMaskColor(0, 0, 0);
}

TEST_P(GraphicsRenderTest, DrawOrderSurvivesBatchingAndFreedImages) {
	const plat::ImagePtr red = Solid(8, 8, 0xFFFF0000u);
	Clear({0, 0, 0});
	for (int i = 0; i < 40; ++i)
		plat::DrawImage(*red, static_cast<float>(i), 0);
	plat::SetColor(0, 0, 255);
	plat::DrawRect(20, 0, 8, 8);
	plat::SetColor(255, 255, 255);
	plat::DrawImage(*red, 24, 0);
	{
		// Drawn, then gone before anything reaches the screen.
		const plat::ImagePtr brief = Solid(4, 4, 0xFF00FF00u);
		plat::DrawImage(*brief, 0, 20);
	}
	EXPECT_TRUE(Near(ColorAt(21, 4), {0, 0, 255}));
	EXPECT_TRUE(Near(ColorAt(26, 4), {255, 0, 0}));
	EXPECT_TRUE(Near(ColorAt(2, 22), {0, 255, 0}));
}

// A large picture drawn one texel to a pixel is cut down to its texels with any alpha in the blends where a
// transparent texel leaves the screen alone, and drawn whole in the others. The screen must be the very one the whole
// picture gives: the same picture with a faint speck in two far corners, which keeps it whole, draws it for
// comparison, every pixel but the specks' own.
TEST_P(GraphicsRenderTest, TransparentMarginsLeftOutChangeNoPixel) {
	constexpr int size = 64;
	plat::Pixmap background(size, size);
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x)
			background.Set(x, y, plat::ARGB(255, 4 * x, 4 * y, 200 - 2 * x));
	const plat::ImagePtr ground = plat::LoadImage(background, 0);
	// Two frames side by side, their content in different places; the margins transparent but coloured, and the
	// content's outermost texels faint, so that a cut one texel too deep or a margin drawn shows.
	plat::Pixmap strip(2 * size, size, plat::ARGB(0, 255, 0, 255));
	auto fill = [&](int frame, int x0, int y0, int x1, int y1) {
		for (int y = y0; y < y1; ++y)
			for (int x = x0; x < x1; ++x) {
				const bool edge = x == x0 || y == y0 || x == x1 - 1 || y == y1 - 1;
				strip.Set(frame * size + x, y, plat::ARGB(edge ? 150 : 255, 255 - 5 * x, 6 * y, 90 + x + y));
			}
	};
	fill(0, 11, 9, 47, 41);
	fill(1, 30, 2, 61, 25);
	plat::Pixmap specked = strip;
	for (int frame : {0, 1}) {
		specked.Set(frame * size, 0, plat::ARGB(1, 0, 0, 0));
		specked.Set(frame * size + size - 1, size - 1, plat::ARGB(1, 0, 0, 0));
	}
	const plat::ImagePtr sparse = plat::LoadAnimImage(strip, size, size, 0, 2, plat::FILTEREDIMAGE);
	const plat::ImagePtr whole = plat::LoadAnimImage(specked, size, size, 0, 2, plat::FILTEREDIMAGE);
	ASSERT_TRUE(sparse && whole);

	const struct {
		const char* name;
		std::function<void(const plat::Image&)> draw;
		std::vector<std::pair<int, int>> specks; // where the whole picture's specks land on the screen
	} draws[] = {
	    {"whole frame", [](const plat::Image& i) { plat::DrawImage(i, 0, 0); }, {{0, 0}, {63, 63}}},
	    {"second frame, partly off the screen", [](const plat::Image& i) { plat::DrawImage(i, -7, 5, 1); }, {}},
	    {"part of the frame", [](const plat::Image& i) { plat::DrawSubImageRect(i, 3, 4, 30, 40, 20, 5, 30, 40); }, {}},
	};
	const int blends[] = {plat::ALPHABLEND, plat::LIGHTBLEND, plat::SHADEBLEND,
	                      plat::MASKBLEND,  plat::SOLIDBLEND, plat::MUL2XBLEND};
	for (const auto& d : draws)
		for (const int blend : blends) {
			auto shot = [&](const plat::Image& picture) {
				plat::ResetDrawState();
				plat::SetBlend(plat::SOLIDBLEND);
				plat::DrawImage(*ground, 0, 0);
				plat::SetBlend(blend);
				plat::SetAlpha(0.8f);
				d.draw(picture);
				return plat::GrabBackBuffer();
			};
			const plat::PixmapPtr cut = shot(*sparse), reference = shot(*whole);
			ASSERT_TRUE(cut && reference);
			for (const auto& [x, y] : d.specks)
				cut->Set(x, y, reference->Get(x, y));
			int differing = 0;
			for (size_t i = 0; i < cut->pixels.size(); ++i)
				differing += cut->pixels[i] != reference->pixels[i];
			EXPECT_EQ(differing, 0) << d.name << ", blend " << blend;
		}
}

// What is left out follows the picture: pixels changed by hand, or drawn into it as a render target, outside the
// texels it had when first drawn show the next time it is drawn.
TEST_P(GraphicsRenderTest, LeftOutMarginsFollowThePictureAsItChanges) {
	ASSERT_TRUE(plat::RenderTargetsSupported());
	const plat::ImagePtr picture = plat::CreateImage(64, 64, 1, 0);
	auto show = [&] {
		plat::ResetDrawState();
		Clear({0, 0, 0});
		plat::DrawImage(*picture, 0, 0);
	};
	show(); // all transparent: nothing of it is drawn
	EXPECT_TRUE(Near(ColorAt(5, 5), {0, 0, 0}));
	for (int y = 4; y < 8; ++y)
		for (int x = 4; x < 8; ++x)
			picture->frames[0].Set(x, y, 0xFFFF0000u);
	plat::ImageChanged(*picture);
	show();
	EXPECT_TRUE(Near(ColorAt(5, 5), {255, 0, 0})) << "pixels set by hand";
	EXPECT_TRUE(Near(ColorAt(50, 50), {0, 0, 0}));
	plat::SetRenderTarget(picture);
	plat::SetColor(0, 255, 0);
	plat::DrawRect(48, 48, 8, 8);
	plat::SetRenderTarget(nullptr);
	show();
	EXPECT_TRUE(Near(ColorAt(50, 50), {0, 255, 0})) << "drawn into it as a render target";
	EXPECT_TRUE(Near(ColorAt(5, 5), {255, 0, 0}));
}

TEST_P(GraphicsRenderTest, RenderTargetsKeepWhatWasDrawnIntoThem) {
	ASSERT_TRUE(plat::RenderTargetsSupported());
	const plat::ImagePtr target = plat::CreateImage(16, 16, 1, 0);
	plat::SetRenderTarget(target);
	plat::SetColor(255, 0, 0);
	plat::DrawRect(4, 4, 8, 8);
	plat::SetRenderTarget(nullptr);
	EXPECT_EQ(target->frames[0].Get(6, 6), 0xFFFF0000u);
	EXPECT_EQ(target->frames[0].Get(1, 1) >> 24, 0u) << "untouched pixels stay transparent";

	plat::ResetDrawState();
	Clear({0, 0, 64});
	plat::DrawImage(*target, 32, 32);
	EXPECT_TRUE(Near(ColorAt(40, 40), {255, 0, 0}));
	EXPECT_TRUE(Near(ColorAt(33, 33), {0, 0, 64}));

	{
		// Left as the target by its only owner: the layer keeps it until the display closes.
		const plat::ImagePtr abandoned = plat::CreateImage(8, 8, 1, 0);
		plat::SetRenderTarget(abandoned);
		plat::DrawRect(0, 0, 4, 4);
	}
	plat::EndGraphics();
	ASSERT_TRUE(plat::Graphics(64, 64));
	Clear({0, 0, 0});
	plat::DrawImage(*target, 0, 0);
	EXPECT_TRUE(Near(ColorAt(8, 8), {255, 0, 0})) << "the drawing outlives the renderer";
}

TEST_P(GraphicsRenderTest, BuiltinTextShowsOnScreen) {
	Clear({0, 0, 0});
	plat::SetImageFont(nullptr);
	plat::DrawText("H", 0, 0);
	const plat::PixmapPtr cell = plat::GrabBackBuffer(0, 0, plat::TextWidth("H"), plat::TextHeight("H"));
	ASSERT_TRUE(cell);
	const auto lit = std::count_if(cell->pixels.begin(), cell->pixels.end(),
	                               [](uint32_t p) { return (p & 0xFFFFFFu) == 0xFFFFFFu; });
	EXPECT_GT(lit, 40);
	EXPECT_LT(lit, static_cast<long>(cell->pixels.size()) / 2);
}

TEST(GraphicsWindow, ModesFullScreenAndWindowServicesWorkHeadless) {
	plat::UseSdlBackend();
	const std::vector<plat::DisplayMode> modes = plat::GraphicsModes();
	ASSERT_FALSE(modes.empty()) << "the game refuses to start without a display mode";
	EXPECT_EQ(plat::CountGraphicsModes(), static_cast<int>(modes.size()));
	const plat::DisplayMode mode = modes.front();
	EXPECT_GT(mode.width, 0);
	EXPECT_TRUE(plat::GraphicsModeExists(mode.width, mode.height, mode.depth, mode.hertz));
	EXPECT_TRUE(plat::DriverAvailable(plat::Driver::Direct3D9));

	ASSERT_TRUE(plat::Graphics(mode.width, mode.height, mode.depth, mode.hertz));
	EXPECT_EQ(plat::GraphicsWidth(), mode.width);
	EXPECT_EQ(plat::GraphicsDepth(), mode.depth);
	EXPECT_FALSE(plat::Graphics(mode.width + 7, mode.height, 32)) << "a full-screen size the display does not list";
	EXPECT_FALSE(plat::GraphicsOpen()) << "a failed open leaves nothing open";

	ASSERT_TRUE(plat::Graphics(320, 200, 0, 60, plat::GRAPHICS_BORDERLESS));
	EXPECT_EQ(plat::GraphicsDepth(), 0);
	plat::SetWindowTitle("Karnwyth test");
	plat::CentreWindow();
	int x = -1, y = -1;
	plat::GetClientPosition(x, y);
	EXPECT_GE(x, 0);
	plat::HideMouse();
	plat::ShowMouse();
	plat::MoveMouse(10, 10);
	plat::Flip(0);
	plat::Flip(1);
	plat::EndGraphics();
	EXPECT_FALSE(plat::GraphicsOpen());
}
