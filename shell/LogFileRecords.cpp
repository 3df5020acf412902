// TLogFile: the record of one event: the fields every record begins with, then the event's own field groups.

#include "shell/LogFile.h"

#include "campaign/LevelCompleteScreen.h"
#include "campaign/TitleScreen.h"
#include "duel/Ability.h"
#include "duel/CollectibleCard.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/Clock.h"
#include "shell/DateTime.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/Profile.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Goal.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <algorithm>
#include <cmath>

namespace {

std::string ItemPictureName(const std::shared_ptr<TCollectibleCard>& card) {
	return card ? card->smallImageName : "";
}
// What a purchase cost, or what a sale paid.
int ItemPrice(const std::shared_ptr<TCollectibleCard>& card, int sold) {
	if (!card) return 0;
	return sold ? card->GetSellPrice() : card->price;
}
// Reads 0 while there is no save data or no inventory, so a record can be built at any stage of
// the start-up.
int ConsumableCount() {
	return SaveData && SaveData->inventory ? SaveData->inventory->CountConsumables(0, 0, 0) : 0;
}
// The pointer is borrowed from Player's combatStats and null when there is none: fetch it afresh
// for each record and don't keep it.
const TCombatStats* Hero() {
	return Player && Player->combatStats ? Player->combatStats.get() : nullptr;
}
const TCombatStats* Foe() {
	return GameScreen && GameScreen->enemy && GameScreen->enemy->combatStats ? GameScreen->enemy->combatStats.get()
	                                                                         : nullptr;
}
int HeroHealth() {
	return Hero() ? Hero()->health : 0;
}
// The hand's best multiplier: the slot its best combo reached on top of the hand's base.
int BestMultiplierSlot() {
	// With a minimum combo of 4 and a best combo of 6, reached is 3, so a base stage of 10 gives
	// slot 13. A best combo below the minimum leaves the base stage, and the sum is capped at 30.
	// Player is not checked here; the caller must do it.
	const int reached = Player->bestCombo - Player->GetComboMin() + 1;
	return reached <= 0 ? Player->MultiplierStage : std::min(Player->MultiplierStage + reached, 30);
}

// A name held by the title screen wins over the stored profile name, but only while a current
// profile exists.
std::string ProfileField() {
	if (!Game || !Game->CurrentProfile) return "UNKNOWN";
	if (TitleScreen && !TitleScreen->CurrentName.empty()) return TitleScreen->CurrentName;
	return Game->CurrentProfile->Name;
}

std::string ModeField() {
	if (!Game || !Game->CurrentProfile || !SaveData) return "N/A";
	if (SaveData->timer == 1) return "Hard";
	if (SaveData->timer == 2) return "Relaxed";
	return "Normal";
}

int GoldBalance() {
	return SaveData ? SaveData->goldCollected : 0;
}

int InDuel() {
	return GameScreen && GameScreen->duelMode ? 1 : 0;
}

} // namespace

