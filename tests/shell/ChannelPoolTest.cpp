// The pool of effect channels and the other effect players: rotation over sixteen channels with the first kept
// aside, reuse of a finished channel, the volume balance, the registered volume left alone, the screen fade, the
// escape click, and the ambient players.

#include "shell/AmbientSounds.h"
#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/GameFade.h"
#include "tests/shell/AudioFixture.h"

namespace {

class ChannelPoolTest : public AudioTest {
protected:
	// Gives the channel's place in the pool counted from 1, as ChannelByIndex counts, or 0 when
	// the pool does not hold it. A dropped play, which returns null, therefore never matches an
	// expected index of 2 to 16.
	int IndexOf(const TGameChannelPtr& channel) const {
		int index = 1;
		for (const auto& c : Game->Channels->channels) {
			if (c == channel) return index;
			index++;
		}
		return 0;
	}
};

TEST_F(ChannelPoolTest, EffectsRotateOverFifteenChannelsAndTheSixteenthIsDropped) {
	Game->SoundVolume = 80;
	auto effect = Effect(1000);
	for (int i = 2; i <= 16; i++)
		EXPECT_EQ(IndexOf(Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0)), i);
	// Channels 2 to 16 are all busy now. Channel 1 is idle but is not handed out, so the play is
	// dropped and no running effect is cut off.
	EXPECT_EQ(Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0), nullptr);
	EXPECT_EQ(Game->Channels->CountPlaying(), 15);
	for (int i = 2; i <= 16; i++)
		EXPECT_FLOAT_EQ(Game->Channels->ChannelByIndex(i)->Channel->Volume(), 0.8f) << i;
	EXPECT_FALSE(Game->Channels->ChannelByIndex(1)->Channel->Playing());
	// Each effect gives 1000 * 0.8 = 800, and fifteen of them make 12000, which still fits a
	// 16-bit sample without clipping.
	EXPECT_EQ(Output(), 15 * 800);
}

TEST_F(ChannelPoolTest, AFinishedChannelIsTakenAgainButNeverTheOneTheSearchStartsFrom) {
	auto effect = Effect(1000);
	for (int i = 2; i <= 16; i++)
		Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0);
	// The last play left the search at channel 16, so it has to go round past the busy ones to
	// reach 5.
	Game->Channels->ChannelByIndex(5)->Channel->Stop();
	auto reused = Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0);
	EXPECT_EQ(IndexOf(reused), 5);

	reused->Channel->Stop();
	EXPECT_EQ(Game->Channels->Current, reused);
	// Channel 5 is free, but it is also Current, where the search starts, and the other fourteen
	// are busy. The play is dropped and Current stays where it was.
	EXPECT_EQ(Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0), nullptr);
	EXPECT_EQ(Game->Channels->Current, reused);

	// A short effect ends in the mixer and frees its channel.
	Game->Channels->ChannelByIndex(7)->Channel->Stop();
	// Eight frames are fewer than the sixteen that Output mixes, so the sound runs out within that
	// one call.
	auto shortOne = Game->Channels->PlayGameSound(Effect(1000, 8), nullptr, 1.0f, 0);
	EXPECT_EQ(IndexOf(shortOne), 7);
	Output();
	EXPECT_FALSE(shortOne->Channel->Playing());
	// Current has moved on to 7, so channel 5, idle since it was stopped above, can be taken
	// again.
	EXPECT_EQ(IndexOf(Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0)), 5);
}

