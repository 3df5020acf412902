// The way a player goes into the game, headless on the real data folder: the loading sequence, a new player on the
// title, the map and the chapter's hands, hand 1-1 played to its end by clicks, the results and the map again; and a
// story-item collection's message told again once a hand is chosen on the map anew; the deal heard once after a story
// that gives an item.

#include "campaign/LevelCompleteScreen.h"
#include "campaign/LevelDialogs.h"
#include "campaign/DialogMiniMap.h"
#include "campaign/DialogMoreGames.h"
#include "campaign/InGameMenu.h"
#include "campaign/IntroScreen.h"
#include "campaign/MapScreen.h"
#include "campaign/OptionsScreen.h"
#include "campaign/ShopScreen.h"
#include "campaign/StoryMode.h"
#include "campaign/TitleScreen.h"
#include "platform/Image.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "table/ProfileHooks.h"
#include "toolkit/CheckBox.h"
#include "toolkit/DialogTextInput.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"
#include "toolkit/PlayerManager.h"
#include "toolkit/ToolTip.h"
#include "toolkit/Vector.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/LoadingScreen.h"
#include "shell/ResourceLoading.h"
#include "shell/GameSound.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/GoalKinds.h"
#include "table/Tutorial.h"
#include "tests/support/LeaveShop.h"
#include "tests/support/StartedGame.h"
#include "tests/support/World.h"
#include "duel/ItemDropList.h"
#include "effects/Particle.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

class GamePathTest : public StartedGameTest {
public:
	// On the SDL renderer, so that the screens can be read back.
	void SetUp() override {
		WorldTest::SetUp();
		plat::SetClock(&stepping);
		StartGame();
		plat::UseSdlBackend();
		ASSERT_TRUE(plat::Graphics(1920, 1080, 0, 60, 0));
		StartUp();
	}

protected:
	// A first player made on the title as a player makes one: the name typed, Enter, and Normal.
	void NewPlayer(const std::string& name) {
		ASSERT_TRUE(RunUntil([] {
			return TitleScreen->EnterName && TitleScreen->EnterName->Active && !TitleScreen->EnterName->Transitioning;
		}));
		plat::PushTypedText(name);
		RunUntil([] { return false; }, 10);
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
		ASSERT_TRUE(RunUntil([] {
			return TitleScreen->EnterName && TitleScreen->EnterName->OKClickedDialog &&
			       TitleScreen->EnterName->OKClickedDialog->Active &&
			       !TitleScreen->EnterName->OKClickedDialog->Transitioning;
		}));
		ClickButton(*TitleScreen->EnterName->OKClickedDialog->Menu->FindButton("Yes"));
		ASSERT_TRUE(RunUntil([] { return !TitleScreen->EnterName && Game->CurrentProfile; }));
		RunUntil([] { return false; }, 30);
	}
	void ClickButton(const TButton& button) { Click(button.x + button.w / 2.0f, button.y + button.h / 2.0f); }
	// From the title, a new player made and Play clicked, up to the map.
	void ANewPlayerOnTheMap() {
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
		NewPlayer("Bea");
		if (HasFatalFailure()) return;
		ClickButton(*TitleScreen->Menu->FindButton("play"));
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
	}
	// The hand's messages are read and closed as a player would, once they have slid in.
	static bool ReadMessage() {
		const auto& message = GameScreen->MessageDialog;
		if (!message) return false;
		if (!message->Transitioning) plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
		return true;
	}
	// Hand 1 of the chapter chosen on the map: the chapter clicked unless its mini-map is open already, then the
	// hand; the hand's story skipped and its panel passed, until the hand is played.
	void ChooseFirstHandOnTheMap(int chapter) {
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
		RunUntil([] { return false; }, 60);
		if (!MapScreen->miniMapDialog) {
			auto node = MapScreen->mapNodes->FindNodeByID(chapter);
			Click(node->coords->X, node->coords->Y);
		}
		ASSERT_TRUE(RunUntil([] {
			return MapScreen->miniMapDialog && MapScreen->miniMapDialog->Active &&
			       !MapScreen->miniMapDialog->Transitioning;
		}));
		auto& mini = *MapScreen->miniMapDialog;
		auto hand = mini.mapNodes->FindNodeByID(1);
		Click(hand->coords->X + mini.mapNodes->offsetX, hand->coords->Y + mini.mapNodes->offsetY);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->Fading(); }));
		if (StoryMode->enabled) {
			RunUntil([] { return false; }, 400);
			plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
			ASSERT_TRUE(RunUntil([] { return !StoryMode->enabled; }));
		}
		ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
		Frame();
		ClickButton(*GameScreen->DuelButton);
		for (int frame = 0; frame < 4000 && (GameScreen->PreDuelDialogShowing || GameScreen->IntroAnim->Active ||
		                                     GameScreen->MessageDialog);
		     frame += 10) {
			ReadMessage();
			RunUntil([] { return false; }, 10);
		}
		ASSERT_FALSE(GameScreen->MessageDialog);
	}
	// A story item of the hand has shown itself, as its reveal ends: true when its message opened, which is read.
	bool StoryItemToldOnReveal(int item) {
		auto particle = std::make_shared<TParticle>();
		particle->Data1 = item;
		TGameScreen::ShowStoryItemFoundDialog(particle);
		if (!GameScreen->MessageDialog || GameScreen->MessageDialog->Tag != "storyitem") return false;
		for (int frame = 0; frame < 2000 && GameScreen->MessageDialog; frame += 10) {
			ReadMessage();
			RunUntil([] { return false; }, 10);
		}
		return true;
	}
	// One player's move when the table is still: a playable card, End Combo, the stock, or End Hand.
	void PlayOn() {
		if (ReadMessage()) return;
		auto& screen = *GameScreen;
		if (screen.IntroAnim->Active || screen.BlockInput || Level->cardList->CountMoving(1, 0) > 0 ||
		    screen.EndComboAnimActive || screen.OutroAnim->Active)
			return;
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && Level->ValidPlay(**it) && (*it)->IsUnblocked(nullptr) &&
			    (*it)->specialType != TCard::SPECIAL_LOCK) {
				Click((*it)->x, (*it)->y);
				return;
			}
		if (screen.EndComboButton->Active && screen.EndComboButton->visible) return ClickButton(*screen.EndComboButton);
		if (Level->topStockCard && Level->topStockCard->inPlay)
			return Click(Level->topStockCard->x, Level->topStockCard->y + Level->topStockCard->offy);
		if (screen.EndHandButton->Active) ClickButton(*screen.EndHandButton);
	}
	// A rectangle of the current screen as it draws itself, without the fade over it or the pointer, row by row.
	static std::vector<uint32_t> Drawn(float x, float y, float w, float h) {
		plat::Cls();
		Game->CurrentTScreen->Draw();
		const auto picture = plat::GrabBackBuffer();
		if (!picture) return {};
		return picture
		    ->Window(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<int>(std::lround(w)),
		             static_cast<int>(std::lround(h)))
		    .pixels;
	}
	static std::vector<uint32_t> Drawn(const TButton& button) {
		return Drawn(button.x, button.y, static_cast<float>(button.w), static_cast<float>(button.h));
	}
	// How many pixels of two drawn rectangles differ in colour; every pixel when they differ in size.
	static int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
		if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
		int differing = 0;
		for (size_t i = 0; i < a.size(); ++i)
			for (int shift : {0, 8, 16})
				if (std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)) > 8) {
					++differing;
					break;
				}
		return differing;
	}
	// The pointer moved to an empty place of the screen, away from every button.
	void PointerAside() {
		PushMouse(plat::EVENT_MOUSEMOVE, 0, 120, 560);
		Frame();
	}
};

