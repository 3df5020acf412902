// The running half of TLevel: the play rule, the clicks and Space on the table, turning the stock with its
// finessing, the places of the stock, the foundation and the fan, the drawing order of the table, the level's tick and
// the test for the end of a hand.

#include "table/Level.h"

#include "devtools/LevelEditor.h"
#include "devtools/TestRun.h"
#include "duel/AI.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/HUDPowerup.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/MousePointer.h"

#include <algorithm>
#include <vector>

namespace {

// Without a game screen the turn counts as the hero's, so the stock can still be turned when there
// is no screen to ask.
bool HeroMoves() {
	return !GameScreen || GameScreen->IsPlayersTurn();
}

} // namespace

namespace {

// Picks cards by the place they hold at the moment of the call. A card that changes place later
// keeps its offset, and an offset of 0 still leaves UseOffset at 1.
template <typename Pred> void OffsetCards(TCardList& list, float offset, Pred pred) {
	for (auto& card : list)
		if (pred(*card)) {
			card->UseOffset = 1;
			card->offy = offset;
		}
}

} // namespace

int TLevel::SetFoundationCardsOffsetY(float offset) {
	OffsetCards(*cardList, offset, [](const TCard& c) { return c.foundation != 0; });
	return 1;
}
int TLevel::SetStockCardsOffsetY(float offset) {
	OffsetCards(*cardList, offset, [](const TCard& c) { return c.stock != 0; });
	return 1;
}
int TLevel::SetWildcardsOffsetY(float offset) {
	OffsetCards(*cardList, offset, [](const TCard& c) { return c.fan != 0; });
	return 1;
}

// Finds the card under the pointer, clears the hover state of the others, acts on a click and last
// looks at Space. Manage calls it only on the hero's turn while input is open.
int TLevel::CheckMouse() {
	const float mx = Game->Mouse->x, my = Game->Mouse->y;
	// A click on a worn ability is the HUD's, which reads it after the table.
	const bool abilityClick = GameScreen && GameScreen->AbilityTakesClick(mx, my);
	const int clicked = abilityClick ? 0 : Game->Mouse->GetMh(1);
	// A card that a worn ability lies over does not see the pointer: the ability takes it.
	const auto reachable = [mx, my](const TCard& card) {
		return !(GameScreen && GameScreen->AbilityCovers(card, mx, my));
	};

	std::shared_ptr<TCard> target;
	// The list is in drawing order, so the last hit is the card lying on top and replaces any hit
	// beneath it.
	for (auto& card : *cardList) {
		card->mouseOverCard = 0;
		if (card->MouseOverFunc(mx, my, 1) && reachable(*card)) target = card;
	}
	bool glowCleared = false;
	for (auto& card : *cardList) {
		if (card == target) continue;
		// A locked card keeps its hover state up to date although it is not the target. When its
		// glow is put out here, glowCleared also keeps the tutorial's card tips from fading in
		// this tick.
		if (card->lockCounter > 0) {
			card->UpdateMouseOver(mx, my);
			if (card->mouseOverGlow > 0) {
				card->mouseOverGlow = 0;
				glowCleared = true;
			}
		} else {
			card->mouseOverCounter = 0;
		}
	}

	const bool preDuel = GameScreen && GameScreen->PreDuelDialogShowing;
	if (!target) {
		if (clicked) {
			// No card took the pointer, so a second search with the last argument 0 looks for a
			// card the first one turned down, to decide how the click is answered.
			std::shared_ptr<TCard> under;
			for (auto& card : *cardList)
				if (card->MouseOverFunc(mx, my, 0) && reachable(*card)) under = card;
			const bool pile = under && under == topStockCard;
			if (pile && GameScreen && GameScreen->PressPileButton()) return 1;
			// A locked card always answers with the refusal. A foundation card does so only
			// outside the pre-duel panel; under the panel its click passes silently. A click on
			// neither, bare table included, puts an armed power-up away.
			const bool refused = under && (under->lockCounter > 0 || under->foundation);
			// Under the pre-duel panel the pile is refused with the sound the cards in play there give: the duel,
			// and End Turn that the pile stands for, wait for Duel.
			if ((refused && (under->lockCounter > 0 || !preDuel)) || (pile && preDuel))
				under->InvalidClick();
			else if (!refused && GameScreen && GameScreen->PointerPowerupType) {
				GameScreen->CancelArmedPowerup();
				GameScreen->MouseUpFlag = 0;
			}
		}
	} else if (target->UpdateMouseOver(mx, my)) {
		if (clicked) PlayCard(target);
	} else if (clicked) {
		target->InvalidClick();
	}
	if (!target && !glowCleared && Tutorial) Tutorial->FadeCardTips();

	if (GameKeyHit(plat::VK_SPACE) && GameScreen && !GameScreen->BlockStockInput && !GameScreen->PointerPowerupType &&
	    !preDuel && !TableLessonHoldsStock()) {
		// An empty pile ends the matter except in a duel, where Space on the hero's turn means End
		// Turn and needs no stock card.
		if (!topStockCard && !GameScreen->duelMode) return 1;
		if (GameScreen->duelMode && HeroMoves()) {
			GameScreen->EndTurn();
		} else if (topStockCard && topStockCard->inPlay && GameScreen->StockPileDelay <= 0) {
			DrawCardFromStock(0);
			// Until this delay has run down to 0, neither Space nor a click turns another stock
			// card.
			GameScreen->StockPileDelay = Game->CalcAnimLength(200);
		} else if (GameScreen->EndComboButton && GameScreen->EndComboButton->Active) {
			GameScreen->EndComboButton->SimulateClick();
			GameScreen->StartEndComboAnim();
		}
	}
	return 1;
}

