// Fonts and labels: what a label applies, how it measures and wraps, and where its lines are drawn.

#include "toolkit/Label.h"

#include "platform/RecordingRenderer.h"
#include "shell/DrawHelpers.h"
#include "tests/support/World.h"
#include "tests/toolkit/FontFixture.h"

#include <cmath>

namespace {

using fontfixture::EvenFont;

class LabelTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		// Drops whatever the set-up drew, so that the tests can count glyphs from zero.
		plat::CurrentRecording()->ClearCalls();
	}
	// Clears the whole recording, not just the kind asked for, so calls of another kind must be
	// read before drawing on or they are lost.
	std::vector<plat::DrawCall> Calls(plat::DrawKind kind) {
		std::vector<plat::DrawCall> calls;
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			if (recorded.call.kind == kind) calls.push_back(recorded.call);
		plat::CurrentRecording()->ClearCalls();
		return calls;
	}
	// A wrapped label in a font of 10-pixel characters 30 pixels high.
	static TLabelPtr Wrapped(const std::string& text, int width) {
		// The arguments after the text are x, y, alignment, wrap width and vertical centring.
		// Tests of a single line pass a width of 0, which means no wrapping.
		auto label = TLabel::CreateSpecial(text, 100, 200, 0, width, 0);
		label->BitmapFont = EvenFont(10, 30);
		return label;
	}
};

TEST_F(LabelTest, CreatedWhiteWithoutAFont) {
	// A new label has a colour but no font, so one must be assigned before a label is measured in
	// bitmap characters.
	auto label = TLabel::CreateSpecial("Hi", 5, 6, 3, 200, 1);
	ASSERT_NE(label->Color, nullptr);
	EXPECT_EQ(label->Color->R + label->Color->G + label->Color->B, 3 * 255);
	EXPECT_EQ(label->BitmapFont, nullptr);
	EXPECT_EQ(label->Alignment, 3);
	EXPECT_EQ(label->WordWrap, 200);
	EXPECT_EQ(label->CentreVertically, 1);
	EXPECT_EQ(label->Scale, 1.0f);
}

TEST_F(LabelTest, WrappedBlockHeightIsOneFontHeightPlusTheGaps) {
	// Each word is 20 x 10 = 200 pixels wide, and two with a space need 410, more than the 300
	// allowed, so each word gets its own line.
	auto label = Wrapped("aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb cccccccccccccccccccc", 300);
	label->PreCalcWordWrap();
	ASSERT_EQ(label->TotalLines, 3);
	EXPECT_EQ(label->LineGap, 30); // the font's line height when none was set
	// Setting the gap measures the block again at once: one font height and two gaps make 30 + 2 x
	// 40 = 110. CalcHeight then applies the scale, giving 55.
	label->SetLineGap(40);
	EXPECT_EQ(label->H, 110);
	label->Scale = 0.5f;
	EXPECT_EQ(label->CalcHeight(), 55);
	// All three lines are equally wide, and the first one wins the tie.
	EXPECT_EQ(label->GetWidestLine(), "aaaaaaaaaaaaaaaaaaaa");

	// Lines are drawn a scaled line gap apart, and centred as a block when asked.
	label->Scale = 1;
	label->Draw(0, 0, 1);
	auto glyphs = Calls(plat::DrawKind::SubImage);
	// Three lines of 20 characters: the spaces at which the text was broken are not drawn, so
	// glyphs 0, 20 and 40 start the lines.
	ASSERT_EQ(glyphs.size(), 60u);
	EXPECT_EQ(glyphs[0].y, 200);
	EXPECT_EQ(glyphs[20].y, 240);
	EXPECT_EQ(glyphs[40].y, 280);
	label->CentreVertically = 1;
	label->Draw(0, 0, 1);
	// The block is moved up by half its height of 110.
	EXPECT_EQ(Calls(plat::DrawKind::SubImage)[0].y, 200 - 55);

	auto empty = Wrapped("", 300);
	empty->PreCalcWordWrap();
	// Empty text has no lines and no height, not one blank line of 30.
	EXPECT_EQ(empty->TotalLines, 0);
	EXPECT_EQ(empty->H, 0);
	EXPECT_EQ(empty->GetWidestLine(), "");
}

