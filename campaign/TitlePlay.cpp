// The title stand-in's way into the game: until the title menu and the chapter map exist, a click, Enter or Space
// on the title screen starts the first hand of chapter 1, and the results of each hand lead on to the next
// solitaire hand.

#include "campaign/TitleScreen.h"

#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/MainBody.h"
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

int TTitleScreen::PlayFirstHand() {
	if (Game->GameFade->Active || Game->DestinationTScreen == GameScreen) return 0;
	// Without the profiles' screens every start is a new campaign.
	SaveData->Init();
	Player->Level = 1;
	SaveData->hand = 1;
	Game->DestinationTScreen = GameScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
	return 1;
}
