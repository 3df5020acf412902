/*
 * Runs the map of one chapter inside an OK dialog. Create makes an empty node list, and Load must
 * follow to read the chapter's nodes, apply the saved progress and choose the dot pictures. Manage
 * then turns clicks into a close result, passing control to the restart confirmation while that is
 * open. The unlock effects wait for the end of the opening transition, when the dots have reached
 * their final place.
 */
#include "campaign/DialogMiniMap.h"

#include "campaign/GameDialogs.h"
#include "campaign/GameState.h"
#include "duel/EnemySpawnList.h"
#include "effects/ParticleList.h"
#include "effects/RecipeBlocks.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/Records.h"
#include "shell/SoundBank.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/Button.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"

#include <cmath>

namespace {

void SetDots(TMapNode& node, const std::string& locked, const std::string& open, const std::string& openCurrent,
             const std::string& done, const std::string& doneCurrent) {
	node.lockedNode = ImageBank->Find(locked, 0);
	node.unlockedNode = ImageBank->Find(open, 0);
	node.unlockedNodeCurrent = ImageBank->Find(openCurrent, 0);
	node.completedNode = ImageBank->Find(done, 0);
	node.completedNodeCurrent = ImageBank->Find(doneCurrent, 0);
}

} // namespace

std::shared_ptr<TDialogMiniMap> TDialogMiniMap::Create(const std::string& text,
                                                       const std::shared_ptr<TGameImage>& background, int width,
                                                       int height, int left, const std::string& buttonName) {
	auto dialog = std::make_shared<TDialogMiniMap>();
	dialog->Init(text, background, width, height, left, 0);
	dialog->MenuCreate(buttonName);
	dialog->mapNodes = std::make_shared<TMapNodeList>();
	dialog->mapNodes->Init(0, 0);
	// Keeps the dots far above the dialog until Manage gives them their first real offset.
	dialog->mapNodes->SetOffset(0, -1000);
	dialog->mapNodes->canClickCompleted = 0;
	dialog->TransitionCompleteUserFunction = AnimateUnlockedNodes;
	dialog->CloseUserFunction = CloseFunc;
	return dialog;
}

int TDialogMiniMap::Load(int chapterNumber) {
	chapter = chapterNumber;
	selectedNodeID = -1;
	if (auto close = Menu->FindButton("OK")) {
		mapNodes->soundMouseOver = close->SoundMouseOver;
		mapNodes->soundClick = close->SoundClick;
	}
	mapNodes->soundInvalid = SoundBank->Find("InvalidClick");
	mapNodes->lockedNode = ImageBank->Find("MapDot_grey", 0);
	mapNodes->unlockedNode = ImageBank->Find("MapDot_orange", 0);
	mapNodes->unlockedNodeCurrent = ImageBank->Find("MapDot_orange_glow", 0);
	mapNodes->completedNode = ImageBank->Find("MapDot_blue", 0);
	mapNodes->completedNodeCurrent = ImageBank->Find("MapDot_blue_glow", 0);
	mapNodes->Load("Chapter" + std::to_string(chapter) + ".txt");
	if (SaveData) SaveData->ApplyToSubLevelNodes(chapter, *mapNodes);

	mapNodes->currentNodeIndex = -1;
	// A current hand is marked only on the chapter being played and only once a hand has been set;
	// hand 0 leaves it at -1.
	if (Player && SaveData && chapter == Player->Level && SaveData->hand != 0)
		mapNodes->currentNodeIndex = SaveData->hand;
	// With at most one hand unlocked there is nothing to tell apart, so no dot is marked as
	// current.
	if (mapNodes->CountUnlocked() <= 1) mapNodes->currentNodeIndex = -1;

	const int boss = GetChapterBossHand(chapter);
	if (auto node = mapNodes->FindNodeByID(boss))
		SetDots(*node, "MapDotBoss_grey", "MapDotBoss", "MapDotBoss_glow", "MapDotBoss_blue", "MapDotBoss_blue_glow");
	if (EnemySpawnList) {
		for (const auto& row : *EnemySpawnList) {
			// Stopping here relies on the spawn list being sorted by chapter; a row out of order
			// would be missed.
			if (row->chapter > chapter) break;
			// The boss hand may have a row too, and skipping it keeps the boss dots set above.
			if (row->chapter != chapter || row->hand == boss) continue;
			if (auto node = mapNodes->FindNodeByID(row->hand))
				SetDots(*node, "MapDot_grey2", "MapDot_orange2", "MapDot_orange_glow2", "MapDot_blue2",
				        "MapDot_blue_glow2");
		}
	}
	if (HUDParticles) HUDParticles->Clear();
	return 1;
}

