// The blocking fade on a clock of the test's own, and the drawn box.

#include "toolkit/Box.h"
#include "toolkit/Fade.h"

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/InputHelpers.h"
#include "tests/support/World.h"

namespace {

// A clock that moves only when the fade yields, and presses a key once it reaches a given time.
class KeyAtClock final : public plat::Clock {
public:
	explicit KeyAtClock(int64_t keyAt) : keyAt_(keyAt) {}
	int64_t Millisecs() override { return now_; }
	// Time moves nowhere else, so a loop that does not yield would never reach its end on this
	// clock.
	void Delay(int ms) override {
		now_ += ms;
		// The flag keeps it to one key press, however often the fade yields after that time.
		if (!pressed_ && now_ >= keyAt_) {
			plat::PushEvent({plat::EVENT_KEYDOWN, 'A', 0, 0});
			pressed_ = true;
		}
	}

private:
	int64_t now_ = 0;
	int64_t keyAt_;
	bool pressed_ = false;
};

class FadeTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		UsePolledInput();
		image = plat::CreateImage(200, 100);
	}
	// The alphas the picture was drawn at, in order.
	std::vector<float> PictureAlphas() {
		std::vector<float> alphas;
		// Picks the picture out by its image id, so clears and background draws do not count.
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			if (recorded.call.imageId == image->id) alphas.push_back(recorded.call.state.alpha);
		plat::CurrentRecording()->ClearCalls();
		return alphas;
	}
	plat::ImagePtr image;
};

TEST_F(FadeTest, FadeOutRunsToAlphaZero) {
	TFade fade;
	fade.Init(1000, image, nullptr);
	// Centred on a screen of 1920 by 1080: (1920 - 200) / 2 = 860 and (1080 - 100) / 2 = 490.
	fade.CentreImage();
	EXPECT_EQ(fade.X, 860);
	EXPECT_EQ(fade.Y, 490);
	const int flipsBefore = plat::CurrentRecording()->Flips();
	EXPECT_EQ(fade.FadeDo(1), 1);
	auto alphas = PictureAlphas();
	ASSERT_GT(alphas.size(), 100u);
	EXPECT_EQ(alphas.front(), 1.0f);
	EXPECT_EQ(alphas.back(), 0.0f);
	// The picture is drawn once for each flip, the last frame at alpha 0 included.
	EXPECT_EQ(plat::CurrentRecording()->Flips() - flipsBefore, static_cast<int>(alphas.size()));
	EXPECT_GE(clock.Millisecs(), 1000);

	// Makes the finished fade ready to run again, this time fading in and ending at full alpha.
	fade.Reset();
	EXPECT_EQ(fade.FadeDo(0), 1);
	EXPECT_EQ(PictureAlphas().back(), 1.0f);
}

TEST_F(FadeTest, AKeyCutsTheFadeShort) {
	KeyAtClock keyClock(500);
	plat::SetClock(&keyClock);
	TFade fade;
	fade.Init(1000, image, nullptr);
	EXPECT_EQ(fade.FadeDo(1), -1);
	EXPECT_GE(keyClock.Millisecs(), 500);
	EXPECT_LT(keyClock.Millisecs(), 510);
	// The key comes at 500 of 1000 milliseconds, when the alpha is 1 - 0.5.
	EXPECT_NEAR(PictureAlphas().back(), 0.5f, 0.02f);
	// The blend mode is put back on the early way out too.
	EXPECT_EQ(plat::GetBlend(), plat::SOLIDBLEND);

	KeyAtClock holdClock(200);
	plat::SetClock(&holdClock);
	EXPECT_EQ(fade.WaitForTime(300), -1);
	// The platform was given the address of a local clock, so the fixture's clock has to be set
	// again before that one goes out of scope.
	plat::SetClock(&clock);
}

TEST_F(FadeTest, HoldShowsThePictureAtFullAlpha) {
	TFade fade;
	fade.Init(1000, image, nullptr);
	EXPECT_EQ(fade.WaitForTime(300), 0);
	auto alphas = PictureAlphas();
	ASSERT_FALSE(alphas.empty());
	EXPECT_EQ(alphas.front(), 1.0f);
	EXPECT_EQ(alphas.back(), 1.0f);
	// -1 stands for a hold, neither fading in (0) nor out (1).
	EXPECT_EQ(fade.Out, -1);
}

TEST_F(FadeTest, BackgroundMovesAndFadesAtTheEnds) {
	TFade fade;
	fade.Init(1000, image, nullptr);
	fade.Background = plat::CreateImage(50, 50);
	fade.BackgroundXSpeed = 100;
	fade.BackgroundZoomSpeed = 0.5f;
	fade.BackgroundFadeTime = 200;
	fade.LastTime = 0;
	fade.Out = 0;
	// The first argument is the current time, the second the time into the fade. Half a second
	// since LastTime moves the background 100 * 0.5 = 50 and zooms it to 1 + 0.5 * 0.5; its alpha
	// is 100 / 200. Later calls pass 500 again, so they change the alpha alone.
	fade.MoveBackground(500, 100);
	EXPECT_FLOAT_EQ(fade.BackgroundX, 50);
	EXPECT_FLOAT_EQ(fade.BackgroundZoom, 1.25f);
	EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 0.5f);
	fade.MoveBackground(500, 300);
	EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 1.0f);
	fade.Out = 1;
	fade.MoveBackground(500, 700);
	EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 1.0f);
	// Fading out, the last 200 milliseconds count: with 100 of them left the alpha is 0.5, while
	// at 700 it was still full.
	fade.MoveBackground(500, 900);
	EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 0.5f);
	fade.Out = -1;
	fade.MoveBackground(500, 900);
	EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 1.0f);

	plat::CurrentRecording()->ClearCalls();
	fade.Zero();
	const auto& calls = plat::CurrentRecording()->Calls();
	ASSERT_EQ(calls.size(), 3u); // clear, background, picture
	EXPECT_EQ(calls[1].call.x, -50 * 1.25f);
	EXPECT_EQ(calls[1].call.state.scaleX, 1.25f);
	EXPECT_EQ(calls[2].call.state.alpha, 0.0f);
	// The background's zoom must not carry over to the picture drawn after it.
	EXPECT_EQ(calls[2].call.state.scaleX, 1.0f);
}

TEST_F(WorldTest, BoxGrowsAndDrawsOnlyWithAColour) {
	auto box = TBox::Create(10, 20, 30, 40, nullptr);
	// Grows on both sides: x moves from 10 to 8 and the width from 30 to 34, y from 20 to 17 and
	// the height from 40 to 46.
	box->Expand(2, 3);
	EXPECT_EQ(box->X, 8);
	EXPECT_EQ(box->W, 34);
	EXPECT_EQ(box->Y, 17);
	EXPECT_EQ(box->H, 46);
	plat::CurrentRecording()->ClearCalls();
	EXPECT_EQ(box->Draw(), 0);
	EXPECT_TRUE(plat::CurrentRecording()->Calls().empty());
	box->Color = TColor::Create(0, 128, 0, 0.5f);
	EXPECT_EQ(box->Draw(), 1);
	const auto& calls = plat::CurrentRecording()->Calls();
	ASSERT_EQ(calls.size(), 1u);
	EXPECT_EQ(calls[0].call.kind, plat::DrawKind::Rect);
	EXPECT_EQ(calls[0].call.state.green, 128);
	// Draw used the colour's alpha of 0.5 and has to restore full alpha for whatever is drawn
	// next.
	EXPECT_EQ(plat::GetAlpha(), 1.0f);
	box->Kill();
	EXPECT_EQ(box->Color, nullptr);
}

} // namespace
