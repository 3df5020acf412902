// The bitmap font: its description file, measuring text, and the glyph rectangles it draws.

#include "toolkit/BitmapFont.h"

#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "tests/support/World.h"
#include "tests/toolkit/FontFixture.h"

#include <cmath>

namespace {

using fontfixture::CharLine;
using fontfixture::SampleDescription;
using fontfixture::WriteFont;

// Writes a small font to disk, loads it through TBitmapFont and checks three stages: how the
// description fills the per-character tables, how the tables give widths, heights and cuts, and
// which glyph rectangles a draw sends to the recording renderer. Load uses one fixed name, so a
// later call replaces the earlier font file. Glyphs reads the recording and empties it, so tests
// draw first and then collect. Expected positions are worked out from A (advance 36, x offset -1)
// and B (advance 32, x offset 2), both 41 high.
class BitmapFontTest : public WorldTest {
protected:
	TBitmapFontPtr Load(const std::string& description) {
		return TBitmapFont::Create(WriteFont(home + "/fonts", "Sample", description), -1, 1, 0);
	}
	// The glyph rectangles drawn since the last call.
	std::vector<plat::DrawCall> Glyphs() {
		std::vector<plat::DrawCall> glyphs;
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			if (recorded.call.kind == plat::DrawKind::SubImage) glyphs.push_back(recorded.call);
		plat::CurrentRecording()->ClearCalls();
		return glyphs;
	}
	void SetUp() override {
		WorldTest::SetUp();
		plat::CurrentRecording()->ClearCalls();
	}
};

TEST_F(BitmapFontTest, ReadsTheGeneratorLayoutByPosition) {
	auto font = Load(SampleDescription());
	EXPECT_EQ(font->ScaleFactor, 1.0);
	EXPECT_EQ(font->TextureW, 128);
	EXPECT_EQ(font->TextureH, 96);
	EXPECT_EQ(font->NumChars, 4);
	EXPECT_EQ(font->NumExtraChars, 1);
	EXPECT_EQ(font->xPos[65], 2);
	EXPECT_EQ(font->yPos[65], 84);
	EXPECT_EQ(font->width[65], 38);
	EXPECT_EQ(font->height[65], 41);
	EXPECT_EQ(font->xOffset[65], -1);
	EXPECT_EQ(font->yOffset[65], 9);
	EXPECT_EQ(font->xAdvance[65], 36);
	EXPECT_EQ(font->DrawOffsetY, -9); // capitals start at the drawing y
	// Codes past the first 256 get slots appended after them: the euro sign, code 8364, is the
	// first extra and lands in 256. A code without a glyph answers 0.
	EXPECT_EQ(font->FindChar(8364), 256);
	EXPECT_EQ(font->xAdvance[256], 22);
	EXPECT_EQ(font->FindChar(8365), 0);
	EXPECT_EQ(font->xAdvance['C'], 0); // listed after the kerning line
	ASSERT_NE(font->Image, nullptr);
	EXPECT_EQ(font->Image->handleX, 0);
	EXPECT_EQ(font->CalcVRAM(), 4 * 128 * 128);
}

TEST_F(BitmapFontTest, ScaleLineAndYAdjustment) {
	struct Case {
		const char* firstLine;
		double scale;
	};
	for (const Case& c :
	     {Case{"scaleF=0.50", 0.5}, Case{"ScaleF=0.25", 0.25}, Case{"SCALEF=2.0", 2.0}, Case{"", 1.0}}) {
		// The scale is applied when measuring, not stored into the tables: at 0.5 the advance of A
		// stays 36 while "AB" measures (36 + 32) * 0.5 = 34.
		auto font = Load(SampleDescription(c.firstLine));
		EXPECT_EQ(font->ScaleFactor, c.scale) << c.firstLine;
		EXPECT_EQ(font->xAdvance[65], 36) << c.firstLine;
		EXPECT_DOUBLE_EQ(font->StringWidth("AB"), 68 * c.scale) << c.firstLine;
	}
	// Reads the file the last loop round left behind, the one with an empty scale line. The
	// adjustment of 3 moves A's offset from 9 to 12 and DrawOffsetY follows to -12, so capitals
	// still start at the drawing y.
	auto adjusted = TBitmapFont::Create(home + "/fonts/Sample", -1, 1, 3);
	EXPECT_EQ(adjusted->yOffset[65], 12);
	EXPECT_EQ(adjusted->DrawOffsetY, -12);
}

// A value that is no finite number makes its line malformed, and a malformed character line is skipped like one
// without an id; the font's other lines still read.
TEST_F(BitmapFontTest, NonFiniteValuesAreRefusedWithTheirLine) {
	const std::string good = CharLine(66, 42, 0, 30, 41, 2, 9, 32);
	// Overwrites as many characters as the value has, so the value must be at least as long as the
	// number it replaces or old digits would stay behind it; that is why some values below end in
	// spaces.
	auto replaced = [](std::string line, const std::string& key, const std::string& value) {
		const size_t at = line.find(key) + key.size();
		line.replace(at, value.size(), value);
		return line;
	};
	for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
	         {"id=", "inf  "}, {"id=", "nan  "}, {"x=", "-inf"}, {"y=", "nan "}, {"width=", "inf"},
	         {"height=", "nan"}, {"xoffset=", "inf"}, {"yoffset=", "nan"}, {"xadvance=", "inf"}}) {
		std::string description = SampleDescription();
		description.replace(description.find(good), good.size(), replaced(good, key, value));
		auto font = Load(description);
		EXPECT_EQ(font->NumChars, 3) << key << value;
		EXPECT_EQ(font->ID[66], 0) << key << value;
		EXPECT_EQ(font->xAdvance[66], 0) << key << value;
		EXPECT_EQ(font->xAdvance[65], 36) << key << value;
	}
	// The capital whose offset places every line: a broken one leaves the placement at the top.
	std::string description = SampleDescription();
	const std::string capital = CharLine(65, 2, 84, 38, 41, -1, 9, 36);
	description.replace(description.find(capital), capital.size(), replaced(capital, "yoffset=", "nan"));
	EXPECT_EQ(Load(description)->DrawOffsetY, 0);
	// A scale or a texture size that is no number leaves the font at its own size.
	for (const char* scale : {"scaleF=inf", "scaleF=nan", "scaleF=-1", "scaleF=0"})
		EXPECT_EQ(Load(SampleDescription(scale))->ScaleFactor, 1.0) << scale;
	description = SampleDescription();
	description.replace(description.find("scaleW=") + 7, 3, "nan");
	EXPECT_EQ(Load(description)->TextureW, 0);
}

