// The title's Change Player dialog and welcome line with names as long as a player's name may be (200 bytes, the most
// a profile's files can be named by), in one-byte and two-byte letters: every row is drawn inside the list, one a
// little too wide for it smaller, and one that still does not fit cut after a whole letter and ended with an
// ellipsis, while a click on a cut row chooses the whole name; the welcome line of a chosen long name is drawn no
// smaller than can be read, cut the same way, inside its width. With KARNWYTH_SHOTS naming a folder the screens are
// kept there as pictures.

#include "campaign/TitleScreen.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/Profile.h"
#include "tests/support/DrawnBoxes.h"
#include "tests/support/StartedGame.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Menu.h"
#include "toolkit/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// What a row of the list shows: the letters its glyphs draw, in order, and how far they reach on the screen.
struct Row {
	std::string text;
	float left = 1e9f, right = -1e9f;
	// Of the font's own size.
	float smallestScale = 1e9f;
};

class ChangePlayerTest : public StartedGameTest {
protected:
	ChangePlayerTest() { rememberedPlayer = true; }
	static void WriteProfile(const std::string& name) {
		// Made bare: what a new profile resets belongs to a started game.
		const auto created = ProfileCreatedHook;
		ProfileCreatedHook = nullptr;
		ASSERT_EQ(TProfile::Create(name)->Save(), 1) << name;
		ProfileCreatedHook = created;
	}
	// The rows of the list as the screen draws them now, top to bottom; a row's position is in window pixels.
	static std::vector<Row> RowsDrawn(const TListBox& list) {
		const TBitmapFont& font = *list.Font->BitmapFont;
		const float top = (list.Box->Y + Game->vyOff) / Game->VirtualRatioY;
		const float line = static_cast<float>(list.LineHeight) / Game->VirtualRatioY;
		std::vector<Row> rows(list.Strings.size());
		for (const plat::RecordedCall& recorded : CallsDrawnNow()) {
			if (recorded.call.imageId != font.Image->id || recorded.vertices.empty()) continue;
			const test::Box glyph = test::QuadOf(recorded);
			const float middle = (glyph.top + glyph.bottom) / 2;
			const int index = static_cast<int>((middle - top) / line);
			if (middle < top || index >= static_cast<int>(rows.size())) continue;
			AddGlyph(font, recorded, rows[static_cast<size_t>(index)]);
		}
		return rows;
	}
	static void AddGlyph(const TBitmapFont& font, const plat::RecordedCall& recorded, Row& row) {
		const test::Box glyph = test::QuadOf(recorded);
		row.left = std::min(row.left, glyph.left);
		row.right = std::max(row.right, glyph.right);
		row.smallestScale =
		    std::min(row.smallestScale, recorded.call.state.scaleX * recorded.call.w / recorded.call.srcW);
		for (int slot = 1; slot < font.ArraySize; ++slot)
			if (font.width[static_cast<size_t>(slot)] > 0 &&
			    font.xPos[static_cast<size_t>(slot)] == recorded.call.srcX &&
			    font.yPos[static_cast<size_t>(slot)] == recorded.call.srcY) {
				row.text += plat::Utf8OfChar(slot < 256 ? slot : font.ID[static_cast<size_t>(slot)]);
				break;
			}
	}
	// The title's welcome line as the screen draws it now: the letters of its font around the line's middle, its
	// shadow pass left out.
	static Row WelcomeDrawn() {
		const TLabel& welcome = *TitleScreen->Welcome;
		const float middle = (welcome.Y + Game->vyOff) / Game->VirtualRatioY;
		const float reach = 40 / Game->VirtualRatioY;
		Row line;
		for (const plat::RecordedCall& recorded : CallsDrawnNow()) {
			if (recorded.call.imageId != welcome.BitmapFont->Image->id || recorded.vertices.empty()) continue;
			const plat::DrawState& state = recorded.call.state;
			if (state.red == 0 && state.green == 0 && state.blue == 0) continue;
			const test::Box glyph = test::QuadOf(recorded);
			if (std::abs((glyph.top + glyph.bottom) / 2 - middle) <= reach)
				AddGlyph(*welcome.BitmapFont, recorded, line);
		}
		return line;
	}
	// The title with the Change Player dialog open and come to rest.
	bool OpenChangePlayer() {
		RunUntil([] { return false; }, 30);
		const TButton& change = *TitleScreen->Menu->FindButton("changeplayer");
		Click(change.x + change.w / 2, change.y + change.h / 2);
		return RunUntil([] {
			return TitleScreen->PlayerManager && TitleScreen->PlayerManager->Active &&
			       !TitleScreen->PlayerManager->Transitioning;
		});
	}
	// A left click on the middle of a row of the list, pressed and let go in one frame.
	void ClickRow(const TListBox& list, int index) {
		Click(list.Box->X + list.Box->W / 2, list.Box->Y + static_cast<float>(list.LineHeight) * (index + 0.5f));
	}
};

