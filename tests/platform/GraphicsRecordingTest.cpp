// The drawing layer through the recording backend: where shapes land under handle, scale, rotation, origin and
// virtual resolution, the state each call records, the letterbox and the mapping of the mouse back.

#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

struct Point {
	float x, y;
};

class GraphicsRecordingTest : public ::testing::Test {
  protected:
	void SetUp() override { Open(1920, 1080); }
	// Puts the backend back last, after the draw state and target that a test may have left
	// changed.
	void TearDown() override {
		plat::ResetDrawState();
		plat::SetRenderTarget(nullptr);
		plat::UseSdlBackend();
	}
	// Tests call this again for another output size, so it also brings the draw state back to
	// known values. The line width is set by hand because a test may leave it at another value,
	// such as 0.1.
	void Open(int w, int h) {
		plat::UseRecordingBackend(w, h);
		plat::ResetDrawState();
		plat::SetLineWidth(1);
	}
	// Needs the recording backend in place, as SetUp leaves it, because the pointer is
	// dereferenced at once.
	static plat::RecordingRenderer& Rec() { return *plat::CurrentRecording(); }
	// Needs at least one recorded call. Each draw that records something becomes the new last one,
	// so a call has to be checked before the next is made.
	static const plat::RecordedCall& Last() { return Rec().Calls().back(); }
	static Point Corner(int i) {
		return Point{Last().vertices[static_cast<size_t>(i)].x, Last().vertices[static_cast<size_t>(i)].y};
	}
	static void ExpectCorners(std::initializer_list<Point> expected, const char* what) {
		// A wrong count ends this helper before Corner could index past the vertices, but the
		// calling test goes on.
		ASSERT_EQ(Last().vertices.size(), expected.size()) << what;
		int i = 0;
		for (const Point& p : expected) {
			EXPECT_NEAR(Corner(i).x, p.x, 1e-3) << what << " corner " << i;
			EXPECT_NEAR(Corner(i).y, p.y, 1e-3) << what << " corner " << i;
			++i;
		}
	}
};

// The pixels stay as created, since these tests look at geometry and state rather than at picture
// contents.
plat::ImagePtr Picture(int w, int h, int frames = 1) {
	return plat::CreateImage(w, h, frames, 0);
}

} // namespace

TEST_F(GraphicsRecordingTest, ImageCornersFollowHandleScaleAndRotation) {
	// A 100 x 50 picture drawn at (200, 100); corners in drawing order: top-left, top-right, bottom-right, bottom-left.
	const plat::ImagePtr image = Picture(100, 50);
	// Each corner is (corner - handle) x scale, then turned, then moved to (200, 100). Scaled
	// about the handle, the top-left is (0 - 50) x 2 + 200 = 100 and (0 - 25) x 0.5 + 100 = 87.5.
	// In the quarter turn its offset (-50, -25) becomes (25, -50), giving (225, 50). Mirroring
	// keeps the corner order, so that list starts on the right.
	const struct {
		const char* name;
		float hx, hy, sx, sy, rotation;
		std::initializer_list<Point> corners;
	} cases[] = {
	    {"plain", 0, 0, 1, 1, 0, {{200, 100}, {300, 100}, {300, 150}, {200, 150}}},
	    {"mid handle", 50, 25, 1, 1, 0, {{150, 75}, {250, 75}, {250, 125}, {150, 125}}},
	    {"scaled about the handle", 50, 25, 2, 0.5f, 0, {{100, 87.5f}, {300, 87.5f}, {300, 112.5f}, {100, 112.5f}}},
	    // A quarter turn clockwise on screen: the top edge now runs downwards on the right.
	    {"quarter turn", 50, 25, 1, 1, 90, {{225, 50}, {225, 150}, {175, 150}, {175, 50}}},
	    {"half turn about the top-left", 0, 0, 1, 1, 180, {{200, 100}, {100, 100}, {100, 50}, {200, 50}}},
	    {"mirrored", 0, 0, -1, 1, 0, {{200, 100}, {100, 100}, {100, 150}, {200, 150}}},
	};
	for (const auto& c : cases) {
		plat::SetImageHandle(*image, c.hx, c.hy);
		plat::SetScale(c.sx, c.sy);
		plat::SetRotation(c.rotation);
		plat::DrawImage(*image, 200, 100);
		ExpectCorners(c.corners, c.name);
	}
}

