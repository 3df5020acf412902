// The duel's numbers where they crowd in the last chapter: the top line's turn count and star goals, and the two
// shields' changes rising side by side, each read whole beside its neighbour.

#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "platform/RecordingRenderer.h"
#include "shell/Fonts.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "tests/integration/DuelPathFixture.h"
#include "toolkit/BitmapFont.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

class DuelHUDTextTest : public DuelPathTest {
protected:
	void AwaitHerosMove() {
		ASSERT_TRUE(RunUntil([] {
			AnswerDialogs();
			return HerosMoveAwaited();
		}));
	}
	// The left and right ends, on the screen, of what a draw call put there.
	static std::pair<float, float> Extent(const plat::RecordedCall& recorded) {
		std::pair<float, float> ends{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
		for (const plat::Vertex& vertex : recorded.vertices)
			ends = {std::min(ends.first, vertex.x), std::max(ends.second, vertex.x)};
		return ends;
	}
};

// In the last hand Karnwyth's goals read "15 turns" and "11 turns"; ten turns in, the count and both goals with their
// stars stand one after the other inside the panel, none touching the next.
TEST_F(DuelHUDTextTest, TheTurnCountAndBothStarGoalsStandApartInsideTheTopPanel) {
	ReachPreDuelPanel(11, 10);
	if (HasFatalFailure()) return;
	Shot("duel-11-10-pre-duel");
	PressDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	ASSERT_EQ(GameScreen->enemy->silverGoal, 15);
	for (const int turn : {1, 10}) {
		SCOPED_TRACE(turn);
		GameScreen->duelModeCurrentTurn = turn;
		Shot("duel-11-10-turn-" + std::to_string(turn));
		auto* recording = plat::CurrentRecording();
		if (!recording) continue; // the shots are drawn by the real renderer, which keeps no calls
		recording->ClearCalls();
		Game->ScreenDraw();
		// The row's pieces from left to right, each as its left and right end: the count, then each goal's stars and
		// its text. A glyph belongs to the text between the stars its middle lies between.
		const uint64_t font = FontSmallStat->Image->id;
		const uint64_t stars[] = {ImageBank->Find("SilverStars", 0)->image->id,
		                          ImageBank->Find("GoldStars", 0)->image->id};
		const float panelLeft = 222, panelRight = panelLeft + static_cast<float>(GameScreen->TurnsPanelImage->w);
		std::vector<std::pair<float, float>> starBoxes, glyphs;
		for (const auto& recorded : recording->Calls()) {
			const uint64_t id = recorded.call.imageId;
			const auto ends = Extent(recorded);
			if (id == stars[0] || id == stars[1])
				starBoxes.push_back(ends);
			else if (id == font && ends.first >= panelLeft && ends.second <= panelRight + 40 &&
			         recorded.vertices[0].y < 60)
				glyphs.push_back(ends);
		}
		ASSERT_EQ(starBoxes.size(), 2u);
		std::vector<std::pair<float, float>> pieces{{std::numeric_limits<float>::max(), 0}};
		for (const auto& box : starBoxes) {
			pieces.push_back(box);
			pieces.emplace_back(std::numeric_limits<float>::max(), 0);
		}
		for (const auto& [left, right] : glyphs) {
			const float middle = (left + right) / 2;
			const size_t text = middle < (starBoxes[0].first + starBoxes[0].second) / 2   ? 0
			                    : middle < (starBoxes[1].first + starBoxes[1].second) / 2 ? 2
			                                                                              : 4;
			pieces[text] = {std::min(pieces[text].first, left), std::max(pieces[text].second, right)};
		}
		for (size_t i = 1; i < pieces.size(); ++i)
			EXPECT_LT(pieces[i - 1].second + (i % 2 ? 6 : 2), pieces[i].first) << "piece " << i;
		EXPECT_GE(pieces.front().first, panelLeft + 20);
		EXPECT_LE(pieces.back().second, panelRight - 20);
	}
}

// A shield card worth 10 raises both shields by ten: the two "+10" rise over their own shields without meeting.
TEST_F(DuelHUDTextTest, TwoDigitShieldGainsRiseSideBySideWithoutMeeting) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	const TCardPtr shield = FreeSpecialCard(TCard::SPECIAL_SHIELD, 10);
	ASSERT_TRUE(shield);
	Click(shield->x, shield->y);
	RunUntil([] { return false; }, 10);
	Shot("duel-shield-ten");
	const auto gains = RisingTexts("+10");
	ASSERT_EQ(gains.size(), 2u);
	EXPECT_LT(gains[0].second, gains[1].first);
	EXPECT_GE(gains[0].first, 0.0f);
}

} // namespace