TEST_F(ChangePlayerTest, EveryNameStaysInsideTheListAndACutOneIsStillChosenWhole) {
	std::string mixed;
	for (const std::string piece = "\xC3\x91"
	                               "and\xC3\xBA-\xC3\x87\xC3\xA9";
	     mixed.size() + piece.size() <= 200;)
		mixed += piece;
	std::string twoByteLetters;
	for (int i = 0; i < 100; ++i)
		twoByteLetters += "\xC3\x96";
	const std::string oneByteLetters(200, 'A');
	for (const std::string& name : {std::string("Amy"), oneByteLetters, twoByteLetters, mixed})
		WriteProfile(name);
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	ASSERT_TRUE(OpenChangePlayer());
	// A name just too wide for the list at the list's own size, so that it is drawn smaller and whole: made while the
	// dialog is closed again, as another player would make a profile.
	const TListBox& first = *TitleScreen->PlayerManager->ListBox;
	const double room = first.Box->W - 2.0f * static_cast<float>(first.TextBorder);
	std::string slightlyTooWide;
	while (FontDialog->StringWidth(slightlyTooWide) <= room)
		slightlyTooWide += 'M';
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return !TitleScreen->PlayerManager; }));
	WriteProfile(slightlyTooWide);
	ASSERT_TRUE(OpenChangePlayer());
	const TListBox& list = *TitleScreen->PlayerManager->ListBox;
	Shot("change-player-long-names");

	const std::vector<std::string> names = list.Strings;
	ASSERT_EQ(names,
	          (std::vector<std::string>{oneByteLetters, "Amy", slightlyTooWide, "Tester", mixed, twoByteLetters}));
	const std::vector<Row> rows = RowsDrawn(list);
	ASSERT_EQ(rows.size(), names.size());
	const float boxLeft = (list.Box->X + Game->vxOff) / Game->VirtualRatioX;
	const float boxRight = (list.Box->X + list.Box->W + Game->vxOff) / Game->VirtualRatioX;
	const std::string ellipsis = "\xE2\x80\xA6";
	for (size_t i = 0; i < rows.size(); ++i) {
		SCOPED_TRACE(names[i].substr(0, 12));
		EXPECT_GE(rows[i].left, boxLeft);
		EXPECT_LE(rows[i].right, boxRight);
		const bool whole = names[i].size() < oneByteLetters.size() / 2;
		if (whole) {
			EXPECT_EQ(rows[i].text, names[i]);
			continue;
		}
		// Cut after a whole letter: what stands before the ellipsis begins the name byte for byte.
		ASSERT_GT(rows[i].text.size(), ellipsis.size());
		EXPECT_EQ(rows[i].text.substr(rows[i].text.size() - ellipsis.size()), ellipsis);
		const std::string kept = rows[i].text.substr(0, rows[i].text.size() - ellipsis.size());
		EXPECT_EQ(names[i].rfind(kept, 0), 0u) << rows[i].text;
	}

	// A double click on the cut row of two-byte letters chooses that player, by the whole name.
	ClickRow(list, 5);
	Frame();
	ClickRow(list, 5);
	ASSERT_TRUE(RunUntil([] { return !TitleScreen->PlayerManager; }));
	ASSERT_TRUE(Game->CurrentProfile);
	EXPECT_EQ(Game->CurrentProfile->Name, twoByteLetters);
	EXPECT_EQ(Game->ProfileName, twoByteLetters);
}

