/*
 * Plays a dealt hand to its end on lists of its own and returns the score. Run sorts the cards
 * into lists, lets MapCover work out who lies on whom, then repeats passes: special cards, else
 * one tableau card, else a wildcard, and a stock draw once a pass moves nothing. The leftover
 * special cards and the worn abilities finish the hand. tableauList and playableList are mirrored
 * by flags indexed with listPosition, so positions must be set before mapping, and cards must
 * enter and leave through AddPlayable and Leave. cardsRemoved is the signal between the steps: a
 * pass zeroes it, Take raises it, and the loops read it to see whether anything moved.
 */
#include "devtools/HandSimulation.h"

#include "duel/Ability.h"
#include "duel/CollectibleCard.h"
#include "duel/Inventory.h"
#include "shell/NumberHelpers.h"
#include "table/HUDPowerup.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

// A gunpowder lock blows up the cards whose y lies this close to its own.
constexpr int GunpowderReach = 185;
// These are values of specialSubType, and 2 means one thing on a lock and another on a key. A key
// of 2 opens a gunpowder lock by plain equality and a lock of 6 by the extra rule below; a key of
// 6 opens only locks of 6.
constexpr int GunpowderLockVariant = 2, AnyLockKeyVariant = 2, WideLockVariant = 6;

bool KeyOpens(const TCard& key, const TCard& lock) {
	return key.specialSubType == lock.specialSubType ||
	       (key.specialSubType == AnyLockKeyVariant && lock.specialSubType == WideLockVariant);
}

// Answers false while no save data or inventory is loaded, so the item effects in Run simply stay
// off.
bool Wearing(int id) {
	return SaveData && SaveData->inventory && SaveData->inventory->IsWearingAbility(id);
}

// Half the diagonal of the card's visible rectangle: two cards further apart than the sum of theirs cannot touch.
float HalfDiagonal(const TCard& card) {
	// A 60 by 80 card gives 50. The half diagonal does not depend on Rotation, so the bound holds
	// for turned cards too.
	return std::sqrt(static_cast<float>(card.visibleW) * static_cast<float>(card.visibleW) +
	                 static_cast<float>(card.visibleH) * static_cast<float>(card.visibleH)) /
	       2.0f;
}

// A card is in each list at most once: the search stops at it instead of running through the whole list.
void EraseOne(TCardList& list, const TCardPtr& card) {
	const auto at = std::find(list.begin(), list.end(), card);
	if (at != list.end()) list.erase(at);
}

} // namespace

int THandSimulation::Fits(int a, int b) { return ValuesAreAdjacent(a, b); }

int THandSimulation::StarsFor(int cardsLeft) {
	if (cardsLeft <= 0) return 3;
	if (cardsLeft <= 2) return 2;
	if (cardsLeft <= 4) return 1;
	return 0;
}

// Resets only what adds up over several hands; Run resets the per-hand state itself. The lowest
// count starts at 100 so that the first smaller count replaces it. The remembered layout stays,
// since MapCover compares it before using it.
int THandSimulation::Clear() {
	Wildcards.clear();
	WildcardsFound = LuckyCards = 0;
	highestPlayableCardCount = totalPlayableCardCount = totalPlayableCardCountTurns = 0;
	lowestPlayableCardCount = 100;
	std::fill(std::begin(activeAbilitiesUsed), std::end(activeAbilitiesUsed), 0);
	return 0;
}

