// Cashing a solitaire combo on the play screen: a run of twenty cards played from the table, then End Combo clicked
// or Space pressed, floats the gold it pays over the combo line and earns the combo achievements there and then.

#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Input.h"
#include "shell/Achievements.h"
#include "shell/Game.h"
#include "shell/SteamAchievementList.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Button.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"

#include <functional>
#include <string>

namespace {

class ComboCashTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		RegisterAchievements();
	}
	void Settle() {
		ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	}
	static std::shared_ptr<TParticle> TextParticle(const std::string& text) {
		for (const auto& particle : EffectParticles->Items())
			if (particle->Label && particle->Label->Text == text) return particle;
		return nullptr;
	}
};

TEST_F(ComboCashTest, AComboOfTwentyCashedFloatsItsGoldAndEarnsItsAchievements) {
	const std::function<void()> cashWith[] = {
	    [this] {
		    const auto& endCombo = *GameScreen->EndComboButton;
		    Click(endCombo.x + endCombo.w / 2.0f, endCombo.y + endCombo.h / 2.0f);
	    },
	    [] {
		    plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_SPACE});
	    },
	};
	for (const auto& cash : cashWith) {
		SteamAchievements->ClearAllStates();
		// A solitaire hand with more than twenty cards on its table; no hint interrupts the run.
		StartHand(2, 1);
		SaveData->showTips = 0;
		PlayThroughIntro();
		Settle();
		for (int played = 0; played < 20; ++played)
			PlayNextInRun();
		ASSERT_EQ(Player->Combo, 20);
		ASSERT_EQ(GameScreen->EndComboButton->Active, 1);
		EXPECT_EQ(SteamAchievements->GetAchievement("ComboFirst"), 0) << "nothing is earned before the cash-in";

		cash();
		Frame(5);
		ASSERT_EQ(GameScreen->EndComboAnimActive, 1);
		const auto text = TextParticle("+200 " + GameText->FindString("Gold"));
		ASSERT_TRUE(text);
		EXPECT_FLOAT_EQ(text->x, VirtualWidth / 2.0f);
		EXPECT_NEAR(text->y, GameScreen->GetComboY(), 1.0f);
		EXPECT_EQ(SteamAchievements->GetAchievement("ComboFirst"), 1);
		EXPECT_EQ(SteamAchievements->GetAchievement("Combo20"), 1);
		EXPECT_EQ(SteamAchievements->GetAchievement("Combo50"), 0);
	}
}

} // namespace
