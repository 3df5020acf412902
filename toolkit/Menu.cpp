/*
 * Builds a list of buttons, positions them and turns their state into two names that a screen can
 * ask for. Adding a button places it at the running row NextY, and IncreaseHeight then moves that
 * row on; the layout calls later shift the finished set as one block. On a tick, Manage runs the
 * buttons and stores MouseOverName and ClickedName. MouseOver and Clicked compare against those
 * names, so Manage has to run before they are asked.
 */
#include "toolkit/Menu.h"

#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameSound.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/MousePointer.h"

#include <algorithm>

std::shared_ptr<TMenu> TMenu::Create(const std::string& mouseOverSound, const std::string& clickSound, float px,
                                     float py, int gap) {
	auto menu = std::make_shared<TMenu>();
	menu->Init(mouseOverSound, clickSound, px, py, gap);
	return menu;
}

// Resets the stacking state so that the menu can be filled afresh. Only py decides where added
// buttons go, through NextY; px is merely stored in x. An empty sound name leaves that sound
// pointer as it was.
int TMenu::Init(const std::string& mouseOverSound, const std::string& clickSound, float px, float py, int gap) {
	Buttons.clear();
	x = px;
	y = py;
	Gap = gap;
	AddGap = 0;
	h = 0;
	NextY = RoundToInt(py);
	MouseOverName.clear();
	ClickedName.clear();
	if (!mouseOverSound.empty()) SoundMouseOver = TGameSound::Create(Game->SoundPath + mouseOverSound + ".wav", 0);
	if (!clickSound.empty()) SoundClick = TGameSound::Create(Game->SoundPath + clickSound + ".wav", 0);
	return 0;
}

int TMenu::Kill() {
	for (const auto& button : Buttons)
		button->Kill();
	Buttons.clear();
	return 0;
}

int TMenu::SetButtonCaptionRoundCoords(int round, int roundX, int roundY) {
	for (const auto& button : Buttons) {
		if (!button->Caption) continue;
		button->Caption->RoundCoords = round;
		button->Caption->RoundXCoord = roundX;
		button->Caption->RoundYCoord = roundY;
	}
	return 0;
}

int TMenu::SetShadow(int on, float shadowX, float shadowY, float shadowAlpha) {
	Shadow = on;
	ShadowX = shadowX;
	ShadowY = shadowY;
	ShadowAlpha = shadowAlpha;
	return 0;
}

int TMenu::ResetShadow(int on, float shadowX, float shadowY, float shadowAlpha) {
	for (const auto& button : Buttons)
		button->SetShadow(on, shadowX, shadowY, shadowAlpha);
	return 0;
}

// SetShadow alone changes what DoAddNew hands to future buttons, and ResetShadow alone changes the
// present ones; calling both keeps old and new buttons alike.
int TMenu::ChangeShadow(int on, float shadowX, float shadowY, float shadowAlpha) {
	SetShadow(on, shadowX, shadowY, shadowAlpha);
	return ResetShadow(on, shadowX, shadowY, shadowAlpha);
}

int TMenu::SetAlpha(float alpha) {
	for (const auto& button : Buttons)
		button->Alpha = alpha;
	return 0;
}

int TMenu::SetColor(const std::shared_ptr<TColor>& color) {
	for (const auto& button : Buttons)
		button->Color = color;
	return 0;
}

// Lists a button at row NextY but leaves NextY and h alone, which lets AddPair put two buttons on
// one row. The caller has to follow with IncreaseHeight, or the next button lands on the same row.
std::shared_ptr<TButton> TMenu::DoAddNew(const std::string& image, const std::string& mouseOverImage,
                                         const std::string& buttonName, int frameW, int frameH, int frames) {
	auto button = std::make_shared<TButton>();
	button->UseMenuPath = 1;
	button->Load(image, mouseOverImage, "", "", frameW, frameH, frames);
	button->CentreX(NextY);
	button->SoundMouseOver = SoundMouseOver;
	button->SoundClick = SoundClick;
	button->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
	if (!buttonName.empty()) button->SetName(buttonName);
	Buttons.push_back(button);
	return button;
}

std::shared_ptr<TButton> TMenu::AddNew(const std::string& image, const std::string& mouseOverImage,
                                       const std::string& buttonName, int frameW, int frameH, int frames) {
	auto button = DoAddNew(image, mouseOverImage, buttonName, frameW, frameH, frames);
	IncreaseHeight(button);
	return button;
}

// NextY takes the gap after each button, but h counts gaps only between buttons, which is why
// AddGap starts at 0. With NextY 100, Gap 10 and two buttons 40 high, NextY goes to 150 and 200
// while h goes to 40 and 90.
int TMenu::IncreaseHeight(const std::shared_ptr<TButton>& button) {
	NextY += button->h + Gap;
	h += button->h;
	if (AddGap) h += Gap;
	AddGap = 1;
	return 0;
}