// Expects tableauList to be filled and the list positions to be current. The tables get one slot
// more than the hand has cards, so a position equal to hand.size() is still a valid index.
int THandSimulation::MapCover(const TCardList& hand) {
	const size_t size = hand.size() + 1;
	inTableau.assign(size, 0);
	inPlayable.assign(size, 0);
	for (const TCardPtr& card : tableauList) inTableau[static_cast<size_t>(card->listPosition)] = 1;
	// The test runs deal one layout again and again: its geometry, and so who lies on whom, stays the same.
	std::vector<TPlacement> placements;
	placements.reserve(tableauList.size());
	for (const TCardPtr& card : tableauList)
		placements.push_back({card->listPosition, card->visibleW, card->visibleH, card->x, card->y, card->Rotation});
	// On a match liesOn can be kept, because play reads it without changing it. The cover counts
	// are worn down as cards leave, so they are restored from the untouched copy. The size is
	// compared as well, since the same tableau may come with a hand of another length.
	if (placements == lastPlacements && coverCount.size() == size) {
		coverCount = lastCoverCount;
		return 0;
	}
	lastPlacements = std::move(placements);
	coverCount.assign(size, 0);
	liesOn.resize(size);
	for (std::vector<int>& under : liesOn) under.clear();
	std::vector<std::pair<const TCard*, float>> cards;
	for (const TCardPtr& card : tableauList) cards.emplace_back(card.get(), HalfDiagonal(*card));
	// Tableau cards in list order: a later card lies on an earlier one it overlaps.
	for (size_t upper = 0; upper < cards.size(); ++upper)
		for (size_t lower = 0; lower < upper; ++lower) {
			const TCard& top = *cards[upper].first;
			const TCard& bottom = *cards[lower].first;
			// A cheap distance test spares most of the exact overlap tests. Two 60 by 80 cards
			// have a reach of 50 + 50 + 1 = 101, so a pair 120 apart in x is skipped.
			const float reach = cards[upper].second + cards[lower].second + 1.0f;
			if (std::fabs(top.x - bottom.x) > reach || std::fabs(top.y - bottom.y) > reach) continue;
			if (!top.Overlaps(bottom)) continue;
			liesOn[static_cast<size_t>(top.listPosition)].push_back(bottom.listPosition);
			// Counts the cards lying directly on this one. With two on top the count is 2; it
			// falls to 1 and then 0 as Leave takes them, and at 0 the card is uncovered.
			coverCount[static_cast<size_t>(bottom.listPosition)]++;
		}
	lastCoverCount = coverCount;
	return 0;
}

// A card is held back by its own lock counter or by cards lying on it. A position beyond the table
// counts as uncovered.
int THandSimulation::Unblocked(const TCard& card) const {
	if (card.testLockCounter > 0) return 0;
	const auto at = static_cast<size_t>(card.listPosition);
	return at >= coverCount.size() || coverCount[at] == 0;
}

// The caller must know that the card is not playable yet: a second entry would survive Leave,
// which erases a single one.
int THandSimulation::AddPlayable(const TCardPtr& card) {
	playableList.push_back(card);
	inPlayable[static_cast<size_t>(card->listPosition)] = 1;
	return 0;
}

// Raises the pass counter that tells Run and TakeLeftoverSpecials that something moved. The noose
// removals in Run call Leave directly and do their own counting.
int THandSimulation::Take(const TCardPtr& card) {
	Leave(card);
	cardsRemoved++;
	return 0;
}

// LockList is filled from the whole hand, so locks that are not, or no longer, in the tableau are
// filtered out here.
int THandSimulation::CountUnblockedLocks() const {
	return static_cast<int>(std::count_if(LockList.begin(), LockList.end(), [&](const TCardPtr& lock) {
		return inTableau[static_cast<size_t>(lock->listPosition)] && Unblocked(*lock);
	}));
}

// The flags make a second call for the same card harmless: the cards beneath it lose its cover
// once, and their counts cannot drop twice.
int THandSimulation::Leave(const TCardPtr& card) {
	const auto at = static_cast<size_t>(card->listPosition);
	if (inPlayable[at]) EraseOne(playableList, card);
	if (inTableau[at]) {
		EraseOne(tableauList, card);
		for (int under : liesOn[at]) coverCount[static_cast<size_t>(under)]--;
	}
	inPlayable[at] = inTableau[at] = 0;
	return 0;
}

int THandSimulation::RemoveCard(const TCardPtr& card) {
	Take(card);
	gold += card->GetGoldAward();
	return 0;
}

// Unlike RemoveCard this does not add the card's gold award; a value of 1000 brings a flat 50
// instead.
int THandSimulation::RemoveStoryItem(const TCardPtr& card) {
	Take(card);
	storyCardFound++;
	if (card->value == 1000) gold += 50;
	return 0;
}

// Callers have already taken the card out of the tableau, so with a full fan it is gone without
// being kept. A card that is kept becomes a joker, value 0, whatever it showed before.
int THandSimulation::PickupWildcard(const TCardPtr& card) {
	if (static_cast<int>(Wildcards.size()) >= TSaveData::GetMaxWildCardSlots()) return 0;
	card->value = 0;
	Wildcards.push_back(0);
	WildcardsFound++;
	return 0;
}