TEST_F(GamePathTest, FromANewPlayerOnTheTitleThroughTheMapIntoHandOneAndBackToTheMap) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	// The first start asks for a name; the difficulty follows it.
	ASSERT_TRUE(TitleScreen->EnterName);
	ASSERT_TRUE(RunUntil([] { return TitleScreen->EnterName->Active && !TitleScreen->EnterName->Transitioning; }));
	Shot("title-prompt");
	plat::PushTypedText("Ada");
	RunUntil([] { return false; }, 10);
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
	ASSERT_TRUE(RunUntil([] {
		return TitleScreen->EnterName && TitleScreen->EnterName->OKClickedDialog &&
		       TitleScreen->EnterName->OKClickedDialog->Active &&
		       !TitleScreen->EnterName->OKClickedDialog->Transitioning;
	}));
	Shot("title-difficulty");
	ClickButton(*TitleScreen->EnterName->OKClickedDialog->Menu->FindButton("Yes"));
	ASSERT_TRUE(RunUntil([] { return !TitleScreen->EnterName && Game->CurrentProfile; }));
	EXPECT_EQ(Game->CurrentProfile->Name, "Ada");
	ASSERT_TRUE(TitleScreen->Welcome);
	RunUntil([] { return false; }, 30);
	Shot("title-menu");

	ClickButton(*TitleScreen->Menu->FindButton("play"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
	RunUntil([] { return false; }, 60);
	Shot("map-new");
	// A new campaign: no chapter is current and no mini-map opens until the first chapter is clicked.
	EXPECT_EQ(MapScreen->Level, -1);
	EXPECT_FALSE(MapScreen->miniMapDialog);
	// The tutorial points at the first chapter.
	EXPECT_EQ(Tutorial->TipArrowsCount, 1);
	auto chapter1 = MapScreen->mapNodes->FindNodeByID(1);
	Click(chapter1->coords->X, chapter1->coords->Y);
	ASSERT_TRUE(RunUntil([] {
		return MapScreen->miniMapDialog && MapScreen->miniMapDialog->Active && !MapScreen->miniMapDialog->Transitioning;
	}));
	Shot("map-minimap");
	auto& mini = *MapScreen->miniMapDialog;
	// The chapter's name heads the mini-map in letters a player reads at a glance.
	ASSERT_TRUE(mini.TextHeader && mini.TextHeader->BitmapFont);
	EXPECT_EQ(mini.TextHeader->Text, "The Hollow Road");
	EXPECT_GE(mini.TextHeader->Scale * mini.TextHeader->BitmapFont->StringHeightAccurate("The Hollow Road"), 24.0);
	auto hand1 = mini.mapNodes->FindNodeByID(1);
	Click(hand1->coords->X + mini.mapNodes->offsetX, hand1->coords->Y + mini.mapNodes->offsetY);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen; }));
	EXPECT_EQ(Player->Level, 1);
	EXPECT_EQ(SaveData->hand, 1);
	// The chapter opens with its story scene; Esc skips it.
	ASSERT_TRUE(StoryMode->enabled);
	RunUntil([] { return false; }, 400);
	Shot("story");
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return !StoryMode->enabled; }));

	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	Frame();
	Shot("hand-intro");
	ClickButton(*GameScreen->DuelButton);
	// The first hand opens with its message as the intro ends; it is read and closed before the hand goes on.
	ASSERT_TRUE(RunUntil([] { return GameScreen->MessageDialog && !GameScreen->MessageDialog->Transitioning; }));
	Shot("hand-message");
	for (int frame = 0; frame < 4000 && (GameScreen->MessageDialog || GameScreen->IntroAnim->Active); frame += 10) {
		ReadMessage();
		RunUntil([] { return false; }, 10);
	}
	ASSERT_FALSE(GameScreen->MessageDialog);
	ASSERT_FALSE(GameScreen->PreDuelDialogShowing);
	// The first hand teaches its basics in a tip that stays until a few cards are played.
	ASSERT_TRUE(
	    RunUntil([] { return Tutorial->FindTag("basics") && Tutorial->FindTag("basics")->_fadeLevel >= 1; }, 200));
	Shot("hand-tip");
	// Esc pauses the hand into its menu; resume slides the menu away and the hand goes on.
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return InGameMenu->Active && !InGameMenu->FadeIn->Active; }, 100));
	Shot("paused");
	ClickButton(*InGameMenu->Menu->FindButton("resume"));
	ASSERT_TRUE(RunUntil([] { return !InGameMenu->Active; }, 100));
	EXPECT_EQ(Game->CurrentTScreen, GameScreen);
	for (int frame = 0; frame < 40000 && !LevelCompleteScreen->Active; ++frame) {
		if (frame % 3 == 0) PlayOn();
		Frame();
	}
	ASSERT_EQ(LevelCompleteScreen->Active, 1);
	EXPECT_EQ(LevelCompleteScreen->Stars, Player->GetStarsFromCardsRemaining());
	// The hand is banked once the panel has slid in.
	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->saved == 1; }));
	EXPECT_GT(SaveData->goldCollected, 0);
	RunUntil([] { return false; }, 30);
	Shot("results");

	ClickButton(*LevelCompleteScreen->NextButton);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
	// The chapter goes on: its hands open again at once, the won hand completed and the next one open.
	ASSERT_TRUE(MapScreen->miniMapDialog);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 1), 2);
	EXPECT_EQ(SaveData->GetSubLevelUnlocked(1, 2), 1);
	RunUntil([] { return false; }, 60);
	Shot("map-return");
}

