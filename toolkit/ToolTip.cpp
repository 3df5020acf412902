/*
 * Times, places, fades and draws one hover box that many targets share. CollideWrapper is the
 * per-tick entry: it resets the timer when the target changes, sets and shrinks the text while the
 * box is hidden, then passes the pointer to Collide. Collide counts the rest time, opens the box,
 * calls Place and moves FadeLevel, which Draw uses as alpha. The text of the old target stays
 * until its box has faded out, because CanSetText holds back changes until FadeLevel is exactly 0.
 */
#include "toolkit/ToolTip.h"

#include "shell/ChannelArray.h"
#include "shell/DrawHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"
#include "toolkit/MousePointer.h"

#include <cmath>

int TToolTip::CanSetText() const { return (!Fade || FadeLevel == 0) ? 1 : 0; }

int TToolTip::WrapText(const std::vector<std::string>& lines, int width) {
	// The wrap width is in unscaled font pixels: 200 at a FontScale of 0.5 wraps at 400, which is
	// drawn 200 wide.
	const int wrapAt = RoundToInt(static_cast<float>(width ? width : TextDrawWidth) / FontScale);
	TextWrapped = WordWrapLines(lines, wrapAt, Font ? Font->BitmapFont : nullptr, 1.0f);
	return 1;
}

int TToolTip::SetText(const std::string& text) {
	if (!CanSetText()) return 0;
	Text = text;
	if (firstLineIsHeader) {
		const size_t breakAt = text.find("\r\n");
		if (breakAt == std::string::npos) {
			headerText = text;
			Text.clear();
		} else {
			headerText = text.substr(0, breakAt);
			Text = text.substr(breakAt + 1);
		}
	}
	WrapText(SplitLines(Text), 0);
	return 1;
}

int TToolTip::SetCollideCounterMax(int ms) {
	CollideCounterMax = RoundToInt(Game->CalcAnimLength(ms));
	return 1;
}

int TToolTip::CollideWrapper(const std::string& text, int id, int resetLineGap) {
	if (text.empty()) {
		Collide(0, 0, 0);
		lastToolTip = -1;
		return 0;
	}
	// Another target has to earn its own rest time: this zeroes the counter and lets an open box
	// start to fade.
	if (id != lastToolTip) Collide(0, 0, 0);
	if (CanSetText()) {
		FontScale = 1;
		if (resetLineGap) LineGap = 0;
		SetText(text);
		// Each step down widens the wrap width, so the text needs fewer lines. The scale falls
		// from 1 by 0.05 towards MinFontScale, and the 0.001 keeps float rounding from cutting off
		// the last step to 0.5.
		while (static_cast<int>(TextWrapped.size()) > maxLines && FontScale - 0.05f >= MinFontScale - 0.001f) {
			FontScale -= 0.05f;
			SetText(text);
		}
	}
	Collide(1, Game->Mouse->x, Game->Mouse->y);
	lastToolTip = id;
	return 1;
}

void TToolTip::Place(int mouseX, int mouseY) {
	const int pictureW = image ? image->w : 0, pictureH = image ? image->h : 0;
	const int pointerH = Game->Mouse->h;
	bool pushedToTop = false;
	// With a pointer 20 high, a gap of 5 and a picture 100 high, the box goes below the pointer
	// while mouseY + 125 is less than VirtualHeight, and above it otherwise.
	if (AlwaysShowAboveMouse || mouseY + pointerH + GapFromMouse + pictureH >= VirtualHeight) {
		y = static_cast<float>(mouseY - GapFromMouse - pictureH);
		if (y < 0) {
			y = 0;
			pushedToTop = true;
		}
	} else {
		y = static_cast<float>(mouseY + pointerH + GapFromMouse);
	}
	if (mouseX + pictureW < VirtualWidth) {
		x = static_cast<float>(mouseX + XOffset);
	} else {
		x = static_cast<float>(VirtualWidth - pictureW);
		// A box held at the top edge may reach down over the pointer, so in the right-hand corner
		// it moves to the pointer's left instead.
		if (pushedToTop && x < static_cast<float>(mouseX + XOffset)) x = static_cast<float>(mouseX - pictureW);
	}
}

