// The whole loading sequence on the real data folder, headless: the splashes, every registration and look-up of
// the start-up's lists, the loading bar's count, and the loading screen waiting for the player. A name that is
// registered or looked up without its file ends the program through the fatal error, which fails these tests, so
// they are the guard that keeps a missing asset from ending the game.

#include "shell/ResourceLoading.h"

#include "campaign/TitleScreen.h"
#include "effects/ParticleList.h"
#include "platform/DecodePool.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/ImageBank.h"
#include "shell/LoadingBar.h"
#include "shell/LoadingScreen.h"
#include "shell/SoundBank.h"
#include "shell/TrimDataMap.h"
#include "tests/support/StartedGame.h"
#include "tests/support/World.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/MousePointer.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

class LoadingSequenceTest : public StartedGameTest {
protected:
	// Frames until the title screen is current and its fade-in has ended, at most a second of them.
	bool ReachTitle() {
		for (int i = 0; i < 200 && (Game->CurrentTScreen != TitleScreen || Game->Fading()); i++)
			Frame();
		return Game->CurrentTScreen == TitleScreen && !Game->Fading();
	}
};

TEST_F(LoadingSequenceTest, EveryNamedAssetLoadsUnderItsNameAndTheBarMakesExactlyItsSteps) {
	EXPECT_TRUE(messages.empty()) << messages.front();
	const auto& bar = *Game->LoadingScreen->LoadingBar;
	EXPECT_EQ(LoadingSteps, 362);
	EXPECT_FLOAT_EQ(bar.Steps, 362.0f);
	EXPECT_EQ(bar.CurrentStep, 362);
	EXPECT_EQ(bar.Finished, 1);
	EXPECT_EQ(Game->LoadingScreen->Finished, 1);
	EXPECT_EQ(bar.x, (1920 - bar.w) / 2);
	EXPECT_EQ(bar.y, 1080 - 95);
	EXPECT_EQ(Game->LoadingScreen->LoadingY, 1080 - 155);
	EXPECT_EQ(Game->CurrentTScreen, Game->LoadingScreen);
	EXPECT_EQ(Game->LoadingScreen->Destination, TitleScreen);
	// Loading flips without waiting; afterwards the vertical sync is on whatever the setting said.
	EXPECT_EQ(Game->VSync, 1);

	// 134 registrations (the intro's shot among them, on no step of its own) and the two of the loading screen's
	// button, one of them registered twice; the pitched second registrations of a file live under their aliases.
	EXPECT_EQ(SoundBank->entries.size(), 135u);
	struct Case {
		const char* name;
		float pitch;
	};
	for (const Case& c : {Case{"flip", 1.1f},
	                      Case{"arc1", 1.1f},
	                      Case{"Duel", 1.0f},
	                      Case{"play", 1.0f},
	                      Case{"Stake", 1.2f},
	                      Case{"pearl", 0.5f},
	                      Case{"shortpearl", 0.5f},
	                      Case{"SlideIn", 1.2f},
	                      Case{"SlideOut", 1.25f},
	                      Case{"Typing", 1.1f},
	                      Case{"hurt_player", 1.0f},
	                      Case{"attack_player", 1.0f},
	                      Case{"attack_sword", 0.8f},
	                      Case{"attack_cleaver", 0.5f},
	                      Case{"impact_generic", 1.0f},
	                      Case{"impact_generic_low", 0.6f},
	                      Case{"impact_sword", 0.85f},
	                      Case{"impact_cleaver", 0.8f},
	                      Case{"throw", 1.0f},
	                      Case{"throw_low", 0.8f},
	                      Case{"vo_bandit_male_attack2", 0.9f},
	                      Case{"vo_bandit_male_hurt2", 0.9f},
	                      Case{"vo_boar_attack", 0.8f},
	                      Case{"vo_boar_hurt", 0.8f},
	                      Case{"vo_sewn_hurt", 0.9f},
	                      Case{"vo_fungal_attack", 0.9f},
	                      Case{"vo_fungal_hurt", 0.95f},
	                      Case{"vo_karnwyth_attack", 0.95f},
	                      Case{"levelup", 1.0f},
	                      Case{"buttonclick", 1.0f}}) {
		auto sound = SoundBank->Find(c.name);
		ASSERT_TRUE(sound) << c.name;
		EXPECT_FLOAT_EQ(sound->pitch, c.pitch) << c.name;
		EXPECT_FLOAT_EQ(sound->volume, 1.0f) << c.name;
	}
	// A file registered only under aliases has no entry of its own name.
	EXPECT_EQ(SoundBank->entries.count("ATTACK_BLADE"), 0u);
	EXPECT_EQ(SoundBank->entries.count("FIGHT"), 0u);

	auto burning = ImageBank->Find("BurningCard", 0);
	EXPECT_EQ(burning->image->FrameCount(), 40);
	EXPECT_EQ(std::make_pair(burning->w, burning->h), std::make_pair(200, 350));
	EXPECT_FLOAT_EQ(burning->image->handleX, 98);
	EXPECT_FLOAT_EQ(burning->image->handleY, 158);
	EXPECT_EQ(ImageBank->Find("Lightning", 0)->image->FrameCount(), 3);
	EXPECT_TRUE(ImageBank->Find("StoryItem1000large", 0));
	EXPECT_EQ(ImageBank->Find("StoryItem1000", 1), nullptr) << "the small picture loads when a card needs it";
	for (const char* name : {"pointer", "TopPanel", "EndTurnRedDown", "Tooltip", "TooltipLarge", "PlayerDistraught",
	                         "CharacterCard", "DimCard", "PotionBase", "weaponArt_meleeAttack"})
		EXPECT_EQ(ImageBank->Find(name, 0)->midhandled, 0) << name;
	for (const char* name : {"00", "29", "suitlock2", "joker", "UndoGlow", "Victory", "MapDotBoss_glow",
	                         "skill_Vengeance_02_enabled", "MeleeDefenseIcon", "paused"})
		EXPECT_EQ(ImageBank->Find(name, 0)->midhandled, 1) << name;
	// Trimmed pictures carry their trim record, which reports the size before cropping.
	for (const char* name :
	     {"PlayerIdle1", "PlayerBuff3", "weaponArt_meleeAttack_large", "passiveAbilityArt_wolf_large"}) {
		auto image = ImageBank->Find(name, 0);
		ASSERT_TRUE(image->trimData) << name;
		EXPECT_FLOAT_EQ(image->image->handleX, static_cast<float>(-image->trimData->xOffset)) << name;
	}
	EXPECT_EQ(ImageBank->Find("weaponArt_meleeAttack_large", 0)->GetWidth(), 400);
	EXPECT_EQ(ImageBank->Find("weaponArt_meleeAttack_large", 0)->GetHeight(), 608);
	EXPECT_EQ(TrimDataMap->entries.size(), 61u + 18u);

	for (size_t slot : {0u, 1u, 2u, 4u, 5u})
		EXPECT_TRUE(ParticleImages[slot]) << slot;
	EXPECT_FALSE(ParticleImages[3]);
	EXPECT_EQ(ParticleImages[0], ImageBank->Find("VeskSparkle", 0));
	for (const auto* font : {&FontLargeWhite, &FontTutorialHeader, &FontButton,   &FontButtonSmall,   &FontSubtitle,
	                         &FontGUISmall,   &FontStory,          &FontHeader,   &FontLargeStat,     &FontMediumStat,
	                         &FontSmallStat,  &FontDamage,         &FontCardName, &FontCardNameSmall, &FontNumeric,
	                         &FontGUI,        &FontDialog,         &FontLevelEnd, &FontCard,          &FontCardItalic})
		EXPECT_TRUE(*font);
	EXPECT_EQ(FontNumeric->TestString, "012356789");

	// The files handed to the decoders ahead are the ones the lists register (the large story item under its
	// alias), and none is left over afterwards.
	for (const std::string& file : StartUpPictureFiles()) {
		const std::string name = plat::StripDir(file);
		EXPECT_TRUE(ImageBank->Find(name, 1) || ImageBank->Find(name + "large", 1)) << file;
	}
	EXPECT_EQ(StartUpSoundFiles().size(), 134u);
	EXPECT_EQ(plat::PrefetchedPixmapCount(), 0u);
	EXPECT_EQ(FontButton->TestString, "ABCXYZ");
	EXPECT_EQ(GameText->FindString("Continue"), "Continue");
	EXPECT_TRUE(TitleScreen->ForegroundImage);
}

