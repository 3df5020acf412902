// What one side shows and plays while a duel runs: its stance picture, the point where its blows land, the impact
// each weapon and bomb makes there, and the voices and sounds of the strike.
#include "duel/CombatStats.h"

#include "duel/CollectibleCard.h"
#include "duel/Weapon.h"
#include "effects/Blasts.h"
#include "effects/CombatTexts.h"
#include "effects/DuelStateEffects.h"
#include "effects/WeaponImpacts.h"
#include "shell/ChannelArray.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/ImageBank.h"
#include "shell/Records.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"

namespace {

// Outfit property that holds how far a side resists bleeding. This code only tests it for exactly
// 100, so an enemy kind listed with {66, 50} still shows blood and makes the usual hit sounds.
constexpr int BLEED_RESISTANCE = 66;

// Callers pass 0 for the striker's own sounds and 1 for sounds at the place struck. With no play
// screen the sound stays centred.
float Pan(int target) {
	return GameScreen ? GameScreen->DuelModeGetPan(target) : 0.0f;
}

// A null sound or a missing mixer means silence, so callers hand over their sound fields
// unchecked; an enemy kind without a voice relies on this.
void PlaySound(const std::shared_ptr<TGameSound>& sound, float pan) {
	if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, pan);
}

// Falls back to the key itself, so a combat text still reads as something when no text table is
// loaded.
std::string Text(const std::string& key) {
	return GameText ? GameText->FindString(key) : key;
}

// The hero's picture of a stance at the current character level.
std::shared_ptr<TGameImage> HeroPicture(const std::string& stance) {
	// The level index is appended to the stance name, so "PlayerIdle" at index 2 looks up
	// "PlayerIdle2". Without save data the pictures of level 1 are used.
	const int level = SaveData ? SaveData->GetCharacterLevelIndex() : 1;
	return ImageBank ? ImageBank->Find(stance + std::to_string(level), 0) : nullptr;
}

// A stance picture that a kind of enemy does not have is simply not drawn.
int DrawPicture(const std::shared_ptr<TGameImage>& image, float x, float y) {
	if (!image) return 0;
	image->Draw(x, y, 0, nullptr);
	return 1;
}

} // namespace

// Strikes with currentWeapon, which must be set beforehand; without one only the pose changes.
// CalcDamage has to run before the last two calls, because both the impact sound and the impact
// effect branch on finalDamage.
int TCombatStats::SetAttackMode() {
	currentMode = MODE_ATTACK;
	if (!currentWeapon) return 0;
	// A defence spell works on its caster, so its effect is placed over this side's own position
	// and no damage, impact sound or blow on the opponent follows.
	if (!currentWeapon->consumable && currentWeapon->suit == TWeapon::SUIT_MAGIC_DEFENSE) {
		ApplyDefenseSpell();
		CreateAttackModeEffect(static_cast<int>(x + xOff + 200), static_cast<int>(y + yOff + 272),
		                       currentWeapon->ParticleImage);
		return 0;
	}
	// Drinking a potion strikes nobody; its effect and heal number come from SetPotionMode
	// instead.
	if (currentWeapon->IsPotion()) return 0;
	CalcDamage();
	PlayImpactSound();
	CreateImpactParticleEffect();
	return 0;
}

// There is no separate potion mode: the side goes into MODE_ATTACK, and the drawing code
// recognises the potion by asking currentWeapon. The heal number appears 32 below the effect, and
// only for a potion with a positive potionPower.
int TCombatStats::SetPotionMode() {
	currentMode = MODE_ATTACK;
	if (!currentWeapon) return 0;
	CreatePotionEffect(static_cast<int>(x + xOff + 200), static_cast<int>(y + yOff + 272), currentWeapon->ParticleImage);
	if (currentWeapon->potionPower > 0)
		CreateHealTextParticle(static_cast<int>(x + xOff + 200), static_cast<int>(y + yOff + 304),
		                       std::to_string(GetPotionHealthBoostInt(currentWeapon->potionPower)));
	return 0;
}