TEST_F(GamePathTest, TheMapsDifficultyBoxesKeepOneTickedAndHardWaitsForTheChapterToEnd) {
	ANewPlayerOnTheMap();
	if (HasFatalFailure()) return;

	auto& map = *MapScreen;
	const auto clickBox = [&](const TCheckBox& box) {
		Click(box.x + box.GetWidth() / 2.0f, box.y + box.GetHeight() / 2.0f);
		RunUntil([] { return false; }, 3);
	};
	// Each click as the player makes it, and the difficulty with the boxes ticked after it.
	const struct {
		std::shared_ptr<TCheckBox> TMapScreen::*box;
		int timer, relaxed, normal, hard;
	} clicks[] = {{&TMapScreen::RelaxedCheckBox, 2, 1, 0, 0}, {&TMapScreen::RelaxedCheckBox, 0, 0, 1, 0},
	              {&TMapScreen::NormalCheckBox, 2, 1, 0, 0},  {&TMapScreen::HardCheckBox, 1, 0, 0, 1},
	              {&TMapScreen::HardCheckBox, 0, 0, 1, 0},    {&TMapScreen::NormalCheckBox, 2, 1, 0, 0}};
	for (const auto& step : clicks) {
		clickBox(*(map.*step.box));
		EXPECT_EQ(SaveData->timer, step.timer);
		EXPECT_EQ(map.RelaxedCheckBox->state, step.relaxed);
		EXPECT_EQ(map.NormalCheckBox->state, step.normal);
		EXPECT_EQ(map.HardCheckBox->state, step.hard);
	}

	// In the middle of a chapter that is not Hard, Hard cannot be chosen; restarting the chapter frees it.
	SaveData->hand = 1;
	map.Level = Player->Level = 1;
	map.SetCheckboxDisabledState();
	clickBox(*map.HardCheckBox);
	EXPECT_EQ(SaveData->timer, 2);
	EXPECT_EQ(map.HardCheckBox->state, 0);
	map.RestartChapter();
	EXPECT_EQ(SaveData->hand, 0);
	EXPECT_EQ(map.HardCheckBox->disabled, 0);
	ASSERT_TRUE(map.miniMapDialog);
}

