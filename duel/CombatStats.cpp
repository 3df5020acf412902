// The combatant's life cycle, its health and shields, its weapon and consumable slots and its status effects.

#include "duel/CombatStats.h"

#include "devtools/TestRun.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "effects/CombatTexts.h"
#include "shell/NumberHelpers.h"
#include "shell/Records.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"

#include <algorithm>

namespace {

// The hero carries his health from hand to hand of a chapter, except in the duel test run, which starts every
// duel afresh.
int KeepChapterHealth() {
	return DuelTestRunOn() ? 0 : 1;
}

// The hero's vengeance damage: one for each of skills 4 and 5 that is active.
int VengeanceDamage() {
	return SaveData ? SaveData->SkillIsActive(4) + SaveData->SkillIsActive(5) : 0;
}

} // namespace

TCombatStats::TCombatStats() = default;

int TCombatStats::Init(float px, float py, int isPlayer) {
	const int relaxed = SaveData && SaveData->timer == 2;
	if (isPlayer && KeepChapterHealth() && !relaxed && SaveData)
		health = SaveData->chapterHealth;
	else
		health = maxHealth;
	startingHealth = hiddenHealth = health;
	totalDamageTaken = totalHealthPotionBoost = 0;
	x = px;
	y = py;
	parentIsPlayer = isPlayer;
	ResetToCombatStance();
	ClearProperties();
	mouseOverCard = 0;
	CreateBuffIcons();
	consumablesUsed = 0;
	consumablesLimit = isPlayer && SaveData && SaveData->inventory ? SaveData->inventory->GetMaxGearSlots() : 3;
	if (!isPlayer) CreateInfoButton();
	return 0;
}

int TCombatStats::Kill() {
	currentWeapon = nullptr;
	deathSkull = nullptr;
	for (std::shared_ptr<TWeapon>& weapon : weapons) {
		if (weapon && !parentIsPlayer) weapon->Kill();
		weapon = nullptr;
	}
	for (std::shared_ptr<TWeapon>& card : consumable) {
		if (card && !parentIsPlayer) card->Kill();
		card = nullptr;
	}
	imageCombatStance = imageHurt = imageMelee1 = imageMelee2 = imageMagic1 = imageMagic2 = imageMagic3 =
	    imageThrow = imagePotion = nullptr;
	for (std::shared_ptr<TSprite>& icon : buffIcons) {
		if (icon) icon->Kill();
		icon = nullptr;
	}
	soundAttackLeft = soundAttackRight = soundHurt = soundThrow = nullptr;
	outfitProperties.clear();
	if (infoButton) infoButton->Kill();
	infoButton = nullptr;
	return 0;
}

int TCombatStats::ClearProperties() {
	stunned = 0;
	bleeding = bleedingDamage = poisoned = poisonedDamage = 0;
	attackDebuff = attackDebuffPercent = chargeDebuff = chargeDebuffPercent = 0;
	defenseDebuff = defenseDebuffPercent = 0;
	bleedBuff = bleedBuffPercent = defenseBuff = defenseBuffPercent = 0;
	gunChargeBuff = gunChargeBuffPercent = gunDamageBuff = gunDamageBuffPercent = 0;
	chargeBuff = chargeBuffPercent = damageBuff = damageBuffPercent = 0;
	pierceBuff = pierceBuffPercent = stunBuff = stunBuffPercent = 0;
	comboBuff = comboDebuff = hasted = usedClarity = 0;
	tempDefenseBuff = tempMagicDefenseBuff = hurtDuration = 0;
	dodgeBuff = convertDamageToPhysicalDefenseBuff = convertDamageToMagicDefenseBuff = 0;
	return 0;
}

int TCombatStats::ClearTempDamageVariables() {
	initialDamage = finalDamage = pierceResisted = weaponDeflected = weaponPierced = zeroDamageBombHit = 0;
	return 0;
}

int TCombatStats::FillOutfitProperties() {
	if (!parentIsPlayer && CountCurrentConsumables() == 4) consumablesLimit = 4;
	return CalcOutfitBuffActive();
}

int TCombatStats::CalcOutfitBuffActive() {
	outfitBuffActive = 0;
	return 0;
}

int TCombatStats::LoadDynamicParticleImages() {
	for (const std::shared_ptr<TWeapon>& card : consumable)
		if (card) card->LoadDynamicParticleImages();
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon) weapon->LoadDynamicParticleImages();
	return 0;
}

int TCombatStats::ClearAllTemporaryWeaponEffects() {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon) weapon->ClearTemporaryWeaponEffects();
	return 0;
}

