#include "table/Card.h"

#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/SoundTriggers.h"

#include <algorithm>

// The placements of the card moves. So far every move ends at once, without its flight or its turning
// animation: a flip shows the other side straight away, a played card is put on the foundation and a revealed
// story item leaves the table. The animated flights, the undo moves and the pickups come with the card moves.

namespace {

std::shared_ptr<TCard> Self(TCard& card) {
	return std::static_pointer_cast<TCard>(card.shared_from_this());
}

} // namespace

int TCard::ManageAnims() {
	if (mouseOverGlow > 0) {
		mouseOverGlow -= LogicDelta;
		if (mouseOverGlow < 0) mouseOverGlow = 0;
	}
	if (wiggleCounter > 0) {
		wiggleCounter -= LogicDelta;
		if (wiggleCounter <= 0) ClearWiggle();
	}
	return 0;
}

int TCard::StartFlipAnim(int inPlayAfter) {
	SoundTriggers->TriggerFlipCard++;
	SoundTriggers->TriggerFlipCardPan += CalcPan();
	inPlayAfterFlip = inPlayAfter;
	ClearReveal();
	ClearWiggle();
	SetFaceUp(0);
	if (inPlayAfterFlip) inPlay = 1;
	StopMoving();
	return 0;
}

int TCard::StartFlipBackAnim() {
	SoundTriggers->TriggerFlipCard++;
	SoundTriggers->TriggerFlipCardPan += CalcPan();
	inPlay = 0;
	ClearWiggle();
	SetFaceDown();
	StopMoving();
	return 0;
}

int TCard::StartStoryItemRevealed() {
	const std::shared_ptr<TCard> self = Self(*this);
	Level->cardList->remove(self);
	Level->cardList->UnblockCards(self);
	return 0;
}

int TCard::StartTableauToFoundationAnim(int combo, int setTop, int bowOff, int, int charge, int recordValue) {
	FloatingTextCounter = 0;
	if (bow && bowOff) {
		// The first play of a card with a bow only takes the bow off: a copy without it stays in the card's place.
		const std::shared_ptr<TCard> copy = MakeCopy();
		copy->bow = 0;
		auto place = std::find(Level->cardList->begin(), Level->cardList->end(), Self(*this));
		Level->cardList->insert(place, copy);
		Level->cardList->lastBowCard = copy;
		bow = 0;
		SoundTriggers->TriggerBowDropOff = 1;
	} else {
		Level->cardList->lastBowCard = nullptr;
		AwardGoldCoin();
	}
	MarkAsFoundation(setTop, 1);
	Level->cardsCleared++;
	ClearWiggle();
	if (combo) IncreaseComboFunc(setTop);
	if (charge) IncreaseChargeFunc();
	if (normal) {
		Level->cardList->ReduceLockCounters(suit);
		if (recordValue) TLevel::SetPlayedCardValue(value);
	}
	Level->stockCardDraws = 0;
	PlaceOnFoundation(0, 0);
	return 0;
}

int TCard::MarkAsFoundation(int setTop, int toTop) {
	ClearLocation();
	foundation = 1;
	inPlay = 0;
	mouseOverCard = 0;
	mouseOverGlow = 0;
	if (setTop) Level->topFoundationCard = Self(*this);
	if (toTop) Level->cardList->MoveCardToTop(Self(*this));
	return 0;
}

int TCard::PlaceOnFoundation(int sound, int) {
	x = static_cast<float>(FoundationX);
	y = static_cast<float>(FoundationY);
	StopMoving();
	Rotation = 0;
	SetFaceUp(0);
	if (sound) {
		SoundTriggers->TriggerCardLand = 1;
		SoundTriggers->TriggerCardLandPan = 0;
	}
	return 0;
}

int TCard::MarkAndPlaceOnFoundation() {
	MarkAsFoundation(1, 1);
	PlaceOnFoundation(0, 0);
	return 0;
}

int TCard::PlaceOnStock(int sound, int index) {
	ClearLocation();
	stock = 1;
	x = static_cast<float>(Level->GetNextStockX(index));
	y = static_cast<float>(StockPileY);
	StopMoving();
	SetFaceDown();
	Level->topStockCard = Self(*this);
	if (sound) {
		SoundTriggers->TriggerCardLand = 1;
		SoundTriggers->TriggerCardLandPan = 0;
	}
	return 0;
}