// Each difficulty box on the map tells its own mode in the tool tip. The pointer rests on a box until its tip shows,
// then goes straight on to the next box as a player's hand takes it: in one frame, over the gap between the boxes, as
// a brisk move does, or a few pixels a frame through the gap. The tip that stands there once the pointer rests reads
// the mode of the box under it, in letters of full size.
TEST_F(GamePathTest, TheMapsDifficultyToolTipTellsTheModeOfTheBoxUnderThePointer) {
	ANewPlayerOnTheMap();
	if (HasFatalFailure()) return;

	auto& map = *MapScreen;
	const TToolTip& tip = *map.toolTip;
	const struct {
		std::shared_ptr<TCheckBox> TMapScreen::*box;
		const char* mode;
	} boxes[] = {{&TMapScreen::RelaxedCheckBox, "Mode Relaxed"},
	             {&TMapScreen::NormalCheckBox, "Mode Normal"},
	             {&TMapScreen::HardCheckBox, "Mode Hard"},
	             {&TMapScreen::NormalCheckBox, "Mode Normal"},
	             {&TMapScreen::RelaxedCheckBox, "Mode Relaxed"}};
	const auto middle = [&map](std::shared_ptr<TCheckBox> TMapScreen::*box) {
		const TCheckBox& b = *(map.*box);
		return std::pair{b.x + b.GetWidth() / 2.0f, b.y + b.GetHeight() / 2.0f};
	};
	// Each mode's words are set in the large parchment at a size it has room for, not shrunk to the small tip's lines,
	// and the parchment stands above the row of boxes, leaving the boxes and their words in view.
	const auto shows = [&tip](const char* mode) {
		return [&tip, mode] {
			return tip.Visible && tip.FadeLevel >= 1 && tip.Text == GameText->FindString(mode) && tip.FontScale >= 0.75f &&
			       tip.y + static_cast<float>(tip.image->h) <= TMapScreen::CHECKBOX_Y;
		};
	};
	// Each mode's written lines stand on the parchment as written, at the font's full size.
	const auto fullSize = [&tip] {
		const auto written = static_cast<size_t>(std::count(tip.Text.begin(), tip.Text.end(), '\n') + 1);
		EXPECT_EQ(tip.FontScale, 1.0f) << "drawn at " << tip.FontScale << " in " << tip.TextWrapped.size() << " lines";
		EXPECT_EQ(tip.TextWrapped.size(), written) << "a written line is broken in two";
	};
	for (const int frames : {1, 12}) {
		SCOPED_TRACE(frames == 1 ? "in one frame" : "a few pixels a frame");
		auto [x, y] = middle(boxes[0].box);
		PushMouse(plat::EVENT_MOUSEMOVE, 0, x, y);
		ASSERT_TRUE(RunUntil(shows(boxes[0].mode), 400)) << tip.Text << " at scale " << tip.FontScale << ", foot at " << tip.y + static_cast<float>(tip.image->h);
		fullSize();
		for (size_t next = 1; next < std::size(boxes); ++next) {
			SCOPED_TRACE(boxes[next].mode);
			const auto [toX, toY] = middle(boxes[next].box);
			for (int frame = 1; frame <= frames; ++frame) {
				const float along = static_cast<float>(frame) / static_cast<float>(frames);
				PushMouse(plat::EVENT_MOUSEMOVE, 0, x + (toX - x) * along, y + (toY - y) * along);
				Frame();
			}
			x = toX, y = toY;
			EXPECT_TRUE(RunUntil(shows(boxes[next].mode), 400)) << tip.Text << " at scale " << tip.FontScale << ", foot at " << tip.y + static_cast<float>(tip.image->h);
			fullSize();
		}
		if (frames > 1) Shot("map-difficulty-tool-tip");
		PushMouse(plat::EVENT_MOUSEMOVE, 0, VirtualWidth / 2.0f, 40);
		ASSERT_TRUE(RunUntil([&tip] { return !tip.Visible; }, 400));
	}
}

// A new campaign has no chapter yet: the panel under the map names none, neither while the map fades in nor once it
// stands. A chapter's name shows there once the pointer rests on its dot.
TEST_F(GamePathTest, ANewCampaignsMapNamesNoChapterWhileItFadesIn) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	NewPlayer("Eve");
	if (HasFatalFailure()) return;
	ClickButton(*TitleScreen->Menu->FindButton("play"));
	Frame();
	PointerAside();
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen; }));
	// The title's line on the bottom panel.
	const auto title = [] { return Drawn(VirtualWidth / 2.0f - 300, VirtualHeight - 97.0f, 600, 60); };
	std::vector<std::vector<uint32_t>> fadingIn;
	for (int frame = 0; frame < 200 && Game->Fading(); ++frame) {
		fadingIn.push_back(title());
		Frame();
	}
	ASSERT_FALSE(fadingIn.empty());
	RunUntil([] { return false; }, 30);
	ASSERT_EQ(MapScreen->Level, -1) << "a new campaign";
	const auto standing = title();
	for (size_t frame = 0; frame < fadingIn.size(); ++frame)
		EXPECT_EQ(Differing(fadingIn[frame], standing), 0) << "frame " << frame << " of the fade-in names a chapter";
	const auto chapter1 = MapScreen->mapNodes->FindNodeByID(1);
	PushMouse(plat::EVENT_MOUSEMOVE, 0, chapter1->coords->X, chapter1->coords->Y);
	RunUntil([] { return false; }, 5);
	EXPECT_GT(Differing(title(), standing), 100) << "the pointer on chapter 1 names it";
}

