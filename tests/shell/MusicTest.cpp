// Music and speech on their own channels: volumes reaching the output, a fade too short to last a tick, switching
// music on and off around a track that waits to start, and speech interruptions.

#include "shell/ChannelArray.h"
#include "tests/shell/AudioFixture.h"

namespace {

class MusicTest : public AudioTest {
protected:
	bool SettingsHave(const std::string& line) const {
		return ReadUserFile("karnwyth.ini").find("\r\n" + line + "\r\n") != std::string::npos;
	}
};

TEST_F(MusicTest, MusicSpeechAndEffectsReachTheOutputAtTheirVolumes) {
	Game->MusicVolume = 80;
	Game->SpeechVolume = 30;
	Game->SoundVolume = 50;
	SetTrack(10000);
	Game->MusicPlay(0, 50, 0);
	EXPECT_EQ(Game->MusicName, "track");
	EXPECT_EQ(Game->GetMusicVolume(), 40);
	EXPECT_EQ(Output(), 4000);
	Game->SpeechPlay(Effect(10000), 0);
	EXPECT_EQ(Output(), 4000 + 3000);
	Game->Channels->PlayGameSound(Effect(10000), nullptr, 0.5f, 0);
	EXPECT_EQ(Output(), 4000 + 3000 + 2500);
	EXPECT_EQ(Game->MusicIsPlaying(), 1);
	EXPECT_EQ(Game->MusicIsAudible(), 1);

	Game->MusicSetVolume(120, 0);
	Game->SpeechSetVolume(-3, 0);
	EXPECT_EQ(Game->MusicVolume, 100);
	EXPECT_EQ(Game->SpeechVolume, 0);
	EXPECT_EQ(Output(), 5000 + 0 + 2500);
	Game->MusicPlay(0, 0, 1);
	EXPECT_EQ(Output(), 2500);
	Game->MusicSetVolume(0, 0);
	EXPECT_EQ(Game->MusicIsAudible(), 0);
}

// A length that is less than a tick long is a fade that has already ended, not a division by zero.
TEST_F(MusicTest, AFadeTooShortToLastATickIsComplete) {
	SetTrack(10000);
	Game->MusicPlay(0, 0, 0);
	Game->MusicFadeIn = 0.5f;
	Game->MusicFadeOut = 0.5f;
	Game->PauseFadeLength = 0;
	EXPECT_EQ(Game->MusicFadeInCalc(), 1.0f);
	EXPECT_EQ(Game->MusicFadeOutCalc(), 1.0f);
	EXPECT_EQ(Game->PauseFadeCalc(), 1.0f);
	Game->MusicFadeInApply();
	EXPECT_EQ(Game->MusicChannel->Volume(), 1.0f);
	Game->MusicFadeOutApply();
	EXPECT_EQ(Game->MusicChannel->Volume(), 0.0f);
	Game->PauseFadeDirection = 1;
	Game->PauseFadeApply();
	EXPECT_EQ(Game->MusicChannel->Volume(), 1.0f);
}

TEST_F(MusicTest, MusicSwitchedOffOnlyRecordsTheTrackUntilSwitchedOn) {
	Game->MusicOff();
	Game->MusicLoad("title.ogg", 1);
	Game->MusicPlay(1, 0, 0);
	EXPECT_FALSE(Game->MusicSample);
	EXPECT_EQ(Game->MusicRestart, 1);
	EXPECT_EQ(Game->MusicName, "title.ogg");
	EXPECT_EQ(Game->MusicOn(), 1);
	EXPECT_EQ(Game->MusicOn(), 0);
	ASSERT_TRUE(Game->MusicSample);
	EXPECT_TRUE(Game->MusicChannel->Playing());
	EXPECT_FALSE(Game->MusicChannel->Paused());
	EXPECT_EQ(Game->MusicRestart, 0);

	// Off and on again resumes the same track where it was.
	plat::ChannelPtr channel = Game->MusicChannel;
	EXPECT_EQ(Game->MusicOff(), 1);
	EXPECT_TRUE(channel->Paused());
	Game->MusicOn();
	EXPECT_EQ(Game->MusicChannel, channel);
	EXPECT_FALSE(channel->Paused());

	// A stop replaces the channel.
	Game->MusicStop();
	EXPECT_NE(Game->MusicChannel, channel);
	EXPECT_FALSE(channel->Playing());
}

// "none" names no track: switching music on after it loads nothing instead of a file of that name.
TEST_F(MusicTest, NoTrackIsNeverLoadedAsAFile) {
	Game->MusicOff();
	Game->MusicNone();
	EXPECT_EQ(Game->MusicOn(), 1);
	EXPECT_FALSE(Game->MusicSample);
	EXPECT_FALSE(Game->MusicChannel->Playing());
	Game->MusicLoad("none", 1);
	Game->MusicLoad("", 1);
	EXPECT_FALSE(Game->MusicSample);
	EXPECT_TRUE(messages.empty());
}

// While a loaded track waits to be started the music switch still switches music off, and saves that.
TEST_F(MusicTest, TheMusicSwitchWorksWhileATrackWaitsToStart) {
	Game->MusicLoad("title.ogg", 1);
	ASSERT_EQ(Game->MusicRestart, 1);
	Game->ToggleMusic();
	EXPECT_EQ(Game->Music, 0);
	EXPECT_TRUE(SettingsHave("MUSIC=0"));
	Game->MusicPlay(0, 0, 0);
	EXPECT_FALSE(Game->MusicChannel->Playing());

	Game->ToggleMusic();
	EXPECT_EQ(Game->Music, 1);
	EXPECT_TRUE(SettingsHave("MUSIC=1"));
	EXPECT_TRUE(Game->MusicChannel->Playing());
}

TEST_F(MusicTest, ALineIsCutOffOnlyWhenAsked) {
	Game->SpeechVolume = 100;
	EXPECT_EQ(Game->SpeechPlay(Effect(1000), 0), 1);
	EXPECT_EQ(Game->SpeechPlay(Effect(2000), 0), 0);
	EXPECT_EQ(Output(), 1000);
	EXPECT_EQ(Game->SpeechPlay(Effect(3000), 1), 1);
	EXPECT_EQ(Output(), 3000);
	Game->SpeechOff();
	EXPECT_EQ(Game->SpeechPlay(Effect(2000), 1), 0);
	EXPECT_EQ(Output(), 0);
	EXPECT_EQ(Game->SpeechOn(), 1);
	EXPECT_EQ(Output(), 3000);
	Game->SpeechStop();
	EXPECT_EQ(Output(), 0);
}

} // namespace