// Update counts hurtDuration down once per call and then returns to the combat stance, but only
// while health is above zero, so a beaten side keeps its hurt pose. A value of zero or less is not
// counted down at all, and the pose then stays until something else sets the mode.
int TCombatStats::SetHurtMode(int ticks) {
	currentMode = MODE_HURT;
	hurtDuration = ticks;
	return 0;
}

// Plays the striker's effort, not the hit. An enemy has one voice for melee and another for attack
// magic, while the hero's attack magic makes no sound at this point. Potions are silent for both
// sides, apart from the hero's possible critical sound below.
int TCombatStats::PlayAttackSound() {
	if (!currentWeapon) return 0;
	const float pan = Pan(0);
	if (!parentIsPlayer) {
		if (currentWeapon->IsPotion()) return 0;
		if (currentWeapon->IsBomb()) {
			PlaySound(soundThrow, pan);
		} else if (currentWeapon->suit == TWeapon::SUIT_MELEE) {
			PlaySound(soundAttackLeft, pan);
		} else if (currentWeapon->suit == TWeapon::SUIT_MAGIC_ATTACK) {
			PlaySound(soundAttackRight, pan);
		}
		return 0;
	}
	if (currentWeapon->IsBomb()) {
		PlaySound(soundThrow, pan);
	} else if (currentWeapon->suit == TWeapon::SUIT_MELEE && !currentWeapon->IsPotion()) {
		PlaySound(soundAttackLeft, pan);
	}
	// The hero's critical sound plays here only when the weapon has neither a hurt delay nor a
	// critical delay; with either one set, it would come too early at the start of the strike.
	if (currentWeapon->hurtDelay == 0 && currentWeapon->criticalDelay == 0) PlayCriticalSound(0);
	return 0;
}

int TCombatStats::PlayHurtSound() {
	if (!soundHurt) return 0;
	// The hero's voice is registered under the alias "hurt_player"; it sounds from the hero's side.
	bool hero = soundHurt->name == "HURT_PLAYER";
	// A sound reached through an alias may carry a different name of its own, so the name test
	// alone can miss the hero's voice. The bank's entry is therefore also compared by identity
	// with soundHurt.
	if (SoundBank) {
		const auto found = SoundBank->entries.find("HURT_PLAYER");
		hero = hero || (found != SoundBank->entries.end() && found->second == soundHurt);
	}
	PlaySound(soundHurt, hero ? -0.5f : 0.5f);
	return 0;
}

// Silent unless the attack bonus is positive, so callers need not check for a critical themselves.
// The flag only chooses between two recordings.
int TCombatStats::PlayCriticalSound(int noFadeIn) {
	if (GetAttackBonus() <= 0) return 0;
	PlayNamedSound(noFadeIn ? "critical_nofadein" : "critical");
	return 0;
}

// Chooses the sound from the outcome, so finalDamage must already be worked out. Damage of 1 or
// more plays the weapon's own impact. At zero, an ordinary weapon sounds deflected, and attack
// magic plays its impact as well as the magic deflection. A bomb that was not deflected keeps its
// own sound even at zero damage, since it can still have landed.
int TCombatStats::PlayImpactSound() {
	if (!currentWeapon) return 0;
	if (finalDamage >= 1) return PlayImpactSoundCore();
	if (!currentWeapon->IsBomb()) {
		const bool magic = currentWeapon->suit == TWeapon::SUIT_MAGIC_ATTACK;
		if (magic) PlayImpactSoundCore();
		const char* name = magic ? "deflect_magic" : "deflect";
		// A delayed hit must not sound deflected before it arrives, so the sound is left on the
		// play screen instead of being played. Without a play screen there is nowhere to leave it,
		// and it plays at once.
		if (currentWeapon->hurtDelay == 0 || !GameScreen) {
			PlayNamedSound(name);
		} else {
			GameScreen->duelModeDeflectSound = SoundBank ? SoundBank->Find(name) : nullptr;
		}
		return 0;
	}
	if (!weaponDeflected) {
		const std::shared_ptr<TCombatStats> defender = GetOpponent();
		std::string name = currentWeapon->impactSoundName;
		if (currentWeapon->ID == TCollectibleCard::ID_BOMB_BLEED && defender) {
			const auto bleed = currentWeapon->GetProperty(3);
			// When the bomb has no bleed property, or the defender would lose nothing to it, the
			// bleeding sound is swapped for another. CreateBombParticleEffect makes the same test,
			// so picture and sound agree.
			if (!bleed || defender->GetBleedDamageWrapper(*bleed) == 0) name = "bomb_leeches";
		}
		if (!name.empty()) PlayNamedSound(name, 1.0f, Pan(1));
		return 0;
	}
	PlayNamedSound("deflect");
	return 0;
}

