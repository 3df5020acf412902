// TCard's moves: every change of a card's place on the table is an animated move of the card itself, started by its
// Start operation, run a tick at a time by ManageAnims and ended by its End operation, which places the card and
// hands control back to the play screen.

#include "table/Card.h"

#include "devtools/TestRun.h"
#include "effects/CardEffects.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "effects/CombatTexts.h"
#include "effects/PowerupEffects.h"
#include "shell/FixedRateLogic.h"
#include "shell/InputHelpers.h"
#include "shell/Game.h"
#include "shell/LogFile.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/GameText.h"
#include "toolkit/MousePointer.h"

#include <algorithm>

namespace {

float L(int ms) {
	return Game->CalcAnimLength(ms);
}

void BlockAllInput(int block) {
	if (GameScreen) GameScreen->BlockInput = block;
}

// The gold the last tableau play paid to the hero, so that its undo takes back exactly that: nothing for a play
// that only took a bow off, the doubled amount for a doubled award.
struct TLastPlayPayment {
	std::weak_ptr<TCard> card;
	int gold = 0;
};
TLastPlayPayment LastPlayPayment;

// Aims a flight of t ticks under gravity g from the card's position to (tx, ty).
void AimArc(TCard& card, float tx, float ty, float t) {
	constexpr float g = 0.11f;
	card.dx = (tx - card.x) / t;
	card.ygravity = g;
	card.dy = (ty - card.y - 0.5f * g * t * t) / t;
}

// Aims a straight flight of t ticks to (tx, ty).
void AimStraight(TCard& card, float tx, float ty, float t) {
	card.dx = (tx - card.x) / t;
	card.dy = (ty - card.y) / t;
	card.ygravity = 0;
}

// A wildcard taken into the fan or played from it is the player acting: the closable tips and the arrows go, and so
// does the tip of the card itself.
void FadeTipsForFanMove(const TCard& card) {
	if (!Tutorial) return;
	Tutorial->FadeTips(0);
	if (const auto tip = Tutorial->FindCardTip(card)) tip->StartFadeOut();
}

// Counts a move counter down; 1 on the tick it runs out.
bool CountDown(float& counter) {
	if (counter <= 0) return false;
	counter -= LogicDelta;
	if (counter > 0) return false;
	counter = 0;
	return true;
}

} // namespace

