// The title stand-in's way into the game: until the title menu and the chapter map exist, a click, Enter or Space
// on the title screen continues the current player's campaign at the hand in progress, or else at the first open
// hand of the hero's chapter, and the results of each hand lead on to the next hand, duel or not. Without a player
// (the name prompt comes with the title menu) the campaign starts afresh and is not kept.

#include "campaign/TitleScreen.h"

#include "campaign/GameState.h"
#include "campaign/LevelCompleteScreen.h"
#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/MousePointer.h"

namespace {

// Until the loot table hands them out, a new campaign starts with the hero's sword in weapon slot 1 and his parry in
// slot 3, so that the duels can be fought.
void GiveStartingItems() {
	if (!SaveData->inventory || !CollectibleCardList) return;
	if (!Player->combatStats) Player->combatStats = std::make_shared<TCombatStats>();
	Player->combatStats->ClearWeapons();
	SaveData->inventory->Clear();
	for (const auto& [id, slot] : {std::pair(TWeapon::ID_MELEE1, 1), std::pair(TWeapon::ID_PHYSICAL1, 3)}) {
		const auto source = std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(id, 1));
		if (!source) continue;
		const std::shared_ptr<TWeapon> card = TWeapon::CreateWeapon(*source, 1, 0, "");
		card->location = slot;
		SaveData->inventory->push_back(card);
		card->SetLocation(slot);
	}
}

} // namespace

int TTitleScreen::Logic() {
	const bool clicked = Game->Mouse && Game->Mouse->GetMh(1);
	const bool keyed = GameKeyHit(plat::VK_RETURN) || GameKeyHit(plat::VK_SPACE);
	if (clicked || keyed) PlayFirstHand();
	return 1;
}

namespace {

// The hand to play in the hero's chapter: the one in progress, else the first open one, else the campaign's next
// hand.
int HandToPlay() {
	if (SaveData->hand > 0) return SaveData->hand;
	for (int hand = 1; hand <= GetChapterBossHand(Player->Level); ++hand)
		if (SaveData->GetSubLevelUnlocked(Player->Level, hand) == 1) return hand;
	int chapter = Player->Level, hand = 0;
	if (!NextHand(chapter, hand)) return 1;
	Player->Level = chapter;
	return hand;
}

} // namespace

int TTitleScreen::PlayFirstHand() {
	if (Game->GameFade->Active || Game->DestinationTScreen == GameScreen) return 0;
	if (!Game->CurrentProfile) {
		SaveData->Init();
		GiveStartingItems();
		Player->Level = 1;
		SaveData->hand = 1;
	} else {
		Player->Load();
		Player->ReadProfile(Game->CurrentProfile, 0);
		TGameState::ResetChapterFlags();
		Player->AddDefaultItemDrops();
		const int hand = HandToPlay();
		// A chapter that begins now keeps its starting state for a restart of the chapter.
		if (SaveData->hand == 0 && hand == 1) SaveData->chapterSnapshot->FillFromCurrentState();
		SaveData->hand = hand;
		SaveData->handSnapshot->FillFromCurrentState();
	}
	Game->DestinationTScreen = GameScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
	return 1;
}