// Each chapter's dot carries its number in white. Two finished chapters, drawn with the same gem, tell themselves
// apart by it, and so does the chapter in progress.
TEST_F(GamePathTest, EachChapterDotCarriesItsNumber) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	NewPlayer("Fay");
	if (HasFatalFailure()) return;
	SaveData->chaptersUnlocked[0] = SaveData->chaptersUnlocked[1] = 2;
	SaveData->chaptersUnlocked[2] = 1;
	// The title reads the hero's chapter from the profile as Play is clicked.
	Player->Level = 3;
	Player->WriteProfile(Game->CurrentProfile);
	ClickButton(*TitleScreen->Menu->FindButton("play"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
	PointerAside();
	RunUntil([] { return false; }, 30);
	Shot("map-chapter-numbers");
	// The middle of a dot, where its number stands.
	const auto middle = [](int chapter) {
		const auto node = MapScreen->mapNodes->FindNodeByID(chapter);
		return Drawn(node->coords->X - 9, node->coords->Y - 9, 18, 18);
	};
	const auto white = [](const std::vector<uint32_t>& pixels) {
		return std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) {
			return ((p >> 16) & 255) > 235 && ((p >> 8) & 255) > 235 && (p & 255) > 235;
		});
	};
	const auto first = middle(1), second = middle(2), third = middle(3);
	ASSERT_EQ(MapScreen->Level, 3) << "chapter 3 in progress";
	EXPECT_GT(Differing(first, second), 10) << "chapters 1 and 2 look alike";
	for (const auto& [chapter, pixels] : {std::pair{1, first}, std::pair{2, second}, std::pair{3, third}})
		EXPECT_GT(white(pixels), 6) << "no white number on chapter " << chapter;
}

// However the pause is opened, by a quick or a held click on the Menu button or by Esc, once it stands the Menu
// button behind it looks the same: the press that Esc shows on it passes as a click's would.
TEST_F(GamePathTest, TheMenuButtonBehindThePauseLooksTheSameHoweverThePauseWasOpened) {
	ANewPlayerOnTheMap();
	if (HasFatalFailure()) return;
	ChooseFirstHandOnTheMap(1);
	if (HasFatalFailure()) return;
	const TButton& menu = *GameScreen->MenuButton;
	enum class Opening { QuickClick, HeldClick, Esc };
	std::vector<uint32_t> clicked;
	for (const auto& [opening, name] : {std::pair{Opening::QuickClick, "quick click"},
	                                    std::pair{Opening::HeldClick, "held click"}, std::pair{Opening::Esc, "Esc"}}) {
		SCOPED_TRACE(name);
		const float x = menu.x + menu.w / 2.0f, y = menu.y + menu.h / 2.0f;
		if (opening == Opening::QuickClick) Click(x, y);
		if (opening == Opening::HeldClick) HeldClick(x, y);
		if (opening == Opening::Esc) {
			plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
			plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
		}
		ASSERT_TRUE(RunUntil([] { return InGameMenu->Active && !InGameMenu->FadeIn->Active; }, 100));
		PointerAside();
		RunUntil([] { return false; }, 100);
		const auto paused = Drawn(menu);
		if (clicked.empty())
			clicked = paused;
		else
			EXPECT_EQ(Differing(paused, clicked), 0) << "the Menu button behind the pause differs from a clicked one's";
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return !InGameMenu->Active; }, 100));
		RunUntil([] { return false; }, 100);
	}
}

// Back from the options the pause menu stands as it was left, and its Options button is no longer pressed, whether
// it was taken with a quick click or a held one.
TEST_F(GamePathTest, BackFromTheOptionsThePauseMenusOptionsButtonIsNotPressed) {
	ANewPlayerOnTheMap();
	if (HasFatalFailure()) return;
	ChooseFirstHandOnTheMap(1);
	if (HasFatalFailure()) return;
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return InGameMenu->Active && !InGameMenu->FadeIn->Active; }, 100));
	for (const bool held : {false, true}) {
		SCOPED_TRACE(held ? "held click" : "quick click");
		const TButton& options = *InGameMenu->Menu->FindButton("options");
		const float x = options.x + options.w / 2.0f, y = options.y + options.h / 2.0f;
		if (held)
			HeldClick(x, y);
		else
			Click(x, y);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == OptionsScreen && !Game->Fading(); }));
		ClickButton(*OptionsScreen->Menu->FindButton("OK"));
		ASSERT_TRUE(RunUntil([] { return Game->Fading(); }));
		PointerAside();
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen; }));
		ASSERT_TRUE(InGameMenu->Active);
		const auto back = Drawn(options);
		ASSERT_TRUE(RunUntil([] { return !Game->Fading(); }));
		RunUntil([] { return false; }, 60);
		EXPECT_EQ(Differing(back, Drawn(options)), 0) << "the Options button comes back pressed";
	}
}

