/*
 * Takes cards off the table outside a normal play, turns hidden ones up, points out plays that
 * were passed over and flies the cards in at the deal. A removal starts like a play, through
 * StartTableauToFoundationAnim, so locks and charge respond as usual; its flight is then
 * cancelled, UnblockCards frees what lay beneath and the card leaves the list. Cards to remove are
 * chosen before the first one goes, because a removal changes the list being searched. SaveData,
 * Player and SoundTriggers must exist, while GameScreen may be null.
 */
#include "table/CardList.h"

#include "duel/Inventory.h"
#include "effects/CardEffects.h"
#include "effects/CombatTexts.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Color.h"
#include "toolkit/DialogOK.h"
#include "toolkit/GameText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int AbilityRemoveRandomCards = 505;
constexpr int LuckyCardPicks = 20;
constexpr int RandomCardPicks = 3;

// The container must not be empty, since there would be no element to return.
template <typename Cards> TCardPtr PickRandom(const Cards& cards) {
	return *std::next(cards.begin(), RandomInt(0, static_cast<int>(cards.size()) - 1));
}

bool IsLockSuitOfRegalCard(const TCardList& list, int suit) {
	for (const TCardPtr& card : list)
		if (card->lockCounter > 0 && card->lockSuit == suit) return true;
	return false;
}

// A removal by an ability or an explosion: the card is played without its flight, so the block on the stock that
// a play sets until its landing is lifted at once, and the card falls off the table. An ability's removal shows the
// card falling before the cards under it turn; an explosion frees the cards first.
void PlayWithoutFlight(TCardList& list, const TCardPtr& card, int combo, int tutorial, bool dropOffFirst) {
	// Starting the play sets the flight counter, and zeroing it keeps ManageAnims from ever
	// reaching EndTableauToFoundation, which would put the card on the foundation. The second
	// argument is 0, so the top foundation card stays the one it was.
	card->StartTableauToFoundationAnim(combo, 0, 1, tutorial, 1, 1);
	card->tableauToFoundationCounter = 0;
	if (GameScreen) GameScreen->BlockStockInput = 0;
	if (dropOffFirst) CreateCardDropOffEffect(card, 0);
	list.UnblockCards(card);
	if (!dropOffFirst) CreateCardDropOffEffect(card, 0);
	list.remove(card);
	// This has to follow UnblockCards, which has just filled lastFlipped and lastMadeInPlay for a
	// card that is no longer in the list.
	list.ClearUndoVariables();
}

} // namespace

// Rolls against the luck percentage first: at 25, a roll of 26 or more gives nothing. It then
// tries up to LuckyCardPicks random cards and returns the first whose value does not neighbour the
// played one. Picks can repeat, so null may come back even when a fitting card exists;
// RemoveLuckyCard accepts that null.
TCardPtr TCardList::GetLuckyCard(const TCardPtr& played, const TCardList* list) {
	if (RandomInt(1, 100) > SaveData->GetPercentLuck(-1)) return nullptr;
	std::shared_ptr<TCardList> candidates = GetPlayableCardsList(list);
	candidates->remove(played);
	if (candidates->empty()) return nullptr;
	for (int pick = 0; pick < LuckyCardPicks; ++pick) {
		const TCardPtr card = PickRandom(*candidates);
		if (!ValuesAreAdjacent(card->value, played->value)) return card;
	}
	return nullptr;
}

int TCardList::RemoveLuckyCard(const TCardPtr& card) {
	if (!card) return 0;
	card->StartTableauToFoundationAnim(1, 0, 1, 1, 1, 1);
	card->tableauToFoundationCounter = 0;
	CreateCardDropOffEffect(card, 0);
	// StartTableauToFoundationAnim puts FloatingTextCounter back to 0, and each text counted since
	// then raises this one by a gap. At a count of 2 it stands two gaps above the card's y, clear
	// of the earlier texts.
	CreateTextParticle(card->x, card->y - static_cast<float>(TCard::FLOATING_TEXT_GAP * FloatingTextCounter),
	                   GameText->FindString("Lucky"));
	FloatingTextCounter++;
	UnblockCards(card);
	remove(card);
	ClearUndoVariables();
	SoundTriggers->TriggerCardDropOff = 1;
	return 0;
}

