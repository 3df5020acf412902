#pragma once
// TColor: an RGB colour (0..255) with alpha (0..1). Colours are applied just before drawing and the drawing state
// goes back to white with alpha 1 afterwards (Restore), so that nothing drawn later picks a colour up by accident.

#include <memory>

class TColor final {
public:
	int R = 0, G = 0, B = 0;
	float Alpha = 1.0f;

	static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha = 1.0f);
	// The platform's current drawing colour, with alpha 1 or with the current alpha.
	static std::shared_ptr<TColor> GetCurrentColor();
	static std::shared_ptr<TColor> GetCurrentColorAndAlpha();
	// White with alpha 1, whatever colour was applied.
	static void Restore();

	void Set(int r, int g, int b, float alpha);
	void Copy(const TColor& other);
	void Get(int& r, int& g, int& b) const;
	void GetFull(int& r, int& g, int& b, float& alpha) const;
	// Colour and alpha become the platform's drawing colour and alpha.
	void Apply() const;
	void ApplyNoAlpha() const;
	// Each component becomes own x other / 255, rounded; alpha is kept.
	void MultiplyByColour(const TColor& other);
};
using TColorPtr = std::shared_ptr<TColor>;
