#pragma once
// TTextInput: a one-line editor fed by the framework's typed-character queue, one character per tick, with
// Backspace, Enter and Esc, limits by character count and pixel width, banned characters, a flashing underscore
// cursor and optional placeholder dots. While it takes keys it keeps the framework's own keys quiet
// (Game.BlockKeys), so that typing P does not pause the game.

#include "toolkit/BitmapFont.h"
#include "toolkit/Color.h"
#include "toolkit/Shadow.h"

#include "platform/Graphics.h"

#include <memory>
#include <string>

class TGameSound;

class TTextInput final {
public:
	std::string Text;
	int MaxLength = 10;
	// > 0: the widest text allowed, in pixels.
	int MaxPixelWidth = 0;
	// 1-based place of the next character.
	int CurrentChar = 0;
	int Active = 0;
	int Done = 0;
	int ForceDraw = 0;
	int X = 0, Y = 0;
	TColorPtr TextCol;
	TShadowPtr TextShadow = TShadow::Create(1, 1, 0.5f);
	TColorPtr DotCol;
	TColorPtr CursorCol;
	int CursorYOffset = 0;
	plat::ImageFontPtr Font;
	TBitmapFontPtr BitmapFont;
	int DrawDots = 0;
	int DrawUnderscore = 1;
	float CursorFlashCounter = 0;
	int CursorFlashSpeed = 0;
	int CursorOn = 1;
	int AllowEscToAbort = 1;
	int AllowNull = 1;
	std::string BannedChars;
	int AllowEuropeanChars = 0;
	int AllowExtendedChars = 0;
	int NumbersOnly = 0;
	std::shared_ptr<TGameSound> TypingSound;
	int PlayTypingSoundOnEnter = 1;
	float OffsetX = 0, OffsetY = 0;
	int ClearTextOnEscape = 0;
	int UppercaseFirstCharAsTyped = 0;

	int Init(const plat::ImageFontPtr& font, const std::string& text, int left, int top,
	         const TBitmapFontPtr& bitmapFont);
	// Takes keys again, from an empty key table.
	int Reset();
	int SetCursorFlashSpeed(int ms);
	// Takes one typed character a tick: 1 when Enter finished the line, -1 when Esc aborted it, else 0.
	int Manage();
	// Takes every character still waiting, up to an Enter or Esc (left for Finish to flush), for a line accepted from
	// outside, by a click on OK or the Enter that OK answers.
	void TakeWaitingChars();
	int PlayTypingSound();
	// Bans the characters a file name may not hold; owners may append more.
	int MakeCharsFileNameSafe();
	int Finish();
	// Pixel width of the text with `more` appended.
	int GetWidth(const std::string& more) const;
	int Draw();

private:
	// One typed character: as Manage answers.
	int TakeChar(int c);
	void DrawPiece(const std::string& text, float left, float top, const TColorPtr& colour) const;
	float TextWidth(const std::string& text) const;
};
using TTextInputPtr = std::shared_ptr<TTextInput>;
