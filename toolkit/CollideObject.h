#pragma once
// TCollideObject: a tag with one value, written into a collision layer as the identifier of what was drawn.

class TCollideObject final {
public:
	int Value = 0;
};
