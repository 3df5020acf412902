#include "effects/CombatTexts.h"

#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One text particle at (x, y): no picture, the label rising with it.
std::shared_ptr<TParticle> TextParticle(const std::shared_ptr<TParticleList>& layer, float x, float y,
                                        const std::string& text, const std::shared_ptr<TBitmapFont>& font,
                                        std::shared_ptr<TColor> color, float rise, float scale) {
	auto particle =
	    layer->AddNew(static_cast<int>(x), static_cast<int>(y), nullptr, 0, rise, 0, 0, 0, 0, 0, scale, 0, 0, 0);
	auto label = TLabel::CreateSpecial(text, particle->x, particle->y, 3, 0, 0);
	label->BitmapFont = font;
	label->RoundCoords = 0;
	label->Color = color ? std::move(color) : TColor::Create(255, 255, 255);
	particle->Label = label;
	return particle;
}

// Where a text particle's letters stand on the screen, by its font's measures: centred both ways on its label's
// point. False for a particle that is no text or has nothing to draw.
struct Letters {
	float left, top, right, bottom;
};
bool LettersOf(const TParticle& text, Letters& box) {
	const std::shared_ptr<TLabel>& label = text.Label;
	if (text.image || !label || !label->BitmapFont) return false;
	double up = 0, down = 0;
	label->BitmapFont->LetterSpanCentred(label->Text, up, down);
	if (down <= up) return false;
	const float sx = text.BaseScaleX * text.ScaleX * label->Scale, sy = text.BaseScaleY * text.ScaleY * label->Scale;
	const float half = static_cast<float>(label->BitmapFont->StringWidth(label->Text)) * sx / 2;
	box = {label->X - half, label->Y + static_cast<float>(up) * sy, label->X + half,
	       label->Y + static_cast<float>(down) * sy};
	return true;
}

// How fast a text climbs once under way: a pop-in settles still before it climbs.
float Climb(const TParticle& text) {
	return text.PhaseList.empty() ? text.dy : text.PhaseList.back()->dy;
}

// A text that starts where texts already stand, on its own layer or the other text layer (both are drawn over the
// table in one space), is moved up or down by the shortest step that clears them all (upward when two are alike), so
// that texts that start together read apart. Damage and combat words climb faster than gold and item texts: of two
// that met, the faster is put above the slower where it can be, or it would climb back into it. A text alone keeps its
// spot, and the texts already there keep theirs. A text still waiting to show holds no spot: it takes its own when it
// shows.
void StandClear(TParticle& text) {
	constexpr float Gap = 2;
	Letters mine{};
	if (!LettersOf(text, mine)) return;
	const float climb = Climb(text);
	struct Other {
		Letters box;
		bool met;
		float climb;
	};
	std::vector<Other> others;
	for (const auto& layer : {HUDParticles, EffectParticles}) {
		if (!layer) continue;
		for (const std::shared_ptr<TParticle>& other : layer->Items()) {
			Letters box{};
			if (other.get() != &text && !other->Hidden && LettersOf(*other, box) && box.left < mine.right + Gap &&
			    mine.left < box.right + Gap)
				others.push_back({box, box.top < mine.bottom + Gap && mine.top < box.bottom + Gap, Climb(*other)});
		}
	}
	const auto clearAt = [&](float step, bool fasterAbove) {
		return std::none_of(others.begin(), others.end(), [&](const Other& other) {
			const Letters& box = other.box;
			if (box.top < mine.bottom + step + Gap && mine.top + step < box.bottom + Gap) return true;
			if (!fasterAbove || !other.met || other.climb == climb) return false;
			const bool above = mine.bottom + step <= box.top;
			return above != (climb < other.climb);
		});
	};
	std::vector<float> steps{0};
	for (const Other& other : others) {
		steps.push_back(other.box.top - Gap - mine.bottom);
		steps.push_back(other.box.bottom + Gap - mine.top);
	}
	std::sort(steps.begin(), steps.end(),
	          [](float a, float b) { return std::fabs(a) != std::fabs(b) ? std::fabs(a) < std::fabs(b) : a < b; });
	for (const bool fasterAbove : {true, false})
		for (const float step : steps)
			if (clearAt(step, fasterAbove)) {
				text.y += step;
				text.Label->Y += step;
				return;
			}
}