TEST_F(GraphicsRecordingTest, OriginIsAddedAndTheLogicalScreenStretchedOverTheOutput) {
	Open(1280, 720);
	plat::SetVirtualResolution(1920, 1080);
	plat::SetOrigin(30, -15);
	const plat::ImagePtr image = Picture(60, 30);
	plat::DrawImage(*image, 300, 150);
	// (300 + 30, 150 - 15) x 2/3
	ExpectCorners({{220, 90}, {260, 90}, {260, 110}, {220, 110}}, "stretched");
	// The recorded state keeps the origin in logical units, before the stretch by 2/3.
	EXPECT_EQ(Last().call.state.originX, 30);
	// The mouse goes the other way, by 1920 / 1280 = 1.5, and the origin is not taken off: 640
	// becomes 960.
	EXPECT_FLOAT_EQ(plat::VirtualMouseX(640), 960);
	EXPECT_FLOAT_EQ(plat::VirtualMouseY(720), 1080);
}

TEST_F(GraphicsRecordingTest, ViewportBecomesTheClipInRealPixels) {
	Open(1280, 720);
	plat::SetVirtualResolution(1920, 1080);
	int x, y, w, h;
	plat::GetViewport(x, y, w, h);
	EXPECT_EQ(w, 1920); // a new virtual resolution opens the viewport over all of it
	plat::SetViewport(300, 150, 600, 300);
	plat::DrawRect(0, 0, 10, 10);
	EXPECT_EQ(Last().call.clip, (plat::ClipRect{200, 100, 400, 200}));
	plat::SetViewport(1800, 1000, 500, 500);
	plat::DrawRect(0, 0, 10, 10);
	// 1800 x 2/3 = 1200 leaves 80 of the 1280 columns; 1000 x 2/3 rounds to 667 and leaves 53 of
	// the 720 rows.
	EXPECT_EQ(Last().call.clip, (plat::ClipRect{1200, 667, 80, 53})) << "clipped to the output";
}

TEST_F(GraphicsRecordingTest, CallsRecordTheClampedState) {
	const plat::ImagePtr image = Picture(8, 8, 3);
	plat::SetColor(300, -5, 128);
	plat::SetAlpha(1.7f);
	plat::SetBlend(plat::MUL2XBLEND);
	plat::SetScale(2, 3);
	plat::SetRotation(45);
	// This handle belongs to shapes and text. It is recorded in the state, while the image's own
	// handle of 0 is what places the picture.
	plat::SetHandle(4, 5);
	plat::SetOrigin(7, 8);
	plat::DrawImage(*image, 10, 20, 2);
	const plat::DrawCall& call = Last().call;
	EXPECT_EQ(call.kind, plat::DrawKind::Image);
	EXPECT_EQ(call.imageId, image->id);
	EXPECT_EQ(call.frame, 2);
	EXPECT_EQ(call.state.red, 255);
	EXPECT_EQ(call.state.green, 0);
	EXPECT_EQ(call.state.blue, 128);
	EXPECT_EQ(call.state.alpha, 1);
	EXPECT_EQ(call.state.blend, plat::MUL2XBLEND);
	EXPECT_EQ(call.state.scaleY, 3);
	EXPECT_EQ(call.state.rotation, 45);
	EXPECT_EQ(call.state.handleX, 4);
	EXPECT_EQ(call.handleX, 0) << "images use their own handle";
	EXPECT_EQ(call.state.originY, 8);

	plat::SetAlpha(-1);
	EXPECT_EQ(plat::GetAlpha(), 0);
	// A NaN compares false with everything, so a clamp made of plain comparisons could let it
	// through into the state.
	plat::SetAlpha(std::nanf(""));
	EXPECT_EQ(plat::GetAlpha(), 0);
	plat::SetBlend(0);
	EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
	// The picture has frames 0 to 2, so 3 and -1 are the nearest indices outside either end.
	plat::DrawImage(*image, 0, 0, 3);
	plat::DrawImage(*image, 0, 0, -1);
	EXPECT_EQ(Rec().Calls().size(), 1u) << "frames out of range draw nothing";
}