// A player who has played before: the title opens on its menu.
class ReturningPlayerLoadingTest : public LoadingSequenceTest {
protected:
	ReturningPlayerLoadingTest() { rememberedPlayer = true; }
};

TEST_F(ReturningPlayerLoadingTest, TheScreenWaitsThenEscGoesOnToTheTitleWhichLeavesOnEscThroughTheExitScreen) {
	for (int i = 0; i < 100; i++)
		Frame();
	EXPECT_EQ(Game->CurrentTScreen, Game->LoadingScreen);
	EXPECT_FALSE(Game->Fading());
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(ReachTitle());
	EXPECT_EQ(Game->LastTScreen, Game->LoadingScreen);
	EXPECT_FALSE(Game->LoadingScreen->ClickHereButton) << "the switch killed the loading screen";
	// Esc on the title asks whether to leave; yes leaves.
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	for (int i = 0; i < 200 && !(TitleScreen->ExitDialog && TitleScreen->ExitDialog->Active &&
	                             !TitleScreen->ExitDialog->Transitioning);
	     i++)
		Frame();
	ASSERT_TRUE(TitleScreen->ExitDialog);
	plat::PushEvent({plat::EVENT_KEYDOWN, 'Y', 0, 0});
	int result = 0;
	for (int i = 0; i < 200 && result != -1; i++)
		result = Frame();
	EXPECT_EQ(result, -1);
	EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen);
}

TEST_F(ReturningPlayerLoadingTest, TheTitleReadsTheBrandingFileEachTimeItIsBuilt) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(ReachTitle());
	EXPECT_EQ(ShowMoreGames, 0) << "the game ships no branding file";
	const std::string dataPrefix = Game->DataPrefix;
	std::filesystem::create_directories(home + "/data/branding");
	std::ofstream(home + "/data/branding/URLs.txt", std::ios::binary)
	    << "SHOW MORE GAMES=1\r\nHB URL=https://example.com/more\r\n";
	Game->DataPrefix = home + "/";
	// Back on the title from another screen, as from the map.
	TitleScreen->PreStart();
	Game->DataPrefix = dataPrefix;
	EXPECT_EQ(ShowMoreGames, 1);
	EXPECT_EQ(HBUrl, "https://example.com/more");
	ShowMoreGames = 0;
	HBUrl = "";
}

} // namespace