// A text stands clear of the others when it shows. One that waits for its delay (a spell's number waits for the blast
// to land) is placed then, against the texts as they stand after the wait: placed at once, it could show on a gold
// text that rose into its spot meanwhile.
void StandClearWhenShown(TParticle& text) {
	if (text.DelayCounter <= 0) return StandClear(text);
	text.DelayFinished = [](const std::shared_ptr<TParticle>& shown) {
		StandClear(*shown);
		return 0;
	};
}

std::shared_ptr<TParticle> RisingText(const std::shared_ptr<TParticleList>& layer, float x, float y,
                                      const std::string& text, const std::shared_ptr<TBitmapFont>& font,
                                      std::shared_ptr<TColor> color, float rise, int holdMs, int fadeMs) {
	auto particle = TextParticle(layer, x, y, text, font, std::move(color), rise, 1.0f);
	particle->SetFade(0, holdMs, fadeMs, 1.0f, 1.0f);
	StandClear(*particle);
	return particle;
}

} // namespace

int CreateDamageNumberParticle(int x, int y, int value, float scale, int white, int delayMs) {
	auto color = white ? TColor::Create(250, 250, 250) : TColor::Create(240, 0, 0);
	auto particle = TextParticle(HUDParticles, static_cast<float>(x), static_cast<float>(y), std::to_string(value),
	                             FontDamage, std::move(color), -0.5f, scale);
	particle->SetDelay(delayMs);
	particle->SetFade(0, 750, 500, 1.0f, 1.0f);
	StandClearWhenShown(*particle);
	return 0;
}

int CreateHealTextParticle(int x, int y, const std::string& text) {
	RisingText(HUDParticles, static_cast<float>(x), static_cast<float>(y), text, FontDamage, TColor::Create(0, 240, 0),
	           -0.5f, 750, 500);
	return 0;
}

int CreateCombatTextParticle(int x, int y, const std::string& text, const std::shared_ptr<TColor>& color, int popIn,
                             int delayMs) {
	auto particle =
	    TextParticle(HUDParticles, static_cast<float>(x), static_cast<float>(y), text, FontDamage, color, -0.5f, 1.0f);
	particle->SetDelay(delayMs);
	if (!popIn) {
		particle->SetFade(0, 750, 500, 1.0f, 1.0f);
		StandClearWhenShown(*particle);
		return 0;
	}
	particle->y -= 20;
	particle->Label->Y -= 20;
	auto settle = particle->AddPhase(250);
	settle->DoScale = 1;
	settle->Scale = 1.5f;
	settle->ScaleSpeed = settle->Length > 0 ? -(1.5f - 1.0f) / settle->Length : 0.0f;
	settle->SetFade(100, 0, 0);
	auto hold = particle->AddPhase(500);
	hold->DoScale = 1;
	hold->ScaleSpeed = 0;
	hold->dy = -0.5f;
	auto fade = particle->AddPhase(500);
	fade->dy = -0.5f;
	fade->SetFade(0, 0, 500);
	particle->StartPhases();
	StandClearWhenShown(*particle);
	return 0;
}

int CreateShieldTextParticle(int x, int y, const std::string& text, const std::shared_ptr<TColor>& color) {
	// The two shields' changes rise side by side over shields 68 px apart: a wider change ("+10") is drawn smaller so
	// that it keeps to its own shield's half.
	constexpr float ShieldTextScale = 0.7f, ShieldTextMaxWidth = 60;
	const float width = FontDamage ? static_cast<float>(FontDamage->StringWidth(text)) : 0.0f;
	const float scale = width * ShieldTextScale > ShieldTextMaxWidth ? ShieldTextMaxWidth / width : ShieldTextScale;
	auto particle = TextParticle(HUDParticles, static_cast<float>(x), static_cast<float>(y), text, FontDamage, color,
	                             -0.5f, scale);
	particle->SetFade(0, 750, 500, 1.0f, 1.0f);
	StandClear(*particle);
	return 0;
}

int CreateRisingTextParticleMedium(float x, float y, const std::string& text) {
	RisingText(EffectParticles, x, y, text, FontMediumStat, nullptr, -0.25f, 1000, 250);
	return 0;
}

int CreateTextParticle(float x, float y, const std::string& text) {
	RisingText(EffectParticles, x, y, text, FontLargeStat, nullptr, -0.25f, 1000, 250);
	return 0;
}
