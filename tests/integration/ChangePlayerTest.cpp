// The title's Change Player dialog with names as long as a player's name may be (200 bytes, the most a profile's
// files can be named by), in one-byte and two-byte letters: every row is drawn inside the list, one a little too wide
// for it smaller, and one that still does not fit cut after a whole letter and ended with an ellipsis, while a click
// on a cut row chooses the whole name. With KARNWYTH_SHOTS naming a folder the dialog is kept there as a picture.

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
#include "toolkit/ListBox.h"
#include "toolkit/Menu.h"
#include "toolkit/PlayerManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What a row of the list shows: the letters its glyphs draw, in order, and how far they reach on the screen.
struct Row {
	std::string text;
	float left = 1e9f, right = -1e9f;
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
			Row& row = rows[static_cast<size_t>(index)];
			row.left = std::min(row.left, glyph.left);
			row.right = std::max(row.right, glyph.right);
			for (int slot = 1; slot < font.ArraySize; ++slot)
				if (font.width[static_cast<size_t>(slot)] > 0 &&
				    font.xPos[static_cast<size_t>(slot)] == recorded.call.srcX &&
				    font.yPos[static_cast<size_t>(slot)] == recorded.call.srcY) {
					row.text += plat::Utf8OfChar(slot < 256 ? slot : font.ID[static_cast<size_t>(slot)]);
					break;
				}
		}
		return rows;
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
	const auto openChangePlayer = [this] {
		RunUntil([] { return false; }, 30);
		const TButton& change = *TitleScreen->Menu->FindButton("changeplayer");
		Click(change.x + change.w / 2, change.y + change.h / 2);
		return RunUntil([] {
			return TitleScreen->PlayerManager && TitleScreen->PlayerManager->Active &&
			       !TitleScreen->PlayerManager->Transitioning;
		});
	};
	ASSERT_TRUE(openChangePlayer());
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
	ASSERT_TRUE(openChangePlayer());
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

} // namespace
