#include "campaign/LevelCompleteScreen.h"

#include "campaign/RedirectionScreen.h"
#include "duel/Enemy.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/MainBody.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "shell/ResourceLoading.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/GameText.h"

#include <algorithm>
#include <string>

bool NextHand(int& chapter, int& hand) {
	int c = std::max(chapter, 1), h = hand + 1;
	if (c > 11) return false;
	if (h > HandsPerChapter[static_cast<size_t>(c - 1)]) {
		++c;
		h = 1;
		if (c > 11) return false;
	}
	chapter = c;
	hand = h;
	return true;
}

int TLevelCompleteScreen::Load() {
	name = "levelcomplete";
	Active = 0;
	auto make = [](const std::string& caption) {
		auto button = std::make_shared<TButton>();
		button->UseMenuPath = 1;
		button->Load("Button", "", "buttonMO", "buttonclick", 0, 0, 1);
		button->LoadMouseClick("ButtonDown", 350);
		button->SetupCaption(GameText->FindString(caption), nullptr, nullptr, nullptr, FontButtonSmall, nullptr);
		return button;
	};
	NextButton = make("Button Next");
	RetryButton = make("Button Retry");
	const float y = static_cast<float>(VirtualHeight) / 2 + 120;
	NextButton->MoveTo(static_cast<float>(VirtualWidth) / 2 + 20, y);
	RetryButton->MoveTo(static_cast<float>(VirtualWidth) / 2 - 20 - RetryButton->w, y);
	return 1;
}

int TLevelCompleteScreen::Kill() {
	NextButton = RetryButton = nullptr;
	Active = 0;
	return 1;
}

int TLevelCompleteScreen::Show() {
	Active = 1;
	MessageLevel = Player->Level;
	MessageHand = SaveData->hand;
	Stars = Player->GetStarsFromCardsRemaining();
	HandGoldTotal = Player->levelGoldCollected + Player->GetStarBonusGold(Stars);
	// Banking follows the campaign's rules once they exist: the purse, and the best stars of the hand.
	SaveData->goldCollected += HandGoldTotal;
	const int index = (MessageLevel - 1) * TSaveData::HANDS_PER_CHAPTER_ENTRIES + MessageHand - 1;
	if (index >= 0 && index < TSaveData::MAX_HANDS)
		SaveData->recordStars[static_cast<size_t>(index)] =
		    std::max(SaveData->recordStars[static_cast<size_t>(index)], Stars);
	Player->UpdateLevelEndData();
	return 1;
}

int TLevelCompleteScreen::Close(int next) {
	if (Game->GameFade->Active) return 0;
	// A retry of the same hand makes its enemy a little less sharp; moving on starts afresh.
	HandRetryCount = next ? 0 : HandRetryCount + 1;
	if (next) {
		int chapter = Player->Level, hand = SaveData->hand;
		if (NextHand(chapter, hand)) {
			Player->Level = chapter;
			SaveData->hand = hand;
		}
	}
	Game->DestinationTScreen = RedirectionScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
	return 1;
}

int TLevelCompleteScreen::Logic() {
	if (!Active || !NextButton) return 0;
	NextButton->Manage();
	RetryButton->Manage();
	if (NextButton->Clicked || GameKeyHit(plat::VK_RETURN)) {
		NextButton->ClearClick();
		return Close(1);
	}
	if (RetryButton->Clicked) {
		RetryButton->ClearClick();
		return Close(0);
	}
	return 0;
}

int TLevelCompleteScreen::Draw() {
	if (!Active) return 0;
	DimScreen(0.5f);
	const float cx = static_cast<float>(VirtualWidth) / 2, cy = static_cast<float>(VirtualHeight) / 2;
	std::string title = GameText->FindString("Hand XX Complete");
	if (auto at = title.find("XX"); at != std::string::npos) title.replace(at, 2, std::to_string(MessageHand));
	if (FontHeader) FontHeader->DrawAlignedWithShadow(title, cx, cy - 120, 3, 1, 1);
	if (FontButton) {
		FontButton->DrawAlignedWithShadow(GameText->FindString("Stars") + ": " + std::to_string(Stars), cx, cy - 40, 3, 1, 1);
		FontButton->DrawAlignedWithShadow(GameText->FindString("Gold") + ": " + std::to_string(HandGoldTotal), cx, cy + 10, 3, 1, 1);
		FontButton->DrawAlignedWithShadow(GameText->FindString("Best Combo") + ": " + std::to_string(Player->bestCombo), cx, cy + 60, 3, 1, 1);
	}
	NextButton->Draw();
	RetryButton->Draw();
	return 1;
}
