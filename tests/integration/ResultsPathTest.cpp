// The results of a duel on the real data folder, played by pushed clicks on a fixed seed: the health the panel shows
// while it slides in after a lost duel, the joker card of a won duel's loot, and the hand and its loot when the game
// is closed or killed at each moment from the results' slide-in to the screen after them. With KARNWYTH_SHOTS naming a
// folder the screens are kept there as pictures.

#include "campaign/DialogLoot.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/RedirectionScreen.h"
#include "campaign/ShopScreen.h"
#include "campaign/StoryMode.h"
#include "duel/CollectibleCard.h"
#include "duel/ItemDropList.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"
#include "tests/integration/DuelPathFixture.h"
#include "tests/support/DrawnBoxes.h"
#include "tests/support/ProfileRestart.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/GameText.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where the game stands from the results' slide-in to the screen after them when it is closed or killed.
enum class Moment {
	PanelSlidingIn,
	PanelStanding,
	RestartChapterAsked,
	LootShown,
	PanelRollingAway,
	ChapterEndStory,
	FadingToTheShop
};
// The window closed, the desktop's quit keys, or the program killed where it stands (nothing more runs).
enum class Closing { Window, ExitKey, Killed };

struct LootClose {
	const char* name;
	Moment moment;
	Closing closing;
	bool heldClick; // the results' buttons pressed and released a moment later, or tapped within one frame
	bool kept;      // the chapter was already closed with its loot when the game was
	bool lost = false; // the duel lost rather than won
	friend void PrintTo(const LootClose& way, std::ostream* out) { *out << way.name; }
};

class ResultsPathTest : public DuelPathTest {
protected:
	// A click on the button: tapped within one frame, or pressed and released a moment later.
	void Press(const TButton& button, bool held) {
		if (!held) return ClickButton(button);
		const int x = static_cast<int>((button.x + button.w / 2.0f + Game->vxOff) / Game->VirtualRatioX);
		const int y = static_cast<int>((button.y + button.h / 2.0f + Game->vyOff) / Game->VirtualRatioY);
		plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, x, y});
		plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, x, y});
		RunUntil([] { return false; }, 20);
		plat::PushEvent({plat::EVENT_MOUSEUP, 1, x, y});
	}
	// The duel won by striking, and its results slid in and banked.
	void WinTheDuel() {
		int enemyTurns = 0;
		ASSERT_TRUE(PlayDuel(true, enemyTurns));
		ASSERT_EQ(GameScreen->DuelModeGetPlayerWon(), 1);
		ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
		RunUntil([] { return false; }, 30);
	}
	static bool LootReadable() {
		const auto& loot = LevelCompleteScreen->CurrentMessage;
		return loot && loot->Tag == "loot" && !loot->Transitioning;
	}
	// The letters that the font draws where `inside` holds when the screen is drawn as it stands, in the order
	// drawn: its black shadow pass left out, and spaces, which draw nothing, not read.
	static std::string LettersDrawn(const TBitmapFont& font, const std::function<bool(float, float)>& inside) {
		std::string letters;
		for (const plat::RecordedCall& recorded : CallsDrawnNow()) {
			const plat::DrawCall& call = recorded.call;
			if (call.imageId != font.Image->id || !inside(call.x, call.y)) continue;
			if (call.state.red == 0 && call.state.green == 0 && call.state.blue == 0) continue;
			for (size_t slot = 1; slot < 256; ++slot)
				if (font.width[slot] > 0 && font.xPos[slot] == call.srcX && font.yPos[slot] == call.srcY) {
					letters += static_cast<char>(slot);
					break;
				}
		}
		return letters;
	}
	static std::string WithoutSpaces(std::string text) {
		std::erase(text, ' ');
		return text;
	}
};