// Returns the card picked, or null; with removeIt 0 it only picks. withBow must be exactly 0 or 1,
// as it is compared with the card's bow. A bow request fails about half the time, and again half
// the time when one bowed card is left, so that last one is chosen in roughly a quarter of calls.
// Removing a bowed card leaves a copy without the bow on the table, through RemoveBow.
TCardPtr TCardList::RemoveRandomCard(int withBow, int removeIt) {
	if (withBow && RandomInt(0, 10000) < 5000) return nullptr;
	std::vector<TCardPtr> candidates;
	for (const TCardPtr& card : *this)
		if (card->inPlay && card->tableau && card->normal && card->lockCounter < 1 && card->bow == withBow)
			candidates.push_back(card);
	if (withBow && candidates.size() == 1 && RandomInt(0, 10000) < 5000) return nullptr;
	if (candidates.empty()) return nullptr;
	// A card of a suit that a locked card waits for is passed over while other picks remain.
	TCardPtr card;
	// The last pick stands even if a lock waits for its suit, so a removal still happens when no
	// better card turns up.
	for (int pick = 0; pick < RandomCardPicks; ++pick) {
		card = PickRandom(candidates);
		if (!IsLockSuitOfRegalCard(*this, card->suit)) break;
	}
	if (removeIt) {
		PlayWithoutFlight(*this, card, 1, 0, true);
		if (!withBow) SoundTriggers->TriggerCardDropOff = 1;
	}
	return card;
}

int TCardList::RemoveRandomCards() {
	if (Player->Level == 1 && SaveData->hand == 1) return 0;
	if (GameScreen && !GameScreen->IsPlayersTurn()) return 0;
	if (!SaveData->inventory->IsWearingAbility(AbilityRemoveRandomCards)) return 0;
	// The removals run one after the other, so the second can take a face-up card that the first
	// has just freed. A face-down one is not ready yet, because it gets inPlay only when its flip
	// ends.
	RemoveRandomCard(0, 1);
	RemoveRandomCard(0, 1);
	PrintDebugLine("Removed random cards");
	return 0;
}

namespace {

// Wildcards qualify here, unlike in RemoveRandomCard. The result is fixed before anything drops,
// so cards freed by one drop are not caught by the same blast. A null except leaves nothing out.
std::vector<TCardPtr> DropCandidates(const TCardList& list, const TCardPtr& except,
                                     const std::function<bool(const TCard&)>& inReach) {
	std::vector<TCardPtr> candidates;
	for (const TCardPtr& card : list)
		if (card != except && card->faceUp && card->inPlay && card->tableau && (card->normal || card->wildcard) &&
		    inReach(*card))
			candidates.push_back(card);
	return candidates;
}

// A max of 0 or less means no limit. Otherwise random candidates are struck out: seven with a max
// of 3 lose four.
void KeepAtMost(std::vector<TCardPtr>& candidates, int max) {
	if (max <= 0) return;
	while (static_cast<int>(candidates.size()) > max)
		candidates.erase(candidates.begin() + RandomInt(0, static_cast<int>(candidates.size()) - 1));
}

} // namespace

int TCardList::DropCardsOffInRadius(float cx, float cy, float radius, int max, const TCardPtr& except) {
	std::vector<TCardPtr> candidates = DropCandidates(*this, except, [&](const TCard& card) {
		// Offsets lose their fraction before the distance is taken, so the edge is slightly
		// generous: 60.9 and 80.9 count as 60 and 80, which is within a radius of 100.
		const float offX = static_cast<float>(static_cast<int>(card.x - cx));
		const float offY = static_cast<float>(static_cast<int>(card.y - cy));
		return std::sqrt(offX * offX + offY * offY) <= radius;
	});
	KeepAtMost(candidates, max);
	for (const TCardPtr& card : candidates)
		PlayWithoutFlight(*this, card, 0, 1, false);
	return 0;
}

// Only the height counts, so the row spans the whole table. These drops raise the combo, while
// those of DropCardsOffInRadius do not.
int TCardList::DropCardsOffInRow(float, float cy, float range, int max, const TCardPtr& except) {
	std::vector<TCardPtr> candidates = DropCandidates(*this, except, [&](const TCard& card) {
		return std::fabs(static_cast<float>(static_cast<int>(card.y - cy))) <= range;
	});
	KeepAtMost(candidates, max);
	for (const TCardPtr& card : candidates)
		PlayWithoutFlight(*this, card, 1, 1, false);
	return 0;
}

