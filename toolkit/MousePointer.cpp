#include "toolkit/MousePointer.h"

#include "platform/Graphics.h"

int TMousePointer::On() {
	Active = 1;
	return 0;
}

int TMousePointer::Off() {
	Active = 0;
	return 0;
}

int TMousePointer::GetMouseZSpeed() {
	int speed = zSpeed;
	zSpeed = 0;
	return speed;
}

int TMousePointer::Manage() {
	return Active ? 1 : 0;
}

int TMousePointer::ClearButtons() {
	b1 = b2 = b3 = mb = 0;
	return ClearMouseHit();
}

int TMousePointer::ClearMouseHit() {
	h1 = h2 = h3 = mh = 0;
	return 0;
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
	return 0;
}

int TMousePointer::Draw() {
	if (!Active) return 0;
	plat::SetBlend(plat::ALPHABLEND);
	plat::Plot(static_cast<float>(x), static_cast<float>(y));
	return 0;
}
