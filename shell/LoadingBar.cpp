/*
 * Tracks how far loading has come and draws it as a bar. Init takes the pictures and the size,
 * SetSteps then divides that width, and each Progress call moves the bar on by one share. Draw
 * only reads this state, so it may be called as often as wished between steps.
 */
#include "shell/LoadingBar.h"

#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"

#include <algorithm>

namespace {

void HandleTopLeft(const plat::ImagePtr& image) {
	if (image) plat::SetImageHandle(*image, 0, 0);
}

} // namespace

int TLoadingBar::Init(const plat::ImagePtr& image, const plat::ImagePtr& emptyImage, const plat::ImagePtr& finalImage) {
	Image = image;
	EmptyImage = emptyImage;
	FinalImage = finalImage;
	HandleTopLeft(Image);
	HandleTopLeft(EmptyImage);
	HandleTopLeft(FinalImage);
	x = 0;
	y = 0;
	w = Image ? Image->width : 0;
	h = Image ? Image->height : 0;
	Position = 0;
	CurrentStep = 0;
	Finished = 0;
	return 0;
}

int TLoadingBar::Centre(int top) {
	x = (VirtualWidth - w) / 2;
	y = top;
	return 0;
}

int TLoadingBar::SetSteps(int steps) {
	Steps = static_cast<float>(steps);
	// Needs the width set by Init: 400 pixels in 8 steps give 50 a step. With no steps the bar
	// stays at 0.
	StepSize = steps != 0 ? static_cast<float>(w) / Steps : 0;
	return 0;
}

int TLoadingBar::SetBackgroundColour(int r, int g, int b) {
	BgR = r;
	BgG = g;
	BgB = b;
	return 0;
}

int TLoadingBar::SetBorderColour(int r, int g, int b) {
	BorderR = r;
	BorderG = g;
	BorderB = b;
	return 0;
}

int TLoadingBar::Progress() {
	CurrentStep++;
	// Multiplied from the step count rather than added up, so rounding errors do not pile up; step
	// 3 of 50 pixels gives 150.
	Position = static_cast<float>(CurrentStep) * StepSize;
	// Raised only when the count meets Steps exactly, so SetSteps must come before the first step.
	if (static_cast<float>(CurrentStep) == Steps) Finished = 1;
	return 0;
}

int TLoadingBar::Draw() {
	if (Mode == 1 && !Image) return 0;
	float fx = static_cast<float>(x), fy = static_cast<float>(y);
	if (Finished && FinalImage) {
		plat::SetBlend(plat::ALPHABLEND);
		if (DrawEmptyUnderFinal && EmptyImage) plat::DrawImage(*EmptyImage, fx, fy);
		plat::DrawImage(*FinalImage, fx, fy);
		return 1;
	}
	if (Mode == 0) {
		plat::SetBlend(plat::SOLIDBLEND);
		plat::SetColor(BgR, BgG, BgB);
		plat::DrawRect(fx, fy, static_cast<float>(w), static_cast<float>(h));
		plat::SetColor(BorderR, BorderG, BorderB);
		DrawRectOutline(fx, fy, static_cast<float>(w), static_cast<float>(h));
		plat::SetColor(255, 255, 255);
	} else if (Mode == 1) {
		plat::SetBlend(plat::ALPHABLEND);
		if (EmptyImage) plat::DrawImage(*EmptyImage, fx, fy);
	} else {
		plat::SetBlend(plat::ALPHABLEND);
	}
	// The width is capped at the picture's, so steps beyond the planned number do not read past
	// its edge.
	if (Image && Position > 0)
		DrawImagePart(*Image, fx, fy, 0, 0, std::min(Position, static_cast<float>(w)), static_cast<float>(h), 0);
	plat::SetBlend(plat::SOLIDBLEND);
	return 1;
}