// Plays the weapon's own impact sound, or nothing if it has none. Against a defender who fully
// resists bleeding, two weapons get a substitute sound and ID_MELEE1 stays silent.
int TCombatStats::PlayImpactSoundCore() {
	if (!currentWeapon || currentWeapon->impactSoundName.empty()) return 0;
	std::string name = currentWeapon->impactSoundName;
	const std::shared_ptr<TCombatStats> defender = GetOpponent();
	if (defender && defender->GetOutfitPropertyValue(BLEED_RESISTANCE) == 100) {
		if (currentWeapon->ID == TCollectibleCard::ID_VAMPIRIC1) name = "action_leach";
		if (currentWeapon->ID == TCollectibleCard::ID_THROWING_KNIFE) name = "bomb_throwing_knife";
		if (currentWeapon->ID == TCollectibleCard::ID_MELEE1) return 0;
	}
	PlayNamedSound(name, 1.0f, Pan(1));
	return 0;
}

// Matches by identity, not by card ID, so two copies of one weapon keep separate slots. A null
// weapon, or one that is not among the weapons, such as a consumable, gives -1; callers must test
// for that before using the result as an index.
int TCombatStats::GetWeaponSlot(const std::shared_ptr<TWeapon>& weapon) const {
	for (size_t i = 0; i < weapons.size(); i++)
		if (weapon && weapons[i] == weapon) return static_cast<int>(i);
	return -1;
}

// The two sides measure differently. The hero's blow starts from the hero's own position and adds
// the weapon's point and the enemy's offset: against bandit1, whose hurtOffsetX is 150, a melee
// weapon lands at x + xOff + point + 150. An enemy's blow starts from the hero's position and adds
// the point stored for the weapon's slot, 146 for bandit1's slot 0.
float TCombatStats::GetPointOfImpactX() const {
	const std::shared_ptr<TCombatStats> target = GetOpponent();
	const float targetX = target ? target->x + target->xOff : 0;
	const std::shared_ptr<TWeapon>& w = currentWeapon;
	if (!w) return targetX + 200;
	if (parentIsPlayer) {
		const float point = w->pointOfImpact ? static_cast<float>(w->pointOfImpact->X) : 0;
		// Everything that is neither consumable nor ranged takes the melee offset here, whatever
		// its suit; bombs and ranged weapons take the bomb offset.
		const bool melee = !w->consumable && !w->ranged;
		const int offset = !target ? 0 : melee ? target->hurtOffsetX : target->hurtBombOffsetX;
		return x + xOff + point + static_cast<float>(offset);
	}
	if (w->consumable) return targetX + static_cast<float>(playerHurtBombOffsetX) + 200;
	const int slot = GetWeaponSlot(w);
	// Defence magic strikes no one, and a weapon outside the slots has no stored point; returning
	// here also keeps -1 from being used as an index.
	if (w->suit == TWeapon::SUIT_MAGIC_DEFENSE || slot < 0) return 0;
	const auto& point = enemyPointOfImpact[static_cast<size_t>(slot)];
	return targetX + static_cast<float>(point ? point->X : 0);
}