// Counts one collected card of the suit and opens the cards waiting for it. A card with lockSuit 1
// and testLockCounter 3 opens when the third card of suit 1 is collected. Suits outside 0 to 2 are
// not counted.
int THandSimulation::UpdateRegalList(int suit) {
	if (suit < 0 || suit > 2) return 0;
	suitsCollected[suit]++;
	for (auto it = RegalList.begin(); it != RegalList.end();) {
		// A copy of the pointer, because the list's own entry is destroyed by the erase below
		// while the card is still needed.
		const TCardPtr card = *it;
		if (card->lockSuit < 0 || card->lockSuit > 2 || suitsCollected[card->lockSuit] < card->testLockCounter) {
			++it;
			continue;
		}
		Log("REGAL REMOVED: Suit = ", card->lockSuit, " Value=", card->testLockCounter);
		it = RegalList.erase(it);
		// Must come before the Unblocked test, which refuses a card with a counter above 0. A card
		// that is still covered is not added here; UpdatePlayableCardsList finds it once its cover
		// is gone.
		card->testLockCounter = 0;
		if (Unblocked(*card) && inTableau[static_cast<size_t>(card->listPosition)] &&
		    !inPlayable[static_cast<size_t>(card->listPosition)])
			AddPlayable(card);
	}
	return 0;
}

// Run it after cards have left, so that those they uncovered become playable. It reads only flags
// and counts, and the returned number leaves out the cards UpdateRegalList added by itself.
int THandSimulation::UpdatePlayableCardsList() {
	Log("Updating Playable Cards List");
	int added = 0;
	for (const TCardPtr& card : tableauList)
		if (!inPlayable[static_cast<size_t>(card->listPosition)] && Unblocked(*card)) {
			AddPlayable(card);
			added++;
		}
	Log("UNBLOCKED=", added);
	if (added > 0 && !LockList.empty()) {
		const int locks = CountUnblockedLocks();
		if (locks != playableLocks) Log("PLAYABLE LOCKS=", locks);
		playableLocks = locks;
	}
	return added;
}

// Hits only playable normal cards and wildcards, so covered cards, keys and locks are spared. It
// walks a copy because RemoveCard and UpdateRegalList both change playableList.
int THandSimulation::BlowUpAround(const TCard& lock, int& bowsTaken) {
	const std::vector<TCardPtr> cards(playableList.begin(), playableList.end());
	int blown = 0;
	for (const TCardPtr& card : cards) {
		if (!inPlayable[static_cast<size_t>(card->listPosition)]) continue;
		if (!card->tableau || !(card->normal || card->wildcard) || !card->faceUp || !card->inPlay) continue;
		// Only the height matters, not x. The cast drops the fraction, so a distance of 185.9
		// still counts as within 185.
		if (std::abs(static_cast<int>(card->y - lock.y)) > GunpowderReach) continue;
		// A bow takes the hit in place of its card, which stays in the tableau. The hit still
		// counts as a collected card of the suit.
		if (card->testBow) {
			card->testBow = 0;
			bowsTaken++;
			Log("GUNPOWDER REMOVED *BOW*=", card->value, " (coords=", int(card->x), ",", int(card->y), ")");
		} else {
			RemoveCard(card);
			Log("GUNPOWDER REMOVED=", card->value, " (coords=", int(card->x), ",", int(card->y), ")");
		}
		UpdateRegalList(card->suit);
		blown++;
	}
	Log("BLOWN UP=", blown);
	return blown;
}

std::string THandSimulation::TakeSpecialCards(int& bowsTaken) {
	// Most passes see only plain cards; the copy below is for the passes that take some.
	if (std::none_of(playableList.begin(), playableList.end(),
	                 [](const TCardPtr& card) { return card->wildcard || card->specialType != 0; }))
		return "";
	// Walking a copy allows removals during the pass; cards that become playable meanwhile wait
	// for the next one.
	passCards.assign(playableList.begin(), playableList.end());
	for (const TCardPtr& card : passCards) {
		// A gunpowder lock opened earlier in this pass may already have blown this card up.
		if (!inPlayable[static_cast<size_t>(card->listPosition)]) continue;
		if (card->wildcard) {
			Log("GOT WILDCARD=", card->value, " FROM TABLEAU");
			RemoveCard(card);
			PickupWildcard(card);
		} else if (card->specialType == TCard::SPECIAL_STORY) {
			Log("GOT STORY CARD FROM TABLEAU");
			RemoveStoryItem(card);
		} else if (card->specialType == TCard::SPECIAL_RECHARGE) {
			Log("GOT RECHARGE FROM TABLEAU");
			RemoveCard(card);
		} else if (card->specialType == TCard::SPECIAL_SKULL || card->specialType == TCard::SPECIAL_SHIELD) {
			Log("GOT SHIELD/SKULL FROM TABLEAU");
			RemoveCard(card);
		} else if (card->specialType == TCard::SPECIAL_KEY && playableLocks > 0) {
			// The first lock in list order that is reachable and fits is taken. A key met while no
			// lock is playable but some remain in LockList is left lying for a later pass.
			TCardPtr lock;
			for (const TCardPtr& candidate : LockList)
				if ((candidate->inPlay || Unblocked(*candidate)) && KeyOpens(*card, *candidate)) {
					lock = candidate;
					break;
				}
			// A non-empty return makes Run give up the hand at once.
			if (!lock) return "THROW AWAY KEY DUE TO NO CORRECT LOCK TYPES AVAILABLE";
			// The blast comes before the lock and the key are taken. It cannot hit either of them,
			// since it passes over cards that are neither normal nor wildcards.
			if (lock->specialSubType == GunpowderLockVariant) BlowUpAround(*lock, bowsTaken);
			LockList.remove(lock);
			RemoveCard(lock);
			Log("LOCK REMOVED");
			playableLocks--;
			Log("PLAYABLE LOCKS=", playableLocks);
			RemoveCard(card);
		} else if (card->specialType == TCard::SPECIAL_KEY && LockList.empty()) {
			RemoveCard(card);
			return "THROW AWAY KEY DUE TO NO LOCKS";
		}
	}
	return "";
}