// Hand 1-2 won with health lost, Retry pressed, and the duel played again by a hero who never strikes, to a loss:
// from the first frame of the slide-in the panel's figures are those it stands with, its health row the health the
// hero ended with, never the health of the duel won before.
TEST_F(ResultsPathTest, ALostDuelsPanelShowsTheHealthTheHeroEndedWithFromItsFirstFrame) {
	EnterDuel();
	if (HasFatalFailure()) return;
	WinTheDuel();
	if (HasFatalFailure()) return;
	const int wonWith = Player->combatStats->health;
	ASSERT_LT(wonWith, Player->combatStats->maxHealth) << "the won duel cost health";
	Press(*LevelCompleteScreen->RetryButton, true);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == RedirectionScreen; }));
	ASSERT_TRUE(RunUntil([] {
		AnswerDialogs();
		return Game->CurrentTScreen == GameScreen && GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active;
	}));
	Frame();
	PressDuel();
	if (HasFatalFailure()) return;

	// The column of figures in each frame drawn while the panel slides in.
	std::vector<std::string> columns;
	const auto readTheFrame = [&] {
		const auto& results = *LevelCompleteScreen;
		if (results.Active == 1 && !results.saved) {
			const float top = results.GetTopY();
			const float left = static_cast<float>(results.col2 + results.StatOffsetX) - 2;
			columns.push_back(LettersDrawn(
			    *results.StatFont, [&](float x, float y) { return x >= left && y >= top + 400 && y < top + 800; }));
		}
	};
	int enemyTurns = 0;
	ASSERT_TRUE(PlayDuel(false, enemyTurns, readTheFrame));
	ASSERT_NE(GameScreen->DuelModeGetPlayerWon(), 1);
	bool shot = false;
	for (int frame = 0; frame < 200 && !LevelCompleteScreen->saved; ++frame) {
		if (!shot && LevelCompleteScreen->GetTopY() < 200) {
			Shot("results-lost-sliding-in");
			shot = true;
		}
		Frame();
		readTheFrame();
	}
	ASSERT_EQ(LevelCompleteScreen->saved, 1);
	const auto& results = *LevelCompleteScreen;
	EXPECT_EQ(results.statStrings[1],
	          std::to_string(Player->combatStats->health) + "/" + std::to_string(Player->combatStats->maxHealth));
	std::string standsWith;
	for (int row = 0; row < results.totalStats; ++row)
		if (!results.GetStringForIDX(row).empty()) standsWith += results.statStrings[static_cast<size_t>(row)];
	ASSERT_GE(columns.size(), 5u) << "frames of the slide";
	for (size_t frame = 0; frame < columns.size(); ++frame)
		EXPECT_EQ(columns[frame], WithoutSpaces(standsWith)) << "frame " << frame << " of the slide; the won duel "
		                                                     << "ended with " << wonWith;
}

// Hand 1-2 lost by a hero who never strikes, then, after Retry Hand, won: on each panel, slid in, no divider's line or
// ornament as drawn meets or borders on a drawn letter (its shadow too) or the heart of a row; the one under Health
// stands clear of "Health", its figure and its note, and the lower one clear of the record's row above it.
TEST_F(ResultsPathTest, TheResultsDividersStandClearOfTheRowsInALostAndAWonDuel) {
	EnterDuel();
	if (HasFatalFailure()) return;
	for (const bool won : {false, true}) {
		SCOPED_TRACE(won ? "won" : "lost");
		if (won) {
			Press(*LevelCompleteScreen->RetryButton, false);
			ASSERT_TRUE(RunUntil([] {
				AnswerDialogs();
				return Game->CurrentTScreen == GameScreen && GameScreen->PreDuelDialogShowing &&
				       !GameScreen->IntroAnim->Active;
			}));
			Frame();
			PressDuel();
			if (HasFatalFailure()) return;
			WinTheDuel();
		} else {
			int enemyTurns = 0;
			ASSERT_TRUE(PlayDuel(false, enemyTurns));
			ASSERT_NE(GameScreen->DuelModeGetPlayerWon(), 1);
			ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
			RunUntil([] { return false; }, 30);
		}
		if (HasFatalFailure()) return;
		Shot(won ? "results-won" : "results-lost");
		auto* recording = plat::CurrentRecording();
		if (!recording) continue; // the shots are drawn by the real renderer, which keeps no calls
		const auto& results = *LevelCompleteScreen;
		const auto divider = ImageBank->Find("LevelEndSingleLine", 0);
		ASSERT_TRUE(divider && divider->image && results.smallHeart && results.LabelFont && results.StatFont);
		recording->KeepImages(true);
		recording->ClearCalls();
		Game->ScreenDraw();
		// The dividers' pixels, and each letter's and the heart's.
		std::set<std::pair<int, int>> lines;
		std::vector<std::set<std::pair<int, int>>> marks;
		int dividers = 0;
		for (const plat::RecordedCall& recorded : recording->Calls()) {
			const uint64_t id = recorded.call.imageId;
			if (!recorded.call.image) continue;
			if (id == divider->image->id) {
				lines.merge(test::InkPixelsOf(recorded));
				++dividers;
			} else if (id == results.LabelFont->Image->id || id == results.StatFont->Image->id ||
			           id == results.smallHeart->image->id) {
				marks.push_back(test::InkPixelsOf(recorded));
			}
		}
		recording->KeepImages(false);
		ASSERT_EQ(dividers, 4);
		for (const auto& mark : marks) {
			int touching = 0, top = VirtualHeight, bottom = 0;
			for (const auto& [x, y] : mark) {
				top = std::min(top, y), bottom = std::max(bottom, y);
				for (int dy = -1; dy <= 1; ++dy)
					for (int dx = -1; dx <= 1; ++dx)
						touching += static_cast<int>(lines.count({x + dx, y + dy}));
			}
			EXPECT_EQ(touching, 0) << "the mark from x " << mark.begin()->first << " to " << mark.rbegin()->first
			                       << ", y " << top << " to " << bottom << ", on or beside a divider";
		}
	}
}

