// The duel's numbers where they crowd: the last chapter's top line with its turn count and star goals, the two
// shields' changes rising side by side, and texts that start together at one spot, each read whole beside its
// neighbour.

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
#include "table/SaveData.h"
#include "tests/integration/DuelPathFixture.h"
#include "tests/support/DrawnBoxes.h"
#include "toolkit/BitmapFont.h"

#include <algorithm>
#include <functional>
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
	// Two free cards of the table side by side in one row, the left one first; empty when there are none.
	static std::vector<TCardPtr> TwoFreeCardsSideBySide() {
		std::vector<TCardPtr> free;
		for (const auto& card : *Level->cardList)
			if (card->tableau && card->inPlay && card->faceUp && card->normal && card->IsUnblocked(nullptr))
				free.push_back(card);
		for (const auto& left : free)
			for (const auto& right : free)
				if (right->y == left->y && right->x > left->x && right->x - left->x < 1.5f * TCard::WIDTH)
					return {left, right};
		return {};
	}
	// The card of the table dealt at a spot, in play or not yet; null when there is none.
	static TCardPtr TableCardAt(float x, float y) {
		for (const auto& card : *Level->cardList)
			if (card->tableau && card->x == x && card->y == y) return card;
		return nullptr;
	}
	// A free card of the table given the value that follows the foundation's top card, taken with a quick or a held
	// click, and the table left still again.
	void PlayOntoTheFoundation(const TCardPtr& card, bool held) {
		ASSERT_TRUE(card && card->inPlay && card->faceUp && card->IsUnblocked(nullptr));
		card->value = Level->topFoundationCard->value % 10 + 1;
		card->CalcImage();
		if (held)
			HeldClick(card->x, card->y);
		else
			Click(card->x, card->y);
		ASSERT_TRUE(RunUntil([&card] { return !card->tableau; }, 60)) << "the card taken";
		AwaitHerosMove();
	}
	// Each rising text as drawn now, on the HUD layer and the main one: its words and the box its letters cover on the
	// screen. Each text is drawn alone on the recording backend, which keeps the glyphs' pictures.
	static std::vector<std::pair<std::string, test::Box>> DrawnTexts() {
		std::vector<std::pair<std::string, test::Box>> texts;
		auto* recording = plat::CurrentRecording();
		if (!recording) return texts;
		recording->KeepImages(true);
		for (const auto& layer : {HUDParticles, EffectParticles})
			for (const auto& particle : layer->Items()) {
				if (!particle->Label || particle->image || particle->Hidden) continue;
				recording->ClearCalls();
				particle->Draw();
				test::Box box{1e9f, 1e9f, -1e9f, -1e9f};
				for (const plat::RecordedCall& call : recording->Calls()) {
					if (!call.call.image) continue;
					const test::Box ink = test::InkOf(call);
					if (ink.right <= ink.left) continue;
					box = {std::min(box.left, ink.left), std::min(box.top, ink.top), std::max(box.right, ink.right),
					       std::max(box.bottom, ink.bottom)};
				}
				if (box.right > box.left) texts.emplace_back(particle->Label->Text, box);
			}
		recording->KeepImages(false);
		return texts;
	}
	// The weapon fully charged and clicked at its middle, quickly or held for 12 frames, and the strike run for 120
	// frames, `eachFrame` seeing each.
	void Strike(TWeapon& weapon, bool held, const std::function<void(int)>& eachFrame) {
		weapon.FullyCharge();
		const float wx = weapon.x + 53, wy = weapon.y + 80;
		PushMouse(plat::EVENT_MOUSEMOVE, 0, wx, wy);
		PushMouse(plat::EVENT_MOUSEDOWN, 1, wx, wy);
		if (!held) PushMouse(plat::EVENT_MOUSEUP, 1, wx, wy);
		for (int frame = 0; frame < 120; ++frame) {
			if (held && frame == 12) PushMouse(plat::EVENT_MOUSEUP, 1, wx, wy);
			Frame();
			eachFrame(frame);
		}
	}
	// True when two of the texts drawn meet, the first two reported as a failure at that frame of the strike.
	static bool TwoTextsMeet(const std::vector<std::pair<std::string, test::Box>>& texts, int frame) {
		for (size_t i = 0; i < texts.size(); ++i)
			for (size_t j = i + 1; j < texts.size(); ++j)
				if (texts[i].second.Meets(texts[j].second)) {
					ADD_FAILURE() << "frame " << frame << " of the strike: \"" << texts[i].first << "\" at "
					              << texts[i].second << " meets \"" << texts[j].first << "\" at " << texts[j].second;
					return true;
				}
		return false;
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

// Two texts that start together at one spot stand apart, each read whole: two shield cards taken one straight after
// the other raise each shield twice, and two gold cards side by side played one straight after the other pay gold
// whose texts would meet across the narrow gap between the cards. The first card is clicked quickly or held, the
// second quickly the moment the first has gone.
TEST_F(DuelHUDTextTest, TextsThatStartTogetherStandApart) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	SaveData->showTips = 0;
	struct Case {
		const char* name;
		bool gold, held;
		size_t texts;
	};
	const Case cases[] = {{"two shield cards, quick", false, false, 4},
	                      {"two gold cards, quick", true, false, 2},
	                      {"two shield cards, the first held", false, true, 4},
	                      {"two gold cards, the first held", true, true, 2}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		AwaitHerosMove();
		if (HasFatalFailure()) return;
		RunUntil([] { return HUDParticles->Count() == 0 && EffectParticles->Count() == 0; }, 2000);
		const std::vector<TCardPtr> pair = TwoFreeCardsSideBySide();
		ASSERT_EQ(pair.size(), 2u) << "two free cards side by side";
		const int top = Level->topFoundationCard->value;
		for (size_t i = 0; i < 2; ++i) {
			const TCardPtr& card = pair[i];
			if (c.gold) {
				ASSERT_GT(card->goldAward, 0) << "a card that pays gold";
				card->value = (top + static_cast<int>(i)) % 10 + 1;
			} else {
				card->normal = 0;
				card->specialType = TCard::SPECIAL_SHIELD;
				card->value = 3;
			}
			card->CalcImage();
		}
		if (c.held)
			HeldClick(pair[0]->x, pair[0]->y);
		else
			Click(pair[0]->x, pair[0]->y);
		ASSERT_TRUE(RunUntil([&pair] { return !pair[0]->tableau || !pair[0]->inPlay; }, 60)) << "the first card taken";
		Click(pair[1]->x, pair[1]->y);
		ASSERT_TRUE(RunUntil([&pair] { return !pair[1]->tableau || !pair[1]->inPlay; }, 60)) << "the second card taken";
		RunUntil([] { return false; }, 5);
		Shot(std::string("duel-texts-") + (c.gold ? "gold" : "shields") + (c.held ? "-held" : "-quick"));
		if (!plat::CurrentRecording()) continue; // the shots are drawn by the real renderer, which keeps no calls
		const auto texts = DrawnTexts();
		ASSERT_GE(texts.size(), c.texts);
		for (size_t i = 0; i < texts.size(); ++i)
			for (size_t j = i + 1; j < texts.size(); ++j)
				EXPECT_FALSE(texts[i].second.Meets(texts[j].second))
				    << "\"" << texts[i].first << "\" at " << texts[i].second << " meets \"" << texts[j].first
				    << "\" at " << texts[j].second;
	}
}