TEST_F(GraphicsRecordingTest, SubRectanglesAndStretchedImages) {
	const plat::ImagePtr image = Picture(40, 20);
	plat::SetImageHandle(*image, 20, 10);
	// The handle is stretched along with the picture: 20 x 80 / 40 = 40 across and 10 x 10 / 20 =
	// 5 down, which puts the top-left at (60, 95).
	plat::DrawImageRect(*image, 100, 100, 80, 10);
	EXPECT_EQ(Last().call.handleX, 40);
	EXPECT_EQ(Last().call.handleY, 5);
	ExpectCorners({{60, 95}, {140, 95}, {140, 105}, {60, 105}}, "stretched with its handle");

	// Draws the 10 x 10 source area at (10, 5) as 20 x 10. The handle (2, 3) passed here is used
	// as it is, in place of the image's own (20, 10), so the top-left is (98, 97). Texture
	// coordinates are fractions of the 40 x 20 picture: u runs from 10 / 40 to 20 / 40, v from 5 /
	// 20 to 15 / 20.
	plat::DrawSubImageRect(*image, 100, 100, 20, 10, 10, 5, 10, 10, 2, 3);
	const auto& v = Last().vertices;
	EXPECT_FLOAT_EQ(v[0].x, 98);
	EXPECT_FLOAT_EQ(v[0].y, 97);
	EXPECT_FLOAT_EQ(v[0].u, 0.25f);
	EXPECT_FLOAT_EQ(v[0].v, 0.25f);
	EXPECT_FLOAT_EQ(v[2].u, 0.5f);
	EXPECT_FLOAT_EQ(v[2].v, 0.75f);
	EXPECT_EQ(Last().call.srcX, 10);
}

TEST_F(GraphicsRecordingTest, ShapesUseTheStateHandleAndTransform) {
	plat::SetHandle(5, 5);
	plat::SetScale(2, 2);
	// (0 - 5) x 2 + 100 = 90 and (10 - 5) x 2 + 100 = 110: the handle sits at the middle, so
	// doubling grows the shape evenly around (100, 100).
	plat::DrawRect(100, 100, 10, 10);
	ExpectCorners({{90, 90}, {110, 90}, {110, 110}, {90, 110}}, "rect");

	plat::DrawOval(100, 100, 10, 10);
	// Every rim point of the fan lies on the circle of radius 10 around (100, 100).
	const auto& rim = Last().vertices;
	// Vertex 0 is the hub of the fan, not a rim point, so the radius check starts at index 1.
	EXPECT_NEAR(rim[0].x, 100, 1e-3);
	for (size_t i = 1; i < rim.size(); ++i)
		EXPECT_NEAR(std::hypot(rim[i].x - 100, rim[i].y - 100), 10, 1e-3);

	plat::Plot(50, 60);
	ExpectCorners({{50, 60}, {51, 60}, {51, 61}, {50, 61}}, "a point ignores scale and handle");
}

TEST_F(GraphicsRecordingTest, LinesRunBetweenPixelCentresWithTheirWidth) {
	plat::SetLineWidth(4);
	// The centres are (10.5, 20.5) and (30.5, 20.5). Half the width, 2, is added on both sides and
	// beyond both ends, giving x 8.5 to 32.5 and y 18.5 to 22.5. Leaving out the last pixel drops
	// the extension at the far end, so the line stops at 30.5.
	plat::DrawLine(10, 20, 30, 20);
	ExpectCorners({{8.5f, 22.5f}, {32.5f, 22.5f}, {32.5f, 18.5f}, {8.5f, 18.5f}}, "with the last pixel");
	plat::DrawLine(10, 20, 30, 20, false);
	EXPECT_NEAR(Corner(1).x, 30.5f, 1e-3) << "without the last pixel";
	plat::SetLineWidth(0.1f);
	// With both ends on one pixel, the length comes from the end extensions alone: a width raised
	// to 1 gives 0.5 + 0.5.
	plat::DrawLine(0, 0, 0, 0);
	EXPECT_NEAR(Corner(1).x - Corner(0).x, 1, 1e-3) << "never thinner than a real pixel";
}

