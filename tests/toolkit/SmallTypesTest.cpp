// The flasher's rhythm, the cross-fade's ends, and objects and explosions leaving their lists.

#include "toolkit/CrossFade.h"
#include "toolkit/Explosion.h"
#include "toolkit/ExplosionList.h"
#include "toolkit/Flasher.h"
#include "toolkit/GameObject.h"
#include "toolkit/GameObjectList.h"
#include "toolkit/TransitionEffect.h"

#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "tests/support/World.h"
#include "toolkit/Animation.h"

namespace {

// The game runs at 5 ms a tick, so the lengths in milliseconds below are divided by 5 to get the
// expected ticks.
class SmallTypesTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
	}
	// A blank picture whose upper left corner, not its centre, lies at the object's coordinates.
	static std::shared_ptr<TGameImage> Picture(int w, int h) {
		return TGameImage::CreateFromImage(plat::CreateImage(w, h), "PICTURE", 0);
	}
};

// Each phase of 100 ms lasts 20 ticks and flips on the one after, so the flips come 21 ticks
// apart.
TEST_F(SmallTypesTest, AFlasherBlinksInItsRhythmAndEndsOnTime) {
	auto flasher = TFlasher::Create(1000, 100, 100, 0);
	flasher->FlashSound = std::make_shared<TGameSound>();
	flasher->FlashSound->sound = std::make_shared<plat::Sound>();
	// The sound gets real, if silent, samples so that its starts can be recorded; recording must
	// be on before the first tick.
	flasher->FlashSound->sound->samples.assign(44100, 0);
	plat::RecordSoundStarts(true);
	std::vector<int> toggles;
	int firstDone = 0;
	for (int tick = 1; tick <= 220; tick++) {
		const int was = flasher->FlashState;
		// Only the first tick that reports the end is kept, because the loop runs on for 20 more:
		// 1000 ms is 200 ticks.
		if (flasher->Manage() && !firstDone) firstDone = tick;
		if (flasher->FlashState != was) toggles.push_back(tick);
	}
	const auto soundsPlayed = static_cast<int>(plat::TakeSoundStarts().size());
	ASSERT_GE(toggles.size(), 3u);
	EXPECT_EQ(toggles[0], 21);
	EXPECT_EQ(toggles[1], 42);
	EXPECT_EQ(toggles[2], 63);
	// The flasher begins switched on, so every second flip is a turn back on, and the integer
	// division drops an unpaired flip off.
	EXPECT_EQ(soundsPlayed, static_cast<int>(toggles.size() / 2)); // one for each turn back on
	EXPECT_EQ(firstDone, 200);
	EXPECT_EQ(flasher->AnimCounter, 0);
}

TEST_F(SmallTypesTest, ACrossFadeRunsFromTheFirstPictureToTheSecond) {
	// 500 ms is 100 ticks, so 50 are half way. The inverse ratio grows with time, and the 10 ticks
	// past the end must leave it at 1.
	auto fade = TCrossFade::Create(plat::CreateImage(8, 8), plat::CreateImage(8, 8), 500);
	EXPECT_FLOAT_EQ(fade->Anim->GetRatioInv(), 0);
	for (int tick = 0; tick < 50; tick++)
		fade->Manage();
	EXPECT_NEAR(fade->Anim->GetRatioInv(), 0.5f, 0.01f);
	for (int tick = 0; tick < 60; tick++)
		fade->Manage();
	EXPECT_FLOAT_EQ(fade->Anim->GetRatioInv(), 1);
}

TEST_F(SmallTypesTest, ObjectsLeaveTheirListOnTheTickTheyLeaveTheScreen) {
	auto list = TGameObjectList::Create();
	auto leaving = list->AddNew(1900, 500, Picture(10, 10));
	auto staying = list->AddNew(1900, 500, Picture(10, 10));
	// With its check off this twin makes the same move but must survive it.
	staying->OutOfBoundsCheckEnabled = 0;
	for (auto& object : list->Items)
		object->dx = 15;
	list->Move();
	EXPECT_EQ(list->Items.size(), 2u); // at 1915 it still shows
	// The second step takes both to 1930, past the 1920 pixel edge, and the removal happens within
	// the same Move.
	list->Move();
	EXPECT_EQ(list->Items.size(), 1u);
	EXPECT_EQ(list->Items.front(), staying);
	list->Kill();
	EXPECT_TRUE(list->Items.empty());
}

TEST_F(SmallTypesTest, AnExplosionLeavesItsListWhenItsFramesHavePlayed) {
	auto list = TExplosionList::Create();
	// The length covers all the frames together: 50 ms is ten ticks, so the explosion is still
	// listed after nine and gone after the tenth.
	list->AddNew(10, 10, Picture(10, 10))->StartAnim(50, 4); // ten ticks
	for (int tick = 0; tick < 9; tick++)
		list->Manage();
	EXPECT_EQ(list->Items.size(), 1u);
	list->Manage();
	EXPECT_TRUE(list->Items.empty());
}

// Length is already in ticks, 1000 / 5 = 200, and the copy must take it over as it is; converting
// it again would give 40. The mask is the same picture object, not a duplicate.
TEST_F(SmallTypesTest, ACopiedEffectKeepsEveryFieldAndSharesItsMask) {
	auto effect = TTransitionEffect::Create(3, 1000);
	effect->ZoomSpeed = 0.01f;
	effect->MaskImage = Picture(4, 4);
	auto copy = effect->CreateCopy();
	EXPECT_NE(copy, effect);
	EXPECT_EQ(copy->EffectType, 3);
	EXPECT_EQ(copy->Length, 200);
	EXPECT_FLOAT_EQ(copy->ZoomSpeed, 0.01f);
	EXPECT_EQ(copy->MaskImage, effect->MaskImage);
}

} // namespace
