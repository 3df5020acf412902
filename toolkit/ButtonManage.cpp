// TButton's tick: hover, click, repeat, double click, drag, the OK key, the mouse-over glow and growth.

#include "toolkit/Button.h"

#include "platform/Input.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "toolkit/Box.h"
#include "toolkit/InputRepeat.h"
#include "toolkit/MousePointer.h"

#include <cmath>
#include <cstdlib>

// An own box comes before the circle, and the circle before the picture's rectangle. Right and
// bottom edges are excluded, so x 10 and w 20 cover 10 to 29 and neighbours that touch never both
// match.
int TButton::PointerInside() {
	const auto px = static_cast<float>(Game->Mouse->x), py = static_cast<float>(Game->Mouse->y);
	if (BoundingBox)
		return BoundingBox->X <= px && px < BoundingBox->X + BoundingBox->W && BoundingBox->Y <= py &&
		       py < BoundingBox->Y + BoundingBox->H;
	if (CircularCollisionRadius > 0)
		return std::hypot(px - (x + w2), py - (y + h2)) <= static_cast<double>(CircularCollisionRadius);
	return x <= px && px < x + static_cast<float>(w) && y <= py && py < y + static_cast<float>(h);
}

// Runs one tick: animation and glow, then the pointer, the OK key and the timers. A button that is
// not hovered, or may not grow yet, shrinks instead.
int TButton::Manage() {
	int shrink = 0;
	if (!Active || (Disabled && ClickDisabled != 1)) {
		ClearMouseOver();
		Dragging = 0;
		if (FixedGlowOnMO == 1) ManageGlow();
		shrink = 1;
	} else {
		ManageAnim();
		if (GlowMode > 0) ManageGlow();
		const auto dragged = DraggedButton.lock();
		// While another button drags, hover and growth stay as they are, but the OK key and the
		// timers still run.
		const bool free = !dragged || dragged.get() == this;
		if (free) {
			// The hit test needs the place where Draw shows the button; the shift is undone at
			// once because dragging moves the real position.
			const float savedX = x, savedY = y;
			x += offx;
			y += offy;
			int inside = PointerInside();
			x = savedX;
			y = savedY;
			if (inside && MouseOverUserFunction && MouseOverUserFunction() != 0) inside = 0;
			if (!inside) {
				ClearMouseOver();
				shrink = 1;
			} else {
				if (MouseClickCounter == 0) {
					if (MouseOver == 0 && NoSound == 0) PlayMouseOver();
					MouseOver = 1;
				}
				FixedGlowOnMOActivate();
				const int repeat = MouseRepeat ? MouseRepeat->GetButton() : 0;
				// A click picture that still shows refuses the click; the tick then has no click either.
				if (!Draggable) {
					const bool hit = repeat != 0 || Game->Mouse->GetMh(1);
					if (!hit || !Click(repeat == 2)) Clicked = 0;
				}
				// Draggable and repeating buttons leave the hit for the double-click test.
				if (DoubleClickTime > 0 && Game->Mouse->GetMh(1)) {
					if (DoubleClickCounter > 0) {
						DoubleClicked = 1;
						DoubleClickCounter = 0;
					} else {
						DoubleClickCounter = DoubleClickTime;
					}
				}
				if (!ManageMouseOverScale()) shrink = 1;
			}
			// Runs even with the pointer outside, since a fast drag can outrun the button.
			if (Draggable) ManageDrag();
		}
		// Has to follow the pointer's part, which sets Clicked to 0 and would wipe out the key's
		// click.
		if (OKButton && (GameKeyHit(plat::VK_RETURN) || (GameKeyHit(plat::VK_SPACE) && OKButtonUseSpace)))
			SimulateClick();
		if (DoubleClickCounter > 0) DoubleClickCounter -= LogicDelta;
	}
	if (shrink) {
		ManageScaleOnMO();
		if (Dragging) ManageScaleOnMO();
	}
	RunDownPress();
	return 0;
}

void TButton::RunDownPress() {
	if (MouseClickCounter > 0 && !StayDown) {
		MouseClickCounter -= LogicDelta;
		// Must end at exactly 0: Click refuses any other value, and a negative one would never run
		// down.
		if (MouseClickCounter < 0) MouseClickCounter = 0;
	}
}