TEST_F(LabelTest, AutoScaleShrinksOnlyWhatIsTooWide) {
	auto wide = Wrapped(std::string(25, 'x'), 0);
	// The text is 25 x 10 = 250 pixels wide, so the scale becomes 200 / 250 = 0.8. The 15
	// characters below need only 150 and keep a scale of 1.
	wide->AutoScale(200);
	EXPECT_FLOAT_EQ(wide->Scale, 0.8f);
	EXPECT_FLOAT_EQ(wide->CalcWidth(), 200);
	auto narrow = Wrapped(std::string(15, 'x'), 0);
	narrow->AutoScale(200);
	EXPECT_EQ(narrow->Scale, 1.0f);
	EXPECT_EQ(narrow->W, 150);
}

TEST_F(LabelTest, AlphaMultipliesWithTheColoursAndIsRestored) {
	auto label = Wrapped("a", 0);
	label->Alpha = 0.5f;
	label->Color = TColor::Create(10, 20, 30, 0.5f);
	EXPECT_EQ(label->Draw(0, 0, 1), 1);
	auto glyphs = Calls(plat::DrawKind::SubImage);
	ASSERT_EQ(glyphs.size(), 1u);
	// The label's own alpha and that of its colour multiply: 0.5 x 0.5 = 0.25.
	EXPECT_FLOAT_EQ(glyphs[0].state.alpha, 0.25f);
	EXPECT_EQ(glyphs[0].state.green, 20);
	EXPECT_EQ(plat::GetAlpha(), 1.0f);
	int r, g, b;
	plat::GetColor(r, g, b);
	EXPECT_EQ(r + g + b, 3 * 255);

	// Without applyColor the caller's colour stands.
	plat::SetColor(1, 2, 3);
	// The colour's alpha is skipped along with the colour, so only the label's own 0.5 remains.
	label->Draw(0, 0, 0);
	glyphs = Calls(plat::DrawKind::SubImage);
	EXPECT_EQ(glyphs[0].state.blue, 3);
	EXPECT_FLOAT_EQ(glyphs[0].state.alpha, 0.5f);

	label->Visible = 0;
	EXPECT_EQ(label->Draw(0, 0, 1), 0);
	EXPECT_TRUE(Calls(plat::DrawKind::SubImage).empty());
}

TEST_F(LabelTest, ShadowedLabelSetsTheTextShadowAndItsAlpha) {
	auto label = Wrapped("a", 0);
	label->Shadow = TShadow::Create(2, 3, 0.6f);
	label->Color = TColor::Create(255, 255, 255, 0.5f);
	label->Draw(10, 20, 1);
	auto glyphs = Calls(plat::DrawKind::SubImage);
	// The shadow is drawn first, so that the character covers it. It lies at 100 + 10 + 2 = 112
	// and 200 + 20 + 3 = 223, with an alpha of 0.6 x 0.5 = 0.3.
	ASSERT_EQ(glyphs.size(), 2u);
	// These are shared by all text drawing, and the label leaves them set after it has drawn.
	EXPECT_EQ(TextShadowX, 2.0f);
	EXPECT_EQ(TextAlpha, 0.5f);
	EXPECT_FLOAT_EQ(glyphs[0].x, 112);
	EXPECT_FLOAT_EQ(glyphs[0].y, 223);
	EXPECT_FLOAT_EQ(glyphs[0].state.alpha, 0.3f);
	EXPECT_FLOAT_EQ(glyphs[1].x, 110);
}

TEST_F(LabelTest, RotatedLabelTurnsAboutItsHandleAndLeavesNoRotation) {
	auto label = Wrapped("ab", 0);
	label->Rotation = 30;
	label->SetBitmapFontHandle(4, 5);
	label->Draw(0, 0, 1);
	auto glyphs = Calls(plat::DrawKind::SubImage);
	ASSERT_EQ(glyphs.size(), 2u);
	EXPECT_EQ(glyphs[0].state.rotation, 30);
	EXPECT_FLOAT_EQ(glyphs[0].handleX, 4);
	EXPECT_FLOAT_EQ(glyphs[0].handleY, 5);
	// The second character starts 10 pixels further on, so its handle moves back by as much; both
	// then turn about the same point and the word stays in one line.
	EXPECT_FLOAT_EQ(glyphs[1].handleX, 4 - 10);
	EXPECT_EQ(plat::GetRotation(), 0);
	// The handle change is a setting of the font, so it has to be cleared or the next text in that
	// font would be shifted too.
	EXPECT_EQ(label->BitmapFont->ChangeHandle, 0);
}

