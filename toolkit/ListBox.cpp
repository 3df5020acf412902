/*
 * Keeps a list of text rows in a box, lets the player pick one with the mouse or the arrow keys,
 * and draws the rows in view. SetCoords and then SetupFont have to follow Create, because
 * SetupFont derives the row height that hit testing, highlight and drawing share. Manage changes
 * Index and TopIndex, and Draw shows the rows from TopIndex up to GetTempLimit. An attached scroll
 * bar holds the window position: Manage copies its value into TopIndex, and SetIndex pushes
 * TopIndex back to it.
 */
#include "toolkit/ListBox.h"

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/ChannelArray.h"
#include "shell/DrawHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/NumberHelpers.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/FitText.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/ScrollBar.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<TListBox> TListBox::Create(int, int gap, int centred, int drawBox, int doubleClickMs) {
	auto list = std::make_shared<TListBox>();
	list->Init(gap, centred, drawBox, doubleClickMs);
	return list;
}

// Needs Game to exist, both to turn the double-click time into ticks and to decide whether the
// list needs a sound channel of its own. The box starts with no size until SetCoords gives it one.
int TListBox::Init(int gap, int centred, int drawBox, int doubleClickMs) {
	Gap = gap;
	Centred = centred;
	DrawBox = drawBox;
	Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0, nullptr, nullptr, "");
	Box = TBox::Create(0, 0, 0, 0, TColor::Create(0, 0, 0, 1.0f));
	HighlightCol = TColor::Create(0, 0, 150, 1.0f);
	Strings.clear();
	DoubleClickTime = Game->CalcAnimLength(doubleClickMs);
	UpKeyRepeat = TKeyRepeat::Create(400, 100);
	DownKeyRepeat = TKeyRepeat::Create(400, 100);
	if (!Game->Channels) ClickChannel = std::make_shared<plat::Channel>();
	return 1;
}

int TListBox::SetCoords(float left, float top, float width, float height) {
	Box->X = left;
	Box->Y = top;
	Box->W = width;
	Box->H = height;
	return 1;
}

int TListBox::SetupBox(const TColorPtr& color) {
	Box->Color = color;
	return 1;
}

int TListBox::SetupFont(const plat::ImageFontPtr& imageFont, const TColorPtr& color, const TShadowPtr& shadow,
                        const TBitmapFontPtr& bitmapFont, const TColorPtr& inverseColor) {
	Font->Init(imageFont, color, shadow, 0, bitmapFont, inverseColor, "");
	CalcLineHeight();
	if (bitmapFont) OldScale = bitmapFont->ScaleFactor;
	return 1;
}

// A row is the font height plus Gap on both sides: height 20 and Gap 3 give 26. With RoundHeight
// the box shrinks to whole rows, so a height of 100 becomes 78 and DisplayLines 3. The box height
// must therefore be set first; a later SetCoords recalculates nothing. A row height of zero or
// less returns before the divisions.
int TListBox::CalcLineHeight() {
	LineHeight = RoundToInt(Font->CalcHeight()) + 2 * Gap;
	if (LineHeight <= 0) return 0;
	const auto line = static_cast<float>(LineHeight);
	if (RoundHeight) Box->H = std::floor(Box->H / line) * line;
	DisplayLines = RoundToInt(Box->H / line);
	return 1;
}

// With TopIndex 4, Limit 5 and 7 strings the end would be 9, so 7 is returned and loops up to it
// never read past Strings.
int TListBox::GetTempLimit() const {
	const int end = TopIndex + Limit;
	return (Limit == 0 || end > Count()) ? Count() : end;
}

// With a Limit the last window stays full: for 10 strings and Limit 4, a top of 8 becomes 6. When
// there are fewer strings than Limit the subtraction goes negative, which the second clamp turns
// into 0.
int TListBox::SetTopIndex(int top) {
	TopIndex = std::max(0, top);
	if (TopIndex + Limit > Count() - 1) TopIndex = Count() - Limit;
	TopIndex = std::max(0, TopIndex);
	return 1;
}

// Moves the window only as far as needed to show the entry: with Limit 5 and TopIndex 0, index 7
// gives TopIndex 3, showing 3 to 7. An index outside the list is stored as given, with an empty
// Value.
int TListBox::SetIndex(int index) {
	Index = index;
	if (Index == -1) {
		Value.clear();
	} else {
		Value = Index >= 0 && Index < Count() ? Strings[static_cast<size_t>(Index)] : "";
	}
	if (Index < TopIndex) TopIndex = Index;
	if (Limit > 0 && TopIndex < Index - (Limit - 1)) TopIndex = Index - (Limit - 1);
	// Index -1 has just pulled TopIndex down to -1, so clearing the highlight through SetIndex
	// also scrolls to the top. ClearIndex leaves the window where it is.
	TopIndex = std::max(0, TopIndex);
	if (ScrollBar) {
		// The bar has to follow, or the next Manage would copy its old value back over TopIndex.
		ScrollBar->SliderSetPosition(TopIndex);
		ScrollBar->ValueCalc();
		ScrollBar->DisableButtons();
	}
	return 1;
}