int TCombatStats::CalcComboReduced() {
	return 0;
}

int TCombatStats::CalcSuitTrainingIcons() {
	return 0;
}

int TCombatStats::ManageDisarm() {
	return 0;
}

int TCombatStats::CountDisarmedWeapons() {
	return 0;
}

std::shared_ptr<const TProperty> TCombatStats::AddOutfitProperty(int id, int value) {
	std::shared_ptr<const TProperty> property = TProperty::Create(id, value, 0, 0);
	outfitProperties.push_back(property);
	return property;
}

std::shared_ptr<const TProperty> TCombatStats::GetOutfitProperty(int id) const {
	for (const TPropertyPtr& property : outfitProperties)
		if (property->id == id) return property;
	return nullptr;
}

int TCombatStats::GetOutfitPropertyValue(int id) const {
	const std::shared_ptr<const TProperty> property = GetOutfitProperty(id);
	return property ? property->value : 0;
}

namespace {

int SumOfOutfit(const TPropertyList& list, int id) {
	int total = 0;
	for (const TPropertyPtr& property : list)
		if (property->id == id) total += property->value;
	return total;
}

} // namespace

int TCombatStats::GetFireDefenseTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_FIRE);
}
int TCombatStats::GetIceDefenseTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_ICE);
}
int TCombatStats::GetLightningDefenseTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_LIGHTNING);
}
int TCombatStats::GetDarkDefenseTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_DARK);
}
int TCombatStats::GetMagicDefenseTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_MAGIC_DAMAGE);
}
int TCombatStats::GetPhysicalDefenseTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_PHYSICAL_DAMAGE);
}
int TCombatStats::GetBleedDefenseTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_BLEED);
}
int TCombatStats::GetPoisonDefenseTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_POISON);
}
int TCombatStats::GetResistStunTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_STUN);
}
int TCombatStats::GetResistSlowTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_SLOW);
}
int TCombatStats::GetResistFungalSporesTotal() const {
	return SumOfOutfit(outfitProperties, TProperty::ID_RESIST_FUNGAL_SPORES);
}

int TCombatStats::GetStunTotal(const std::shared_ptr<TWeapon>& weapon) const {
	if (!weapon) return 0;
	const int value = weapon->GetPropertyValue(TProperty::ID_STUN);
	return value > 0 && stunBuff > 0 ? value + stunBuffPercent : value;
}

int TCombatStats::GetPierceTotal(const std::shared_ptr<TWeapon>& weapon) const {
	if (!weapon) return 0;
	int value = weapon->GetPropertyValue(TProperty::ID_PIERCE);
	if (value <= 0) return value;
	if (pierceBuff > 0) value += pierceBuffPercent;
	if (weapon->knife) value += GetOutfitPropertyValue(TProperty::ID_KNIFE_PIERCE_BUFF);
	return value;
}

int TCombatStats::GetBleedTotal(const std::shared_ptr<TWeapon>& weapon) const {
	if (!weapon) return 0;
	const int value = weapon->GetPropertyValue(TProperty::ID_BLEED);
	return value > 0 && bleedBuff > 0 ? value + bleedBuffPercent : value;
}

int TCombatStats::GetPoisonTotal(const std::shared_ptr<TWeapon>& weapon) const {
	if (!weapon) return 0;
	return weapon->temporaryPoison ? 100 : weapon->GetPropertyValue(TProperty::ID_POISON);
}

int TCombatStats::GetCounterAttackTotal(const std::shared_ptr<TWeapon>& weapon) const {
	return weapon ? weapon->GetPropertyValue(TProperty::ID_COUNTER_ATTACK) : 0;
}

int TCombatStats::GetEnemyDefenseDebuffTotal(const std::shared_ptr<TWeapon>& weapon) const {
	return weapon ? weapon->GetPropertyValue(TProperty::ID_ENEMY_DEFENSE_DEBUFF) : 0;
}

std::shared_ptr<TWeapon> TCombatStats::GetWeaponWithProperty(int id) const {
	for (const std::shared_ptr<TWeapon>& weapon : weapons)
		if (weapon && weapon->GetProperty(id)) return weapon;
	return nullptr;
}

int TCombatStats::SetMaxHealth(int n, int fill) {
	if (!parentIsPlayer && SaveData && SaveData->timer == 1) n = RoundToInt(n * 1.3);
	maxHealth = n;
	if (fill) {
		health = hiddenHealth = n;
		if (parentIsPlayer && SaveData) SaveData->chapterHealth = health;
	}
	return 0;
}