int TButton::ManageIdle() {
	if (GlowMode > 0) ManageGlow();
	RunDownPress();
	return 0;
}

int TButton::ManageNoSound() {
	const int saved = NoSound;
	NoSound = 1;
	Manage();
	NoSound = saved;
	return 0;
}

// A drag starts only from a press made on the button: LastMouseDown is already 1 when a held
// pointer slides onto it. With a DragDeadZone of 5, a move of 5 still waits and one of 6 starts
// the drag.
int TButton::ManageDrag() {
	const int px = Game->Mouse->x, py = Game->Mouse->y;
	if (Game->Mouse->mb == 0) {
		LastMouseDown = 0;
		return ClearDrag();
	}
	const bool startPoint = DragStartX != -1 && DragStartY != -1;
	if (Dragging) {
		MoveTo(static_cast<float>(px - DragOffsetX), static_cast<float>(py - DragOffsetY));
		MouseOver = 1;
		FixedGlowOnMOActivate();
	} else if (MouseOver && LastMouseDown == 0) {
		DragStartX = px;
		DragStartY = py;
		if (DragDeadZone == 0) StartDrag();
	} else if (startPoint && (std::abs(px - DragStartX) > DragDeadZone || std::abs(py - DragStartY) > DragDeadZone)) {
		StartDrag();
	} else if (!MouseOver && !startPoint) {
		ClearDrag();
	}
	LastMouseDown = 1;
	return 0;
}

// The offset is taken from the press point, not the current pointer, so the button keeps its grip:
// pressed at 100 with x 90, it goes to 97 when the pointer is at 107. A shared_ptr must own the
// button, or DraggedButton stays empty and the others are not held back.
int TButton::StartDrag() {
	Dragging = 1;
	DraggedButton = std::static_pointer_cast<TButton>(weak_from_this().lock());
	DragOffsetX = RoundToInt(DragStartX - x);
	DragOffsetY = RoundToInt(DragStartY - y);
	return 0;
}

// Returns 0 when refused because the press picture still shows, unless ClickWhenDown is 1. The
// sound plays only if Clicked was 0, so clicks in consecutive ticks do not restart it.
int TButton::Click(int repeat) {
	if (MouseClickCounter != 0 && ClickWhenDown != 1) return 0;
	if (Clicked == 0 && NoSound == 0) {
		if (repeat && SoundClick2) {
			PlayClick2();
		} else {
			PlayClick();
		}
	}
	Clicked = 1;
	if (ImageMouseClick) MouseClickCounter = MouseClickDuration;
	return 1;
}

int TButton::SimulateClick() {
	// Comes before Click, which may start MouseClickCounter and so keep the glow from lighting.
	FixedGlowOnMOActivate();
	if (Click(0)) MouseOver = 1;
	return 0;
}

int TButton::FixedGlowOnMOActivate() {
	if (FixedGlowOnMO == 1 && MouseClickCounter == 0 && (ScaleOnMOUseGlow == 1 || ScaleOnMO == 1))
		SetGlow(2, GlowMax, GlowSpeed, 0, GlowMax);
	return 0;
}

// Returns 0 while a drag is on or the delay still runs, which makes Manage shrink the button; 1
// means hover holds the size, even at a maximum of 1. Leaving the button clears the counter, so
// the delay starts afresh.
int TButton::ManageMouseOverScale() {
	if (DraggedButton.lock()) {
		ScaleOnMODelayCounter = 0;
		return 0;
	}
	if (ScaleOnMODelayFrames > 0) {
		ScaleOnMODelayCounter += LogicDelta;
		if (ScaleOnMODelayCounter < static_cast<float>(ScaleOnMODelayFrames)) return 0;
	}
	if (ScaleOnMOMax > 1) {
		ScaleOnMO += ScaleOnMOUpSpeed * LogicDelta;
		if (ScaleOnMO > ScaleOnMOMax) ScaleOnMO = ScaleOnMOMax;
	}
	return 1;
}

int TButton::ManageScaleOnMO() {
	if (ScaleOnMO > 1) {
		ScaleOnMO -= ScaleOnMODownSpeed * LogicDelta;
		// Stops at exactly 1, the resting size that FixedGlowOnMOActivate and Draw compare with.
		if (ScaleOnMO < 1) ScaleOnMO = 1;
	}
	return 0;
}
