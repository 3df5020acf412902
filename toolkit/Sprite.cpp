/*
 * Changes a sprite's state over time, leaving the drawing aside. The Setup methods convert a
 * length to ticks and load a counter, and the matching Manage methods then advance that counter by
 * LogicDelta. The counters are independent, so an owner calls just the ones it needs. Position
 * works the same way: Move and its variants apply the velocity, while the bounds and hit tests
 * read the result together with the size copied from the image.
 */
#include "toolkit/Sprite.h"

#include "platform/Random.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/Geometry.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"
#include "toolkit/Box.h"
#include "toolkit/Label.h"
#include "toolkit/SineCounter.h"

#include <cmath>
#include <numbers>

// The counter exists from the start because ManageGlow uses it unchecked in mode 3, even if
// GlowMode was set without SetGlow.
TSprite::TSprite() : GlowCounter(std::make_shared<TSineCounter>()) {}

TSprite::~TSprite() = default;

std::shared_ptr<TSprite> TSprite::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
	auto sprite = std::make_shared<TSprite>();
	sprite->SetImage(image);
	sprite->SetPosition(x, y);
	return sprite;
}

std::shared_ptr<TSprite> TSprite::CreateFromFile(const std::string& name, float x, float y, int centre, int midHandle) {
	auto sprite = Create(TGameImage::Create(Game->ImagePath + name + ".png", -1, midHandle), x, y);
	if (centre) sprite->SetPosition(static_cast<float>(VirtualWidth / 2), static_cast<float>(VirtualHeight / 2));
	return sprite;
}

int TSprite::Init() {
	return 0;
}

// Passes the kill on to the attached sprite only if KillAttachedSprite is 1; otherwise just the
// reference is dropped. Both pointers are cleared, so a second call does nothing.
int TSprite::Kill() {
	if (AttachedSprite) {
		if (KillAttachedSprite == 1) AttachedSprite->Kill();
		AttachedSprite = nullptr;
	}
	if (BoundingBox) {
		BoundingBox->Kill();
		BoundingBox = nullptr;
	}
	return 0;
}

int TSprite::SetImage(const std::shared_ptr<TGameImage>& picture) {
	image = picture;
	GetSize();
	return 0;
}

// Without an image the previous size stays in force.
int TSprite::GetSize() {
	if (image) {
		w = image->w;
		h = image->h;
		w2 = image->w2;
		h2 = image->h2;
	}
	return 0;
}

int TSprite::SetName(const std::string& text) {
	// Names are held in upper case, so code comparing against them must use upper case too.
	name = UpperCase(text);
	return 0;
}

int TSprite::SetPosition(float px, float py) {
	x = px;
	y = py;
	return 0;
}

int TSprite::SetScaleXY(float sx, float sy) {
	ScaleX = sx;
	// A vertical scale of 0 means the same as the horizontal one: (2, 0) scales both axes by 2.
	ScaleY = sy == 0 ? sx : sy;
	return 0;
}

int TSprite::SetShadow(int on, float shadowX, float shadowY, float shadowAlpha) {
	Shadow = on;
	ShadowX = shadowX;
	ShadowY = shadowY;
	ShadowAlpha = shadowAlpha;
	return 0;
}

int TSprite::SetGlow(int mode, float glow, float glowSpeed, float min, float max) {
	GlowMode = mode;
	Glow = glow;
	GlowSpeed = glowSpeed;
	GlowMin = min;
	GlowMax = max;
	GlowRange = max - min;
	if (mode == 3) GlowCounter = TSineCounter::Create(0, 360, glowSpeed, 0);
	return 0;
}

