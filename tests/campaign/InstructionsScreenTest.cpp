// The paged help: the arrows and their keys turn pages within one to nine, each page brings its own picture and
// text, the arrow at either end is disabled, and leaving fades the music only when the map opened the screen.

#include "campaign/InstructionsScreen.h"

#include "campaign/MapScreen.h"
#include "campaign/TitleScreen.h"
#include "platform/Input.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/InputTables.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Button.h"
#include "toolkit/Menu.h"

namespace {

// Opens the one shared InstructionsScreen, turns its pages through key counts and reads its state
// back after a single Logic call. Open names the previous screen before Load and Start, because
// where the player came from decides whether the music fades, and then finishes the fade so that a
// test begins with the screen up. Each Open is paired with a Kill, after which the same object can
// be opened again.
class InstructionsScreenTest : public StartedGameTest {
protected:
	void Open(const std::shared_ptr<TScreen>& from) {
		Game->LastTScreen = from;
		InstructionsScreen->Destination = TitleScreen;
		InstructionsScreen->Load();
		InstructionsScreen->Start();
		Game->GameFade->Finish();
	}
	int Press(int key) {
		KeyHitCounts[static_cast<size_t>(key)] = 1;
		InstructionsScreen->Logic();
		return InstructionsScreen->currentPage;
	}
	int Disabled(const std::string& button) const { return InstructionsScreen->Menu->FindButton(button)->Disabled; }
};

TEST_F(InstructionsScreenTest, PagesTurnBetweenTheFirstAndTheLast) {
	Open(TitleScreen);
	EXPECT_EQ(InstructionsScreen->currentPage, 1);
	EXPECT_EQ(Disabled("left"), 1);
	EXPECT_EQ(Disabled("right"), 0);
	EXPECT_EQ(Press(plat::VK_LEFT), 1);
	EXPECT_EQ(Press(plat::VK_PRIOR), 1);
	const std::string firstText = InstructionsScreen->pageText;
	EXPECT_FALSE(firstText.empty());

	EXPECT_EQ(Press(plat::VK_RIGHT), 2);
	EXPECT_NE(InstructionsScreen->pageText, firstText);
	EXPECT_EQ(InstructionsScreen->pageImage->name, "HELP2");
	EXPECT_EQ(Disabled("left"), 0);
	// Page 2 is already showing, so the first press here must give 3 and the last one MAX_PAGES.
	for (int page = 3; page <= TInstructionsScreen::MAX_PAGES; page++) EXPECT_EQ(Press(plat::VK_NEXT), page);
	EXPECT_EQ(Disabled("right"), 1);
	EXPECT_EQ(Press(plat::VK_RIGHT), TInstructionsScreen::MAX_PAGES);
	EXPECT_FALSE(InstructionsScreen->pageText.empty());
	InstructionsScreen->Draw();
	EXPECT_GE(InstructionsScreen->TotalLines, 2) << "the last page has its title and a body";
	EXPECT_EQ(Press(plat::VK_LEFT), TInstructionsScreen::MAX_PAGES - 1);
	EXPECT_EQ(Disabled("right"), 0);
	InstructionsScreen->Kill();

	Open(TitleScreen);
	EXPECT_EQ(InstructionsScreen->currentPage, 1) << "every visit starts on the first page";
	InstructionsScreen->Kill();
}

TEST_F(InstructionsScreenTest, LeavingFadesTheMusicOnlyBackToTheMap) {
	for (const bool fromMap : {false, true}) {
		Open(fromMap ? std::static_pointer_cast<TScreen>(MapScreen) : TitleScreen);
		EXPECT_EQ(Game->FadeMusic, fromMap ? 1 : 0) << fromMap;
		InstructionsScreen->Close();
		EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
		EXPECT_EQ(Game->GameFade->Out, 1);
		// A fade that carries the music has a Channel and a plain one has none, which is how the
		// two ways of leaving are told apart.
		EXPECT_EQ(Game->GameFade->Channel != nullptr, fromMap) << fromMap;
		Game->GameFade->Finish();
		InstructionsScreen->Kill();
	}
	// Cleared first, since Close has already left TitleScreen here and the check would pass
	// without the call.
	Game->DestinationTScreen = nullptr;
	InstructionsScreen->SetEscDestination();
	EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
}

} // namespace