// The order of the tests matters: an armed power-up comes before everything, and stock cards and
// wildcards are handled before ValidPlay is asked. GameScreen must exist. A result of 0 means the
// click was refused, but a stock click returns 1 even when the draw is held back.
int TLevel::PlayCard(const std::shared_ptr<TCard>& card) {
	auto& screen = *GameScreen;
	// An armed power-up takes the click on its target card.
	if (screen.PointerPowerupType) {
		if (!screen.PointerIsTarget() || !ValidPlay(*card)) return 0;
		auto power = screen.PointerPowerupType;
		return power->Activate(card, Game->Mouse->x, Game->Mouse->y);
	}

	if (card->stock) {
		if (!screen.BlockStockInput && screen.StockPileDelay <= 0 && !TableLessonHoldsStock()) {
			DrawCardFromStock(0);
			screen.StockPileDelay = Game->CalcAnimLength(200);
		}
		return 1;
	}
	if (card->wildcard && card->tableau) {
		if (screen.BlockTableauInput) return 0;
		card->StartTableauToFanAnim();
		cardList->UnblockCards(card);
		return 1;
	}
	// A fan wildcard waits while CountMoving reports cards on their way; the click then does
	// nothing.
	if (card->wildcard && card->fan) {
		if (cardList->CountMoving(0, 1) != 0) return 0;
		// The first hand teaches the table before the fan: the click is refused by sound alone.
		if (Player->Level == 1 && SaveData && SaveData->hand == 1)
			PlayNamedSound("InvalidClick");
		else if (!screen.PointerOnUndoButton())
			card->StartFanToFoundationAnim();
		return 1;
	}
	if (screen.BlockTableauInput || !ValidPlay(*card)) return 0;

	bool tableauPlay = false;
	switch (card->specialType) {
	case TCard::SPECIAL_KEY:
		// A key that cannot be picked up leaves here, before any card beneath it is unblocked.
		if (!card->StartPickupKey()) return 0;
		break;
	case TCard::SPECIAL_LOCK: card->StartUnlockLock(); break;
	case TCard::SPECIAL_EVENT: card->StartPickupEventCard(); break;
	case TCard::SPECIAL_SKULL: card->StartPickupSkull(); break;
	case TCard::SPECIAL_SHIELD: card->StartPickupShield(); break;
	case TCard::SPECIAL_RECHARGE: card->StartPickupRecharge(); break;
	default:
		cardList->RemoveLuckyCard(cardList->GetLuckyCard(card, nullptr));
		card->StartTableauToFoundationAnim(1, 1, 1, 1, 1, 1);
		tableauPlay = true;
		break;
	}
	cardList->UnblockCards(card);
	// Only a lock of variant 1 also turns up dark cards; other locks just unblock what they
	// covered.
	if (card->specialType == TCard::SPECIAL_LOCK && card->specialSubType == 1) cardList->FlipUpDarkCards(card);
	if (tableauPlay) screen.ShowRefreshButtonDialog();
	return 1;
}

int TLevel::TableLessonHoldsStock() {
	return Tutorial && Tutorial->ShowsTableLesson() && cardList && cardList->CountValidPlays(0, -1) > 0 ? 1 : 0;
}

// stockCardDraws is raised after the roll, so it holds the turns already made: counting from 0,
// the first three turns give 0, the fourth 33, the fifth 66 and later ones 100. A revealed stock
// is tested first and gives 0 even in a duel.
int TLevel::FinesseChance() const {
	if (GameScreen && GameScreen->stockRevealed) return 0;
	if (GameScreen && GameScreen->duelMode) return 100;
	if (stockCardDraws <= 2) return 0;
	if (stockCardDraws == 3) return 33;
	if (stockCardDraws == 4) return 66;
	return 100;
}

