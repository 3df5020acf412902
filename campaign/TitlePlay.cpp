// The title stand-in's way into the game: until the title menu and the chapter map exist, a click, Enter or Space
// on the title screen starts the first hand of chapter 1, and the results of each hand lead on to the next
// hand, duel or not.

#include "campaign/TitleScreen.h"

#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/MainBody.h"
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

int TTitleScreen::PlayFirstHand() {
	if (Game->GameFade->Active || Game->DestinationTScreen == GameScreen) return 0;
	// Without the profiles' screens every start is a new campaign.
	SaveData->Init();
	GiveStartingItems();
	Player->Level = 1;
	SaveData->hand = 1;
	Game->DestinationTScreen = GameScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
	return 1;
}
