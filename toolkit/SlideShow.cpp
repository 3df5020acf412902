/*
 * Plays slides in the order they were added, one at a time. Manage runs the current slide until it
 * reports its end, then moves to the next and links the old one to it for a cross-fade, or sets
 * Finished after the last. Draw shows nothing once Finished is set or when there is no current
 * slide.
 */
#include "toolkit/SlideShow.h"

#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/GameImage.h"

std::shared_ptr<TSlideShow> TSlideShow::Create() {
	return std::make_shared<TSlideShow>();
}

TSlidePtr TSlideShow::AddSlide(const std::string& imageName, int flags, int centred,
                               const TTransitionEffectPtr& inEffect, const TTransitionEffectPtr& holdEffect,
                               const TTransitionEffectPtr& outEffect, const std::string& name) {
	auto slide = TSlide::Create(imageName, flags, centred, inEffect, holdEffect, outEffect, name);
	Slides.push_back(slide);
	return slide;
}

void TSlideShow::Kill() {
	for (const auto& slide : Slides) slide->Kill();
	Slides.clear();
}

TSlidePtr TSlideShow::GetCurrentSlide() const {
	if (CurrentSlide < 0 || static_cast<size_t>(CurrentSlide) >= Slides.size()) return nullptr;
	return Slides[static_cast<size_t>(CurrentSlide)];
}

void TSlideShow::PreCache() {
	for (const auto& slide : Slides)
		if (slide->Image) slide->Image->Precache();
}

int TSlideShow::Manage() {
	auto slide = GetCurrentSlide();
	if (Finished || !slide) return 0;
	if (!slide->Manage()) return 0;
	if (static_cast<size_t>(CurrentSlide) + 1 < Slides.size()) {
		CurrentSlide++;
		Slides[static_cast<size_t>(CurrentSlide)]->LastSlide = slide;
		// 2 tells the caller that the next slide has taken over; 1 is returned on the tick the
		// last slide ends.
		return 2;
	}
	Finished = 1;
	return 1;
}

int TSlideShow::Draw() {
	auto slide = GetCurrentSlide();
	if (Finished || !slide) return 0;
	slide->Draw();
	if (LetterBoxHeight > 0) {
		// LetterBoxHeight is the height left visible between the bars: 400 out of 600 gives two
		// bars of 100.
		const float bar = static_cast<float>(VirtualHeight - LetterBoxHeight) / 2;
		plat::SetColor(0, 0, 0);
		plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), bar);
		plat::DrawRect(0, static_cast<float>(VirtualHeight) - bar, static_cast<float>(VirtualWidth), bar);
		plat::SetColor(255, 255, 255);
	}
	return 1;
}