int TListBox::ClearIndex() {
	Index = -1;
	Clicked = -1;
	Value.clear();
	return 1;
}

// Without a highlight the result is 0, not the top of the box. A box at 100 with rows of 26,
// TopIndex 3 and Index 5 gives 152 at Scale 1.
int TListBox::GetIndexY() const {
	if (Index == -1) return 0;
	return RoundToInt(Box->Y + static_cast<float>((Index - TopIndex) * LineHeight) * Scale);
}

int TListBox::GetDoubleClicked() {
	const int result = DoubleClicked;
	DoubleClicked = -1;
	return result;
}

// The scroll bar's arrows get the same sound, but only if the bar and its menu are already
// attached when this is called.
int TListBox::SetClickSound(const std::shared_ptr<TGameSound>& sound) {
	ClickSound = sound;
	if (ScrollBar && ScrollBar->Menu) {
		for (const auto& name : {ScrollBar->UpName, ScrollBar->DownName})
			if (auto arrow = ScrollBar->Menu->FindButton(name)) arrow->SoundClick2 = sound;
	}
	return 1;
}

int TListBox::PlayClick() {
	if (!ClickSound) return 0;
	if (Game->Channels) {
		Game->Channels->PlayGameSound(ClickSound, nullptr, 1.0f, 0.0f);
	} else if (ClickChannel) {
		ClickSound->PlayInChannel(ClickChannel, 0.0f);
	}
	return 1;
}

int TListBox::Manage() {
	if (ScrollBar) {
		// The bar goes first so that the click test below works with the window position it has
		// just set.
		ScrollBar->Manage();
		TopIndex = ScrollBar->Value;
	}
	if (Game->Mouse->GetMh(1)) {
		const auto mx = static_cast<float>(Game->Mouse->x), my = static_cast<float>(Game->Mouse->y);
		const float line = static_cast<float>(LineHeight) * Scale;
		for (int i = TopIndex; i < GetTempLimit(); i++) {
			const auto row = static_cast<float>(i - TopIndex);
			if (mx >= Box->X && mx < Box->X + Box->W * Scale && my > Box->Y + row * line &&
			    my < Box->Y + (row + 1) * line) {
				// Index still holds the earlier pick here, since SetIndex comes later. A second
				// click on the same entry while the counter runs is a double click and makes no
				// sound.
				if (DoubleClickCounter > 0 && i == Index) {
					DoubleClicked = i;
				} else {
					PlayClick();
				}
				SetIndex(i);
				// A single click starts the countdown. A double click sets it to 0, and it stays 0
				// on further clicks until GetDoubleClicked has been read.
				DoubleClickCounter = DoubleClicked == -1 ? DoubleClickTime : 0;
				// SetIndex may have moved TopIndex, so the remaining rows must not be tested
				// against the old click.
				break;
			}
		}
	}
	if (ArrowKeysMoveHighlight) {
		if (UpKeyRepeat->GetKey(plat::VK_UP) && Index > 0) {
			PlayClick();
			SetIndex(Index - 1);
		}
		// With no highlight, Index is -1 and Down picks entry 0; in an empty list -1 is not below
		// -1, so nothing happens.
		if (DownKeyRepeat->GetKey(plat::VK_DOWN) && Index < Count() - 1) {
			PlayClick();
			SetIndex(Index + 1);
		}
	}
	if (DoubleClickCounter > 0) DoubleClickCounter -= LogicDelta;
	return 1;
}

// A highlight scrolled out of the window is not drawn. The borders trim the bar inside its row: a
// row of 26 with borders 2 and 3 gives a bar 21 high, starting 2 below the row's top.
int TListBox::DrawHighlight() {
	if (Index == -1 || Index < TopIndex || Index >= GetTempLimit()) return 0;
	HighlightCol->Apply();
	const float line = static_cast<float>(LineHeight) * Scale;
	plat::DrawRect(Box->X,
	               Box->Y + static_cast<float>(Index - TopIndex) * line + static_cast<float>(HighlightTopBorder),
	               Box->W * Scale, line - static_cast<float>(HighlightTopBorder + HighlightBottomBorder));
	TColor::Restore();
	return 1;
}

