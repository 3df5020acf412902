#pragma once
// TScrollBar: a rail with a draggable slider picture and two arrow buttons that moves a value between 0 and a
// maximum in steps; it scrolls the list box and the long panels of the campaign screens. The owner calls Manage
// once a tick and Draw once a frame; positions are logical-screen pixels.

#include <memory>
#include <string>

class TGameImage;
class TMenu;

class TScrollBar final {
public:
	int active = 1;
	float alpha = 1;
	std::shared_ptr<TGameImage> Background;
	float BackgroundX = 0, BackgroundY = 0;
	std::shared_ptr<TGameImage> Slider;
	// The two arrow buttons, made by SetArrows.
	std::shared_ptr<TMenu> Menu;
	int Vertical = 1;
	// ValuePrecise rounded.
	int Value = 0;
	double ValuePrecise = 0;
	// Change per arrow click or wheel notch.
	double ValueStep = 1;
	// Rail length in pixels.
	int Size = 0;
	double ValueMax = 0;
	// Slider offset along the rail, 0..Size - slider length.
	int SliderPosition = 0;
	int SliderSelected = 0;
	// Where on the slider the drag started.
	int SliderOffset = 0;
	float X = 0, Y = 0;
	std::string UpName, DownName;
	int FixedGlowOnMO = 0;
	float SliderGlow = 0;
	float GlowMax = 0.5f;
	float GlowSpeed = 0.02f;
	float Scale = 1;
	int visible = 1;

	// A negative valueMax counts as 0.
	static std::shared_ptr<TScrollBar> Create(const std::shared_ptr<TGameImage>& slider, int size, double valueMax,
	                                          float x, float y, int vertical);
	// An arrow button with a disabled picture is disabled while the value sits at its end.
	void DisableButtons();
	int Draw();
	void Kill();
	int Manage();
	// Arrow buttons from menu pictures; clickMs is how long they show their pressed picture.
	void SetArrows(const std::string& upName, const std::string& downName, int clickMs);
	void SetBackground(const std::shared_ptr<TGameImage>& image, float x, float y);
	// Moves the whole control, arrows and background with it.
	void SetCoords(float x, float y);
	// The value is re-derived from the nearest slider pixel position.
	void SetValue(double v);
	void SliderSetPosition(double v);
	void ValueCalc();
	void ValueRound();

private:
	// The slider's length along the rail, and the pixels it can travel.
	int SliderLength() const;
	int Range() const;
	bool PointerOverSlider() const;
};
using TScrollBarPtr = std::shared_ptr<TScrollBar>;
