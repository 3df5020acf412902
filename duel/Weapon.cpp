/*
 * Builds item cards in two stages and answers questions about their kind, labels, sounds and
 * disarm state. CreateTemplate fills a catalogue card; CreateWeapon makes a copy of one, and its
 * CopyFromTemplate call takes over the weapon fields before rebuilding texts, charge, images and
 * sounds from them. The kind tests read the flags, the suit or the ID, not weaponType, and the
 * frame, label and sound choices build on those tests.
 */
#include "duel/Weapon.h"

#include "devtools/TestRun.h"
#include "platform/Graphics.h"
#include "shell/ChannelArray.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "shell/TextHelpers.h"
#include "table/GameScreen.h"

std::shared_ptr<TWeapon> TWeapon::CreateTemplate(int id, const std::string& art, int chargeMax, int damage,
                                                 int playerAttackOffsetX, int ranged, int consumable, int potion,
                                                 int potionPower) {
	auto weapon = std::make_shared<TWeapon>();
	weapon->isTemplate = 1;
	weapon->ID = id;
	weapon->sortID = id;
	weapon->smallImageName = art;
	// A consumable is used once, so a chargeMax of, say, 4 is replaced by 1.
	weapon->chargeMax = consumable ? 1 : chargeMax;
	weapon->damage = damage;
	weapon->playerAttackOffsetX = playerAttackOffsetX;
	weapon->ranged = ranged;
	weapon->consumable = consumable;
	weapon->potion = potion;
	weapon->potionPower = potionPower;
	if (potion) weapon->SetPointOfImpact(200, 100);
	// The first match decides: a potion that is also consumable becomes TYPE_POTION, and only a
	// consumable that is neither ranged nor a potion becomes TYPE_BOMB.
	if (ranged)
		weapon->weaponType = TYPE_GUN;
	else if (potion)
		weapon->weaponType = TYPE_POTION;
	else
		weapon->weaponType = consumable ? TYPE_BOMB : TYPE_MELEE;
	return weapon;
}

std::shared_ptr<TWeapon> TWeapon::CreateWeapon(const TWeapon& from, int parentIsPlayer, int shopItem,
                                               const std::string& textLabel) {
	auto weapon = std::make_shared<TWeapon>();
	// Both flags are set before CopyFromTemplate, so they are in place while it builds texts and
	// images.
	weapon->shopItem = shopItem;
	weapon->parentIsPlayer = parentIsPlayer;
	weapon->CopyFromTemplate(from, textLabel);
	weapon->InitCollectibleCard();
	weapon->drawChargeState = 1;
	return weapon;
}

// If the source is not a TWeapon, the weapon fields keep their present values, but the texts,
// charge, images and sounds are still rebuilt.
int TWeapon::CopyFromTemplate(const TCollectibleCard& from, const std::string& textLabel) {
	TCollectibleCard::CopyFromTemplate(from, "");
	if (const auto* source = dynamic_cast<const TWeapon*>(&from)) {
		damage = source->damage;
		playerAttackOffsetX = source->playerAttackOffsetX;
		gunFlashPan = source->gunFlashPan;
		pointOfImpact = source->pointOfImpact;
		tipOfGun = source->tipOfGun;
		ranged = source->ranged;
		consumable = source->consumable;
		if (consumable) glowWhenCharged = 0;
		potion = source->potion;
		potionPower = source->potionPower;
		weaponType = source->weaponType;
		modifier = source->modifier;
		impactSoundName = source->impactSoundName;
		equipSoundName = source->equipSoundName;
		useSoundName = source->useSoundName;
		enemyWeapon = source->enemyWeapon;
		land = source->land;
		sea = source->sea;
		sword = source->sword;
		tool = source->tool;
		knife = source->knife;
		glove = source->glove;
		dog = source->dog;
		suit = source->suit;
		stanceType = source->stanceType;
		unblockableDamage = source->unblockableDamage;
		damageType = source->damageType;
		damageSubType = source->damageSubType;
		hurtLength = source->hurtLength;
		hurtDelay = source->hurtDelay;
		criticalDelay = source->criticalDelay;
	}
	if (!textLabel.empty()) textLabelOverride = textLabel;
	// The order matters: SetText comes before InsertDamageValue, which replaces a placeholder in
	// itemText, and wrapping follows the insertions so that it works on the final wording.
	// SetSounds needs the consumable and potion flags copied above.
	SetText();
	InsertDamageValue();
	InsertTextValues();
	WordWrapText();
	FullyCharge();
	SetAllImages();
	SetSounds(smallImageName);
	return 0;
}