// Without a foundation, or on one of value 0, any normal card fits. The return value is 1 even
// when only a bow was taken; Run learns of that case through bowsTaken, as cardsRemoved does not
// rise.
int THandSimulation::PlayTableauCard(TCardPtr& foundation, int& combo, int& drawsSinceLast, int& bowsTaken) {
	const int foundationValue = foundation ? foundation->value : 0;
	TCardPtr chosen;
	int candidates = 0;
	for (const TCardPtr& card : playableList) {
		if (!card->normal || (foundationValue != 0 && !Fits(card->value, foundationValue))) continue;
		candidates++;
		// Keeps the first fitting card unless it carries gold and a later one does not. On a 5,
		// the choices 4 with gold, 6 without and 4 without lead to the 6.
		if (!chosen || (chosen->goldAward != 0 && card->goldAward == 0)) chosen = card;
	}
	if (!chosen) return 0;
	// The lucky card goes along with the chosen one and counts as a step of the combo of its own,
	// so a single play can raise the combo by 2.
	if (const TCardPtr lucky = tableauList.GetLuckyCard(chosen, &playableList)) {
		LuckyCards++;
		if (lucky->testBow) {
			lucky->testBow = 0;
			bowsTaken++;
		} else {
			RemoveCard(lucky);
		}
		combo++;
		THUDPowerup::ChargeAllPowerups();
		UpdateRegalList(lucky->suit);
	}
	// A card with a bow loses only the bow and stays playable, yet its value becomes the
	// foundation. Taking the card itself needs another play later.
	if (chosen->testBow) {
		chosen->testBow = 0;
		bowsTaken++;
		Log("FOUNDATION=", foundationValue, " REMOVED *BOW*=", chosen->value, " (coords=", int(chosen->x), ",",
		    int(chosen->y), ") choices=", candidates);
	} else {
		RemoveCard(chosen);
		Log("FOUNDATION=", foundationValue, " REMOVED=", chosen->value, " (coords=", int(chosen->x), ",",
		    int(chosen->y), ") choices=", candidates);
	}
	combo++;
	THUDPowerup::ChargeAllPowerups();
	foundation = chosen;
	drawsSinceLast = 0;
	UpdateRegalList(chosen->suit);
	return 1;
}

// Tries the wildcards in the order they are held. A joker opens on any normal playable card, while
// a wildcard of value 4 needs a 3 or a 5. The combo is not raised; the card played next does that.
int THandSimulation::SpendWildcard(TCardPtr& foundation) {
	for (auto it = Wildcards.begin(); it != Wildcards.end(); ++it) {
		const int value = *it;
		for (const TCardPtr& card : playableList) {
			if (!card->normal || (value != 0 && !Fits(card->value, value))) continue;
			foundation = TCard::CreateWildCard(value);
			Wildcards.erase(it);
			Log("***USED WILDCARD=", value, " on ", card->value);
			return 1;
		}
	}
	return 0;
}