// LoopCount is not touched here; a limited number of loops has to be set separately.
int TSprite::SetupAnim(int frames, int lengthMs, int dir, int reverse, int random, int pingPong, int loop) {
	frame = 0;
	FramesTotal = frames;
	AnimLength = RoundToInt(Game->CalcAnimLength(lengthMs));
	AnimCounterDir = dir;
	AnimReverse = reverse;
	PingPong = pingPong;
	FrameLength = static_cast<float>(AnimLength) / static_cast<float>(frames);
	Loop = loop;
	// The clock starts at the end it runs away from.
	if (random) {
		RandomiseAnimPos();
	} else if (dir == 0) {
		// Slightly above 0, because CurrentFrame takes a clock of 0 to mean no animation and falls
		// back to ImageFrame.
		AnimCounter = reverse ? 0.01f : static_cast<float>(AnimLength);
	} else {
		AnimCounter = reverse ? static_cast<float>(AnimLength) : 0.0f;
	}
	return 0;
}

int TSprite::SetupRotation(float rotationSpeed, int lengthMs, int loop, int random) {
	RotationSpeed = rotationSpeed;
	if (loop) {
		RotationLoop = 1;
		if (random) Rotation = plat::RndFloat(0, 360);
	} else {
		RotationLength = RoundToInt(Game->CalcAnimLength(lengthMs));
		RotationCounter = static_cast<float>(RotationLength);
	}
	return 0;
}

// The speeds are added per tick: 0.01 over 50 ticks enlarges the scale by about 0.5.
int TSprite::SetupScale(float xSpeed, float ySpeed, int lengthMs) {
	ScaleXSpeed = xSpeed;
	ScaleYSpeed = ySpeed;
	ScaleLength = RoundToInt(Game->CalcAnimLength(lengthMs));
	ScaleCounter = static_cast<float>(ScaleLength);
	return 0;
}

int TSprite::RandomiseAnimPos() {
	AnimCounter = plat::RndFloat(0.01f, static_cast<float>(AnimLength));
	return 0;
}

int TSprite::Stop() {
	dx = dy = 0;
	return 0;
}

// A clock of 0 makes drawing use ImageFrame, and a single frame makes ManageAnim return at once.
// SetupAnim is needed to animate again.
int TSprite::StopAnim() {
	AnimCounter = 0;
	FramesTotal = 1;
	return 0;
}

int TSprite::ClearRotation() {
	Rotation = 0;
	return 0;
}

int TSprite::ClearScale() {
	ScaleX = ScaleY = 1;
	return 0;
}

int TSprite::ClearTransformations() {
	ClearScale();
	return ClearRotation();
}

int TSprite::StoreCentreCoords() {
	cx = x;
	cy = y;
	return 0;
}

int TSprite::StoreOriginalCoords() {
	ox = x;
	oy = y;
	return 0;
}

// Works from the stored coordinates, not from x and y, so repeated calls do not compound: ox 100
// at a base scale of 1.5 gives 150 each time.
int TSprite::ScaleOriginalCoords() {
	x = ox * BaseScaleX;
	y = oy * BaseScaleY;
	return 0;
}

// The middle handle is set on the picture itself, so other sprites sharing that picture are
// affected as well.
int TSprite::Centre() {
	if (image) image->MidHandle(1);
	return SetPosition(static_cast<float>(VirtualWidth / 2), static_cast<float>(VirtualHeight / 2));
}

int TSprite::CentreX(int py) {
	if (image) image->MidHandle(1);
	return SetPosition(static_cast<float>(VirtualWidth / 2), static_cast<float>(py));
}

float TSprite::Width() {
	return static_cast<float>(w) * ScaleX;
}

float TSprite::Height() {
	return static_cast<float>(h) * ScaleY;
}

int TSprite::GetAnimFrame() {
	return CalcAnimFrame(AnimCounter, static_cast<float>(AnimLength), FramesTotal, AnimCounterDir);
}

// Position first, velocity after, so that gravity shows from the second tick on.
int TSprite::Move() {
	const float d = LogicDelta;
	x += dx * d;
	y += dy * d;
	// The label has coordinates of its own and DrawAt passes it only an offset, so it has to be
	// moved by the same step.
	if (Label) {
		Label->X += dx * d;
		Label->Y += dy * d;
	}
	if (xgravity != 0) dx += xgravity * d;
	if (ygravity != 0) dy += ygravity * d;
	return 0;
}

