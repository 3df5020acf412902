#pragma once
// TMousePointer: the game's view of the mouse (Game.Mouse): the pointer in virtual-screen pixels, three buttons
// held and hit this tick, the wheel, and the drawing of the game's own pointer picture with an optional second
// picture (a held item) and its shadow, a particle trail and drawing hooks. A click is consumed by reading it with
// clearing, so that one click acts on one thing.
//
// The shell's event pump fills it: a move sets x and y; a press first clears every hit count, then sets the
// button's held flag and adds one hit; a release clears the held flag; the wheel adds to zSpeed, which the pump
// clears at the start of each tick, and to z.

#include "toolkit/Shadow.h"

#include "platform/Image.h"

#include <functional>
#include <memory>
#include <string>

class TParticleList;

class TMousePointer final {
public:
	TMousePointer();

	// Managed and drawn.
	int Active = 1;
	plat::ImagePtr Image;
	int ImageFrame = 0;
	std::string Ext = ".png";
	// Degrees.
	int Rotation = 0;
	// A second picture drawn beside the pointer, for example a held item.
	plat::ImagePtr Image2;
	int Image2Frame = 0;
	int Image2xoff = 0, Image2yoff = 0;
	float Image2Scale = 1;
	TShadowPtr Image2Shadow;
	int x = 0, y = 0;
	// Wheel position, and its movement in this tick (0 again once read).
	int z = 0;
	int zSpeed = 0;
	// Picture size.
	int w = 0, h = 0;
	// Left, right and middle button held; mb their sum.
	int b1 = 0, b2 = 0, b3 = 0;
	int mb = 0;
	// Presses of each button not yet consumed; mh their sum.
	int h1 = 0, h2 = 0, h3 = 0;
	int mh = 0;
	// The picture's hot spot.
	int offsetx = 0, offsety = 0;
	// Called each tick to emit trail particles into ParticleList.
	std::function<int()> ParticleFunc;
	std::shared_ptr<TParticleList> ParticleList;
	// Free timer and length for the trail.
	float SparkleCounter = 0;
	int SparkleLength = 15;
	// Drawn before and after the picture, with the pointer position.
	std::function<int(int x, int y)> UserPreDraw, UserDraw;

	int On();
	// Also empties the trail.
	int Off();
	// The picture Game.ImagePath + name + Ext, with its hot spot; a missing file is fatal.
	int Load(const std::string& name);
	int CalcSize();
	// The wheel movement since the last call.
	int GetMouseZSpeed();
	// Position, buttons and hits from the platform's polled mouse.
	int Update();
	// 0 when inactive; runs the trail.
	int Manage();
	// Position from the system cursor, for when the pointer moves outside the game's events (windowed mode).
	int UpdateCoords();
	int ClearButtons();
	int ClearMouseHit();
	// The left (right) presses, consumed with every other press of the tick.
	int GetLeftClick();
	int GetRightClick();
	int GetMb();
	// The presses of this tick; with clear set they are consumed, so a later reader in the tick sees none.
	int GetMh(int clear);
	int CalcButtonTotals();
	int Draw();

private:
	// Window pixels to virtual-screen pixels.
	void SetFromWindow(int windowX, int windowY);
};
