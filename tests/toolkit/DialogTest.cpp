// The stock dialogs: the close result on exactly one tick with and without a departure, the arrival that ignores
// keys, the slide offsets from each edge, the Esc key taken and given back (also when a dialog is killed while
// open), the yes/no keys, the layout with word wrap and with a background, and the text dialog's checks and
// follow-ups.

#include "toolkit/Dialog.h"

#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/InputTables.h"
#include "tests/support/World.h"
#include "tests/toolkit/FontFixture.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogTextInput.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/TextInput.h"

#include <algorithm>
#include <vector>

namespace {

// Runs dialogs tick by tick: create, give the caption a font, optionally set transitions, Start,
// then one Manage per tick, whose nonzero value is the answer. Input does not go through platform
// events; the helpers write straight into the key counts, the typed-character ring and the mouse
// state that the dialogs read. The font gives each character an advance of 10, so widths can be
// worked out by hand. TextDialogTest builds on the same helpers for dialogs with a text field.
class DialogTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		font = fontfixture::EvenFont(10, 20);
	}
	// Sets the count rather than adding to it, so one press is pending until a dialog reads or
	// flushes it.
	static void Hit(int key) { KeyHitCounts[static_cast<size_t>(key)] = 1; }
	// The write counter keeps growing and its remainder picks the slot: with 257 codes written,
	// the next goes to slot 1. A reader has to keep up, as slots are reused after 256 codes.
	static void Type(int code) { TypedChars[static_cast<size_t>(TypedCharsWritten++ % 256)] = code; }
	// Old hits are cleared before h1 is set, so this click is the one pending, and the totals are
	// worked out last so that they take it in.
	void ClickAt(float px, float py) {
		Game->Mouse->x = static_cast<int>(px);
		Game->Mouse->y = static_cast<int>(py);
		Game->Mouse->ClearMouseHit();
		Game->Mouse->h1 = 1;
		Game->Mouse->CalcButtonTotals();
	}
	// Reads the button's position at the time of the call, so the dialog must already be laid out.
	// A failed ASSERT leaves this helper but not the calling test.
	void ClickButton(const TDialog& dialog, const std::string& name) {
		auto button = dialog.Menu->FindButton(name);
		ASSERT_TRUE(button);
		ClickAt(button->x + 5, button->y + 5);
	}
	// Manage results of `ticks` ticks.
	static std::vector<int> Run(TDialog& dialog, int ticks) {
		std::vector<int> results;
		for (int i = 0; i < ticks; i++) results.push_back(dialog.Manage());
		return results;
	}
	// A width of 0 lets the dialog fit its caption. It is returned unstarted, so a test can still
	// set transitions or flags before Start.
	std::shared_ptr<TDialogOK> MakeOK(const std::string& text) {
		auto dialog = TDialogOK::Create(text, nullptr, 0, 0, 0, "");
		dialog->SetupCaption(nullptr, nullptr, nullptr, font);
		return dialog;
	}
	TBitmapFontPtr font;
};

TEST_F(DialogTest, WithoutTransitionsTheResultComesOnTheClosingTickOnly) {
	// Cleared first, so that the 1 seen after Start must come from the dialog.
	Game->IgnoreEscapeKey = 0;
	auto dialog = MakeOK("Hello");
	EXPECT_EQ(dialog->Manage(), 0) << "not started";
	EXPECT_EQ(dialog->Draw(), 0);
	dialog->Start();
	EXPECT_EQ(Game->IgnoreEscapeKey, 1);
	EXPECT_EQ(dialog->Manage(), 0);
	Hit(plat::VK_ESCAPE);
	EXPECT_EQ(dialog->Manage(), 1);
	EXPECT_EQ(Game->IgnoreEscapeKey, 0);
	EXPECT_EQ(dialog->Manage(), 0);
	EXPECT_EQ(dialog->Draw(), 0);

	auto second = MakeOK("Again");
	second->Start();
	Hit(plat::VK_RETURN);
	EXPECT_EQ(second->Manage(), 1) << "Enter presses the OK button";
}