// Uses this sprite's velocity, not the attached one's. With gravity, call it before Move to give
// both the same step, as Move changes the velocity at its end.
int TSprite::MoveAttachedSprite() {
	if (AttachedSprite) {
		AttachedSprite->x += dx * LogicDelta;
		AttachedSprite->y += dy * LogicDelta;
	}
	return 0;
}

// Moves only the stored coordinates; x and y follow when ScaleOriginalCoords is called.
int TSprite::MoveOriginalCoords() {
	const float d = LogicDelta;
	ox += dx * d;
	oy += dy * d;
	if (xgravity != 0) dx += xgravity * d;
	if (ygravity != 0) dy += ygravity * d;
	return 0;
}

int TSprite::MoveLeft() {
	x -= xspeed * LogicDelta;
	return BoundsCheck();
}

int TSprite::MoveRight() {
	x += xspeed * LogicDelta;
	return BoundsCheck();
}

int TSprite::MoveUp() {
	y -= yspeed * LogicDelta;
	return BoundsCheck();
}

int TSprite::MoveDown() {
	y += yspeed * LogicDelta;
	return BoundsCheck();
}

// Rotation 0 gives (0, -speed), which is up, and 90 gives (speed, 0), to the right. The velocity
// is rebuilt on each call, so gravity does not build up between calls.
int TSprite::MoveForward() {
	const double radians = Rotation * std::numbers::pi / 180.0;
	dx = static_cast<float>(std::sin(radians) * speed);
	dy = static_cast<float>(-std::cos(radians) * speed);
	return Move();
}

// Treats x and y as the sprite's centre: with w2 at 32, an x of 20 is pushed back to 32.
int TSprite::BoundsCheck() {
	const auto width = static_cast<float>(VirtualWidth), height = static_cast<float>(VirtualHeight);
	if (x < w2) {
		x = w2;
	} else if (x > width - w2) {
		x = width - w2;
	}
	if (y < h2) {
		y = h2;
	} else if (y > height - h2) {
		y = height - h2;
	}
	return 0;
}

// True only when the whole picture has left the screen. With a width of 64, a mid-handled sprite
// is out on the left below -32, a corner-handled one below -64.
int TSprite::OutOfBounds() {
	const auto width = static_cast<float>(VirtualWidth), height = static_cast<float>(VirtualHeight);
	if (image && image->midhandled) return x < -w2 || x > width + w2 || y < -h2 || y > height + h2 ? 1 : 0;
	const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
	return x < -fw || x > width || y < -fh || y > height ? 1 : 0;
}

// The box is a snapshot at the unscaled size. CollideWithPixel prefers it to the live position, so
// it must be recalculated after the sprite moves.
int TSprite::CalcBoundingBox() {
	if (!BoundingBox) BoundingBox = TBox::Create(0, 0, 0, 0, nullptr);
	const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
	if (image && image->midhandled) {
		BoundingBox->Init(x - w2, y - h2, fw, fh, nullptr);
	} else {
		BoundingBox->Init(x, y, fw, fh, nullptr);
	}
	return 0;
}

int TSprite::CollideWithPixel(float px, float py) {
	const int pointX = RoundToInt(px), pointY = RoundToInt(py);
	if (BoundingBox) {
		return RectsOverlap(pointX, pointY, 1, 1, RoundToInt(BoundingBox->X), RoundToInt(BoundingBox->Y),
		                    RoundToInt(BoundingBox->W), RoundToInt(BoundingBox->H));
	}
	if (image && image->midhandled)
		return RectsOverlap(pointX, pointY, 1, 1, static_cast<int>(x - w2), static_cast<int>(y - h2), w, h);
	return RectsOverlap(pointX, pointY, 1, 1, static_cast<int>(x), static_cast<int>(y), w, h);
}

int TSprite::ManageAnim() {
	if (FramesTotal < 2) return 0;
	int crossed;
	// The two flags combine: reversing an animation of direction 1 makes the clock run down,
	// reversing one of direction 0 makes it run up.
	const bool up = (AnimCounterDir == 1 && AnimReverse == 0) || (AnimCounterDir != 1 && AnimReverse == 1);
	if (up) {
		AnimCounter += LogicDelta;
		crossed = AnimBoundsCheckUpper();
	} else {
		AnimCounter -= LogicDelta;
		crossed = AnimBoundsCheckLower();
	}
	// Read after the bounds check, so the frame comes from a clock already wrapped or parked.
	frame = GetAnimFrame();
	return crossed;
}