TEST_F(GraphicsRecordingTest, ClearFillsTheViewportInTheClearColour) {
	plat::SetClsColor(10, 20, 300);
	plat::SetViewport(100, 50, 200, 100);
	// A draw colour unlike the clear colour shows that Cls neither uses nor changes it.
	plat::SetColor(1, 2, 3);
	plat::Cls();
	const plat::DrawCall& call = Last().call;
	EXPECT_EQ(call.kind, plat::DrawKind::Clear);
	EXPECT_EQ(call.state.blue, 255);
	EXPECT_EQ(call.state.blend, plat::SOLIDBLEND);
	ExpectCorners({{100, 50}, {300, 50}, {300, 150}, {100, 150}}, "clear");
	int r, g, b;
	plat::GetColor(r, g, b);
	EXPECT_EQ(r, 1) << "the draw colour is untouched";
	// 10, 20 and the clamped 255 are 0A, 14 and FF under full alpha. The point (0, 0) lies outside
	// the viewport, yet the recorder's grabbed picture has the clear colour there too.
	EXPECT_EQ(plat::GrabBackBuffer()->Get(0, 0), 0xFF0A14FFu);
}

TEST_F(GraphicsRecordingTest, GraphicsSizesTheRecordingSurface) {
	// Set away from zero so that the check below proves Graphics resets it; the virtual resolution
	// likewise follows the new size.
	plat::SetOrigin(5, 5);
	ASSERT_TRUE(plat::Graphics(800, 600));
	EXPECT_TRUE(plat::GraphicsOpen());
	EXPECT_EQ(plat::GraphicsWidth(), 800);
	EXPECT_EQ(plat::GraphicsHeight(), 600);
	EXPECT_EQ(plat::VirtualResolutionWidth(), 800);
	float ox, oy;
	plat::GetOrigin(ox, oy);
	EXPECT_EQ(ox, 0);
	EXPECT_TRUE(plat::GraphicsModeExists(800, 600, 32));
	plat::Flip(0);
	EXPECT_EQ(Rec().Flips(), 1);
	EXPECT_EQ(Rec().LastSync(), 0);
	plat::EndGraphics();
	EXPECT_FALSE(plat::GraphicsOpen());
}

TEST_F(GraphicsRecordingTest, RenderTargetsDrawInTheImagesOwnPixels) {
	Open(1280, 720);
	plat::SetVirtualResolution(1920, 1080);
	const plat::ImagePtr target = Picture(64, 32);
	ASSERT_TRUE(plat::RenderTargetsSupported());
	plat::SetRenderTarget(target);
	EXPECT_EQ(Rec().TargetId(), target->id);
	// While an image is the target, the 2/3 stretch of the virtual resolution does not apply, so
	// 10 stays 10. Back on the screen, whose target id is 0, it applies again and 30 lands at 20.
	plat::DrawRect(10, 10, 5, 5);
	EXPECT_FLOAT_EQ(Corner(0).x, 10);
	plat::SetRenderTarget(nullptr);
	EXPECT_EQ(Rec().TargetId(), 0u);
	plat::DrawRect(30, 30, 5, 5);
	EXPECT_FLOAT_EQ(Corner(0).x, 20);
}