int THandSimulation::DrawStock(std::vector<TCardPtr>& stock, TCardPtr& foundation, int& drawsSinceLast, TResult& result) {
	int drew = 0;
	while (!stock.empty()) {
		drew = 1;
		result.stockCardDraws++;
		drawsSinceLast++;
		result.biggestStockCardDraws = std::max(result.biggestStockCardDraws, drawsSinceLast);
		// The second roll happens only when the first fails. A finesse of 10 percent gives 20 + 80
		// * 10 / 100 = 28 percent in all.
		if (RandomInt(1, 100) <= 20 || RandomInt(1, 100) <= SaveData->GetPercentFinesse(-1)) {
			const auto fitsPlayable = [&](const TCardPtr& card) {
				if (card->normal != 1) return false;
				return std::any_of(playableList.begin(), playableList.end(),
				                   [&](const TCardPtr& p) { return Fits(card->value, p->value); });
			};
			// Searches from the top down for a card that some playable card fits. If the top
			// itself fits, nothing needs to move. With 3, 7, 2 in stock, 2 on top, and a 6
			// playable, the 7 is moved up and the order becomes 3, 2, 7.
			const auto found = std::find_if(stock.rbegin(), stock.rend(), fitsPlayable);
			if (found != stock.rend() && found != stock.rbegin()) {
				const TCardPtr finessed = *found;
				Log("FINESSED STOCK (old=", stock.back()->value, " new=", finessed->value, ")");
				stock.back()->inPlay = 0;
				// base() of a reverse iterator points one element past the one it refers to, so
				// stepping on once first makes the erase hit the found card itself.
				stock.erase(std::next(found).base());
				stock.push_back(finessed);
				finessed->inPlay = 1;
			}
		}
		const TCardPtr top = stock.back();
		stock.pop_back();
		// A wildcard goes to the fan, or is dropped when that is full, and drawing goes on. If the
		// stock runs out on wildcards the foundation stays as it was, but the result is still 1,
		// so Run plays another chain with the new wildcards.
		if (!top->wildcard) {
			foundation = top;
			return 1;
		}
		Log("GOT WILDCARD=", top->value, " FROM STOCK");
		if (static_cast<int>(Wildcards.size()) < TSaveData::GetMaxWildCardSlots()) Wildcards.push_back(top->value);
	}
	return drew;
}

// Repeats until a pass takes nothing, because each removal can uncover more. With a recharge card
// lying on a story card, the first pass takes the recharge, the second the story card, and the
// third ends the loop with 2 taken.
int THandSimulation::TakeLeftoverSpecials(int& cardsLeft) {
	int taken = 0;
	for (;;) {
		cardsRemoved = 0;
		const std::vector<TCardPtr> cards(playableList.begin(), playableList.end());
		for (const TCardPtr& card : cards) {
			if (card->normal && card->testLockCounter < 1) continue;
			if (card->wildcard) {
				Log("GOT WILDCARD=", card->value, " in GetBlastableCards()");
				RemoveCard(card);
				PickupWildcard(card);
			} else if (card->specialType == TCard::SPECIAL_KEY && card->testLockCounter < 1) {
				Log("THREW AWAY KEY in GetBlastableCards()");
				RemoveCard(card);
			} else if (card->specialType == TCard::SPECIAL_STORY) {
				Log("GOT STORY ITEM in GetBlastableCards()");
				RemoveStoryItem(card);
			} else if (card->specialType == TCard::SPECIAL_RECHARGE) {
				Log("GOT RECHARGE in GetBlastableCards()");
				RemoveCard(card);
			} else if (card->specialType == TCard::SPECIAL_SKULL || card->specialType == TCard::SPECIAL_SHIELD) {
				Log("GOT SKULL/SHIELD in GetBlastableCards()");
				RemoveCard(card);
			} else {
				// Locks and normal cards still held by a counter end up here and stay, so
				// cardsLeft must not drop for them.
				continue;
			}
			cardsLeft--;
		}
		if (cardsRemoved == 0) return taken;
		taken += cardsRemoved;
		UpdatePlayableCardsList();
	}
}

