// The tips of the play screen in a duel of chapter 2 on the real data folder, played by pushed clicks: the joker's
// tip, which comes as a joker lands on the fan, stands clear of the pile, the foundation, the fan and the cards the
// player can play; and no tip, arrow or tool tip stands above the pause menu's dimming or its question, whether the
// menu is opened by a quick or a held click on its button or by Esc.

#include "campaign/InGameMenu.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/GameImage.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/integration/DuelPathFixture.h"
#include "tests/support/DrawnBoxes.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"
#include "toolkit/ToolTip.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Press { Quick, Held };

const char* Name(Press press) {
	return press == Press::Quick ? "quick click" : "held click";
}

using test::Box;

Box FaceOf(const TCard& card) {
	return {card.x + card.offx - TCard::HALF_WIDTH, card.y + card.offy - TCard::HALF_HEIGHT,
	        card.x + card.offx + TCard::HALF_WIDTH, card.y + card.offy + TCard::HALF_HEIGHT};
}

class PlayScreenTipsTest : public DuelPathTest {
protected:
	// A left click, pressed and let go in one frame or held down for a few.
	void ClickAt(Press press, float x, float y) {
		if (press == Press::Held)
			HeldClick(x, y, 5);
		else
			Click(x, y);
		Frame();
	}
	// Into duel 2-2, where jokers are explained, with the tips on, up to the hero's first move.
	void EnterTheDuel() {
		EnterDuel(2, 2);
		if (HasFatalFailure()) return;
		SaveData->showTips = 1;
		ASSERT_TRUE(RunUntil([] { return HerosMoveAwaited(); }, 4000));
	}
	// A free card of the table dealt as a joker and clicked into the fan, the pointer then taken off the table; the
	// joker, once it has landed.
	TCardPtr JokerIntoTheFan(Press press) {
		const TCardPtr card = FreeCard();
		if (!card) return nullptr;
		card->normal = 0, card->specialType = 0, card->wildcard = 1, card->value = 0;
		card->CalcImage();
		ClickAt(press, card->x, card->y);
		PushMouse(plat::EVENT_MOUSEMOVE, 0, VirtualWidth / 2.0f, 40);
		if (!RunUntil([&] { return card->fan && card->inPlay && !card->moving && HerosMoveAwaited(); })) return nullptr;
		return card;
	}
	// The box of the tip shown, as its picture stands.
	static Box BoxOf(const TDynamicTip& tip) {
		const float w = static_cast<float>(tip._image->w), h = static_cast<float>(tip._image->h);
		return {tip.x - w / 2, tip.y - h / 2, tip.x + w / 2, tip.y + h / 2};
	}
	// What of the pile, the foundation, the fan and the cards that a click would play the box stands over.
	static std::vector<std::string> WhatTheBoxCovers(const Box& box) {
		std::vector<std::string> covered;
		auto check = [&](const TCard& card, const char* what) {
			if (!box.Meets(FaceOf(card))) return;
			std::ostringstream said;
			said << what << " at " << FaceOf(card);
			covered.push_back(said.str());
		};
		if (Level->topStockCard) check(*Level->topStockCard, "the pile's top card");
		if (const auto top = Level->cardList->GetTopFoundationCard()) check(*top, "the foundation card");
		for (const auto& card : *Level->cardList) {
			if (card->fan && card->inPlay) check(*card, "a card of the fan");
			if (card->tableau && card->inPlay && card->faceUp && card->IsUnblocked(nullptr) && Level->ValidPlay(*card))
				check(*card, "a card that plays");
		}
		return covered;
	}

	// The pictures of the tips, the arrows and the tool tip.
	static std::set<uint64_t> TipPictures() {
		std::set<uint64_t> pictures;
		for (const auto& picture : {Tutorial->TipWithCloseImage, Tutorial->TipWithNoCloseImage,
		                            Tutorial->ArrowSmallImage, Tutorial->ArrowUpImage, Tutorial->ArrowDownImage,
		                            Tutorial->ArrowLeftImage, Tutorial->ArrowRightImage, GameScreen->toolTip->image})
			if (picture && picture->image) pictures.insert(picture->image->id);
		return pictures;
	}
	// One frame of the loop, drawn as the program draws it, and in it each tip, arrow or tool tip drawn after the last
	// dimming of the whole screen (the pause menu's, or its question's); `dimmed` tells whether the frame had such a
	// dimming at all.
	std::vector<std::string> TipsAboveTheDimming(bool& dimmed) {
		Frame();
		// Drawn on the real renderer, for pictures to look at, a frame's calls are not kept.
		dimmed = true;
		if (!plat::CurrentRecording()) return {};
		auto& recorder = *plat::CurrentRecording();
		recorder.ClearCalls();
		Game->ScreenDraw();
		const std::set<uint64_t> pictures = TipPictures();
		const auto& calls = recorder.Calls();
		size_t lastDim = calls.size();
		for (size_t i = 0; i < calls.size(); ++i) {
			const plat::DrawCall& call = calls[i].call;
			if (call.kind == plat::DrawKind::Rect && call.state.alpha > 0.05f && call.w >= VirtualWidth &&
			    call.h >= VirtualHeight && call.state.red == 0 && call.state.green == 0 && call.state.blue == 0)
				lastDim = i;
		}
		dimmed = lastDim < calls.size();
		std::vector<std::string> above;
		for (size_t i = lastDim + 1; i < calls.size(); ++i)
			if (pictures.count(calls[i].call.imageId) && calls[i].call.state.alpha > 0.0f)
				above.push_back("picture " + std::to_string(calls[i].call.imageId) + " at call " + std::to_string(i));
		return above;
	}
};