TEST_F(BitmapFontTest, ManyExtraCharactersGrowTheTables) {
	std::string description = SampleDescription();
	std::string extra;
	// Codes 300 to 559 make 260 characters, and with the euro sign 261 extras. After the 256
	// direct slots that takes 517, which the 606 slots hold. The advance is the code less 290, so
	// the last one, 559, must read back 269 after the growth.
	for (int id = 300; id < 560; id++)
		extra += CharLine(id, 0, 0, 5, 5, 0, 0, id - 290) + "\n";
	// They go in before the kerning line because character lines after it are not read.
	description.insert(description.find("kernings"), extra);
	auto font = Load(description);
	EXPECT_EQ(font->NumExtraChars, 261);
	EXPECT_EQ(font->ArraySize, 606);
	EXPECT_EQ(font->xAdvance[static_cast<size_t>(font->FindChar(559))], 269);
}

TEST_F(BitmapFontTest, MissingFilesAreFatal) {
	EXPECT_THROW(TBitmapFont::Create(home + "/fonts/None", -1, 1, 0), TFatalError);
	EXPECT_EQ(messages.back(), "Error loading file " + home + "/fonts/None.fnt");
	std::filesystem::create_directories(home + "/fonts");
	// Without the directory this write would fail and the first error would come up again. The
	// temporary stream closes at the end of the statement, so the text is written before Create
	// reads it.
	std::ofstream(home + "/fonts/NoPage.fnt") << SampleDescription();
	EXPECT_THROW(TBitmapFont::Create(home + "/fonts/NoPage", -1, 1, 0), TFatalError);
	EXPECT_EQ(messages.back(), "Error loading bitmap " + home + "/fonts/NoPage.png");
}

