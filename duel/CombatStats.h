#pragma once
// TCombatStats: everything numeric about one side of a duel, the hero's (Player.combatStats) or the enemy's: health,
// permanent and temporary shields, the four weapon and four consumable slots, the status effects and buffs with
// their turn counters, and the numbers of the attack in progress. The play screen's turn cycle drives it. Split by
// theme: life cycle, health, slots and status (CombatStats.cpp), charging (CombatStatsCharge.cpp), the attack
// arithmetic (CombatStatsDamage.cpp), consumables, defence spells and the table's special cards
// (CombatStatsConsumables.cpp), clicks on the side's cards and the pose and drawing hooks (CombatStatsUpdate.cpp).

#include "duel/Property.h"

#include <array>
#include <list>
#include <memory>
#include <string>

class TButton;
class TCard;
class TGameImage;
class TGameSound;
class TParticle;
class TPoint;
class TSprite;
class TWeapon;

class TCombatStats final : public std::enable_shared_from_this<TCombatStats> {
public:
	static constexpr int WEAPON_CARD_X = 26, WEAPON_CARD_Y = 668, WEAPON_CARD_GAP_X = 60;
	static constexpr int MAX_WEAPONS = 4, MAX_CONSUMABLES = 4;
	static constexpr int CONSUMABLE_CARD_X = 267, CONSUMABLE_CARD_X_GAP = 0, CONSUMABLE_CARD_Y = 668,
	                     CONSUMABLE_CARD_Y_GAP = 25;
	static constexpr int HEALTH_Y = 565;
	// The side's round portrait stands small in the band above the fighters, in the outer top corner of its card,
	// and its name over the fighter's head beside it: at full size the portrait stood behind the fighter, a second
	// face under the figure's own, and the name ran into the taller figures' heads.
	static constexpr float CARD_WIDTH = 400, PORTRAIT_SCALE = 0.5f, PORTRAIT_INSET = 10, PORTRAIT_TOP = -106;
	static constexpr float NAME_BELOW_PORTRAIT_TOP = 50, NAME_WIDTH = 164;
	// The top of the portrait's band for a card whose top is at cardY, kept whole on the screen where a screen
	// draws the card high (the shop).
	static float PortraitTop(float cardY) { return cardY + PORTRAIT_TOP < 4 ? 4 : cardY + PORTRAIT_TOP; }
	static constexpr int SKULL_HURT_ANIM_DURATION = 500;
	static constexpr int MODE_COMBAT_STANCE = 0, MODE_HURT = 1, MODE_ATTACK = 2;
	static constexpr int MAX_BUFF_ICONS = 6, MAX_SUIT_TRAINING_ICONS = 3;

	using TWeaponSlots = std::array<std::shared_ptr<TWeapon>, MAX_WEAPONS>;

	TCombatStats();

