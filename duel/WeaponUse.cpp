// Using a weapon or consumable card, the refusals of a card that cannot be used, and the effect pictures a weapon
// loads for its attacks.

#include "duel/Weapon.h"

#include "campaign/GameDialogs.h"
#include "devtools/TestRun.h"
#include "duel/CombatStats.h"
#include "duel/Inventory.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/LogFile.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/GameText.h"

#include <map>

namespace {

// Plays the refusal click, then looks up both text keys and puts up a dialog. Without a play
// screen or loaded texts only the sound is heard. The result is 0 either way, so a caller can
// return it directly.
int Refuse(const std::string& header, const std::string& body) {
	PlayNamedSound("InvalidClick", 1.0f, 0.0f);
	if (GameScreen && GameText)
		GameScreen->MessageDialog = CreateMessageDialog(GameText->FindString(header), GameText->FindString(body), "", "");
	return 0;
}

// Reads Game without a check, so callers must have tested it, as LoadDynamicParticleImages does on
// entry.
std::shared_ptr<TGameImage> LoadParticleImage(const std::string& file) {
	return TGameImage::Create(Game->ImagePath + file, -1, 1);
}

} // namespace

// A reusable weapon gives up its charge, while a consumable is counted and leaves the inventory.
// Both end by starting the attack.
int TWeapon::Use() {
	if (Tutorial) Tutorial->FadeTips(1);
	if (!consumable) {
		ClearCharge();
	} else if (const std::shared_ptr<TCombatStats> side = GetParentCombatStats()) {
		side->consumablesUsed++;
		// With no play screen the use counts as the player's.
		const int playersTurn = !GameScreen || GameScreen->IsPlayersTurn();
		if (playersTurn && LogFile)
			LogFile->Log(22, 0, 0, std::static_pointer_cast<TCollectibleCard>(shared_from_this()), "", -1);
		if (playersTurn && SaveData && SaveData->inventory)
			SaveData->inventory->remove(std::static_pointer_cast<TCollectibleCard>(shared_from_this()));
		// Test runs keep a sum and a count for the moment the player runs out: emptying the stock
		// on turn 4 of one duel and turn 6 of another adds 10 turns and 2 counts, an average of 5.
		if (TestRun && TestRun->testRunDuel > 0) {
			if (!playersTurn) {
				TestRun->DuelTotalEnemyConsumablesUsed++;
			} else {
				TestRun->DuelTotalPlayerConsumablesUsed++;
				if (side->CountCurrentConsumables() == 0 && GameScreen) {
					TestRun->DuelTotalTurnsToUseAllConsumables += GameScreen->duelModePlayerTurnsTaken;
					TestRun->DuelTotalAllConsumablesUsedCount++;
				}
			}
		}
	}
	if (GameScreen) GameScreen->StartDuelModeAttack();
	ScaleOnMO = 1.0f;
	return 0;
}

int TWeapon::UseInRain() {
	return Refuse("Gun In Rain Header", "Gun In Rain Body");
}

int TWeapon::UseWithNoCharge() {
	// Disarming is tested first, so a disarmed weapon gets that message even when it also lacks
	// charge.
	if (temporaryDisarm >= 1) return Refuse("Card Disarmed Header", "Card Disarmed Body");
	return Refuse("Card Not Charged Header", "Card Not Charged Body");
}

int TWeapon::LoadDynamicParticleImages() {
	if (!Game) return 0;
	// Potions come before the consumable test, which would otherwise return without a picture for
	// a potion flagged consumable. Their picture is loaded only while the slot is empty.
	if (IsPotion()) {
		if (!ParticleImage)
			ParticleImage = LoadParticleImage("Particles/PotionParticles/PotionParticle_" +
			                                  GetTrimmedName(GetLargeImageName()) + ".png");
		return 0;
	}
	if (consumable) return 0;
	if (suit == SUIT_MAGIC_DEFENSE) {
		ParticleImage = LoadParticleImage("Particles/DefenseParticles/DefenseParticle_" +
		                                  GetTrimmedName(GetTrimmedName(GetLargeImageName())) + ".png");
		return 0;
	}
	if (suit != SUIT_MAGIC_ATTACK) return 0;
	// The pictures of each magic attack's effect, by item; the lightning is an animation strip.
	static const std::map<int, std::vector<std::string>> pictures{
	    {ID_FIRE1, {"flame1", "flame2", "flame3"}},
	    {ID_FIRE1_ENEMY, {"flame1", "flame2", "flame3"}},
	    {ID_FIRE1_GOLEM, {"flame1", "flame2", "flame3"}},
	    {ID_ICE1, {"IceBlastInner", "IceBlastOuter"}},
	    {ID_ICE1_ENEMY, {"IceBlastInner", "IceBlastOuter"}},
	    {ID_DARK1, {"Curse"}},
	    {ID_DARK1_ENEMY, {"Curse"}},
	    {ID_DARK2, {"DarkOrbInner", "DarkOrbOuter"}},
	    {ID_DARK2_ENEMY, {"DarkOrbInner", "DarkOrbOuter"}},
	    {ID_MAGIC2, {"ChaosInner1", "ChaosInner2", "ChaosOuter", "ChaosParticle"}},
	    {ID_MAGIC3, {"Temporality"}},
	    {ID_EARTH1, {"EarthLeft", "EarthRight"}},
	    {ID_EARTH1_ENEMY, {"EarthLeft", "EarthRight"}},
	    {ID_EARTH2, {"Poison"}},
	    {ID_VAMPIRIC1, {"LeachHealth", "LeachHealth2"}},
	    {ID_MAGIC1, {"MagicArrows"}},
	};
	if (ID == ID_LIGHTNING1) {
		ParticleImage = TGameImage::CreateAuto(Game->ImagePath + "Particles/DuelParticles/Lightning.png", 512, 436, 0,
		                                       3, -1, 1);
		return 0;
	}
	const auto found = pictures.find(ID);
	// An item without a row keeps its slots as they are.
	if (found == pictures.end()) return 0;
	// Names fill the slots in row order, so a row may hold at most four. ID_MAGIC2 uses all of
	// them; a fifth name would index past this array.
	std::shared_ptr<TGameImage>* slots[] = {&ParticleImage, &ParticleImage2, &ParticleImage3, &ParticleImage4};
	for (size_t n = 0; n < found->second.size(); ++n)
		*slots[n] = LoadParticleImage("Particles/DuelParticles/" + found->second[n] + ".png");
	return 0;
}

// Emptying the first slot also lets a potion load its picture again.
int TWeapon::UnloadImages() {
	ParticleImage = ParticleImage2 = ParticleImage3 = ParticleImage4 = nullptr;
	return 0;
}
