/*
 * Paints the editor's overlay from the state that the key and mouse handling left behind.
 * DrawEditorMode works from back to front: a tint, the grid, the centre line and two black bars,
 * then the titles, counts and help texts, and last the group's crosshair. Which help columns
 * appear depends on EditorCard and EditorSelectionList. Scale, colour and alpha carry over from
 * one drawing call to the next, so the steps put them back to full size, white and opaque when
 * they are done.
 */
#include "devtools/LevelEditor.h"

#include "platform/Graphics.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/BitmapFont.h"

#include <string>
#include <vector>

namespace {

constexpr float SmallScale = 0.6f;
// The bottom bar holds six help rows of 20 pixels, or six count rows of 18, which take 108 of its
// 120. A seventh help row would start at the screen's lower edge.
constexpr int TopBarH = 67, BottomBarH = 120;
constexpr int CountRowGap = 18, HelpRowGap = 20;
constexpr int CrosshairArm = 12;

struct TColour {
	int r, g, b;
};
constexpr TColour White{255, 255, 255}, Green{50, 255, 50}, Red{255, 50, 50}, Yellow{255, 255, 50},
    Cyan{100, 255, 255}, Pink{255, 100, 255}, Grey{200, 200, 200};

struct TLine {
	std::string text;
	TColour colour;
};

// A column of small help texts, one row every HelpRowGap pixels from the bottom bar's top.
void Column(float x, int firstRow, const std::vector<TLine>& lines) {
	if (!FontGUISmall) return;
	plat::SetScale(SmallScale, SmallScale);
	// A firstRow of 1 starts the column 100 pixels above the screen's bottom instead of 120, level
	// with the second row of its neighbours.
	float y = static_cast<float>(VirtualHeight - BottomBarH + firstRow * HelpRowGap);
	for (const TLine& line : lines) {
		plat::SetColor(line.colour.r, line.colour.g, line.colour.b);
		FontGUISmall->DrawAligned(line.text, x, y, 0, 1, 1, 0);
		y += HelpRowGap;
	}
	// Whatever is drawn next would otherwise come out small and in the last row's colour.
	plat::SetScale(1, 1);
	plat::SetColor(255, 255, 255);
}

// Drops the fraction towards zero: 12.9 reads 12 and -7.5 reads -7.
std::string Num(float value) {
	return std::to_string(static_cast<int>(value));
}

} // namespace

