#include "shell/ResourceLoading.h"

#include "campaign/TitleScreen.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "toolkit/Color.h"

void StartUp() {
	ClearScreenToColorAndFlip(Game->ClsColor->R, Game->ClsColor->G, Game->ClsColor->B);
	ImageBank->Load("BigText/paused", "", -1, 1);
	Game->SpritePausedCreate(ImageBank->Find("paused", 0));
	TitleScreen->PreStart();
}
