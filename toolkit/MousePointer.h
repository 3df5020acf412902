#pragma once
// TMousePointer: the game's view of the mouse (Game.Mouse): the pointer in virtual-screen pixels, three buttons
// held and hit this tick, the wheel, and the game's own pointer. A click is consumed by reading it with clearing,
// so that one click acts on one thing. The pointer's pictures, trail and hooks join when the toolkit is built; so
// far it draws a single pixel where the pointer is.

#include "platform/Image.h"

#include <string>

class TMousePointer final {
public:
	int Active = 1;
	plat::ImagePtr Image;
	int ImageFrame = 0;
	std::string Ext = ".png";
	int Rotation = 0;
	int x = 0, y = 0;
	int z = 0;
	int zSpeed = 0;
	int w = 0, h = 0;
	int b1 = 0, b2 = 0, b3 = 0;
	int mb = 0;
	int h1 = 0, h2 = 0, h3 = 0;
	int mh = 0;
	int offsetx = 0, offsety = 0;

	int On();
	int Off();
	int GetMouseZSpeed();
	int Manage();
	int ClearButtons();
	int ClearMouseHit();
	int GetMb();
	// The presses of this tick; with clear set they are consumed.
	int GetMh(int clear);
	int CalcButtonTotals();
	int Draw();
};