TEST_F(BitmapFontTest, MeasuresWidthsHeightsAndTruncation) {
	auto font = Load(SampleDescription());
	EXPECT_EQ(font->StringWidth("AB"), 68);
	EXPECT_EQ(font->StringWidth(" "), 12);
	EXPECT_EQ(font->StringWidth("A\xE2\x82\xAC"), 58); // the euro sign from its extra slot
	EXPECT_EQ(font->StringWidth("AZ"), 36);            // no glyph, no advance
	EXPECT_EQ(font->StringWidth(""), 0);
	font->CharGap = 2;
	// The gap goes between characters, not after the last: 36 + 2 + 32.
	EXPECT_EQ(font->StringWidth("AB"), 70);
	font->CharGap = 0;

	EXPECT_EQ(font->StringHeight("AB"), 41);
	EXPECT_EQ(font->StringHeight(""), 0);
	EXPECT_EQ(font->GetLineGap(), 41);
	// A space takes three quarters of its advance vertically: 41 + 9 + 41 = 91.
	EXPECT_EQ(font->StringHeightVertical("A B"), 41 + 12 * 0.75 + 41);

	EXPECT_EQ(font->TruncateString("ABAB", 70), "AB");
	EXPECT_EQ(font->TruncateString("AB", 1000), "AB");
	EXPECT_EQ(font->TruncateString("", 10), "");
	// With running widths of 36, 58 and 90, the limit of 60 falls after the euro sign, whose three
	// bytes stay together. The literal is split because the B would otherwise be read as another
	// digit of the hex escape.
	EXPECT_EQ(font->TruncateString("A\xE2\x82\xAC"
	                               "B",
	                               60),
	          "A\xE2\x82\xAC");
	EXPECT_FLOAT_EQ(font->CalcReducedScale("ABAB", 68), 0.5f);
	EXPECT_FLOAT_EQ(font->CalcReducedScale("AB", 68), 1.0f);
}

TEST_F(BitmapFontTest, DrawsEachAlignmentFromItsPoint) {
	auto font = Load(SampleDescription());
	struct Case {
		int alignment;
		float firstX, firstY;
	};
	// "AB" is 68 wide; A has x offset -1, and its y offset cancels against DrawOffsetY; the line is 41 high.
	for (const Case& c : {Case{0, 99, 50}, Case{1, 65, 50}, Case{2, 31, 50}, Case{3, 65, 29.5f}}) {
		// With the width of 68 and A's offset of -1: left 100 - 1 = 99, centred 100 - 34 - 1 = 65,
		// right 100 - 68 - 1 = 31. Alignment 3 is centred both ways, so y also rises by half of 41
		// to 29.5.
		font->DrawAligned("AB", 100, 50, c.alignment, 0, 0, 0);
		auto glyphs = Glyphs();
		ASSERT_EQ(glyphs.size(), 2u) << c.alignment;
		EXPECT_FLOAT_EQ(glyphs[0].x, c.firstX) << c.alignment;
		EXPECT_FLOAT_EQ(glyphs[0].y, c.firstY) << c.alignment;
		// The 1 takes back A's offset, then come A's advance and B's own offset: 99 becomes 138.
		EXPECT_FLOAT_EQ(glyphs[1].x, c.firstX + 1 + 36 + 2) << c.alignment;
		EXPECT_EQ(glyphs[0].srcX, 2);
		EXPECT_EQ(glyphs[0].srcY, 84);
		EXPECT_EQ(glyphs[0].w, 38);
		EXPECT_EQ(glyphs[0].h, 41);
	}
	font->DrawAligned("AB", 100, 50, 4, 0, 0, 0);
	EXPECT_TRUE(Glyphs().empty());
	font->DrawAligned("", 100, 50, 0, 0, 0, 0);
	EXPECT_TRUE(Glyphs().empty());

	// A space draws nothing but takes its place: centred, " A" starts half its 48 pixels to the left.
	font->DrawAligned(" A", 100, 50, 1, 0, 0, 0);
	auto glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 1u);
	EXPECT_FLOAT_EQ(glyphs[0].x, 100 - 24 + 12 - 1);
}