std::shared_ptr<TButton> TMenu::AddQuick(const std::string& image, const std::string& buttonName) {
	return AddNew(image, image + "MO", buttonName, 0, 0, 1);
}

std::shared_ptr<TButton> TMenu::AddQuickAuto(const std::string& image, const std::string& buttonName) {
	auto button = AddQuick(image, buttonName);
	if (FileExists(Game->MenuPath + image + "_disabled" + ".png")) button->LoadDisabled(image + "_disabled", 1);
	if (FileExists(Game->MenuPath + image + "_down" + ".png")) button->LoadMouseClick(image + "_down", 200);
	return button;
}

// The first button keeps its centred place and the second goes to its right: with the first at x
// 300, 80 wide, and gap 20, the second lands at 400. The taller one sets the row height, so the
// next button clears both.
std::shared_ptr<TButton> TMenu::AddPair(const std::string& image1, const std::string& image2, int gap,
                                        const std::string& prefix) {
	auto first = DoAddNew(image1, image1 + "MO", "", 0, 0, 1);
	auto second = DoAddNew(image2, image2 + "MO", "", 0, 0, 1);
	if (!prefix.empty()) {
		// The prefix is upper-cased because FindButton compares against an upper-cased key.
		first->name = UpperCase(prefix) + first->name;
		second->name = UpperCase(prefix) + second->name;
	}
	second->MoveTo(first->x + static_cast<float>(first->w + gap), second->y);
	IncreaseHeight(first->h >= second->h ? first : second);
	return second;
}

// The local pointer keeps the button alive through Kill and the removal. NextY and h stay as they
// were, so the remaining buttons do not close the hole until a layout call moves them.
int TMenu::RemoveButton(const std::string& name) {
	auto button = FindButton(name);
	if (!button) return 0;
	button->Kill();
	Buttons.remove(button);
	return 1;
}

// Ignores the case of the argument but expects button names to be upper case already. With
// duplicate names the button added first wins.
std::shared_ptr<TButton> TMenu::FindButton(const std::string& name) const {
	const std::string key = UpperCase(name);
	for (const auto& button : Buttons)
		if (button->name == key) return button;
	return nullptr;
}

int TMenu::StoreOriginalCoords() {
	for (const auto& button : Buttons)
		button->StoreOriginalCoords();
	OX = x;
	OY = y;
	return 0;
}

// Takes the smallest button x, starting from 10000, which is also the result for an empty menu.
int TMenu::CalcLeft() {
	x = 10000;
	for (const auto& button : Buttons)
		x = std::min(x, button->x);
	return 0;
}

int TMenu::CalcTop() {
	y = 10000;
	for (const auto& button : Buttons)
		y = std::min(y, button->y);
	return 0;
}

int TMenu::CalcCoords() {
	CalcLeft();
	return CalcTop();
}

// Measures from the rounded left edge of the leftmost button to the right edge of the rightmost.
// With no buttons the starting values remain and w becomes -20000.
int TMenu::CalcWidth() {
	int left = 10000, right = -10000;
	for (const auto& button : Buttons) {
		left = std::min(left, RoundToInt(button->x));
		right = std::max(right, RoundToInt(button->x + static_cast<float>(button->w)));
	}
	w = right - left;
	return w;
}

int TMenu::CalcHeight() {
	int top = 10000, bottom = -10000;
	for (const auto& button : Buttons) {
		top = std::min(top, RoundToInt(button->y));
		bottom = std::max(bottom, RoundToInt(button->y + static_cast<float>(button->h)));
	}
	h = bottom - top;
	return h;
}

int TMenu::SetX(float px) {
	// The left edge is measured again because buttons may have been moved one by one since x was
	// last set. One shift for all keeps their spacing: from left edge 50 to px 200, each moves by
	// 150.
	CalcLeft();
	const float shift = px - x;
	for (const auto& button : Buttons)
		button->MoveBy(shift, 0);
	x = px;
	return 0;
}

int TMenu::SetY(float py) {
	CalcTop();
	const float shift = py - y;
	for (const auto& button : Buttons)
		button->MoveBy(0, shift);
	y = py;
	return 0;
}

int TMenu::MoveTo(float px, float py) {
	SetX(px);
	return SetY(py);
}

// The width is taken afresh before centring, and the division is in whole pixels: with
// VirtualWidth 800 and w 301, the left edge becomes 249.
int TMenu::CentreHoriz() {
	CalcWidth();
	return SetX(static_cast<float>((VirtualWidth - w) / 2));
}

int TMenu::CentreVert() {
	CalcHeight();
	return SetY(static_cast<float>((VirtualHeight - h) / 2));
}

