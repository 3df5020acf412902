/*
 * Turns a centre and radius into the bounding square for plat::DrawOval: centre 50, 40 with radius
 * 10 gives corner 40, 30 and size 20.
 */
#include "toolkit/Circle.h"

#include "platform/Graphics.h"
#include "toolkit/Color.h"

std::shared_ptr<TCircle> TCircle::Create(int x, int y, int r, const std::shared_ptr<TColor>& color) {
	auto circle = std::make_shared<TCircle>();
	circle->x = static_cast<float>(x);
	circle->y = static_cast<float>(y);
	circle->r = static_cast<float>(r);
	circle->Color = color;
	return circle;
}

int TCircle::Draw() const {
	if (Color) Color->Apply();
	plat::DrawOval(x - r, y - r, 2 * r, 2 * r);
	// Without a Color the current drawing colour is used and left as it is.
	if (Color) TColor::Restore();
	return 1;
}
