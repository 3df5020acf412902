// The hand's messages and questions in the game's dialog look, sliding in over a dimmed table, what their closing
// does, and the HUD tool tip with its targets.

#include "table/GameScreen.h"

#include "campaign/GameDialogs.h"
#include "campaign/DialogGoals.h"
#include "campaign/GameDialogLook.h"
#include "campaign/StoryMode.h"
#include "campaign/LevelDialogs.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/Font.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/ToolTip.h"

#include <cmath>

namespace {

// The yes/no questions carry their own title in place of the confirm dialog's, as their text table names it.
constexpr int QuestionHeaderY = 395, QuestionHeaderWidth = 270;

} // namespace

int TGameScreen::ShowMessageDialog(const std::string& header, const std::string& body) {
	if (MessageDialog) MessageDialog->Kill();
	MessageDialog = CreateMessageDialog(header, body, "", "");
	return 1;
}

int TGameScreen::ShowMessage(const std::string& header, const std::string& body, const std::string& tag) {
	ShowMessageDialog(GameText->FindString(header), GameText->FindString(body));
	MessageDialog->Tag = tag;
	return 1;
}

int TGameScreen::ShowQuestion(const std::string& header, const std::string& body, const std::string& tag) {
	if (yesNoDialog) yesNoDialog->Kill();
	yesNoDialog = CreateConfirmDialog(GameText->FindString(body));
	SetupDialogHeader(*yesNoDialog, GameText->FindString(header), QuestionHeaderWidth, VirtualWidth / 2,
	                  QuestionHeaderY);
	yesNoDialog->Tag = tag;
	return 1;
}

// After a dialog has gone the Menu forgets the click that may have closed it.
void TGameScreen::QuietMenu() {
	if (!MenuButton) return;
	MenuButton->ClearClick();
	MenuButton->ManageNoSound();
	MenuButton->ClearClick();
}

// A message that a closing replaces keeps the chain going: the next one opens at once, tagged.
int TGameScreen::ReplaceMessage(const std::shared_ptr<TDialogOK>& next, const std::string& tag) {
	if (!next) return 0;
	if (MessageDialog) MessageDialog->Kill();
	MessageDialog = next;
	MessageDialog->Tag = tag;
	return 1;
}

int TGameScreen::ManageMessageDialog() {
	if (!MessageDialog) return 0;
	if (MessageDialog->Manage() == 0) return 1;
	const std::string tag = MessageDialog->Tag;
	const int chapter = Player ? Player->Level : 0;
	const int hand = SaveData ? SaveData->hand : 0;
	if (tag == "storyitem") {
		if (ReplaceMessage(LevelDialogs::GetMidLevelDialog(chapter, hand), "newitem")) return 1;
	} else if (tag == "charactermessage") {
		if (!ShownStartMessage && !PreDuelDialogShowing &&
		    ReplaceMessage(LevelDialogs::GetPreLevelDialog(chapter, hand), "prelevel")) {
			ShownStartMessage = 1;
			return 1;
		}
	} else if (tag == "prelevel") {
		if (ReplaceMessage(LevelDialogs::GetPreLevelDialog(chapter, hand + 100), "prelevel2")) return 1;
	}
	MessageDialog->Kill();
	MessageDialog = nullptr;
	QuietMenu();
	if (tag == "storyitem" || tag == "newitem") {
		// The story item's dialog held the hand's end back until it was read.
		if (tag == "newitem") ShownNewItemMessage = 1;
		StopStoryItemRevealed();
	} else if (tag == "storyitemdrop") {
		PositionCurrentAbilities();
		// After a chapter's closing scene the results overlay goes on to its next page.
		if (ChapterCompletedFlag && StoryMode && StoryMode->ChapterEndFinished)
			StoryMode->ChapterEndFinished();
		else
			PlayNamedSound("shuffle", 0.8f);
	} else if (tag == "attackbonus") {
		StartComboEffects();
	}
	return 1;
}

