// The box: growing it on every side, and drawing it only when it has a colour.

#include "toolkit/Box.h"

#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "toolkit/Color.h"

#include <gtest/gtest.h>

// Checks that growing a box keeps it around its middle and that a box without a colour draws
// nothing. Expand moves each edge outward by its margin, so a margin of -2 shrinks: Y goes from 20
// to 22 and H from 40 to 36.
TEST(BoxTest, ExpandGrowsEverySide) {
	auto box = TBox::Create(10, 20, 30, 40, nullptr);
	box->Expand(5, -2);
	EXPECT_EQ(box->X, 5);
	EXPECT_EQ(box->W, 40);
	EXPECT_EQ(box->Y, 22);
	EXPECT_EQ(box->H, 36);
}

TEST(BoxTest, OnlyAColouredBoxIsDrawnAndTheColourIsRestored) {
	// No fixture runs here, so the test sets up its own recorder and draw state.
	plat::UseRecordingBackend();
	plat::ResetDrawState();
	auto box = TBox::Create(10, 20, 30, 40, nullptr);
	EXPECT_EQ(box->Draw(), 0);
	EXPECT_TRUE(plat::CurrentRecording()->Calls().empty());
	box->Color = TColor::Create(200, 100, 50, 0.5f);
	EXPECT_EQ(box->Draw(), 1);
	ASSERT_EQ(plat::CurrentRecording()->Calls().size(), 1u);
	const auto& rect = plat::CurrentRecording()->Calls()[0].call;
	EXPECT_EQ(rect.kind, plat::DrawKind::Rect);
	EXPECT_EQ(rect.state.red, 200);
	EXPECT_FLOAT_EQ(rect.state.alpha, 0.5f);
	int r, g, b;
	plat::GetColor(r, g, b);
	EXPECT_EQ(r + g + b, 3 * 255);
	EXPECT_EQ(plat::GetAlpha(), 1);
	box->Kill();
	EXPECT_EQ(box->Color, nullptr);
}
