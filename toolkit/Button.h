#pragma once
// TButton: the clickable picture that menus, dialogs, the HUD and the item cards are made of. It extends the sprite
// with up to five pictures (normal, mouse-over, click, disabled, enlarged), a caption, mouse-over and click sounds,
// a hit test (picture rectangle, own box or circle), clicks with an optional auto-repeat, double clicks, dragging,
// an OK key, a glow that lights on mouse-over and fades, and growth on mouse-over. It reads no input by itself: the
// owner calls Manage once per logic tick and Draw once per frame, then reads Clicked, MouseOver, Dragging and
// GetDoubleClicked.

#include "platform/Audio.h"
#include "toolkit/Sprite.h"

#include <functional>
#include <memory>
#include <string>

class TBitmapFont;
class TGameSound;
class TMouseRepeat;
class TShadow;

namespace plat {
class ImageFont;
}

class TButton : public TSprite {
public:
	// Returns non-zero to keep the pointer from counting as over the button.
	using TMouseOverFunction = std::function<int()>;
	// Called after each draw with the button and the scale it was drawn at.
	using TDrawFunction = std::function<int(TButton&, float, int)>;

	std::shared_ptr<TGameImage> ImageDisabled, ImageMouseClick, ImageMouseOver, ImageScaled;
	std::shared_ptr<TGameSound> SoundMouseOver, SoundClick, SoundClick2;
	// The button keeps its own hit box, activity and mouse-over flag; they hide the sprite's fields of the same
	// names, which the sprite's own operations go on using.
	std::shared_ptr<TBox> BoundingBox;
	std::shared_ptr<TLabel> Caption;
	std::shared_ptr<TColor> CaptionDisabledColor;
	std::shared_ptr<TMouseRepeat> MouseRepeat;
	int Active = 1;
	int AlwaysDraw = 0;
	int Animated = 0;
	int ClickDisabled = 1;
	int ClickWhenDown = 0;
	int Disabled = 0;
	int Draggable = 0;
	int DragDeadZone = 0;
	int SoundsWhenDisabled = 1;
	int OKButton = 0;
	int OKButtonUseSpace = 1;
	int StayDown = 0;
	int UseGlowOnMO = 1;
	int UseMenuPath = 0;
	TMouseOverFunction MouseOverUserFunction;
	int Clicked = 0;
	int DoubleClicked = 0;
	int MouseOver = 0;
	int Dragging = 0;
	int AutoGlowOnMO = 0;
	std::shared_ptr<TColor> CaptionDownColor;
	float CaptionDownScale = 1;
	float CaptionDownOffsetX = 0, CaptionDownOffsetY = 0;
	// Used only when the game has no channel pool.
	plat::ChannelPtr ChannelMouseOver, ChannelClick;
	int CircularCollisionRadius = 0;
	int DragStartX = -1, DragStartY = -1;
	int DragOffsetX = 0, DragOffsetY = 0;
	float DoubleClickCounter = 0;
	float DoubleClickTime = 0;
	int FixedGlowOnMO = 0;
	int FixedGlowOnMOUseMO = 0;
	int LastMouseDown = 0;
	float MouseClickCounter = 0;
	float MouseClickDuration = 0;
	int NoSound = 0;
	int OldRoundedCoords = 0;
	float ScaleOnMOMax = 1;
	float ScaleOnMO = 1;
	float ScaleOnMOUpSpeed = 0.03f, ScaleOnMODownSpeed = 0.01f;
	int ScaleOnMORoundCoords = 0;
	int ScaleOnMODelayFrames = 0;
	float ScaleOnMODelayCounter = 0;
	int ScaleOnMOStayOnScreen = 0;
	// When set, the grown button is kept on screen by this picture's size rather than by the one it draws, so that
	// pictures drawn over each other stay together at the screen's edge.
	std::shared_ptr<TGameImage> ScaleOnMOStayOnScreenImage;
	TDrawFunction ScaleOnMODrawUserFunction;
	int ScaleOnMOUseGlow = 1;

