// The button per tick: hover, click, click picture, repeat, double click, drag, the OK key, growth and glow on
// mouse-over, with the sounds they play, and the picture each state draws.

#include "toolkit/Button.h"

#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/InputTables.h"
#include "tests/support/TestImages.h"
#include "tests/support/World.h"
#include "tests/toolkit/FontFixture.h"
#include "toolkit/Box.h"
#include "toolkit/Label.h"
#include "toolkit/MousePointer.h"

#include <algorithm>
#include <vector>

namespace {

// Drives TButton one logic tick at a time with a made-up pointer and checks the state, sounds and
// drawing that follow. Point and Press set the mouse fields directly; Tick then manages the given
// buttons in order and clears the hits, so a press is seen in one tick while b1 stays down until
// Release. Sound starts are gathered by Plays until Silence drops them, and pictures are read from
// the recording renderer, which tests clear before the draw they look at. Delays in milliseconds
// turn into ticks of 5 ms.
class ButtonTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		// Without a channel pool each button plays in its own two channels, which the tests can watch.
		Game->Channels = nullptr;
		plat::ResetDrawState();
		plat::RecordSoundStarts(true);
	}

	// A 100 x 40 button at (x, y) with mouse-over and click pictures of its own and both sounds.
	std::shared_ptr<TButton> MakeButton(float x, float y, bool clickPicture = false) {
		auto button = std::make_shared<TButton>();
		button->SetImages(TestImage(100, 40), TestImage(100, 40), clickPicture ? TestImage(100, 40) : nullptr);
		button->SetPosition(x, y);
		button->SoundMouseOver = Sound();
		button->SoundClick = Sound();
		button->ChannelMouseOver = plat::AllocChannel();
		button->ChannelClick = plat::AllocChannel();
		return button;
	}
	static std::shared_ptr<TGameSound> Sound() {
		auto sound = std::make_shared<TGameSound>();
		sound->sound = std::make_shared<plat::Sound>();
		sound->sound->samples.assign(44100, 1000);
		return sound;
	}

	static TMousePointer& Mouse() { return *Game->Mouse; }
	static void Point(int x, int y) {
		Mouse().x = x;
		Mouse().y = y;
	}
	// The pump's press: the hit counts start afresh with this one.
	static void Press() {
		Mouse().ClearMouseHit();
		Mouse().b1 = 1;
		Mouse().h1++;
		Mouse().CalcButtonTotals();
	}
	static void Release() {
		Mouse().b1 = 0;
		Mouse().CalcButtonTotals();
	}
	// One logic tick: the buttons in order, then the hits of the tick are gone.
	static void Tick(std::initializer_list<TButton*> buttons) {
		for (TButton* button : buttons)
			button->Manage();
		Mouse().ClearMouseHit();
	}
	// Whether a sound was started on the channel since the last silence.
	bool Plays(const plat::ChannelPtr& channel) {
		for (auto& start : plat::TakeSoundStarts())
			started.push_back(std::move(start));
		return channel && std::any_of(started.begin(), started.end(),
		                              [&](const plat::SoundStart& start) { return start.channel == channel->id; });
	}
	void Silence(TButton& button) {
		button.ChannelMouseOver->Stop();
		button.ChannelClick->Stop();
		plat::TakeSoundStarts();
		started.clear();
	}

	// Taking the starts empties the recorder, so they are kept here; otherwise asking about one
	// channel would lose the starts of the other before the next question.
	std::vector<plat::SoundStart> started;
};