TEST_F(GamePathTest, TheTitlesOptionsButtonSitsBetweenPlayAndChangePlayerAndItsOptionsComeBackToTheTitle) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	NewPlayer("Bea");
	const auto options = TitleScreen->Menu->FindButton("titleoptions");
	ASSERT_TRUE(options);
	EXPECT_GT(options->y, TitleScreen->Menu->FindButton("play")->y);
	EXPECT_LT(options->y, TitleScreen->Menu->FindButton("changeplayer")->y);

	ClickButton(*options);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == OptionsScreen && !Game->Fading(); }));
	Shot("title-options");
	// In a window the borderless box shows too.
	const int fullScreen = Game->FullScreen;
	Game->FullScreen = 0;
	Shot("title-options-window");
	Game->FullScreen = fullScreen;
	ClickButton(*OptionsScreen->Menu->FindButton("OK"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	// The player is still greeted and the menu answers again.
	ASSERT_TRUE(TitleScreen->Welcome);
	ClickButton(*TitleScreen->Menu->FindButton("play"));
	EXPECT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen; }));
}

TEST_F(GamePathTest, EscOnTheTitleAsksBeforeTheGameEndsAndNoKeepsTheMenu) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	NewPlayer("Cal");
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] {
		return TitleScreen->ExitDialog && TitleScreen->ExitDialog->Active && !TitleScreen->ExitDialog->Transitioning;
	}));
	ClickButton(*TitleScreen->ExitDialog->Menu->FindButton("No"));
	ASSERT_TRUE(RunUntil([] { return !TitleScreen->ExitDialog; }));
	EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
	EXPECT_NE(Game->DestinationTScreen, Game->ExitScreen);

	plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
	Frame();
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] {
		return TitleScreen->ExitDialog && TitleScreen->ExitDialog->Active && !TitleScreen->ExitDialog->Transitioning;
	}));
	ClickButton(*TitleScreen->ExitDialog->Menu->FindButton("Yes"));
	ASSERT_TRUE(RunUntil([] { return Game->DestinationTScreen == Game->ExitScreen; }));
}

// A new player's first visit to the shop leaves a backup of the profile beside it, and the title's music plays on
// from the title through the map and the shop without starting again.
TEST_F(GamePathTest, ANewPlayerBackFromTheShopHasABackupAndTheTitleMusicPlaysOn) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	NewPlayer("Nia");
	// Without an output the music moves only when mixed here: one second of it.
	plat::CloseAudio();
	std::vector<int16_t> mixed(2 * plat::MIX_RATE);
	plat::MixInto(mixed.data(), plat::MIX_RATE);
	ASSERT_TRUE(Game->MusicChannel && Game->MusicChannel->Playing());
	const double heard = Game->MusicChannel->Position();
	ASSERT_GT(heard, 0);

	ClickButton(*TitleScreen->Menu->FindButton("play"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
	EXPECT_EQ(Game->MusicChannel->Position(), heard);
	EXPECT_FALSE(UserFileExists("profiles/Nia.backup"));

	ClickButton(*MapScreen->Menu->FindButton("shop"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == ShopScreen && !Game->Fading(); }));
	LeaveTheShop();
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == MapScreen && !Game->Fading(); }));
	EXPECT_EQ(Game->MusicChannel->Position(), heard);
	ASSERT_TRUE(UserFileExists("profiles/Nia.backup"));
	EXPECT_EQ(ReadUserFile("profiles/Nia.backup"), ReadUserFile("profiles/Nia.dat"));
}

