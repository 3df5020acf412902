/*
 * Runs splash screens against stepped time and checks which pictures were drawn, how long they
 * took and what the sound did. The fixture points the game's data prefix at the test's home
 * folder, so a test decides which pictures exist by copying them there. Actions planned with
 * stepping.At have to be set before the blocking splash call, which they then interrupt or
 * observe.
 */
#include "shell/SplashScreen.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "tests/support/StartedGame.h"

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

class SplashScreenTest : public GameOnScreenTest {
protected:
	void SetUp() override {
		GameOnScreenTest::SetUp();
		Game->DataPrefix = home + "/";
		fs::create_directories(home + "/data/branding");
	}
	void Put(const std::string& generated, const std::string& name) {
		// copy_file throws if the source is missing or the target already exists, so a wrong
		// set-up fails at once.
		fs::copy_file(KARNWYTH_GAME_DIR "/data/" + generated, home + "/data/branding/" + name);
	}
	// The different pictures drawn since the last call.
	size_t PicturesShown() {
		// A picture is drawn again on each frame of its splash; the set counts it once.
		std::set<uint64_t> ids;
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			if (recorded.call.kind == plat::DrawKind::Image) ids.insert(recorded.call.imageId);
		plat::CurrentRecording()->ClearCalls();
		return ids.size();
	}
};

TEST_F(SplashScreenTest, TheFolderShowsNumberedSplashesUntilTheFirstMissingNumber) {
	Put("branding/splash1.png", "splash1.png");
	Put("graphics/Backgrounds/LoadingScreen.jpg", "splash2.jpg");
	Put("brimhallow.png", "Splash3.png");
	Put("brimhallow.png", "splash4.png");
	// Drops what the set-up drew, so that it isn't counted as a splash.
	plat::CurrentRecording()->ClearCalls();
	ShowSplashFolder("branding", 750, 750, 750);
	EXPECT_EQ(PicturesShown(), 2u) << "splash3 is named with a capital, so splash4 is never reached";
	// One splash lasts 750 + 750 + 750 = 2250 ms, so two need at least 4500 ms.
	EXPECT_GE(stepping.Now(), 2 * 2250);
	EXPECT_EQ(PolledInput, 0) << "the framework's input is back";
	EXPECT_TRUE(messages.empty());
}

TEST_F(SplashScreenTest, AnUnreadableFolderIsFatal) {
	std::string path = home + "/data/nowhere/";
	EXPECT_THROW(ShowSplashFolder("nowhere", 750, 750, 750), TFatalError);
	ASSERT_FALSE(messages.empty());
	EXPECT_EQ(messages.back(), "Failed to read splash folder '" + path + "'");
}

TEST_F(SplashScreenTest, AKeyDuringTheFadeInEndsThatSplashAndTheNextFollows) {
	Put("branding/splash1.png", "splash1.png");
	Put("brimhallow.png", "splash2.png");
	stepping.At(300, [] { plat::PushEvent({plat::EVENT_KEYDOWN, 'A', 0, 0}); });
	ShowSplashFolder("branding", 750, 750, 750);
	EXPECT_EQ(PicturesShown(), 2u);
	EXPECT_LT(stepping.Now(), 2 * 2250) << "the first splash was cut short";
	// The key comes at 300 ms, so the whole lasts at least 300 + 2250 = 2550 ms but stays under
	// the full 4500 ms.
	EXPECT_GE(stepping.Now(), 300 + 2250) << "the second ran its whole length";
}

TEST_F(SplashScreenTest, TheMakersSoundLoopsWithThePictureAndStopsAfterIt) {
	TSplashScreen splash;
	std::string data = KARNWYTH_GAME_DIR "/data/";
	splash.Init(data + "brimhallow.png", data + "splashsound.wav", 1, 1, 1750, 750, 1500);
	ASSERT_TRUE(splash.Sample);
	EXPECT_TRUE(splash.Sample->loop);
	// The start value of -1 survives if the action never runs or finds no channel, and the
	// comparison below then fails.
	float heldVolume = -1;
	stepping.At(2000, [&] { heldVolume = splash.Channel ? splash.Channel->Volume() : -1; });
	EXPECT_EQ(splash.DoSplash(), 0);
	EXPECT_NEAR(heldVolume, Game->SoundVolume / 100.0f, 1e-4) << "at full picture the sound is at full volume";
	// The channel object outlives the splash; it is the playing that must have ended.
	ASSERT_TRUE(splash.Channel);
	EXPECT_FALSE(splash.Channel->Playing());
}

TEST_F(SplashScreenTest, WithTheSoundOffTheSplashIsSilent) {
	TSplashScreen splash;
	std::string data = KARNWYTH_GAME_DIR "/data/";
	// A sound file is given here as well; the 0 after it is what keeps a channel from being made.
	splash.Init(data + "brimhallow.png", data + "splashsound.wav", 0, 1, 100, 100, 100);
	EXPECT_EQ(splash.DoSplash(), 0);
	EXPECT_FALSE(splash.Channel);
}

TEST_F(SplashScreenTest, AMissingPortalLogoShowsNothing) {
	// A missing logo is reported by the return value alone, with no message. The same call returns
	// 1 once the file is there.
	EXPECT_EQ(ShowPortalSplash(100, 100, 100, 2, 0), 0);
	EXPECT_TRUE(messages.empty());
	fs::copy_file(KARNWYTH_GAME_DIR "/data/brimhallow.png", home + "/data/portallogo2.png");
	EXPECT_EQ(ShowPortalSplash(100, 100, 100, 2, 0), 1);
}

} // namespace
