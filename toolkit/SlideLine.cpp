/*
 * Interpolates a text position from per-phase start and end points, driven by the timer's phase
 * and ratio. DX and DY cache the travel of the current phase, so Start and Manage recalculate them
 * when the phase may have changed. GetX and GetY use that cache while the timer is active, and
 * Draw places the text there.
 */
#include "toolkit/SlideLine.h"

#include "platform/Graphics.h"
#include "toolkit/Animation.h"
#include "toolkit/Color.h"

#include <algorithm>

void TSlideLine::InitLine(const std::string& lineText, float startX, float startY, float endX, float endY, int ms) {
	Anim = TAnimation::Create(ms, 0, 0, 0, 0);
	text = lineText;
	StartX = {startX};
	StartY = {startY};
	EndX = {endX};
	EndY = {endY};
	CalcDistance();
}

void TSlideLine::AddPhaseSpecial(float startX, float startY, float endX, float endY, int ms) {
	if (!Anim) {
		InitLine(text, startX, startY, endX, endY, ms);
		return;
	}
	Anim->AddPhase(ms);
	// The four lists grow together with the timer's phases, because Phase checks only the length
	// of StartX for an index used on them all.
	StartX.push_back(startX);
	StartY.push_back(startY);
	EndX.push_back(endX);
	EndY.push_back(endY);
}

size_t TSlideLine::Phase() const {
	const int phase = Anim ? Anim->CurrentPhase : 0;
	return std::min(static_cast<size_t>(std::max(0, phase)), StartX.empty() ? 0 : StartX.size() - 1);
}

void TSlideLine::CalcDistance() {
	if (StartX.empty()) return;
	const size_t p = Phase();
	DX = EndX[p] - StartX[p];
	DY = EndY[p] - StartY[p];
}

void TSlideLine::Start() {
	if (!Anim) return;
	Anim->Start();
	CalcDistance();
}

int TSlideLine::Manage() {
	if (!Anim) return 0;
	const int ended = Anim->Manage();
	if (ended) CalcDistance();
	return ended;
}

float TSlideLine::GetX() const {
	if (StartX.empty()) return 0;
	if (!Anim || !Anim->Active) return EndX.back();
	// The ratio counts down from 1: from 100 to 300 with 0.75 left, x is 100 + 0.25 * 200 = 150.
	return StartX[Phase()] + (1 - Anim->GetRatio()) * DX;
}

float TSlideLine::GetY() const {
	if (StartY.empty()) return 0;
	if (!Anim || !Anim->Active) return EndY.back();
	return StartY[Phase()] + (1 - Anim->GetRatio()) * DY;
}

int TSlideLine::Draw() const {
	if (Color) Color->Apply();
	plat::DrawText(text, GetX(), GetY());
	return 1;
}

void TSlideLine::AttachObject(const std::shared_ptr<void>& object) {
	AttachedObject = object;
}