TEST_F(BitmapFontTest, RoundsOnlyAtScaleOneAndScalesGlyphs) {
	auto font = Load(SampleDescription());
	font->DrawAligned("B", 10.4, 20.6, 0, 1, 1, 0);
	auto glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 1u);
	EXPECT_EQ(glyphs[0].x, 12);
	EXPECT_EQ(glyphs[0].y, 21);

	// With a scale set, the same call keeps its fraction: the x offset of 2 becomes 3 and the
	// glyph stands at 13.4 instead of 12.
	plat::SetScale(1.5f, 1.5f);
	font->DrawAligned("B", 10.4, 20.6, 0, 1, 1, 0);
	plat::SetScale(1, 1);
	glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 1u);
	EXPECT_FLOAT_EQ(glyphs[0].x, 10.4f + 2 * 1.5f);

	font->ScaleFactor = 0.5;
	font->DrawAligned("AB", 0, 0, 0, 0, 0, 0);
	glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 2u);
	EXPECT_FLOAT_EQ(glyphs[0].w, 19);
	EXPECT_FLOAT_EQ(glyphs[0].h, 20.5f);
	// A's advance of 36 and B's offset of 2 are both halved: 18 + 1 = 19.
	EXPECT_FLOAT_EQ(glyphs[1].x, 36 * 0.5f + 1);
}

TEST_F(BitmapFontTest, DrawsLongTextsExtraSlotsAndColours) {
	auto font = Load(SampleDescription());
	font->DrawAligned(std::string(300, 'A'), 0, 0, 0, 0, 0, 0);
	auto glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 300u);
	EXPECT_FLOAT_EQ(glyphs[299].x, 299 * 36 - 1);

	font->DrawAligned("\xE2\x82\xAC\xE2\x82\xAD"
	                  "A",
	                  0, 0, 0, 0, 0, 0); // the euro sign, then a sign with no glyph
	glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 2u);
	EXPECT_EQ(glyphs[0].srcX, 80);
	EXPECT_FLOAT_EQ(glyphs[1].x, 22 - 1);

	std::vector<TColorPtr> colours{TColor::Create(255, 0, 0), TColor::Create(0, 255, 0)};
	// The colours are dealt out in turn to the drawn glyphs and start again when they run out: red
	// A, green B, red A.
	font->DrawAligned("A BA", 0, 0, 0, 0, 0, 0, colours);
	glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 3u);
	EXPECT_EQ(glyphs[0].state.red, 255);
	EXPECT_EQ(glyphs[1].state.green, 255); // the space took no colour
	EXPECT_EQ(glyphs[2].state.red, 255);
}

TEST_F(BitmapFontTest, ShadowPassIsBlackAtTheShadowOffset) {
	auto font = Load(SampleDescription());
	SetTextShadow(3, 4, 0.5f);
	TextAlpha = 0.8f;
	plat::SetColor(10, 20, 30);
	font->DrawAlignedWithShadow("A", 100, 50, 0, 0, 0);
	auto glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 2u);
	// The shadow is drawn first: 100 - 1 + 3 = 102 across and 50 + 4 down. Its alpha is the text's
	// times the shadow's, 0.8 * 0.5 = 0.4; the text pass then has its own colour and alpha back.
	EXPECT_FLOAT_EQ(glyphs[0].x, 102);
	EXPECT_FLOAT_EQ(glyphs[0].y, 54);
	EXPECT_EQ(glyphs[0].state.red + glyphs[0].state.green + glyphs[0].state.blue, 0);
	EXPECT_FLOAT_EQ(glyphs[0].state.alpha, 0.4f);
	EXPECT_FLOAT_EQ(glyphs[1].x, 99);
	EXPECT_EQ(glyphs[1].state.green, 20);
	EXPECT_FLOAT_EQ(glyphs[1].state.alpha, 0.8f);
	EXPECT_FLOAT_EQ(plat::GetAlpha(), 0.8f);
}

TEST_F(BitmapFontTest, ArcRaisesEachGlyphBySineOfItsPlace) {
	auto font = Load(SampleDescription());
	font->SetCurvature(68, 10);
	font->DrawAligned("AB", 0, 0, 0, 0, 0, 0);
	auto glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 2u);
	// The place of a glyph is the middle of its advance, 18 for A and 36 + 16 = 52 for B, taken as
	// a share of the 68 pixel arc, so the offsets follow half a sine wave 10 high.
	EXPECT_NEAR(glyphs[0].y, std::sin(18.0 / 68 * M_PI) * 10, 1e-4);
	EXPECT_NEAR(glyphs[1].y, std::sin(52.0 / 68 * M_PI) * 10, 1e-4);
	font->ClearCurvature();
	font->DrawAligned("AB", 0, 0, 0, 0, 0, 0);
	EXPECT_EQ(Glyphs()[1].y, 0);
}

