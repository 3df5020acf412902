/*
 * Keeps a rectangle as its left and top edges with a width and a height, plus an optional colour
 * that decides whether Draw does anything.
 */
#include "toolkit/Box.h"

#include "platform/Graphics.h"

std::shared_ptr<TBox> TBox::Create(float x, float y, float w, float h, const TColorPtr& color) {
	auto box = std::make_shared<TBox>();
	box->Init(x, y, w, h, color);
	return box;
}

void TBox::Init(float x, float y, float w, float h, const TColorPtr& color) {
	X = x;
	Y = y;
	W = w;
	H = h;
	Color = color;
}

// The size grows by twice the margin because the edge moves too: X 10 and W 20 with dx 3 become 7
// and 26, and the centre stays at 20.
void TBox::Expand(int dx, int dy) {
	X -= static_cast<float>(dx);
	W += static_cast<float>(2 * dx);
	Y -= static_cast<float>(dy);
	H += static_cast<float>(2 * dy);
}

void TBox::Kill() {
	Color = nullptr;
}

int TBox::Draw() const {
	if (!Color) return 0;
	Color->Apply();
	plat::DrawRect(X, Y, W, H);
	TColor::Restore();
	return 1;
}