// Starts _line afresh, writes the shared fields, then picks the event's own group by type. Nothing
// is written to the file here; Log saves the result. The pointers to game objects are checked on
// the way, because events are also logged at start-up and exit, when no hand is being played.
int TLogFile::BuildRecord(int type, int chapter, int hand, const std::shared_ptr<TCollectibleCard>& card,
                          const std::string& text, int value) {
	// A chapter or hand of 0 means "the current one": c and h fall back to the player's level and
	// the saved hand, or stay 0 without those objects. Cases that write chapter itself record the
	// argument just as it was passed.
	int c = chapter != 0 ? chapter : (Player ? Player->Level : 0);
	int h = hand != 0 ? hand : (SaveData ? SaveData->hand : 0);
	_line = "<record>";
	_AddField("Date", CurrentDate());
	_AddField("Time", CurrentTime());
	_AddField("Version", "V" + GameVersion);
	_AddField("Profile", ProfileField());
	_AddField("Mode", ModeField());
	_AddField("LogTypeNum", type);
	// The bounds check keeps a number outside the name table from indexing it: type 30 or -1 gets
	// an empty LogType, while LogTypeNum still shows the number.
	_AddField("LogType", type >= 0 && type < static_cast<int>(LogEventNames.size()) ? LogEventNames[type] : "");
	switch (type) {
	case 1:
		// Adds no field; it only sets the start that event 2 measures the session from.
		_startTime = static_cast<int>(plat::Millisecs());
		break;
	case 2:
		_AddField("TextValue", "Session Length");
		// Dividing by 1000.0 keeps the fraction of a second for RoundToInt; an integer division
		// would drop it first.
		_AddField("IntValue", RoundToInt((static_cast<int>(plat::Millisecs()) - _startTime) / 1000.0));
		break;
	case 8:
	case 9:
		_AddField("TextValue", ItemPictureName(card));
		// The comparison is the sold flag: 9 takes the sell price, 8 the purchase price.
		_AddField("IntValue", ItemPrice(card, type == 9));
		_AddField("Chapter", chapter);
		_AddField("Hand", "N/A");
		_AddField("TimePlayed", "0");
		_AddField("TotalGear", ConsumableCount());
		_AddField("GoldBalance", GoldBalance());
		break;
	case 10:
		_AddField("TextValue", text);
		_AddField("IntValue", value);
		_AddField("Chapter", chapter);
		_AddField("Hand", "N/A");
		break;
	case 20:
	case 28:
	case 29:
		_AddField("TextValue", type == 29 ? "potion" : "");
		// The health is turned into text because the other branch is a blank, which the int
		// overload could not write. Only event 29 fills these two fields.
		_AddField("IntValue", type == 29 ? std::to_string(HeroHealth()) : "");
		_AddField("Chapter", c);
		_AddField("Hand", h);
		break;
	case 22:
		_AddField("TextValue", ItemPictureName(card));
		_AddField("IntValue", "");
		_AddField("Chapter", c);
		_AddField("Hand", h);
		_AddField("TimePlayed", _GetLevelTimePlayed());
		_AddField("TotalGear", ConsumableCount());
		break;
	case 26:
	case 27:
		_AddField("TextValue", type == 27 ? ItemPictureName(card) : "");
		_AddField("IntValue", InDuel());
		_AddField("Chapter", c);
		_AddField("Hand", h);
		_AddField("TimePlayed", _GetLevelTimePlayed());
		break;
	case 23:
		_AddField("TextValue", "");
		_AddField("IntValue", Level && Level->cardList ? Level->cardList->CountTableau() : 0);
		_AddField("Chapter", c);
		_AddField("Hand", h);
		break;
	case 21:
		// LogDuelStart uses both forms: a slot's card gives its picture name, while the health
		// record has no card and gives its text. A value of -1 leaves IntValue out altogether.
		_AddField("TextValue", card ? ItemPictureName(card) : text);
		if (value != -1) _AddField("IntValue", value);
		_AddField("Chapter", chapter);
		_AddField("Hand", h);
		break;
	case 11:
		_AddLevelDetails(c, h, 1);
		break;
	case 14:
	case 15:
	case 16:
		// The 0 marks a hand that was not won, so GoldEarned reads 0 whatever the level-complete
		// screen holds.
		_AddLevelDetails(c, h, 0);
		break;
	case 12:
	case 13:
	case 24:
	case 25:
		_AddLevelDetails(c, h, 1);
		// Must follow the level fields, since it only adds to the line they began.
		_AddDuelDetails();
		break;
	case 17:
	case 19:
		_AddChapterDetails(0, c);
		break;
	case 18:
		_AddChapterDetails(1, c);
		break;
	// Other types, 0 or 3 for example, keep just the shared fields.
	default:
		break;
	}
	_line += "</record>";
	return 0;
}

// Each entry is a complete event 21 record with its own save, not a field of one big record.
// Without a hero the health record still goes out, with 0, and the weapons and consumables are
// skipped; the abilities come from the game screen and don't depend on the hero.
int TLogFile::LogDuelStart() {
	Log(21, 0, 0, nullptr, "Health", HeroHealth());
	if (const TCombatStats* hero = Hero()) {
		for (const auto& weapon : hero->weapons)
			if (weapon) Log(21, 0, 0, weapon, "", -1);
		for (const auto& consumable : hero->consumable)
			if (consumable) Log(21, 0, 0, consumable, "", -1);
	}
	if (GameScreen)
		for (const auto& ability : GameScreen->currentAbilities)
			if (ability) Log(21, 0, 0, ability, "", -1);
	return 0;
}

int TLogFile::_GetLevelTimePlayed() const {
	// The fallback of 5 ms a tick matches the 200 ticks a second that CreateGame sets.
	float msPerTick = Game && Game->FixedRateLogic ? Game->FixedRateLogic->MS : 5.0f;
	float ticks = Player ? Player->LevelTimeTaken : 0.0f;
	// Gives whole seconds, rounded down: 1530 ticks of 5 ms are 7650 ms, which gives 7.
	return static_cast<int>(std::floor(ticks * msPerTick)) / 1000;
}