// Spreads down through overlapping cards whose cardBack is 1: from a lock at position 9 to a card
// at 6, then from that to one at 3. Each step needs a lower listPosition, which ends the
// recursion, and the positions must be up to date because they are not recalculated here. A
// flipped card does not come into play.
int TCardList::FlipUpDarkCards(const TCardPtr& lock) {
	for (auto it = rbegin(); it != rend(); ++it) {
		const TCardPtr card = *it;
		if (card->cardBack != 1 || card->listPosition >= lock->listPosition || !card->Overlaps(*lock)) continue;
		if (card->flipCounter <= 0 && !card->inPlay) {
			card->StartFlipAnim(0);
			card->cardBack = 0;
		}
		FlipUpDarkCards(card);
	}
	return 0;
}

int TCardList::FlipUpRandomCards() {
	const float share = static_cast<float>(SaveData->GetPercentInsight(-1)) / 100.0f;
	if (share <= 0) return 0;
	std::vector<TCardPtr> candidates;
	for (const TCardPtr& card : *this)
		if (card->tableau && !card->faceUp && card->lockCounter == 0 && card->cardBack == 0 &&
		    (card->normal || card->wildcard || card->specialType == TCard::SPECIAL_EVENT ||
		     card->specialType == TCard::SPECIAL_KEY))
			candidates.push_back(card);
	// A share of 30 percent of 12 candidates is 3.6, so four cards turn.
	const int flips = RoundToInt(share * static_cast<float>(candidates.size()));
	PrintDebugLine("flipped " + std::to_string(flips) + " cards");
	for (int flip = 0; flip < flips && !candidates.empty(); ++flip) {
		// The flip changes faceUp only halfway through, so originalFaceUp is set by hand. Erasing
		// the pick keeps a card from being flipped twice.
		const auto pick = candidates.begin() + RandomInt(0, static_cast<int>(candidates.size()) - 1);
		(*pick)->StartFlipAnim(0);
		(*pick)->originalFaceUp = 1;
		candidates.erase(pick);
	}
	return 0;
}

int TCardList::RevealCards() {
	const float pointerX = static_cast<float>(Game->Mouse->x);
	const float pointerY = static_cast<float>(Game->Mouse->y);
	// Without a play screen it counts as the hero's turn, with nothing blocked or animating.
	const bool herosTurn = !GameScreen || GameScreen->IsPlayersTurn();
	const bool animating = GameScreen && GameScreen->AttackOrHurtAnimRunning();
	const TCardPtr top = Level ? Level->topStockCard : nullptr;
	if (Player->hasXrayStock && top) {
		const bool blocked = GameScreen && GameScreen->BlockStockInput;
		if (!top->faceUp && !top->moving && !blocked && top->MouseOverFunc(pointerX, pointerY, 0) && herosTurn &&
		    !animating)
			top->BoostReveal(0.005f);
		else
			top->FadeReveal(0.02f);
	}
	if (Player->hasOwlVision) {
		const bool blocked = GameScreen && GameScreen->BlockTableauInput;
		for (const TCardPtr& card : *this) {
			if (!card->tableau || card->faceUp ||
			    !(card->wildcard || card->specialType == TCard::SPECIAL_EVENT ||
			      card->specialType == TCard::SPECIAL_KEY))
				continue;
			if (!card->moving && !blocked && card->MouseOverFunc(pointerX, pointerY, 0) && herosTurn && !animating)
				card->BoostReveal(0.005f);
			else
				card->FadeReveal(0.02f);
		}
	}
	return 0;
}