float TCard::GetTableauToFoundationAnimRatio() {
	return 1.0f - tableauToFoundationCounter / L(TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
}
float TCard::GetFoundationToTableauAnimRatio() {
	return 1.0f - foundationToTableauCounter / L(TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
}
float TCard::GetStockToFoundationAnimRatio() {
	return 1.0f - stockToFoundationCounter / L(STOCK_TO_FOUNDATION_ANIM_LENGTH);
}
float TCard::GetFoundationToStockAnimRatio() {
	return 1.0f - foundationToStockCounter / L(STOCK_TO_FOUNDATION_ANIM_LENGTH);
}
float TCard::GetFlipAnimRatio() {
	return 1.0f - flipCounter / L(FLIP_ANIM_LENGTH);
}
float TCard::GetFlipBackAnimRatio() {
	return 1.0f - flipBackCounter / L(FLIP_ANIM_LENGTH);
}
float TCard::GetFanToStockAnimRatio() {
	return 1.0f - fanToStockCounter / L(FAN_TO_STOCK_ANIM_LENGTH);
}
float TCard::GetStockToFanAnimRatio() {
	return 1.0f - stockToFanCounter / L(STOCK_TO_FAN_ANIM_LENGTH);
}

int TCard::CalcTotalRotation(float start, int back) {
	if (dx > 0) {
		totalRotation = back ? start + ROTATION_TOTAL : ROTATION_TOTAL - start;
		if (totalRotation < ROTATION_TOTAL) totalRotation += 360;
	} else {
		totalRotation = back ? -(ROTATION_TOTAL - start) : -(start + ROTATION_TOTAL);
		if (totalRotation > -ROTATION_TOTAL) totalRotation -= 360;
	}
	return 1;
}

int TCard::MarkAsFoundation(int setTop, int toTop) {
	ClearLocation();
	foundation = 1;
	inPlay = 0;
	mouseOverCard = 0;
	mouseOverGlow = 0;
	if (setTop) Level->topFoundationCard = Self();
	if (toTop) Level->cardList->MoveCardToTop(Self());
	return 1;
}

int TCard::MarkAndPlaceOnFoundation() {
	MarkAsFoundation(1, 1);
	PlaceOnFoundation(0, 0);
	return 1;
}

int TCard::PlaceOnFoundation(int sound, int tip) {
	x = static_cast<float>(FoundationX);
	y = static_cast<float>(FoundationY);
	StopMoving();
	Rotation = 0;
	SetFaceUp(0);
	Level->CheckLevelEnd();
	auto& list = *Level->cardList;
	if (GameScreen && !GameScreen->storyItemAnimInProgress && !thisCardRevealedStoryItem) {
		if (GameScreen->duelMode && (fromStock || !GameScreen->IsPlayersTurn())) {
			GameScreen->SetUndoButtonState(0);
			GameScreen->glowUndo = 0;
		} else if (list.lastMoveBlocksUndo) {
			list.lastMoveBlocksUndo = 0;
			GameScreen->SetUndoButtonState(0);
		} else {
			GameScreen->SetUndoButtonState(1);
		}
	}
	if (sound) {
		SoundTriggers->TriggerCardLand = 1;
		SoundTriggers->TriggerCardLandPan = 0;
	}
	// The first lesson points at the stock only when a play from the table leaves nothing to play (tip 1); a card
	// turned from the stock (tip 2) shows the player has found the stock already. A joker from the fan and the hand's
	// first card (tip 0) open no tip at all.
	if (tip != 0 && Tutorial && Player && SaveData && Player->Level == 1 && SaveData->hand == 1) {
		if (tip == 1 && list.CountValidPlays(0, -1) == 0 && list.CountMoving(1, 0) == 0)
			Tutorial->ShowStockTip();
		else if (value == 9 || value == 10)
			Tutorial->ShowZeroTip();
	}
	return 1;
}

int TCard::PlaceOnStock(int sound, int index) {
	ClearLocation();
	stock = 1;
	x = static_cast<float>(Level->GetNextStockX(index));
	y = static_cast<float>(StockPileY);
	StopMoving();
	SetFaceDown();
	Level->topStockCard = Self();
	if (sound) {
		SoundTriggers->TriggerCardLand = 1;
		SoundTriggers->TriggerCardLandPan = 0;
	}
	return 1;
}

int TCard::RemoveBow() {
	auto copy = MakeCopy();
	copy->bow = 0;
	auto& list = *Level->cardList;
	list.insert(std::find(list.begin(), list.end(), Self()), copy);
	list.lastBowCard = copy;
	bow = 0;
	// The copy stays under the pointer, so it takes over the hover that the played card had.
	if (GameScreen && GameScreen->PointerIsTarget() && Game->Mouse &&
	    copy->MouseOverFunc(static_cast<float>(Game->Mouse->x), static_cast<float>(Game->Mouse->y), 0)) {
		copy->mouseOverCard = mouseOverCard;
		copy->mouseOverGlow = mouseOverGlow;
		copy->mouseOverCounter = mouseOverCounter;
	}
	return 1;
}

int TCard::StartTableauToFoundationAnim(int combo, int setTop, int bowOff, int tutorial, int charge,
                                        int recordValue) {
	FloatingTextCounter = 0;
	// A cash-in of a combo with the stock empty is no longer the last move once another card is taken, so an undo
	// after this play must take this play back rather than look for that combo.
	Player->ComboEndedWithNoStockCards = 0;
	const bool bowCameOff = bow && bowOff;
	if (bowCameOff) {
		RemoveBow();
		LastPlayPayment = {Self(), 0};
	} else {
		Level->cardList->lastBowCard = nullptr;
		const int before = Player->levelGoldCollected;
		AwardGoldCoin();
		LastPlayPayment = {Self(), Player->levelGoldCollected - before};
	}

	MarkAsFoundation(setTop, 1);
	const float t = L(TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
	tableauToFoundationCounter = t;
	moving = 1;
	AimArc(*this, static_cast<float>(FoundationX), static_cast<float>(FoundationY), t);
	++Level->cardsCleared;
	if (Tutorial) {
		// A play moves the lesson on: the tips shown fade, except a weapon's tip, which waits for its weapon.
		if (tutorial && !Tutorial->ShowsWeaponTip()) Tutorial->FadeTips(0);
		// The first hand's basics leave after the fourth card and its zero tip after the sixth; while the zero tip
		// shows, a ten played points at a nine.
		if (Level->cardsCleared == 4 && Tutorial->FindTag("basics")) Tutorial->FadeTips(1);
		if (Level->cardsCleared == 6 && Tutorial->FindTag("zero")) Tutorial->FadeTips(1);
		else if (value == 10 && Tutorial->FindTag("zero")) Tutorial->ShowNineArrow();
	}
	if (GameScreen) GameScreen->glowUndo = 0;
	ClearWiggle();
	CalcTotalRotation(Rotation, 0);

	if (combo) IncreaseComboFunc(setTop);
	if (charge) IncreaseChargeFunc();
	if (bowCameOff) {
		// The bow's mask falls away along the card's flight.
		CreateCardMaskBurstEffect(static_cast<int>(x), static_cast<int>(y), Rotation, dx, dy, suit);
		SoundTriggers->TriggerBowDropOff = 1;
	}
	if (normal) {
		Level->cardList->ReduceLockCounters(suit);
		if (recordValue) TLevel::SetPlayedCardValue(value);
	}
	Level->cardList->lastMoveWasStockWildcardToFan = 0;
	Level->cardList->lastFanWildcard = nullptr;
	if (GameScreen) GameScreen->BlockStockInput = 1;
	if (TestRun) TestRun->TableauCardLanded();
	Level->stockCardDraws = 0;
	return 1;
}

int TCard::EndTableauToFoundation() {
	PlaceOnFoundation(1, 1);
	if (GameScreen) GameScreen->BlockStockInput = 0;
	return 1;
}

int TCard::StartStockToFoundationAnim() {
	Player->ComboEndedWithNoStockCards = 0;
	if (GameScreen) GameScreen->glowUndo = 0;
	if (Tutorial) {
		// Turning the stock is what its tip asked for: that tip leaves for good, the others fade as after a play.
		if (!Tutorial->ShowsWeaponTip()) Tutorial->FadeTips(0);
		if (Tutorial->FindTag("stock")) Tutorial->FadeTips(1);
	}
	if (GameScreen && !GameScreen->duelMode) Level->cardList->WiggleMissedCards();
	MarkAsFoundation(!wildcard, 0);
	ClearWiggle();
	++SoundTriggers->TriggerFlipCard;
	Player->ClearCombo();
	Level->cardList->lastMoveWasStockWildcardToFan = 0;
	Level->cardList->lastFanWildcard = nullptr;
	if (GameScreen) {
		if (wildcard || GameScreen->duelMode)
			GameScreen->BlockInput = 1;
		else
			GameScreen->BlockTableauInput = 1;
	}
	const float t = L(STOCK_TO_FOUNDATION_ANIM_LENGTH);
	stockToFoundationCounter = t;
	moving = 1;
	AimStraight(*this, static_cast<float>(FoundationX), y, t);
	return 1;
}

int TCard::EndStockToFoundation() {
	if (wildcard) return StartStockToFanAnim();
	PlaceOnFoundation(1, 2);
	if (GameScreen) {
		GameScreen->BlockTableauInput = 0;
		GameScreen->BlockInput = 0;
		GameScreen->stockRevealed = 0;
		if (GameScreen->duelMode) GameScreen->StartDuelModeNextTurn();
	}
	return 1;
}

int TCard::StartFanToFoundationAnim() {
	Player->ComboEndedWithNoStockCards = 0;
	if (SaveData) SaveData->RemoveWildcard(fanSlot);
	if (GameScreen) GameScreen->glowUndo = 0;
	ClearWiggle();
	fanSlot = -1;
	const float t = L(FAN_TO_FOUNDATION_ANIM_LENGTH);
	fanToFoundationCounter = t;
	moving = 1;
	AimStraight(*this, static_cast<float>(FoundationX), static_cast<float>(FoundationY), t);
	rotationDelta = -Rotation / t;
	Level->cardList->lastMoveWasStockWildcardToFan = 0;
	Level->cardList->lastFanWildcard = nullptr;
	PlayNamedSound("arc2", 1.0f, 0.5f);
	BlockAllInput(1);
	if (LogFile) LogFile->Log(26, 0, 0, nullptr, "", -1);
	FadeTipsForFanMove(*this);
	return 1;
}

int TCard::EndFanToFoundation() {
	fromFan = 1;
	fromStock = fromTableau = 0;
	rotationDelta = 0;
	MarkAsFoundation(1, 1);
	PlaceOnFoundation(1, 0);
	BlockAllInput(0);
	return 1;
}

int TCard::StartTableauToFanAnim() {
	const bool heroMoves = !GameScreen || GameScreen->IsPlayersTurn();
	if (heroMoves) fanSlot = SaveData ? SaveData->GetFanSlot(value) : -1;
	else {
		fanSlot = -1;
		enemyOwned = 1;
	}

	if (heroMoves && fanSlot == -1) {
		// The fan is full: the wildcard is taken off the table instead, as a removal that pays its gold.
		const int stockBlock = GameScreen ? GameScreen->BlockStockInput : 0;
		StartTableauToFoundationAnim(0, 0, 0, 1, 1, 1);
		tableauToFoundationCounter = 0;
		StopMoving();
		if (GameScreen) GameScreen->BlockStockInput = stockBlock;
		auto self = Self();
		auto& list = *Level->cardList;
		list.UnblockCards(self);
		CreateCardDropOffEffect(self, 0);
		list.remove(self);
		list.ClearUndoVariables();
		if (list.CountMoving(0, 0) > 0) list.lastMoveBlocksUndo = 1;
		if (GameScreen) GameScreen->SetUndoButtonState(0);
		SoundTriggers->TriggerCardDropOff = 1;
		CreateTextParticle(x, y - 80, GameText->FindString("Full"));
		Level->CheckLevelEnd();
		return 1;
	}

	AwardGoldCoin();
	wildcardExpandCounter = L(WILDCARD_EXPAND_ANIM_LENGTH);
	tableauToFanCounter = L(TABLEAU_TO_FAN_ANIM_LENGTH);
	ClearLocation();
	fan = 1;
	moving = 1;
	rotationDelta = -Rotation / wildcardExpandCounter;
	Level->cardList->MoveCardToTop(Self());
	Level->cardList->lastMoveWasStockWildcardToFan = 0;
	Level->cardList->lastFanWildcard = nullptr;
	if (GameScreen) {
		GameScreen->SetUndoButtonState(0);
		GameScreen->glowUndo = 0;
	}
	PlayNamedSound("arc1", 1.0f, CalcPan());
	BlockAllInput(1);
	FadeTipsForFanMove(*this);
	return 1;
}

int TCard::EndTableauToFan() {
	return PlaceOnFan();
}

int TCard::StartStockToFanAnim() {
	fanSlot = SaveData ? SaveData->GetFanSlot(value) : 0;
	if (fanSlot == -1) fanSlot = 0;
	wildcardExpandCounter = L(WILDCARD_EXPAND_ANIM_LENGTH);
	stockToFanCounter = L(STOCK_TO_FAN_ANIM_LENGTH);
	ClearLocation();
	fan = 1;
	dx = 0, dy = -0.8f, ygravity = 0;
	moving = 1;
	auto self = Self();
	Level->cardList->MoveCardToTop(self);
	Level->cardList->lastMoveWasStockWildcardToFan = 1;
	Level->cardList->lastFanWildcard = self;
	if (GameScreen) GameScreen->glowUndo = 0;
	PlayNamedSound("arc1", 1.0f, CalcPan());
	return 1;
}

int TCard::EndStockToFan() {
	return PlaceOnFan();
}

int TCard::PlaceOnFan() {
	StopMoving();
	Rotation = 0;
	rotationDelta = 0;
	SoundTriggers->TriggerCardLand = 1;
	SoundTriggers->TriggerCardLandPan = 0;
	auto self = Self();
	auto& list = *Level->cardList;
	const bool inserted = !enemyOwned && (!SaveData || SaveData->InsertWildcard(*this));
	if (inserted) {
		SetFanCoords();
		Level->ZOrderFanCards();
		inPlay = 1;
		// The chapters that bring the first jokers explain the fan's joker as it arrives.
		if (IsJoker() && Player && Player->Level >= 2 && Player->Level <= 4 && Tutorial)
			Tutorial->ShowWildcardTip(1, 0, nullptr);
	} else {
		list.remove(self);
		// A stock wildcard that found the fan full is gone; its undo would fly a card that is no longer on the
		// table back to the stock and take another wildcard out of the saved fan.
		if (list.lastFanWildcard == self) {
			list.lastMoveWasStockWildcardToFan = 0;
			list.lastFanWildcard = nullptr;
		}
	}
	Level->CheckLevelEnd();
	if (GameScreen) {
		if (inserted && fromStock && !GameScreen->duelMode) {
			GameScreen->SetUndoButtonState(1);
		} else {
			GameScreen->SetUndoButtonState(0);
			GameScreen->glowUndo = 0;
		}
		GameScreen->BlockInput = 0;
	}
	FlushInput();
	return 1;
}

int TCard::StartFoundationToTableauAnim() {
	const float t = L(TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
	foundationToTableauCounter = t;
	ClearWiggle();
	moving = 1;
	playedLockCounterUndoSound = 0;
	AimArc(*this, ox, oy, t);
	CalcTotalRotation(originalRotation, 1);
	// Only a combo that counted has a panel and an End Combo button to take away.
	const bool comboCounted = Player->Combo >= Player->ComboMin;
	Player->Combo -= 1;
	Player->lastCombo = Player->Combo;
	// A combo taken back below its minimum also takes back the full melee charge its start gave.
	if (comboCounted && Player->Combo < Player->ComboMin) {
		if (GameScreen) GameScreen->HideComboPanel(1);
		if (Player->combatStats) Player->combatStats->UndoComboCharges();
	}
	if (SaveData && SaveData->chapterMaxComboWasModified) {
		SaveData->chapterMaxCombo -= 1;
		SaveData->chapterMaxComboWasModified = 0;
	}
	TLevel::SetPlayedCardValue(Level->cardList->lastCardValue);
	PlayNamedSound("arcundo", 1.0f, CalcPan());
	return 1;
}

int TCard::EndFoundationToTableau() {
	auto self = Self();
	const int paid = LastPlayPayment.card.lock() == self ? LastPlayPayment.gold : 0;
	LastPlayPayment = {};
	if (paid) Player->LogCoinCollected(-paid, -1);
	SoundTriggers->TriggerCardLand = 1;
	SoundTriggers->TriggerCardLandPan = CalcPan();
	x = ox, y = oy;
	StopMoving();
	Rotation = originalRotation;
	ClearLocation();
	tableau = 1;
	inPlay = 1;
	auto& list = *Level->cardList;
	if (originalBow && !bow && list.lastBowCard) {
		bow = originalBow;
		list.remove(list.lastBowCard);
		list.lastBowCard = nullptr;
	}
	list.RestoreLockCounters(suit);
	Level->topFoundationCard = list.GetTopFoundationCard();
	for (auto& card : list.lastFlipped) card->StartFlipBackAnim();
	for (auto& card : list.lastMadeInPlay) card->inPlay = 0;
	// A card turning face down lifts the block when it has turned; a card turning face up never does, so it must
	// not keep the block on.
	if (std::none_of(list.begin(), list.end(), [](const auto& c) { return c->flipBackCounter > 0; }))
		BlockAllInput(0);
	return 1;
}

int TCard::StartFoundationToStockAnim() {
	const float t = L(STOCK_TO_FOUNDATION_ANIM_LENGTH);
	foundationToStockCounter = t;
	moving = 1;
	AimStraight(*this, ox, y, t);
	ClearWiggle();
	++SoundTriggers->TriggerFlipCard;
	return 1;
}

int TCard::EndFoundationToStock() {
	// The card that took this one's place as the top of the stock lies under it again.
	if (Level->topStockCard) Level->topStockCard->inPlay = 0;
	PlaceOnStock(1, -1);
	inPlay = 1;
	Level->topFoundationCard = Level->cardList->GetTopFoundationCard();
	if (GameScreen) GameScreen->HideEndHandButton();
	Player->RestoreCombo();
	BlockAllInput(0);
	return 1;
}

int TCard::StartFoundationToFanAnim() {
	fanSlot = SaveData ? SaveData->GetFanSlot(value) : 0;
	if (fanSlot == -1) fanSlot = 0;
	fromFan = fromStock = fromTableau = 0;
	ClearLocation();
	fan = 1;
	const float t = L(FAN_TO_FOUNDATION_ANIM_LENGTH);
	foundationToFanCounter = t;
	moving = 1;
	AimStraight(*this, static_cast<float>(TLevel::CalcFanWildcardX(fanSlot)),
	            static_cast<float>(TLevel::CalcFanWildcardY(fanSlot)), t);
	rotationDelta = (Level->CalcFanWildcardRotation(fanSlot) - Rotation) / t;
	Level->cardList->MoveCardToTop(Self());
	Level->cardList->lastMoveWasStockWildcardToFan = 0;
	Level->cardList->lastFanWildcard = nullptr;
	PlayNamedSound("arcundo", 1.0f, CalcPan());
	return 1;
}

int TCard::EndFoundationToFan() {
	fromFan = 0;
	PlaceOnFan();
	Level->topFoundationCard = Level->cardList->GetTopFoundationCard();
	BlockAllInput(0);
	return 1;
}

int TCard::StartFanToStockAnim() {
	if (SaveData) SaveData->RemoveWildcard(fanSlot);
	ClearWiggle();
	fanSlot = -1;
	const float t = L(FAN_TO_STOCK_ANIM_LENGTH);
	fanToStockCounter = t;
	moving = 1;
	AimStraight(*this, ox, static_cast<float>(StockPileY), t);
	rotationDelta = -Rotation / t;
	Level->cardList->lastMoveWasStockWildcardToFan = 0;
	Level->cardList->lastFanWildcard = nullptr;
	PlayNamedSound("flip", 1.0f, CalcPan());
	PlayNamedSound("arcundo", 1.0f, CalcPan());
	return 1;
}

int TCard::EndFanToStock() {
	fromStock = 1;
	fromFan = fromTableau = 0;
	if (Level->topStockCard) Level->topStockCard->inPlay = 0;
	PlaceOnStock(1, -1);
	Rotation = 0;
	rotationDelta = 0;
	inPlay = 1;
	Level->topFoundationCard = Level->cardList->GetTopFoundationCard();
	if (GameScreen) GameScreen->HideEndHandButton();
	Player->RestoreCombo();
	BlockAllInput(0);
	return 1;
}

int TCard::StartFlipAnim(int inPlayAfter) {
	flipCounter = L(FLIP_ANIM_LENGTH);
	++SoundTriggers->TriggerFlipCard;
	SoundTriggers->TriggerFlipCardPan += CalcPan();
	inPlayAfterFlip = inPlayAfter;
	ClearReveal();
	ClearWiggle();
	return 1;
}

int TCard::StartFlipBackAnim() {
	flipBackCounter = L(FLIP_ANIM_LENGTH);
	++SoundTriggers->TriggerFlipCard;
	SoundTriggers->TriggerFlipCardPan += CalcPan();
	inPlay = 0;
	ClearWiggle();
	return 1;
}

int TCard::ManageAnims() {
	CountDown(mouseOverGlow);
	if (CountDown(wiggleCounter)) ClearWiggle();

	if (flipCounter > 0) {
		if (!faceUp && GetFlipAnimRatio() >= 0.5f) SetFaceUp(0);
		if (CountDown(flipCounter)) {
			if (!faceUp) SetFaceUp(0);
			if (inPlayAfterFlip) inPlay = 1;
			StopMoving();
		}
	}
	if (flipBackCounter > 0) {
		if (faceUp && GetFlipBackAnimRatio() >= 0.5f) SetFaceDown();
		if (CountDown(flipBackCounter)) {
			if (faceUp) SetFaceDown();
			StopMoving();
			BlockAllInput(0);
		}
	}

	if (CountDown(fanToFoundationCounter)) EndFanToFoundation();
	if (fanToStockCounter > 0) {
		if (faceUp && GetFanToStockAnimRatio() >= 0.5f) SetFaceDown();
		if (CountDown(fanToStockCounter)) EndFanToStock();
	}
	if (CountDown(foundationToFanCounter)) EndFoundationToFan();
	if (foundationToStockCounter > 0) {
		if (faceUp && GetFoundationToStockAnimRatio() >= 0.5f) SetFaceDown();
		if (CountDown(foundationToStockCounter)) EndFoundationToStock();
	}

	if (foundationToTableauCounter > 0) {
		const float ratio = GetFoundationToTableauAnimRatio();
		Rotation = ratio * totalRotation;
		if (ratio > 0.85f && !playedLockCounterUndoSound) {
			playedLockCounterUndoSound = 1;
			if (Level->cardList->LockCountersExist(suit)) SoundTriggers->TriggerRegalTickUndo = 1;
		}
		if (CountDown(foundationToTableauCounter)) EndFoundationToTableau();
	}

	if (stockToFoundationCounter > 0) {
		if (!faceUp && GetStockToFoundationAnimRatio() >= 0.5f) {
			SetFaceUp(0);
			Level->cardList->MoveCardToTop(Self());
		}
		if (CountDown(stockToFoundationCounter)) EndStockToFoundation();
	}

	if (tableauToFoundationCounter > 0) {
		Rotation = originalRotation + GetTableauToFoundationAnimRatio() * totalRotation;
		if (CountDown(tableauToFoundationCounter)) EndTableauToFoundation();
	}

	if (CountDown(burnCounter)) visible = 0;

	ManageWildcardFlight();
	return 1;
}

int TCard::ManageWildcardFlight() {
	const bool fromTableauFlight = tableauToFanCounter > 0;
	if (wildcardExpandCounter > 0) {
		const float expand = L(WILDCARD_EXPAND_ANIM_LENGTH);
		ScaleX = ScaleY = 1.0f + (1.0f - wildcardExpandCounter / expand) * WILDCARD_EXPANDED_SCALE;
		if (CountDown(wildcardExpandCounter)) {
			wildcardPauseCounter =
			    L(fromTableauFlight ? WILDCARD_TABLEAU_PAUSE_ANIM_LENGTH : WILDCARD_STOCK_PAUSE_ANIM_LENGTH);
			Rotation = rotationDelta = dx = dy = 0;
		}
		return 1;
	}
	if (wildcardPauseCounter > 0) {
		if (CountDown(wildcardPauseCounter)) {
			const float t = fromTableauFlight ? tableauToFanCounter : stockToFanCounter;
			if (enemyOwned) {
				// The enemy's wildcards fly into the middle of its figure.
				const std::shared_ptr<TEnemy> foe = GameScreen ? GameScreen->enemy : nullptr;
				AimStraight(*this, foe ? foe->x + 200 : static_cast<float>(VirtualWidth - 200), foe ? foe->y + 300 : 490.0f, t);
				rotationDelta = 0;
			} else {
				AimStraight(*this, static_cast<float>(TLevel::CalcFanWildcardX(fanSlot)),
				            static_cast<float>(TLevel::CalcFanWildcardY(fanSlot)), t);
				rotationDelta = Level->CalcFanWildcardRotation(fanSlot) / t;
			}
			PlayNamedSound("arc2", 1.0f, CalcPan());
		}
		return 1;
	}
	if (tableauToFanCounter > 0) {
		ScaleX = ScaleY = 1.0f + tableauToFanCounter / L(TABLEAU_TO_FAN_ANIM_LENGTH) * WILDCARD_EXPANDED_SCALE;
		if (CountDown(tableauToFanCounter)) EndTableauToFan();
	} else if (stockToFanCounter > 0) {
		ScaleX = ScaleY = 1.0f + stockToFanCounter / L(STOCK_TO_FAN_ANIM_LENGTH) * WILDCARD_EXPANDED_SCALE;
		if (CountDown(stockToFanCounter)) EndStockToFan();
	}
	return 1;
}