// Describes one hand from the live table objects. The fields have the same names and order as the
// first fifteen of _AddChapterDetails, so change both together to keep the records comparable.
int TLogFile::_AddLevelDetails(int chapter, int hand, int won) {
	_AddField("TextValue", "");
	_AddField("IntValue", "");
	_AddField("Chapter", chapter);
	_AddField("Hand", hand);
	_AddField("TimePlayed", _GetLevelTimePlayed());
	_AddField("TotalGear", ConsumableCount());
	_AddField("GoldBalance", GoldBalance());
	_AddField("GoldEarned", won && LevelCompleteScreen ? LevelCompleteScreen->HandGoldTotal : 0);
	// Without a card list both card counts read 0, the same as for a cleared table.
	bool dealt = Level && Level->cardList;
	_AddField("CardsLeft", dealt ? Level->cardList->CountTableau() : 0);
	_AddField("StockLeft", dealt ? Level->cardList->CountStock() : 0);
	_AddField("BossDefeated", SaveData ? SaveData->chapterBossDefeated : 0);
	// The results keep hand h's stars in entry h - 1.
	bool storedHand = SaveData && hand >= 1 && hand <= TSaveData::HANDS_PER_CHAPTER_ENTRIES;
	// The range test comes before the index: hand 0 or one past the last entry gives a blank,
	// which differs from a real result of 0 stars.
	_AddField("Stars", storedHand ? std::to_string(SaveData->chapterStars[static_cast<size_t>(hand - 1)]) : "");
	_AddField("MaxCombo", Player ? Player->bestCombo : 0);
	// The Player test guards BestMultiplierSlot too, as that call is made only in the true branch.
	_AddField("MaxMultiplier", Player ? Player->GetMultiplierText(BestMultiplierSlot()) : "");
	_AddField("StoryItemFound", Player ? Player->storyItemFound : 0);
	return 0;
}

// Takes the chapter's totals from SaveData instead of the live hand; fields that make no sense for
// a whole chapter get fixed values such as "All" or "0".
int TLogFile::_AddChapterDetails(int success, int chapter) {
	_AddField("TextValue", "");
	_AddField("IntValue", "");
	_AddField("Chapter", chapter);
	_AddField("Hand", "All");
	_AddField("TimePlayed", "0");
	_AddField("TotalGear", ConsumableCount());
	_AddField("GoldBalance", GoldBalance());
	_AddField("GoldEarned", SaveData ? SaveData->chapterGold : 0);
	_AddField("CardsLeft", "0");
	_AddField("StockLeft", "0");
	_AddField("BossDefeated", SaveData ? SaveData->chapterBossDefeated : 0);
	int chapterStars = 0;
	// The chapter's stars are the sum over all its hand entries, so entries of 2, 3 and 1 give 6.
	if (SaveData)
		for (int stars : SaveData->chapterStars)
			chapterStars += stars;
	_AddField("Stars", chapterStars);
	_AddField("MaxCombo", SaveData ? SaveData->chapterMaxCombo : 0);
	_AddField("MaxMultiplier", Player && SaveData ? Player->GetMultiplierText(SaveData->chapterMaxMultiplierSlot) : "");
	_AddField("StoryItemFound", SaveData ? SaveData->chapterStoryItemFound : 0);
	_AddField("ChapterSuccess", success);
	return _AddGoalTargets();
}

int TLogFile::_AddDuelDetails() {
	// ChapterSuccess and the goal targets come first so that a duel record continues in the order
	// of a chapter record; the duel's own fields follow them.
	_AddField("ChapterSuccess", "N/A");
	_AddGoalTargets();
	const TCombatStats* hero = Hero();
	_AddField("StartingHealth", hero ? hero->startingHealth : 0);
	_AddField("DamageTaken", hero ? hero->totalDamageTaken : 0);
	_AddField("HealthBoost", hero ? hero->totalHealthPotionBoost : 0);
	_AddField("PlayerHealth", HeroHealth());
	_AddField("EnemyHealth", Foe() ? Foe()->health : 0);
	_AddField("TurnsTaken", GameScreen ? GameScreen->duelModePlayerTurnsTaken : 0);
	_AddField("CardsPlayed", Level ? Level->tableauCardsPlayed : 0);
	_AddField("LayoutRefreshes", GameScreen ? GameScreen->duelModeRefreshCount : 0);
	// The overkill counts only when the hand ended in a combo long enough to strike with it.
	const bool comboStrike = Player && Player->Combo >= Player->GetComboMin();
	_AddField("Overkill", comboStrike && Foe() ? Foe()->GetOverkill() : 0);
	return 0;
}

// No chapter sets a goal yet, so every target reads "0"; the goal kinds add their targets when they come.
int TLogFile::_AddGoalTargets() {
	// These names become the tags as they stand, in this order, for chapter and duel records
	// alike.
	for (const char* name : {"GoalBoss", "GoalStars", "GoalCombo", "GoalOverkill", "GoalGold", "GoalStoryItem"})
		_AddField(name, "0");
	return 0;
}
