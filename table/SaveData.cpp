/*
 * Puts the campaign progress back to that of a fresh profile and builds the skill tree that goes
 * with it. Init resets the plain values, then replaces the inventory, the shop list and both
 * snapshots with new objects. The tree is loaded from a text file and its nodes then get their
 * pictures, so ImageBank and SoundBank must exist before Init runs.
 */
#include "table/SaveData.h"

#include "campaign/GameState.h"
#include "duel/Inventory.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "table/Goal.h"
#include "toolkit/Color.h"
#include "toolkit/MapNodeList.h"

#include <array>
#include <utility>

namespace {

// The skill IDs 1..16 and the names of their node pictures.
constexpr std::array<const char*, TSaveData::MAX_SKILLS> SkillNodeNames{
    "First_01",     "CounterAttack_01",  "CounterAttack_02",   "Vengeance_01",     "Vengeance_02",
    "Combo_01",     "Combo_02",          "Potion_01",          "Convalescence_01", "ThePiercingBlade_01",
    "DrawPower_01", "PowerfulAttack_01", "PowerfulDefense_01", "SummonDefence_01", "NecromaticCharge_01",
    "Refresh_01"};

TSnapshotPtr MakeSnapshot(const std::string& name) {
	auto snapshot = std::make_shared<TSnapshot>();
	snapshot->name = name;
	snapshot->Init(0);
	return snapshot;
}

} // namespace

int TSaveData::Init() {
	PrintDebugLine("SaveData.Init");
	gaugeLevel = 0;
	showTips = 1;
	showBlood = 1;
	// The difficulty is taken from gameMode, so that must hold the wanted value before Init is
	// called.
	timer = gameMode;
	hand = goldCollected = recordCombo = recordOverkill = 0;
	chaptersUnlocked.fill(0);
	chaptersUnlocked[0] = 1;
	subLevelsUnlocked.fill(0);
	// The first hand of every chapter is open from the start (entries 0, 20, 40 up to 200); later
	// chapters stay closed through chaptersUnlocked.
	for (int entry = 0; entry < MAX_HANDS; entry += HANDS_PER_CHAPTER_ENTRIES)
		subLevelsUnlocked[entry] = 1;
	// Cleared before InitSkillTree, which opens skill 1 again; the other way round that skill
	// would stay locked.
	skillsUnlocked.fill(0);
	InitSkillTree();
	recordStars.fill(0);
	recordStarsHard.fill(0);
	recordStarsRelaxed.fill(0);
	ClearWildcards();
	ChapterGoalCount = 0;
	ClearChapterStats(0);
	ClearHandStats();
	if (inventory) inventory->Clear();
	// A new object, not just an emptied one: a pointer copied before this call still refers to the
	// old list.
	inventory = std::make_shared<TInventory>();
	itemDrops.fill(0);
	if (shopItemList) shopItemList->Clear();
	shopItemList = std::make_shared<TShopItemList>();
	characterLevel = 1;
	attributePointsToSpend = willpower = insight = guile = prosperity = finesse = luck = 0;
	maxHealth = 20;
	chapterHealth = maxHealth;
	consumablesSeen.fill(0);
	chapterSnapshot = MakeSnapshot("CHAPTER");
	handSnapshot = MakeSnapshot("HAND");
	return 0;
}

int TSaveData::InitSkillTree() {
	if (skillNodes) skillNodes->Kill();
	skillNodes = std::make_shared<TMapNodeList>();
	TMapNodeList& tree = *skillNodes;
	tree.Init(0, 0);
	tree.canClickCompleted = 0;
	tree.setClickedNodeIndex = 0;
	tree.highlightCurrentNode = 0;
	tree.soundMouseOver = SoundBank->Find("buttonMO");
	tree.soundInvalid = SoundBank->Find("InvalidClick");
	// These tree-wide pictures are replaced below for each of the 16 skills that has a node.
	tree.lockedNode = ImageBank->Find("skill_Refresh_01_disabled", 0);
	tree.unlockedNode = tree.unlockedNodeCurrent = ImageBank->Find("skill_Refresh_01_enabled", 0);
	tree.completedNode = tree.completedNodeCurrent = ImageBank->Find("skill_Refresh_01_activated", 0);
	tree.unlockedNodeColour = TColor::Create(249, 112, 37, 1.0f);
	tree.completedNodeColour = TColor::Create(150, 230, 230, 1.0f);
	tree.path = (Game ? Game->DataPrefix : std::string()) + "data/text/";
	tree.Load("skillnodes.txt");
	// Runs after Load because the nodes are looked up by ID; ID 1 takes "First_01" at index 0, ID
	// 16 "Refresh_01" at index 15.
	for (int id = 1; id <= MAX_SKILLS; ++id)
		InitSkillTreeNode(id, SkillNodeNames[id - 1]);
	tree.currentNodeIndex = 0;
	// Skill 1 is opened in both the record and its node, so the two agree.
	skillsUnlocked[0] = 1;
	if (TMapNodePtr first = tree.FindNodeByID(1)) first->unlocked = 1;
	return 0;
}

int TSaveData::InitSkillTreeNode(int id, const std::string& name) {
	TMapNodePtr node = skillNodes ? skillNodes->FindNodeByID(id) : nullptr;
	if (!node) return 0;
	node->lockedNode = ImageBank->Find("skill_" + name + "_disabled", 0);
	node->unlockedNode = node->unlockedNodeCurrent = ImageBank->Find("skill_" + name + "_enabled", 0);
	node->completedNode = node->completedNodeCurrent = ImageBank->Find("skill_" + name + "_activated", 0);
	return 0;
}

int TSaveData::ClearWildcards() {
	// Empty is -1 because 0 is a joker's value.
	wildcards.fill(-1);
	return 0;
}
