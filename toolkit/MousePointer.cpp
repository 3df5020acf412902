/*
 * Keeps the pointer position and button counts and draws the pointer. Positions from the polled
 * mouse and from the system cursor both pass through SetFromWindow, so the rest of the game sees
 * one coordinate system. The hit counts last until a reader or a clearing call takes them, which
 * makes the order of readers within a tick matter.
 */
#include "toolkit/MousePointer.h"

#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "shell/Records.h"
#include "shell/SystemServices.h"

TMousePointer::TMousePointer() : ParticleList(std::make_shared<TParticleList>()) {}

int TMousePointer::On() {
	Active = 1;
	return 1;
}

int TMousePointer::Off() {
	Active = 0;
	ParticleList->Clear();
	return 1;
}

// Set offsetx and offsety beforehand: they become the image handle here, and a later change has no
// effect until the next Load.
int TMousePointer::Load(const std::string& name) {
	Image = LoadImageOrFail(Game->ImagePath + name + Ext, -1);
	if (!Image) return 0;
	plat::SetImageHandle(*Image, static_cast<float>(offsetx), static_cast<float>(offsety));
	return CalcSize();
}

int TMousePointer::CalcSize() {
	w = Image ? Image->width : 0;
	h = Image ? Image->height : 0;
	return 1;
}

int TMousePointer::GetMouseZSpeed() {
	int speed = zSpeed;
	zSpeed = 0;
	return speed;
}

int TMousePointer::Update() {
	SetFromWindow(plat::MouseX(), plat::MouseY());
	b1 = plat::MouseDown(1) ? 1 : 0;
	b2 = plat::MouseDown(2) ? 1 : 0;
	b3 = plat::MouseDown(3) ? 1 : 0;
	h1 = plat::MouseHit(1) ? 1 : 0;
	h2 = plat::MouseHit(2) ? 1 : 0;
	h3 = plat::MouseHit(3) ? 1 : 0;
	return CalcButtonTotals();
}

int TMousePointer::Manage() {
	if (!Active) return 0;
	if (ParticleFunc) {
		ParticleFunc();
		ParticleList->Manage();
	}
	return 1;
}

int TMousePointer::UpdateCoords() {
	auto cursor = GetCursorPosition();
	if (!cursor) return 0;
	// The cursor position is relative to the screen, so the window's client origin is refreshed
	// before it is subtracted.
	Game->SetClientCoords();
	SetFromWindow(cursor->X - Game->ClientX, cursor->Y - Game->ClientY);
	return 1;
}

void TMousePointer::SetFromWindow(int windowX, int windowY) {
	x = windowX;
	y = windowY;
	if (Game && Game->UsingVirtualResolution) {
		// Scaling is rounded before the offset comes off: window x 401 with ratio 0.8 gives 321,
		// and vxOff 10 then leaves 311.
		x = RoundToInt(RoundToInt(x * Game->VirtualRatioX) - Game->vxOff);
		y = RoundToInt(RoundToInt(y * Game->VirtualRatioY) - Game->vyOff);
	}
}

int TMousePointer::ClearButtons() {
	b1 = b2 = b3 = mb = 0;
	return ClearMouseHit();
}

int TMousePointer::ClearMouseHit() {
	h1 = h2 = h3 = mh = 0;
	return 1;
}

// Zeroes the total mh as well, so GetMh reports nothing afterwards, while h2 and h3 keep their own
// counts.
int TMousePointer::GetLeftClick() {
	int hits = h1;
	h1 = 0;
	mh = 0;
	return hits;
}

int TMousePointer::GetRightClick() {
	int hits = h2;
	h2 = 0;
	mh = 0;
	return hits;
}

int TMousePointer::GetMb() {
	return mb;
}

int TMousePointer::GetMh(int clear) {
	int hits = mh;
	if (clear) ClearMouseHit();
	return hits;
}

int TMousePointer::CalcButtonTotals() {
	mb = b1 + b2 + b3;
	mh = h1 + h2 + h3;
	return 1;
}

int TMousePointer::Draw() {
	// Runs before the Active test, so in windowed mode the position stays current even for a
	// hidden pointer.
	if (Game && !Game->FullScreen) UpdateCoords();
	if (!Active) return 0;
	ParticleList->Draw();
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetRotation(static_cast<float>(Rotation));
	if (UserPreDraw) UserPreDraw(x, y);
	if (Image2) {
		plat::SetScale(Image2Scale, Image2Scale);
		const auto x2 = static_cast<float>(x + Image2xoff), y2 = static_cast<float>(y + Image2yoff);
		if (Image2Shadow) {
			Image2Shadow->Apply();
			plat::DrawImage(*Image2, x2 + Image2Shadow->X, y2 + Image2Shadow->Y, Image2Frame);
			Image2Shadow->Restore();
		}
		plat::DrawImage(*Image2, x2, y2, Image2Frame);
		plat::SetScale(1, 1);
	}
	// With the system pointer showing, the game's own picture stays hidden.
	if (!Image)
		plat::Plot(static_cast<float>(x), static_cast<float>(y));
	else if (!Game || Game->CustomMousePointer)
		plat::DrawImage(*Image, static_cast<float>(x), static_cast<float>(y), ImageFrame);
	// Rotation has to last through both pictures and is reset here, so that UserDraw and later
	// drawing start unrotated.
	plat::SetRotation(0);
	if (UserDraw) UserDraw(x, y);
	return 1;
}
