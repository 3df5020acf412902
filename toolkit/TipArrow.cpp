/*
 * Moves a tip arrow through its life: shown by Create, faded in, bounced, and closed by a time
 * limit or StartFadeOut. Logic advances the fade, the limit and the bounce by LogicDelta, and Draw
 * turns that state into alpha and offset. Without a fade, closing takes effect at once; with one,
 * the time limit merely starts the fade-out, and a later Logic call reports the close.
 */
#include "toolkit/TipArrow.h"

#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/SineCounter.h"

#include <cmath>

int StepTipFade(int fadeIn, float& level, float inSpeed, float outSpeed) {
	if (fadeIn) {
		level = std::min(1.0f, level + inSpeed * LogicDelta);
		return 0;
	}
	// At a speed of 0.04 and a LogicDelta of 1, a full level takes about 25 ticks to run out. The
	// level is clamped to 0, so it does not go negative.
	level -= outSpeed * LogicDelta;
	if (level > 0) return 0;
	level = 0;
	return 1;
}

int StepTipTimeLimit(int limit, float& counter) {
	if (limit <= 0 || counter >= static_cast<float>(limit)) return 0;
	counter += LogicDelta;
	if (counter < static_cast<float>(limit)) return 0;
	// The counter is parked on the limit, and the test at the top then returns 0, so the end is
	// reported once.
	counter = static_cast<float>(limit);
	return 1;
}

std::shared_ptr<TTipArrow> TTipArrow::Create(const std::shared_ptr<TGameImage>& image, float x, float y,
                                             int timeLimitMs) {
	auto arrow = std::make_shared<TTipArrow>();
	arrow->_image = image;
	arrow->x = x;
	arrow->y = y;
	arrow->_timeLimit = static_cast<int>(std::lround(Game->CalcAnimLength(timeLimitMs)));
	arrow->visible = 1;
	return arrow;
}

int TTipArrow::SetBounce(int range, float speed, int directionX, int directionY) {
	_bounceCounter = TSineCounter::Create(90, 270, speed, 0);
	_bounceCounter->SetCounter(90);
	_bounceRange = range;
	_bounceSpeed = speed;
	_bounceDirectionX = directionX;
	_bounceDirectionY = directionY;
	return 0;
}

int TTipFade::SetFade(int fade, float inSpeed, float outSpeed) {
	_fade = fade;
	_fadeInSpeed = inSpeed;
	_fadeOutSpeed = outSpeed;
	// A new fade starts from nothing, so the arrow is unseen until Logic has raised the level.
	_fadeLevel = 0;
	if (fade) _fadeIn = 1;
	return 0;
}

int TTipArrow::SetFont(const std::shared_ptr<TBitmapFont>& font, float scale, int shadow) {
	_font = font;
	_fontScale = scale;
	_fontShadow = shadow;
	return 0;
}

int TTipArrow::SetText(const std::string& text, int maxWidth, int xOffset, int yOffset) {
	_text = text;
	_textXOffset = xOffset;
	_textYOffset = yOffset;
	if (maxWidth > 0 && _font) {
		const double width = _font->StringWidth(text) * _fontScale;
		// Shrinks the scale in proportion: 300 pixels at scale 1 with a maxWidth of 200 gives
		// about 0.67. SetFont has to come first, since without a font nothing is measured, and it
		// would overwrite this scale.
		if (width > maxWidth) _fontScale *= static_cast<float>(maxWidth / width);
	}
	return 0;
}

int TTipArrow::StartFadeOut() {
	if (!_fade) {
		visible = 0;
		return 1;
	}
	TurnToFadeOut();
	return 0;
}

int TTipFade::TurnToFadeOut() {
	// A fade-out already running is left alone, so repeated calls do not start it again from full.
	if (!_fadeIn) return 0;
	_fadeIn = 0;
	_fadeLevel = 1;
	return 1;
}

int TTipArrow::Hide() {
	visible = 0;
	return 0;
}

int TTipArrow::Kill() {
	_bounceCounter = nullptr;
	return 0;
}

int TTipArrow::Logic() {
	int closed = 0;
	if (_fade && StepTipFade(_fadeIn, _fadeLevel, _fadeInSpeed, _fadeOutSpeed)) {
		visible = 0;
		closed = 1;
	}
	// Skipped on the tick the fade ends, so a closed arrow does not start closing again.
	// StartFadeOut answers 1 here just when there is no fade to wait for.
	if (!closed && StepTipTimeLimit(_timeLimit, _timeLimitCounter)) closed = StartFadeOut();
	if (_bounceCounter) _bounceCounter->Manage();
	return closed;
}

float TTipArrow::BounceOffset() const {
	// The offset is 0 at a ratio of 1 or -1 and the full range at 0: with a range of 15, a ratio
	// of 0.5 gives 7.5 pixels. Without a counter, as after Kill, the arrow stands still.
	return _bounceCounter ? static_cast<float>(_bounceRange) * (1 - std::fabs(_bounceCounter->ratio)) : 0;
}

int TTipArrow::Draw() {
	if (!visible) return 0;
	plat::SetBlend(plat::ALPHABLEND);
	const float savedTextAlpha = TextAlpha;
	if (_fade) {
		plat::SetAlpha(_fadeLevel);
		TextAlpha = _fadeLevel;
	}
	const float d = BounceOffset();
	const float drawX = x + d * static_cast<float>(_bounceDirectionX),
	            drawY = y + d * static_cast<float>(_bounceDirectionY);
	if (_image) _image->Draw(drawX, drawY, 0, nullptr);
	if (_font && !_text.empty()) {
		plat::SetScale(_fontScale, _fontScale);
		plat::SetColor(220, 220, 220);
		const double textX = drawX + static_cast<float>(_textXOffset), textY = drawY + static_cast<float>(_textYOffset);
		// The shadow pass goes first so that the plain text lies on top of it.
		if (_fontShadow) _font->DrawAligned(_text, textX, textY, 3, _bounceDirectionX == 0, _bounceDirectionY == 0, 1);
		_font->DrawAligned(_text, textX, textY, 3, _bounceDirectionX == 0, _bounceDirectionY == 0, 0);
		plat::SetScale(1, 1);
		plat::SetColor(255, 255, 255);
	}
	if (_fade) {
		plat::SetAlpha(1);
		TextAlpha = savedTextAlpha;
	}
	return 1;
}
