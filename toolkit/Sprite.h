#pragma once
// TSprite: the base of every drawn picture that moves, animates, scales, rotates, fades or glows (buttons, cards,
// the hero, enemies, particles). A sprite owns no timer: its owner calls the per-tick operations (Move, ManageAnim,
// ManageScale, ManageRotation, ManageGlow) from its logic and Draw from its drawing; every per-tick change is
// multiplied by the logic delta, and lengths given in milliseconds become ticks when they are set.

#include <functional>
#include <memory>
#include <string>

class TBox;
class TColor;
class TGameImage;
class TLabel;
class TSineCounter;

class TSprite : public std::enable_shared_from_this<TSprite> {
public:
	// Called when the frame animation wraps or parks; the result is not used.
	using TAnimStoppedFunction = std::function<int(TSprite&)>;

	TSprite();
	virtual ~TSprite();

	std::string name;
	int active = 0;
	int visible = 1;
	float x = 0, y = 0;
	float offx = 0, offy = 0;
	int UseOffset = 0;
	float dx = 0, dy = 0;
	float xspeed = 0, yspeed = 0;
	float speed = 0;
	float xgravity = 0, ygravity = 0;
	int w = 0, h = 0;
	float w2 = 0, h2 = 0;
	std::shared_ptr<TGameImage> image;
	int RoundCoords = 0;
	int ImageFrame = 0;
	std::shared_ptr<TColor> Color;
	int MouseOver = 0;
	int Shadow = 0;
	float ShadowX = 3, ShadowY = 3;
	float ShadowAlpha = 0.5f;
	std::shared_ptr<TBox> BoundingBox;

	// Frame animation: the clock runs between 0 and AnimLength ticks; the frame follows from where it stands.
	int frame = 0;
	int FramesTotal = 1;
	float AnimCounter = 0;
	int AnimLength = 1000;
	int AnimCounterDir = 0;
	int AnimReverse = 0;
	int PingPong = 0;
	float FrameLength = 0;
	int Loop = 1;
	int LoopCount = 0;

	float ScaleX = 1, ScaleY = 1;
	float BaseScaleX = 1, BaseScaleY = 1;
	float ScaleXSpeed = 0.1f, ScaleYSpeed = 0.1f;
	float ScaleCounter = 0;
	int ScaleLength = 1000;
	// Degrees, clockwise, 0 pointing up.
	float Rotation = 0;
	float RotationSpeed = 1;
	float RotationCounter = 0;
	int RotationLength = 1000;
	int RotationLoop = 0;
	int UseAlpha = 1;
	float Alpha = 1;

	// GlowMode 2 fades the glow out, 3 pulses it between GlowMin and GlowMax; any mode above 0 draws the light pass.
	int GlowMode = 0;
	float Glow = 0;
	float GlowSpeed = 0;
	float GlowMin = 0, GlowMax = 1;
	float GlowRange = 1;
	std::shared_ptr<TSineCounter> GlowCounter;
	std::shared_ptr<TGameImage> AlternativeImage;
	std::shared_ptr<TSineCounter> MiscSineCounter;
	float cx = 0, cy = 0;
	TAnimStoppedFunction AnimStoppedFunction;
	float ox = 0, oy = 0;
	std::shared_ptr<TSprite> AttachedSprite;
	int KillAttachedSprite = 1;
	std::shared_ptr<TLabel> Label;

	static std::shared_ptr<TSprite> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
	// Loads the picture from the graphics folder; with centre set the sprite stands in the middle of the screen.
	static std::shared_ptr<TSprite> CreateFromFile(const std::string& name, float x, float y, int centre,
	                                               int midHandle);

	// Frame animation; each bounds check returns 1 when the clock crossed that end this tick.
	virtual int AnimBoundsCheckLower();
	virtual int AnimBoundsCheckUpper();
	virtual int ManageAnim();
	virtual int GetAnimFrame();
	virtual int SetupAnim(int frames, int lengthMs, int dir, int reverse, int random, int pingPong, int loop);
	virtual int RandomiseAnimPos();
	virtual int StopAnim();

	// Position and movement.
	virtual int BoundsCheck();
	virtual int Centre();
	virtual int CentreX(int y);
	virtual int Move();
	virtual int MoveAttachedSprite();
	virtual int MoveOriginalCoords();
	virtual int MoveLeft();
	virtual int MoveRight();
	virtual int MoveUp();
	virtual int MoveDown();
	virtual int MoveForward();
	virtual int OutOfBounds();
	virtual int SetPosition(float x, float y);
	virtual int Stop();
	virtual int StoreCentreCoords();
	virtual int StoreOriginalCoords();
	virtual int ScaleOriginalCoords();

	// Hit tests.
	virtual int CalcBoundingBox();
	virtual int CollideWithPixel(float px, float py);

	// Scale, rotation and glow.
	virtual int ClearRotation();
	virtual int ClearScale();
	virtual int ClearTransformations();
	virtual int ManageGlow();
	virtual int ManageRotation();
	virtual int ManageScale();
	virtual int SetGlow(int mode, float glow, float speed, float min, float max);
	virtual int SetScaleXY(float sx, float sy);
	virtual int SetupRotation(float speed, int lengthMs, int loop, int random);
	virtual int SetupScale(float xSpeed, float ySpeed, int lengthMs);

	// Drawing.
	virtual int Draw();
	virtual int DoDraw();
	virtual int DrawNormal();
	virtual int DrawRounded();
	virtual int DrawShadow(const std::shared_ptr<TGameImage>& picture, int frame, int scrolled);
	virtual int DrawWithOffset();
	virtual int DrawLight(float strength, float r, float g, float b, const std::shared_ptr<TGameImage>& picture);

	virtual int GetSize();
	// The size at the animated scale (the base scale is left out).
	virtual float Height();
	virtual float Width();
	virtual int Init();
	virtual int Kill();
	virtual int SetImage(const std::shared_ptr<TGameImage>& image);
	virtual int SetName(const std::string& text);
	virtual int SetShadow(int on, float shadowX, float shadowY, float shadowAlpha);

protected:
	// The frame and picture a draw uses: the animation's frame while its clock runs, and the alternative picture
	// while one is set.
	int CurrentFrame() const;
	const std::shared_ptr<TGameImage>& CurrentImage() const;
	// The picture at (px, py) and the label shifted by (lx, ly), after the shadow.
	void DrawAt(float px, float py, float lx, float ly);
	// Calls AnimStoppedFunction when it is set.
	void AnimStopped();
};
using TSpritePtr = std::shared_ptr<TSprite>;