// The welcome line of the title is given 280 pixels. A player chosen in Change Player whose name is far wider than
// that, in wide one-byte or two-byte letters, is greeted at no less than three quarters of the line's own size and
// the name cut after a whole letter with an ellipsis, every letter inside those pixels. Names that fit are greeted
// as they always were: whole at the line's own size, or whole and smaller when a little too wide.
TEST_F(ChangePlayerTest, TheWelcomeLineOfALongNameStaysReadableInsideItsWidth) {
	const float width = 280;
	const std::string greeting = GameText->FindString("Welcome") + " ";
	const float ownScale = 0.8f;
	std::string slightlyTooWide;
	while (FontGUI->StringWidth(greeting + slightlyTooWide) * ownScale <= width * 1.2)
		slightlyTooWide += 'M';
	std::string twoByteLetters;
	for (int i = 0; i < 100; ++i)
		twoByteLetters += "\xC3\x96";
	const std::string wide(200, 'W');
	for (const std::string& name : {wide, twoByteLetters, slightlyTooWide})
		WriteProfile(name);
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	ASSERT_EQ(TitleScreen->WelcomeFontScale, ownScale);

	struct Case {
		std::string name;
		// The scale of a line drawn whole; 0 for one that is cut.
		float wholeAt;
	};
	for (const Case& c :
	     {Case{wide, 0}, Case{twoByteLetters, 0},
	      Case{slightlyTooWide, width / static_cast<float>(FontGUI->StringWidth(greeting + slightlyTooWide))},
	      Case{"Tester", ownScale}}) {
		SCOPED_TRACE(c.name.substr(0, 12));
		ASSERT_TRUE(OpenChangePlayer());
		const TListBox& list = *TitleScreen->PlayerManager->ListBox;
		const auto row = std::find(list.Strings.begin(), list.Strings.end(), c.name);
		ASSERT_NE(row, list.Strings.end());
		const int index = static_cast<int>(row - list.Strings.begin());
		ClickRow(list, index);
		Frame();
		ClickRow(list, index);
		ASSERT_TRUE(RunUntil([] { return !TitleScreen->PlayerManager; }));
		ASSERT_EQ(Game->CurrentProfile->Name, c.name);
		ASSERT_TRUE(TitleScreen->Welcome);
		Shot("welcome-" + std::to_string(c.name.size()));

		const Row line = WelcomeDrawn();
		// The line is measured by its letters' advances; a glyph's picture may reach a pixel past them.
		const float middle = TitleScreen->Welcome->X, overhang = 1;
		EXPECT_GE(line.left, (middle - width / 2 - overhang + Game->vxOff) / Game->VirtualRatioX);
		EXPECT_LE(line.right, (middle + width / 2 + overhang + Game->vxOff) / Game->VirtualRatioX);
		// Spaces draw nothing.
		std::string whole = greeting + c.name;
		std::erase(whole, ' ');
		if (c.wholeAt > 0) {
			EXPECT_EQ(line.text, whole);
			EXPECT_FLOAT_EQ(line.smallestScale, c.wholeAt);
			continue;
		}
		EXPECT_GE(line.smallestScale, ownScale * 0.75f - 1e-4f);
		const std::string ellipsis = "\xE2\x80\xA6";
		ASSERT_GT(line.text.size(), ellipsis.size());
		EXPECT_EQ(line.text.substr(line.text.size() - ellipsis.size()), ellipsis);
		const std::string kept = line.text.substr(0, line.text.size() - ellipsis.size());
		EXPECT_EQ(whole.rfind(kept, 0), 0u) << line.text;
		EXPECT_GT(kept.size(), whole.size() - c.name.size() + 4) << line.text;
	}
}

} // namespace