// A ping-pong bounce makes the clock run up from here: AnimReverse is set against the animation's direction
// (for the usual direction 0 that is AnimReverse 1), so that a clock counting up from the start also turns back.
int TSprite::AnimBoundsCheckLower() {
	if (AnimCounter > 0) return 0;
	if (PingPong) {
		// Reflects the overshoot and skips one frame length, so the end frame is not held twice:
		// at -2 with a frame length of 10 the clock becomes 12.
		AnimCounter = -AnimCounter + FrameLength;
		AnimReverse = AnimCounterDir == 1 ? 0 : 1;
		if (AnimCounter == 0) AnimCounter = 0.01f;
		return 1;
	}
	if (Loop) {
		// A LoopCount of 0 sets no limit. With 2, the first crossing wraps and leaves 1; the
		// second clears Loop and parks the clock, returning before the callback.
		if (LoopCount > 0 && --LoopCount == 0) {
			Loop = 0;
			AnimCounter = 0.01f;
			return 1;
		}
		AnimCounter += static_cast<float>(AnimLength);
	} else {
		AnimCounter = 0.01f;
	}
	AnimStopped();
	return 1;
}

// The bounce at the top makes the clock run down again, whatever the animation's direction.
int TSprite::AnimBoundsCheckUpper() {
	const auto length = static_cast<float>(AnimLength);
	if (AnimCounter < length) return 0;
	if (PingPong) {
		// The mirror image of the lower bounce: with length 100 and frame length 10, a clock at
		// 103 becomes 200 - 103 - 10 = 87.
		AnimCounter = 2 * length - AnimCounter - FrameLength;
		AnimReverse = AnimCounterDir == 1 ? 1 : 0;
		return 1;
	}
	if (Loop) {
		if (LoopCount > 0 && --LoopCount == 0) {
			Loop = 0;
			AnimCounter = length;
			return 1;
		}
		AnimCounter -= length;
	} else {
		AnimCounter = length;
	}
	AnimStopped();
	return 1;
}

// Ping-pong bounces do not get here. A parked clock can cross its end again on later ticks, so the
// callback must tolerate repeated calls.
void TSprite::AnimStopped() {
	if (AnimStoppedFunction) AnimStoppedFunction(*this);
}

int TSprite::ManageScale() {
	// The last step is applied in full even if less than a tick was left, so the final scale can
	// slightly overshoot.
	if (ScaleCounter > 0) {
		ScaleCounter -= LogicDelta;
		ScaleX += ScaleXSpeed * LogicDelta;
		ScaleY += ScaleYSpeed * LogicDelta;
	}
	return 0;
}

int TSprite::ManageRotation() {
	if (RotationLoop) {
		Rotation += RotationSpeed * LogicDelta;
		// One correction per tick is enough only while a step stays below a full turn.
		if (Rotation >= 360) {
			Rotation -= 360;
		} else if (Rotation < 0) {
			Rotation += 360;
		}
	} else if (RotationCounter > 0) {
		RotationCounter -= LogicDelta;
		Rotation += RotationSpeed * LogicDelta;
	}
	return 0;
}

int TSprite::ManageGlow() {
	// The fade stops at 0 but leaves GlowMode at 2, so Draw still makes the light pass, at
	// strength 0.
	if (GlowMode == 2) {
		if (Glow > 0) {
			Glow -= GlowSpeed * LogicDelta;
			if (Glow <= 0) Glow = 0;
		}
	} else if (GlowMode == 3) {
		GlowCounter->Manage();
		// Negative ratios brighten as much as positive ones: with GlowMin 0.2 and GlowRange 0.6, a
		// ratio of -0.5 gives 0.5.
		Glow = GlowMin + GlowRange * std::fabs(GlowCounter->ratio);
	}
	return 0;
}
