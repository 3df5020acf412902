/*
 * Checks a loading bar by its fields and by the image draws the recording renderer logs. Init
 * hands the bar its pictures, SetSteps divides the full picture's width into equal shares,
 * Progress adds one share, and Draw shows the result, so the tests call them in that order. The
 * pictures are 500 by 20, which the expected widths are worked out from.
 */
#include "shell/LoadingBar.h"

#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "tests/support/World.h"

namespace {

class LoadingBarTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
		full = plat::CreateImage(500, 20);
		empty = plat::CreateImage(500, 20);
		final = plat::CreateImage(500, 20);
	}
	// The images drawn by the bar, by id, in order.
	std::vector<uint64_t> Draws() {
		std::vector<uint64_t> ids;
		// Clears earlier calls so that the ids are those of this one draw.
		plat::CurrentRecording()->ClearCalls();
		bar.Draw();
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			ids.push_back(recorded.call.imageId);
		return ids;
	}
	plat::ImagePtr full, empty, final;
	TLoadingBar bar;
};

TEST_F(LoadingBarTest, ABarOf362StepsGrowsByItsShareAndFinishesOnTheLastStep) {
	bar.Init(full, nullptr, nullptr);
	bar.SetSteps(362);
	EXPECT_NEAR(bar.StepSize, 500.0f / 362, 1e-4);
	bar.Progress();
	EXPECT_NEAR(bar.Position, 1.38f, 0.01f);
	// One step is done, these 360 make 361, and the 362nd is the one that sets Finished.
	for (int i = 1; i < 361; i++)
		bar.Progress();
	EXPECT_EQ(bar.Finished, 0);
	bar.Progress();
	EXPECT_EQ(bar.Finished, 1);
	EXPECT_NEAR(bar.Position, 500.0f, 1e-3);
}

TEST_F(LoadingBarTest, CentringUsesTheFullPicturesWidth) {
	bar.Init(full, empty, final);
	bar.Centre(985);
	EXPECT_EQ(bar.x, (1920 - 500) / 2);
	EXPECT_EQ(bar.y, 985);
	EXPECT_EQ(bar.h, 20);
}

TEST_F(LoadingBarTest, TheEmptyPictureLiesUnderTheGrowingPartAndTheFinalOneEndsIt) {
	bar.Init(full, empty, final);
	bar.Mode = 1;
	bar.DrawEmptyUnderFinal = 1;
	bar.SetSteps(4);
	bar.Progress();
	plat::CurrentRecording()->ClearCalls();
	bar.Draw();
	const auto& calls = plat::CurrentRecording()->Calls();
	ASSERT_EQ(calls.size(), 2u);
	EXPECT_EQ(calls[0].call.imageId, empty->id);
	EXPECT_EQ(calls[1].call.imageId, full->id);
	EXPECT_FLOAT_EQ(calls[1].call.srcW, 125.0f) << "only the first quarter of the full picture shows";
	// Three more steps make four; from then on the final picture replaces the full one, and
	// DrawEmptyUnderFinal decides whether the empty one still lies beneath it.
	for (int i = 0; i < 3; i++)
		bar.Progress();
	EXPECT_EQ(Draws(), (std::vector<uint64_t>{empty->id, final->id}));
	bar.DrawEmptyUnderFinal = 0;
	EXPECT_EQ(Draws(), (std::vector<uint64_t>{final->id}));
}

TEST_F(LoadingBarTest, WithoutAFullPictureTheBarOfPicturesDrawsNothing) {
	bar.Init(nullptr, empty, nullptr);
	bar.Mode = 1;
	EXPECT_EQ(bar.Draw(), 0);
	bar.Mode = 0;
	EXPECT_EQ(bar.Draw(), 1) << "the rectangle bar needs no picture";
}

TEST_F(LoadingBarTest, StepsBeyondTheEndDrawNoMoreThanThePicture) {
	bar.Init(full, nullptr, nullptr);
	bar.Mode = 2;
	bar.SetSteps(2);
	// Two steps of 250 fill the picture; five would reach 1250, so the width drawn has to stop at
	// 500.
	for (int i = 0; i < 5; i++)
		bar.Progress();
	plat::CurrentRecording()->ClearCalls();
	bar.Draw();
	ASSERT_EQ(plat::CurrentRecording()->Calls().size(), 1u);
	EXPECT_FLOAT_EQ(plat::CurrentRecording()->Calls()[0].call.srcW, 500.0f);
}

} // namespace