TEST_F(ChannelPoolTest, PlayingChannelsShareTheVolumeBudget) {
	// With channel 1 kept aside, a pool of four leaves channels 2 to 4 for effects.
	Game->ChannelsCreate(4);
	Game->Channels->MaxVol = 2;
	Game->SoundVolume = 50;
	auto effect = Effect(9000);
	Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0);
	Game->Channels->PlayGameSound(effect, nullptr, 0.5f, 0);
	EXPECT_FLOAT_EQ(Game->Channels->ChannelByIndex(2)->Channel->Volume(), 0.5f);
	EXPECT_FLOAT_EQ(Game->Channels->ChannelByIndex(3)->Channel->Volume(), 0.25f);
	// The budget is shared by the number of channels, not by their loudness: two playing and one
	// to come make three, so each gets 2 / 3 of its volume.
	EXPECT_FLOAT_EQ(Game->Channels->BalanceVolumes(1), 2.0f / 3);
	Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0);
	for (int i : {2, 4})
		EXPECT_FLOAT_EQ(Game->Channels->ChannelByIndex(i)->Channel->Volume(), 0.5f * 2 / 3) << i;
	// The quieter effect is scaled by the same factor, so it stays at half the level of the
	// others.
	EXPECT_FLOAT_EQ(Game->Channels->ChannelByIndex(3)->Channel->Volume(), 0.25f * 2 / 3);
	// The three volumes add up to 1.25, so the level is 9000 * 1.25 * 2 / 3 = 7500. The tolerance
	// leaves room for rounding.
	EXPECT_NEAR(Output(), 9000 * (0.5 + 0.25 + 0.5) * 2 / 3, 2);
}

// The pool plays at the caller's volume; the sound's registered volume stays as it was for its other players.
TEST_F(ChannelPoolTest, APooledPlayLeavesTheRegisteredVolumeAlone) {
	auto effect = Effect(1000);
	effect->volume = 0.5f;
	effect->pitch = 2.0f;
	auto channel = Game->Channels->PlayGameSound(effect, nullptr, 0.8f, -0.5f);
	EXPECT_FLOAT_EQ(effect->volume, 0.5f);
	EXPECT_FLOAT_EQ(channel->OriginalVolume, 0.8f);
	EXPECT_FLOAT_EQ(channel->Channel->Volume(), 0.8f);
	EXPECT_FLOAT_EQ(channel->Channel->Pan(), -0.5f);
	EXPECT_FLOAT_EQ(channel->Channel->Rate(), 2.0f);
	// Playing the same effect outside the pool uses its registered 0.5, which shows that the 0.8
	// above did not stick.
	plat::ChannelPtr own = plat::AllocChannel();
	effect->PlayInChannel(own, 0);
	EXPECT_FLOAT_EQ(own->Volume(), 0.5f);
}

TEST_F(ChannelPoolTest, EffectsFollowTheSoundSwitchAndTheScreenFade) {
	auto effect = Effect(1000);
	Game->SoundOff();
	// With sound off the caller still gets a channel, only a silent one, so it can be passed back
	// in below.
	auto channel = Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0);
	ASSERT_TRUE(channel);
	EXPECT_FALSE(channel->Channel->Playing());
	Game->SoundOn();
	Game->GameFade->Active = 1;
	Game->GameFade->Ratio = 0.25f;
	Game->Channels->PlayGameSound(effect, channel, 1.0f, 0);
	EXPECT_FLOAT_EQ(channel->Channel->Volume(), 0.25f);
	Game->GameFade->Active = 0;
}

TEST_F(ChannelPoolTest, TheOtherEffectPlayers) {
	Game->SoundVolume = 40;
	// Starts out null: the first call has to fill it in, and the second must keep what it finds.
	plat::ChannelPtr same;
	Game->SoundPlaySameChannel(same, Level(1000));
	ASSERT_TRUE(same);
	plat::ChannelPtr first = same;
	Game->SoundPlaySameChannel(same, Level(2000));
	EXPECT_EQ(same, first);
	EXPECT_FLOAT_EQ(same->Volume(), 0.4f);
	// 2000 * 0.4 = 800. Had the first sound gone on beside the second, this would be 1200.
	EXPECT_EQ(Output(), 800);

	plat::ChannelPtr returned = same;
	Game->SoundPlayReturnChannel(returned, Level(1000), 1.5f);
	EXPECT_NE(returned, same);
	EXPECT_FLOAT_EQ(same->Volume(), 0.1f); // the old one is only turned down
	EXPECT_FLOAT_EQ(returned->Rate(), 1.5f);
	EXPECT_EQ(Game->SoundPlay(Level(1000)), 1);
	// The turned-down sound gives 2000 * 0.1 = 200, and the two newer ones 1000 * 0.4 = 400 each.
	// The raised rate does not alter a constant level.
	EXPECT_EQ(Output(), 200 + 400 + 400);
	Game->SoundOff();
	EXPECT_EQ(Game->SoundPlay(Level(1000)), 0);
}