int TDialogMiniMap::Manage() {
	// The unlock rings run on the HUD layer, which the play screen leaves idle while the map shows.
	if (HUDParticles) HUDParticles->Manage();
	// An open confirmation takes the whole tick, so neither the dialog's buttons nor the dots
	// react beneath it. Any answer removes it and clears the menu's button states; only 1 goes on
	// to close the map with 2.
	if (YesNoDialog) {
		const int answer = YesNoDialog->Manage();
		if (answer != 0) {
			YesNoDialog->Kill();
			YesNoDialog.reset();
			Menu->ClearStates();
			Menu->ManageNoSound(0, 0);
			if (answer == 1) Close(2);
		}
		return 0;
	}
	const int result = TDialogOK::Manage();
	if (result != 0) return result;
	// Done before the transition test below, so the dots travel with the dialog while it slides.
	mapNodes->SetOffset(static_cast<float>(x) + OffsetX, static_cast<float>(y) + OffsetY);
	if (!Active || Transitioning || CloseResult != 0) return 0;
	const int picked = mapNodes->Manage();
	// What the editor's keys open or complete is kept though the mini-map may close without a hand picked, or the
	// window with it: it is saved at once.
	if (mapNodes->editorMode && SaveData && SaveData->UpdateFromSubLevelNodes(chapter, *mapNodes) > 0 && Player)
		Player->WriteProfile(Game->CurrentProfile);
	if (picked > 0) {
		selectedNodeID = picked;
		if (Tutorial) Tutorial->FadeTips(0);
		// Progress goes back into SaveData before closing, since Kill later takes the node list
		// down.
		if (SaveData) SaveData->UpdateFromSubLevelNodes(chapter, *mapNodes);
		return Close(1);
	}
	if (Menu->Clicked("RestartChapter")) YesNoDialog = CreateConfirmDialog(GameText->FindString("Restart Chapter Body"));
	return 0;
}

int TDialogMiniMap::Draw() {
	if (TDialogOK::Draw() == 0) return 0;
	mapNodes->Draw();
	if (Tutorial) Tutorial->Draw();
	if (HUDParticles) HUDParticles->Draw();
	if (YesNoDialog) YesNoDialog->Draw();
	return 1;
}

int TDialogMiniMap::Kill() {
	if (YesNoDialog) YesNoDialog->Kill();
	YesNoDialog.reset();
	const int result = TDialogOK::Kill();
	if (mapNodes) mapNodes->Kill();
	return result;
}

int TDialogMiniMap::CloseFunc(TDialog&) {
	if (Tutorial) Tutorial->FadeTips(0);
	return 1;
}

// Called when the transition ends. It works through the shared NewlyUnlockedNodes list, placing a
// ring on each listed node that this chapter has, that is unlocked and that has coordinates.
int TDialogMiniMap::AnimateUnlockedNodes(TDialog& dialog) {
	auto* miniMap = dynamic_cast<TDialogMiniMap*>(&dialog);
	if (!miniMap) return 0;
	int shown = 0;
	for (const auto& id : NewlyUnlockedNodes) {
		auto node = id ? miniMap->mapNodes->FindNodeByID(id->value) : nullptr;
		if (!node || node->unlocked == 0 || !node->coords) continue;
		// Node coordinates are relative to the dialog, so its position and offset are added before
		// rounding: 100 + 0 + 40.6 gives 141.
		const int x =
		    static_cast<int>(std::lround(static_cast<float>(miniMap->x) + miniMap->OffsetX + node->coords->X));
		const int y =
		    static_cast<int>(std::lround(static_cast<float>(miniMap->y) + miniMap->OffsetY + node->coords->Y));
		CreateMapNodeUnlockEffect(HUDParticles, x, y);
		// The first chapter's first two hands are pointed out to a new player.
		if (miniMap->chapter == 1 && (node->ID == 1 || node->ID == 2) && Tutorial) Tutorial->ShowMapNodeArrow(x, y);
		shown++;
	}
	// Emptied even of entries that were skipped, so opening the map again does not repeat the
	// effects.
	NewlyUnlockedNodes.clear();
	// Played once, however many rings were shown.
	if (shown > 0) PlayNamedSound("goal_done");
	return 1;
}