// Suit plays no part, so a magic attack or defence that is neither ranged nor consumable counts as
// melee here.
int TWeapon::IsMelee() const {
	return !consumable && !ranged ? 1 : 0;
}

int TWeapon::IsGun() const {
	return !dog && !consumable && ranged == 1 ? 1 : 0;
}

int TWeapon::IsBomb() const {
	return consumable == 1 && !potion ? 1 : 0;
}

// Needs both flags: a card with potion set but consumable 0 is neither a potion nor a bomb to
// these tests.
int TWeapon::IsPotion() const {
	return consumable == 1 && potion == 1 ? 1 : 0;
}

// Goes by suit alone, and suit defaults to SUIT_MELEE, so a bomb whose suit was left at 0 passes
// too.
int TWeapon::IsWeapon() const {
	return suit == SUIT_MELEE || suit == SUIT_MAGIC_ATTACK ? 1 : 0;
}

int TWeapon::IsFireBomb() const {
	return ID == ID_BOMB_FIRE || ID == ID_BOMB_FIRE2 ? 1 : 0;
}

// A range test: it depends on the debuff bombs having consecutive IDs from ID_BOMB_BLEED to
// ID_BOMB_STUN.
int TWeapon::IsDebuff() const {
	return ID >= ID_BOMB_BLEED && ID <= ID_BOMB_STUN ? 1 : 0;
}

int TWeapon::IsHealingPotion() const {
	return ID == ID_HEALING_ELIXIR || ID == ID_HEALING_ELIXIR2 ? 1 : 0;
}

int TWeapon::IsCure() const {
	return ID == ID_CURE || ID == ID_POULTICE ? 1 : 0;
}

int TWeapon::IsAttackBuff() const {
	return ID == ID_STRENGTH ? 1 : 0;
}

int TWeapon::IsDefenseBuff() const {
	return ID == ID_DEFENSE ? 1 : 0;
}

int TWeapon::IsGeneralBuff(int withClarity) const {
	return ID == ID_HASTE || ID == ID_DEXTERITY || (withClarity && ID == ID_CLARITY) ? 1 : 0;
}

int TWeapon::IsBuff() const {
	return IsAttackBuff() || IsDefenseBuff() || IsGeneralBuff(1) ? 1 : 0;
}

int TWeapon::GetHurtDelay() const {
	return TestRun && TestRun->testRunDuelFast == 1 ? 0 : hurtDelay;
}

int TWeapon::GetPotionPower() const {
	return potionPower;
}

// A potion with potionPower 30 shows 30 in place of *D*; other cards show their damage.
int TWeapon::InsertDamageValue() {
	ReplaceInArray(itemText, "*D*", std::to_string(potion ? potionPower : damage));
	return 0;
}

std::string TWeapon::GetBaseImage() const {
	if (suit == SUIT_MAGIC_ATTACK) return "MagicAttackBase";
	if (suit == SUIT_MAGIC_DEFENSE) return "MagicDefenseBase";
	return "MeleeBase";
}

int TWeapon::GetTurns() const {
	if (ID == ID_BOMB_STUN) return 2;
	if (ID == ID_DEFENSE) return 5;
	return 3;
}

// Puts in a new point instead of editing the old one, because copies share the template's point
// and would otherwise move with it.
int TWeapon::SetPointOfImpact(int px, int py) {
	pointOfImpact = TPoint::Create(px, py);
	return 0;
}

int TWeapon::SetUseSound(const std::string& soundName) {
	useSoundName = soundName;
	return 0;
}

int TWeapon::SetImpactSound(const std::string& soundName) {
	impactSoundName = soundName;
	return 0;
}

int TWeapon::SetEquipSound(const std::string& soundName) {
	equipSoundName = soundName;
	return 0;
}

// The name passed in is ignored; the kind and ID choose the sound. Other weapons keep useSound as
// it is, and PlayUseSound falls back on useSoundName when it is null.
int TWeapon::SetSounds(const std::string&) {
	if (!SoundBank) return 0;
	if (IsPotion())
		useSound = SoundBank->Find(ID == ID_POULTICE ? "poultice" : ID == ID_DEXTERITY ? "salve" : "potion");
	else if (IsBomb())
		useSound = SoundBank->Find("throw");
	return 0;
}

