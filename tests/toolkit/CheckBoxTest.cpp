// The check box: where it takes the pointer, the tick it reports a toggle on, its sounds and its looks.

#include "toolkit/CheckBox.h"

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "tests/support/World.h"
#include "toolkit/MousePointer.h"

#include <algorithm>

namespace {

// Drives one 40 by 30 check box at (100, 200) through its per-tick Logic call and checks the
// return value, state, sound starts and recorded draw calls. Tests set the pointer position
// directly but send clicks through the platform's event queue, so DoPeekEvent has to run before
// Logic can see them. The sound and draw recordings outlive a single check, which is why Played
// and DrawnImages empty them as they read.
class CheckBoxTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		auto image = [](const char* name, int w, int h) {
			return TGameImage::CreateFromImage(plat::CreateImage(w, h), name, 0);
		};
		box = TCheckBox::Create(image("BOX", 40, 30), image("BOXMO", 40, 30), image("TICK", 20, 20), 100, 200, 0);
		box->SetCheckOffsets(5, 6);
		box->_boxDisabledImage = image("BOXOFF", 40, 30);
		box->_checkDisabledImage = image("TICKOFF", 20, 20);
		// The click sound comes first and the mouse-over sound second; the rates 2.0 and 1.5 tell
		// them apart in the tests.
		box->SetSounds(Sound(2.0f), Sound(1.5f));
		box->disabledSound = Sound(0.5f);
		plat::RecordSoundStarts(true);
	}
	// Sounds are told apart by the rate they play at.
	static TGameSoundPtr Sound(float pitch) {
		auto sound = std::make_shared<TGameSound>();
		sound->sound = std::make_shared<plat::Sound>();
		sound->sound->samples.assign(44100, 0);
		sound->pitch = pitch;
		return sound;
	}
	// The rates of the sounds started since the last call, and the pool free again.
	static std::vector<float> Played() {
		std::vector<float> rates;
		for (const auto& start : plat::TakeSoundStarts())
			rates.push_back(start.rate);
		plat::StopAllChannels();
		return rates;
	}
	void PointAt(int x, int y) {
		Game->Mouse->x = x;
		Game->Mouse->y = y;
	}
	// Press and release are pumped one after the other, so the button is already up when Logic
	// runs and the box has to act on the recorded hit.
	void Click() {
		plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, 0, 0});
		Game->DoPeekEvent();
		plat::PushEvent({plat::EVENT_MOUSEUP, 1, 0, 0});
		Game->DoPeekEvent();
	}
	std::vector<uint64_t> DrawnImages() {
		std::vector<uint64_t> ids;
		for (const auto& recorded : plat::CurrentRecording()->Calls())
			ids.push_back(recorded.call.imageId);
		plat::CurrentRecording()->ClearCalls();
		return ids;
	}
	std::shared_ptr<TCheckBox> box;
};

TEST_F(CheckBoxTest, AClickTogglesOnExactlyOneTickAndIsConsumed) {
	PointAt(110, 210);
	Click();
	EXPECT_EQ(box->Logic(), 1);
	EXPECT_EQ(box->state, 1);
	EXPECT_EQ(Game->Mouse->GetMh(1), 0); // no other widget sees the click
	EXPECT_EQ(box->Logic(), 0);
	EXPECT_EQ(box->state, 1);
	Click();
	// Logic reports that a toggle happened, not the new state: it returns 1 here although the
	// state went back to 0.
	EXPECT_EQ(box->Logic(), 1);
	EXPECT_EQ(box->state, 0);
	EXPECT_EQ(box->GetWidth(), 40);
	EXPECT_EQ(box->GetHeight(), 30);
}

TEST_F(CheckBoxTest, TakesTheBottomRowButNotTheColumnRightOfIt) {
	struct Case {
		int x, y, toggles;
	};
	// The box takes 100 <= x < 140 and 200 <= y <= 230, so x = 139 and y = 230 still toggle while
	// 140 and 231 miss.
	for (const Case& c : {Case{100, 200, 1}, Case{139, 230, 1}, Case{140, 215, 0}, Case{99, 215, 0}, Case{120, 199, 0},
	                      Case{120, 231, 0}}) {
		PointAt(c.x, c.y);
		Click();
		EXPECT_EQ(box->Logic(), c.toggles) << c.x << "," << c.y;
		// Drops a hit the box did not take, so that the next case starts with its own click alone.
		Game->Mouse->ClearMouseHit();
	}
}

TEST_F(CheckBoxTest, MouseOverSoundPlaysOnArrivalOnly) {
	// A tick with the pointer outside makes the next one an arrival.
	PointAt(0, 0);
	box->Logic();
	PointAt(110, 210);
	box->Logic();
	EXPECT_EQ(Played(), std::vector<float>{1.5f});
	box->Logic();
	box->Logic();
	EXPECT_TRUE(Played().empty());
	PointAt(0, 0);
	box->Logic();
	PointAt(110, 210);
	box->Logic();
	EXPECT_EQ(Played(), std::vector<float>{1.5f});
	Click();
	box->Logic();
	EXPECT_EQ(Played(), std::vector<float>{2.0f});
}

TEST_F(CheckBoxTest, DisabledBoxOnlyPlaysItsDisabledSound) {
	box->disabled = 1;
	box->state = 1;
	PointAt(110, 210);
	EXPECT_EQ(box->Logic(), 0);
	EXPECT_EQ(box->_mouseOver, 0);
	EXPECT_TRUE(Played().empty());
	Click();
	// The click leaves the state at 1 and starts the sound of rate 0.5 in place of the click
	// sound.
	EXPECT_EQ(box->Logic(), 0);
	EXPECT_EQ(box->state, 1);
	EXPECT_EQ(Played(), std::vector<float>{0.5f});

	plat::CurrentRecording()->ClearCalls();
	box->Draw();
	EXPECT_EQ(DrawnImages(),
	          (std::vector<uint64_t>{box->_boxDisabledImage->image->id, box->_checkDisabledImage->image->id}));
}

TEST_F(CheckBoxTest, DrawsTheBoxForItsStateAndTheTickAtItsOffset) {
	plat::CurrentRecording()->ClearCalls();
	box->Draw();
	EXPECT_EQ(DrawnImages(), std::vector<uint64_t>{box->_boxImage->image->id});

	box->state = 1;
	PointAt(110, 210);
	// Logic is what notices the pointer; without this tick Draw would still use the plain box
	// image.
	box->Logic();
	box->Draw();
	const auto& calls = plat::CurrentRecording()->Calls();
	ASSERT_EQ(calls.size(), 2u);
	EXPECT_EQ(calls[0].call.imageId, box->_boxMOImage->image->id);
	EXPECT_EQ(calls[1].call.imageId, box->_checkImage->image->id);
	// The tick is drawn at the box position plus its offsets: 100 + 5 and 200 + 6.
	EXPECT_EQ(calls[1].call.x, 105);
	EXPECT_EQ(calls[1].call.y, 206);
	plat::CurrentRecording()->ClearCalls();

	box->active = 0;
	EXPECT_EQ(box->Draw(), 0);
	EXPECT_TRUE(DrawnImages().empty());
	box->Kill();
	EXPECT_EQ(box->GetWidth(), 0);
}

} // namespace
