/*
 * Gives a button its pictures, sounds and settings, moves it and resets its state; the tick and
 * the drawing work from the fields set here. Load and SetImages both end in Init, which takes the
 * size and clears any click, so the pictures have to be in place before it runs. The caption and
 * the hit box are placed from the position and size of the moment, so they are set up after that,
 * and later moves must go through MoveBy or MoveTo to carry them along. Times come in milliseconds
 * and are stored as CalcAnimLength returns them, to be counted in LogicDelta steps.
 */
#include "toolkit/Button.h"

#include "platform/Graphics.h"
#include "shell/ChannelArray.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/NumberHelpers.h"
#include "toolkit/Box.h"
#include "toolkit/InputRepeat.h"
#include "toolkit/Label.h"
#include "toolkit/MousePointer.h"

#include <cmath>

std::shared_ptr<TButton> TButton::CreateSpecial(const std::string& buttonName, const std::string& mouseOverName,
                                                const std::string& mouseOverSound, const std::string& clickSound) {
	auto button = std::make_shared<TButton>();
	button->Load(buttonName, mouseOverName, mouseOverSound, clickSound, 0, 0, 1);
	return button;
}

// Channels of its own are needed only without the game's pool, the same test that PlaySound and
// Kill make. An empty sound name leaves that sound null, which PlaySound passes over. UseMenuPath
// has to be set before this call, as GetPath reads it while the pictures load.
int TButton::Load(const std::string& buttonName, const std::string& mouseOverName, const std::string& mouseOverSound,
                  const std::string& clickSound, int frameW, int frameH, int frames) {
	SetName(buttonName);
	if (!Game->Channels) {
		ChannelMouseOver = plat::AllocChannel();
		ChannelClick = plat::AllocChannel();
	}
	LoadImages(buttonName, mouseOverName, frameW, frameH, frames);
	if (!mouseOverSound.empty()) SoundMouseOver = TGameSound::Create(Game->SoundPath + mouseOverSound + ".wav", 0);
	if (!clickSound.empty()) SoundClick = TGameSound::Create(Game->SoundPath + clickSound + ".wav", 0);
	return Init();
}

std::string TButton::GetPath() {
	return UseMenuPath ? Game->MenuPath : Game->ImagePath;
}

namespace {

// A picture of the button: an animation strip of `frames` frames, or a single picture; handle at the top left.
std::shared_ptr<TGameImage> LoadButtonImage(const std::string& path, int frameW, int frameH, int frames) {
	if (frames > 1) return TGameImage::CreateAuto(path, frameW, frameH, 0, frames, -1, 0);
	return TGameImage::Create(path, -1, 0);
}

} // namespace

int TButton::LoadImages(const std::string& imageName, const std::string& mouseOverName, int frameW, int frameH,
                        int frames) {
	const std::string path = GetPath();
	image = LoadButtonImage(path + imageName + ".png", frameW, frameH, frames);
	image->MidHandle(0);
	if (!mouseOverName.empty()) {
		const std::string mouseOverPath = path + mouseOverName + ".png";
		// A named but absent file falls back to the normal picture, so Draw still takes its
		// mouse-over branch, with the inverse caption colour. An empty name leaves ImageMouseOver
		// as it was.
		if (FileExists(mouseOverPath)) {
			ImageMouseOver = LoadButtonImage(mouseOverPath, frameW, frameH, frames);
			ImageMouseOver->MidHandle(0);
		} else {
			ImageMouseOver = image;
		}
	}
	return 0;
}

// With clickDisabled 1, Manage goes on handling hover and clicks while the button is disabled;
// with another value it treats the disabled button like an inactive one.
int TButton::LoadDisabled(const std::string& imageName, int clickDisabled) {
	ImageDisabled = TGameImage::Create(GetPath() + imageName + ".png", -1, 0);
	ClickDisabled = clickDisabled;
	return 0;
}

int TButton::LoadMouseClick(const std::string& imageName, int durationMs) {
	ImageMouseClick = TGameImage::Create(GetPath() + imageName + ".png", -1, 0);
	MouseClickDuration = Game->CalcAnimLength(durationMs);
	return 0;
}

