#pragma once
// The effect recipes' test world: the started game with its five layers, every picture the recipes look up
// registered as a small blank stand-in under its registry name, the shared sparkle pictures and rainbow colours,
// the text table, and the sounds the recipes play registered with a pitch of their own, so that a playing channel's
// rate tells which sound it plays (the mixer stays closed: nothing is heard).

#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Audio.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "shell/ChannelArray.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "table/GameScreen.h"
#include "tests/support/TestImages.h"
#include "tests/shell/AudioFixture.h"
#include "toolkit/GameText.h"

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

class EffectsTest : public AudioTest {
protected:
	void SetUp() override {
		AudioTest::SetUp();
		SeedRandomInt(1);
		for (const char* name : {"VeskSparkle",
		                         "Sparkle",
		                         "sparklegold",
		                         "MagicHighlight",
		                         "WhiteDust",
		                         "ParticleRingWhite",
		                         "ParticleRingOrange",
		                         "Combo",
		                         "GoldStarBig",
		                         "GoldStarMedium",
		                         "SilverStarMedium",
		                         "BronzeStarMedium",
		                         "Victory",
		                         "Perfect",
		                         "Great",
		                         "Good",
		                         "NoStars",
		                         "Defeated",
		                         "pow",
		                         "blood splat",
		                         "blood drops",
		                         "goop splat",
		                         "goop drops",
		                         "smoke1",
		                         "smoke2",
		                         "smoke1white",
		                         "smoke2white",
		                         "spore",
		                         "fireball",
		                         "sparks1",
		                         "sparks2",
		                         "throwingknife",
		                         "shield",
		                         "Death",
		                         "Surrender",
		                         "Recharge",
		                         "DoubleShield",
		                         "lock card",
		                         "lock1",
		                         "Blank Key Card",
		                         "LanternCursorShine",
		                         "LanternCursorShine2",
		                         "RechargeCard",
		                         "ShieldCard",
		                         "SkullCard",
		                         "suitlock0",
		                         "suitlock1",
		                         "suitlock2",
		                         "StoryItem1000large"})
			ImageBank->entries[Upper(name)] = TestImage(32, 32, 1, 1, Upper(name));
		const std::pair<int, const char*> slots[] = {
		    {0, "VeskSparkle"}, {1, "Sparkle"}, {2, "sparklegold"}, {4, "MagicHighlight"}, {5, "WhiteDust"}};
		for (const auto& [slot, name] : slots)
			ParticleImages[static_cast<size_t>(slot)] = ImageBank->Find(name, 0);
		TGameScreen::FillColorArray();
		GameText = TGameText::Create("gametext.txt");
		float pitch = 1.0f;
		for (const char* name :
		     {"doof", "LevelEnd_3Stars", "LevelEnd_2Stars", "LevelEnd_1Star", "LevelEnd_0Stars", "Duel", "Play"}) {
			auto sound = std::make_shared<TGameSound>();
			sound->name = Upper(name);
			sound->pitch = pitch;
			sound->sound = std::make_shared<plat::Sound>();
			sound->sound->samples.assign(plat::MIX_RATE, 1000);
			SoundBank->entries[Upper(name)] = sound;
			soundByPitch[pitch] = name;
			pitch += 0.125f;
		}
	}
	static std::string Upper(std::string name) {
		for (auto& c : name)
			c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
		return name;
	}
	// The names of the sounds playing now, and the pool silenced for the next check.
	std::multiset<std::string> TakePlayed() {
		std::multiset<std::string> played;
		for (const auto& channel : Game->Channels->channels)
			if (channel->Channel && channel->Channel->Playing()) played.insert(soundByPitch[channel->Channel->Rate()]);
		plat::StopAllChannels();
		return played;
	}
	// The registry names of a layer's pictures, in drawing order (empty for a text).
	static std::vector<std::string> Pictures(const TParticleList& layer) {
		std::vector<std::string> names;
		for (const auto& particle : layer.Items())
			names.push_back(particle->image ? particle->image->name : "");
		return names;
	}
	// Whole ticks of the layers as the play screen moves them.
	static void Ticks(int count) {
		for (int i = 0; i < count; i++)
			for (const auto& layer : {CardParticles, EffectParticles, HUDParticles})
				layer->Move();
	}
	// The layer still holds its particles after ticks - 1 and none after one more.
	static void ExpectEndsAfter(const TParticleList& layer, int ticks) {
		Ticks(ticks - 1);
		EXPECT_GT(layer.Count(), 0u) << "still there a tick before";
		Ticks(1);
		EXPECT_EQ(layer.Count(), 0u) << "gone after " << ticks << " ticks";
	}

	std::map<float, std::string> soundByPitch;
};
