/*
 * Runs one figure of a story scene: it slides sideways to its place, its speech bubble fades in,
 * and later the figure fades away. The bubble in dialog must be set before the labels are added,
 * because they take their positions from it. TransitionOn brings x exactly to destX, and Manage
 * leaves the bubble alone until then. Draw shows the figure, or the hero through Player, and then
 * the bubble with its labels and marker.
 */
#include "campaign/StoryCharacter.h"

#include <cmath>
#include <numbers>

#include "campaign/GameDialogs.h"
#include "platform/Graphics.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/InputHelpers.h"
#include "table/Player.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/SineCounter.h"

std::shared_ptr<TStoryCharacter> TStoryCharacter::Create(const std::shared_ptr<TGameImage>& picture) {
	auto character = std::make_shared<TStoryCharacter>();
	character->SetImage(picture);
	character->active = 1;
	character->NoOutOfBounds = 1;
	return character;
}

// The cloaked figure keeps its own fileName but shares the displayed name: "orlithcloak" looks up
// "Name orlith".
int TStoryCharacter::SetName(const std::string& text) {
	fileName = text;
	name = GameText->FindString("Name " + std::string(text == "orlithcloak" ? "orlith" : text));
	return 0;
}

// Matches the whole name in lower case; an unlisted name gets 0.
int TStoryCharacter::GetXOffset(const std::string& characterName) {
	static const std::pair<const char*, int> offsets[] = {
	    {"playerready", 250}, {"playerdistraught", 250}, {"golem1", 60},    {"golem2", 60},      {"harrowed1", 100},
	    {"harrowed2", 100},   {"skeletal", 100},         {"fey1", 100},     {"fey2", 100},       {"sewn1", 100},
	    {"sewn2", 100},       {"karnwyth", 200},         {"fungalknight", 150}, {"shadowmage", 127}};
	for (const auto& [n, offset] : offsets)
		if (characterName == n) return offset;
	return 0;
}

int TStoryCharacter::AddNameLabel(int x) {
	nameLabel = TLabel::CreateSpecial(name, static_cast<float>(x + 102), dialog->y - 90, 3, 0, 0);
	nameLabel->BitmapFont = FontButton;
	// The name stands on the parchment bubble itself, so it takes the bubble's dark ink like the speech below it.
	nameLabel->Color = CreateParchmentTextColor();
	nameLabel->Shadow = nullptr;
	nameLabel->AutoScale(340);
	return 0;
}

int TStoryCharacter::AddTextLabel(const std::string& text) {
	// Starting 370 left of the bubble centres the 740-wide text on it. The font is set before the
	// wrapping is worked out, since it decides where lines break.
	textLabel = TLabel::CreateSpecial(text, dialog->x - 370, dialog->y - 30, 0, WORD_WRAP_WIDTH, 0);
	textLabel->BitmapFont = FontStory;
	textLabel->Color = CreateParchmentTextColor();
	textLabel->SetLineGap(30);
	textLabel->PreCalcWordWrap();
	sineCounter = TSineCounter::Create(0, 360, 1, 0);
	return 0;
}

int TStoryCharacter::TransitionOn() {
	if (dx == 0) return 0;
	x += dx * LogicDelta;
	// Snaps to the target, as Manage compares x with destX exactly. With x 95, dx 10, LogicDelta 1
	// and destX 100, x reaches 105, is set to 100, and dx becomes 0 to mark the arrival.
	if ((dx > 0 && x >= destX) || (dx < 0 && x <= destX)) {
		x = destX;
		dx = 0;
	}
	return dx != 0 ? 1 : 0;
}

int TStoryCharacter::TransitionOff() {
	if (FadeLength > 0) TParticle::Move();
	return FadeCounter > 0 ? 1 : 0;
}

int TStoryCharacter::Manage() {
	if (!dialog || x != destX) return 0;
	// Taken before the bubble moves, so the step that finishes a fade still returns 1.
	const int fading = dialog->FadeIn != 0 || dialog->FadeCounter > 0 ? 1 : 0;
	const bool wasFadingIn = dialog->FadeIn != 0;
	dialog->Move();
	if (sineCounter) sineCounter->Manage();
	if (wasFadingIn && dialog && dialog->FadeIn == 0) GameFlushKeys();
	return fading;
}

int TStoryCharacter::SetAlpha(float alpha) {
	Alpha = alpha;
	if (dialog) dialog->Alpha = alpha;
	return 0;
}

int TStoryCharacter::Draw() {
	if (murkGlove && Player) {
		Player->offx = x;
		Player->offy = y;
		float alpha = Alpha;
		// This branch bypasses TParticle::Draw, so the fade is worked out here. Fading out at half
		// the counter with InitialAlpha 1 gives 1.1 * 0.5 - 0.1 = 0.45, and the figure is gone
		// slightly before the counter ends.
		if (FadeCounter > 0) {
			if (FadeIn != 0 && FadeInLength > 0) {
				alpha = FadeCounter / FadeInLength;
			} else if (FadeLength > 0) {
				alpha = std::max(0.0f, 1.1f * (FadeCounter / FadeLength) - 0.1f) * InitialAlpha;
			}
		}
		Alpha = alpha;
		Player->Alpha = alpha;
		Player->ScaleX = ScaleX == -1 ? -1 : 1;
		Player->ScaleY = 1;
		Player->DrawInventoryMode(0, 1, 0, fileName);
		// Player is only borrowed for this drawing, so its alpha and offsets are put back.
		Player->Alpha = 1;
		Player->offx = Player->offy = 0;
	} else {
		TParticle::Draw();
	}
	return DrawDialog();
}

int TStoryCharacter::DrawDialog() {
	if (!dialog) return 0;
	const float b = dialog->Alpha;
	// Eases the fade along a quarter sine: 0.5 is drawn as about 0.71. The plain value is restored
	// at the end, or a repeated draw would ease the eased value again.
	const float eased = static_cast<float>(std::sin(b * std::numbers::pi / 2));
	dialog->Alpha = eased;
	dialog->TParticle::Draw();
	for (const auto& label : {nameLabel, textLabel}) {
		if (!label) continue;
		label->Color->Alpha = eased;
		label->Draw(0, 0, 1);
	}
	if (showMarker && sineCounter && ImageBank) {
		if (auto marker = ImageBank->Find("DialogTriangle", 1)) {
			plat::SetAlpha(eased);
			// The marker pulses between 0.95 and full size as the ratio swings. Scale and alpha
			// apply to later drawing too, hence the reset.
			plat::SetScale(0.95f + 0.05f * std::fabs(sineCounter->ratio), 0.95f + 0.05f * std::fabs(sineCounter->ratio));
			marker->Draw(dialog->x, dialog->y + 70, 0, nullptr);
			plat::SetScale(1, 1);
			plat::SetAlpha(1);
		}
	}
	dialog->Alpha = b;
	return 1;
}

int TStoryCharacter::Kill() {
	TParticle::Kill();
	if (dialog) {
		// Cleared first so that ending the bubble from here does not run its callback.
		dialog->UserKill = nullptr;
		dialog->Kill();
		dialog.reset();
	}
	nameLabel.reset();
	textLabel.reset();
	sineCounter.reset();
	return 0;
}
