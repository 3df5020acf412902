/*
 * Checks how far loading the sounds and fonts moves the loading bar, and how the branding file
 * sets the shop addresses. The first fixture sets a graphics mode, loads the loading screen and
 * gives it a step total before a loader runs, since the count is read back from its bar. The
 * second clears the globals and points the data prefix at home, where a test writes the file or
 * leaves it out.
 */
#include "shell/ResourceLoading.h"

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/LoadingBar.h"
#include "shell/LoadingScreen.h"
#include "shell/SoundBank.h"
#include "tests/support/World.h"

#include <filesystem>
#include <fstream>

namespace {

class ResourceLoadingTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
		Game->LoadingScreen->SpecialLoad("Backgrounds/LoadingScreen.jpg", "LoadingScreen/LoadingBar.png",
		                                 "BigText/loading.png");
		Game->LoadingScreen->SetSteps(LoadingSteps);
	}
	int Steps() const { return Game->LoadingScreen->LoadingBar->CurrentStep; }
};

TEST_F(ResourceLoadingTest, The133SoundRegistrationsMake109Steps) {
	LoadSounds();
	EXPECT_EQ(Steps(), 109);
	EXPECT_TRUE(messages.empty());
}

TEST_F(ResourceLoadingTest, TheFontsMakeAStepEach) {
	LoadFonts();
	EXPECT_EQ(Steps(), 20);
}

class BrandingFileTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		// Keys absent from the file leave these globals untouched, so they need a known start.
		PurchaseUrl = HBUrl = OZUrl = "";
		ShowMoreGames = 0;
		Game->DataPrefix = home + "/";
	}
	void Write(const std::string& text) {
		std::filesystem::create_directories(home + "/data/branding");
		std::ofstream(home + "/data/branding/URLs.txt", std::ios::binary) << text;
	}
};

TEST_F(BrandingFileTest, WithoutTheFileEverythingKeepsItsDefault) {
	EXPECT_EQ(TDemoGeneric::ReadURLsfile(), 0);
	EXPECT_EQ(ShowMoreGames, 0);
	EXPECT_EQ(HBUrl, "");
	EXPECT_TRUE(messages.empty());
}

TEST_F(BrandingFileTest, KeysAreComparedInUpperCaseAndValuesKeptAsWritten) {
	// "HB URL " with a space before the equals sign is a different key and is ignored. Line ends
	// are mixed, and the last line has none.
	Write("show more games=1\r\n"
	      "\r\n"
	      "Purchase URL= https://example.com/buy \r\n"
	      "HB URL =https://example.com/ignored\r\n"
	      "HB URL=https://example.com/first\n"
	      "OZ URL=https://example.com/oz=yes\n"
	      "No equals sign\n"
	      "Other=7\n"
	      "HB URL=https://example.com/second");
	TDemoGeneric::ReadURLsfile();
	EXPECT_EQ(ShowMoreGames, 1);
	EXPECT_EQ(PurchaseUrl, " https://example.com/buy ");
	EXPECT_EQ(HBUrl, "https://example.com/second") << "a key given twice keeps the later value";
	EXPECT_EQ(OZUrl, "https://example.com/oz=yes") << "the value is all after the first =";
}

} // namespace