	int color = 255;
	int currentHand = 0;
	int currentMode = 0;
	std::shared_ptr<TWeapon> currentWeapon;
	std::shared_ptr<TParticle> deathSkull;
	int defense = 0;
	float drawX = 0, drawY = 0;
	int health = 10;
	// Health without the clamp at 0: below 0 after a killing blow, its magnitude being the overkill.
	int hiddenHealth = 0;
	int startingHealth = 0;
	int totalDamageTaken = 0;
	int totalHealthPotionBoost = 0;
	int maxDefense = 0;
	int maxHealth = 10;
	int mouseOverCard = 0;
	std::string name;
	int parentIsPlayer = 0;
	TWeaponSlots weapons{};
	TWeaponSlots backupConsumable{};
	TWeaponSlots consumable{};
	int consumablesUsed = 0;
	int consumablesLimit = 3;
	float x = 0, y = 0;
	float xOff = 0, yOff = 0;
	int weaponPanelOffsetX = 0;
	int initialDamage = 0;
	int finalDamage = 0;
	int lastDamage = 0;
	int lastBlocked = 0;
	int pierceResisted = 0;
	int weaponDeflected = 0;
	int weaponPierced = 0;
	int zeroDamageBombHit = 0;
	std::shared_ptr<TGameImage> imageCombatStance, imageHurt, imageMelee1, imageMelee2, imageMagic1, imageMagic2,
	    imageMagic3, imageThrow, imagePotion;
	std::array<std::shared_ptr<TSprite>, MAX_BUFF_ICONS> buffIcons{};
	std::array<std::shared_ptr<TSprite>, MAX_SUIT_TRAINING_ICONS> suitTrainingIcons{};
	std::array<std::shared_ptr<TPoint>, MAX_WEAPONS> enemyPointOfImpact{};
	int enemyMagicXCoord = 0;
	int enemyThrowYCoord = 0;
	int hurtOffsetX = 0;
	int hurtBombOffsetX = 0;
	std::array<int, MAX_WEAPONS> meleeCardGap{};
	std::shared_ptr<TGameSound> soundAttackLeft, soundAttackRight, soundHurt, soundThrow;
	int stunned = 0;
	int bleeding = 0, bleedingDamage = 0;
	int poisoned = 0, poisonedDamage = 0;
	int attackDebuff = 0, attackDebuffPercent = 0;
	int chargeDebuff = 0, chargeDebuffPercent = 0;
	int defenseDebuff = 0, defenseDebuffPercent = 0;
	int bleedBuff = 0, bleedBuffPercent = 0;
	int comboBuff = 0;
	int comboDebuff = 0;
	int defenseBuff = 0, defenseBuffPercent = 0;
	int gunChargeBuff = 0, gunChargeBuffPercent = 0;
	int gunDamageBuff = 0, gunDamageBuffPercent = 0;
	int chargeBuff = 0, chargeBuffPercent = 0;
	int damageBuff = 0, damageBuffPercent = 0;
	int pierceBuff = 0, pierceBuffPercent = 0;
	int stunBuff = 0, stunBuffPercent = 0;
	int hasted = 0;
	int usedClarity = 0;
	TPropertyList outfitProperties;
	int stealth = 0;
	int outfitBuffActive = 0;
	int maxMagicShield = 0;
	int tempDefenseBuff = 0;
	int tempMagicDefenseBuff = 0;
	int hurtDuration = 0;
	int dodgeBuff = 0;
	int convertDamageToPhysicalDefenseBuff = 0;
	int convertDamageToMagicDefenseBuff = 0;
	int useCentreX = 0;
	int playerHurtBombOffsetX = 0;
	int lastChaos = 0;
	int characterInfoPanelVisible = 0;
	std::shared_ptr<TButton> infoButton;

	// Life cycle.
	int Init(float x, float y, int isPlayer);
	int Kill();
	int ClearProperties();
	int ClearTempDamageVariables();
	int FillOutfitProperties();
	int CalcOutfitBuffActive();
	int CreateBuffIcons();
	int CreateInfoButton();
	int LoadDynamicParticleImages();
	int ClearAllTemporaryWeaponEffects();
	int CalcComboReduced();
	int CalcSuitTrainingIcons();
	int ManageDisarm();
	int CountDisarmedWeapons();

	// Item properties of the side.
	std::shared_ptr<const TProperty> AddOutfitProperty(int id, int value);
	std::shared_ptr<const TProperty> GetOutfitProperty(int id) const;
	int GetOutfitPropertyValue(int id) const;
	int GetFireDefenseTotal() const;
	int GetIceDefenseTotal() const;
	int GetLightningDefenseTotal() const;
	int GetDarkDefenseTotal() const;
	int GetMagicDefenseTotal() const;
	int GetPhysicalDefenseTotal() const;
	int GetBleedDefenseTotal() const;
	int GetPoisonDefenseTotal() const;
	int GetResistStunTotal() const;
	int GetResistSlowTotal() const;
	int GetResistFungalSporesTotal() const;
	int GetStunTotal(const std::shared_ptr<TWeapon>& weapon) const;
	int GetPierceTotal(const std::shared_ptr<TWeapon>& weapon) const;
	int GetBleedTotal(const std::shared_ptr<TWeapon>& weapon) const;
	int GetPoisonTotal(const std::shared_ptr<TWeapon>& weapon) const;
	int GetCounterAttackTotal(const std::shared_ptr<TWeapon>& weapon) const;
	int GetEnemyDefenseDebuffTotal(const std::shared_ptr<TWeapon>& weapon) const;
	std::shared_ptr<TWeapon> GetWeaponWithProperty(int id) const;

