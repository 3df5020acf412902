#pragma once
// TScreen: the base of every screen. Each screen exists once for the whole run; exactly one is current
// (Game.CurrentTScreen), and the main loop runs its Logic every tick and its Draw every frame. A screen leaves by
// naming a destination and starting an out-fade; TGame::ScreenChange then kills it and starts the destination.
// TExitScreen is the destination that ends the game.

#include "platform/Image.h"

#include <memory>
#include <string>

class TSprite;
class TMenu;

class TScreen : public std::enable_shared_from_this<TScreen> {
public:
	virtual ~TScreen() = default;

	plat::ImagePtr Image;
	std::shared_ptr<TSprite> Header;
	std::string Ext = ".png";
	std::shared_ptr<TMenu> Menu;
	std::string name;
	int StopKill = 0;
	int StopInit = 0;
	std::shared_ptr<TScreen> Destination;

	// The background from the graphics folder (fatal when missing), handle at the top-left.
	virtual int ImageLoad(const std::string& file, int flags, int precache);
	virtual int HeaderLoad(const std::string& file, float x, float y, int precache);
	// Load and Start, or only CoreStart while StopInit is set.
	virtual int PreStart();
	virtual int ResetStops();
	virtual int Load();
	virtual int Start();
	// Makes this screen current and restarts the logic clock.
	virtual int CoreStart();
	virtual int PostFadeIn();
	virtual int PostFadeOut();
	virtual int Kill();
	virtual int Logic();
	virtual int Draw();
	// Names where Esc leads (the exit screen here); a result above 0 is the fade length in ms.
	virtual int SetEscDestination();
	virtual int SpecificKeys();
};
using TScreenPtr = std::shared_ptr<TScreen>;

class TExitScreen final : public TScreen {};
