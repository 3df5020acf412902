#pragma once
// Registers the pictures and sounds that the effect recipes look up, from the generated data folder, as the game's
// loading sequence does, with the shared sparkle pictures and rainbow colours; used by the tests whose cards and
// play screen start effects.

#include "effects/ParticleList.h"
#include "shell/ImageBank.h"
#include "shell/ResourceLoading.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"

#include <string>
#include <utility>

inline void RegisterEffectAssets() {
	for (const char* name : {"Particles/Vesksparkle",
	                         "Particles/sparkle",
	                         "Particles/sparklegold",
	                         "Particles/MagicHighlight",
	                         "Particles/WhiteDust",
	                         "Particles/ParticleRingWhite",
	                         "Particles/ParticleRingOrange",
	                         "Particles/BombParticles/fireball",
	                         "Particles/BombParticles/sparks1",
	                         "Particles/BombParticles/sparks2",
	                         "Particles/BombParticles/smoke1",
	                         "Particles/BombParticles/smoke2",
	                         "Particles/DuelParticles/pow",
	                         "Particles/DuelParticles/blood splat",
	                         "Particles/DuelParticles/blood drops",
	                         "Particles/DuelParticles/death",
	                         "Particles/DuelParticles/doubleshield",
	                         "Particles/DuelParticles/recharge",
	                         "Particles/StarParticles/GoldStarBig",
	                         "Particles/StarParticles/GoldStarMedium",
	                         "Particles/StarParticles/SilverStarMedium",
	                         "Particles/StarParticles/BronzeStarMedium",
	                         "BigText/Combo",
	                         "BigText/Perfect",
	                         "BigText/Great",
	                         "BigText/Good",
	                         "BigText/NoStars",
	                         "BigText/Victory",
	                         "BigText/Defeated",
	                         "Cards/Blank Key Card",
	                         "LanternCursorShine",
	                         "LanternCursorShine2"})
		ImageBank->Load(name, "", -1, 1);
	const std::pair<int, const char*> slots[] = {
	    {0, "VeskSparkle"}, {1, "Sparkle"}, {2, "sparklegold"}, {4, "MagicHighlight"}, {5, "WhiteDust"}};
	for (const auto& [slot, name] : slots)
		ParticleImages[static_cast<size_t>(slot)] = ImageBank->Find(name, 0);
	TGameScreen::FillColorArray();
	for (const auto& [sound, alias] :
	     {std::pair{"HUD/shortpearl", ""}, std::pair{"SpecialCards/coin", ""}, std::pair{"LevelEnd/doof", ""},
	      std::pair{"LevelEnd/LevelEnd_0Stars", ""}, std::pair{"LevelEnd/LevelEnd_1Star", ""},
	      std::pair{"LevelEnd/LevelEnd_2Stars", ""}, std::pair{"LevelEnd/LevelEnd_3Stars", ""},
	      std::pair{"Level/fight", "Duel"}, std::pair{"Level/play", ""}})
		SoundBank->Load(sound, 1.0f, 1.0f, alias, 0);
}

// The effect pictures and the duel's sounds of the loading sequence (strikes, impacts, deflects, the critical
// sting), for the tests whose blows land.
inline void RegisterDuelEffects() {
	for (const std::string& file : StartUpPictureFiles())
		if (file.rfind("Particles/", 0) == 0 && !ImageBank->Find(file.substr(file.rfind('/') + 1), 1))
			ImageBank->Load(file, "", -1, 1);
	for (const std::string& file : StartUpSoundFiles())
		if (file.rfind("DuelMode/", 0) == 0) SoundBank->Load(file, 1.0f, 1.0f, "", 0);
}