	static std::shared_ptr<TButton> CreateSpecial(const std::string& name, const std::string& mouseOverName,
	                                              const std::string& mouseOverSound, const std::string& clickSound);

	// Loading: pictures from the menu folder with UseMenuPath, else from the graphics folder; sounds from the
	// sound folder.
	virtual int Load(const std::string& name, const std::string& mouseOverName, const std::string& mouseOverSound,
	                 const std::string& clickSound, int frameW, int frameH, int frames);
	virtual int LoadImages(const std::string& name, const std::string& mouseOverName, int frameW, int frameH,
	                       int frames);
	virtual int LoadDisabled(const std::string& name, int clickDisabled);
	virtual int LoadMouseClick(const std::string& name, int durationMs);
	virtual std::string GetPath();
	virtual int SetImages(const std::shared_ptr<TGameImage>& normal, const std::shared_ptr<TGameImage>& mouseOver,
	                      const std::shared_ptr<TGameImage>& click);
	virtual int SetImageScaled(const std::shared_ptr<TGameImage>& scaled);
	int Init() override;
	int Kill() override;
	virtual int Precache();

	// Setup.
	virtual int SetupCaption(const std::string& text, const std::shared_ptr<plat::ImageFont>& imageFont,
	                         const std::shared_ptr<TColor>& color, const std::shared_ptr<TShadow>& shadow,
	                         const std::shared_ptr<TBitmapFont>& bitmapFont,
	                         const std::shared_ptr<TColor>& inverseColor);
	virtual int SetupCaptionDown(const std::shared_ptr<TColor>& color, float scale, float offsetX, float offsetY);
	virtual int SetupMouseRepeat(int initialDelayMs, int delayMs);
	virtual int SetupScaleOnMO(float max, float upSpeed, float downSpeed, int delayMs);
	virtual int SetFixedGlowOnMO(float max, float glowSpeed, int useMO);
	virtual int SetAutoGlow(float min, float max, float glowSpeed, int autoGlowOnMO);
	virtual int SetCircularCollision(int radius);
	virtual int SetDoubleClickTime(int ms);
	virtual int SetBoundingBox(int x1, int y1, int x2, int y2, int corners, int relative);
	virtual int SetBoundingBoxAuto(float fractionX, float fractionY);

	// Position: the caption and the own box move with the button.
	virtual int MoveBy(float byX, float byY);
	virtual int MoveTo(float toX, float toY);
	int CentreX(int y) override;

	// State.
	virtual int ClearClick();
	virtual int ClearMouseOver();
	virtual int ClearDoubleClick();
	virtual int ClearDrag();
	virtual int ResetScaleOnMO();
	virtual int GetDoubleClicked();

	// Per tick.
	virtual int Manage();
	virtual int ManageNoSound();
	// A tick for a button whose owner takes no input now: the pointer is not read, but its glow and its press picture
	// run on to their end.
	virtual int ManageIdle();
	virtual int ManageDrag();
	virtual int ManageMouseOverScale();
	virtual int ManageScaleOnMO();
	virtual int Click(int repeat);
	virtual int SimulateClick();
	virtual int StartDrag();
	virtual int FixedGlowOnMOActivate();
	virtual int PlayClick();
	virtual int PlayClick2();
	virtual int PlayMouseOver();

	// Drawing.
	int Draw() override;
	virtual int DrawCaption();
	virtual float GetMOScale();
	virtual int ClampScaledCoords();

protected:
	// 1 when the pointer is over the button at its current position.
	int PointerInside();
	// The press picture's time runs down by one tick, unless the button stays down.
	void RunDownPress();
	int PlaySound(const std::shared_ptr<TGameSound>& sound, plat::ChannelPtr& channel);
	// The caption drawn with the press's shift and scale, inside DrawCaption.
	void DrawCaptionShifted(float shiftX, float shiftY, float scale);
	// The growth while Draw runs, for DrawCaption.
	float drawScale_ = 1;
	int drawGrown_ = 0;
};
using TButtonPtr = std::shared_ptr<TButton>;

// The button being dragged, if any: while one drags, no other button reacts to the pointer or grows.
inline std::weak_ptr<TButton> DraggedButton;