TEST_F(ButtonTest, HoverAndClickHappenOnTheirTicksWithTheirSounds) {
	auto button = MakeButton(100, 100, true);
	button->MouseClickDuration = 10;
	Point(50, 50);
	Tick({button.get()});
	EXPECT_EQ(button->MouseOver, 0);

	Point(120, 120);
	Tick({button.get()});
	EXPECT_EQ(button->MouseOver, 1);
	EXPECT_TRUE(Plays(button->ChannelMouseOver));
	Silence(*button);
	Tick({button.get()});
	EXPECT_FALSE(Plays(button->ChannelMouseOver)) << "the mouse-over sound plays when the pointer arrives, once";

	Press();
	Tick({button.get()});
	EXPECT_EQ(button->Clicked, 1);
	EXPECT_TRUE(Plays(button->ChannelClick));
	// The counter is set to 10 and runs down already in the tick of the click, leaving 9.
	EXPECT_FLOAT_EQ(button->MouseClickCounter, 9);
	Tick({button.get()});
	EXPECT_EQ(button->Clicked, 0) << "a click lasts one tick";

	// While the click picture shows, another press is refused; once it is gone the next one clicks.
	Release();
	Press();
	Tick({button.get()});
	EXPECT_EQ(button->Clicked, 0);
	// The counter stood at 8 and then 7 after the last two ticks, so eight more bring it to its
	// floor of 0.
	for (int i = 0; i < 8; i++)
		Tick({button.get()});
	EXPECT_EQ(button->MouseClickCounter, 0);
	Press();
	Tick({button.get()});
	EXPECT_EQ(button->Clicked, 1);

	Point(500, 500);
	Tick({button.get()});
	EXPECT_EQ(button->MouseOver, 0);
	EXPECT_EQ(button->Clicked, 0);
}

TEST_F(ButtonTest, HitTestsExcludeTheRightAndBottomEdges) {
	const struct {
		const char* shape;
		int x, y;
		int inside;
	} cases[] = {
	    {"rect", 100, 100, 1},   {"rect", 199, 139, 1},   {"rect", 200, 120, 0},   {"rect", 150, 140, 0},
	    {"rect", 99, 120, 0},    {"box", 110, 105, 1},    {"box", 130, 125, 0},    {"box", 129, 124, 1},
	    {"box", 100, 100, 0},    {"circle", 150, 140, 1}, {"circle", 150, 141, 0}, {"circle", 135, 120, 1},
	    {"circle", 120, 120, 0},
	};
	for (const auto& c : cases) {
		auto button = MakeButton(100, 100);
		// The third and fourth values are the far corner relative to the button, not a size: the
		// box runs from 110 to 130 and from 105 to 125, so (129, 124) is inside and (130, 125) is
		// not.
		if (std::string(c.shape) == "box") button->SetBoundingBox(10, 5, 30, 25, 1, 1);
		// The circle sits on the button's middle, (150, 120), and includes its rim: (150, 140) is
		// 20 away and inside, (150, 141) is not. (120, 120) lies on the picture but 30 from the
		// middle.
		if (std::string(c.shape) == "circle") button->SetCircularCollision(20);
		Point(c.x, c.y);
		Tick({button.get()});
		EXPECT_EQ(button->MouseOver, c.inside) << c.shape << " at " << c.x << ", " << c.y;
	}
}

TEST_F(ButtonTest, TheFirstButtonManagedTakesTheClick) {
	auto first = MakeButton(100, 100), second = MakeButton(150, 110);
	Point(160, 120);
	Press();
	Tick({first.get(), second.get()});
	// The first button uses up the hit, but hovering is not exclusive, so the second still sees
	// the pointer.
	EXPECT_EQ(first->Clicked, 1);
	EXPECT_EQ(second->Clicked, 0);
	EXPECT_EQ(second->MouseOver, 1);
}