int TMenu::Centre() {
	CentreHoriz();
	return CentreVert();
}

// Lays the buttons out from the origin and lets Centre move the block into place. Heights of 40
// and a gap of 10 give y 0, 50 and 100 before centring. The gap is separate from Gap, and NextY is
// not updated.
int TMenu::MakeColumn(int gap) {
	int next = 0;
	for (const auto& button : Buttons) {
		button->MoveTo(0, static_cast<float>(next));
		next += button->h + gap;
	}
	return Centre();
}

int TMenu::MakeRow(int gap) {
	int next = 0;
	for (const auto& button : Buttons) {
		button->MoveTo(static_cast<float>(next), 0);
		next += button->w + gap;
	}
	return Centre();
}

int TMenu::SetPairX(const std::string& name1, const std::string& name2, int px) {
	auto first = FindButton(name1), second = FindButton(name2);
	if (!first || !second) return 0;
	// The shift is taken before the first button moves, since it needs the old x. For a first
	// button at 100, a second at 180 and px 150, the second ends at 230.
	const float shift = static_cast<float>(px) - first->x;
	first->MoveTo(static_cast<float>(px), first->y);
	second->MoveTo(static_cast<float>(RoundToInt(second->x + shift)), second->y);
	return 0;
}

int TMenu::ScaleMenu(float sx, float sy) {
	for (const auto& button : Buttons) {
		button->ScaleX = sx;
		button->ScaleY = sy;
		// The menu's x and y are the fixed point, and distances are taken from ox and oy rather
		// than from the current position. With x 100, ox 140 and sx 2, the button goes to 180.
		button->MoveTo(sx * (button->ox - x) + x, sy * (button->oy - y) + y);
	}
	return 0;
}

int TMenu::ClearScale() {
	for (const auto& button : Buttons)
		button->ScaleOnMO = 1;
	return 0;
}

int TMenu::ClearGlow() {
	for (const auto& button : Buttons)
		button->Glow = 0;
	return 0;
}

int TMenu::ClearMouseClick() {
	for (const auto& button : Buttons) {
		button->Clicked = 0;
		button->MouseClickCounter = 0;
	}
	return 0;
}

int TMenu::ClearMouseOver() {
	for (const auto& button : Buttons)
		button->MouseOver = 0;
	return 0;
}

int TMenu::ClearStates() {
	ClearGlow();
	ClearMouseClick();
	ClearMouseOver();
	return ClearScale();
}

// A name no button bears never matches, not even the empty one.
int TMenu::Clicked(const std::string& name) {
	if (ClickedName.empty() || UpperCase(name) != ClickedName) return 0;
	// With ClearClickedName set, the first match consumes the click, so a second query in the same
	// tick returns 0.
	if (ClearClickedName) ClickedName.clear();
	return 1;
}

int TMenu::MouseOver(const std::string& name) {
	if (MouseOverName.empty() || UpperCase(name) != MouseOverName) return 0;
	if (ClearMouseOverName) MouseOverName.clear();
	return 1;
}

int TMenu::Precache() {
	for (const auto& button : Buttons)
		button->Precache();
	return 0;
}

int TMenu::Manage(float offsetX, float offsetY) {
	// During a fade or with AcceptInput off, only buttons with FixedGlowOnMO equal to 1 have their
	// glow managed; the others stand still.
	if ((Game->GameFade && Game->GameFade->Active) || !AcceptInput) {
		ManageFixedGlowOnly();
		return 0;
	}
	if (!Game->Mouse->Active) return 0;
	MouseOverName.clear();
	ClickedName.clear();
	for (const auto& button : Buttons) {
		button->offx = offsetX;
		button->offy = offsetY;
		if (NoSound) {
			button->ManageNoSound();
		} else {
			button->Manage();
		}
		// The last match wins when buttons overlap, which agrees with Draw, where later buttons
		// lie on top.
		if (button->MouseOver) MouseOverName = button->name;
		if (button->Clicked) ClickedName = button->name;
	}
	return 1;
}

int TMenu::ManageNoSound(float offsetX, float offsetY) {
	// The old flag is put back afterwards, so a menu that was already silent stays silent.
	const int saved = NoSound;
	NoSound = 1;
	const int result = Manage(offsetX, offsetY);
	NoSound = saved;
	return result;
}

int TMenu::ManageFixedGlowOnly() {
	for (const auto& button : Buttons)
		if (button->FixedGlowOnMO == 1) button->ManageGlow();
	return 0;
}

int TMenu::ManageScaleOnMO() {
	for (const auto& button : Buttons)
		button->ManageScaleOnMO();
	return 0;
}

int TMenu::Draw(float offsetX, float offsetY) {
	for (const auto& button : Buttons) {
		button->offx = offsetX;
		button->offy = offsetY;
		button->Draw();
	}
	return 0;
}