int TButton::SetImages(const std::shared_ptr<TGameImage>& normal, const std::shared_ptr<TGameImage>& mouseOver,
                       const std::shared_ptr<TGameImage>& click) {
	image = normal;
	ImageMouseOver = mouseOver;
	ImageMouseClick = click;
	for (const auto& picture : {normal, mouseOver, click})
		if (picture) picture->MidHandle(0);
	MouseClickDuration = click ? Game->CalcAnimLength(200) : 0.0f;
	return Init();
}

int TButton::SetImageScaled(const std::shared_ptr<TGameImage>& scaled) {
	ImageScaled = scaled;
	// The largest growth is the one at which the button reaches the scaled picture's width: 100
	// and 150 give 1.5. The normal picture must be set first, or the old maximum stays.
	if (ImageScaled && image && image->w > 0)
		ScaleOnMOMax = static_cast<float>(ImageScaled->w) / static_cast<float>(image->w);
	return 0;
}

int TButton::Init() {
	TSprite::Init();
	GetSize();
	return ClearClick();
}

// A button that is killed while it drags lets go of the drag, so that the other buttons take the pointer again.
int TButton::Kill() {
	if (!Game->Channels) {
		if (ChannelMouseOver) ChannelMouseOver->Stop();
		if (ChannelClick) ChannelClick->Stop();
	}
	ChannelMouseOver = nullptr;
	ChannelClick = nullptr;
	Caption = nullptr;
	MouseRepeat = nullptr;
	if (BoundingBox) {
		BoundingBox->Kill();
		BoundingBox = nullptr;
	}
	if (DraggedButton.lock().get() == this) DraggedButton.reset();
	return 0;
}

int TButton::Precache() {
	for (const auto& picture : {image, ImageMouseOver, ImageDisabled, ImageMouseClick})
		if (picture && picture->image) plat::PrecacheImage(*picture->image);
	return 0;
}

// The caption is anchored at the button's middle as it is now; writing x or y directly later would
// leave it behind.
int TButton::SetupCaption(const std::string& text, const std::shared_ptr<plat::ImageFont>& imageFont,
                          const std::shared_ptr<TColor>& color, const std::shared_ptr<TShadow>& shadow,
                          const std::shared_ptr<TBitmapFont>& bitmapFont, const std::shared_ptr<TColor>& inverseColor) {
	Caption = TLabel::CreateSpecial(text, x + w2, y + h2, 1, 0, 0);
	Caption->CentreVertically = 1;
	Caption->Init(imageFont, color, shadow, 0, bitmapFont, inverseColor, "");
	return 0;
}

int TButton::SetupCaptionDown(const std::shared_ptr<TColor>& color, float scale, float offsetX, float offsetY) {
	CaptionDownColor = color;
	CaptionDownScale = scale;
	CaptionDownOffsetX = offsetX;
	CaptionDownOffsetY = offsetY;
	return 0;
}

int TButton::SetupMouseRepeat(int initialDelayMs, int delayMs) {
	MouseRepeat = TMouseRepeat::Create(initialDelayMs, delayMs);
	return 0;
}

// Speeds are growth per unit of LogicDelta: with a max of 1.3 and an upSpeed of 0.03, full size
// takes about ten ticks at a delta of 1. A delay of 0 lets growth start at once.
int TButton::SetupScaleOnMO(float max, float upSpeed, float downSpeed, int delayMs) {
	ScaleOnMOMax = max;
	ScaleOnMOUpSpeed = upSpeed;
	ScaleOnMODownSpeed = downSpeed;
	ScaleOnMODelayFrames = RoundToInt(Game->CalcAnimLength(delayMs));
	ScaleOnMODelayCounter = 0;
	return 0;
}

// Only stores the values; the glow itself starts when FixedGlowOnMOActivate hands them to SetGlow.
// With useMO set, Draw keeps the mouse-over picture for as long as the glow is still fading.
int TButton::SetFixedGlowOnMO(float max, float glowSpeed, int useMO) {
	FixedGlowOnMO = 1;
	FixedGlowOnMOUseMO = useMO;
	GlowMax = max;
	GlowSpeed = glowSpeed;
	return 0;
}

int TButton::SetAutoGlow(float min, float max, float glowSpeed, int autoGlowOnMO) {
	SetGlow(3, max, glowSpeed, min, max);
	AutoGlowOnMO = autoGlowOnMO;
	return 0;
}

