/*
 * Builds the effect inputs that several benches share; Game and ImageBank must exist first, with
 * "sparkle" loaded, since the builders read from them.
 */
#pragma once
// What the duel benches fly: a flame weapon's impact pictures and a steady storm of 2,000 sparks.

#include "duel/Weapon.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"

#include <memory>

inline std::shared_ptr<TWeapon> MakeFlameWeapon() {
	auto flame = std::make_shared<TWeapon>();
	flame->ParticleImage = TGameImage::Create(Game->ImagePath + "Particles/DuelParticles/flame1.png", -1, 1);
	flame->ParticleImage2 = TGameImage::Create(Game->ImagePath + "Particles/DuelParticles/flame2.png", -1, 1);
	flame->ParticleImage3 = TGameImage::Create(Game->ImagePath + "Particles/DuelParticles/flame3.png", -1, 1);
	return flame;
}

inline void FillSparkStorm(TParticleList& storm) {
	const auto spark = ImageBank->Find("sparkle", 0);
	// Positions depend on the index alone, so every run gets the same storm: i = 41 gives 200 +
	// 1517 % 1500 = 217 and 100 + 2173 % 800 = 673. The pairs repeat only after 12,000, so no two
	// sparks start on one spot.
	for (int i = 0; i < 2000; ++i)
		storm.AddNew(200 + (i * 37) % 1500, 100 + (i * 53) % 800, spark, 0, 0, 0, 0, 1, 1, 2.0f, 1.0f, 0, 0, 0)
		    ->NoOutOfBounds = 1;
}
