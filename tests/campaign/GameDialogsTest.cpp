// The game's dialogs after the real start-up: each builder's dialog lies on the screen with its texts inside its
// panel, and answers with the result its callers read (messages, the confirmation, the difficulty choice, the
// name prompt with its refusals and its follow-up, the more-games list, the mini-map with its restart
// question), the loot layout and its limits, and the goals dialog with no goal.

#include "campaign/GameDialogs.h"

#include "campaign/ChooseModeDialog.h"
#include "campaign/DialogGoals.h"
#include "campaign/DialogLoot.h"
#include "campaign/DialogMiniMap.h"
#include "campaign/DialogMoreGames.h"
#include "campaign/GameState.h"
#include "duel/CollectibleCard.h"
#include "platform/Input.h"
#include "shell/GameImage.h"
#include "shell/InputTables.h"
#include "table/Goal.h"
#include "toolkit/BitmapFont.h"
#include "table/GoalsDisplay.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "platform/Files.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Button.h"
#include "toolkit/DialogTextInput.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"
#include "toolkit/ListBox.h"
#include "toolkit/MousePointer.h"
#include "toolkit/PlayerManager.h"
#include "toolkit/TextInput.h"
#include "toolkit/ToolTip.h"

#include <algorithm>
#include <fstream>

namespace {

// Runs the dialogs without a game loop: one Manage call is one tick, and the value it returns is
// what a caller of the dialog would act on. Input goes in through shared globals, namely the key
// counts, the ring of typed characters and Game->Mouse, so it has to be set before the tick that
// should see it. The usual order is to build, Arrive, check the layout, give the input, read
// ResultOf and then Kill. SaveData and gameMode are shared as well, so the tests set the values
// they depend on first.
class GameDialogsTest : public StartedGameTest {
protected:
	static void Hit(int key) { KeyHitCounts[static_cast<size_t>(key)] = 1; }
	static void Type(const std::string& text) {
		// The write counter keeps growing and only the index wraps, so the 257th character lands
		// in slot 0 again. Characters wait for as long as the read and write counters differ,
		// which is what TypeInto watches.
		for (char c : text) TypedChars[static_cast<size_t>(TypedCharsWritten++ % 256)] = c;
	}
	// Ticks while typed characters wait, and a few more; every result.
	static std::vector<int> TypeInto(TDialog& dialog, const std::string& text) {
		Type(text);
		std::vector<int> results;
		// At least four ticks run even if the characters are taken sooner. Beyond that the loop
		// ends only when the ring is drained, so the dialog, or a prompt nested in it, must be one
		// that reads typed characters.
		for (int i = 0; i < 4 || TypedCharsRead != TypedCharsWritten; i++) results.push_back(dialog.Manage());
		return results;
	}
	static void ClickButton(const TDialog& dialog, const std::string& name) {
		auto button = dialog.Menu->FindButton(name);
		// A failed ASSERT leaves only this helper, not the test that called it, so the test goes
		// on without a click and fails again on its result.
		ASSERT_TRUE(button) << name;
		Game->Mouse->x = static_cast<int>(button->x + static_cast<float>(button->w) / 2);
		Game->Mouse->y = static_cast<int>(button->y + static_cast<float>(button->h) / 2);
		// Old hits are cleared first so that this press is the only one, and the totals are worked
		// out last so that they include it.
		Game->Mouse->ClearMouseHit();
		Game->Mouse->h1 = 1;
		Game->Mouse->CalcButtonTotals();
	}
	// Ticks until the arrival has ended.
	static void Arrive(TDialog& dialog) {
		// A dialog must not answer while it slides in, hence the 0 expected of each tick. The
		// limit of 100 ticks keeps a dialog that never settles from hanging the run; the check
		// after the loop then reports it.
		for (int i = 0; i < 100 && dialog.Transitioning == 1; i++) EXPECT_EQ(dialog.Manage(), 0);
		ASSERT_EQ(dialog.Transitioning, 0);
	}
	// Ticks until Manage reports; the result, or 0 after a second.
	static int ResultOf(TDialog& dialog) {
		// Any nonzero value ends the wait, -1 included. A 0 means that all 200 ticks passed
		// without an answer, which the mini-map test uses to show that a refused restart reports
		// nothing.
		for (int i = 0; i < 200; i++)
			if (int result = dialog.Manage()) return result;
		return 0;
	}
	// The dialog lies on the screen, its title and body inside its panel and its buttons on its panel.
	static void ExpectLaidOut(TDialog& dialog, const std::string& what) {
		EXPECT_GE(dialog.x, 0) << what;
		EXPECT_GE(dialog.y, 0) << what;
		EXPECT_LE(dialog.x + dialog.w, VirtualWidth) << what;
		EXPECT_LE(dialog.y + dialog.h, VirtualHeight) << what;
		if (dialog.Caption && !dialog.Caption->Text.empty()) {
			const auto& caption = *dialog.Caption;
			// A wrapped caption is as wide as its widest line. The font measures that line
			// unscaled, so the label's Scale is multiplied in here; an unwrapped caption gives its
			// own width.
			const float width = caption.WordWrap > 0 && caption.BitmapFont
			                        ? static_cast<float>(caption.BitmapFont->StringWidth(caption.GetWidestLine())) *
			                              caption.Scale
			                        : dialog.Caption->CalcWidth();
			EXPECT_LE(width, static_cast<float>(dialog.w)) << what;
			// With CentreVertically set, Y is the middle of the text and not its top: Y 500 and a
			// height of 80 give a top of 460 and a bottom of 540.
			const float top = dialog.Caption->Y - (dialog.Caption->CentreVertically ? dialog.Caption->CalcHeight() / 2 : 0);
			EXPECT_GE(top, static_cast<float>(dialog.y)) << what;
			EXPECT_LE(top + dialog.Caption->CalcHeight(), static_cast<float>(dialog.y + dialog.h)) << what;
		}
		if (dialog.TextHeader) {
			EXPECT_LE(dialog.TextHeader->CalcWidth(), 270.5f) << what;
			EXPECT_GT(dialog.TextHeader->Y, static_cast<float>(dialog.y)) << what;
		}
		for (const auto& button : dialog.Menu->Buttons) {
			EXPECT_GE(button->x, static_cast<float>(dialog.x)) << what << " " << button->name;
			EXPECT_LE(button->x + static_cast<float>(button->w), static_cast<float>(dialog.x + dialog.w))
			    << what << " " << button->name;
			EXPECT_GE(button->y, static_cast<float>(dialog.y)) << what << " " << button->name;
			EXPECT_LE(button->y + static_cast<float>(button->h), static_cast<float>(dialog.y + dialog.h))
			    << what << " " << button->name;
		}
	}
};

TEST_F(GameDialogsTest, MessagesSlideInAndAnswerOnceTheyHaveSlidOut) {
	const std::string body = GameText->FindString("StoryMessageText0");
	// The order matters: after the loop, entry 4 is read as the error box and entry 1 as the
	// picture message built with an empty header. The list also keeps the dialogs alive, so their
	// labels can still be read after Kill.
	std::vector<std::shared_ptr<TDialogOK>> dialogs = {
	    CreateMessageDialog("Header", body, "", ""), CreatePictureDialog("", body, "Default", ""),
	    CreatePictureDialog("Header", body, "", ""), CreateExpandedMessageDialog("Header", body, "Hint_Bomb", ""),
	    CreateErrorDialog(GameText->FindString("Profile Exists"))};
	for (size_t i = 0; i < dialogs.size(); i++) {
		auto& dialog = *dialogs[i];
		EXPECT_EQ(dialog.Active, 1);
		EXPECT_EQ(dialog.Transitioning, 1) << "slides in";
		EXPECT_FLOAT_EQ(dialog.DimBackground, 0.5f);
		Arrive(dialog);
		ExpectLaidOut(dialog, "message " + std::to_string(i));
		EXPECT_EQ(Game->IgnoreEscapeKey, 1);
		Hit(plat::VK_ESCAPE);
		EXPECT_EQ(ResultOf(dialog), 1);
		// The answer is given for one tick only and the next tick returns 0 again, so a caller has
		// to act on the first nonzero result it sees.
		EXPECT_EQ(dialog.Manage(), 0);
		dialog.Kill();
	}
	EXPECT_EQ(dialogs[4]->TextHeader->Text, GameText->FindString("Error"));
	EXPECT_FALSE(dialogs[1]->TextHeader) << "a picture message without a header has none";
}

TEST_F(GameDialogsTest, TheConfirmationAnswersYesAndNo) {
	struct Case {
		int key;
		const char* button;
		int result;
	};
	// A case uses either a key or a button; 0 and the empty name stand for none. Key 89 answers as
	// Yes does and 78 as No does, and Escape counts as a refusal. Each case builds a new dialog,
	// since an answer ends the one it was given to.
	for (Case c : {Case{89, "", 1}, Case{78, "", -1}, Case{plat::VK_ESCAPE, "", -1}, Case{0, "Yes", 1},
	               Case{0, "No", -1}}) {
		auto dialog = CreateConfirmDialog(GameText->FindString("Restart Chapter Body"));
		Arrive(*dialog);
		ExpectLaidOut(*dialog, "confirm");
		if (c.key) Hit(c.key);
		if (*c.button) ClickButton(*dialog, c.button);
		EXPECT_EQ(ResultOf(*dialog), c.result) << c.key << c.button;
		dialog->Kill();
	}
}

TEST_F(GameDialogsTest, TheDifficultyChoiceSetsTheModeItAnswers) {
	struct Case {
		int key;
		const char* button;
		int result, mode;
	};
	// The result and the mode are different numbers: Yes answers 1 and sets mode 0, No answers -1
	// and sets mode 1, and Relaxed is 2 in both. Escape is no cancel that leaves the mode alone;
	// it sets mode 1 just as No does.
	for (Case c : {Case{plat::VK_ESCAPE, "", -1, 1}, Case{78, "", -1, 1}, Case{89, "", 1, 0},
	               Case{plat::VK_RETURN, "", 1, 0}, Case{0, "Relaxed", 2, 2}, Case{0, "No", -1, 1}}) {
		// No case expects 5, so a dialog that answered without setting the mode would be caught.
		gameMode = 5;
		auto dialog = CreateChooseModeDialog("Choose", GameText->FindString("Choose Difficulty Dialog"));
		Arrive(*dialog);
		ExpectLaidOut(*dialog, "mode");
		if (c.key) Hit(c.key);
		if (*c.button) ClickButton(*dialog, c.button);
		EXPECT_EQ(ResultOf(*dialog), c.result) << c.key << c.button;
		EXPECT_EQ(gameMode, c.mode) << c.key << c.button;
		dialog->Kill();
	}
	auto relaxed = CreateChooseModeDialog("Choose", "");
	// Screen y grows downwards, so a smaller y is a higher button.
	auto top = [&](const char* name) { return relaxed->Menu->FindButton(name)->y; };
	EXPECT_LT(top("Relaxed"), top("Yes"));
	EXPECT_LT(top("Yes"), top("No")) << "Relaxed, Normal, Hard from the top";
}

TEST_F(GameDialogsTest, TheNamePromptRefusesBlankAndTakenNamesThenAsksTheDifficulty) {
	// The argument decides whether there is a Cancel button: 0 leaves it out, 1 adds it.
	auto titlePrompt = CreateEnterNameDialog(0);
	EXPECT_FALSE(titlePrompt->Menu->FindButton("Cancel"));
	auto ok = titlePrompt->Menu->FindButton("OK");
	EXPECT_EQ(static_cast<int>(ok->x), (VirtualWidth - ok->w) / 2) << "the OK row is centred on OK alone";
	titlePrompt->Kill();

	// One byte is enough here, because the prompt refuses the name for the file's existence and
	// does not need a readable profile in it.
	WriteUserFile("profiles/Taken.dat", "x");
	Game->ProfilePath = userFolder + "profiles/";
	auto prompt = CreateEnterNameDialog(1);
	ASSERT_TRUE(prompt->Menu->FindButton("Cancel"));
	Arrive(*prompt);
	ExpectLaidOut(*prompt, "name");
	for (int result : TypeInto(*prompt, "  \r")) EXPECT_EQ(result, 0);
	EXPECT_FALSE(prompt->DialogOK) << "blank is refused silently";

	// The two backspaces remove the two spaces left from the refused blank name; without them the
	// text would not be the bare name.
	for (int result : TypeInto(*prompt, "\b\btaken\r")) EXPECT_EQ(result, 0);
	ASSERT_TRUE(prompt->DialogOK) << "a taken name, in any case, opens the error box";
	EXPECT_EQ(prompt->DialogOK->Caption->Text, GameText->FindString("Profile Exists"));
	Arrive(*prompt->DialogOK);
	Hit(plat::VK_RETURN);
	// The key is meant for the error box, but the prompt is what gets ticked: it passes the tick
	// on to its box and lets go of it once the box has answered.
	for (int i = 0; i < 100 && prompt->DialogOK; i++) prompt->Manage();
	ASSERT_FALSE(prompt->DialogOK);

	// Five backspaces wipe the five letters of the refused name. Then "new/one" loses its slash
	// and gets a capital, which gives "Newone".
	TypeInto(*prompt, "\b\b\b\b\bnew/one\r");
	EXPECT_EQ(prompt->TextInput->Text, "Newone") << "the slash is banned";
	ASSERT_TRUE(prompt->OKClickedDialog) << "an accepted name opens the difficulty choice";
	auto mode = std::dynamic_pointer_cast<TChooseModeDialog>(prompt->OKClickedDialog);
	ASSERT_TRUE(mode);
	Arrive(*mode);
	ClickButton(*mode, "Relaxed");
	// The click is aimed at the nested dialog while the result is read from the prompt. Relaxed
	// makes the difficulty dialog answer 2 on its own, yet the prompt reports 1; the choice itself
	// is found in gameMode.
	EXPECT_EQ(ResultOf(*prompt), 1) << "the prompt closes once the difficulty is chosen";
	EXPECT_EQ(gameMode, 2);
	prompt->Kill();
}

// The profile manager over a profiles folder that holds these players, the first one current.
class PlayerManagerTest : public GameDialogsTest {
protected:
	void UsePlayers(const std::vector<std::string>& names) {
		Game->ProfilePath = userFolder + "profiles/";
		// The folder has to be set before the first profile is selected. Each call makes its
		// profile current, so after Bea and Ada it would be Ada; the last line goes back to Bea.
		// The list of names must not be empty, as front() needs an entry.
		for (const auto& name : names) SelectProfile(name);
		SelectProfile(names.front());
	}
	static void Highlight(TPlayerManager& manager, const std::string& name) {
		const auto& names = manager.ListBox->Strings;
		const auto found = std::find(names.begin(), names.end(), name);
		ASSERT_NE(found, names.end()) << name;
		// The index is looked up by name because the list is sorted and does not follow the order
		// in which the players were made.
		manager.ListBox->SetIndex(static_cast<int>(found - names.begin()));
	}
	bool ProfileFileExists(const std::string& name) const {
		return plat::FileType(plat::ResolvePath(Game->ProfilePath + name + ".dat")) != plat::FILETYPE_NONE;
	}
};

TEST_F(PlayerManagerTest, CreatingAPlayerMakesItsFileAndSelectsIt) {
	UsePlayers({"Bea", "Ada"});
	// UsePlayers left Bea current, so this shows that the highlight follows the current player and
	// not the one named first.
	SelectProfile("Ada");
	auto manager = CreatePlayerManager();
	ExpectLaidOut(*manager, "manager");
	EXPECT_EQ(manager->ListBox->Strings, (std::vector<std::string>{"Ada", "Bea"})) << "in alphabetical order";
	EXPECT_EQ(manager->ListBox->Value, "Ada") << "the current player is highlighted";
	const auto& box = *manager->ListBox->Box;
	EXPECT_NEAR(box.H, 6.0f * static_cast<float>(manager->ListBox->LineHeight), 0.5f) << "six lines high";
	EXPECT_GE(box.X, static_cast<float>(manager->x));
	EXPECT_LE(box.Y + box.H, manager->Menu->y) << "the list stands above the buttons";

	ClickButton(*manager, "Create");
	for (int i = 0; i < 5 && !manager->EnterName; i++) EXPECT_EQ(manager->Manage(), 0);
	ASSERT_TRUE(manager->EnterName);
	Arrive(*manager->EnterName);
	// The text is typed into the manager, which hands its ticks down to the name prompt it has
	// open.
	TypeInto(*manager, "cara?:\r");
	ASSERT_TRUE(manager->EnterName);
	EXPECT_EQ(manager->EnterName->TextInput->Text, "Cara") << "capitalised as typed; ? and : cannot be typed";
	auto mode = manager->EnterName->OKClickedDialog;
	ASSERT_TRUE(mode) << "the difficulty is asked as for the first player";
	Arrive(*mode);
	ClickButton(*mode, "Yes");
	// One click climbs three levels: the difficulty dialog answers the name prompt, the prompt
	// answers the manager, and the manager reports 1 with the new profile already current.
	EXPECT_EQ(ResultOf(*manager), 1) << "a new player is accepted at once";
	EXPECT_EQ(Game->CurrentProfile->Name, "Cara");
	EXPECT_EQ(Game->ProfileName, "Cara");
	EXPECT_TRUE(ProfileFileExists("Cara"));
	manager->Kill();
}

// The manager's New prompt refuses every character the first start's prompt refuses, those of two and three bytes
// in UTF-8 as well as the plain ones: each typed after a letter into both prompts leaves the letter alone.
TEST_F(PlayerManagerTest, TheNewPromptRefusesWhatTheFirstStartsPromptRefuses) {
	UsePlayers({"Ada"});
	auto manager = CreatePlayerManager();
	ClickButton(*manager, "Create");
	for (int i = 0; i < 5 && !manager->EnterName; i++)
		EXPECT_EQ(manager->Manage(), 0);
	ASSERT_TRUE(manager->EnterName);
	Arrive(*manager->EnterName);
	auto title = CreateEnterNameDialog(0);
	Arrive(*title);
	// "[", "#", "_", "£", "€", "Ÿ", "ÿ", "Ý", "ý" as the keyboard hands them over, one character each.
	for (int character : {0x5B, 0x23, 0x5F, 0xA3, 0x20AC, 0x178, 0xFF, 0xDD, 0xFD}) {
		// Both prompts read the same ring, so one is typed into and drained before the other is
		// ticked; otherwise it could take characters meant for its neighbour.
		for (TDialog* prompt : {static_cast<TDialog*>(manager.get()), static_cast<TDialog*>(title.get())}) {
			// Two backspaces clear the X of the round before and also a character that was wrongly
			// let through, so one failure does not spoil the next round. The codes go straight
			// into the ring because Type works char by char and could not carry one such as
			// 0x20AC.
			for (int typed : {static_cast<int>('\b'), static_cast<int>('\b'), static_cast<int>('X'), character})
				TypedChars[static_cast<size_t>(TypedCharsWritten++ % 256)] = typed;
			for (int i = 0; i < 4 || TypedCharsRead != TypedCharsWritten; i++)
				prompt->Manage();
		}
		EXPECT_EQ(manager->EnterName->TextInput->Text, "X") << "the manager's prompt, character " << character;
		EXPECT_EQ(title->TextInput->Text, "X") << "the first start's prompt, character " << character;
	}
	title->Kill();
	manager->Kill();
}

TEST_F(PlayerManagerTest, OKSwitchesToTheHighlightedPlayerWithItsProgress) {
	UsePlayers({"Bea", "Ada"});
	// Bea is current at this point, so the marker 321 goes into her save. Selecting Ada must
	// replace the loaded data, or the later check for 321 would pass without any switch.
	SaveData->goldCollected = 321;
	Game->CurrentProfile->Save();
	SelectProfile("Ada");
	ASSERT_NE(SaveData->goldCollected, 321);

	auto manager = CreatePlayerManager();
	Highlight(*manager, "Bea");
	ClickButton(*manager, "OK");
	EXPECT_EQ(ResultOf(*manager), 1);
	EXPECT_EQ(Game->CurrentProfile->Name, "Bea");
	EXPECT_EQ(SaveData->goldCollected, 321) << "the chosen player's progress is loaded";
	manager->Kill();

	manager = CreatePlayerManager();
	Hit(plat::VK_ESCAPE);
	EXPECT_EQ(ResultOf(*manager), -1) << "Esc cancels";
	EXPECT_EQ(Game->CurrentProfile->Name, "Bea");
	manager->Kill();
}

TEST_F(PlayerManagerTest, DeletingAsksFirstKeepsOnePlayerAndMovesTheHighlight) {
	UsePlayers({"Ada", "Bea", "Cid"});
	auto manager = CreatePlayerManager();
	// A copy and not a reference, because the entry is gone from the list by the time its file is
	// looked for.
	const std::string last = manager->ListBox->Strings.back();
	Highlight(*manager, last);
	Hit(plat::VK_DELETE);
	manager->Manage();
	ASSERT_TRUE(manager->DialogYesNo) << "Delete asks first";
	EXPECT_EQ(manager->DialogYesNo->Caption->Text, GameText->FindString("Confirm Delete"));
	Arrive(*manager->DialogYesNo);
	ClickButton(*manager->DialogYesNo, "No");
	// The manager is ticked and not the question, since only the manager can drop the question
	// after its answer.
	for (int i = 0; i < 100 && manager->DialogYesNo; i++) manager->Manage();
	EXPECT_TRUE(ProfileFileExists(last)) << "No keeps the player";

	ClickButton(*manager, "Delete");
	for (int i = 0; i < 5 && !manager->DialogYesNo; i++) manager->Manage();
	ASSERT_TRUE(manager->DialogYesNo);
	Arrive(*manager->DialogYesNo);
	ClickButton(*manager->DialogYesNo, "Yes");
	for (int i = 0; i < 100 && manager->DialogYesNo; i++) manager->Manage();
	EXPECT_FALSE(ProfileFileExists(last));
	ASSERT_EQ(manager->ListBox->Strings.size(), 2u);
	// The highlight stood on index 2 of three entries; with two left, the highest valid index is
	// 1.
	EXPECT_EQ(manager->ListBox->Index, 1) << "the highlight moves up to the new last entry";

	// Deleting the current player too and cancelling makes the one player left current.
	const auto& names = manager->ListBox->Strings;
	Highlight(*manager, std::find(names.begin(), names.end(), "Ada") != names.end() ? "Ada" : names.front());
	// Called directly, this acts on the highlighted entry just as the key and the button do. With
	// two players left it asks the question; the second call below, with one left, opens a message
	// box instead.
	manager->DeleteProfileCheck();
	ASSERT_TRUE(manager->DialogYesNo);
	Arrive(*manager->DialogYesNo);
	ClickButton(*manager->DialogYesNo, "Yes");
	for (int i = 0; i < 100 && manager->DialogYesNo; i++) manager->Manage();
	manager->DeleteProfileCheck();
	ASSERT_EQ(manager->ListBox->Strings.size(), 1u);
	ASSERT_TRUE(manager->DialogOK) << "the only player cannot be deleted";
	EXPECT_EQ(manager->DialogOK->Caption->Text, GameText->FindString("Cannot Delete"));
	Arrive(*manager->DialogOK);
	Hit(plat::VK_RETURN);
	for (int i = 0; i < 100 && manager->DialogOK; i++) manager->Manage();
	ClickButton(*manager, "Cancel");
	EXPECT_EQ(ResultOf(*manager), -1);
	EXPECT_EQ(Game->CurrentProfile->Name, manager->ListBox->Strings.front());
	EXPECT_EQ(Game->ProfileName, Game->CurrentProfile->Name);
	manager->Kill();
}

TEST_F(PlayerManagerTest, NoSeventhPlayerCanBeCreated) {
	UsePlayers({"Ada", "Bea", "Cid", "Dot", "Eve", "Fay"});
	auto manager = CreatePlayerManager();
	ClickButton(*manager, "Create");
	// The limit of six is checked on the click itself, so the message box comes up in place of the
	// name prompt and no name is asked for.
	for (int i = 0; i < 5 && !manager->DialogOK; i++) manager->Manage();
	ASSERT_TRUE(manager->DialogOK);
	EXPECT_EQ(manager->DialogOK->Caption->Text, GameText->FindString("Cannot Create"));
	EXPECT_FALSE(manager->EnterName);
	manager->Kill();
}

TEST_F(GameDialogsTest, TheMoreGamesListAnswersWithTheGameChosen) {
	struct Case {
		const char* button;
		int result;
	};
	// A chosen game answers 10 plus its number, so Game2 gives 12. That keeps the choices apart
	// from the plain 1 of OK and Escape.
	for (Case c : {Case{"Game1", 11}, Case{"Game2", 12}, Case{"Game3", 13}, Case{"OK", 1}, Case{"", 1}}) {
		auto dialog = CreateMoreGamesDialog();
		Arrive(*dialog);
		ExpectLaidOut(*dialog, "more games");
		if (*c.button) {
			ClickButton(*dialog, c.button);
		} else {
			Hit(plat::VK_ESCAPE);
		}
		EXPECT_EQ(ResultOf(*dialog), c.result) << c.button;
		dialog->Kill();
	}
}

TEST_F(GameDialogsTest, TheMiniMapPicksAHandClosesOrRestartsTheChapter) {
	SaveData->hand = 0;
	auto idle = CreateMiniMapDialog(1);
	EXPECT_FALSE(idle->Menu->FindButton("RestartChapter")) << "no chapter in progress";
	Arrive(*idle);
	ExpectLaidOut(*idle, "mini-map");
	Hit(plat::VK_ESCAPE);
	EXPECT_EQ(ResultOf(*idle), 1);
	// Closing and picking a hand both answer 1; only selectedNodeID tells them apart, and -1 means
	// that nothing was picked.
	EXPECT_EQ(idle->selectedNodeID, -1);
	idle->Kill();

	// A map of two hands: hand 1 completed, hand 2 open.
	std::ofstream(home + "/Chapter1.txt") << "1,300,400,0\n2,500,400,0,1\n";
	// Hand n is kept at index n - 1, so these two lines describe hands 1 and 2 of the file above.
	SaveData->subLevelsUnlocked[0] = 2;
	SaveData->subLevelsUnlocked[1] = 1;
	auto pick = CreateMiniMapDialog(1);
	// The nodes the builder loaded are dropped and the path is turned to the test's folder before
	// Load reads the two-line chapter file from there.
	pick->mapNodes->clear();
	pick->mapNodes->path = home + "/";
	pick->Load(1);
	ASSERT_EQ(pick->mapNodes->size(), 2u);
	Arrive(*pick);
	// Node positions count from the dialog's corner: the file puts hand 2 at 500,400, so the
	// pointer goes to that offset from the panel's x and y.
	Game->Mouse->x = pick->x + 500;
	Game->Mouse->y = pick->y + 400;
	Game->Mouse->ClearMouseHit();
	Game->Mouse->h1 = 1;
	Game->Mouse->CalcButtonTotals();
	EXPECT_EQ(ResultOf(*pick), 1);
	EXPECT_EQ(pick->selectedNodeID, 2);
	pick->Kill();

	// A nonzero hand means that a chapter is in progress, which is what brings the restart button.
	SaveData->hand = 3;
	for (int answer : {-1, 1}) {
		auto restart = CreateMiniMapDialog(1);
		ASSERT_TRUE(restart->Menu->FindButton("RestartChapter"));
		Arrive(*restart);
		ExpectLaidOut(*restart, "mini-map with restart");
		ClickButton(*restart, "RestartChapter");
		EXPECT_EQ(restart->Manage(), 0);
		ASSERT_TRUE(restart->YesNoDialog);
		Arrive(*restart->YesNoDialog);
		Hit(answer == 1 ? 89 : 78);
		const int result = ResultOf(*restart);
		if (answer == 1) {
			EXPECT_EQ(result, 2) << "a confirmed restart";
		} else {
			EXPECT_EQ(result, 0) << "a refused restart leaves the mini-map open";
			EXPECT_FALSE(restart->YesNoDialog);
			EXPECT_EQ(restart->Active, 1);
		}
		restart->Kill();
	}
	// SaveData outlives this test's dialogs, so the hand goes back to no chapter in progress.
	SaveData->hand = 0;
}

TEST_F(GameDialogsTest, TheLootRowIsCentredAndTakesOneToFourCards) {
	const auto card = std::make_shared<TCollectibleCard>();
	card->smallImageName = "Gold_Small";
	for (int n = 1; n <= 4; n++) {
		auto dialog = TDialogLoot::Create("", nullptr, 0, 0, 0, "button");
		ASSERT_TRUE(dialog->SetImages(std::vector<std::shared_ptr<TCollectibleCard>>(static_cast<size_t>(n), card)));
		EXPECT_EQ(dialog->slots, n);
		const int lastX = n == 1 ? dialog->PictureX : n == 2 ? dialog->Picture2X : n == 3 ? dialog->Picture3X
		                                                                                   : dialog->Picture4X;
		// The row runs from the first card's left edge to the last card's right edge, 400 further
		// on, and its middle must be the screen's middle. The tolerance of 1 allows for integer
		// halving.
		EXPECT_NEAR((dialog->PictureX + lastX + 400) / 2, VirtualWidth / 2, 1) << n << " cards are centred";
		EXPECT_EQ(dialog->PictureY, VirtualHeight / 2 - (n == 3 ? 303 : 302));
		dialog->CalcAll();
		EXPECT_EQ(dialog->w, dialog->Background->w) << "the panel of " << n << " cards";
		dialog->Kill();
	}
	auto dialog = TDialogLoot::Create("", nullptr, 0, 0, 0, "button");
	ASSERT_TRUE(dialog->SetImages({nullptr, card, card, card}));
	EXPECT_EQ(dialog->slots, 4) << "the count is the list's";
	EXPECT_EQ(dialog->cards.size(), 3u) << "what is not an item card takes no slot";
	// The spacing follows the four slots and not the three cards kept, so a dropped entry does not
	// change the layout.
	EXPECT_EQ(dialog->Picture2X - dialog->PictureX, 400 + TDialogLoot::CardGap(4));
	EXPECT_THROW(dialog->SetImages({}), std::exception) << "no card is fatal";
	EXPECT_THROW(dialog->SetImages(std::vector<std::shared_ptr<TCollectibleCard>>(5, card)), std::exception);
	dialog->Kill();
}

TEST_F(GameDialogsTest, TheGoalsDialogWithNoGoalDrawsNoLabel) {
	// The count is cleared before the dialog is built, because the labels are already checked
	// straight after building.
	ChapterGoalCount = 0;
	auto dialog = CreateGoalsDialog(-1);
	ASSERT_TRUE(dialog->goalsDisplay);
	EXPECT_FALSE(dialog->goalsDisplay->goal1Label);
	Arrive(*dialog);
	// The dialog as a whole still draws and reports 1; only the empty goal slot reports 0.
	EXPECT_EQ(dialog->Draw(), 1);
	EXPECT_EQ(dialog->goalsDisplay->DrawGoal(nullptr, 1), 0) << "a slot with no goal draws nothing";
	Hit(plat::VK_RETURN);
	EXPECT_EQ(ResultOf(*dialog), 1);
	dialog->Kill();
}

TEST_F(GameDialogsTest, ToolTipBuildersUseTheirPictureAndDelay) {
	std::shared_ptr<TToolTip> tip, large;
	CreateToolTip(tip, 1, 12, 7);
	CreateLargeToolTip(large, 0);
	ASSERT_TRUE(tip && large);
	EXPECT_EQ(tip->CollideCounterMax, 25);
	EXPECT_EQ(tip->MouseMustBeStatic, 1);
	EXPECT_EQ(tip->TextDrawWidth, 242);
	EXPECT_EQ(tip->AlwaysShowAboveMouse, 1);
	// The last two arguments, 12 and 7, come back as the offset and the gap. The large tip is
	// given neither, so its gap of -9 comes from its builder.
	EXPECT_EQ(tip->XOffset, 12);
	EXPECT_EQ(tip->GapFromMouse, 7);
	// The large parchment's words run across all but its margins, on up to three lines.
	EXPECT_EQ(large->TextDrawWidth, 330);
	EXPECT_EQ(large->maxLines, 3);
	EXPECT_EQ(large->LeftBorder, 45);
	EXPECT_EQ(large->GapFromMouse, -9);
	EXPECT_NE(tip->image, large->image);
}

} // namespace
