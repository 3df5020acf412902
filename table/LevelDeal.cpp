#include "table/Level.h"

#include "devtools/LevelEditor.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

bool InEditor() {
	return GameScreen && GameScreen->EditorMode;
}

bool IsHand(int chapter, int hand, int wantedChapter, int wantedHand) {
	return chapter == wantedChapter && hand == wantedHand;
}

} // namespace

int TLevel::GenerateSafeLayout(int keepFoundation) {
	int foundationValue = 0, foundationSuit = 0;
	if (keepFoundation && topFoundationCard && !topFoundationCard->wildcard) {
		foundationValue = topFoundationCard->value;
		foundationSuit = topFoundationCard->suit;
	}
	const int chapter = InEditor() ? 0 : Player->Level;
	const int hand = InEditor() ? 0 : SaveData->hand;
	int attempts = 0;
	int tutorial = 0;
	// The layout file is read once for all the attempts of this deal, and afresh by the next deal.
	struct KeepLayout {
		bool& keep;
		explicit KeepLayout(bool& flag) : keep(flag) { keep = true; }
		~KeepLayout() { keep = false; }
	} keepLayout(keepLayout_);
	layoutPath_.clear();
	while (true) {
		attempts++;
		if (attempts >= MAX_DEAL_ATTEMPTS && !tutorial) {
			if (EditOnFailedDeal) {
				LevelEditor->StartEditorMode();
				return 0;
			}
			ShowError("Sorry: Failed to generate beatable level in " + std::to_string(MAX_DEAL_ATTEMPTS) + " attempts",
			          1, 1);
			return 0;
		}
		// A tutorial hand is dealt again until it also shows what it teaches; a bound keeps a layout that can
		// never do so from hanging the game.
		if (attempts >= MaxTutorialDealAttempts) {
			ShowError("Sorry: Failed to generate beatable level in " + std::to_string(MaxTutorialDealAttempts) +
			              " attempts",
			          1, 1);
			return 0;
		}
		if (InEditor())
			Load(0, 0, 0, 0, 0, fileName);
		else
			Load(chapter, hand, keepFoundation, foundationValue, foundationSuit, "");
		const std::string failure = FirstFailedCheck(chapter, hand, tutorial);
		if (failure.empty()) break;
		PrintDebugLine(failure);
	}
	dealAttempts = attempts;
	PrintDebugLine("LEVEL CREATION ATTEMPTS=" + std::to_string(attempts));
	cardList->UnblockAllTopCards();
	const int gold = cardList->ApplyGoldToStacks();
	PrintDebugLine("Gold Total," + std::to_string(chapter) + "," + std::to_string(hand) + "," + std::to_string(gold));
	cardList->LoadDynamicImages();
	return 1;
}

std::string TLevel::FirstFailedCheck(int chapter, int hand, int& tutorial) {
	const bool duel = GameScreen && GameScreen->duelMode;
	cardList->CalcListPositions();
	for (const TCardPtr& card : *cardList) {
		if ((card->wildcard || card->specialType == TCard::SPECIAL_EVENT) && card->bow)
			return "Invalid bow card detected. Reloading.";
		if (duel && card->wildcard && card->stock) return "Wildcard was in stock in duel mode. Reloading.";
	}
	if (!InEditor() && !SuitLocksAreBeatable(0)) return "Suit Locks not beatable. Reloading.";
	if (duel) {
		if (IsHand(chapter, hand, 1, 2) || IsHand(chapter, hand, 2, 2)) {
			tutorial = 1;
			if (cardList->CountValidPlays(1, -1) < 2) return "No valid plays on tutorial level. Reloading.";
		} else {
			if (cardList->CountValidPlays(1, -1) < 1) return "No valid plays on duel. Reloading.";
			for (const TCardPtr& card : *cardList)
				if (card->specialType == TCard::SPECIAL_RECHARGE && card->tableau && card->IsUnblocked(nullptr))
					return "Recharge was on top layer. Reloading.";
		}
	}
	if (IsHand(chapter, hand, 1, 2) && cardList->GetPlayableCardsListBySuit(TCard::SUIT_MAGIC_DEFENSE)->size() < 4)
		return "Not enough defense cards. Reloading.";
	if (IsHand(chapter, hand, 2, 1)) {
		tutorial = 1;
		cardList->CalcListPositions();
		for (const TCardPtr& card : *cardList)
			if (card->IsJoker() && !card->fan) {
				if (card->stock || card->IsUnblocked(nullptr)) return "Joker was in stock or on top layer. Reloading.";
				break;
			}
	}
	const TCardPtr last = cardList->GetLastTableauCard();
	const int foundationValue = topFoundationCard ? topFoundationCard->value : 0;
	if (IsHand(chapter, hand, 3, 2)) {
		tutorial = 1;
		if (!last || !last->normal || last->suit != TCard::SUIT_MELEE ||
		    !ValuesAreAdjacent(last->value, foundationValue))
			return "Tutorial not valid. Reloading.";
	}
	if (IsHand(chapter, hand, 3, 7)) {
		tutorial = 1;
		if (!last || !ValuesAreAdjacent(last->value, foundationValue)) return "Tutorial not valid. Reloading.";
	}
	return "";
}

