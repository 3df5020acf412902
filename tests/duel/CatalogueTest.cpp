/*
 * Checks the library of collectible card templates and the copies made from them. The library is
 * compared row by row with a golden text table, for which the helpers write a template in the
 * table's own format. The other tests look templates up by ID, make copies or bare probes from
 * them, and check their charge, texts, kinds, prices and shared data. Abilities are also checked
 * against the global HUD powerups they are tied to, whose state carries over from one step of a
 * test to the next.
 */
#include "tests/duel/DuelFixture.h"

#include "tests/support/ItemAssets.h"

#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/Gold.h"
#include "duel/Weapon.h"
#include "table/HUDPowerup.h"
#include "table/Player.h"
#include "toolkit/GameText.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class CatalogueTest : public DuelTest {};

// Splits a table row at its bars and keeps empty fields. std::getline yields nothing after a final
// bar, so "a|b|" would give two fields; the extra push makes it three. A weapon without properties
// ends in such a bar, and its field count must still come out right.
std::vector<std::string> Fields(const std::string& line) {
	std::vector<std::string> fields;
	std::stringstream stream(line);
	std::string field;
	while (std::getline(stream, field, '|'))
		fields.push_back(field);
	if (!line.empty() && line.back() == '|') fields.emplace_back();
	return fields;
}

// Writes the properties as id:value:damage:comboRequired, joined by commas in list order, so a
// changed order counts as a mismatch too. An empty list gives an empty string, but the list itself
// must exist.
std::string PropertiesOf(const TCollectibleCard& card) {
	std::string text;
	for (const TPropertyPtr& p : *card.properties)
		text += (text.empty() ? "" : ",") + std::to_string(p->id) + ":" + std::to_string(p->value) + ":" +
		        std::to_string(p->damage) + ":" + std::to_string(p->comboRequired);
	return text;
}

// One template written as its row of the catalogue's golden table.
std::string RowOf(const TCollectibleCard& card) {
	// Gold and abilities are tried first with pointer casts that may fail. Whatever is left must
	// be a weapon: the reference cast further down throws std::bad_cast for another kind.
	if (const auto* gold = dynamic_cast<const TGold*>(&card))
		return "gold|" + std::to_string(gold->ID) + "|" + gold->smallImageName + "|" + std::to_string(gold->gold);
	if (const auto* ability = dynamic_cast<const TAbility*>(&card)) {
		// The table names a powerup by its index in HUDPowerups, with -1 for none. The null test
		// in the loop keeps an ability without a powerup from matching an empty slot.
		int hud = -1;
		for (size_t n = 0; n < HUDPowerups.size(); ++n)
			if (ability->HUDPower && HUDPowerups[n] == ability->HUDPower) hud = static_cast<int>(n);
		return "ability|" + std::to_string(ability->ID) + "|" + ability->smallImageName + "|" +
		       std::to_string(ability->AbilityType) + "|" + std::to_string(ability->chargeMax) + "|" +
		       std::to_string(hud) + "|" + std::to_string(ability->price);
	}
	const auto& w = dynamic_cast<const TWeapon&>(card);
	const std::string point =
	    w.pointOfImpact ? std::to_string(w.pointOfImpact->X) + "," + std::to_string(w.pointOfImpact->Y) : "";
	// The order of the pushes is the table's column order. Two fields here, fourteen numbers, four
	// strings and the price put nameOverride at index 21, and the properties close the row as the
	// 26th field.
	std::vector<std::string> fields{std::to_string(w.ID), w.smallImageName};
	for (int n : {w.enemyWeapon, w.suit, w.chargeMax, w.damage, w.stanceType, w.ranged, w.consumable, w.potion,
	              w.potionPower, w.damageType, w.damageSubType, w.hurtLength, w.hurtDelay, w.criticalDelay})
		fields.push_back(std::to_string(n));
	for (const std::string& s : {w.useSoundName, w.impactSoundName, w.equipSoundName, point})
		fields.push_back(s);
	fields.push_back(std::to_string(w.price));
	fields.push_back(w.nameOverride);
	fields.push_back(w.textLabelOverride);
	fields.push_back(w.loreLabelOverride);
	fields.push_back(std::to_string(w.modifier));
	fields.push_back(PropertiesOf(w));
	std::string row;
	for (size_t n = 0; n < fields.size(); ++n)
		row += (n ? "|" : "") + fields[n];
	return row;
}

