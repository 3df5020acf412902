// Launches of the game one after another on the same machine: the hand a player opens first is dealt anew at each.
// Its random numbers are seeded from the system's millisecond count, which runs on between launches, and not from the
// game's own clock, which starts again at 0 with every launch and reaches the seeding after the same few
// milliseconds each time.

#include "campaign/TitleScreen.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/MainBody.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/StartedGame.h"
#include "tests/support/SteppingClock.h"

#include <cstdint>
#include <string>

namespace {

// The clocks of one launch: the game's own runs from 0, a step with every reading as on the other start-up tests; the
// system's count stood at `systemAtLaunch` when the game started.
class LaunchClock final : public plat::Clock {
public:
	explicit LaunchClock(int64_t systemAtLaunch) : systemAtLaunch_(systemAtLaunch) {}
	int64_t Millisecs() override { return game_.Millisecs(); }
	int64_t SystemMillisecs() override { return systemAtLaunch_ + game_.Now(); }
	void Delay(int ms) override { game_.Delay(ms); }

private:
	SteppingClock game_;
	int64_t systemAtLaunch_;
};

class LaunchDealTest : public StartedGameTest {
protected:
	LaunchDealTest() { rememberedPlayer = true; }
	// Each launch starts the game in a process of its own.
	void SetUp() override { WorldTest::SetUp(); }

	// A launch at that system count, in a process of its own: the start-up, then from the title into the first hand
	// of chapter 2; the cards it dealt, in words.
	std::string FirstDeal(int64_t systemAtLaunch) {
		return test::InChild([this, systemAtLaunch] {
			LaunchClock clock(systemAtLaunch);
			plat::SetClock(&clock);
			StartGame();
			if (!plat::Graphics(1920, 1080, 0, 60, 0)) return std::string("no display");
			Game->ProfileName = "Tester";
			const auto created = ProfileCreatedHook;
			ProfileCreatedHook = nullptr;
			if (!TProfile::Create("Tester")->Save()) return std::string("no profile");
			ProfileCreatedHook = created;
			StartUp();
			plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
			if (!RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }))
				return std::string("no title");
			SaveData->Init();
			Player->Level = 2;
			SaveData->hand = 1;
			Game->DestinationTScreen = GameScreen;
			Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
			if (!RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->Fading(); }))
				return std::string("no hand");
			std::string deal;
			for (const auto& card : *Level->cardList)
				deal += std::to_string(card->value) + "/" + std::to_string(card->suit) + " ";
			return deal;
		});
	}
};

TEST_F(LaunchDealTest, EachLaunchDealsTheFirstHandAnew) {
	constexpr int64_t anHourAfterBoot = 3'600'000, aMinuteLater = anHourAfterBoot + 60'123;
	const std::string first = FirstDeal(anHourAfterBoot);
	ASSERT_GT(first.size(), 20u) << first;
	const std::string second = FirstDeal(aMinuteLater);
	EXPECT_NE(second, first) << "a launch a minute later dealt the same hand";
	// The same count gives the same deal: the launches differ by their seed alone.
	EXPECT_EQ(FirstDeal(anHourAfterBoot), first);
}

} // namespace
