#include "campaign/LevelCompleteScreen.h"

#include "campaign/MapScreen.h"
#include "campaign/RedirectionScreen.h"
#include "duel/Enemy.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "shell/ResourceLoading.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/GameText.h"
#include "toolkit/MapNodeList.h"
#include "table/Level.h"

#include <algorithm>
#include <iostream>
#include <string>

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
	oldCharacterLevel = SaveData->characterLevel;
	oldAttributePointsToSpend = SaveData->attributePointsToSpend;
	SaveData->UpdateRecordStars(MessageLevel, MessageHand, Stars);
	if (MessageHand >= 1 && MessageHand <= TSaveData::HANDS_PER_CHAPTER_ENTRIES)
		SaveData->chapterStars[static_cast<size_t>(MessageHand - 1)] = Stars;
	Player->UpdateLevelEndData();
	SaveProfile();
	return 1;
}

int TLevelCompleteScreen::SaveProfile() {
	SaveData->CollectGold(HandGoldTotal);
	backupMapNodes = std::make_shared<TMapNodeList>();
	backupMapNodes->Init(0, 0);
	backupMapNodes->Load("chapters.txt");
	SaveData->ApplyToChapterNodes(*backupMapNodes);
	Player->UnlockMapNodes();
	if (CampaignFinishedFlag)
		Player->ProfileGameOver(Game->CurrentProfile, 1);
	else
		Player->WriteProfile(Game->CurrentProfile);
	return 1;
}

int TLevelCompleteScreen::RestoreBackupMapNodes() {
	if (!backupMapNodes) return 0;
	SaveData->UpdateFromChapterNodes(*backupMapNodes);
	backupMapNodes->Kill();
	backupMapNodes = nullptr;
	return 1;
}

int TLevelCompleteScreen::ResetHand() {
	SaveData->RevertChapterStatsForCurrentHand(MessageHand);
	ShowMiniMapFlag = ChapterCompletedFlag = CampaignFinishedFlag = 0;
	Player->Level = MessageLevel;
	SaveData->hand = MessageHand;
	Player->Unlocked = Player->UnlockedBackup;
	RestoreBackupMapNodes();
	SaveData->SpendGold(HandGoldTotal);
	SaveData->RollbackHandItemDrops();
	SaveData->handSnapshot->ApplyToCurrentState();
	Player->WriteProfile(Game->CurrentProfile);
	return 1;
}

int TLevelCompleteScreen::ResetChapter() {
	std::cout << "RESETTING CHAPTER" << std::endl;
	ShowMiniMapFlag = ChapterCompletedFlag = CampaignFinishedFlag = 0;
	Player->Level = MessageLevel;
	SaveData->hand = 0;
	Player->Unlocked = Player->UnlockedBackup;
	RestoreBackupMapNodes();
	SaveData->chapterHealth = SaveData->maxHealth;
	SaveData->SpendGold(SaveData->chapterGold);
	SaveData->characterLevel = oldCharacterLevel;
	SaveData->attributePointsToSpend = oldAttributePointsToSpend;
	SaveData->RollbackChapterItemDrops();
	SaveData->chapterSnapshot->ApplyToCurrentState();
	SaveData->handSnapshot->FillFromCurrentState();
	Player->WriteProfile(Game->CurrentProfile);
	return 1;
}

int TLevelCompleteScreen::Close(int next) {
	if (Game->GameFade->Active) return 0;
	// A retry of the same hand makes its enemy a little less sharp; moving on starts afresh.
	HandResetCounter = next ? 0 : HandResetCounter + 1;
	if (next) {
		// The won hand's items are kept: for the chapter, or for good when the chapter was completed.
		if (ChapterCompletedFlag)
			SaveData->FinaliseChapterItemDrops();
		else
			SaveData->FinaliseHandItemDrops();
		// The map reopens the chapter's hands while it goes on; after its boss the next chapter is the hero's.
		reopenMiniMap = ShowMiniMapFlag;
		if (ChapterCompletedFlag && !CampaignFinishedFlag && MessageLevel < Game->MaxLevels) {
			Player->Level = MessageLevel + 1;
			SaveData->chapterSnapshot->FillFromCurrentState();
		}
		SaveData->handSnapshot->FillFromCurrentState();
		// The won hand is kept: from here a roll-back returns to this point, even while the screen fades out.
		SaveData->BackupChapterStats();
		Active = 0;
		if (Game->CurrentProfile) Player->WriteProfile(Game->CurrentProfile);
	} else {
		ResetHand();
	}
	Game->DestinationTScreen = next ? std::static_pointer_cast<TScreen>(MapScreen) : RedirectionScreen;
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