// Follows the same split as the X coordinate, except that the hero's blow takes its height from
// the hero's own position and ignores the enemy's. Everything an enemy throws lands at one height,
// enemyThrowYCoord, rather than at a height per slot.
float TCombatStats::GetPointOfImpactY() const {
	const std::shared_ptr<TCombatStats> target = GetOpponent();
	const std::shared_ptr<TWeapon>& w = currentWeapon;
	if (!w) return y + yOff + 200;
	if (parentIsPlayer) return y + yOff + (w->pointOfImpact ? static_cast<float>(w->pointOfImpact->Y) : 0);
	const float targetY = target ? target->y + target->yOff : 0;
	if (w->consumable) return targetY + static_cast<float>(enemyThrowYCoord);
	const int slot = GetWeaponSlot(w);
	if (w->suit == TWeapon::SUIT_MAGIC_DEFENSE || slot < 0) return 0;
	const auto& point = enemyPointOfImpact[static_cast<size_t>(slot)];
	return targetY + static_cast<float>(point ? point->Y : 0);
}

// Shows the whole result of a blow: first the effect for the weapon, then the screen shake, then
// either a deflect text or the damage number. It reads finalDamage, weaponDeflected and
// pierceResisted, so these must be settled before the call. Effects and texts receive the weapon's
// hurtDelay where they accept one, so that they appear when the hit arrives.
int TCombatStats::CreateImpactParticleEffect() {
	const std::shared_ptr<TCombatStats> defender = GetOpponent();
	if (!currentWeapon || !defender) return 0;
	const std::shared_ptr<TWeapon> w = currentWeapon;
	const int cx = static_cast<int>(defender->x + defender->xOff + 200);
	const int cy = static_cast<int>(defender->y + defender->yOff + 304);
	const int px = static_cast<int>(GetPointOfImpactX());
	const int py = static_cast<int>(GetPointOfImpactY());
	const bool fullyResistsBleed = defender->GetOutfitPropertyValue(BLEED_RESISTANCE) == 100;
	// This is a field and outlives the call, so it is cleared for each blow; otherwise a centred
	// effect would also centre the text of the next hit.
	useCentreX = 0;
	bool shake = false, deflectText = true, damageNumber = true;
	if (w->IsBomb()) {
		if (weaponDeflected) {
			CreateShieldBlockEffect(cx, py, w->hurtDelay);
			useCentreX = 1;
			shake = true;
		} else {
			CreateBombParticleEffect();
			// A bomb that got through is never called deflected, even with zero damage. In that
			// case no number is shown either, and only the bomb's own effect tells that it landed.
			deflectText = false;
			damageNumber = finalDamage != 0;
			shake = w->ID != TCollectibleCard::ID_BOMB_FIRE2;
		}
	} else {
		if (w->suit == TWeapon::SUIT_MAGIC_ATTACK) {
			const TMagicImpact impact = CreateMagicImpact(*defender, cx, cy, px, py);
			if (impact.centre) useCentreX = 1;
			shake = impact.shake;
		}
		// This follows the magic branch instead of replacing it, so a spell that does no damage
		// shows its own impact and the shield block together, and the block then decides the
		// centring and the shake.
		if (finalDamage == 0) {
			CreateShieldBlockEffect(cx, py, w->hurtDelay);
			useCentreX = 1;
			shake = true;
		} else if (w->suit == TWeapon::SUIT_MELEE) {
			// A target that cannot bleed, or a game with blood turned off, gets the bloodless
			// effect at the same point and with the same delay.
			if (fullyResistsBleed || !BloodShown()) {
				CreatePowEffect(px, py, w->hurtDelay);
			} else {
				CreateBloodSplatEffect(px, py, w->hurtDelay);
			}
			shake = true;
		}
	}
	if (shake && Game) Game->SetScreenShake(10, -0.2f, 0);
	// Text goes where the effect was: the middle of the defender for centred effects, otherwise
	// the exact point of impact.
	const int textX = useCentreX ? cx : px;
	if (finalDamage < 1 && deflectText) {
		CreateCombatTextParticle(textX, py, Text("deflect"), TColor::Create(180, 220, 255), 0, w->hurtDelay);
		if (pierceResisted)
			CreateCombatTextParticle(textX, py - 60, Text("resist"), TColor::Create(150, 150, 150), 0, w->hurtDelay);
	} else if (damageNumber) {
		const int numberY = w->ID == TCollectibleCard::ID_THROWING_KNIFE ? py - 60 : py;
		CreateDamageNumberParticle(textX, numberY, finalDamage, 1.0f, 0, w->hurtDelay);
	}
	return 0;
}