TEST_F(CatalogueTest, EveryTemplateMatchesTheCatalogueTableInOrder) {
	std::ifstream golden(std::string(KARNWYTH_SOURCE_DIR) + "/tests/fixtures/duel/catalogue.txt");
	std::vector<std::string> rows;
	for (std::string line; std::getline(golden, line);)
		if (!line.empty() && line[0] != '#') rows.push_back(line);
	// Both counts must hold before the loop, which advances through the rows once per template
	// with no end check of its own. A table that cannot be opened gives no rows and stops here as
	// well.
	ASSERT_EQ(rows.size(), 87u);
	ASSERT_EQ(CollectibleCardList->library.size(), 87u);
	std::set<int> ids;
	auto expected = rows.begin();
	for (const TCollectibleCardPtr& item : CollectibleCardList->library) {
		// insert reports false in second when the ID is already in the set, which is how a
		// duplicate shows.
		EXPECT_TRUE(ids.insert(item->ID).second) << "ID " << item->ID << " twice";
		EXPECT_EQ(item->isTemplate, 1) << item->ID;
		EXPECT_EQ(item->sortID, item->ID);
		std::string want = *expected++;
		// The table names the key of an overridden name; the template holds the text it looks up.
		std::vector<std::string> fields = Fields(want);
		// The count of 26 picks out weapon rows, since gold has 4 fields and abilities 7, and so
		// guards the access to index 21. The row is then joined again with the looked-up text in
		// place of the key.
		if (fields.size() == 26 && !fields[21].empty()) {
			fields[21] = GameText->FindString(fields[21]);
			want.clear();
			for (size_t n = 0; n < fields.size(); ++n)
				want += (n ? "|" : "") + fields[n];
		}
		EXPECT_EQ(RowOf(*item), want);
	}
}

// The second argument decides what a missing ID does: with 0 the lookup quietly returns null, with
// 1 it shows a message and throws. Template 1003 also shows that a TGold object can be a wildcard
// and not count as gold.
TEST_F(CatalogueTest, TemplatesAreFoundByIdAndAMissingOneEndsTheGameOnlyWhenAskedTo) {
	auto joker = std::dynamic_pointer_cast<TGold>(CollectibleCardList->GetTemplate(1003, 1));
	ASSERT_TRUE(joker);
	EXPECT_TRUE(joker->IsWildCard());
	EXPECT_FALSE(joker->IsGold());
	EXPECT_EQ(CollectibleCardList->GetTemplate(509, 0), nullptr);
	EXPECT_TRUE(messages.empty());
	EXPECT_ANY_THROW(CollectibleCardList->GetTemplate(600, 1));
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_EQ(messages[0], "Could not find card template 600 in the collectible card library!");
}

// Item 200 appears from chapter 3 and needs the potions flag; item 100 appears from chapter 4 and
// needs the bombs flag. The order matters as well: 200 comes before 100.
TEST_F(CatalogueTest, RandomStoryGearUnlocksByChapter) {
	struct Case {
		int chapter, bombs, potions;
		std::vector<int> ids;
	};
	for (const Case& c : {Case{2, 1, 1, {}}, Case{3, 1, 1, {200}}, Case{4, 1, 1, {200, 100}},
	                      Case{11, 1, 1, {200, 100}}, Case{3, 1, 0, {}}, Case{4, 1, 0, {100}}, Case{4, 0, 1, {200}}}) {
		Player->Level = c.chapter;
		std::vector<int> got;
		for (const TGearChapterDataPtr& gear : CollectibleCardList->GetUnlockedGearList(c.bombs, c.potions))
			got.push_back(gear->ID);
		EXPECT_EQ(got, c.ids) << "chapter " << c.chapter << " bombs " << c.bombs << " potions " << c.potions;
	}
}

TEST_F(CatalogueTest, ACopyTakesItsTemplatesNumbersTextsAndPicturesAndStartsFull) {
	std::shared_ptr<TWeapon> club = CopyOf(300, 0);
	EXPECT_EQ(club->name, GameText->FindString("weaponArt_club"));
	EXPECT_FALSE(club->name.empty());
	EXPECT_EQ(club->GetLargeImageName(), "weaponArt_meleeAttack");
	EXPECT_FALSE(club->itemText.empty());
	EXPECT_FALSE(club->lorePart1.empty());
	EXPECT_EQ(club->chargeCurrent, 3);
	EXPECT_EQ(club->chargeMax, 3);
	EXPECT_TRUE(club->IsCharged());
	// One use spends the whole charge, from 3 to 0, not a single point.
	club->Use();
	EXPECT_EQ(club->chargeCurrent, 0);

	// A text label given to the copy changes only its rules text.
	std::shared_ptr<TWeapon> relabelled = CopyOf(2, 0, "weaponArt_club");
	EXPECT_EQ(relabelled->name, GameText->FindString("weaponArt_meleeAttack"));
	EXPECT_EQ(relabelled->itemText, club->itemText);
	EXPECT_NE(relabelled->lorePart1, club->lorePart1);

	std::shared_ptr<TWeapon> knife = CopyOf(102);
	EXPECT_EQ(knife->glowWhenCharged, 0);
	// Equal pointers: the copy refers to its template's point of impact and has none of its own.
	EXPECT_EQ(knife->pointOfImpact, std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(102, 1))->pointOfImpact);
	EXPECT_EQ(CopyOf(101)->modifier, 5);
}

