// The enemy's life cycle, its pictures and its drawing on the duel table.

#include "duel/Enemy.h"

#include "duel/EnemySpawnList.h"
#include "platform/Graphics.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"

#include <algorithm>

// Starts from a fresh combatant and fresh turn logic, so it must come before InitStats,
// LoadGraphics and CopySpawnData, which fill these objects. The combatant is created first because
// the AI is initialised with it.
int TEnemy::Init() {
	combatStats = std::make_shared<TCombatStats>();
	comboMin = 6;
	ai = std::make_shared<TAI>();
	ai->Init(combatStats);
	ai->playCards = 0;
	return 0;
}

// Releases the turn logic before the combatant it was set up with. A second call does nothing, and
// Logic, Draw, DrawStats and DrawWeaponPanel return 0 afterwards.
int TEnemy::Kill() {
	if (ai) ai->Kill();
	ai = nullptr;
	if (combatStats) combatStats->Kill();
	combatStats = nullptr;
	return 0;
}

// The gold is adjusted to the game mode when there is save data, otherwise taken as listed. The
// name goes to the AI, so Init must have run.
int TEnemy::CopySpawnData(const TEnemySpawnData& row) {
	deathAnim = row.deathAnim;
	silverGoal = row.silverGoal;
	goldGoal = row.goldGoal;
	noLoot = row.noLoot;
	gold = SaveData ? SaveData->GetGoldBasedOnMode(row.gold) : row.gold;
	if (ai) ai->name = row.name;
	return 0;
}

// File names are built from the kind: boar1 loads "enemies/boar1_CombatStance.png" below the image
// path. The combat stance and hurt pictures are expected for every kind.
int TEnemy::LoadGraphics(const std::string& kind) {
	if (GameScreen && ImageBank) GameScreen->duelModeEnemyCard = ImageBank->Find("CharacterCard", 1);
	if (!combatStats || !Game) return 0;
	const std::string base = Game->ImagePath + "enemies/" + kind;
	combatStats->imageCombatStance = TGameImage::Create(base + "_CombatStance.png", -1, 0);
	combatStats->imageHurt = TGameImage::Create(base + "_Hurt.png", -1, 0);
	// A pose without a file becomes null, which the stance drawing skips, so a kind needs files
	// only for the attacks it can make.
	const auto optional = [&](const char* suffix) {
		return FileExists(base + suffix) ? TGameImage::Create(base + suffix, -1, 0) : nullptr;
	};
	combatStats->imageMelee1 = optional("_Melee1.png");
	combatStats->imageMelee2 = optional("_Melee2.png");
	combatStats->imageMagic1 = optional("_Magic1.png");
	combatStats->imageMagic2 = optional("_Magic2.png");
	combatStats->imageMagic3 = optional("_Magic3.png");
	combatStats->imageThrow = optional("_Throw.png");
	return 0;
}

// Shares the already loaded pictures instead of reading the files again. Poses the other enemy
// lacks are cleared here too.
int TEnemy::CopyGraphics(const TEnemy& other) {
	if (!combatStats || !other.combatStats) return 0;
	const TCombatStats& from = *other.combatStats;
	combatStats->imageCombatStance = from.imageCombatStance;
	combatStats->imageHurt = from.imageHurt;
	combatStats->imageMelee1 = from.imageMelee1;
	combatStats->imageMelee2 = from.imageMelee2;
	combatStats->imageMagic1 = from.imageMagic1;
	combatStats->imageMagic2 = from.imageMagic2;
	combatStats->imageMagic3 = from.imageMagic3;
	combatStats->imageThrow = from.imageThrow;
	return 0;
}

int TEnemy::Logic() {
	return ai ? ai->Logic() : 0;
}

int TEnemy::GetGold() {
	return gold;
}

int TEnemy::DefenseAndHealthAreVisible() {
	return 1;
}

// Sets the drawing colour for everything the enemy draws next. A living enemy is white. A beaten
// one runs from red at ratio 0, (200, 55, 55), to white at ratio 1; at 0.2 it is (211, 95, 95).
int TEnemy::SetDuelModeColor() {
	if (!combatStats || !GameScreen) return 0;
	if (combatStats->health > 0) {
		plat::SetColor(255, 255, 255);
		if (!GameScreen->IsPlayersTurn()) combatStats->color = 255;
		return 0;
	}
	float r = 0;
	if (GameScreen->IsPlayersTurn()) {
		r = GameScreen->DuelModeGetSlideOnRatio();
		// Sliding off is tested first, as the dialog may still count as showing then. While it
		// simply shows, the ratio of 1 keeps the picture white.
		if (GameScreen->PreDuelDialogSlidingOff)
			r = std::max(0.0f, GameScreen->GetPreDuelRatio(1));
		else if (GameScreen->PreDuelDialogShowing)
			r = 1;
	} else {
		r = GameScreen->DuelModeGetHurtRatio();
	}
	plat::SetColor(RoundToInt(200 + 55 * r), RoundToInt(55 + 200 * r), RoundToInt(55 + 200 * r));
	return 0;
}

// The offsets must be passed on before DrawStance, which computes the corner from them. The colour
// goes back to white so that the tint does not spill onto whatever is drawn next.
int TEnemy::Draw() {
	if (!combatStats) return 0;
	SetDuelModeColor();
	combatStats->SetOffsetCoords(offx, offy);
	combatStats->DrawStance(0);
	plat::SetColor(255, 255, 255);
	return 1;
}

int TEnemy::DrawCard() {
	SetDuelModeColor();
	if (const std::shared_ptr<TGameImage> card = GameScreen ? GameScreen->duelModeEnemyCard : nullptr) {
		constexpr float scale = TCombatStats::PORTRAIT_SCALE;
		// The card is aligned by its right edge, so its width after scaling must be subtracted.
		const float width = static_cast<float>(card->GetWidth()) * scale;
		plat::SetScale(scale, scale);
		card->Draw(x + offx + TCombatStats::CARD_WIDTH - TCombatStats::PORTRAIT_INSET - width,
		           TCombatStats::PortraitTop(y + offy), 0, nullptr);
		plat::SetScale(1, 1);
	}
	plat::SetColor(255, 255, 255);
	return 1;
}

int TEnemy::DrawWeaponPanel(float px, float py) {
	if (!combatStats) return 0;
	SetDuelModeColor();
	combatStats->DrawWeaponCards(px, static_cast<int>(py));
	plat::SetColor(255, 255, 255);
	return 1;
}

int TEnemy::DrawStats() {
	if (!combatStats) return 0;
	SetDuelModeColor();
	combatStats->SetOffsetCoords(offx, offy);
	combatStats->DrawStats();
	plat::SetColor(255, 255, 255);
	if (!ai || !GameScreen) return 1;
	ai->DrawNextAction();
	const auto running = [](const std::shared_ptr<TAnimation>& anim) { return anim && anim->Active; };
	// The enemy's hand is shown only in its own turn, and not while a hurt animation, a layout
	// refresh, the intro or the outro is going on.
	if (!GameScreen->IsPlayersTurn() && !GameScreen->duelModeHurtAnim && !GameScreen->duelModeRefreshingLayout &&
	    !running(GameScreen->IntroAnim) && !running(GameScreen->OutroAnim))
		ai->DrawHand(0);
	return 1;
}