// Creates the effect for one attack spell and reports back two flags, whether it sits at the
// defender's centre and whether the screen should shake. The caller acts on them, so a new spell
// must return flags that match where its effect is drawn, or its damage number will appear
// elsewhere.
TCombatStats::TMagicImpact TCombatStats::CreateMagicImpact(const TCombatStats& defender, int cx, int cy, int px,
                                                           int py) {
	const std::shared_ptr<TWeapon>& w = currentWeapon;
	// Effects with a direction run one way for the hero and are mirrored for an enemy. The
	// sideways offset belongs to the defending enemy when the hero casts, and to the casting enemy
	// otherwise; shadowmage, for example, casts with 41.
	const int dir = parentIsPlayer ? 1 : -1;
	const int extra = parentIsPlayer ? defender.hurtBombOffsetX : enemyMagicXCoord;
	const int extraOrNone = parentIsPlayer ? 0 : extra;
	switch (w->ID) {
	case TCollectibleCard::ID_FIRE1:
	case TCollectibleCard::ID_FIRE1_ENEMY:
	case TCollectibleCard::ID_FIRE1_GOLEM:
		CreateFlameImpactEffect(cx, static_cast<int>(defender.y + defender.yOff + 528), w);
		return {true, true};
	case TCollectibleCard::ID_FIRE2:
	case TCollectibleCard::ID_FIRE2_GOLEM:
		CreateFireballAttackEffect(px, py, dir, extra);
		return {false, false};
	case TCollectibleCard::ID_ICE1:
	case TCollectibleCard::ID_ICE1_ENEMY:
		CreateIceBlastImpactEffect(cx, py, w);
		return {true, false};
	case TCollectibleCard::ID_LIGHTNING1:
		CreateLightningImpactEffect(cx, py, w, dir, extraOrNone);
		return {true, false};
	case TCollectibleCard::ID_DARK1:
	case TCollectibleCard::ID_DARK1_ENEMY:
		CreateSmokeCloudEffect(cx, py, 3, 0, 100);
		CreateCurseImpactEffect(cx, py, w);
		return {true, true};
	case TCollectibleCard::ID_DARK2:
	case TCollectibleCard::ID_DARK2_ENEMY:
		CreateDarkOrbAttackEffect(px, py, w, dir, extra);
		return {false, false};
	case TCollectibleCard::ID_MAGIC2:
		CreateChaosAttackEffect(cx, py, w);
		return {true, true};
	case TCollectibleCard::ID_MAGIC3:
		CreateTemporalityImpactEffect(cx, cy, w);
		return {true, true};
	case TCollectibleCard::ID_EARTH1:
	case TCollectibleCard::ID_EARTH1_ENEMY:
		CreateEarthImpactEffect(cx, static_cast<int>(defender.y + defender.yOff + 408), w);
		return {true, false};
	case TCollectibleCard::ID_EARTH2:
		CreateSmokeCloudEffect(cx, py, 5, 0, 100);
		CreatePoisonImpactEffect(cx, py, w);
		if (!parentIsPlayer) CreatePoisonSmokeEffect(static_cast<int>(x - 420), static_cast<int>(y + 280));
		return {true, true};
	case TCollectibleCard::ID_VAMPIRIC1:
		// No health was taken, so there is nothing to leech; at zero damage the caller's shield
		// block is all that shows.
		if (finalDamage <= 0) return {false, false};
		CreateLeechHealthImpactEffect(cx, py, w, dir, extraOrNone);
		return {true, false};
	case TCollectibleCard::ID_MAGIC1:
		// The arrows appear only if they hurt, but the screen shakes either way.
		if (finalDamage > 0)
			CreateArrowsImpactEffect(px, py, w, parentIsPlayer ? 0 : 1,
			                         defender.GetOutfitPropertyValue(BLEED_RESISTANCE) == 100 ? 1 : 0);
		return {false, true};
	// An unlisted spell has no effect of its own, yet the caller still adds the damage number or
	// the deflect text at the point of impact.
	default:
		return {false, false};
	}
}

