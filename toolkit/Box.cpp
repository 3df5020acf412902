#include "toolkit/Box.h"

#include "platform/Graphics.h"
#include "toolkit/Color.h"

std::shared_ptr<TBox> TBox::Create(float x, float y, float w, float h, const std::shared_ptr<TColor>& color) {
	auto box = std::make_shared<TBox>();
	box->Init(x, y, w, h, color);
	return box;
}

int TBox::Init(float x, float y, float w, float h, const std::shared_ptr<TColor>& color) {
	X = x;
	Y = y;
	W = w;
	H = h;
	Color = color;
	return 0;
}

int TBox::Expand(int dx, int dy) {
	X -= static_cast<float>(dx);
	W += static_cast<float>(2 * dx);
	Y -= static_cast<float>(dy);
	H += static_cast<float>(2 * dy);
	return 0;
}

int TBox::Draw() {
	if (!Color) return 0;
	Color->Apply();
	plat::DrawRect(X, Y, W, H);
	TColor::Restore();
	return 1;
}

int TBox::Kill() {
	Color = nullptr;
	return 0;
}