int TLevelEditor::DrawEditorMode() {
	const float w = static_cast<float>(VirtualWidth), h = static_cast<float>(VirtualHeight);
	// The tint reaches 333 pixels up, but the bottom bar is painted over the lowest 120, so 213 of
	// them stay visible.
	if (!GameScreen->duelMode) {
		plat::SetColor(255, 0, 0);
		plat::SetAlpha(0.5f);
		plat::DrawRect(0, h - 333, 254, 333);
		plat::SetColor(255, 255, 255);
		plat::SetAlpha(1);
	}
	// At size 1, where the grid counts as off, the loops would draw a line on every pixel.
	if (EditorGridSize > 1) {
		plat::SetAlpha(0.25f);
		// Starting at the offset makes one line land on the centre: a half width of 683 with a
		// step of 15 gives an offset of 8, and 45 steps later x is 683.
		for (float x = static_cast<float>(CalcGridOffsetX()); x < w; x = static_cast<float>(static_cast<int>(x + EditorGridSize)))
			plat::DrawLine(x, 0, x, h);
		// Rows are counted from the top edge and, unlike the columns, are not lined up with the
		// screen's centre.
		for (float y = static_cast<float>(static_cast<int>(EditorGridSize)); y < h;
		     y = static_cast<float>(static_cast<int>(y + EditorGridSize)))
			plat::DrawLine(0, y, w, y);
		plat::SetAlpha(1);
	}
	plat::SetColor(150, 255, 255);
	plat::DrawLine(w / 2, 0, w / 2, h);
	// The bars come after the grid so that its lines do not run through the texts.
	plat::SetColor(0, 0, 0);
	plat::DrawRect(0, 0, w, TopBarH);
	plat::DrawRect(0, h - BottomBarH, w, BottomBarH);
	plat::SetColor(255, 255, 255);
	if (FontGUI) {
		FontGUI->DrawAligned("LEVEL EDITOR", w / 2, 12, 1, 1, 1, 0);
		FontGUI->DrawAligned("Chapter-Hand: " + std::to_string(Player->Level) + "-" + std::to_string(SaveData->hand) +
		                         "    Filename: " + Level->fileName + "    BG:" + std::to_string(EditorBackground),
		                     w / 2, 40, 1, 1, 1, 0);
	}

	const TCardList& cards = *Level->cardList;
	const int special = cards.CountTableauSpecial();
	// Only plain cards are taken off the 60 of the Stock row. With 25 tableau cards, 3 of them
	// special, the rows read 22+3 and 38.
	const int plain = cards.CountTableau() - special;
	// The first two rows are counted afresh at each drawing; the other four show what the last
	// CountStacks stored, so an edit that changes them has to call it.
	const std::vector<TLine> counts = {
	    {"Tableau=" + std::to_string(plain) + "+" + std::to_string(special), Green},
	    {"Stock=" + std::to_string(60 - plain), Green},
	    {"Stacks=" + std::to_string(EditorTotalStacks), EditorTotalStacks >= 10 ? Red : Green},
	    {"In Play=" + std::to_string(EditorTotalInPlay), EditorTotalInPlay >= 10 ? Red : Green},
	    {"Crates=" + std::to_string(EditorCrates), Green},
	    {"Keys=" + std::to_string(EditorKeys), Green}};
	if (FontGUISmall) {
		plat::SetScale(SmallScale, SmallScale);
		float y = h - BottomBarH;
		for (const TLine& line : counts) {
			plat::SetColor(line.colour.r, line.colour.g, line.colour.b);
			FontGUISmall->DrawAligned(line.text, 10, y, 0, 1, 1, 0);
			y += CountRowGap;
		}
		plat::SetScale(1, 1);
		plat::SetColor(255, 255, 255);
	}

	const bool selection = !EditorSelectionList.empty();
	if (EditorCard) {
		// With a group the card help moves to the left edge, because the group's own columns start
		// at w - 1130.
		const float x0 = selection ? 140.0f : w / 2 - 230;
		Column(x0, 0,
		       {{"Move=cursors", Yellow},
		        {"Multiselect=Ctrl+click", Yellow},
		        {"Delete=delete/backsp", Yellow},
		        {"Normalise=n", Yellow},
		        {"Z Order=" + std::to_string(EditorCardIndex) + " (-/=)", White},
		        {"Back/Front=shift+ -/=", Yellow}});
		Column(x0 + 180, 0,
		       {{"Angle=" + Num(EditorCard->Rotation) + " (r/t)", White},
		        {"Rotate 180=u", Yellow},
		        {"Reset Angle=y", Yellow},
		        {"Flip=f", Yellow},
		        {"Bow on/off=b", Yellow},
		        {"card back=e", Yellow}});
		Column(x0 + 310, 0,
		       {{"Key Card cycle=k", Yellow},
		        {"Lock Card cycle=l", Yellow},
		        {"Suit Lock cycle=c (hold Shift to change suit)", Yellow},
		        {"Story Card cycle=o (hold Shift to change type)", Yellow}});
		if (FontGUISmall)
			FontGUISmall->DrawAligned("x,y=" + Num(EditorCard->x) + "," + Num(EditorCard->y), x0 + 310,
			                          h - BottomBarH + 4 * HelpRowGap, 0, 1, 1, 0);
	} else if (!selection) {
		Column(w / 2 - 150, 0,
		       {{"WHEN MOUSE IS NOT OVER A CARD:", Cyan},
		        {"Move all=cursors", Cyan},
		        {"New Card Angle=" + std::to_string(EditorDefaultRotation) + " (r/t)", Cyan},
		        {"Reset New Card Angle=y", Cyan}});
	}
	if (selection) {
		Column(w - 1130, 0,
		       {{"MULTISELECT GENERAL:", Pink},
		        {"Move group=cursors or drag with mouse", Pink},
		        {"Make copy of group=m", Pink},
		        {"Change rotation point=Alt+mouseclick", Pink},
		        {"Mirror group vert=v", Pink},
		        {"Mirror group horiz=shift+v", Pink}});
		Column(w - 820, 0,
		       {{"WHEN MOUSE IS NOT OVER GROUP:", Pink},
		        {"Group Back/Front=shift+ -/=", Pink},
		        {"Rotate group=r/t", Pink},
		        {"Rotate each card individually=shift+r/t", Pink},
		        {"Reset group angle to 0=y", Pink}});
	}
	Column(w - 490, 0,
	       {{"GENERAL KEYS:", Grey},
	        {"Create card=space", Grey},
	        {"Exit (no save)=esc", Grey},
	        {"Save+Test=s", Grey},
	        {"Grid on/off=g", Grey},
	        {"Grid size=" + Num(EditorGridSize) + " (h/j)", Grey}});
	// Starts one row down, level with the first entry under the GENERAL KEYS heading.
	Column(w - 340, 1,
	       {{"Hitboxes on/off=x", Grey},
	        {"Delete All=shift+del", Grey},
	        {"Centre all=home/a", Grey},
	        {"Flip all=Shift+f", Grey},
	        {"normalise all=shift+n", Grey}});
	Column(w - 170, 1, {{"multipaint=Ctrl+Shift", Grey}, {"Toggle UI=shift+u", Grey}});

	if (selection) {
		const float cx = static_cast<float>(EditorGroupCentreX), cy = static_cast<float>(EditorGroupCentreY);
		// Without an image bank or a crosshair image in it, two crossing lines of 24 pixels mark
		// the pivot.
		if (const auto crosshair = ImageBank ? ImageBank->Find("crosshair", 0) : nullptr) {
			crosshair->Draw(cx, cy, 0, nullptr);
		} else {
			plat::DrawLine(cx - CrosshairArm, cy, cx + CrosshairArm, cy);
			plat::DrawLine(cx, cy - CrosshairArm, cx, cy + CrosshairArm);
		}
	}
	return 0;
}