// The caller uses this only for bombs that were not deflected. A missing defender is tolerated,
// and an unlisted bomb simply shows no effect.
int TCombatStats::CreateBombParticleEffect() {
	const std::shared_ptr<TCombatStats> defender = GetOpponent();
	if (!currentWeapon) return 0;
	const int px = static_cast<int>(GetPointOfImpactX());
	const int py = static_cast<int>(GetPointOfImpactY());
	switch (currentWeapon->ID) {
	case TCollectibleCard::ID_BOMB_FIRE:
		CreateExplosionEffect(px, py, 1.0f, 0, 2.0f, 0);
		break;
	case TCollectibleCard::ID_BOMB_FIRE2:
		CreateFireballAttackEffect(px, py, 0, 0);
		break;
	case TCollectibleCard::ID_THROWING_KNIFE:
		CreateThrowingKnifeEffect(px, py, parentIsPlayer ? 0 : 1,
		                          defender && defender->GetOutfitPropertyValue(BLEED_RESISTANCE) == 100 ? 1 : 0);
		break;
	case TCollectibleCard::ID_BOMB_BLEED: {
		const auto bleed = currentWeapon->GetProperty(3);
		// The last argument is 1 when the bomb causes no bleeding: no defender, no bleed property,
		// or a bleed damage of zero.
		CreatePowImpactEffect(px, py, !defender || !bleed || defender->GetBleedDamageWrapper(*bleed) == 0 ? 1 : 0);
		break;
	}
	case TCollectibleCard::ID_BOMB_POISON:
		CreateSmokeCloudEffect(px, py, 2, 1, 100);
		break;
	case TCollectibleCard::ID_BOMB_WEAKEN:
		CreateSmokeCloudEffect(px, py, 1, 1, 100);
		break;
	case TCollectibleCard::ID_BOMB_SLOW:
		CreateGoopSplatEffect(px, py);
		break;
	case TCollectibleCard::ID_BOMB_STUN:
		CreateSmokeCloudEffect(px, py, 4, 1, 100);
		break;
	default:
		break;
	}
	return 0;
}

// Works out the picture's top left corner from the side's position and leaves it in drawX and
// drawY, which all the stance methods below read, so they must be reached through here. A hero at
// x + xOff = 100 is drawn from 22, since 100 - 78 = 22. SetOffsetCoords has to be called first for
// the offsets to count.
int TCombatStats::DrawStance(int flag) {
	const float heroShift = parentIsPlayer ? 78.0f : 476.0f;
	drawX = x + xOff - heroShift;
	drawY = y + yOff - 169;
	if (parentIsPlayer) {
		switch (currentMode) {
		case MODE_HURT:
			return DrawPlayerHurtStance(flag);
		case MODE_ATTACK:
			return currentWeapon && currentWeapon->IsPotion() ? DrawPlayerPotionStance() : DrawPlayerAttackStance(flag);
		default:
			return DrawPlayerIdleStance(flag);
		}
	}
	switch (currentMode) {
	case MODE_HURT:
		return DrawEnemyHurtStance();
	case MODE_ATTACK:
		return DrawEnemyAttackStance();
	default:
		return DrawEnemyCombatStance();
	}
}