TEST_F(ButtonTest, DisabledButtonsClickUnlessTheyIgnoreThePointer) {
	auto button = MakeButton(100, 100);
	button->Disabled = 1;
	Point(120, 120);
	Press();
	Tick({button.get()});
	EXPECT_EQ(button->MouseOver, 1);
	EXPECT_EQ(button->Clicked, 1);

	// With ClickDisabled at 0 a disabled button ignores the pointer, hover included, but its tick
	// still runs the glow: 1 - 0.25 = 0.75.
	button->ClickDisabled = 0;
	button->SetFixedGlowOnMO(1, 0.25f, 0);
	button->SetGlow(2, 1, 0.25f, 0, 1);
	Press();
	Tick({button.get()});
	EXPECT_EQ(button->MouseOver, 0);
	EXPECT_EQ(button->Clicked, 0);
	EXPECT_FLOAT_EQ(button->Glow, 0.75f) << "the fixed glow still fades";

	// Sounds stay quiet while disabled when the button says so.
	button->ClickDisabled = 1;
	button->SoundsWhenDisabled = 0;
	Silence(*button);
	// The mouse-over sound goes with the pointer's arrival. The button must not count as hovered
	// already, or the silence would prove nothing.
	button->ClearMouseOver();
	Press();
	Tick({button.get()});
	EXPECT_EQ(button->Clicked, 1);
	EXPECT_FALSE(Plays(button->ChannelMouseOver));
	EXPECT_FALSE(Plays(button->ChannelClick));
}

TEST_F(ButtonTest, ADeniedPointerIsOutside) {
	auto button = MakeButton(100, 100);
	int deny = 1;
	// A non-zero answer denies the pointer. The variable is captured by reference, so setting it
	// to 0 later changes the answer for the same button.
	button->MouseOverUserFunction = [&deny] { return deny; };
	Point(120, 120);
	Press();
	Tick({button.get()});
	EXPECT_EQ(button->MouseOver, 0);
	EXPECT_EQ(button->Clicked, 0);
	deny = 0;
	Press();
	Tick({button.get()});
	EXPECT_EQ(button->Clicked, 1);
}

// A draggable button takes no click, so the press reaches the double-click test.
TEST_F(ButtonTest, TwoPressesInTimeMakeADoubleClickReadOnce) {
	auto button = MakeButton(100, 100);
	button->Draggable = 1;
	button->DragDeadZone = 6;
	button->SetDoubleClickTime(300);
	Point(120, 120);
	Press();
	Tick({button.get()});
	Release();
	// 300 ms are 60 ticks, so a second press after 30 ticks falls within the window.
	for (int i = 0; i < 30; i++)
		Tick({button.get()});
	Press();
	Tick({button.get()});
	EXPECT_EQ(button->Clicked, 0);
	EXPECT_EQ(button->GetDoubleClicked(), 1);
	EXPECT_EQ(button->GetDoubleClicked(), 0);

	Release();
	for (int i = 0; i < 5; i++)
		Tick({button.get()});
	Press();
	Tick({button.get()});
	Release();
	// 60 idle ticks use up the whole window before the next press.
	for (int i = 0; i < 60; i++)
		Tick({button.get()});
	Press();
	Tick({button.get()});
	EXPECT_EQ(button->GetDoubleClicked(), 0) << "the second press came after the window had closed";
}

TEST_F(ButtonTest, ADragStartsBeyondTheDeadZoneAndHoldsThePointer) {
	auto button = MakeButton(100, 100);
	button->Draggable = 1;
	button->DragDeadZone = 6;
	auto other = MakeButton(300, 100);
	Point(110, 110);
	Press();
	Tick({button.get(), other.get()});
	EXPECT_EQ(button->Dragging, 0);
	// Both axes have moved by 6, which is over 8 pixels in a straight line, and the drag has not
	// begun: the dead zone is measured for each axis alone. 7 pixels on one axis start it.
	Point(116, 104);
	Tick({button.get(), other.get()});
	EXPECT_EQ(button->Dragging, 0) << "6 pixels stay inside the dead zone";
	Point(117, 110);
	Tick({button.get(), other.get()});
	EXPECT_EQ(button->Dragging, 1);
	EXPECT_EQ(DraggedButton.lock(), button);

	// The button keeps the press point's offset, and the other button ignores the pointer.
	Point(320, 120);
	Tick({button.get(), other.get()});
	// The press was 10 pixels in from the corner on both axes, so the corner follows at 320 - 10
	// and 120 - 10.
	EXPECT_EQ(button->x, 310);
	EXPECT_EQ(button->y, 110);
	EXPECT_EQ(other->MouseOver, 0);

	Release();
	Tick({button.get(), other.get()});
	EXPECT_EQ(button->Dragging, 0);
	EXPECT_EQ(DraggedButton.lock(), nullptr);
	Tick({button.get(), other.get()});
	EXPECT_EQ(other->MouseOver, 1);
}