int TCombatStats::SetCurrentHealth(int n) {
	health = hiddenHealth = n;
	if (parentIsPlayer && SaveData) SaveData->chapterHealth = health;
	return 0;
}

int TCombatStats::ApplyDamage(int n) {
	const int before = health;
	hiddenHealth = health - n;
	health = hiddenHealth <= 0 ? 0 : hiddenHealth;
	if (parentIsPlayer && SaveData) SaveData->chapterHealth = health;
	totalDamageTaken += before - health;
	return 0;
}

int TCombatStats::BoostHealth(int percent, int amount) {
	const int before = health;
	health += amount == 0 ? GetPotionHealthBoostInt(percent) : amount;
	health = std::min(health, maxHealth);
	hiddenHealth = health;
	if (parentIsPlayer && SaveData) SaveData->chapterHealth = health;
	totalHealthPotionBoost += health - before;
	return 0;
}

int TCombatStats::GetPotionHealthBoostInt(int percent) const {
	const int p = percent + (parentIsPlayer && SaveData && SaveData->SkillIsActive(8) ? 15 : 0);
	return RoundToInt(maxHealth * p / 100.0);
}

int TCombatStats::VengeanceIsActive() const {
	if (!parentIsPlayer || maxHealth <= 0 || VengeanceDamage() <= 0) return 0;
	return static_cast<float>(health) / static_cast<float>(maxHealth) < 0.5f ? 1 : 0;
}

int TCombatStats::IsOverKill() const {
	return Player && Player->Combo >= Player->GetComboMin() && hiddenHealth < 0 ? 1 : 0;
}

int TCombatStats::GetOverkill() const {
	return IsOverKill() ? -hiddenHealth : 0;
}

int TCombatStats::SetMaxDefense(int n) {
	defense = maxDefense = n;
	return 0;
}

int TCombatStats::CalcDefense() {
	defense = maxDefense = 0;
	return 0;
}

int TCombatStats::GetPhysicalDefense() const {
	return defense + tempDefenseBuff;
}

int TCombatStats::GetMagicDefense() const {
	return tempMagicDefenseBuff;
}

int TCombatStats::SetWeapon(const std::shared_ptr<TWeapon>& card, int slot) {
	if (slot < 0 || slot >= MAX_WEAPONS) return 0;
	weapons[slot] = card;
	if (!card) return 0;
	card->y = y + WEAPON_CARD_Y;
	card->InitButton();
	return 0;
}

int TCombatStats::SetAllWeapons() {
	for (int slot = 0; slot < MAX_WEAPONS; ++slot)
		SetWeapon(weapons[slot], slot);
	return SetWeaponCoords();
}

int TCombatStats::SetWeaponCoords() {
	const int count = CountWeapons();
	const int step = count == 2 ? 122 : count == 3 ? 60 : count == 4 ? 40 : 120;
	float next = x + WEAPON_CARD_X;
	for (const std::shared_ptr<TWeapon>& weapon : weapons) {
		if (!weapon) continue;
		weapon->x = next;
		next += static_cast<float>(step);
	}
	return 0;
}

int TCombatStats::ClearWeapons() {
	for (std::shared_ptr<TWeapon>& weapon : weapons) {
		if (weapon) weapon->Unwear();
		weapon = nullptr;
	}
	return 0;
}

int TCombatStats::CountWeapons() const {
	return static_cast<int>(std::count_if(weapons.begin(), weapons.end(), [](const auto& w) { return w != nullptr; }));
}

std::shared_ptr<TWeapon> TCombatStats::GetWeaponByIndex(int index) const {
	return index >= 0 && index < MAX_WEAPONS ? weapons[index] : nullptr;
}

int TCombatStats::GetWeaponIndex(const std::shared_ptr<TWeapon>& card) const {
	for (int slot = 0; slot < MAX_WEAPONS; ++slot)
		if (card && weapons[slot] == card) return slot;
	return -1;
}

int TCombatStats::SetEnemyPointOfImpact(int slot, int px, int py) {
	if (slot >= 0 && slot < MAX_WEAPONS) enemyPointOfImpact[slot] = TPoint::Create(px, py);
	return 0;
}

float TCombatStats::GetMeleeCardGap() const {
	if (!currentWeapon || currentWeapon->consumable) return 0;
	const int slot = GetWeaponIndex(currentWeapon);
	return slot < 0 ? 0.0f : static_cast<float>(meleeCardGap[slot]);
}