// The bomb of hand 2-1 is the first of a collection of two: its message is told once, a second bomb in the same
// visit passes without a word, and once the player quits, comes back and chooses a hand on the map again, the
// collection's message is told again.
TEST_F(GamePathTest, AStoryItemCollectionIsToldOnceUntilAHandIsChosenOnTheMapAgain) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	NewPlayer("Dee");
	SaveData->chaptersUnlocked[0] = 2;
	SaveData->chaptersUnlocked[1] = 1;
	Player->Level = 2;
	ClickButton(*TitleScreen->Menu->FindButton("play"));
	ChooseFirstHandOnTheMap(2);
	if (HasFatalFailure()) return;
	auto bombs = std::make_shared<TGoalStoryItem>();
	bombs->goalType = 5;
	bombs->storyItem = 100;
	bombs->target = 2;
	ChapterGoals[0] = bombs;
	ChapterGoalCount = 1;
	EXPECT_TRUE(StoryItemToldOnReveal(100));
	EXPECT_FALSE(StoryItemToldOnReveal(100)) << "told once in a visit";

	// Quit from the pause menu, then back to the map from the title.
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return InGameMenu->Active && !InGameMenu->FadeIn->Active; }, 100));
	ClickButton(*InGameMenu->Menu->FindButton("saveandexit"));
	ASSERT_TRUE(RunUntil([] { return InGameMenu->QuitDialog && !InGameMenu->QuitDialog->Transitioning; }, 200));
	ClickButton(*InGameMenu->QuitDialog->Menu->FindButton("Yes"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	ClickButton(*TitleScreen->Menu->FindButton("play"));
	ChooseFirstHandOnTheMap(2);
	if (HasFatalFailure()) return;
	EXPECT_TRUE(StoryItemToldOnReveal(100));
}

// Letters typed faster than the name prompt takes them, one a frame, with Enter or a quick click on OK straight after,
// all make the name: in the first start's prompt and in the one that Change Player's Create opens.
TEST_F(GamePathTest, EveryLetterTypedBeforeEnterIsInTheNewPlayersName) {
	struct Case {
		const char* letters;
		const char* name;
		bool fromChangePlayer;
		bool clickOK;
	};
	// The letters and Enter in one frame's events, as a quick typist gives them over a slow frame, Enter as the window
	// reports it: the key and its character.
	auto typeAndEnter = [](const std::string& letters) {
		plat::PushTypedText(letters);
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
		plat::PushEvent({plat::EVENT_KEYUP, plat::VK_RETURN, 0, 0});
		plat::PushEvent({plat::EVENT_KEYCHAR, plat::VK_RETURN, 0, 0});
	};
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	for (Case c : {Case{"qponmlk", "Qponmlk", false, false}, Case{"zoe", "Zoe", true, false},
	               Case{"mab", "Mab", true, true}}) {
		SCOPED_TRACE(c.letters);
		std::function<std::shared_ptr<TDialogTextInput>()> prompt = [] { return TitleScreen->EnterName; };
		if (c.fromChangePlayer) {
			RunUntil([] { return false; }, 30);
			ClickButton(*TitleScreen->Menu->FindButton("changeplayer"));
			ASSERT_TRUE(RunUntil([] {
				return TitleScreen->PlayerManager && TitleScreen->PlayerManager->Active &&
				       !TitleScreen->PlayerManager->Transitioning;
			}));
			ClickButton(*TitleScreen->PlayerManager->Menu->FindButton("Create"));
			prompt = [] { return TitleScreen->PlayerManager ? TitleScreen->PlayerManager->EnterName : nullptr; };
		}
		ASSERT_TRUE(RunUntil([&] { return prompt() && prompt()->Active && !prompt()->Transitioning; }));
		if (c.clickOK) {
			plat::PushTypedText(c.letters);
			ClickButton(*prompt()->Menu->FindButton("OK"));
		} else {
			typeAndEnter(c.letters);
		}
		ASSERT_TRUE(RunUntil([&] {
			return prompt() && prompt()->OKClickedDialog && prompt()->OKClickedDialog->Active &&
			       !prompt()->OKClickedDialog->Transitioning;
		}));
		ClickButton(*prompt()->OKClickedDialog->Menu->FindButton("Yes"));
		ASSERT_TRUE(RunUntil([&] { return !prompt() && Game->CurrentProfile; }));
		EXPECT_EQ(Game->CurrentProfile->Name, c.name);
		EXPECT_FALSE(ReadUserFile(std::string("profiles/") + c.name + ".dat").empty());
	}
}

// A hand whose opening story gives an item deals its cards in unheard under the message that tells of the item; the
// shuffle is heard once, as the message is closed and the deal shows.
TEST_F(GamePathTest, AStoryThatGivesAnItemShufflesTheDealOnceAsItsMessageCloses) {
	// Here the story of the first hand gives the loot of the second.
	ItemDropList->AddDrop(3, TItemDropData::Create(TItemDropData::TYPE_STORY, 10, 1, 1, 0));
	LevelDialogs::AddDialog("Item Drop Header", "", 1, 1, LevelDialogInfo::POST_HAND_START_STORY, -1, "");
	const auto shuffle = SoundBank->Find("shuffle")->sound;
	auto shuffles = [&shuffle] {
		int count = 0;
		for (const auto& start : plat::TakeSoundStarts())
			if (start.sound == shuffle) ++count;
		return count;
	};
	ANewPlayerOnTheMap();
	if (HasFatalFailure()) return;
	RunUntil([] { return false; }, 60);
	auto chapter1 = MapScreen->mapNodes->FindNodeByID(1);
	Click(chapter1->coords->X, chapter1->coords->Y);
	ASSERT_TRUE(RunUntil([] {
		return MapScreen->miniMapDialog && MapScreen->miniMapDialog->Active && !MapScreen->miniMapDialog->Transitioning;
	}));
	auto& mini = *MapScreen->miniMapDialog;
	auto hand1 = mini.mapNodes->FindNodeByID(1);
	Click(hand1->coords->X + mini.mapNodes->offsetX, hand1->coords->Y + mini.mapNodes->offsetY);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && StoryMode->enabled; }));
	RunUntil([] { return false; }, 400);
	plat::RecordSoundStarts(true);
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return !StoryMode->enabled; }));
	ASSERT_TRUE(GameScreen->MessageDialog);
	ASSERT_EQ(GameScreen->MessageDialog->Tag, "storyitemdrop");
	RunUntil([] { return false; }, 60);
	EXPECT_EQ(shuffles(), 0) << "the deal is not heard under the message";
	for (int frame = 0; frame < 2000 && GameScreen->MessageDialog; frame += 10) {
		ReadMessage();
		RunUntil([] { return false; }, 10);
	}
	ASSERT_FALSE(GameScreen->MessageDialog);
	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	EXPECT_EQ(shuffles(), 1) << "heard once as the deal shows";
	plat::RecordSoundStarts(false);
}