TEST_F(ButtonTest, KillingTheDraggedButtonFreesThePointer) {
	auto button = MakeButton(100, 100);
	button->Draggable = 1;
	auto other = MakeButton(300, 100);
	Point(110, 110);
	Press();
	// No dead zone is set here, and the press alone starts the drag.
	Tick({button.get()});
	ASSERT_EQ(DraggedButton.lock(), button);
	// The test still owns the button, so the weak DraggedButton would not expire by itself; Kill
	// has to let go of the pointer.
	button->Kill();
	Point(310, 110);
	Tick({other.get()});
	EXPECT_EQ(other->MouseOver, 1);
}

TEST_F(ButtonTest, EnterClicksAnOKButtonAndSpaceOnlyWhenAllowed) {
	auto button = MakeButton(100, 100);
	button->OKButton = 1;
	Point(0, 0);
	KeyHitCounts[plat::VK_RETURN] = 1;
	Tick({button.get()});
	EXPECT_EQ(button->Clicked, 1);
	// The pointer is at (0, 0), away from the button: the key press sets the hover as well as the
	// click.
	EXPECT_EQ(button->MouseOver, 1);

	button->OKButtonUseSpace = 0;
	button->ClearClick();
	// OKButtonUseSpace decides whether Space clicks, not whether its hit is taken; whatever reads
	// the count after this button finds no Space hit.
	KeyHitCounts[plat::VK_SPACE] = 1;
	Tick({button.get()});
	EXPECT_EQ(button->Clicked, 0);
	EXPECT_EQ(KeyHitCounts[plat::VK_SPACE], 0) << "the Space hit is consumed all the same";
}

TEST_F(ButtonTest, AHeldRepeatingButtonClicksAgainAfterTheDelays) {
	auto button = MakeButton(100, 100);
	button->SetupMouseRepeat(500, 100);
	button->SoundClick2 = Sound();
	Point(120, 120);
	// The mouse button stays down throughout, but its hit is cleared after the first tick, so the
	// later clicks come from holding alone.
	Press();
	std::vector<int> clicks;
	for (int tick = 1; tick <= 150; tick++) {
		Tick({button.get()});
		if (button->Clicked) clicks.push_back(tick);
	}
	// The first wait of 500 ms is 100 ticks and the later ones of 100 ms are 20: 1, 1 + 100, then
	// 20 more each time.
	EXPECT_EQ(clicks, (std::vector<int>{1, 101, 121, 141}));
}

TEST_F(ButtonTest, TheButtonGrowsWhileHoveredAndShrinksAfter) {
	auto button = MakeButton(100, 100);
	// Grows towards 1.2 by 0.05 a tick and shrinks by 0.01 a tick, after a delay of 50 ms or 10
	// ticks. Twenty ticks of hovering therefore leave ample time for the four steps up.
	button->SetupScaleOnMO(1.2f, 0.05f, 0.01f, 50);
	Point(120, 120);
	for (int i = 0; i < 9; i++)
		Tick({button.get()});
	EXPECT_EQ(button->ScaleOnMO, 1) << "growth waits for its delay";
	for (int i = 0; i < 11; i++)
		Tick({button.get()});
	EXPECT_FLOAT_EQ(button->ScaleOnMO, 1.2f);

	plat::CurrentRecording()->ClearCalls();
	button->Draw();
	const auto& picture = plat::CurrentRecording()->Calls().front().call;
	// The picture grows about its middle: 100 by 40 becomes 120 by 48, so the corner moves 10 left
	// and 4 up.
	EXPECT_FLOAT_EQ(picture.x, 90);
	EXPECT_FLOAT_EQ(picture.y, 96);
	EXPECT_FLOAT_EQ(picture.state.scaleX, 1.2f);
	EXPECT_EQ(button->ScaleX, 1) << "the growth is only lent to the sprite for the draw";

	Point(500, 500);
	for (int i = 0; i < 5; i++)
		Tick({button.get()});
	EXPECT_NEAR(button->ScaleOnMO, 1.15f, 1e-5);
}

