/*
 * Holds colour values and moves them to and from the platform's drawing state. Apply sets colour
 * and alpha together, while ApplyNoAlpha leaves the current alpha in place. Restore writes fixed
 * values rather than the previous ones, so applied colours do not nest.
 */
#include "toolkit/Color.h"

#include "platform/Graphics.h"
#include "shell/NumberHelpers.h"

std::shared_ptr<TColor> TColor::Create(int r, int g, int b, float alpha) {
	auto color = std::make_shared<TColor>();
	color->Set(r, g, b, alpha);
	return color;
}

std::shared_ptr<TColor> TColor::GetCurrentColor() {
	auto color = std::make_shared<TColor>();
	plat::GetColor(color->R, color->G, color->B);
	return color;
}

std::shared_ptr<TColor> TColor::GetCurrentColorAndAlpha() {
	auto color = GetCurrentColor();
	color->Alpha = plat::GetAlpha();
	return color;
}

void TColor::Restore() {
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1.0f);
}

void TColor::Set(int r, int g, int b, float alpha) {
	R = r;
	G = g;
	B = b;
	Alpha = alpha;
}

void TColor::Copy(const TColor& other) {
	Set(other.R, other.G, other.B, other.Alpha);
}

void TColor::Get(int& r, int& g, int& b) const {
	r = R;
	g = G;
	b = B;
}

void TColor::GetFull(int& r, int& g, int& b, float& alpha) const {
	Get(r, g, b);
	alpha = Alpha;
}

void TColor::Apply() const {
	ApplyNoAlpha();
	plat::SetAlpha(Alpha);
}

void TColor::ApplyNoAlpha() const {
	plat::SetColor(R, G, B);
}

void TColor::MultiplyByColour(const TColor& other) {
	// Dividing by 255.0 keeps the fraction for the rounding: 200 x 128 / 255 is 100.39, stored as
	// 100. Multiplying by 255 changes nothing.
	R = RoundToInt(R * other.R / 255.0);
	G = RoundToInt(G * other.G / 255.0);
	B = RoundToInt(B * other.B / 255.0);
}
