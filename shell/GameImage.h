#pragma once
// TGameImage: one named image of the image registry. So far only its fields; loading, handles and drawing come
// with the registries.

#include "platform/Image.h"

#include <memory>
#include <string>

class TGameImage final {
public:
	std::string name;
	plat::ImagePtr image;
	int w = 0, h = 0;
	float w2 = 0, h2 = 0;
	int midhandled = 0;
	int tag = 0;
};
using TGameImagePtr = std::shared_ptr<TGameImage>;