// Returns null for an empty pile, and also on the opponent's turn, when the call passes the turn
// on instead of turning a card. With first set, the turn test, the finessing and the draw count
// are all skipped.
std::shared_ptr<TCard> TLevel::DrawCardFromStock(int first) {
	if (!topStockCard) return nullptr;
	if (!first && !HeroMoves()) {
		Player->ClearCombo();
		if (GameScreen) GameScreen->BlockTableauInput = GameScreen->BlockInput = 0;
		cardList->lastMoveWasStockWildcardToFan = 0;
		cardList->lastFanWildcard = nullptr;
		if (GameScreen && GameScreen->duelMode) GameScreen->StartDuelModeNextTurn();
		return nullptr;
	}

	std::shared_ptr<TCard> turned;
	if (first) {
		turned = topStockCard;
		turned->MarkAndPlaceOnFoundation();
	} else {
		// A chance of 0 can never pass this roll and 100 always does, so the roll on the saved
		// percentage is made only after this one has missed.
		if (RandomInt(1, 100) <= FinesseChance())
			cardList->CheatStockPile(0);
		else if (HeroMoves() && SaveData && RandomInt(1, 100) <= SaveData->GetPercentFinesse(-1))
			cardList->CheatStockPile(1);
		// Read only after the finessing, so that the card turned is whatever CheatStockPile left
		// on top.
		turned = topStockCard;
		turned->StartStockToFoundationAnim();
	}

	// Looked up once the turned card has been sent off, so that the next card is found. Its inPlay
	// flag is what Space tests before drawing.
	topStockCard = cardList->GetTopStockCard();
	if (topStockCard)
		topStockCard->inPlay = 1;
	else if (GameScreen)
		GameScreen->ShowEndHandButton();
	if (!first) ++stockCardDraws;
	return turned;
}

// The loading test comes first because the tableau can be empty while a hand is being dealt, which
// would otherwise pass for a cleared table. Cards still moving also delay the end. In a duel an
// empty table is laid out again instead of ending the hand.
int TLevel::CheckLevelEnd() {
	if (loading || (GameScreen && GameScreen->storyItemAnimInProgress)) return 0;
	if (cardList->CountTableau() > 0 || cardList->CountMoving(1, 0) > 0) return 0;
	if (!GameScreen) return 0;
	if (GameScreen->duelMode)
		GameScreen->StartDuelModeRefreshLayout(0);
	else
		GameScreen->EndHand();
	return 1;
}

// Input is read before the cards are moved on, so a play begun by a click is advanced in the same
// tick. The card list is managed whoever's turn it is and even while input is blocked.
int TLevel::Manage() {
	auto* screen = GameScreen.get();
	const bool outro = screen && screen->OutroAnim && screen->OutroAnim->Active;
	const bool duelAnim = screen && screen->AttackOrHurtAnimRunning();
	if (HeroMoves()) {
		if (screen && !screen->BlockInput && !screen->HUDPowerupBlockInput && !outro && !duelAnim &&
		    !screen->EditorMode) {
			// The hero's computer player of a duel test run takes no clicks; it plays the cards itself.
			if (DuelTestRunOn() && Player && Player->ai)
				Player->ai->Logic();
			else
				CheckMouse();
		}
	}
	if (screen && screen->EditorMode && LevelEditor) LevelEditor->CheckMouse(1);
	const bool preDuel = screen && screen->PreDuelDialogShowing;
	const bool crystalBall = screen && screen->HUDPowerupBlockInput && HUDPowerups[11] && HUDPowerups[11]->isActive;
	if (!outro && !preDuel && !crystalBall) cardList->RevealCards();
	cardList->Manage();
	return 1;
}

int TLevel::DrawTableau() {
	for (auto& card : *cardList)
		if (card->tableau) card->Draw();
	// A second pass, so that no tableau card drawn later covers a reveal.
	for (auto& card : *cardList)
		if (card->tableau && card->revealAlpha > 0) card->DrawReveal();
	return 1;
}

int TLevel::DrawStock() {
	topStaticFoundationCard = nullptr;
	// Only a card exactly at the foundation position counts as resting; one still in flight
	// elsewhere does not. The last match wins, and the field is null until the next call when
	// there is none.
	for (auto& card : *cardList)
		if (card->foundation && card->x == FoundationX && card->y == FoundationY) topStaticFoundationCard = card;
	const bool shuffling = HUDPowerups[0] && HUDPowerups[0]->isActive;
	// While this power-up runs, the resting card is the only foundation card drawn, and it goes
	// beneath the stock cards. With no resting card the usual list order applies.
	if (shuffling && topStaticFoundationCard) {
		topStaticFoundationCard->Draw();
		for (auto& card : *cardList)
			if (card->stock) card->Draw();
	} else {
		for (auto& card : *cardList)
			if (card->stock || card->foundation) card->Draw();
	}
	if (topStockCard && !topStockCard->faceUp && !topStockCard->moving && topStockCard->revealAlpha > 0)
		topStockCard->DrawReveal();
	return 1;
}

int TLevel::DrawFan() {
	for (auto& card : *cardList)
		if (card->fan) card->Draw();
	return 1;
}

// Draws in plain list order and without reveals; the fan is left to DrawFan.
int TLevel::Draw() {
	for (auto& card : *cardList)
		if (!card->fan) card->Draw();
	return 1;
}