TEST_F(GraphicsRecordingTest, LetterboxKeepsTheLogicalScreenUndistorted) {
	const struct {
		// The scale is the smaller of w / 1920 and h / 1080, the virtual size is the window
		// divided by it, and each offset is half of what exceeds 1920 x 1080. For 1280 x 1024 the
		// scale is 2/3, the virtual height 1024 x 1.5 = 1536 and the offset (1536 - 1080) / 2 =
		// 228.
		int w, h;
		float virtualW, virtualH, offsetX, offsetY, scale;
	} cases[] = {
	    {1280, 720, 1920, 1080, 0, 0, 2.0f / 3},          // exactly 16:9
	    {1920, 1080, 1920, 1080, 0, 0, 1},                // exactly 16:9, no scaling
	    {2560, 1080, 2560, 1080, 320, 0, 1},              // wider: bars left and right
	    {1000, 1000, 1920, 1920, 0, 420, 1000.0f / 1920}, // taller: bars above and below
	    {1280, 1024, 1920, 1536, 0, 228, 2.0f / 3},       // 5:4
	};
	for (const auto& c : cases) {
		const plat::Letterbox box = plat::ComputeLetterbox(c.w, c.h, 1920, 1080);
		EXPECT_NEAR(box.virtualWidth, c.virtualW, 1e-3) << c.w << "x" << c.h;
		EXPECT_NEAR(box.virtualHeight, c.virtualH, 1e-3) << c.w << "x" << c.h;
		EXPECT_NEAR(box.offsetX, c.offsetX, 1e-3) << c.w << "x" << c.h;
		EXPECT_NEAR(box.offsetY, c.offsetY, 1e-3) << c.w << "x" << c.h;
		EXPECT_NEAR(box.scale, c.scale, 1e-6) << c.w << "x" << c.h;

		// Logical (0, 0)..(1920, 1080) covers exactly the picture, centred in the window, clipped to it.
		Open(c.w, c.h);
		// Has to come after Open, which resets the draw state that this sets up.
		plat::ApplyLetterbox(box);
		plat::DrawRect(0, 0, 1920, 1080);
		// For 1280 x 1024 the picture is 1280 x 720, so it runs from y = 152 to y = 872.
		const float pictureW = 1920 * c.scale, pictureH = 1080 * c.scale;
		EXPECT_NEAR(Corner(0).x, (c.w - pictureW) / 2, 1e-2);
		EXPECT_NEAR(Corner(0).y, (c.h - pictureH) / 2, 1e-2);
		EXPECT_NEAR(Corner(2).x, (c.w + pictureW) / 2, 1e-2);
		EXPECT_NEAR(Corner(2).y, (c.h + pictureH) / 2, 1e-2);
		const plat::ClipRect clip = Last().call.clip;
		// The clip is in whole pixels, hence the tolerance of 1 where the picture's edge falls
		// between two.
		EXPECT_NEAR(clip.x, (c.w - pictureW) / 2, 1);
		EXPECT_NEAR(clip.w, pictureW, 1);
		EXPECT_NEAR(clip.h, pictureH, 1);

		// The window's centre is the logical centre; a window corner lies in a bar, off the logical screen.
		float lx, ly;
		plat::LetterboxMouse(box, c.w / 2, c.h / 2, lx, ly);
		EXPECT_NEAR(lx, 960, 0.01);
		EXPECT_NEAR(ly, 540, 0.01);
		plat::LetterboxMouse(box, 0, 0, lx, ly);
		// Window (0, 0) maps to minus the offsets, for example (0, -228) at 1280 x 1024, so a
		// click in a bar gets coordinates outside the logical screen instead of being pulled to
		// its edge.
		EXPECT_NEAR(lx, -c.offsetX, 0.01);
		EXPECT_NEAR(ly, -c.offsetY, 0.01);
	}
}

TEST_F(GraphicsRecordingTest, BuiltinFontMeasuresAndLooksUpGlyphs) {
	// Passing null selects the built-in font, so the test does not depend on a font chosen
	// earlier.
	plat::SetImageFont(nullptr);
	const plat::ImageFontPtr font = plat::GetImageFont();
	ASSERT_EQ(font, plat::BuiltinFont());
	const int advance = font->GetGlyph('A')->advance;
	EXPECT_GT(advance, 0);
	EXPECT_EQ(plat::TextWidth("Hello"), 5 * advance);
	EXPECT_EQ(plat::TextHeight("x"), font->height);
	EXPECT_EQ(font->CharToGlyph('A'), 'A');
	EXPECT_EQ(font->GetGlyph(' ')->frame, -1) << "a space has advance but no picture";
	// Characters the font lacks (Latin-1 letters, beyond Latin-1, bytes of broken UTF-8) show the fallback box.
	EXPECT_EQ(font->CharToGlyph(0xE9), font->fallback);
	EXPECT_EQ(font->CharToGlyph(0x263A), font->fallback);
	// C3 A9 is one two-byte character, so the text counts four glyphs, not five.
	EXPECT_EQ(plat::TextWidth("caf\xC3\xA9"), 4 * advance);
	// A three-byte character cut short after two bytes shows one box for each stray byte. The
	// whole four-byte sequence on the next line takes a single box, followed by the exclamation
	// mark.
	EXPECT_EQ(plat::TextWidth("\xE2\x98"), 2 * advance);
	EXPECT_EQ(plat::TextWidth("\xF0\x9F\x99\x82!"), 2 * advance);
	EXPECT_EQ(plat::BuiltinFont(2)->GetGlyph('A')->advance, 2 * advance);
	EXPECT_EQ(plat::BuiltinFont(2)->height, 2 * font->height);
	// Every printable ASCII character has a picture of its own.
	for (int ch = 33; ch < 127; ++ch)
		EXPECT_GE(font->GetGlyph(font->CharToGlyph(ch))->frame, 0) << ch;
}

