#pragma once
// TCrossFade: one picture over another, the second fading in over a given time.

#include "platform/Image.h"

#include <memory>

class TAnimation;

class TCrossFade final {
public:
	plat::ImagePtr Image1, Image2;
	float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
	std::shared_ptr<TAnimation> Anim;

	static std::shared_ptr<TCrossFade> Create(const plat::ImagePtr& image1, const plat::ImagePtr& image2,
	                                          int lengthMs);
	void Init(const plat::ImagePtr& image1, const plat::ImagePtr& image2, int lengthMs);
	int Manage();
	int Draw() const;
	void SetImage1Coords(float x, float y);
	void SetImage2Coords(float x, float y);
};