TEST_F(CatalogueTest, RulesTextTakesTheDamageThePotionPowerAndTheFirstPropertyNumber) {
	(*GameText)["TEST ITEM_TEXT"] = {"Deals *D*, *X* and *X* again, for *T* turns"};
	(*GameText)["TEST ITEM_LORE"] = {"*D* stays, *X* goes"};
	struct Case {
		int id;
		std::string text, lore;
	};
	// A weapon shows its first property's combo, a consumable its first value above 0.
	for (const Case& c : {Case{26, "Deals 7, 10 and 10 again, for 3 turns", "*D* stays, 10 goes"},
	                      Case{105, "Deals 0, 30 and 30 again, for 3 turns", "*D* stays, 30 goes"},
	                      Case{200, "Deals 25, *X* and *X* again, for 3 turns", "*D* stays, *X* goes"},
	                      Case{207, "Deals 0, 50 and 50 again, for 5 turns", "*D* stays, 50 goes"},
	                      Case{107, "Deals 0, 100 and 100 again, for 2 turns", "*D* stays, 100 goes"}}) {
		// The probe takes the template's numbers but a label of the test's own. "Test Item" finds
		// the entries stored under the upper-case name with _TEXT and _LORE added. For 200 no
		// number fits *X*, so the mark stays in the text.
		auto from = std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(c.id, 1));
		TWeapon probe;
		probe.textLabelOverride = probe.loreLabelOverride = "Test Item";
		probe.ID = from->ID;
		probe.properties = from->properties;
		probe.consumable = from->consumable;
		probe.potion = from->potion;
		probe.potionPower = from->potionPower;
		probe.damage = from->damage;
		// The texts must be loaded before the marks in them can be replaced. The damage step
		// leaves the lore alone, which is why *D* is still there afterwards, while *X* is replaced
		// in both.
		probe.SetText();
		probe.InsertDamageValue();
		probe.InsertTextValues();
		ASSERT_EQ(probe.itemText.size(), 1u);
		EXPECT_EQ(probe.itemText[0], c.text) << c.id;
		EXPECT_EQ(probe.lorePart1[0], c.lore) << c.id;
	}
}

TEST_F(CatalogueTest, ACopyCannotChangeThePropertiesItSharesWithItsTemplate) {
	std::shared_ptr<TWeapon> orb = CopyOf(26);
	const auto from = CollectibleCardList->GetTemplate(26, 1);
	EXPECT_EQ(orb->properties, from->properties);
	// The property list is one object shared with the template, so an added entry would reach the
	// other holders too. The copy therefore refuses with null, and even Kill must leave the
	// template's two entries in place.
	EXPECT_EQ(orb->AddProperty(TProperty::ID_STUN, 100, 0, 0), nullptr);
	EXPECT_EQ(from->properties->size(), 2u);
	EXPECT_EQ(orb->GetProperty(TProperty::ID_STUN), nullptr);
	EXPECT_EQ(orb->GetPropertyValue(TProperty::ID_ENEMY_ATTACK_DEBUFF), 50);
	orb->Kill();
	EXPECT_EQ(from->properties->size(), 2u);
}

