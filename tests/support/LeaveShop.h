#pragma once
// Leaving the shop as a player does: Esc, its messages read with Enter and any question answered Yes, until the
// map takes over.

#include "campaign/MapScreen.h"
#include "campaign/ShopScreen.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"

inline void LeaveTheShop() {
	for (int frame = 0; frame < 3000 && Game->CurrentTScreen != MapScreen; frame += 10) {
		int key = 0;
		if (ShopScreen->YesNoDialog && !ShopScreen->YesNoDialog->Transitioning)
			key = 'Y';
		else if (ShopScreen->MessageDialog && !ShopScreen->MessageDialog->Transitioning)
			key = plat::VK_RETURN;
		else if (!Game->Fading() && !ShopScreen->YesNoDialog && !ShopScreen->MessageDialog)
			key = plat::VK_ESCAPE;
		if (key) {
			plat::PushEvent({plat::EVENT_KEYDOWN, key, 0, 0});
			plat::PushEvent({plat::EVENT_KEYUP, key, 0, 0});
		}
		for (int tick = 0; tick < 10; ++tick)
			Game->MainLogicLoop();
	}
}