THandSimulation::TResult THandSimulation::Run(TLevel& level) {
	TResult result;
	TCardList& hand = *level.cardList;
	// The flags, cover counts and liesOn are all indexed by these positions, so they have to be
	// set before MapCover runs.
	hand.CalcListPositions();
	RegalList.clear();
	LockList.clear();
	tableauList.clear();
	playableList.clear();
	std::vector<TCardPtr>& stock = stockCards;
	stock.clear();
	bool handHasStory = false;
	for (const TCardPtr& card : hand) {
		// Play changes only the test copies, which are refilled here for the next run over the
		// same hand.
		card->testBow = card->bow;
		if (card->lockCounter > 0) {
			card->testLockCounter = card->originalLockCounter;
			RegalList.push_back(card);
		}
		if (card->specialType == TCard::SPECIAL_LOCK) LockList.push_back(card);
		if (card->stock) stock.push_back(card);
		if (!card->tableau) continue;
		tableauList.push_back(card);
		if (card->specialType == TCard::SPECIAL_STORY) handHasStory = true;
	}
	MapCover(hand);
	// The opening playable cards follow the deal's inPlay flags; later ones follow the cover
	// counts. The flags were cleared by MapCover, so this must come after it.
	for (const TCardPtr& card : tableauList)
		if (card->inPlay) AddPlayable(card);
	playableLocks = CountUnblockedLocks();
	Log("PLAYABLE LOCKS=", playableLocks);
	TCardPtr foundation = level.topFoundationCard;
	gold = storyCardFound = 0;
	std::fill(std::begin(suitsCollected), std::end(suitsCollected), 0);
	int combo = 0, drawsSinceLast = 0;

	if (Wearing(TCollectibleCard::ID_REMOVE_CARDS_AT_START)) {
		Log("WEARING HANGMAN'S NOOSE");
		for (int i = 0; i < 2; ++i) {
			const TCardPtr card = hand.RemoveRandomCard(0, 0);
			if (!card) continue;
			combo++;
			result.totalCardsRemoved++;
			gold += card->GetGoldAward();
			// Leave and not Take: the totals were raised just above, and cardsRemoved belongs to
			// the passes that start later.
			Leave(card);
			hand.remove(card);
			UpdateRegalList(card->suit);
			UpdatePlayableCardsList();
		}
	}
	// Tops the fan up to two, so wildcards kept from an earlier hand count towards them. The added
	// ones have values from 1 to 10 and are not jokers.
	if (Wearing(TCollectibleCard::ID_START_WITH_JOKERS)) {
		Log("WEARING RABBIT'S FOOT");
		while (Wildcards.size() < 2) Wildcards.push_back(RandomInt(1, 10));
	}

	const int comboMin = Player ? Player->ComboMin : 6;
	// One round is a chain of plays followed by a stock draw. The first chain keeps the combo the
	// noose may have started; later ones begin at 0.
	for (bool firstChain = true;; firstChain = false) {
		if (!firstChain) combo = 0;
		for (bool again = true; again;) {
			cardsRemoved = 0;
			const int playable = static_cast<int>(playableList.size());
			highestPlayableCardCount = std::max(highestPlayableCardCount, playable);
			if (static_cast<int>(tableauList.size()) > playableCardCountTableauConstraint) {
				lowestPlayableCardCount = std::min(lowestPlayableCardCount, playable);
				totalPlayableCardCountTurns++;
				totalPlayableCardCount += playable;
			}
			int bowsTaken = 0;
			result.abortReason = TakeSpecialCards(bowsTaken);
			// The hand ends before cards left, stars and gold are filled in, so these keep their
			// defaults of 0.
			if (!result.abortReason.empty()) return result;
			// A plain card is played only when the specials took nothing, so that cards they
			// uncovered are in playableList before a choice is made.
			if (cardsRemoved == 0) PlayTableauCard(foundation, combo, drawsSinceLast, bowsTaken);
			if (cardsRemoved > 0) UpdatePlayableCardsList();
			result.totalCardsRemoved += cardsRemoved;
			int spent = 0;
			// Reached with nothing moved only if no tableau card fitted, so a wildcard is not
			// spent while a normal play exists.
			if (cardsRemoved == 0 && bowsTaken == 0 && combo >= comboMin) spent = SpendWildcard(foundation);
			again = cardsRemoved > 0 || bowsTaken > 0 || spent;
		}
		if (combo == 0)
			Log("DRAW STOCK CARD");
		else
			Log("COMBO=", combo, " (DRAW STOCK CARD)");
		result.biggestCombo = std::max(result.biggestCombo, combo);
		if (combo >= comboMin) {
			// A combo of 7 adds 70 gold; one below the minimum adds none.
			gold += combo * 10;
			result.comboCount++;
		}
		// With nothing playable, no card can be taken to uncover another, and further draws could
		// not change that.
		if (playableList.empty()) break;
		if (!DrawStock(stock, foundation, drawsSinceLast, result)) break;
	}

	result.cardsLeft = static_cast<int>(tableauList.size());
	Log("CARDS LEFT BEFORE USING POWERUPS=", result.cardsLeft);
	// Fills blastableCards, which UseAbilities checks first, and takes the leftover special cards
	// even when no ability is worn. Gold and stars are read after both calls because both can
	// change them.
	GetBlastableCardsWrapper(result.cardsLeft, result.totalCardsRemoved);
	UseAbilities(result.cardsLeft, result.totalCardsRemoved);
	result.cardsLeft = std::max(result.cardsLeft, 0);
	Log("CARDS LEFT AFTER USING POWERUPS=", result.cardsLeft);
	result.stars = StarsFor(result.cardsLeft);
	result.storyCardFound = storyCardFound;
	result.gold = gold;
	if (verbose) {
		Log("----- RESULTS -----");
		Log("TOTAL CARDS REMOVED=", result.totalCardsRemoved);
		Log("TABLEAU CARDS LEFT=", result.cardsLeft, " STOCK CARDS LEFT=", stock.size());
		if (handHasStory) Log("STORY CARDS FOUND=", storyCardFound);
		Log("POWER COLLECTED=", gold);
		Log("BIGGEST COMBO=", result.biggestCombo);
		Log("COMBO COUNT=", comboCountBefore + result.comboCount);
		Log("BIGGEST STOCK CARD DRAWS=", result.biggestStockCardDraws);
		Log("-------------------");
	}
	return result;
}

