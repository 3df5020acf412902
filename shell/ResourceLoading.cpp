#include "shell/ResourceLoading.h"

#include "campaign/TitleScreen.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"
#include "toolkit/Color.h"

void StartUp() {
	ClearScreenToColorAndFlip(Game->ClsColor->R, Game->ClsColor->G, Game->ClsColor->B);
	TitleScreen->PreStart();
}