TEST_F(DialogTest, ADepartureDelaysTheResultUntilItEnds) {
	auto dialog = MakeOK("Slide");
	// 200 milliseconds are 40 ticks of 5 each, for the arrival and for the departure; slide 1
	// comes in from the top.
	dialog->SetTransitions(200, 200, 0.5f, 0, 1, 1, 0);
	dialog->Start();
	ASSERT_EQ(dialog->Transitioning, 1);
	EXPECT_LT(dialog->OffsetY, -static_cast<float>(dialog->y)) << "starts above the screen";

	Hit(plat::VK_ESCAPE);
	EXPECT_EQ(dialog->Manage(), 0);
	EXPECT_EQ(KeyHitCounts[plat::VK_ESCAPE], 1) << "keys are not read while arriving";
	// Together with the Manage call above this makes the 40 ticks of the arrival.
	Run(*dialog, 39);
	EXPECT_EQ(dialog->Transitioning, 0) << "the arrival of 40 ticks has ended";
	EXPECT_FLOAT_EQ(dialog->OffsetY, 0);
	EXPECT_EQ(KeyHitCounts[plat::VK_ESCAPE], 0) << "input is flushed when the arrival ends";

	ClickButton(*dialog, "OK");
	EXPECT_EQ(dialog->Manage(), 0) << "the click starts the departure";
	EXPECT_EQ(dialog->Transitioning, 2);
	// The tick of the click does not count towards the departure, so the result comes 40 ticks
	// after it. The count below shows that no earlier tick reported it.
	auto leaving = Run(*dialog, 40);
	EXPECT_EQ(leaving.back(), 1) << "the result comes on the tick the departure ends";
	EXPECT_EQ(std::count(leaving.begin(), leaving.end(), 1), 1);
	EXPECT_EQ(dialog->Manage(), 0);
	EXPECT_EQ(dialog->Draw(), 0);
}

TEST_F(DialogTest, TheDimLayerFollowsTheTransitions) {
	auto dialog = MakeOK("Dim");
	// Slide 0 keeps the dialog in place, so the transitions show in the dim layer alone, which
	// goes up to alpha 0.5.
	dialog->SetTransitions(200, 200, 0.5f, 0, 0, 0, 0);
	dialog->Start();
	auto& recorder = *plat::CurrentRecording();
	// The alpha of the full-screen rectangle drawn first, or -1 when there is none.
	auto dimAlpha = [&] {
		recorder.ClearCalls();
		dialog->Draw();
		for (const auto& call : recorder.Calls())
			if (call.call.kind == plat::DrawKind::Rect && call.call.w >= static_cast<float>(VirtualWidth))
				return call.call.state.alpha;
		return -1.0f;
	};
	// 20 of 40 ticks bring the layer to 0.5 * 20 / 40 = 0.25.
	Run(*dialog, 20);
	EXPECT_NEAR(dimAlpha(), 0.25f, 0.02f) << "half way in";
	Run(*dialog, 20);
	EXPECT_NEAR(dimAlpha(), 0.5f, 0.001f);
	// Starts the departure without a mouse click. After 30 of its 40 ticks a quarter is left: 0.5
	// * 10 / 40 = 0.125.
	dialog->OKClick();
	Run(*dialog, 30);
	EXPECT_NEAR(dimAlpha(), 0.125f, 0.02f) << "three quarters out";
}