int THandSimulation::GetBlastableCardsWrapper(int& cardsLeft, int& totalRemoved) {
	totalRemoved += TakeLeftoverSpecials(cardsLeft);
	blastableCards.clear();
	for (const TCardPtr& card : playableList)
		if (card->normal && card->testLockCounter < 1) blastableCards.push_back(card);
	return static_cast<int>(blastableCards.size());
}

// Collects at most one worn active ability for each ID in Order and lists them in that order, not
// in the inventory's. UseAbilities later takes the first match, so Order settles which of the
// single-card abilities goes first.
int THandSimulation::CalcActiveAbilitiesList() {
	activeAbilities.clear();
	stallion = castle = removeSuit = 0;
	if (!SaveData || !SaveData->inventory) return 0;
	using C = TCollectibleCard;
	static constexpr int Order[] = {C::ID_ABILITY_REMOVE_RANDOM, C::ID_ABILITY_REMOVE_RANDOM2, C::ID_ABILITY_REMOVE_SUIT,
	                                C::ID_ABILITY_REMOVE_CARD,   C::ID_ABILITY_HAMMER,         C::ID_ABILITY_REMOVE_STACK,
	                                C::ID_ABILITY_CREATE_JOKER,  C::ID_ABILITY_CREATE_GOLD};
	std::shared_ptr<TAbility> worn[std::size(Order)];
	for (const TCollectibleCardPtr& item : *SaveData->inventory) {
		if (item->wearing <= 0) continue;
		const auto at = std::find(std::begin(Order), std::end(Order), item->ID);
		if (at == std::end(Order) || worn[at - std::begin(Order)]) continue;
		const auto* ability = dynamic_cast<const TAbility*>(item.get());
		if (ability && ability->AbilityType == TAbility::TYPE_ACTIVE)
			worn[at - std::begin(Order)] = std::static_pointer_cast<TAbility>(item);
	}
	for (const std::shared_ptr<TAbility>& ability : worn) {
		if (!ability) continue;
		activeAbilities.push_back(ability);
		if (ability->ID == C::ID_ABILITY_REMOVE_RANDOM) stallion = 1;
		if (ability->ID == C::ID_ABILITY_REMOVE_RANDOM2) castle = 1;
		if (ability->ID == C::ID_ABILITY_REMOVE_SUIT) removeSuit = 1;
	}
	return 0;
}

// Slots run from 1 to 3 and the counters from 0 to 2. The use is booked on the first slot holding
// the ability.
int THandSimulation::RemoveActiveAbility(int abilityID) {
	activeAbilities.remove_if([&](const std::shared_ptr<TAbility>& ability) { return ability->ID == abilityID; });
	for (int slot = 1; slot <= 3; ++slot) {
		const TCollectibleCardPtr worn = SaveData->inventory->GetAbilityInSlot(slot);
		if (worn && worn->ID == abilityID) {
			activeAbilitiesUsed[slot - 1]++;
			break;
		}
	}
	return 0;
}

// A bow absorbs the hit unless the ability creates gold or a joker. The card then stays in
// blastableCards, so a second random hit can still take it.
int THandSimulation::RemoveBlastedCard(int abilityID, const TCardPtr& card, int& cardsLeft) {
	const bool takesBows = abilityID == TCollectibleCard::ID_ABILITY_CREATE_GOLD ||
	                       abilityID == TCollectibleCard::ID_ABILITY_CREATE_JOKER;
	if (card->testBow && !takesBows) {
		card->testBow = 0;
		return 0;
	}
	card->testBow = 0;
	RemoveCard(card);
	// The card must be in blastableCards, as the erase relies on finding it; both callers pick it
	// from there.
	blastableCards.erase(std::find(blastableCards.begin(), blastableCards.end(), card));
	cardsLeft--;
	if (abilityID == TCollectibleCard::ID_ABILITY_CREATE_JOKER) {
		PickupWildcard(card);
		Log("GOT WILDCARD=", card->value, " FROM CREATE JOKER");
	}
	if (abilityID == TCollectibleCard::ID_ABILITY_CREATE_GOLD) gold += 25;
	return 0;
}