int TToolTip::Collide(int over, int mouseX, int mouseY) {
	bool counting = over != 0;
	// Stillness matters just until the box opens; after that the pointer may move over the target.
	if (counting && MouseMustBeStatic) counting = Visible || (mouseX == lastMX && mouseY == lastMY);
	bool shown = false;
	if (counting) {
		const bool wasHidden = !Visible;
		CollideCounter += LogicDelta;
		if (CollideCounter > static_cast<float>(CollideCounterMax)) {
			// Held at the maximum so that the next tick's step exceeds it again and the box stays
			// open.
			CollideCounter = static_cast<float>(CollideCounterMax);
			shown = true;
			if (!Visible) {
				Visible = 1;
				if (ToolTipSound && Game->Channels) Game->Channels->PlayGameSound(ToolTipSound, nullptr, 1.0f, 0.0f);
				if (nextCustomDrawFunction) CustomDrawFunction = nextCustomDrawFunction;
			}
		}
		// wasHidden was read before the box could open, so with SetCoordsOnceOnly the place
		// follows the pointer through the wait, including the opening tick, and is then fixed.
		if (DrawUnderMouseCursor && (!SetCoordsOnceOnly || wasHidden)) Place(mouseX, mouseY);
	} else {
		CollideCounter = 0;
	}
	lastMX = mouseX;
	lastMY = mouseY;
	if (!shown) {
		// The fade steps add up in floats; what is left of them below this is nothing to see.
		constexpr float invisible = 0.0001f;
		if (Fade && FadeLevel > 0) FadeLevel -= FadeOutSpeed * LogicDelta;
		// A hidden box passes here on each tick of the wait too, which clears
		// nextCustomDrawFunction. An owner that wants custom drawing must therefore set it again
		// before the Collide call that opens the box.
		if (!Fade || FadeLevel <= invisible) {
			FadeLevel = 0;
			Visible = 0;
			CustomDrawFunction = nullptr;
			nextCustomDrawFunction = nullptr;
		}
	} else if (Fade) {
		FadeLevel = std::min(1.0f, FadeLevel + FadeInSpeed * LogicDelta);
	}
	return 1;
}

int TToolTip::DrawHeaderText() {
	if (headerText.empty() || !headerFont || !headerFont->BitmapFont) return 0;
	headerFont->Apply();
	if (Fade) plat::SetAlpha(FadeLevel);
	headerFont->BitmapFont->Draw(headerText, std::floor(x + static_cast<float>(headerX)),
	                             std::floor(y + static_cast<float>(headerY)), 1, 0, 1, 1, 0, 1, 0, {});
	TColor::Restore();
	return 1;
}

int TToolTip::DrawToolTipText(float offsetX, float offsetY) {
	if (!Font || !Font->BitmapFont) return 0;
	Font->Apply();
	if (Fade) plat::SetAlpha(FadeLevel);
	auto& bitmapFont = *Font->BitmapFont;
	const double oldScale = bitmapFont.ScaleFactor;
	// The bitmap font may be used elsewhere, so its scale is changed for this draw and put back
	// afterwards.
	bitmapFont.ScaleFactor = FontScale;
	const float pictureW = image ? static_cast<float>(image->w) : 0, pictureH = image ? static_cast<float>(image->h) : 0;
	float textX = x + static_cast<float>(LeftBorder) + offsetX;
	if (CentreJustify) textX += pictureW / 2;
	const float textY = y + pictureH / 2 + static_cast<float>(TextYOffset) + offsetY;
	if (Font->Shadow) TextAlpha = Fade ? FadeLevel : 1.0f;
	bitmapFont.DrawStringArray(TextWrapped, std::floor(textX), textY, CentreJustify, 0, 1, 0, Font->Shadow ? 1 : 0,
	                           RoundToInt(LineGap), 1);
	bitmapFont.ScaleFactor = oldScale;
	TColor::Restore();
	return 1;
}

int TToolTip::Draw() {
	if (!Visible) return 0;
	if (Fade) {
		plat::SetAlpha(FadeLevel);
		if (Font && Font->Color) Font->Color->Alpha = FadeLevel;
		if (headerFont && headerFont->Color) headerFont->Color->Alpha = FadeLevel;
	}
	// A custom function replaces the picture, the header and the text; it can call DrawHeaderText
	// and DrawToolTipText itself.
	if (CustomDrawFunction) {
		CustomDrawFunction(*this);
	} else {
		if (image && image->image) {
			plat::SetAlpha(Fade ? FadeLevel : 1.0f);
			plat::DrawImage(*image->image, x, y, 0);
		}
		DrawHeaderText();
		DrawToolTipText(0, 0);
	}
	if (Fade) {
		plat::SetAlpha(1);
		TextAlpha = 1;
	}
	return 1;
}

int TToolTip::Kill() {
	ToolTipSound.reset();
	return 1;
}