int TCombatStats::DrawPlayerIdleStance(int) {
	return DrawPicture(HeroPicture("PlayerIdle"), drawX, drawY);
}

int TCombatStats::DrawPlayerHurtStance(int) {
	return DrawPicture(HeroPicture("PlayerHurt"), drawX, drawY);
}

// The hero has no drinking picture, so the idle one stands in.
int TCombatStats::DrawPlayerPotionStance() {
	return DrawPlayerIdleStance(0);
}

// Maps the weapon's stance to one of four hero pictures. A stance of 0 means the weapon's data was
// never filled in and is reported; stances that only enemies have draw nothing.
int TCombatStats::DrawPlayerAttackStance(int flag) {
	if (!currentWeapon) return DrawPlayerIdleStance(flag);
	const char* stance = nullptr;
	switch (currentWeapon->stanceType) {
	case TWeapon::STANCE_MELEE1:
		stance = "PlayerMelee";
		break;
	case TWeapon::STANCE_MAGIC1:
		stance = "PlayerMagic";
		break;
	case TWeapon::STANCE_BUFF:
		stance = "PlayerBuff";
		break;
	case TWeapon::STANCE_THROW:
		stance = "PlayerThrow";
		break;
	case 0:
		ShowError("Stance type is not set for weapon " + currentWeapon->smallImageName, 1, 1);
		return 0;
	default:
		return 0;
	}
	float at = drawX;
	// Only flag 0 moves the hero towards the target. A weapon offset of 20 against an enemy with
	// hurtOffsetX 150 shifts a melee pose by 170, in step with the same offset in
	// GetPointOfImpactX; other weapons shift by their own offset alone.
	if (flag == 0) {
		at += static_cast<float>(currentWeapon->playerAttackOffsetX);
		const std::shared_ptr<TCombatStats> enemy = GetOpponent();
		if (!currentWeapon->consumable && currentWeapon->suit == TWeapon::SUIT_MELEE && enemy)
			at += static_cast<float>(enemy->hurtOffsetX);
	}
	return DrawPicture(HeroPicture(stance), at, drawY);
}

int TCombatStats::DrawEnemyCombatStance() {
	return DrawPicture(imageCombatStance, drawX, drawY);
}

int TCombatStats::DrawEnemyHurtStance() {
	return DrawPicture(imageHurt, drawX, drawY);
}

// Only the melee poses are moved by the gap, to the left and so towards the hero; spells and
// throws stay in place. A potion or no weapon shows the combat stance, and a kind that lacks the
// picture for a pose draws nothing.
int TCombatStats::DrawEnemyAttackStance() {
	if (!currentWeapon || currentWeapon->IsPotion()) return DrawEnemyCombatStance();
	const float gap = GetMeleeCardGap();
	switch (currentWeapon->stanceType) {
	case TWeapon::STANCE_MELEE1:
		return DrawPicture(imageMelee1, drawX - gap, drawY);
	case TWeapon::STANCE_MELEE2:
		return DrawPicture(imageMelee2, drawX - gap, drawY);
	case TWeapon::STANCE_MAGIC1:
		return DrawPicture(imageMagic1, drawX, drawY);
	case TWeapon::STANCE_MAGIC2:
		return DrawPicture(imageMagic2, drawX, drawY);
	case TWeapon::STANCE_MAGIC3:
		return DrawPicture(imageMagic3, drawX, drawY);
	case TWeapon::STANCE_BUFF:
		return DrawPicture(imageCombatStance, drawX, drawY);
	case TWeapon::STANCE_THROW:
		return DrawPicture(imageThrow, drawX, drawY);
	case 0:
		ShowError("Enemy Stance type is not set for weapon " + currentWeapon->smallImageName, 1, 1);
		return 0;
	default:
		return 0;
	}
}