TEST_F(ChannelPoolTest, TheEscapeClickReusesItsChannel) {
	ASSERT_TRUE(Game->EscapeSound && Game->EscapeSound->sound);
	EXPECT_EQ(Game->EscapeSound->name, "BUTTONCLICK");
	// This copy keeps the channel within reach after Kill, so the test can see that it was
	// stopped.
	plat::ChannelPtr channel = Game->EscapeChannel;
	Game->EscapeSoundPlay();
	EXPECT_TRUE(Game->EscapeChannel->Playing());
	Game->EscapeSoundPlay();
	EXPECT_EQ(Game->EscapeChannel, channel);
	Game->Kill();
	EXPECT_FALSE(channel->Playing());
	EXPECT_FALSE(Game->Channels);
}

TEST_F(ChannelPoolTest, AmbientEffectsPlayByChanceThroughThePool) {
	TAmbientSounds ambient;
	// Three more than the list holds; the surplus is ignored.
	for (int i = 0; i < TAmbientSounds::MAX_SOUNDS + 3; i++)
		ambient.AddSound(Effect(1000));
	EXPECT_EQ(ambient.TotalSounds, TAmbientSounds::MAX_SOUNDS);
	ambient.Init(50, 100);
	EXPECT_EQ(ambient.SoundCounterMax, 10);
	for (int tick = 0; tick < 9; tick++)
		EXPECT_EQ(ambient.Manage(), 0);
	// The tenth tick reaches SoundCounterMax, and a chance of 100 makes the play certain.
	EXPECT_EQ(ambient.Manage(), 1);
	EXPECT_EQ(Game->Channels->CountPlaying(), 1);
	ambient.Chance = 0;
	for (int tick = 0; tick < 100; tick++)
		EXPECT_EQ(ambient.Manage(), 0);
	ambient.Kill();
	EXPECT_EQ(ambient.TotalSounds, 0);
}

TEST_F(ChannelPoolTest, LongAmbienceNeverStaysSilentTooLong) {
	TAmbientSoundsNew ambience;
	ambience.Init();
	EXPECT_EQ(ambience.ambientSoundPath, Game->SoundPath + "AmbientSounds/");
	EXPECT_FLOAT_EQ(ambience._counterMax, 200);
	ambience.SetCounterMax(5);
	// With no chance of a play, only the limit on failed tries can start a sound: three calls give
	// nothing and the fourth plays.
	ambience.percentChance = 0;
	ambience.maxFails = 3;
	ambience.volume = 0.5f;
	ambience._ambientSoundArray[0] = Effect(1000, 8);
	ambience._ambientSoundArray[1] = Effect(3000, 8);
	ambience._ambientSoundTotal = 2;
	for (int tick = 0; tick < 3; tick++)
		EXPECT_EQ(ambience.Logic(0), 0);
	EXPECT_EQ(ambience.Logic(0), 1);
	int level = Output();
	// The pick is random, so either recording at half volume is right: 1000 * 0.5 or 3000 * 0.5.
	// Both are shorter than one Output, so the next reading holds only the next sound.
	EXPECT_TRUE(level == 500 || level == 1500) << level;
	EXPECT_EQ(ambience.Logic(1), 1); // forced, and never the same recording twice in a row
	EXPECT_EQ(Output(), level == 500 ? 1500 : 500);
	ambience.Kill();
	// Even a forced call plays nothing once Kill has run.
	EXPECT_EQ(ambience.Logic(1), 0);
}

} // namespace