// The title's two buttons on its top edge: the newsletter always, left of where more games would stand; more games
// only once the branding file turns it on. A game chosen in the more-games list, or the newsletter, ends the
// program and leaves its page to be opened.
TEST_F(GamePathTest, TheTitlesTopButtonsFollowTheBrandingFileAndLeaveTheirPageToOpen) {
	ShowMoreGames = 0;
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	NewPlayer("Dee");
	// The welcome line reads on the picture: a dark ground around bright letters.
	Game->ScreenDraw();
	auto screen = plat::GrabBackBuffer();
	ASSERT_TRUE(screen && TitleScreen->Welcome);
	const auto& welcome = *TitleScreen->Welcome;
	const int halfWidth = static_cast<int>(welcome.W * welcome.Scale / 2);
	int bright = 0, dark = 0, all = 0;
	for (int y = static_cast<int>(welcome.Y) - 14; y <= static_cast<int>(welcome.Y) + 14; y++)
		for (int x = static_cast<int>(welcome.X) - halfWidth; x <= static_cast<int>(welcome.X) + halfWidth; x++) {
			const uint32_t p = screen->Get(x, y);
			const int light = (((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3;
			bright += light > 170;
			dark += light < 50;
			all++;
		}
	EXPECT_GT(bright, all / 20) << "the letters";
	EXPECT_GT(dark, all / 2) << "the ground under the welcome line";
	auto moreGames = TitleScreen->Menu->FindButton("moregames");
	auto newsletter = TitleScreen->Menu->FindButton("newsletter");
	ASSERT_TRUE(moreGames && newsletter);
	EXPECT_EQ(moreGames->visible, 0) << "no branding file, no more-games button";
	EXPECT_EQ(newsletter->visible, 1);
	EXPECT_FLOAT_EQ(newsletter->x, static_cast<float>(VirtualWidth - 81 - 2 * newsletter->w));
	EXPECT_FLOAT_EQ(newsletter->y, -2);

	// The branding file is read again when the title is laid out again, here on the way back from the options.
	std::filesystem::create_directories(home + "/data/branding");
	std::ofstream(home + "/data/branding/URLs.txt", std::ios::binary) << "SHOW MORE GAMES=1\r\n";
	Game->DataPrefix = home + "/";
	ClickButton(*TitleScreen->Menu->FindButton("titleoptions"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == OptionsScreen && !Game->Fading(); }));
	ClickButton(*OptionsScreen->Menu->FindButton("OK"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	moreGames = TitleScreen->Menu->FindButton("moregames");
	ASSERT_TRUE(moreGames);
	EXPECT_EQ(moreGames->visible, 1);
	EXPECT_FLOAT_EQ(moreGames->x, static_cast<float>(VirtualWidth - 81 - moreGames->w));
	RunUntil([] { return false; }, 30);
	Shot("title-branded");

	const auto openList = [this] {
		ClickButton(*TitleScreen->Menu->FindButton("moregames"));
		return RunUntil([] {
			return TitleScreen->MoreGamesDialog && TitleScreen->MoreGamesDialog->Active &&
			       !TitleScreen->MoreGamesDialog->Transitioning;
		});
	};
	ASSERT_TRUE(openList());
	Shot("title-moregames");
	ClickButton(*TitleScreen->MoreGamesDialog->Menu->FindButton("OK"));
	ASSERT_TRUE(RunUntil([] { return !TitleScreen->MoreGamesDialog; }));
	EXPECT_NE(Game->DestinationTScreen, Game->ExitScreen) << "OK only closes the list";
	EXPECT_TRUE(ExitURL.empty());
	RunUntil([] { return false; }, 10);
	ASSERT_TRUE(openList());
	ClickButton(*TitleScreen->MoreGamesDialog->Menu->FindButton("Game2"));
	ASSERT_TRUE(RunUntil([] { return Game->DestinationTScreen == Game->ExitScreen; }));
	EXPECT_NE(ExitURL.find("pemberwick"), std::string::npos) << ExitURL;
	ShowMoreGames = 0;
}

TEST_F(GamePathTest, TheNewsletterEndsTheGameWithoutAQuestion) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	NewPlayer("Eli");
	ClickButton(*TitleScreen->Menu->FindButton("newsletter"));
	ASSERT_TRUE(RunUntil([] { return Game->DestinationTScreen == Game->ExitScreen; }));
	EXPECT_FALSE(TitleScreen->ExitDialog);
	EXPECT_NE(ExitURL.find("newsletter"), std::string::npos) << ExitURL;
}

// A brand-new game with the intro switched on goes through the intro; the shipped setting skips it.
TEST_F(GamePathTest, ANewGameWithTheIntroOnStartsWithTheIntro) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	NewPlayer("Fen");
	Game->IntroShow = 1;
	ClickButton(*TitleScreen->Menu->FindButton("play"));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == IntroScreen; }));
	EXPECT_TRUE(IntroScreen->Anim) << "the intro plays";
	EXPECT_EQ(NewlyUnlockedChapter, 1) << "the map after it still opens chapter 1";
}

} // namespace