	// Health and defence.
	int SetMaxHealth(int n, int fill);
	int SetCurrentHealth(int n);
	int ApplyDamage(int n);
	int BoostHealth(int percent, int amount);
	int GetPotionHealthBoostInt(int percent) const;
	int VengeanceIsActive() const;
	int IsOverKill() const;
	int GetOverkill() const;
	int SetMaxDefense(int n);
	int CalcDefense();
	int GetPhysicalDefense() const;
	int GetMagicDefense() const;

	// Weapon and consumable slots.
	int SetWeapon(const std::shared_ptr<TWeapon>& card, int slot);
	int SetAllWeapons();
	int SetWeaponCoords();
	int ClearWeapons();
	int CountWeapons() const;
	std::shared_ptr<TWeapon> GetWeaponByIndex(int index) const;
	int GetWeaponIndex(const std::shared_ptr<TWeapon>& card) const;
	int SetEnemyPointOfImpact(int slot, int px, int py);
	float GetMeleeCardGap() const;
	int ShrinkLargeCards();
	int SetConsumable(const std::shared_ptr<TWeapon>& card, int n);
	int FillCurrentConsumableSlots();
	int PositionCurrentConsumables();
	int CountCurrentConsumables() const;
	int CountCurrentBombs() const;
	int GetEmptyEnemyGearSlot() const;
	int GetFrontConsumableIndex() const;
	int GetConsumableIndex(int id) const;
	int UpdateConsumableScaling();
	int BackupCurrentConsumables();
	int RestoreCurrentConsumables();

	// Status.
	int IsHastedNow() const;
	int IsBuffed(int withCombo, int withHaste, int withOutfit, int withVengeance) const;
	int IsDebuffed(int ignoreCombo);
	int ClearAttackDebuff();
	int ClearDefenseDebuff();
	int ManageBuffs();
	int StartTurn();
	int ApplyAlcoholChargeDebuff(int percent, int turns);
	std::string GetTurnText(int n, int actions) const;
	static int GetRoundedBuff(int value, float fraction);

	// Charging.
	int ChargeWeaponsWithSuit(int suit, int amount, int bonus);
	int ChargeMeleeWeaponsFully();
	int ChargeAllWeaponsFully();
	int DechargeAllWeapons();
	int ChargeAllWeapons(int a, int b, int c);
	int ClampWeaponChargesToMax();
	int CheckStartFullyChargedProperty();
	int CheckInstantRecharge();
	int ApplyChargeBuff(int percent, int turns);
	int ApplyChargeDebuff(int percent, int turns);
	int ApplyGunChargeBuff(int percent, int turns);
	int ClearChargeBuff();
	int ClearChargeDebuff();
	int ClearGunChargeBuff();
	int UndoSuitCharges(const TCard& card);
	int UndoComboCharges();
	int GetChargeBuff(const std::shared_ptr<TWeapon>& weapon) const;
	int WeaponIsCharged(int nextTurn, int onlyAttack, int onlyDefence) const;
	int WeaponIsAlmostCharged(int nextTurn, int onlyAttack) const;
	int DefenseIsAlmostCharged(int nextTurn) const;
	std::shared_ptr<TWeapon> GetChargedWeaponBySuit(int suit) const;
	std::list<std::shared_ptr<TWeapon>> GetChargedWeaponList(int physical, int magical) const;
	std::list<std::shared_ptr<TWeapon>> GetPartlyChargedWeaponList(int physical, int magical) const;
	int CheckTableauCardProperty(int value);

