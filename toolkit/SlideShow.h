#pragma once
// TSlideShow: slides played in order, with optional letterbox bars above and below the picture band.

#include "toolkit/Slide.h"

#include <memory>
#include <string>
#include <vector>

class TSlideShow final {
public:
	std::vector<TSlidePtr> Slides;
	int CurrentSlide = 0;
	// Height of the picture band; 0 draws no bars.
	int LetterBoxHeight = 0;
	int Finished = 0;

	static std::shared_ptr<TSlideShow> Create();
	TSlidePtr AddSlide(const std::string& imageName, int flags, int centred, const TTransitionEffectPtr& inEffect,
	                   const TTransitionEffectPtr& holdEffect, const TTransitionEffectPtr& outEffect,
	                   const std::string& name);
	void Kill();
	TSlidePtr GetCurrentSlide() const;
	void PreCache();
	// 2 on the tick a slide hands over to the next, 1 on the tick the last one finishes, else 0.
	int Manage();
	// 0 once finished.
	int Draw();
};
using TSlideShowPtr = std::shared_ptr<TSlideShow>;