// Hand 2-2 won: its loot holds a joker, whose card says in its text box what it does, as every item card does, and
// not only its name.
TEST_F(ResultsPathTest, TheLootsJokerCardSaysWhatItDoesInItsTextBox) {
	ReachPreDuelPanel(2, 2);
	if (HasFatalFailure()) return;
	PressDuel();
	if (HasFatalFailure()) return;
	// The enemy already worn down to its last point of health, so that the first blow wins.
	auto& enemy = *GameScreen->enemy->combatStats;
	enemy.ApplyDamage(enemy.health - 1);
	WinTheDuel();
	if (HasFatalFailure()) return;
	// The hint on retrying that this hand shows is read first.
	ASSERT_TRUE(RunUntil([] {
		const auto& hint = LevelCompleteScreen->CurrentMessage;
		if (hint && !hint->Transitioning) plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
		return !hint;
	}));
	RunUntil([] { return false; }, 30);
	Press(*LevelCompleteScreen->NextButton, false);
	ASSERT_TRUE(RunUntil(LootReadable, 300));
	const auto loot = std::dynamic_pointer_cast<TDialogLoot>(LevelCompleteScreen->CurrentMessage);
	ASSERT_TRUE(loot);
	size_t slot = 0;
	while (slot < loot->cards.size() && loot->cards[slot]->ID != TCollectibleCard::ID_JOKER)
		++slot;
	ASSERT_LT(slot, loot->cards.size()) << "a joker among the loot";
	const float left = static_cast<float>(TDialogLoot::FirstCardX(loot->slots)) +
	                   static_cast<float>(slot) * static_cast<float>(400 + TDialogLoot::CardGap(loot->slots));
	const float top = static_cast<float>(TDialogLoot::CardTop(loot->slots));

	Shot("loot-joker");
	// The text box lies under the picture, inside the card's frame.
	const auto inTheBox = [&](float x, float y) {
		return x >= left + 30 && x < left + 370 && y >= top + 360 && y < top + 560;
	};
	std::string rules, lore;
	for (const std::string& line : GameText->Find("Joker_Text"))
		rules += line;
	for (const std::string& line : GameText->Find("Joker_Lore"))
		lore += line;
	ASSERT_FALSE(rules.empty());
	ASSERT_FALSE(lore.empty());
	EXPECT_EQ(LettersDrawn(*FontCard, inTheBox), WithoutSpaces(rules)) << "what the joker does";
	EXPECT_EQ(LettersDrawn(*FontCardItalic, inTheBox), WithoutSpaces(lore)) << "its lore, in italics";
}

struct KeyPress {
	const char* name;
	int key;
	bool held; // held down across the slide's end, or tapped within one frame
	friend void PrintTo(const KeyPress& press, std::ostream* out) { *out << press.name; }
};

class KeyDuringTheSlideTest : public ResultsPathTest, public ::testing::WithParamInterface<KeyPress> {};