// The check plays the tableau without the stock, on the test copies of the suit-lock counters: it takes every
// free card it can, opens locks with keys, counts the cards of each suit taken and frees the suit-locked cards
// those counts pay for, until every suit-locked card is free (beatable) or nothing more can be taken.
//
// A key is picked up only when a lock of its variant is free, as in play; a key whose variant has no lock left
// is thrown away, and a key whose locks are all still covered stays on the table until one of them is uncovered.
// (Throwing such a key away because a lock of another variant happened to be free would make hands that can be
// won look unbeatable.)
int TLevel::SuitLocksAreBeatable(int debug) {
	const std::shared_ptr<TCardList> regal = cardList->GetRegalList();
	if (regal->empty()) return 1;
	cardList->CalcListPositions();
	std::vector<TCard*> sim;
	for (const TCardPtr& card : *cardList)
		if (card->tableau) sim.push_back(card.get());
	const size_t count = sim.size();
	// covered[i * count + j]: card j lies above card i and overlaps it. Positions do not change during the check,
	// so each pair is measured once.
	std::vector<uint8_t> covered(count * count, 0);
	for (size_t i = 0; i < count; ++i)
		for (size_t j = i + 1; j < count; ++j)
			covered[i * count + j] = sim[i]->Overlaps(*sim[j]) ? 1 : 0;
	std::vector<uint8_t> present(count, 1);
	size_t left = count;
	auto isFree = [&](size_t i) {
		if (sim[i]->testLockCounter > 0) return false;
		for (size_t j = i + 1; j < count; ++j)
			if (present[j] && covered[i * count + j]) return false;
		return true;
	};
	auto take = [&](size_t i) {
		present[i] = 0;
		left--;
	};
	std::vector<size_t> locks;
	for (size_t i = 0; i < count; ++i)
		if (sim[i]->specialType == TCard::SPECIAL_LOCK) locks.push_back(i);
	auto countPlayableLocks = [&]() {
		int playable = 0;
		for (size_t lock : locks)
			if (isFree(lock)) playable++;
		return playable;
	};
	int playable = countPlayableLocks();
	if (debug) PrintDebugLine("PLAYABLE LOCKS=" + std::to_string(playable));
	std::array<int, TCard::TOTAL_SUITS> collected{};

	while (true) {
		while (true) {
			int taken = 0;
			for (size_t i = 0; i < count; ++i) {
				TCard& card = *sim[i];
				if (!present[i] || !(card.inPlay || isFree(i)) || card.testLockCounter != 0) continue;
				const int kind = card.specialType;
				if (kind == 0 || kind == TCard::SPECIAL_SKULL || kind == TCard::SPECIAL_SHIELD ||
				    kind == TCard::SPECIAL_RECHARGE) {
					take(i);
					taken++;
					if (card.normal && card.suit >= 0 && card.suit < TCard::TOTAL_SUITS)
						collected[card.suit] += card.testBow ? 2 : 1;
				} else if (kind == TCard::SPECIAL_KEY) {
					bool lockOfVariant = false;
					for (auto lock = locks.begin(); lock != locks.end(); ++lock) {
						if (!TCard::KeyOpensLock(card.specialSubType, sim[*lock]->specialSubType)) continue;
						lockOfVariant = true;
						if (sim[*lock]->inPlay || isFree(*lock)) {
							take(*lock);
							locks.erase(lock);
							playable--;
							taken++;
							if (debug) PrintDebugLine("LOCK REMOVED");
							take(i);
							taken++;
							break;
						}
					}
					if (present[i] && !lockOfVariant) {
						if (debug)
							PrintDebugLine(locks.empty() ? "THROW AWAY KEY DUE TO NO LOCKS"
							                             : "THROW AWAY KEY DUE TO NO CORRECT LOCK TYPES AVAILABLE");
						take(i);
						taken++;
					}
				}
			}
			if (taken > 0 && !locks.empty()) playable = countPlayableLocks();
			if (debug) PrintDebugLine("CARDS REMOVED=" + std::to_string(taken) + " LEFT=" + std::to_string(left));
			if (taken == 0 || left == 0) break;
		}
		if (debug)
			PrintDebugLine("SUIT CARDS COLLECTED=" + std::to_string(collected[0] + collected[1] + collected[2]) + " (" +
			               std::to_string(collected[0]) + "," + std::to_string(collected[1]) + "," +
			               std::to_string(collected[2]) + ")");
		int freed = 0;
		for (auto card = regal->begin(); card != regal->end();) {
			const int suit = (*card)->lockSuit;
			if (suit >= 0 && suit < TCard::TOTAL_SUITS && collected[suit] >= (*card)->testLockCounter) {
				if (debug)
					PrintDebugLine("REGAL REMOVED: Suit = " + std::to_string(suit) +
					               " Value=" + std::to_string((*card)->testLockCounter));
				(*card)->testLockCounter = 0;
				card = regal->erase(card);
				freed++;
			} else {
				++card;
			}
		}
		if (freed == 0) return 0;
		if (regal->empty()) return 1;
	}
}