// Relies on Draw having applied the font and its scale, and leaves both as it found them for the
// next row. The highlight wins over the lock, and a locked entry looks different only when
// LockedColor is set.
void TListBox::DrawEntry(int i, float textX, float textY) {
	const bool highlighted = i == Index;
	const bool locked = !highlighted && i < static_cast<int>(LockedArray.size()) &&
	                    LockedArray[static_cast<size_t>(i)] != 0 && LockedColor;
	if (highlighted && Font->InverseColor) {
		Font->InverseColor->ApplyNoAlpha();
	} else if (locked) {
		LockedColor->ApplyNoAlpha();
	}
	const bool shadow = Font->Shadow && !(highlighted && NoShadowOnHighlighted);
	const float alpha = locked ? LockedColor->Alpha : (Font->Color ? Font->Color->Alpha : 1.0f);
	const std::string& text = Strings[static_cast<size_t>(i)];
	const int alignment = Centred ? 1 : 0;
	// Every row stays inside the list, its border kept clear on both sides; the entry itself stays whole.
	const double room = (Box->W - 2.0f * static_cast<float>(TextBorder)) * Scale;
	if (Font->BitmapFont) {
		TBitmapFont& font = *Font->BitmapFont;
		float sx = 1, sy = 1;
		plat::GetScale(sx, sy);
		const FittedText row = FitTextToWidth(
		    text, room, EllipsisIn(font), [&font, sx](const std::string& part) { return font.StringWidth(part) * sx; });
		// Height and scale are taken before the factor is reduced, because centring needs the full
		// row height: at height 20 and a fitted scale of 0.8 the text moves down by 2.
		const double fullHeight = font.StringHeight(font.TestString) * sy;
		const double fullScale = font.ScaleFactor;
		font.ScaleFactor = fullScale * row.scale;
		const int roundX = Scale == 1 ? RoundTextX : 0, roundY = Scale == 1 ? RoundTextY : 0;
		if (shadow) {
			TextAlpha = alpha;
		} else {
			plat::SetAlpha(alpha);
		}
		// A smaller row keeps the middle of its line.
		font.DrawAligned(row.text, textX, textY + fullHeight * (1 - row.scale) / 2, alignment, roundX, roundY,
		                 shadow ? 1 : 0);
		TextAlpha = 1;
		// Draw sets the factor once for all rows, so without this one shrunken row would shrink
		// those after it as well.
		font.ScaleFactor = fullScale;
	} else {
		const FittedText row = FitTextToWidth(text, room, "...", [this](const std::string& part) {
			return static_cast<double>(plat::TextWidth(part)) * Scale;
		});
		const double fullHeight = static_cast<double>(plat::TextHeight(text)) * Scale;
		plat::SetScale(Scale * static_cast<float>(row.scale), Scale * static_cast<float>(row.scale));
		plat::SetAlpha(alpha);
		DrawTextAligned(row.text, textX, static_cast<float>(textY + fullHeight * (1 - row.scale) / 2), shadow ? 1 : 0,
		                alignment, 1);
		plat::SetScale(Scale, Scale);
	}
	// Brings back the normal font colour that the highlight or lock colour replaced.
	if (highlighted || locked) Font->Apply();
}

int TListBox::Draw() {
	if (Background && Background->image)
		plat::DrawImage(*Background->image, Box->X + static_cast<float>(BackgroundOffsetX),
		                Box->Y + static_cast<float>(BackgroundOffsetY), 0);
	if (DrawBox) Box->Draw();
	const float textX = Centred ? Box->X + Box->W / 2 * Scale : Box->X + static_cast<float>(TextBorder) * Scale;
	float textY = Box->Y + static_cast<float>(Gap + LineYOffset) * Scale;
	if (HighlightUnder) DrawHighlight();
	Font->Apply();
	if (Font->BitmapFont) {
		// The bitmap font object is held through a shared pointer, so its own scale is saved here
		// and put back after the rows.
		OldScale = Font->BitmapFont->ScaleFactor;
		Font->BitmapFont->ScaleFactor = Scale * FontScale;
	} else {
		plat::SetScale(Scale, Scale);
	}
	for (int i = TopIndex; i < GetTempLimit(); i++) {
		DrawEntry(i, textX, textY);
		textY += static_cast<float>(LineHeight) * Scale;
	}
	if (Font->BitmapFont) {
		Font->BitmapFont->ScaleFactor = OldScale;
	} else {
		plat::SetScale(1, 1);
	}
	TColor::Restore();
	// The highlight goes either beneath the text or over it, depending on HighlightUnder, but
	// never both.
	if (!HighlightUnder) DrawHighlight();
	if (ScrollBar) ScrollBar->Draw();
	return 1;
}

// Box and HighlightCol are gone afterwards, so Init has to run again before the list is used.
int TListBox::Kill() {
	Box.reset();
	if (Font) Font->Kill();
	Strings.clear();
	HighlightCol.reset();
	if (ClickChannel) ClickChannel->Stop();
	ClickChannel.reset();
	return 1;
}
