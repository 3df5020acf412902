#pragma once
// TWeapon: the item card of everything a side fights with: melee attacks (suit 0), magic attacks (suit 1), magic
// defences (suit 2), and the consumables, bombs and potions, used once. Templates live in the catalogue; the cards
// worn, shown and used are copies. Creation, kind tests, texts and sounds are in Weapon.cpp, the damage a weapon
// deals in WeaponDamage.cpp, its effect pictures and card icon in WeaponImages.cpp, and its use and refusals in
// WeaponUse.cpp.

#include "duel/CollectibleCard.h"
#include "shell/Records.h"

#include <memory>
#include <string>

class TGameImage;
class TGameSound;

class TWeapon final : public TCollectibleCard {
public:
	static constexpr int TYPE_NONE = 0, TYPE_GUN = 1, TYPE_MELEE = 2, TYPE_BOMB = 3, TYPE_POTION = 4;
	static constexpr int STANCE_MELEE1 = 1, STANCE_MELEE2 = 2, STANCE_MAGIC1 = 5, STANCE_MAGIC2 = 6,
	                     STANCE_MAGIC3 = 7, STANCE_BUFF = 10, STANCE_THROW = 15;
	static constexpr int DAMAGE_PHYSICAL = 0, DAMAGE_MAGICAL = 1, DAMAGE_BOTH = 2;
	static constexpr int SUB_DAMAGE_NONE = 0, SUB_DAMAGE_FIRE = 1, SUB_DAMAGE_ICE = 2, SUB_DAMAGE_LIGHTNING = 3,
	                     SUB_DAMAGE_DARK = 4, SUB_DAMAGE_POISON = 5, SUB_DAMAGE_BLEED = 6;
	static constexpr int SUIT_MELEE = 0, SUIT_MAGIC_ATTACK = 1, SUIT_MAGIC_DEFENSE = 2;

	int damage = 0;
	int enemyWeapon = 0;
	std::shared_ptr<TPoint> gunFlashPan;
	int playerAttackOffsetX = 0;
	// Shared with the template's point.
	std::shared_ptr<TPoint> pointOfImpact;
	std::shared_ptr<TPoint> tipOfGun;
	int ranged = 0;
	int weaponType = 0;
	int modifier = 0;
	int land = 0, sea = 0, sword = 0, tool = 0, knife = 0, glove = 0, dog = 0;
	int suit = 0;
	int stanceType = 0;
	int unblockableDamage = 0;
	int damageType = 0;
	int damageSubType = 0;
	int hurtLength = 0;
	int hurtDelay = 0;
	int criticalDelay = 0;
	int temporaryPoison = 0;
	int lasttemporaryPoison = 0;
	// The charge a combo's melee fill found, kept apart from the card's own earlier charge so that an undo of the card
	// that started the combo takes back both; -1 when no fill waits to be taken back.
	int chargeBeforeCombo = -1;
	int temporaryDisarm = 0;
	int consumable = 0;
	int potion = 0;
	int potionPower = 0;
	std::shared_ptr<TGameImage> ParticleImage, ParticleImage2, ParticleImage3, ParticleImage4;
	std::string impactSoundName, equipSoundName, useSoundName;
	std::shared_ptr<TGameSound> useSound;

	static std::shared_ptr<TWeapon> CreateTemplate(int id, const std::string& art, int chargeMax, int damage,
	                                               int playerAttackOffsetX, int ranged, int consumable, int potion,
	                                               int potionPower);
	static std::shared_ptr<TWeapon> CreateWeapon(const TWeapon& from, int parentIsPlayer, int shopItem,
	                                             const std::string& textLabel);
	int CopyFromTemplate(const TCollectibleCard& from, const std::string& textLabel) override;

	// Kind tests.
	virtual int IsMelee() const;
	virtual int IsGun() const;
	virtual int IsBomb() const;
	virtual int IsPotion() const;
	virtual int IsWeapon() const;
	virtual int IsFireBomb() const;
	virtual int IsDebuff() const;
	virtual int IsHealingPotion() const;
	virtual int IsCure() const;
	virtual int IsAttackBuff() const;
	virtual int IsDefenseBuff() const;
	virtual int IsGeneralBuff(int withClarity) const;
	virtual int IsBuff() const;

	// Values.
	virtual int GetDamage(int debugPrint, int doubleIfBoth);
	virtual int GetDamageRaw();
	virtual int GetHurtDelay() const;
	virtual int GetPotionPower() const;
	virtual int InsertDamageValue();
	virtual std::string GetBaseImage() const;
	int GetTurns() const override;

	// Pictures and sounds.
	virtual int DrawStatIconLarge(float scale);
	virtual int LoadDynamicStoryImages();
	virtual int LoadDynamicCombatImages();
	virtual int LoadDynamicParticleImages();
	virtual int UnloadImages();
	virtual int SetPointOfImpact(int x, int y);
	virtual int SetUseSound(const std::string& name);
	virtual int SetImpactSound(const std::string& name);
	virtual int SetEquipSound(const std::string& name);
	virtual int SetSounds(const std::string& name);
	virtual int PlayUseSound();
	int Wear(int slot) override;
	int Unwear() override;

	// Use, refusals, disarm and poison.
	virtual int Use();
	virtual int UseInRain();
	virtual int UseWithNoCharge();
	virtual int SetDisarmed(int turns);
	virtual int ManageDisarm();
	virtual int Rearm();
	virtual int ClearPoison();
	virtual int ClearTemporaryWeaponEffects();

protected:
	std::string GetFrameImageName() const override;
	std::string GetCardTypeKey() const override;
	std::string GetEffectLabelKey() const override;
};
using TWeaponPtr = std::shared_ptr<TWeapon>;