int TWeapon::PlayUseSound() {
	const float pan = GameScreen ? GameScreen->DuelModeGetPan(0) : 0.0f;
	// A loaded sound takes precedence; if the channels are missing it is skipped, without trying
	// useSoundName.
	if (useSound) {
		if (Game && Game->Channels) Game->Channels->PlayGameSound(useSound, nullptr, 1.0f, pan);
	} else if (!useSoundName.empty()) {
		PlayNamedSound(useSoundName, 1.0f, pan);
	}
	return 0;
}

int TWeapon::Wear(int slot) {
	TCollectibleCard::Wear(slot);
	return LoadDynamicStoryImages();
}

int TWeapon::Unwear() {
	TCollectibleCard::Unwear();
	return UnloadImages();
}

int TWeapon::LoadDynamicStoryImages() {
	return 0;
}

int TWeapon::LoadDynamicCombatImages() {
	return 0;
}

// Sets the count instead of adding to it, and drops charge and poison as well. After
// SetDisarmed(2), two calls of ManageDisarm bring it back to 0.
int TWeapon::SetDisarmed(int turns) {
	temporaryDisarm = turns;
	ClearCharge();
	return ClearPoison();
}

int TWeapon::ManageDisarm() {
	if (temporaryDisarm > 0) temporaryDisarm--;
	return 0;
}

int TWeapon::Rearm() {
	temporaryDisarm = 0;
	return 0;
}

int TWeapon::ClearPoison() {
	temporaryPoison = lasttemporaryPoison = 0;
	return 0;
}

int TWeapon::ClearTemporaryWeaponEffects() {
	ClearPoison();
	temporaryDisarm = 0;
	return 0;
}

// Consumables are tested first because GetBaseImage looks only at suit and would give a suit 0
// bomb the melee frame.
std::string TWeapon::GetFrameImageName() const {
	if (IsPotion()) return "PotionBase";
	if (IsBomb()) return "BombBase";
	return GetBaseImage();
}

std::string TWeapon::GetCardTypeKey() const {
	if (IsPotion()) return "Potion Label";
	if (IsBomb()) return "Bomb Label";
	if (suit == SUIT_MAGIC_ATTACK) return "Magic Attack Label";
	if (suit == SUIT_MAGIC_DEFENSE) return "Magic Defense Label";
	return "Melee Attack Label";
}

std::string TWeapon::GetEffectLabelKey() const {
	if (consumable) return "Quantity Label";
	return suit == SUIT_MAGIC_DEFENSE ? "Defense Label" : "Damage Label";
}

int TWeapon::DrawStatIconLarge(float scale) {
	if (consumable || suit == SUIT_MELEE || !ImageBank) return 0;
	// Offsets are scaled along with the picture: at scale 0.5, offset 355 becomes 177.5 from x. A
	// picture that isn't found is skipped.
	const auto icon = [&](const char* picture, float px, float py) {
		const std::shared_ptr<TGameImage> found = ImageBank->Find(picture, 0);
		if (found && found->image) plat::DrawImage(*found->image, x + px * scale, y + py * scale, 0);
	};
	plat::SetScale(scale, scale);
	if (suit == SUIT_MAGIC_ATTACK) {
		if (damageType == DAMAGE_BOTH) {
			icon("MeleeDamageIcon", 336, 564);
			icon("MagicDamageIcon", 355, 564);
		} else {
			icon(damageType == DAMAGE_MAGICAL ? "MagicDamageIcon" : "MeleeDamageIcon", 355, 564);
		}
	} else if (damageType == DAMAGE_PHYSICAL) {
		icon("MeleeDefenseIcon", 351, 566);
	} else if (damageType == DAMAGE_MAGICAL) {
		icon("MagicDefenseIcon", 351, 563);
	} else {
		// Reached by defences against both damage types: the icons are stacked 14 units apart,
		// while a magic attack of both types sets them side by side.
		icon("MeleeDefenseIcon", 351, 549);
		icon("MagicDefenseIcon", 351, 563);
	}
	// The scale is drawing state that outlives this call, so it is reset for whatever is drawn
	// next.
	plat::SetScale(1, 1);
	return 0;
}