TEST_F(DialogTest, EachSlideStartsJustOffItsEdgeAndLeavesTowardsIt) {
	struct Case {
		int slide;
		float expectX, expectY; // sign of the offset at the start of the arrival
	};
	// Slides 1 to 4 stand for the top, right, bottom and left edge; a negative offset is up or
	// left.
	for (Case c : {Case{1, 0, -1}, Case{2, 1, 0}, Case{3, 0, 1}, Case{4, -1, 0}}) {
		auto dialog = MakeOK("Edge");
		dialog->SetTransitions(100, 100, 0, 0, c.slide, 0, 0);
		dialog->Start();
		// The distance that puts the dialog just out of view: to the right its left edge moves to
		// the screen's right edge, to the left its right edge moves to 0. On an axis that does not
		// move, the expected sign 0 cancels the value.
		const float fullX = c.expectX > 0 ? static_cast<float>(VirtualWidth - dialog->x)
		                                  : static_cast<float>(dialog->x + dialog->w);
		const float fullY = c.expectY > 0 ? static_cast<float>(VirtualHeight - dialog->y)
		                                  : static_cast<float>(dialog->y + dialog->h);
		EXPECT_FLOAT_EQ(dialog->OffsetX, c.expectX * fullX) << "slide " << c.slide;
		EXPECT_FLOAT_EQ(dialog->OffsetY, c.expectY * fullY) << "slide " << c.slide;
		Run(*dialog, 20);
		EXPECT_EQ(dialog->Transitioning, 0);
		dialog->OKClick();
		dialog->Manage();
		// Compares signs, not distances: one tick into the departure the offset must not point
		// away from the edge the dialog came from.
		EXPECT_EQ(c.expectX * dialog->OffsetX >= 0 && c.expectY * dialog->OffsetY >= 0, true)
		    << "leaves towards the edge it came from, slide " << c.slide;
	}
	// Slide 5 is replaced by one of 1 to 4 as soon as the transitions are set. The pick can differ
	// each time, hence the repeats.
	for (int i = 0; i < 20; i++) {
		auto dialog = MakeOK("Random");
		dialog->SetTransitions(100, 100, 0, 0, 5, 1, 0);
		EXPECT_GE(dialog->Slide, 1);
		EXPECT_LE(dialog->Slide, 4);
	}
}

TEST_F(DialogTest, KillingAnOpenDialogGivesTheEscapeKeyBack) {
	Game->IgnoreEscapeKey = 0;
	auto dialog = MakeOK("Gone");
	dialog->Start();
	EXPECT_EQ(Game->IgnoreEscapeKey, 1);
	dialog->Kill();
	EXPECT_EQ(Game->IgnoreEscapeKey, 0);

	auto errorBox = MakeOK("Kept");
	// Meant for a box opened over a dialog that still owns Esc; giving the key back here would
	// take it from the dialog below.
	errorBox->ReenableEscapeKey = 0;
	errorBox->Start();
	errorBox->Kill();
	EXPECT_EQ(Game->IgnoreEscapeKey, 1) << "a dialog told not to give it back keeps it";
}

TEST_F(DialogTest, ClickAnywhereClosesOnlyOnceArrived) {
	auto dialog = MakeOK("Anywhere");
	dialog->ClickAnywhereCloses = 1;
	dialog->Start();
	// The point lies in the screen's corner, well away from the centred dialog. Without
	// transitions the dialog has arrived at once, so the first Manage already takes the click.
	ClickAt(5, 5);
	EXPECT_EQ(dialog->Manage(), 1);
}

TEST_F(DialogTest, YesNoAnswersByKeyAndButton) {
	struct Case {
		int key;
		const char* button;
		int result;
	};
	// 78 and 89 are the N and Y keys. Esc answers like No with -1, Enter like Yes with 1.
	for (Case c : {Case{plat::VK_ESCAPE, "", -1}, Case{78, "", -1}, Case{89, "", 1}, Case{plat::VK_RETURN, "", 1},
	               Case{0, "Yes", 1}, Case{0, "No", -1}}) {
		int yesCalls = 0, noCalls = 0;
		auto dialog = TDialogYesNo::Create("Sure?", nullptr, 0, 0, 0, 1, 50, "");
		dialog->SetupCaption(nullptr, nullptr, nullptr, font);
		dialog->YesFunc = [&] { return ++yesCalls; };
		dialog->NoFunc = [&] { return ++noCalls; };
		dialog->Start();
		// Key 0 marks the cases that are answered by a button.
		if (c.key) Hit(c.key);
		if (*c.button) ClickButton(*dialog, c.button);
		EXPECT_EQ(dialog->Manage(), c.result) << c.key << c.button;
		// The function of the chosen answer runs exactly once and the other one not at all.
		EXPECT_EQ(yesCalls, c.result == 1 ? 1 : 0);
		EXPECT_EQ(noCalls, c.result == -1 ? 1 : 0);
		dialog->Kill();
	}
}