// The hero's strike puts its number, and on the closing blow its "Overkill", where gold texts rising from the cards he
// has just taken still stand: the strike's texts on the HUD layer stand clear of the gold on the main one for as long
// as both are seen, the number, which climbs faster, above the gold text it started on. In the seeded deal of hand 1-2
// the strike lands over the top row's cards at x 1134 and 1250, under the three cards of the row below at 1076, 1192
// and 1308: those are played first, and the card at 1250 is laid a row lower, into the gap they left, so that its gold
// climbs onto the number's spot by the time the strike lands. The weapon is clicked as soon as the table is still,
// quickly after a quick click on the gold card, held after a held one.
TEST_F(DuelHUDTextTest, AStrikesTextsStandClearOfTheGoldRisingFromTheCards) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	SaveData->showTips = 0;
	for (const float x : {1076.0f, 1192.0f, 1308.0f}) {
		PlayOntoTheFoundation(TableCardAt(x, 445), false);
		if (HasFatalFailure()) return;
	}
	// The gold card as dealt in the top row, and the row it is laid in.
	struct Case {
		const char* name;
		float goldX, laidY;
		bool closingBlow, held;
		const char* strikeText;
	};
	const Case cases[] = {{"a strike on the gold's spot, quick", 1250, 445, false, false, "3"},
	                      {"the closing blow, held", 1134, 361, true, true, "Overkill +"}};
	const std::shared_ptr<TWeapon> weapon = Player->combatStats->weapons[0];
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		AwaitHerosMove();
		if (HasFatalFailure()) return;
		RunUntil([] { return HUDParticles->Count() == 0 && EffectParticles->Count() == 0; }, 2000);
		const TCardPtr gold = TableCardAt(c.goldX, 361);
		ASSERT_TRUE(gold && gold->goldAward > 0) << "a card of the top row that pays gold";
		gold->y = c.laidY;
		ASSERT_TRUE(gold->IsBottomOfStack());
		if (c.closingBlow) {
			Player->Combo = Player->lastCombo = Player->ComboMin - 1;
			GameScreen->enemy->combatStats->SetCurrentHealth(1);
		}
		PlayOntoTheFoundation(gold, c.held);
		if (HasFatalFailure()) return;
		bool together = false, met = false;
		Strike(*weapon, c.held, [&](int frame) {
			if (met || !plat::CurrentRecording()) return; // the shots are drawn by the real renderer, which keeps no calls
			const auto texts = DrawnTexts();
			const auto reads = [&texts](const std::string& words) {
				return std::any_of(texts.begin(), texts.end(),
				                   [&words](const auto& text) { return text.first.rfind(words, 0) == 0; });
			};
			if (!together && reads(c.strikeText) && reads("+10 Gold")) {
				together = true;
				Shot(std::string("duel-strike-over-gold-") + (c.closingBlow ? "closing" : "quick"));
			}
			met = TwoTextsMeet(texts, frame);
		});
		if (plat::CurrentRecording()) {
			EXPECT_TRUE(together) << "the strike's text seen while the gold still rose";
		}
	}
	EXPECT_EQ(GameScreen->enemy->combatStats->health, 0);
}