TEST_F(LabelTest, ImageFontLabelMeasuresAndDrawsInItsFont) {
	auto label = TLabel::CreateSpecial("abc", 50, 60, 1, 0, 0);
	label->Init(plat::BuiltinFont(2), label->Color, nullptr, 0, nullptr, nullptr, "");
	EXPECT_EQ(label->H, static_cast<float>(plat::BuiltinFont(2)->height));
	// A different font is made current first, so the width is right only if the label measures
	// with its own font.
	plat::SetImageFont(plat::BuiltinFont(1));
	const float width = label->CalcWidth();
	plat::SetImageFont(plat::BuiltinFont(2));
	EXPECT_EQ(width, static_cast<float>(plat::TextWidth("abc")));
	label->Draw(0, 0, 1);
	auto texts = Calls(plat::DrawKind::Text);
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(texts[0].text, "abc");
	// Alignment 1 centres the text on its x, so drawing starts half its width to the left.
	EXPECT_FLOAT_EQ(texts[0].x, 50 - width / 2);
	EXPECT_EQ(label->GetWidestLine(), "");
}

TEST_F(LabelTest, FontAppliesItsLookAndScale) {
	auto bitmap = EvenFont(10, 30);
	auto font = TFont::Create(nullptr, TColor::Create(1, 2, 3, 0.7f), TShadow::Create(4, 5, 0.2f), 0, bitmap,
	                          TColor::Create(9, 9, 9), "");
	EXPECT_EQ(font->H, 30);
	font->Apply();
	int r, g, b;
	plat::GetColor(r, g, b);
	EXPECT_EQ(g, 2);
	EXPECT_FLOAT_EQ(plat::GetAlpha(), 0.7f);
	EXPECT_EQ(TextShadowX, 4.0f);
	EXPECT_FLOAT_EQ(TextAlpha, 0.7f);
	// The inverse look takes the second colour, whose channels are all 9.
	font->ApplyInverse();
	plat::GetColor(r, g, b);
	EXPECT_EQ(r, 9);

	// A bitmap font is scaled through its own ScaleFactor and the drawing scale stays at 1,
	// whereas the image font below changes the drawing scale. RestoreScale has to undo whichever
	// was used.
	font->ApplyScale(0.5f);
	EXPECT_EQ(bitmap->ScaleFactor, 0.5);
	float sx, sy;
	plat::GetScale(sx, sy);
	EXPECT_EQ(sx, 1.0f);
	font->RestoreScale();
	EXPECT_EQ(bitmap->ScaleFactor, 1.0);

	auto image = TFont::Create(plat::BuiltinFont(1), nullptr, nullptr, 0, nullptr, nullptr, "");
	image->ApplyScale(2);
	plat::GetScale(sx, sy);
	EXPECT_EQ(sy, 2.0f);
	image->RestoreScale();
	plat::GetScale(sx, sy);
	EXPECT_EQ(sy, 1.0f);
	image->Kill();
	EXPECT_EQ(image->ImageFont, nullptr);
}

TEST_F(LabelTest, SpacedImageFontTextAddsTheGapAfterEachCharacter) {
	plat::SetImageFont(plat::BuiltinFont(1));
	const float advance = static_cast<float>(plat::TextWidth("a"));
	DrawTextSpaced("aaa", 10.5f, 20, 3);
	auto glyphs = Calls(plat::DrawKind::SubImage);
	ASSERT_EQ(glyphs.size(), 3u);
	// From the first to the third character there are two advances, each with its gap of 3.
	EXPECT_FLOAT_EQ(glyphs[2].x - glyphs[0].x, 2 * (advance + 3));
	DrawTextSpacedFloored("aaa", 10.5f, 20, 0.5f);
	auto floored = Calls(plat::DrawKind::SubImage);
	ASSERT_EQ(floored.size(), 3u);
	// The fraction is carried along and only the drawn position is floored. With a whole advance,
	// the first character lands on 10 and the second on 11 plus the advance; adding up from the
	// floored 10 would lose that pixel.
	EXPECT_FLOAT_EQ(floored[1].x - floored[0].x, std::floor(10.5f + advance + 0.5f) - 10);
}

} // namespace