TEST_F(DialogTest, LayoutWrapsAFixedWidthAndTakesABackgroundsSize) {
	// Each word is 60 * 10 = 600 wide and the whole text 1210, too much for one line of an 800
	// wide dialog, so it breaks at the space.
	auto narrow = TDialogOK::Create(std::string(60, 'a') + " " + std::string(60, 'b'), nullptr, 800, 0, 0, "");
	narrow->SetupCaption(nullptr, nullptr, nullptr, font);
	auto single = MakeOK("short");
	narrow->Start();
	single->Start();
	EXPECT_EQ(narrow->w, 800);
	EXPECT_EQ(narrow->Caption->WordWrap, 800 - 2 * narrow->Border);
	EXPECT_EQ(narrow->Caption->TotalLines, 2);
	EXPECT_GT(narrow->h, single->h) << "the height grows with the wrapped caption";
	// Five letters of 10 each, plus the border on both sides.
	EXPECT_EQ(single->w, 50 + 2 * single->Border);
	EXPECT_EQ(single->x, (VirtualWidth - single->w) / 2);
	EXPECT_EQ(single->y, (VirtualHeight - single->h) / 2) << "centred on its final size";
	auto ok = single->Menu->FindButton("OK");
	// The button's lower edge sits one border above the dialog's.
	EXPECT_EQ(ok->y + static_cast<float>(ok->h), static_cast<float>(single->y + single->h - single->Border));

	auto picture = TGameImage::Create(Game->ImagePath + "Dialogs/MessageDialog.png", -1, 0);
	// The 300 asked for gives way to the size of the picture.
	auto framed = TDialogOK::Create("Framed", picture, 300, 100, 0, "");
	framed->SetupCaption(nullptr, nullptr, nullptr, font);
	framed->Start();
	EXPECT_EQ(framed->w, picture->w);
	EXPECT_EQ(framed->h, picture->h);
}

class TextDialogTest : public DialogTest {
protected:
	// Caption, buttons and text field are set up before Start, and the dialog comes back already
	// open; callbacks and flags are therefore set on a running dialog.
	std::shared_ptr<TDialogTextInput> MakeTextDialog(int withCancel) {
		auto dialog = TDialogTextInput::Create("Name?", "", 12, nullptr, 600, 0, 0, 0, "");
		dialog->SetupCaption(nullptr, nullptr, nullptr, font);
		dialog->MenuCreate(withCancel, 30);
		dialog->SetupText(nullptr, nullptr, nullptr, 0, font);
		dialog->Start();
		return dialog;
	}
	void TypeText(TDialog& dialog, const std::string& text) {
		// One tick per character, with the results thrown away; a key that may close the dialog is
		// better sent with Type and its own Manage call.
		for (char c : text) {
			Type(c);
			dialog.Manage();
		}
	}
};

TEST_F(TextDialogTest, BlankTextIsRefusedAndTheFirstLetterMadeUpperCase) {
	auto dialog = MakeTextDialog(1);
	EXPECT_EQ(Game->BlockKeys, 1);
	TypeText(*dialog, "   ");
	Type(plat::VK_RETURN);
	EXPECT_EQ(dialog->Manage(), 0) << "blank text is refused";
	EXPECT_EQ(dialog->Active, 1);
	// Three backspaces remove the blanks, so the b becomes the first character and is the one made
	// upper case; the s of the second word stays as typed.
	TypeText(*dialog, "\b\b\bbob smith");
	ClickButton(*dialog, "OK");
	EXPECT_EQ(dialog->Manage(), 1);
	EXPECT_EQ(dialog->TextInput->Text, "Bob smith");
	EXPECT_EQ(Game->BlockKeys, 0);

	auto empty = MakeTextDialog(1);
	empty->AllowNull = 1;
	ClickButton(*empty, "OK");
	EXPECT_EQ(empty->Manage(), 1) << "accepted when allowed";
}

