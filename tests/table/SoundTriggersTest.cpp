/*
 * Checks how sound requests raised during a tick turn into playing channels. The fixture fills the
 * sound bank, and Tick then runs one full cycle and returns how many channels are playing. Each
 * cycle starts from silence, so that number belongs to its own tick, while the trigger object
 * lives for the whole test and carries its waiting time from one tick to the next.
 */
#include "table/SoundTriggers.h"

#include "platform/Audio.h"
#include "shell/ChannelArray.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/SoundBank.h"
#include "tests/shell/AudioFixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Every sound of the triggers registered as a one-second constant level; a play is found by its channel.
class SoundTriggersTest : public AudioTest {
protected:
	void SetUp() override {
		AudioTest::SetUp();
		for (const char* name : {"coin", "shortpearl", "gameplay_ability_ready", "ui_suit_charge",
		                         "gameplay_action_ready", "flip", "land", "remove_band", "DropOff", "regaltick",
		                         "regaltickundo"}) {
			auto effect = std::make_shared<TGameSound>();
			effect->name = name;
			effect->sound = std::make_shared<plat::Sound>();
			effect->sound->samples.assign(plat::MIX_RATE, 1000);
			// The bank and the map share one object, so a change that a play made to the
			// registered sound would show through the map.
			SoundBank->entries[UpperName(name)] = effect;
			sounds[name] = effect;
		}
		triggers = std::make_shared<TSoundTriggers>();
	}
	static std::string UpperName(std::string name) {
		// The cast to unsigned char is needed because toupper is undefined for negative char
		// values.
		for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
		return name;
	}
	// The channels now playing, in pool order.
	std::vector<TGameChannelPtr> Playing() const {
		std::vector<TGameChannelPtr> playing;
		for (const auto& channel : Game->Channels->channels)
			if (channel->Channel->Playing()) playing.push_back(channel);
		return playing;
	}
	void Silence() { plat::StopAllChannels(); }
	// One tick of the play screen: requests cleared, raised, played.
	int Tick(const std::function<void(TSoundTriggers&)>& raise) {
		// A one-second sound from the previous tick could still be playing and would be counted
		// again.
		Silence();
		triggers->ClearSoundTriggers();
		raise(*triggers);
		triggers->ProcessSoundTriggers();
		return static_cast<int>(Playing().size());
	}

	std::shared_ptr<TSoundTriggers> triggers;
	std::map<std::string, std::shared_ptr<TGameSound>> sounds;
};

TEST_F(SoundTriggersTest, ManyRequestsOfOneKindInATickPlayOnce) {
	EXPECT_EQ(Tick([](TSoundTriggers& t) {
		// Thirty rounds of four kinds give 4 plays, not 120, whether the field is set to 1 or
		// counted up to 30.
		for (int i = 0; i < 30; ++i) {
			t.TriggerCardLand = 1;
			++t.TriggerFlipCard;
			++t.TriggerGoldCoin;
			t.TriggerRegalTick = 1;
		}
	}),
	          4);
}

TEST_F(SoundTriggersTest, PositionalSoundsPlayAtTheAveragePan) {
	Tick([](TSoundTriggers& t) {
		// Three requests with pans adding up to -0.5 + 0 + 0.5 = 0 average to 0; the single coin
		// below keeps its -0.75.
		for (float pan : {-0.5f, 0.0f, 0.5f}) {
			++t.TriggerFlipCard;
			t.TriggerFlipCardPan += pan;
		}
	});
	ASSERT_EQ(Playing().size(), 1u);
	EXPECT_FLOAT_EQ(Playing()[0]->Channel->Pan(), 0.0f);

	Tick([](TSoundTriggers& t) {
		++t.TriggerGoldCoin;
		t.TriggerGoldCoinPan += -0.75f;
	});
	ASSERT_EQ(Playing().size(), 1u);
	EXPECT_FLOAT_EQ(Playing()[0]->Channel->Pan(), -0.75f);
	// The flip's pitch varies for one play only; the registered pitch stays.
	EXPECT_FLOAT_EQ(sounds["flip"]->pitch, 1.0f);
}

TEST_F(SoundTriggersTest, LandingsPlayAtMostOnceEveryElevenTicks) {
	std::vector<int> played;
	// The play on tick 1 silences ticks 2 to 11, tick 12 plays again, and tick 13 shows that the
	// wait has restarted.
	for (int tick = 1; tick <= 13; ++tick)
		if (Tick([](TSoundTriggers& t) { t.TriggerCardLand = 1; }) == 1) played.push_back(tick);
	EXPECT_EQ(played, (std::vector<int>{1, 12}));
	// Requests in between are dropped, not kept for later.
	EXPECT_EQ(Tick([](TSoundTriggers&) {}), 0);
}

TEST_F(SoundTriggersTest, EveryKindOfRequestPlaysItsOwnSound) {
	EXPECT_EQ(Tick([](TSoundTriggers& t) {
		// Four requests here and four on the next line make the 8 expected channels.
		t.TriggerBowDropOff = t.TriggerCardDropOff = t.TriggerRegalTick = t.TriggerRegalTickUndo = 1;
		t.TriggerGoldCoinHitHUD = t.TriggerHUDCharged = t.TriggerSuitCharge = t.TriggerWeaponCharged = 1;
	}),
	          8);
	// Cleared requests play nothing.
	EXPECT_EQ(Tick([](TSoundTriggers&) {}), 0);
}

} // namespace
