#pragma once
// Registers the pictures and sounds that the cards, the deal and the skill tree look up, from the generated data
// folder, as the game's loading sequence does (the pictures few hands show are left to the cards that need them);
// used by the card table's tests and benchmarks.

#include "shell/ImageBank.h"
#include "shell/SoundBank.h"

#include <string>
#include <vector>

inline void RegisterCardAssets() {
	std::vector<std::string> images;
	for (int suit = 0; suit < 3; ++suit)
		for (int digit = 0; digit < 10; ++digit)
			images.push_back("Cards/" + std::to_string(suit) + std::to_string(digit));
	for (int suit = 0; suit < 3; ++suit) {
		images.push_back("Cards/special/suitlock" + std::to_string(suit));
		images.push_back("Cards/special/mask" + std::to_string(suit));
	}
	for (const char* name :
	     {"Cards/wildcards/joker", "Cards/special/key card", "Cards/special/lock card", "Cards/special/key1",
	      "Cards/special/key2", "Cards/special/lock1", "Cards/special/lock2", "Cards/special/skullcard",
	      "Cards/special/shieldcard", "Cards/special/rechargecard", "Cards/Card Back1", "Cards/Dark Card",
	      "Cards/CardGlow", "Cards/TestCard"})
		images.push_back(name);
	for (const char* skill :
	     {"First_01", "CounterAttack_01", "CounterAttack_02", "Vengeance_01", "Vengeance_02", "Combo_01", "Combo_02",
	      "Potion_01", "Convalescence_01", "ThePiercingBlade_01", "DrawPower_01", "PowerfulAttack_01",
	      "PowerfulDefense_01", "SummonDefence_01", "NecromaticCharge_01", "Refresh_01"})
		for (const char* state : {"_activated", "_disabled", "_enabled"})
			images.push_back(std::string("Icons/skill_") + skill + state);
	for (const std::string& image : images)
		ImageBank->Load(image, "", -1, 1);
	for (const char* sound :
	     {"Cards/arc1", "Cards/arc2", "Cards/shuffle", "clicks/InvalidClick", "SpecialCards/suit_lock", "buttonMO",
	      "GUI/SlideIn", "GUI/SlideOut", "GUI/Confirm", "HUD/Goal_Done"})
		SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
}