// Hand 1-2 won, its panel sliding in: Esc (which stands for the main button, here Loot) or Enter pressed during the
// slide is dropped and opens no loot, tapped or held across the slide's end; the same key pressed once the panel
// stands opens it.
TEST_P(KeyDuringTheSlideTest, AKeyPressedWhileAWonDuelsPanelSlidesInOpensNoLoot) {
	const KeyPress& press = GetParam();
	EnterDuel();
	if (HasFatalFailure()) return;
	// The enemy already worn down to its last point of health, so that the first blow wins.
	auto& enemy = *GameScreen->enemy->combatStats;
	enemy.ApplyDamage(enemy.health - 1);
	int enemyTurns = 0;
	ASSERT_TRUE(PlayDuel(true, enemyTurns));
	ASSERT_EQ(GameScreen->DuelModeGetPlayerWon(), 1);
	auto& results = *LevelCompleteScreen;
	RunUntil([] { return false; }, 5);
	ASSERT_TRUE(results.Unroll->Active && results.saved == 0) << "the panel slides in";
	plat::PushEvent({plat::EVENT_KEYDOWN, press.key, 0, 0});
	if (!press.held) plat::PushEvent({plat::EVENT_KEYUP, press.key, 0, 0});
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
	RunUntil([] { return false; }, 50);
	if (press.held) plat::PushEvent({plat::EVENT_KEYUP, press.key, 0, 0});
	RunUntil([] { return false; }, 10);
	EXPECT_FALSE(results.CurrentMessage) << "the key pressed during the slide opened the loot afterwards";
	EXPECT_EQ(results.RollingAway, 0);
	EXPECT_EQ(SaveData->GetItemDropState(ItemDropList->GetDropList(TItemDropData::TYPE_ENEMY, 1, 2).front()->dropID), 0)
	    << "no loot given";

	plat::PushEvent({plat::EVENT_KEYDOWN, press.key, 0, 0});
	plat::PushEvent({plat::EVENT_KEYUP, press.key, 0, 0});
	EXPECT_TRUE(RunUntil(LootReadable, 300)) << "the key pressed on the standing panel opens the loot";
}

const KeyPress KeysDuringTheSlide[] = {
    {"EscTapped", plat::VK_ESCAPE, false},
    {"EscHeld", plat::VK_ESCAPE, true},
    {"EnterTapped", plat::VK_RETURN, false},
    {"EnterHeld", plat::VK_RETURN, true},
};

INSTANTIATE_TEST_SUITE_P(WonDuel, KeyDuringTheSlideTest, ::testing::ValuesIn(KeysDuringTheSlide),
                         [](const ::testing::TestParamInfo<KeyPress>& info) { return std::string(info.param.name); });

class LootOnCloseTest : public ResultsPathTest, public ::testing::WithParamInterface<LootClose> {
protected:
	static void ReadTheLoot() {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_RETURN, 0, 0});
	}
	static void Close(Closing closing) {
		if (closing == Closing::Window) return plat::PushEvent({plat::EVENT_WINDOWCLOSE, 0, 0, 0});
		// The desktop's quit keys: the Windows key held with Q.
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_LWIN, 0, 0});
		plat::PushEvent({plat::EVENT_KEYDOWN, 'Q', 0, 0});
	}
};