int TCombatStats::ShrinkLargeCards() {
	for (const TWeaponSlots* slots : {&weapons, &consumable})
		for (const std::shared_ptr<TWeapon>& card : *slots)
			if (card) card->ResetScaleOnMO();
	return 0;
}

int TCombatStats::SetConsumable(const std::shared_ptr<TWeapon>& card, int n) {
	if (n < 1 || n > MAX_CONSUMABLES) return 0;
	consumable[n - 1] = card;
	if (!card) return 0;
	card->MoveTo(x + CONSUMABLE_CARD_X, y + CONSUMABLE_CARD_Y);
	card->InitButton();
	return 0;
}

int TCombatStats::FillCurrentConsumableSlots() {
	if (!parentIsPlayer || !SaveData || !SaveData->inventory) return 0;
	for (int n = 1; n <= MAX_CONSUMABLES; ++n)
		SetConsumable(std::dynamic_pointer_cast<TWeapon>(SaveData->inventory->GetGearInSlot(n)), n);
	return 0;
}

int TCombatStats::PositionCurrentConsumables() {
	const int count = CountCurrentConsumables();
	const int step = count == 2 ? 30 : count > 3 ? 20 : 25;
	int next = count == 2 ? 653 : count == 3 ? 643 : count == 4 ? 637 : 668;
	for (const std::shared_ptr<TWeapon>& card : consumable) {
		if (!card) continue;
		card->MoveTo(x + weaponPanelOffsetX + CONSUMABLE_CARD_X, y + next);
		next += step;
	}
	return 0;
}

int TCombatStats::CountCurrentConsumables() const {
	if (parentIsPlayer) return SaveData && SaveData->inventory ? SaveData->inventory->CountConsumables(1, 0, 0) : 0;
	return static_cast<int>(
	    std::count_if(consumable.begin(), consumable.end(), [](const auto& c) { return c != nullptr; }));
}

int TCombatStats::CountCurrentBombs() const {
	return static_cast<int>(
	    std::count_if(consumable.begin(), consumable.end(), [](const auto& c) { return c && c->IsBomb(); }));
}

int TCombatStats::GetEmptyEnemyGearSlot() const {
	for (int slot = std::min(consumablesLimit, MAX_CONSUMABLES) - 1; slot >= 0; --slot)
		if (!consumable[slot]) return slot + 1;
	return 0;
}

int TCombatStats::GetFrontConsumableIndex() const {
	for (int slot = MAX_CONSUMABLES - 1; slot >= 0; --slot)
		if (consumable[slot]) return slot;
	return -1;
}

int TCombatStats::GetConsumableIndex(int id) const {
	for (int slot = 0; slot < std::min(consumablesLimit, MAX_CONSUMABLES); ++slot)
		if (consumable[slot] && consumable[slot]->ID == id) return slot;
	return -1;
}

int TCombatStats::UpdateConsumableScaling() {
	for (const std::shared_ptr<TWeapon>& card : consumable)
		if (card) card->ManageScaleOnMO();
	return 0;
}

int TCombatStats::BackupCurrentConsumables() {
	backupConsumable = consumable;
	return 0;
}

int TCombatStats::RestoreCurrentConsumables() {
	if (!SaveData || !SaveData->inventory) return 0;
	TInventory& inventory = *SaveData->inventory;
	for (int slot = 0; slot < MAX_CONSUMABLES; ++slot) {
		const std::shared_ptr<TWeapon> card = consumable[slot];
		if (!card || card == backupConsumable[slot]) continue;
		card->Unwear();
		inventory.remove(card);
		consumable[slot] = nullptr;
	}
	// A consumable used in the lost hand was killed when its attack ended: a fresh card is made from its
	// template and worn in the same slot.
	for (int slot = 0; slot < MAX_CONSUMABLES; ++slot) {
		const std::shared_ptr<TWeapon> backup = backupConsumable[slot];
		if (!backup || std::find(inventory.begin(), inventory.end(), backup) != inventory.end()) continue;
		const std::shared_ptr<TWeapon> fresh = inventory.RestoreConsumable(*backup);
		backupConsumable[slot] = fresh;
		consumable[slot] = fresh;
	}
	return 0;
}

int TCombatStats::IsHastedNow() const {
	return hasted > 0 && hasted < 3 ? 1 : 0;
}