TEST_F(TextDialogTest, EscapeCancelsOnlyWithACancelButton) {
	auto withCancel = MakeTextDialog(1);
	Type(plat::VK_ESCAPE);
	EXPECT_EQ(withCancel->Manage(), -1);
	withCancel->Kill();

	auto okOnly = MakeTextDialog(0);
	EXPECT_EQ(okOnly->TextInput->AllowEscToAbort, 0);
	Type(plat::VK_ESCAPE);
	// Esc is sent both as a typed character and as a key hit, so neither way closes a dialog that
	// has just an OK button.
	Hit(plat::VK_ESCAPE);
	EXPECT_EQ(okOnly->Manage(), 0);
	EXPECT_EQ(okOnly->Active, 1);
}

TEST_F(TextDialogTest, ARefusedNameOpensTheErrorBoxThenTypingResumes) {
	auto dialog = MakeTextDialog(1);
	dialog->ErrorCheckFunc = [](const std::string& text, std::string& error) {
		error = "taken";
		// Typed as "ann", but the check sees the text with its first letter already made upper
		// case. A negative result refuses the name.
		return text == "Ann" ? -1 : 1;
	};
	dialog->ErrorDialogFunc = [this](const std::string& error) {
		auto box = MakeOK(error);
		box->Start();
		return box;
	};
	TypeText(*dialog, "ann");
	Type(plat::VK_RETURN);
	EXPECT_EQ(dialog->Manage(), 0);
	ASSERT_TRUE(dialog->DialogOK);
	EXPECT_EQ(dialog->DialogOK->Caption->Text, "taken");
	// MakeOK leaves this flag on, so the text dialog has turned it off itself. Otherwise closing
	// the error box would release Esc while the text dialog is still open.
	EXPECT_EQ(dialog->DialogOK->ReenableEscapeKey, 0);
	Hit(plat::VK_ESCAPE);
	EXPECT_EQ(dialog->Manage(), 0) << "the Esc closes the error box, not the text dialog";
	EXPECT_FALSE(dialog->DialogOK);
	EXPECT_EQ(Game->IgnoreEscapeKey, 1) << "the text dialog still owns Esc";
	EXPECT_EQ(dialog->TextInput->Active, 1) << "typing resumes";
	// The refused text was kept, so one more letter makes it "Anne", which passes the check.
	TypeText(*dialog, "e");
	Type(plat::VK_RETURN);
	EXPECT_EQ(dialog->Manage(), 1);
	EXPECT_EQ(dialog->TextInput->Text, "Anne");
}

TEST_F(TextDialogTest, AFollowUpDialogRunsBeforeTheTextDialogCloses) {
	auto dialog = MakeTextDialog(1);
	std::shared_ptr<TDialogYesNo> question;
	dialog->OKClickedFunc = [&](TDialogTextInput& owner) {
		question = TDialogYesNo::Create("Hard?", nullptr, 0, 0, 0, 1, 50, "");
		question->Start();
		// Storing the question here keeps the text dialog open; its Manage then runs the question
		// until that gives an answer.
		owner.OKClickedDialog = question;
		return 0;
	};
	TypeText(*dialog, "Cy");
	Type(plat::VK_RETURN);
	EXPECT_EQ(dialog->Manage(), 0);
	ASSERT_TRUE(question);
	EXPECT_EQ(dialog->Active, 1);
	EXPECT_EQ(dialog->Manage(), 0) << "the follow-up runs in the dialog's place";
	Hit(89);
	EXPECT_EQ(dialog->Manage(), 1) << "its answer closes the text dialog with OK";
	EXPECT_FALSE(dialog->OKClickedDialog);
}

} // namespace