// An ice blast's number waits 200 ms for the blast to land before it shows, and stands clear of the texts as they
// stand then. In the seeded deal of hand 1-2 the number is made over the top row at x 1285, y 370. The gold card taken
// just before, laid into the gap at x 1250 of the row below (y 445), has its text climbing just under that spot as the
// weapon comes to hand, and it climbs on into the number's place while the number waits. From the number's first frame
// on screen no two texts meet. The gold card is the top row's at 1250, then its neighbour at 1134 laid in the same gap;
// each is taken with a quick click or a held one, and the weapon clicked the same way as soon as the table is still.
TEST_F(DuelHUDTextTest, ASpellsNumberStandsClearOfTheGoldThatRoseWhileItWaited) {
	ReachPreDuelPanel(1, 2, [] {
		const auto ice = std::dynamic_pointer_cast<TWeapon>(SaveData->inventory->AddFromTemplate(
		    CollectibleCardList->GetTemplate(TCollectibleCard::ID_ICE1, 1), 0, 0, 0, 0));
		ice->SetLocation(ice->suit + 1);
	});
	if (HasFatalFailure()) return;
	PressDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	SaveData->showTips = 0;
	const std::shared_ptr<TWeapon> ice = Player->combatStats->weapons[TWeapon::SUIT_MAGIC_ATTACK];
	ASSERT_TRUE(ice && ice->ID == TCollectibleCard::ID_ICE1 && ice->hurtDelay > 0);
	for (const float x : {1076.0f, 1192.0f, 1308.0f}) {
		PlayOntoTheFoundation(TableCardAt(x, 445), false);
		if (HasFatalFailure()) return;
	}
	struct Case {
		const char* name;
		float goldX;
		bool held;
	};
	for (const Case& c : {Case{"quick clicks", 1250, false}, Case{"held clicks", 1134, true}}) {
		SCOPED_TRACE(c.name);
		RunUntil([] { return HUDParticles->Count() == 0 && EffectParticles->Count() == 0; }, 2000);
		const TCardPtr gold = TableCardAt(c.goldX, 361);
		ASSERT_TRUE(gold && gold->goldAward > 0) << "a card of the top row that pays gold";
		gold->x = 1250;
		gold->y = 445;
		ASSERT_TRUE(gold->IsBottomOfStack());
		PlayOntoTheFoundation(gold, c.held);
		if (HasFatalFailure()) return;
		std::shared_ptr<TParticle> number;
		bool goldWhileItWaited = false, goldWhenShown = false, met = false;
		Strike(*ice, c.held, [&](int frame) {
			if (!number)
				for (const auto& particle : HUDParticles->Items())
					if (particle->Label && particle->Hidden) number = particle;
			if (!number) return;
			const auto main = EffectParticles->Items();
			const bool goldShows = std::any_of(main.begin(), main.end(), [](const auto& text) {
				return text->Label && text->Label->Text == "+10 Gold";
			});
			if (number->Hidden) {
				goldWhileItWaited = goldWhileItWaited || goldShows;
				return;
			}
			if (!goldWhenShown && goldShows) {
				goldWhenShown = true;
				Shot(std::string("duel-spell-number-over-gold-") + (c.held ? "held" : "quick"));
			}
			if (met || !plat::CurrentRecording()) return; // the shots are drawn by the real renderer, which keeps no calls
			met = TwoTextsMeet(DrawnTexts(), frame);
		});
		ASSERT_TRUE(number) << "the ice blast's number";
		EXPECT_TRUE(goldWhileItWaited && goldWhenShown) << "the number waited and showed while the gold still rose";
	}
}

} // namespace