// Needs a non-empty blastableCards, which the callers check before each call.
int THandSimulation::BlastRandomCard(int abilityID, int& cardsLeft) {
	const TCardPtr card = blastableCards[static_cast<size_t>(RandomInt(0, static_cast<int>(blastableCards.size()) - 1))];
	Log("Blasted ", card->suit, " ", card->value);
	return RemoveBlastedCard(abilityID, card, cardsLeft);
}

int THandSimulation::UseAbilities(int& cardsLeft, int& totalRemoved) {
	if (!TestWithActiveAbilities || blastableCards.empty()) return 0;
	CalcActiveAbilitiesList();
	// Counts one card per ability, plus the extra hits of the two random removers: 1 + 1 = 2 for
	// stallion and 1 + 3 = 4 for castle. Castle with one hammer gives 2 + 3 = 5. The suit removal
	// counts as 1 here, however many cards it hits.
	const int power = static_cast<int>(activeAbilities.size()) + stallion + 3 * castle;
	Log("REMOVAL POWER=", power);
	if (power == 0) return 0;
	while (!blastableCards.empty() && !activeAbilities.empty()) {
		cardsRemoved = 0;
		Log("BLASTABLE CARDS=", blastableCards.size());
		if (castle || stallion) {
			// Remembered before the flag is cleared, since the choice of ability to remove still
			// depends on it. Castle goes first when both are worn.
			const bool isCastle = castle != 0;
			for (int i = 0; i < (isCastle ? 4 : 2) && !blastableCards.empty(); ++i) {
				Log(isCastle ? "USED CASTLE ON A CARD" : "USED STALLION ON A CARD");
				BlastRandomCard(0, cardsLeft);
			}
			(isCastle ? castle : stallion) = 0;
			RemoveActiveAbility(isCastle ? TCollectibleCard::ID_ABILITY_REMOVE_RANDOM2
			                             : TCollectibleCard::ID_ABILITY_REMOVE_RANDOM);
		} else if (removeSuit) {
			int counts[3] = {0, 0, 0};
			for (const TCardPtr& card : blastableCards)
				if (card->suit >= 0 && card->suit <= 2) counts[card->suit]++;
			// The first largest count wins, so counts of 2, 3 and 3 select suit 1.
			const int suit = static_cast<int>(std::max_element(std::begin(counts), std::end(counts)) - std::begin(counts));
			// A copy again, because RemoveBlastedCard erases from blastableCards.
			const std::vector<TCardPtr> ofSuit(blastableCards.begin(), blastableCards.end());
			for (const TCardPtr& card : ofSuit)
				if (card->suit == suit) {
					Log("USED REMOVE SUIT ON A CARD");
					RemoveBlastedCard(TCollectibleCard::ID_ABILITY_REMOVE_SUIT, card, cardsLeft);
				}
			removeSuit = 0;
			RemoveActiveAbility(TCollectibleCard::ID_ABILITY_REMOVE_SUIT);
		} else {
			const auto other = std::find_if(activeAbilities.begin(), activeAbilities.end(), [](const auto& ability) {
				return ability->ID != TCollectibleCard::ID_ABILITY_REMOVE_RANDOM &&
				       ability->ID != TCollectibleCard::ID_ABILITY_REMOVE_RANDOM2 &&
				       ability->ID != TCollectibleCard::ID_ABILITY_REMOVE_SUIT;
			});
			if (other == activeAbilities.end()) break;
			const std::shared_ptr<TAbility> ability = *other;
			Log("USED ", ability->smallImageName);
			BlastRandomCard(ability->ID, cardsLeft);
			RemoveActiveAbility(ability->ID);
		}
		// Must be added before the refresh below, which sets cardsRemoved back to 0 and adds the
		// special cards it takes to the total itself. The refresh also lets the next ability reach
		// cards uncovered by this one.
		totalRemoved += cardsRemoved;
		UpdatePlayableCardsList();
		GetBlastableCardsWrapper(cardsLeft, totalRemoved);
	}
	return 0;
}