	// The attack.
	int GetWeaponDamage() const;
	// The card code passes no weapon.
	int GetDamageBuff(const std::shared_ptr<const TWeapon>& weapon = nullptr) const;
	int GetDefenseBuff() const;
	int GetAttackBonus() const;
	int GetAttackBonusDamagePropertyTotal(const std::shared_ptr<TWeapon>& weapon) const;
	int CalcDamage();
	int CheckForDeflection();
	int GetDamageTaken(int damage, const std::shared_ptr<TWeapon>& weapon);
	int ApplyAttack();
	int CalcLastBlocked(const TCombatStats& attacker);
	int ConvertBlocked();
	int ConvertDamage(int n);
	int ApplyWeaponPropertiesPostAttack(TCombatStats& attacker);
	int GetBleedDamageFromPercent(float percent) const;
	int GetPoisonDamageFromPercent(float percent) const;
	int GetBleedDamageWrapper(const TProperty& property) const;

	// Consumables, defence spells and the table's special cards.
	int ApplyPotion();
	int ApplyDefenseSpell();
	int ApplyShieldBoost(int physical, int magic);
	int ApplySkullDamage(int amount);
	int GetRandomConsumableIndex(int noCure, int noHealing, int noAttackBuff, int noBomb) const;
	int GetBuffPotionIndex(int attackBuff, int generalBuff, int withClarity) const;
	int GetRandomHealthPotionIndex() const;
	int GetClarityPotionIndex() const;

	// Clicks on the side's cards, and the hooks of the pose, the sounds and the drawing.
	int Update(int checkClicks);
	int SetAttackMode();
	int SetPotionMode();
	int SetHurtMode(int flag);
	int ResetToCombatStance();
	int PlayAttackSound();
	int PlayHurtSound();
	int PlayCriticalSound(int noFadeIn);
	// The sound of the blow landing: the weapon's own, or a deflect, at once or when a delayed blow lands.
	int PlayImpactSound();
	int PlayImpactSoundCore();
	// The point on the target where this side's current weapon lands.
	float GetPointOfImpactX() const;
	float GetPointOfImpactY() const;
	// The weapon slot that holds the weapon, or -1.
	int GetWeaponSlot(const std::shared_ptr<TWeapon>& weapon) const;
	// The visual impact of the current strike or throw on the other side, with its number or word.
	int CreateImpactParticleEffect();
	int CreateBombParticleEffect();
	int SetOffsetCoords(float ox, float oy);
	int InfoPanelShow();
	int InfoPanelHide();
	int Draw();
	int DrawStance(int flag);
	int DrawPlayerIdleStance(int flag);
	int DrawPlayerHurtStance(int flag);
	int DrawPlayerAttackStance(int flag);
	int DrawPlayerPotionStance();
	int DrawEnemyCombatStance();
	int DrawEnemyHurtStance();
	int DrawEnemyAttackStance();
	int DrawStats();
	int DrawWeaponCards(float offset, int flag);
	int DrawWeaponStats();
	int GetMouseOverBuffIconIndex(float px, float py) const;
	std::string GetBuffIconToolTipText(int index) const;

	// The other side of the duel: the current enemy's combatant for the hero's, the hero's for the enemy's.
	std::shared_ptr<TCombatStats> GetOpponent() const;

private:
	// What a magic attack's own effect asked for: the texts centred on the defender, and a shake.
	struct TMagicImpact {
		bool centre;
		bool shake;
	};
	TMagicImpact CreateMagicImpact(const TCombatStats& defender, int cx, int cy, int px, int py);
	// Charge buffs and debuffs keep each weapon's charge ratio across the change of maximum.
	template <typename Change> int KeepChargeRatios(Change change);
};

using TCombatStatsPtr = std::shared_ptr<TCombatStats>;