// Each state draws its own picture; the fixed mouse-over glow adds a light pass and fades once the pointer leaves.
TEST_F(ButtonTest, EachStateDrawsItsPicture) {
	auto button = MakeButton(100, 100, true);
	button->ImageDisabled = TestImage(100, 40);
	button->SetFixedGlowOnMO(0.8f, 0.1f, 0);
	const auto drawn = [&] {
		plat::CurrentRecording()->ClearCalls();
		EXPECT_EQ(button->Draw(), 1);
		std::vector<uint64_t> ids;
		for (const auto& call : plat::CurrentRecording()->Calls())
			ids.push_back(call.call.imageId);
		return ids;
	};
	const uint64_t normal = button->image->image->id, over = button->ImageMouseOver->image->id,
	               down = button->ImageMouseClick->image->id, disabled = button->ImageDisabled->image->id;

	EXPECT_EQ(drawn(), (std::vector<uint64_t>{normal}));
	Point(120, 120);
	Tick({button.get()});
	EXPECT_FLOAT_EQ(button->Glow, 0.8f);
	EXPECT_EQ(drawn(), (std::vector<uint64_t>{over, over})) << "the mouse-over picture and its light pass";
	EXPECT_EQ(plat::CurrentRecording()->Calls()[1].call.state.blend, plat::LIGHTBLEND);
	Press();
	Tick({button.get()});
	// Just the first picture is compared, since a light pass may follow it.
	EXPECT_EQ(drawn().front(), down);
	button->ClearClick();
	button->Disabled = 1;
	Point(500, 500);
	Tick({button.get()});
	EXPECT_EQ(drawn(), (std::vector<uint64_t>{disabled}));
	button->Active = 0;
	plat::CurrentRecording()->ClearCalls();
	EXPECT_EQ(button->Draw(), 0);
	EXPECT_TRUE(plat::CurrentRecording()->Calls().empty());
}

TEST_F(ButtonTest, AScaledPictureIsDrawnAtTheGrowthOfTheNormalOne) {
	auto button = MakeButton(100, 100);
	// The growth limit comes from the picture widths, 150 / 100 = 1.5, so a fully grown button
	// shows the larger picture at its own size.
	button->SetImageScaled(TestImage(150, 60));
	EXPECT_FLOAT_EQ(button->ScaleOnMOMax, 1.5f);
	// The draw hook puts its texts on the picture at the scale the scaled picture is drawn at, also at rest.
	std::vector<float> hookScales;
	button->ScaleOnMODrawUserFunction = [&hookScales](TButton&, float scale, int) {
		hookScales.push_back(scale);
		return 0;
	};
	button->Draw();
	// The hook's scale comes from the two picture widths, 100 / 150, and so does not change with
	// the limit.
	button->ScaleOnMOMax = 1;
	button->Draw();
	EXPECT_EQ(hookScales.size(), 2u);
	for (float scale : hookScales)
		EXPECT_FLOAT_EQ(scale * 150, 100);
	button->ScaleOnMOMax = 1.5f;
	button->ScaleOnMO = 1.25f;
	// The growth is converted for the larger picture: 1.25 * 100 / 150 is about 0.83, and full
	// growth of 1.5 gives 1.
	EXPECT_FLOAT_EQ(button->GetMOScale() * 150, 125);
	button->ScaleOnMO = 1.5f;
	EXPECT_FLOAT_EQ(button->GetMOScale(), 1);

	// Kept on the screen while grown.
	button->ScaleOnMOStayOnScreen = 1;
	button->SetPosition(1850, 1060);
	plat::CurrentRecording()->ClearCalls();
	button->Draw();
	const auto& picture = plat::CurrentRecording()->Calls().front().call;
	EXPECT_EQ(picture.imageId, button->ImageScaled->image->id);
	// Grown about its middle the picture would start at (1825, 1050) and pass the edges of the
	// 1920 by 1080 screen, so it is pushed back to 1920 - 150 and 1080 - 60.
	EXPECT_FLOAT_EQ(picture.x, 1770);
	EXPECT_FLOAT_EQ(picture.y, 1020);
}