TEST_F(GraphicsRecordingTest, TextIsOneCallWithAQuadPerVisibleGlyph) {
	plat::SetImageFont(nullptr);
	const int advance = plat::TextWidth("A");
	plat::SetHandle(static_cast<float>(advance), 0);
	plat::SetScale(2, 2);
	plat::DrawText("A b", 100, 50);
	const plat::RecordedCall& rec = Last();
	EXPECT_EQ(rec.call.kind, plat::DrawKind::Text);
	EXPECT_EQ(rec.call.text, "A b");
	EXPECT_EQ(rec.call.imageId, plat::GetImageFont()->image->id);
	// The recorded width is the unscaled one: three advances, the space included, although the
	// scale is 2.
	EXPECT_EQ(rec.call.w, 3.0f * advance);
	ASSERT_EQ(rec.vertices.size(), 8u) << "the space draws nothing";
	// Handle one glyph in, doubled: the first glyph starts one doubled advance left of x; 'b' two advances on.
	EXPECT_FLOAT_EQ(rec.vertices[0].x, 100.0f - 2 * advance);
	// Vertex 4 opens the quad of 'b', which starts two advances into the text: (2 - 1) x 2 = 2
	// advances right of x.
	EXPECT_FLOAT_EQ(rec.vertices[4].x, 100.0f + 2 * advance);
}

TEST_F(GraphicsRecordingTest, FontsAreCutFromAGlyphGrid) {
	// Four by two cells of 6 x 8 for 'A'..'H', white marks on an opaque black sheet; the cell of 'C' is blank.
	plat::Pixmap sheet(24, 16, 0xFF000000u);
	// Each mark sits at (2, 3) within its cell. Cell 5, 'F', is column 1 of row 1, so its mark is
	// at (8, 11) on the sheet.
	for (int cell = 0; cell < 8; ++cell)
		if (cell != 2) sheet.Set((cell % 4) * 6 + 2, (cell / 4) * 8 + 3, 0xFFFFFFFFu);
	// The process id keeps test runs going on at the same time from sharing one file.
	const std::string path = ::testing::TempDir() + "karnwyth-font-" + std::to_string(::getpid()) + ".png";
	ASSERT_TRUE(plat::SavePixmapPNG(sheet, path));
	const plat::ImageFontPtr font = plat::LoadImageFont(path, 6, 8, 'A');
	// The file goes before the font is examined, so everything checked below comes from what was
	// loaded.
	std::remove(path.c_str());
	ASSERT_TRUE(font);
	EXPECT_EQ(font->height, 8);
	EXPECT_EQ(font->GetGlyph('A')->frame, 0);
	EXPECT_EQ(font->GetGlyph('F')->frame, 5);
	EXPECT_EQ(font->GetGlyph('C')->frame, -1);
	EXPECT_EQ(font->GetGlyph('C')->advance, 6) << "a blank cell still advances";
	// The grid of 4 x 2 holds eight glyphs, 'A' to 'H'; 'I' would be index 8, the first one past
	// it.
	EXPECT_EQ(font->CharToGlyph('I'), -1) << "past the grid there is no glyph and no fallback";
	EXPECT_EQ(font->image->frames[5].Get(0, 0), 0u) << "black on an opaque sheet is the background";
	EXPECT_EQ(font->image->frames[5].Get(2, 3), 0xFFFFFFFFu);

	plat::SetImageFont(font);
	// 'A' and the blank 'C' advance 6 each, and 'I', having no glyph, adds nothing.
	EXPECT_EQ(plat::TextWidth("ACI"), 12);
	EXPECT_EQ(plat::TextHeight("A"), 8);
	plat::DrawText("ABC", 0, 0);
	// Two quads of four vertices, for 'A' and 'B'; the blank 'C' draws none.
	EXPECT_EQ(Last().vertices.size(), 8u);
	// Selects the built-in font again, so that the cut font is not left as the current one.
	plat::SetImageFont(nullptr);
	EXPECT_FALSE(plat::LoadImageFont("no/such/font.png", 6, 8, 'A'));
}