TEST_F(CatalogueTest, KindTestsSortTheWeaponsAndConsumables) {
	struct Case {
		int id, gun, melee, bomb, potion, debuff, fireBomb, buff;
	};
	// The kinds overlap: 100 is both a bomb and a fire bomb, 103 a bomb and a debuff, 205 a potion
	// and a buff. IDs 13 and 14 stand on either side of the change from melee to gun.
	for (const Case& c : {Case{1, 0, 1, 0, 0, 0, 0, 0}, Case{12, 0, 1, 0, 0, 0, 0, 0}, Case{13, 0, 1, 0, 0, 0, 0, 0},
	                      Case{14, 1, 0, 0, 0, 0, 0, 0}, Case{60, 1, 0, 0, 0, 0, 0, 0}, Case{100, 0, 0, 1, 0, 0, 1, 0},
	                      Case{102, 0, 0, 1, 0, 0, 0, 0}, Case{103, 0, 0, 1, 0, 1, 0, 0}, Case{107, 0, 0, 1, 0, 1, 0, 0},
	                      Case{200, 0, 0, 0, 1, 0, 0, 0}, Case{205, 0, 0, 0, 1, 0, 0, 1}, Case{209, 0, 0, 0, 1, 0, 0, 1}}) {
		auto w = std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(c.id, 1));
		EXPECT_EQ(w->IsGun(), c.gun) << c.id;
		EXPECT_EQ(w->IsMelee(), c.melee) << c.id;
		EXPECT_EQ(w->IsBomb(), c.bomb) << c.id;
		EXPECT_EQ(w->IsPotion(), c.potion) << c.id;
		EXPECT_EQ(w->IsDebuff(), c.debuff) << c.id;
		EXPECT_EQ(w->IsFireBomb(), c.fireBomb) << c.id;
		EXPECT_EQ(w->IsBuff(), c.buff) << c.id;
	}
	auto clarity = std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(209, 1));
	// The same potion gives opposite answers depending on the argument, so a caller must choose
	// the flag with care.
	EXPECT_EQ(clarity->IsGeneralBuff(0), 0);
	EXPECT_EQ(clarity->IsGeneralBuff(1), 1);
}

TEST_F(CatalogueTest, PricesSellForATenthAndNamesTrimAtTheFirstUnderscore) {
	TWeapon card;
	// A tenth is rounded to the nearest whole number with halves going up: 5 gives 0.5 and sells
	// for 1, 4 gives 0.4 and sells for 0.
	for (auto [price, sell] : {std::pair{5, 1}, {4, 0}, {2000, 200}, {1500, 150}, {0, 0}}) {
		card.price = price;
		EXPECT_EQ(card.GetSellPrice(), sell) << price;
	}
	EXPECT_EQ(TCollectibleCard::GetTrimmedName("activeAbilityArt_willowwisp"), "willowwisp");
	EXPECT_EQ(TCollectibleCard::GetTrimmedName("weaponArt_magicDefense_tree"), "magicDefense_tree");
	// Without an underscore the result is empty, not the full name.
	EXPECT_EQ(TCollectibleCard::GetTrimmedName("Joker"), "");
}

TEST_F(CatalogueTest, AnAbilityCopyStartsFullAndWearingLoadsItsParticleOnce) {
	auto from = std::dynamic_pointer_cast<TAbility>(CollectibleCardList->GetTemplate(400, 1));
	RegisterItemArt(400);
	RegisterItemArt(504);
	RegisterItemArt(403);
	std::shared_ptr<TAbility> wisp = TAbility::CreateAbility(*from, 1, 0);
	EXPECT_EQ(wisp->chargeCurrent, 40);
	EXPECT_EQ(wisp->HUDPower, HUDPowerups[0]);
	wisp->Wear(1);
	ASSERT_TRUE(wisp->ParticleImage);
	// The pointer is kept to show that wearing the ability again reuses the loaded image; an
	// equal-looking reload would fail the comparison.
	const auto first = wisp->ParticleImage;
	wisp->Wear(1);
	EXPECT_EQ(wisp->ParticleImage, first);
	wisp->Unwear();
	EXPECT_FALSE(wisp->ParticleImage);

	auto passive = TAbility::CreateAbility(*std::dynamic_pointer_cast<TAbility>(CollectibleCardList->GetTemplate(504, 1)), 1, 0);
	// Wearing 504 loads no particle image at all, unlike 400 above.
	passive->Wear(4);
	EXPECT_FALSE(passive->ParticleImage);
}

TEST_F(CatalogueTest, AnAbilityThatCannotFireKeepsItsCharge) {
	RegisterItemArt(403);
	auto from = std::dynamic_pointer_cast<TAbility>(CollectibleCardList->GetTemplate(403, 1));
	std::shared_ptr<TAbility> gale = TAbility::CreateAbility(*from, 1, 0);
	// The powerup is made busy first, so Use must return 0 before it spends the full charge of 50
	// or links the ability to the powerup.
	HUDPowerups[2]->isActive = 1;
	EXPECT_EQ(gale->Use(), 0);
	EXPECT_EQ(gale->chargeCurrent, 50);
	EXPECT_FALSE(HUDPowerups[2]->LinkedAbility) << "a refused start links nothing";
	// Idle, but with no hand on the table there is nothing to remove.
	HUDPowerups[2]->isActive = 0;
	EXPECT_EQ(gale->Use(), 0);
	EXPECT_EQ(gale->chargeCurrent, 50);
	EXPECT_FALSE(HUDPowerups[2]->LinkedAbility);
}

} // namespace