TEST_F(ButtonTest, PicturesDrawnOverEachOtherAtTheScreensEdgeKeepToTheOneNamedForStayingOnScreen) {
	auto button = MakeButton(100, 100);
	button->SetImageScaled(TestImage(150, 60));
	button->ScaleOnMO = button->ScaleOnMOMax;
	button->ScaleOnMOStayOnScreen = 1;
	button->ScaleOnMOStayOnScreenImage = TestImage(150, 100);
	button->SetPosition(1850, 1060);
	plat::CurrentRecording()->ClearCalls();
	button->Draw();
	const auto& picture = plat::CurrentRecording()->Calls().front().call;
	EXPECT_FLOAT_EQ(picture.x, 1770);
	EXPECT_FLOAT_EQ(picture.y, 980) << "as high as the taller picture needs, not the 1020 its own height allows";
}

// The caption grows with the button, also when a larger picture stands in for the grown normal one and is drawn at a
// smaller scale.
TEST_F(ButtonTest, TheCaptionGrowsByTheGrowthWhicheverPictureIsDrawn) {
	for (const bool scaledPicture : {false, true}) {
		auto button = MakeButton(100, 100);
		if (scaledPicture) button->SetImageScaled(TestImage(150, 60));
		button->SetupCaption("Go", nullptr, nullptr, nullptr, fontfixture::EvenFont(10, 20), nullptr);
		button->ScaleOnMOMax = 1.5f;
		button->ScaleOnMO = 1.5f;
		plat::CurrentRecording()->ClearCalls();
		button->Draw();
		const auto& calls = plat::CurrentRecording()->Calls();
		ASSERT_EQ(calls.size(), 3u) << "the picture and two glyphs";
		// The larger picture is 1.5 times as wide, so at full growth it is drawn at 1. The caption
		// has no larger version and takes the growth itself, 1.5 in both cases.
		EXPECT_FLOAT_EQ(calls[0].call.state.scaleX, scaledPicture ? 1.0f : 1.5f);
		EXPECT_EQ(calls[1].call.kind, plat::DrawKind::SubImage);
		EXPECT_FLOAT_EQ(calls[1].call.state.scaleX, 1.5f) << "scaled picture " << scaledPicture;
		EXPECT_FLOAT_EQ(calls[2].call.state.scaleY, 1.5f) << "scaled picture " << scaledPicture;
	}
}

TEST_F(ButtonTest, BoxesAndCaptionsMoveWithTheButton) {
	auto button = MakeButton(100, 100);
	button->SetBoundingBoxAuto(0.5f, 0.5f);
	button->SetupCaption("Play", nullptr, nullptr, nullptr, nullptr, nullptr);
	ASSERT_TRUE(button->BoundingBox && button->Caption);
	// Half of 100 by 40 is 50 by 20, centred on the button: 100 + 25 and 100 + 10.
	EXPECT_EQ(button->BoundingBox->X, 125);
	EXPECT_EQ(button->BoundingBox->Y, 110);
	EXPECT_EQ(button->BoundingBox->W, 50);
	EXPECT_EQ(button->Caption->X, 150);
	button->MoveTo(200, 300);
	EXPECT_EQ(button->BoundingBox->X, 225);
	EXPECT_EQ(button->BoundingBox->Y, 310);
	EXPECT_EQ(button->Caption->Y, 320);
	// Puts the left edge 50 pixels left of the screen's middle, 960 - 50 = 910; the caption, in
	// the middle of the 100 pixel button, lands on 960.
	button->CentreX(50);
	EXPECT_EQ(button->x, 910);
	EXPECT_EQ(button->Caption->X, 960);
}

} // namespace
