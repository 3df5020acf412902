// The title stand-in's way into the game: until the title menu and the chapter map exist, a click, Enter or Space
// on the title screen continues the current player's campaign at the hand in progress, or else at the first open
// solitaire hand of the hero's chapter, and the results of each hand lead on to the next solitaire hand. Without a
// player (the name prompt comes with the title menu) the campaign starts afresh and is not kept.

#include "campaign/TitleScreen.h"

#include "campaign/GameState.h"
#include "campaign/LevelCompleteScreen.h"
#include "duel/EnemySpawnList.h"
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

int TTitleScreen::Logic() {
	const bool clicked = Game->Mouse && Game->Mouse->GetMh(1);
	const bool keyed = GameKeyHit(plat::VK_RETURN) || GameKeyHit(plat::VK_SPACE);
	if (clicked || keyed) PlayFirstHand();
	return 1;
}

namespace {

// The hand to play in the hero's chapter: the one in progress, else the first open one without a duel, else the
// campaign's next solitaire hand.
int HandToPlay() {
	if (SaveData->hand > 0) return SaveData->hand;
	for (int hand = 1; hand <= GetChapterBossHand(Player->Level); ++hand)
		if (SaveData->GetSubLevelUnlocked(Player->Level, hand) == 1 &&
		    !(EnemySpawnList && EnemySpawnList->GetDataForHand(Player->Level, hand)))
			return hand;
	int chapter = Player->Level, hand = 0;
	if (!NextSolitaireHand(chapter, hand)) return 1;
	Player->Level = chapter;
	return hand;
}

} // namespace

int TTitleScreen::PlayFirstHand() {
	if (Game->GameFade->Active || Game->DestinationTScreen == GameScreen) return 0;
	if (!Game->CurrentProfile) {
		SaveData->Init();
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