// StartStockToFoundationAnim calls this before the turned card becomes the foundation, so cards
// are judged against the card about to be covered. Wildcards, keys and events wiggle too, but only
// normal cards count as missed. On a 5, free 4s and 6s count; on a joker, any free normal card
// does.
int TCardList::WiggleMissedCards() {
	const int foundationValue = Level && Level->topFoundationCard ? Level->topFoundationCard->value : 0;
	const bool foundationJoker = FoundationIsJoker();
	const bool handTwoOne = Player->Level == 2 && SaveData->hand == 1;
	int missed = 0;
	TCardPtr key;
	for (const TCardPtr& card : *this) {
		if (!card->tableau || !card->inPlay || card->lockCounter > 0) continue;
		if (card->wildcard || card->specialType == TCard::SPECIAL_KEY || card->specialType == TCard::SPECIAL_EVENT) {
			card->Wiggle(1);
			if (handTwoOne && card->specialType == TCard::SPECIAL_KEY) key = card;
		} else if (card->normal && (foundationJoker || ValuesAreAdjacent(card->value, foundationValue))) {
			card->Wiggle(1);
			missed++;
		}
	}
	// The undo hint takes precedence over the key arrow. With missed cards but no undo left,
	// neither is shown.
	if (missed > 0 && Player->UndosLeft > 0) {
		if (GameScreen) GameScreen->glowUndo = 1;
		if (Player->Level <= 3 && !(GameScreen && GameScreen->duelMode))
			Tutorial->ShowUndoTip();
		else if (key)
			Tutorial->ShowKeyArrow(key);
	} else if (missed == 0 && key) {
		Tutorial->ShowKeyArrow(key);
	}
	return 0;
}

namespace {

// One particle of the deal-in: from below the middle of the screen straight to the card's place.
TParticlePtr FlyTo(const TCardPtr& card, const std::shared_ptr<TGameImage>& picture, float startY, bool dimmed) {
	const float startX = static_cast<float>(VirtualWidth / 2);
	const float height = static_cast<float>(VirtualHeight);
	// The time comes from the distance to the bottom left corner at 18 per tick: a card 540 across
	// and 720 up is 900 away and takes 50 ticks. The floor of 1 keeps the speeds below from
	// dividing by zero.
	const float ticks = std::max(1.0f, std::sqrt(card->x * card->x + (height - card->y) * (height - card->y)) / 18);
	const TParticlePtr particle =
	    CardParticles->AddNew(static_cast<int>(startX), static_cast<int>(startY), picture, (card->x - startX) / ticks,
	                          (card->y - startY) / ticks, 0, 0, 0, 0, 0, 1, 0, 0, 0);
	particle->Rotation = card->Rotation;
	particle->DestX = static_cast<int>(card->x);
	particle->DestY = static_cast<int>(card->y);
	particle->NoOutOfBounds = 1;
	particle->DestinationReached = OnFlyOnCardArrived;
	particle->DataObject = card;
	if (dimmed) particle->Color = TColor::Create(TCard::DIM_CARD, TCard::DIM_CARD, TCard::DIM_CARD);
	return particle;
}

} // namespace

int TCardList::FlyOnCards() {
	SetVisible(0);
	const float height = static_cast<float>(VirtualHeight);
	for (const TCardPtr& card : *this) {
		if (!card->tableau || card->specialType == TCard::SPECIAL_STORY) continue;
		const bool large = card->specialType == TCard::SPECIAL_LOCK &&
		                   card->specialSubType >= TCard::FIRST_LARGE_LOCK &&
		                   card->specialSubType <= TCard::LAST_LARGE_LOCK;
		const float startY = height + 100 + (large ? 150 : 0);
		FlyTo(card, card->image, startY, card->faceUp && !card->inPlay);
		if (card->lockCounter > 0) {
			// Lock, multiplier and mask share the card's start, target and time, so the separate
			// particles travel as one card.
			const TParticlePtr lock =
			    FlyTo(card, ImageBank->Find("suitlock" + std::to_string(card->lockSuit), 0), startY, false);
			lock->Label = card->GetSuitLockNumberLabel(lock->x, lock->y);
		}
		if (card->faceUp && card->HasMultiplierValue() && card->GetMultiplierValue() > 1) {
			const TParticlePtr multiplier = FlyTo(card, nullptr, startY, false);
			multiplier->Label = card->GetMultiplierNumberLabel(multiplier->x, multiplier->y);
		}
		if (card->bow) FlyTo(card, ImageBank->Find("mask" + std::to_string(card->suit), 0), startY, !card->inPlay);
	}
	// Under the message of the items a story scene has just given, the deal waits unseen; closing the message
	// shuffles then, so the deal is heard once, when it shows.
	const auto& message = GameScreen ? GameScreen->MessageDialog : nullptr;
	if (!message || message->Tag != "storyitemdrop") PlayNamedSound("shuffle", 0.8f);
	return 0;
}
