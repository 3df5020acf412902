#pragma once
// TOutfit: a piece of clothing the hero could wear. The game declares the kind, but no catalogue template is an
// outfit and nothing creates one, so no outfit ever exists in play; only its kinds and fields are kept here.

#include "duel/CollectibleCard.h"

#include <array>
#include <memory>

class TGameImage;

class TOutfit final : public TCollectibleCard {
public:
	static constexpr int TYPE_NONE = 0, TYPE_HAT = 1, TYPE_MASK = 2, TYPE_JACKET = 3, TYPE_COWL = 4, TYPE_SHIRT = 5,
	                     TYPE_CORSET = 6, TYPE_BELT = 7, TYPE_BRACERS = 8, TYPE_BOOTS = 9, TYPE_TROUSERS = 10;
	static constexpr int MAX_OUTFIT_TYPES = 10;
	static constexpr int MAX_STORY_MODE_IMAGES = 11, MAX_HURT_IMAGES = 10, MAX_FRONT_ATTACK_IMAGES = 15,
	                     MAX_BEHIND_ATTACK_IMAGES = 8;

	int defense = 0;
	int outfitType = 0;
	int land = 0, sea = 0;
	std::array<std::shared_ptr<TGameImage>, MAX_STORY_MODE_IMAGES> StoryModeImage{};
	std::array<std::shared_ptr<TGameImage>, MAX_HURT_IMAGES> HurtImage{};
	std::array<std::shared_ptr<TGameImage>, MAX_FRONT_ATTACK_IMAGES> FrontAttackImage{};
	std::array<std::shared_ptr<TGameImage>, MAX_BEHIND_ATTACK_IMAGES> BehindAttackImage{};
};