int TGameScreen::ManageYesNoDialog() {
	if (!yesNoDialog) return 0;
	const int result = yesNoDialog->Manage();
	if (result == 0) return 1;
	const std::string tag = yesNoDialog->Tag;
	yesNoDialog->Kill();
	yesNoDialog = nullptr;
	if (tag == "endturn") {
		if (result == 1)
			EndTurn();
		else if (EndTurnButton)
			EndTurnButton->ClearClick();
	} else if (tag == "wrongdefense") {
		if (result == 1) {
			StartDuel(0);
		} else {
			if (DuelButton) DuelButton->ClearClick();
			ShownWrongDefenseMessage = 0;
		}
	}
	QuietMenu();
	return 1;
}

int TGameScreen::DrawDialogs() {
	if (MessageDialog) MessageDialog->Draw();
	if (GoalsDialog) GoalsDialog->Draw();
	if (yesNoDialog) yesNoDialog->Draw();
	return 1;
}

int TGameScreen::LoadToolTip() {
	toolTip = std::make_shared<TToolTip>();
	toolTip->image = ImageBank->Find("Tooltip", 0);
	// Dark ink on the parchment, as every tool tip of the game writes.
	toolTip->Font = TFont::Create(nullptr, CreateParchmentTextColor(), nullptr, 0, FontGUISmall ? FontGUISmall : FontButton,
	                              nullptr, "");
	toolTip->TextDrawWidth = toolTip->image ? toolTip->image->w - 40 : 380;
	lastToolTip = -1;
	return 1;
}

namespace {

bool Inside(float px, float py, float x, float y, float w, float h) {
	return px >= x && px < x + w && py >= y && py < y + h;
}

bool InsideButton(float px, float py, const std::shared_ptr<TButton>& button) {
	return button && Inside(px, py, std::round(button->x), std::round(button->y), static_cast<float>(button->w),
	                        static_cast<float>(button->h));
}

} // namespace

int TGameScreen::ManageToolTip(int enabled) {
	if (!toolTip || !Game->Mouse) return 0;
	auto close = [this] {
		toolTip->Collide(0, 0, 0);
		lastToolTip = -1;
		return 0;
	};
	// The tips of three hands explain the duel's stats panel, so its tool tips stay open beside them.
	const int chapter = Player ? Player->Level : 0, hand = SaveData ? SaveData->hand : 0;
	const bool statsTips = (chapter == 2 && hand == 6) || (chapter == 3 && (hand == 4 || hand == 8));
	if (!enabled || (Tutorial && Tutorial->IsVisible() && !statsTips)) return close();

	const float px = static_cast<float>(Game->Mouse->x), py = static_cast<float>(Game->Mouse->y);
	int number = -1;
	std::string key;
	// A later hit replaces an earlier one.
	// The stock count's square stands on the count as drawn, clear of the last worn ability on its left.
	constexpr float countLeft = STOCK_COUNT_X - STOCK_COUNT_TIP_HALF, countTop = STOCK_COUNT_Y - STOCK_COUNT_TIP_HALF - 2;
	if (Inside(px, py, countLeft, countTop + GetBottomHUDOffsetY(), 61, 61)) number = 4, key = "Tooltip Stock Cards Left";
	if (Inside(px, py, 0, GetTopHUDY(), 203, 68)) number = 5, key = "Tooltip Hand Gold";
	if (InsideButton(px, py, UndoButton)) number = 8, key = "Tooltip Undo Button";
	if (RefreshButton && RefreshButton->visible && InsideButton(px, py, RefreshButton))
		number = 81, key = FreeRefreshSkill() ? "Tooltip Refresh Button Free" : "Tooltip Refresh Button";
	if (InsideButton(px, py, MenuButton)) number = 9, key = "Tooltip Menu Button";
	std::string text = number < 0 ? "" : GameText->FindString(key);
	int lineLimit = 2;
	std::function<int(TToolTip&)> draw;
	ManageDuelToolTip(px, py, number, text, lineLimit, draw);
	if (number < 0 || text.empty()) return close();

	// The tool tip restarts its wait for a new target and shrinks a long text, with a floor, to its line limit.
	toolTip->maxLines = lineLimit;
	toolTip->nextCustomDrawFunction = draw;
	toolTip->CollideWrapper(text, number, 1);
	lastToolTip = number;
	return 0;
}