TEST_F(BitmapFontTest, RotatedTextPutsOffsetsIntoTheHandleAndKeepsIt) {
	auto font = Load(SampleDescription());
	font->ChangeHandle = 1;
	font->HandleX = 5;
	SetTextShadow(1, 1, 0.5f);
	font->DrawAlignedWithShadow("AB", 100, 50, 0, 0, 0);
	auto glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 4u);
	// Every glyph stands at the drawing point; the handle carries its place. The text over the shadow turns about
	// the same handle as the shadow.
	for (size_t pass = 0; pass < 2; pass++) {
		EXPECT_FLOAT_EQ(glyphs[pass * 2].x, 100 + (pass == 0 ? 1 : 0));
		// A shift to the left is a larger handle: A's offset of -1 gives 5 + 1, and B's place of
		// 36 + 2 gives 5 - 38 = -33. The shadow's shift of 1 goes into the drawing point instead.
		EXPECT_FLOAT_EQ(glyphs[pass * 2].handleX, 5 + 1);
		EXPECT_FLOAT_EQ(glyphs[pass * 2].handleY, 0);
		EXPECT_FLOAT_EQ(glyphs[pass * 2 + 1].handleX, 5 - 36 - 2);
	}
	EXPECT_EQ(font->HandleX, 5);
	font->ResetHandle();
	EXPECT_EQ(font->ChangeHandle, 0);
	EXPECT_EQ(font->HandleX, 0);
}

TEST_F(BitmapFontTest, StringArrayStacksCentresAndSlantsLines) {
	auto font = Load(SampleDescription());
	// A line gap of 0 falls back on the line height of 41.
	font->DrawStringArray({"A", "B", "A"}, 100, 200, 0, 0, 0, 0, 0, 0, 0);
	auto glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 3u);
	EXPECT_FLOAT_EQ(glyphs[1].y, 241);
	EXPECT_FLOAT_EQ(glyphs[2].y, 282);

	// Centred on y: up by half of one line height plus two gaps, rounded.
	font->DrawStringArray({"A", "B", "A"}, 100, 200, 0, 0, 0, 0, 0, 30, 1);
	glyphs = Glyphs();
	// (41 + 2 * 30) / 2 is 50.5, which rounds to 51.
	EXPECT_FLOAT_EQ(glyphs[0].y, 200 - 51);

	plat::SetRotation(45);
	font->DrawStringArray({"A", "A"}, 100, 200, 0, 0, 0, 0, 1, 30, 0);
	plat::SetRotation(0);
	glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 4u); // shadow and text of each line
	// At 45 degrees a line moves as far to the left as it moves down, 30 pixels for one gap. Index
	// 3 is the second line's text, after its shadow.
	EXPECT_NEAR(glyphs[3].x, 99 - 30, 1e-4);
	EXPECT_FLOAT_EQ(glyphs[3].y, 230);
}

TEST_F(BitmapFontTest, RotatedStringArrayTurnsEachLineAboutItsOwnHandle) {
	auto font = Load(SampleDescription());
	font->ChangeHandle = 1;
	font->HandleX = 5;
	plat::SetRotation(30);
	font->DrawStringArray({"A", "A"}, 100, 200, 0, 0, 0, 0, 0, 30, 0);
	plat::SetRotation(0);
	auto glyphs = Glyphs();
	ASSERT_EQ(glyphs.size(), 2u);
	// The first line keeps the caller's handle; the second turns about a handle of its own, from 0.
	EXPECT_FLOAT_EQ(glyphs[0].handleX - glyphs[1].handleX, 5);
	EXPECT_EQ(font->ChangeHandle, 1);
	// The handle is left at 0, not at the caller's 5, so a caller that draws again must set it
	// anew.
	EXPECT_EQ(font->HandleX, 0);
}

} // namespace
