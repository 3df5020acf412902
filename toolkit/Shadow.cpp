/*
 * Passes a shadow's offset and opacity to the global text shadow, or sets only black and alpha for
 * a caller that adds the offset itself and calls Restore afterwards.
 */
#include "toolkit/Shadow.h"

#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "toolkit/Color.h"

std::shared_ptr<TShadow> TShadow::Create(float x, float y, float alpha) {
	auto shadow = std::make_shared<TShadow>();
	shadow->Init(x, y, alpha);
	return shadow;
}

void TShadow::Init(float x, float y, float alpha) {
	X = x;
	Y = y;
	Alpha = alpha;
}

void TShadow::ApplyToText() const {
	SetTextShadow(X, Y, Alpha);
}

void TShadow::Copy(const TShadow& other) {
	Init(other.X, other.Y, other.Alpha);
}

void TShadow::Apply() const {
	plat::SetColor(0, 0, 0);
	plat::SetAlpha(Alpha);
}

void TShadow::Restore() const {
	TColor::Restore();
}
