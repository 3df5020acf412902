/*
 * Edits one line of text from typed characters, which Manage and TakeWaitingChars both pass to
 * TakeChar. TakeChar filters a character, changes Text and CurrentChar together, and ends the edit
 * through Finish on Enter or Esc. Init starts an edit by way of Reset, which sets Game->BlockKeys,
 * and Finish clears it again, so the two must stay paired. Draw reads the same state and shows
 * nothing once the edit is over, unless ForceDraw is set.
 */
#include "toolkit/TextInput.h"

#include "platform/Files.h"
#include "platform/Input.h"
#include "shell/ChannelArray.h"
#include "shell/DrawHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"

#include <cctype>

namespace {

// Empty text counts as blank. The bytes are read as unsigned char because isspace is undefined for
// negative values.
bool IsBlank(const std::string& text) {
	for (unsigned char c : text)
		if (!std::isspace(c)) return false;
	return true;
}

// Byte length of the text without its last character (a UTF-8 sequence counts as one).
size_t WithoutLastChar(const std::string& text) {
	size_t end = text.size();
	if (end == 0) return 0;
	// Steps back over UTF-8 continuation bytes to the lead byte: for "aé", three bytes, end goes
	// from 2 to 1, so both bytes of the last character are dropped.
	end--;
	while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end--;
	return end;
}

} // namespace

int TTextInput::Init(const plat::ImageFontPtr& font, const std::string& text, int left, int top,
                     const TBitmapFontPtr& bitmapFont) {
	Font = font;
	BitmapFont = bitmapFont;
	Text = text;
	CurrentChar = static_cast<int>(text.size()) + 1;
	X = left;
	Y = top;
	TextCol = TColor::Create(255, 255, 255, 1.0f);
	DotCol = TColor::Create(150, 150, 150, 1.0f);
	CursorCol = TColor::Create(0, 255, 255, 1.0f);
	SetCursorFlashSpeed(250);
	Reset();
	return 1;
}

int TTextInput::Reset() {
	Active = 1;
	Done = 0;
	Game->BlockKeys = 1;
	GameFlushKeys();
	return 1;
}

int TTextInput::SetCursorFlashSpeed(int ms) {
	CursorFlashSpeed = RoundToInt(Game->CalcAnimLength(ms));
	CursorOn = 1;
	CursorFlashCounter = 0;
	return 1;
}

int TTextInput::PlayTypingSound() {
	if (TypingSound && Game->Channels) Game->Channels->PlayGameSound(TypingSound, nullptr, 1.0f, 0.0f);
	return 1;
}

int TTextInput::MakeCharsFileNameSafe() {
	BannedChars = "\"|*\\/:;~?<>,+=%";
	return 1;
}

int TTextInput::Finish() {
	Active = 0;
	Done = 1;
	Game->BlockKeys = 0;
	FlushInput();
	return 1;
}

float TTextInput::TextWidth(const std::string& text) const {
	if (BitmapFont) return static_cast<float>(BitmapFont->StringWidth(text));
	plat::SetImageFont(Font);
	return static_cast<float>(plat::TextWidth(text));
}

int TTextInput::GetWidth(const std::string& more) const { return RoundToInt(TextWidth(Text + more)); }

int TTextInput::Manage() {
	if (!Active) return 0;
	const int result = TakeChar(GameGetChar());
	if (result != 0) return result;
	CursorFlashCounter += LogicDelta;
	if (CursorFlashCounter >= static_cast<float>(CursorFlashSpeed)) {
		CursorOn = CursorOn ? 0 : 1;
		CursorFlashCounter = 0;
	}
	return 0;
}

void TTextInput::TakeWaitingChars() {
	// Letters typed quickly come in faster than one a tick; those typed before the line was accepted belong to it.
	while (Active) {
		const int c = GameGetChar();
		// An Enter or Esc ends the loop without reaching TakeChar, so it cannot finish or abort
		// the line a second time.
		if (c == 0 || c == plat::VK_RETURN || c == plat::VK_ESCAPE) break;
		TakeChar(c);
	}
}

int TTextInput::TakeChar(int c) {
	// A banned character becomes 0, which none of the branches below acts on.
	if (c > 0 && c < 128 && BannedChars.find(static_cast<char>(c)) != std::string::npos) c = 0;
	if (c > 127 && BannedChars.find(plat::Utf8OfChar(c)) != std::string::npos) c = 0;
	// Backspace comes before the NumbersOnly filter, which would turn it into 0.
	if (c == plat::VK_BACK && CurrentChar > 1) {
		CurrentChar--;
		PlayTypingSound();
		Text.resize(WithoutLastChar(Text));
	}
	if (NumbersOnly && c != plat::VK_RETURN && (c < '0' || c > '9')) c = 0;
	const bool allowed = c >= 32 && (c <= 126 || (AllowEuropeanChars && c <= 175) || AllowExtendedChars == 1);
	// CurrentChar is one ahead of the length: with MaxLength 10 the tenth character is taken at 10
	// and leaves 11, so the next one is refused.
	if (allowed && CurrentChar <= MaxLength) {
		std::string typed = plat::Utf8OfChar(c);
		if (CurrentChar == 1 && UppercaseFirstCharAsTyped && c < 128)
			typed = std::string(1, static_cast<char>(std::toupper(c)));
		// The width is measured after the change to upper case, so the limit applies to the
		// character that is really added.
		if (MaxPixelWidth == 0 || GetWidth(typed) <= MaxPixelWidth) {
			Text += typed;
			CurrentChar++;
			PlayTypingSound();
		}
	}
	if (c == plat::VK_RETURN) {
		if (PlayTypingSoundOnEnter) PlayTypingSound();
		if (AllowNull || !IsBlank(Text)) {
			Finish();
			return 1;
		}
		// A blank line was refused: the edit stays active and the input still waiting is thrown
		// away.
		FlushInput();
	}
	if (c == plat::VK_ESCAPE && AllowEscToAbort) {
		if (ClearTextOnEscape) {
			Text.clear();
			CurrentChar = 1;
		}
		Finish();
		return -1;
	}
	return 0;
}

void TTextInput::DrawPiece(const std::string& text, float left, float top, const TColorPtr& colour) const {
	colour->Apply();
	if (TextShadow) {
		TextShadow->ApplyToText();
		// TextAlpha is shared by other text drawing, so it goes back to 1 at the end.
		TextAlpha = colour->Alpha;
	}
	if (BitmapFont) {
		BitmapFont->DrawAligned(text, left, top, 0, 0, 0, TextShadow ? 1 : 0);
	} else {
		DrawTextLeft(text, left, top, TextShadow ? 1 : 0, 0);
	}
	TextAlpha = 1;
}

int TTextInput::Draw() {
	if (!Active && !ForceDraw) return 0;
	if (!BitmapFont) plat::SetImageFont(Font);
	const float left = static_cast<float>(X) + OffsetX, top = static_cast<float>(Y) + OffsetY;
	DrawPiece(Text, left, top, TextCol);
	float end = left + TextWidth(Text);
	const int length = CurrentChar - 1;
	int places = MaxLength - length;
	if (DrawUnderscore && length < MaxLength) {
		if (CursorOn) DrawPiece("_", end, top + static_cast<float>(CursorYOffset), CursorCol);
		// The underscore's width is added in its dark phase too, or the dots would jump with each
		// flash. With MaxLength 10 and three characters typed, seven places are left and six dots
		// follow the cursor.
		end += TextWidth("_");
		places--;
	}
	if (DrawDots && places > 0) DrawPiece(std::string(static_cast<size_t>(places), '.'), end, top, DotCol);
	TColor::Restore();
	return 1;
}
