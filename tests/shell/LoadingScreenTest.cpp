/*
 * Drives a loading screen through its life: the bar fills, the screen either waits for the player
 * at its button or leaves by itself, and a fade takes the game to Destination. SetUp gives the bar
 * a single step and Finish makes it, so a test that has not called Finish is still in the loading
 * phase. Input is pushed as platform events and takes effect when Game->LogicWrapper runs a tick;
 * drawing is checked through the recorded calls.
 */
#include "shell/LoadingScreen.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "shell/LoadingBar.h"
#include "tests/support/World.h"
#include "toolkit/Button.h"
#include "toolkit/MousePointer.h"

#include <algorithm>

namespace {

// The loading screen as the start-up leaves it, on the real pictures, with one bar step to make.
class LoadingScreenTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
		loading = Game->LoadingScreen;
		loading->SpecialLoad("Backgrounds/LoadingScreen.jpg", "LoadingScreen/LoadingBar.png", "BigText/loading.png");
		loading->SetSteps(1);
		loading->LoadingBar->Mode = 1;
		// Set before PreStart, so that the screen takes Esc for itself from the start; a test that
		// changes it has to run PreStart again.
		loading->EscapeCloses = 0;
		// A plain screen, there to be recognised as the place the game ended up in.
		destination = std::make_shared<TScreen>();
		loading->Destination = destination;
		loading->PreStart();
	}
	void Finish(bool withButton = true) {
		// MoveBar makes the only step, which fills the bar; if no button follows, the next tick
		// starts the fade out.
		Game->MoveBar();
		if (!withButton) return;
		loading->SetClickHereButton("../Menus/ButtonLong", "../Menus/ButtonLongMO", "buttonMO", "buttonClick", 965);
		loading->ClickHereButton->LoadMouseClick("../Menus/ButtonLongDown", 350);
	}
	// Runs ticks until the screen has switched, at most a second of them; true when it did.
	bool LeavesForTheDestination() {
		// Two hundred ticks of 5 ms make the second; the limit turns a screen that does not switch
		// into a failed test instead of an endless loop.
		for (int i = 0; i < 200 && Game->CurrentTScreen != destination; i++)
			Game->LogicWrapper();
		return Game->CurrentTScreen == destination;
	}
	std::shared_ptr<TLoadingScreen> loading;
	TScreenPtr destination;
};

TEST_F(LoadingScreenTest, ItWaitsForThePlayerOnceItHasItsButton) {
	Finish();
	EXPECT_EQ(loading->Finished, 1);
	// Without its button the screen would start to fade on the first of these ticks.
	for (int i = 0; i < 100; i++)
		Game->LogicWrapper();
	EXPECT_EQ(Game->CurrentTScreen, loading);
	EXPECT_FALSE(Game->Fading());
}

TEST_F(LoadingScreenTest, TheButtonLeadsOn) {
	Finish();
	const auto& button = *loading->ClickHereButton;
	EXPECT_FLOAT_EQ(button.x, static_cast<float>((1920 - button.w) / 2));
	EXPECT_FLOAT_EQ(button.y, 965.0f);
	// Moves the pointer to the middle of the button, so that the press that follows lands on it;
	// the press itself carries 0, 0 as its position.
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, static_cast<int>(button.x) + button.w / 2,
	                 static_cast<int>(button.y) + button.h / 2});
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, 0, 0});
	EXPECT_TRUE(LeavesForTheDestination());
}

TEST_F(LoadingScreenTest, AClickAnywhereLeadsOnAndPressesTheButton) {
	Finish();
	// The button starts at y 965, so 5, 5 lies outside it.
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, 5, 5});
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, 0, 0});
	Game->LogicWrapper();
	EXPECT_TRUE(Game->Fading());
	EXPECT_GT(loading->ClickHereButton->MouseClickCounter, 0);
	EXPECT_TRUE(LeavesForTheDestination());
}

TEST_F(LoadingScreenTest, EnterPressesTheButton) {
	Finish();
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
	EXPECT_TRUE(LeavesForTheDestination());
}

TEST_F(LoadingScreenTest, EscLeadsOnWhileTheScreenOwnsIt) {
	Finish();
	EXPECT_EQ(Game->IgnoreEscapeKey, 1);
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	EXPECT_TRUE(LeavesForTheDestination());
}

TEST_F(LoadingScreenTest, WithTheFrameworksEscEscLeadsToTheExitScreen) {
	loading->EscapeCloses = 1;
	loading->PreStart();
	Finish();
	EXPECT_EQ(Game->IgnoreEscapeKey, 0);
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	Game->LogicWrapper();
	EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
}

TEST_F(LoadingScreenTest, WithoutAButtonTheScreenLeavesAtOnce) {
	Finish(false);
	Game->LogicWrapper();
	EXPECT_TRUE(Game->Fading());
	EXPECT_TRUE(LeavesForTheDestination());
}

TEST_F(LoadingScreenTest, TheLoadingPictureShowsWhileLoadingAndTheButtonAfterwards) {
	auto drawn = [this] {
		plat::CurrentRecording()->ClearCalls();
		loading->Draw();
		std::vector<uint64_t> ids;
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			ids.push_back(recorded.call.imageId);
		return ids;
	};
	auto shows = [](const std::vector<uint64_t>& ids, const plat::ImagePtr& image) {
		// A picture that is null counts as not shown.
		return image && std::find(ids.begin(), ids.end(), image->id) != ids.end();
	};
	auto whileLoading = drawn();
	EXPECT_TRUE(shows(whileLoading, loading->Image));
	EXPECT_TRUE(shows(whileLoading, loading->LoadingBar->EmptyImage));
	EXPECT_TRUE(shows(whileLoading, loading->LoadingTextImage));
	Finish();
	auto finished = drawn();
	EXPECT_FALSE(shows(finished, loading->LoadingTextImage));
	EXPECT_TRUE(shows(finished, loading->LoadingBar->FinalImage));
	EXPECT_EQ(finished.back(), loading->ClickHereButton->image->image->id) << "the button is drawn last";
}

TEST_F(LoadingScreenTest, ALaterScreensLoadingPictureFollowsTheMusicSetting) {
	auto picturesDrawn = [this] {
		plat::CurrentRecording()->ClearCalls();
		// DrawLoading flips by itself, so the count is compared with the one taken before the
		// call.
		int flips = plat::CurrentRecording()->Flips();
		loading->DrawLoading(1);
		EXPECT_EQ(plat::CurrentRecording()->Flips(), flips + 1);
		int images = 0;
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			images += recorded.call.imageId == loading->LoadingTextImage->id;
		return images;
	};
	Game->Music = 1;
	EXPECT_EQ(picturesDrawn(), 1);
	Game->Music = 0;
	EXPECT_EQ(picturesDrawn(), 0);
}

TEST_F(LoadingScreenTest, TheBarsEmptyAndFinalPicturesAreOptional) {
	EXPECT_TRUE(loading->LoadingBar->EmptyImage);
	EXPECT_TRUE(loading->LoadingBar->FinalImage);
	// Loading again with a bar picture that brings no empty or final one must clear the two that
	// SetUp loaded. The loading text's position is the middle of the 1920 by 1080 screen.
	loading->SpecialLoad("Backgrounds/LoadingScreen.jpg", "BigText/Victory.png", "BigText/loading.png");
	EXPECT_FALSE(loading->LoadingBar->EmptyImage);
	EXPECT_FALSE(loading->LoadingBar->FinalImage);
	EXPECT_EQ(loading->name, "loading");
	EXPECT_EQ(loading->LoadingX, 960);
	EXPECT_EQ(loading->LoadingY, 540);
}

} // namespace