int TCombatStats::IsBuffed(int withCombo, int withHaste, int withOutfit, int withVengeance) const {
	for (int counter : {bleedBuff, defenseBuff, gunChargeBuff, gunDamageBuff, chargeBuff, damageBuff, pierceBuff,
	                    stunBuff, dodgeBuff, convertDamageToPhysicalDefenseBuff, convertDamageToMagicDefenseBuff})
		if (counter > 0) return 1;
	if (withCombo && comboBuff > 0) return 1;
	if (withHaste && hasted > 0) return 1;
	if (withOutfit && outfitBuffActive) return 1;
	return withVengeance && VengeanceIsActive() ? 1 : 0;
}

int TCombatStats::IsDebuffed(int ignoreCombo) {
	if (comboDebuff && !ignoreCombo) return 1;
	return attackDebuff > 0 || chargeDebuff > 0 || defenseDebuff > 0 || CountDisarmedWeapons() ? 1 : 0;
}

int TCombatStats::ClearAttackDebuff() {
	attackDebuff = attackDebuffPercent = 0;
	return 0;
}

int TCombatStats::ClearDefenseDebuff() {
	defenseDebuff = defenseDebuffPercent = 0;
	return 0;
}

int TCombatStats::ManageBuffs() {
	const auto countDown = [](int& counter) { return counter > 0 && --counter <= 0; };
	if (countDown(bleeding)) bleedingDamage = 0;
	if (countDown(poisoned)) poisonedDamage = 0;
	if (countDown(attackDebuff)) ClearAttackDebuff();
	if (countDown(defenseDebuff)) ClearDefenseDebuff();
	if (countDown(chargeDebuff)) ClearChargeDebuff();
	if (countDown(defenseBuff)) defenseBuffPercent = 0;
	if (countDown(chargeBuff)) ClearChargeBuff();
	if (countDown(damageBuff)) damageBuffPercent = 0;
	if (countDown(bleedBuff)) {
		bleedBuffPercent = 0;
		ApplyAlcoholChargeDebuff(TProperty::ALCOHOL_CHARGE_DEBUFF_PERCENT, TProperty::STATUS_EFFECT_TURNS);
	}
	return 0;
}

namespace {

// A temporary shield falls away at its owner's turn start, less the damage blocked last while a conversion runs.
int DropShield(int& shield, int conversion, int blocked) {
	if (shield <= 0) return 0;
	const int loss = shield - (conversion > 0 ? blocked : 0);
	shield -= loss;
	return loss;
}

} // namespace

int TCombatStats::StartTurn() {
	// The extra actions of haste come straight after the drink and start no turn of their own: shields and the
	// one-turn counters last through them and fall at the drinker's next real turn start.
	if (IsHastedNow()) return 0;
	const int physicalLoss = DropShield(tempDefenseBuff, convertDamageToPhysicalDefenseBuff, lastBlocked);
	if (physicalLoss > 0)
		CreateShieldTextParticle(static_cast<int>(x + 50 + xOff), static_cast<int>(y + 561),
		                         "-" + std::to_string(physicalLoss), TColor::Create(240, 200, 60));
	const int magicLoss = DropShield(tempMagicDefenseBuff, convertDamageToMagicDefenseBuff, lastBlocked);
	if (magicLoss > 0)
		CreateShieldTextParticle(static_cast<int>(x + 118 + xOff), static_cast<int>(y + 561),
		                         "-" + std::to_string(magicLoss), TColor::Create(0, 223, 255));
	for (int* counter : {&dodgeBuff, &convertDamageToPhysicalDefenseBuff, &convertDamageToMagicDefenseBuff})
		if (*counter > 0) (*counter)--;
	return 0;
}

int TCombatStats::ApplyAlcoholChargeDebuff(int, int) {
	return 0;
}

std::string TCombatStats::GetTurnText(int n, int actions) const {
	if (!GameText) return "";
	if (actions) return GameText->FindString(n == 1 ? "Tooltip Action" : "Tooltip Actions");
	return GameText->FindString(n == 1 ? "Tooltip Turn" : "Tooltip Turns");
}

// The single-precision fraction multiplies in double precision, so 70 percent of 5 rounds to 3, not 4.
int TCombatStats::GetRoundedBuff(int value, float fraction) {
	if (fraction >= 0) return RoundToInt(static_cast<double>(fraction) * value);
	return -RoundToInt(value * -static_cast<double>(fraction));
}

std::shared_ptr<TCombatStats> TCombatStats::GetOpponent() const {
	if (!parentIsPlayer) return Player ? Player->combatStats : nullptr;
	return GameScreen && GameScreen->enemy ? GameScreen->enemy->combatStats : nullptr;
}
