#pragma once
// Fills the item catalogue and registers the pictures and sounds its cards look up, from the generated data
// folder, as the game's loading sequence does; used by the duel's and the campaign progress's tests. An item's own
// art is registered when a test first copies it (RegisterItemArt), which keeps each test's set-up short.

#include "duel/CollectibleCardList.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/ResourceLoading.h"
#include "shell/SoundBank.h"
#include "shell/TrimDataMap.h"

#include <string>

// Registers the small and large art of the template with that ID, once.
inline void RegisterItemArt(int id) {
	const TCollectibleCardPtr item = CollectibleCardList->GetTemplate(id, 1);
	if (ImageBank->Find(item->smallImageName, 1)) return;
	LoadImageWithHandle("CollectibleCards/" + item->smallImageName, 0, 0);
	LoadImageWithHandle("CollectibleCards/Large/" + item->GetLargeImageName() + "_large", 1, 0);
}

inline void RegisterItemAssets() {
	if (!CollectibleCardList) CollectibleCardList = std::make_shared<TCollectibleCardList>();
	if (CollectibleCardList->library.empty()) {
		CollectibleCardList->Fill();
		CollectibleCardList->FillGearPerChapterList();
	}
	if (TrimDataMap) TrimDataMap->LoadDataFile(Game->ImagePath + "CollectibleCards\\Large\\offsets.ini");
	for (const char* name :
	     {"CollectibleCards/DimCard", "CollectibleCards/ChargedCardGlow", "CollectibleCards/FillLine",
	      "CollectibleCards/Large/Gold_Small_large", "Cards/large/joker_large", "CollectibleCards/Large/MeleeBase",
	      "CollectibleCards/Large/MagicAttackBase", "CollectibleCards/Large/MagicDefenseBase",
	      "CollectibleCards/Large/ActiveAbilityBase", "CollectibleCards/Large/PassiveAbilityBase",
	      "CollectibleCards/Large/BombBase", "CollectibleCards/Large/PotionBase"})
		LoadImageWithHandle(name, 0, 0);
	for (const char* name :
	     {"CollectibleCards/Large/MagicDamageIcon", "CollectibleCards/Large/MeleeDamageIcon", "CollectibleCards/Large/MagicDefenseIcon",
	      "CollectibleCards/Large/MeleeDefenseIcon", "CollectibleCards/Large/X_large", "CollectibleCards/X",
	      "icons/icon_poisoned", "icons/icon_disarmed"})
		ImageBank->Load(name, "", -1, 1);
	for (const char* sound : {"buttonclick", "buttonMO", "clicks/InvalidClick", "DuelMode/potion",
	                          "DuelMode/poultice", "DuelMode/salve", "DuelMode/throw"})
		SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
}
