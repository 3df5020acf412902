#pragma once
// TLoadingBar: the progress bar of the loading screen. It is told its number of steps in advance and grows by one
// step at a time, either as a filled rectangle or by showing more and more of its "full" picture over an "empty"
// one; a "final" picture, when there is one, stands for the finished bar.

#include "platform/Image.h"

class TLoadingBar final {
public:
	// 0 a filled rectangle with a border, 1 the empty picture under a growing full picture, 2 the full picture alone.
	int Mode = 0;
	plat::ImagePtr Image;
	plat::ImagePtr EmptyImage, FinalImage;
	int x = 0, y = 0;
	int w = 0, h = 0;
	// The drawn width of the bar in pixels.
	float Position = 0;
	float Steps = 0;
	float StepSize = 0;
	int CurrentStep = 0;
	int Finished = 0;
	int BgR = 50, BgG = 50, BgB = 50;
	int BorderR = 0, BorderG = 0, BorderB = 0;
	int DrawEmptyUnderFinal = 0;

	// Takes the pictures (the empty and final ones may be null), with their handles at the top-left.
	int Init(const plat::ImagePtr& image, const plat::ImagePtr& emptyImage, const plat::ImagePtr& finalImage);
	int Centre(int top);
	int SetSteps(int steps);
	int SetBackgroundColour(int r, int g, int b);
	int SetBorderColour(int r, int g, int b);
	int Progress();
	// 1 when something was drawn.
	int Draw();
};