int TButton::SetCircularCollision(int radius) {
	CircularCollisionRadius = radius;
	return 0;
}

int TButton::SetDoubleClickTime(int ms) {
	DoubleClickTime = Game->CalcAnimLength(ms);
	return 0;
}

// With corners, x2 and y2 are the opposite corner, otherwise a width and a height, which is why
// relative shifts them only for corners. For a button at 100, 50 the relative corners 10, 5 and
// 60, 25 become a box at 110, 55 that is 50 wide and 20 high.
int TButton::SetBoundingBox(int x1, int y1, int x2, int y2, int corners, int relative) {
	if (BoundingBox) BoundingBox->Kill();
	BoundingBox = nullptr;
	if (relative) {
		x1 = RoundToInt(x1 + x);
		y1 = RoundToInt(y1 + y);
		if (corners) {
			x2 = RoundToInt(x2 + x);
			y2 = RoundToInt(y2 + y);
		}
	}
	if (corners) {
		x2 -= x1;
		y2 -= y1;
	}
	BoundingBox = TBox::Create(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
	                           static_cast<float>(y2), nullptr);
	return 0;
}

// The margin is rounded once and taken off both sides, which keeps the box centred: w 100 and a
// fraction of 0.8 give a margin of 10 and a width of 80. A fraction above 1 makes the margin
// negative and the box larger than the button.
int TButton::SetBoundingBoxAuto(float fractionX, float fractionY) {
	const int mx = RoundToInt((w - fractionX * w) / 2), my = RoundToInt((h - fractionY * h) / 2);
	return SetBoundingBox(RoundToInt(x + mx), RoundToInt(y + my), w - 2 * mx, h - 2 * my, 0, 0);
}

int TButton::MoveBy(float byX, float byY) {
	x += byX;
	y += byY;
	if (Caption) {
		Caption->X += byX;
		Caption->Y += byY;
	}
	if (BoundingBox) {
		BoundingBox->X += byX;
		BoundingBox->Y += byY;
	}
	return 0;
}

int TButton::MoveTo(float toX, float toY) {
	return MoveBy(toX - x, toY - y);
}

int TButton::CentreX(int py) {
	return MoveTo(static_cast<float>((VirtualWidth - w) / 2), static_cast<float>(py));
}

int TButton::ClearClick() {
	Clicked = 0;
	MouseClickCounter = 0;
	MouseOver = 0;
	Glow = 0;
	Dragging = 0;
	return 0;
}

// Leaves MouseClickCounter alone, unlike ClearClick, so a press picture runs to its end after the
// pointer has left.
int TButton::ClearMouseOver() {
	MouseOver = 0;
	Clicked = 0;
	ScaleOnMODelayCounter = 0;
	return 0;
}

int TButton::ClearDoubleClick() {
	DoubleClicked = 0;
	DoubleClickCounter = 0;
	return 0;
}

// Empties DraggedButton whoever holds it, so call it only when this button has the drag or no
// button does; Manage ensures that for ManageDrag. A start of -1 means that no press is being
// followed.
int TButton::ClearDrag() {
	Dragging = 0;
	DraggedButton.reset();
	DragStartX = DragStartY = -1;
	return 0;
}

int TButton::ResetScaleOnMO() {
	ScaleOnMO = 1;
	ScaleOnMODelayCounter = 0;
	return 0;
}

// Reading clears the flag, so each double click is reported once.
int TButton::GetDoubleClicked() {
	const int result = DoubleClicked;
	if (result) ClearDoubleClick();
	return result;
}

int TButton::PlaySound(const std::shared_ptr<TGameSound>& sound, plat::ChannelPtr& channel) {
	if ((Disabled && !SoundsWhenDisabled) || !sound) return 0;
	if (Game->Channels) {
		Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
	} else {
		sound->PlayInChannel(channel, 0);
	}
	return 0;
}

int TButton::PlayClick() {
	return PlaySound(SoundClick, ChannelClick);
}

// Shares ChannelClick with PlayClick, so without the pool both click sounds use one channel.
int TButton::PlayClick2() {
	return PlaySound(SoundClick2, ChannelClick);
}

int TButton::PlayMouseOver() {
	return PlaySound(SoundMouseOver, ChannelMouseOver);
}