// A joker taken from the table by a quick or a held click lands on the fan and explains itself: its tip stands where
// the pile, the foundation, the fan and every card the player could play stay in view, and a click on it closes it.
TEST_F(PlayScreenTipsTest, TheJokersTipStandsClearOfThePileTheFoundationTheFanAndEveryCardThatPlays) {
	EnterTheDuel();
	if (HasFatalFailure()) return;
	for (const Press press : {Press::Quick, Press::Held}) {
		SCOPED_TRACE(Name(press));
		Player->JokerTipShown = 0;
		Tutorial->ClearTips();
		const TCardPtr joker = JokerIntoTheFan(press);
		ASSERT_TRUE(joker);
		ASSERT_EQ(Tutorial->TipsCount, 1) << "the joker's tip";
		ASSERT_EQ(Tutorial->Tips[0]->_headerText, GameText->FindString("Hint Joker Header"));
		const Box box = BoxOf(*Tutorial->Tips[0]);
		EXPECT_EQ(WhatTheBoxCovers(box), std::vector<std::string>{});
		EXPECT_GE(box.left, 0);
		EXPECT_LE(box.right, VirtualWidth);
		ASSERT_TRUE(RunUntil([] { return Tutorial->Tips[0]->_fadeLevel >= 1; }, 200));
		Shot(std::string("joker-tip-after-a-") + (press == Press::Quick ? "quick" : "held") + "-click");
		ClickAt(press, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
		EXPECT_TRUE(RunUntil([] { return Tutorial->TipsCount == 0; }, 100)) << "a click closes it";
		EXPECT_TRUE(joker->fan) << "and plays nothing";
	}
}

// The pause menu and its question dim everything under them: the joker's tip on the table, and the Menu button's own
// tool tip, which shows while the pointer rests on the button that opens the menu, whether the menu is opened by a
// quick or a held click on it or by Esc.
TEST_F(PlayScreenTipsTest, NoTipArrowOrToolTipStandsAboveThePauseMenuOrItsQuestion) {
	EnterTheDuel();
	if (HasFatalFailure()) return;
	const auto& menuButton = *GameScreen->MenuButton;
	const float menuX = menuButton.x + menuButton.w / 2.0f, menuY = menuButton.y + menuButton.h / 2.0f;
	enum class Opening { QuickClick, HeldClick, Esc };
	int round = 0;
	for (const auto& [opening, name] : {std::pair{Opening::QuickClick, "quick click"},
	                                    std::pair{Opening::HeldClick, "held click"}, std::pair{Opening::Esc, "Esc"}}) {
		for (const bool jokerTip : {true, false}) {
			SCOPED_TRACE(name);
			SCOPED_TRACE(jokerTip ? "with the joker's tip" : "with the Menu button's tool tip");
			Tutorial->ClearTips();
			if (jokerTip) {
				Player->JokerTipShown = 0;
				ASSERT_TRUE(JokerIntoTheFan(Press::Quick));
				ASSERT_EQ(Tutorial->TipsCount, 1);
				ASSERT_TRUE(RunUntil([] { return Tutorial->Tips[0]->_fadeLevel >= 1; }, 200));
			}
			PushMouse(plat::EVENT_MOUSEMOVE, 0, menuX, menuY);
			if (!jokerTip) {
				ASSERT_TRUE(
				    RunUntil([] { return GameScreen->toolTip->Visible && GameScreen->toolTip->FadeLevel >= 1; }, 400))
				    << "the Menu button's tool tip";
			}
			if (opening == Opening::Esc) {
				plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
				plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
			} else {
				PushMouse(plat::EVENT_MOUSEDOWN, 1, menuX, menuY);
				if (opening == Opening::HeldClick)
					for (int frame = 0; frame < 5; ++frame)
						Frame();
				PushMouse(plat::EVENT_MOUSEUP, 1, menuX, menuY);
			}
			// Every frame of the menu's opening, then of its question's.
			bool dimmed = false;
			for (int frame = 0; frame < 40; ++frame)
				EXPECT_EQ(TipsAboveTheDimming(dimmed), std::vector<std::string>{}) << "frame " << frame;
			ASSERT_TRUE(InGameMenu->Active);
			EXPECT_TRUE(dimmed);
			Shot("paused-" + std::to_string(round));
			ClickButton(*InGameMenu->Menu->FindButton("saveandexit"));
			for (int frame = 0; frame < 40; ++frame)
				EXPECT_EQ(TipsAboveTheDimming(dimmed), std::vector<std::string>{}) << "frame " << frame;
			ASSERT_TRUE(InGameMenu->QuitDialog);
			Shot("paused-question-" + std::to_string(round++));
			// No to the question, and the menu left with Esc.
			ClickButton(*InGameMenu->QuitDialog->Menu->FindButton("No"));
			ASSERT_TRUE(RunUntil([] { return !InGameMenu->QuitDialog; }, 400));
			plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
			plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
			ASSERT_TRUE(RunUntil([] { return !InGameMenu->Active && HerosMoveAwaited(); }, 400));
		}
	}
}

} // namespace
