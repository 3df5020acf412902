#pragma once
// TShadow: a drop shadow (offset and opacity) under text, rectangles and pictures. For text it becomes the global
// text shadow; for pictures and rectangles Apply and Restore bracket the shadow's own drawing in black.

#include <memory>

class TShadow final {
public:
	float X = 1.0f, Y = 1.0f;
	float Alpha = 0.5f;

	static std::shared_ptr<TShadow> Create(float x, float y, float alpha);
	void Init(float x, float y, float alpha);
	// Text drawn next with a shadow uses this one.
	void ApplyToText() const;
	void Copy(const TShadow& other);
	// Black at the shadow's alpha, for drawing the shadow itself at the offset.
	void Apply() const;
	// White with alpha 1 again.
	void Restore() const;
};
using TShadowPtr = std::shared_ptr<TShadow>;
