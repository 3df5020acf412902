#pragma once
// TTipArrow: the bouncing arrow of a tutorial tip, with an optional caption, fading in and out and closing itself
// after an optional time limit. The owner runs Logic once a tick and drops it on the tick Logic reports 1.

#include <memory>
#include <string>

class TBitmapFont;
class TGameImage;
class TSineCounter;

// One tick of a tip's or an arrow's fade: the level rises while fading in and falls while fading out; 1 on the
// tick it reaches nothing.
int StepTipFade(int fadeIn, float& level, float inSpeed, float outSpeed);
// One tick of a time limit (in ticks, 0 for none); 1 on the tick it runs out.
int StepTipTimeLimit(int limit, float& counter);

// The fade a tip and its arrow share: in when shown, out when closed.
struct TTipFade {
	int _fade = 0, _fadeIn = 0;
	float _fadeInSpeed = 0.04f, _fadeOutSpeed = 0.04f;
	float _fadeLevel = 0;

	int SetFade(int fade, float inSpeed, float outSpeed);
	// A fade-in turns into a fade-out from full; 1 when it turned.
	int TurnToFadeOut();
};

class TTipArrow final : public TTipFade {
public:
	int visible = 0;
	float x = 0, y = 0;
	std::shared_ptr<TSineCounter> _bounceCounter;
	int _bounceDirectionX = 0, _bounceDirectionY = 0;
	int _bounceRange = 15;
	float _bounceSpeed = 1;
	std::shared_ptr<TBitmapFont> _font;
	float _fontScale = 1;
	// Whether the caption is drawn with the font's drop shadow.
	int _fontShadow = 0;
	std::shared_ptr<TGameImage> _image;
	std::string _text;
	int _textXOffset = 0, _textYOffset = 0;
	int _timeLimit = 0;
	float _timeLimitCounter = 0;

	static std::shared_ptr<TTipArrow> Create(const std::shared_ptr<TGameImage>& image, float x, float y,
	                                         int timeLimitMs);
	int Draw();
	int Hide();
	int Kill();
	// 1 on the tick the arrow closes.
	int Logic();
	int SetBounce(int range, float speed, int directionX, int directionY);
	// 1 when the arrow hid at once (no fade).
	int StartFadeOut();
	int SetFont(const std::shared_ptr<TBitmapFont>& font, float scale, int shadow = 0);
	int SetText(const std::string& text, int maxWidth, int xOffset, int yOffset);
	// How far the arrow stands out of its place along its bounce direction.
	float BounceOffset() const;
};