// Hand 1-2 played from the results' slide-in to the screen after them. Won and Loot pressed: the hero owns Pyre and
// the first ability, and their drops are marked taken. The game closed, or killed, before the chapter is done undoes
// the hand, and the loot with it: the next start finds the hero as he entered the hand, his banked gold whole, and
// the drops free, so that winning the hand again gives them; a lost duel is undone the same way, never kept as won.
// Once the chapter is done (the screen fading to the shop) the loot is the hero's for good.
TEST_P(LootOnCloseTest, TheLootIsStillToBeWonOrKeptOnTheNextStart) {
	const LootClose& way = GetParam();
	ReachPreDuelPanel(1, 2, [] {
		// The remembered player as Start Game reads him, with gold banked in earlier play, and the profile as the
		// map saves it when the hand is chosen.
		Player->ReadProfile(Game->CurrentProfile, 0);
		SaveData->goldCollected = 300;
		Player->WriteProfile(Game->CurrentProfile);
	});
	if (HasFatalFailure()) return;
	PressDuel();
	if (HasFatalFailure()) return;
	const Standing start = Standing::Now();
	const auto drops = ItemDropList->GetDropList(TItemDropData::TYPE_ENEMY, 1, 2);
	std::vector<int> lootItems;
	for (const auto& drop : drops)
		if (drop->cardID != TCollectibleCard::getGoldCardID()) lootItems.push_back(drop->cardID);
	ASSERT_EQ(lootItems, (std::vector<int>{10, 402}));

	int enemyTurns = 0;
	ASSERT_TRUE(PlayDuel(!way.lost, enemyTurns));
	ASSERT_EQ(GameScreen->DuelModeGetPlayerWon() == 1, !way.lost);
	if (way.moment == Moment::PanelSlidingIn) {
		RunUntil([] { return false; }, 5);
		ASSERT_EQ(LevelCompleteScreen->saved, 0) << "still sliding in";
	} else {
		ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
		RunUntil([] { return false; }, 30);
	}
	if (way.moment == Moment::RestartChapterAsked) {
		Press(*LevelCompleteScreen->NextButton, way.heldClick);
		ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->YesNoDialog != nullptr; }, 300));
	}
	if (way.moment >= Moment::LootShown) {
		Press(*LevelCompleteScreen->NextButton, way.heldClick);
		ASSERT_TRUE(RunUntil(LootReadable, 300));
		for (const auto& drop : drops)
			EXPECT_GT(SaveData->GetItemDropState(drop->dropID), 0) << "drop " << drop->dropID << " given";
	}

	switch (way.moment) {
	case Moment::PanelSlidingIn:
	case Moment::PanelStanding:
	case Moment::RestartChapterAsked:
	case Moment::LootShown:
		break;
	case Moment::PanelRollingAway:
		ReadTheLoot();
		ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->RollingAway && LevelCompleteScreen->Unroll->Active; }));
		break;
	case Moment::ChapterEndStory:
		ReadTheLoot();
		ASSERT_TRUE(RunUntil([] { return StoryMode->enabled; }));
		RunUntil([] { return false; }, 100);
		break;
	case Moment::FadingToTheShop:
		ReadTheLoot();
		ASSERT_TRUE(RunUntil([] { return StoryMode->enabled && GameScreen->SkipStoryButton->Active; }));
		Frame();
		ClickButton(*GameScreen->SkipStoryButton);
		ASSERT_TRUE(RunUntil([] { return Game->DestinationTScreen == ShopScreen && Game->Fading(); }));
		ASSERT_EQ(Game->CurrentTScreen, GameScreen);
		break;
	}

	Shot(std::string("closed-at-") + way.name);
	if (way.closing != Closing::Killed) {
		Close(way.closing);
		ASSERT_TRUE(RunUntilTheGameEnds()) << "the game ends";
	}
	// The next start reads the file as the game left it.
	RestartGameWithProfile();
	const Standing next = Standing::Now();
	if (!way.kept) {
		EXPECT_EQ(next, start);
		for (const auto& drop : drops)
			EXPECT_EQ(SaveData->GetItemDropState(drop->dropID), 0) << "drop " << drop->dropID << " free again";
	} else {
		for (int item : lootItems)
			EXPECT_NE(std::find(next.items.begin(), next.items.end(), item), next.items.end()) << "item " << item;
		for (const auto& drop : drops)
			EXPECT_EQ(SaveData->GetItemDropState(drop->dropID), 1) << "drop " << drop->dropID << " taken for good";
		EXPECT_EQ(next.chapters[1], 1) << "the next chapter open";
	}
	EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

const LootClose LootCloses[] = {
    {"PanelSlidingInWindowClosed", Moment::PanelSlidingIn, Closing::Window, false, false},
    {"PanelSlidingInKilled", Moment::PanelSlidingIn, Closing::Killed, false, false},
    {"PanelStandingKilled", Moment::PanelStanding, Closing::Killed, false, false},
    {"LootShownWindowClosed", Moment::LootShown, Closing::Window, false, false},
    {"LootShownExitKey", Moment::LootShown, Closing::ExitKey, true, false},
    {"LootShownKilled", Moment::LootShown, Closing::Killed, true, false},
    {"PanelRollingAwayWindowClosed", Moment::PanelRollingAway, Closing::Window, true, false},
    {"PanelRollingAwayKilled", Moment::PanelRollingAway, Closing::Killed, false, false},
    {"ChapterEndStoryExitKey", Moment::ChapterEndStory, Closing::ExitKey, false, false},
    {"ChapterEndStoryWindowClosed", Moment::ChapterEndStory, Closing::Window, true, false},
    {"ChapterEndStoryKilled", Moment::ChapterEndStory, Closing::Killed, false, false},
    {"FadingToTheShopWindowClosed", Moment::FadingToTheShop, Closing::Window, false, true},
    {"FadingToTheShopKilled", Moment::FadingToTheShop, Closing::Killed, true, true},
    {"LostDuelPanelStandingKilled", Moment::PanelStanding, Closing::Killed, false, false, true},
    {"LostDuelRestartChapterAskedKilled", Moment::RestartChapterAsked, Closing::Killed, true, false, true},
    {"LostDuelRestartChapterAskedWindowClosed", Moment::RestartChapterAsked, Closing::Window, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(FromTheResultsToTheNextScreen, LootOnCloseTest, ::testing::ValuesIn(LootCloses),
                         [](const ::testing::TestParamInfo<LootClose>& info) { return std::string(info.param.name); });

} // namespace
