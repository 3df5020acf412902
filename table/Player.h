#pragma once
// TPlayer: the hero (global Player). It is the sprite drawn on the play screen and the holder of the run state of
// the hand in progress: combo and multiplier, undos and refreshes left, the hand's gold, coins and time, the tip
// flags and which ability slots were used. It also carries the profile header fields (name, chapter, play time).

#include "toolkit/Sprite.h"

#include <array>
#include <list>
#include <memory>
#include <string>

class TCombatStats;
class THUDPowerup;
class TAI;
class TProfile;
class TIntObject;

class TPlayer final : public TSprite {
public:
	// Hands that hold story items, read by the campaign code.
	static constexpr int STORY_ITEM_GROG_BOMB_HAND = 1;
	static constexpr int STORY_ITEM_WOLF_HAND = 2;
	static constexpr int STORY_ITEM_LUCKY_TORC_HAND = 4;
	static constexpr int STORY_ITEM_HARE_HAND = 4;
	static constexpr int STORY_ITEM_RABBIT_FOOT_HAND = 7;
	static constexpr int STORY_ITEM_AXE_HAND = 9;
	static constexpr int STORY_ITEM_CROW = 6;
	// The last multiplier slot (x5).
	static constexpr int MAX_MULTIPLIER_SLOT = 30;

	TPlayer();

	int Alive = 1;
	std::string Name;
	int Level = 1;
	int Unlocked = 1;
	int UnlockedBackup = 0;
	double TotalTimeTaken = 0;
	int levelGoldInTransit = 0;
	int levelGoldCollected = 0;
	int levelCoinsCollected = 0;
	float LevelTimeLeft = 0;
	float LevelTimeTaken = 0;
	int MultiplierStage = 0;
	std::array<float, MAX_MULTIPLIER_SLOT + 1> MultiplierValues{};
	std::array<std::string, MAX_MULTIPLIER_SLOT + 1> MultiplierText;
	int IncreaseMultiplierValue = 0, MultiplerStageTemp = 0;
	int UndosLeft = 0, RefreshesLeft = 0;
	int ComboMin = 6;
	int Combo = 0;
	int lastCombo = 0;
	int ComboEndedWithNoStockCards = 0;
	int bestCombo = 0;
	int bestEnemyCombo = 0;
	int storyItemFound = 0;
	int hasOwlVision = 0;
	int hasXrayStock = 0;
	std::shared_ptr<TCombatStats> combatStats;
	std::shared_ptr<TAI> ai;
	int aristocratMode = 0;
	int UndoTipShown = 0, WildcardTipShown = 0, JokerTipShown = 0;
	int UsedPowerup1 = 0, UsedPowerup2 = 0, UsedPowerup3 = 0;
	// The standing hero drawn once for the screens away from the table; null until prerendered.
	std::shared_ptr<TGameImage> inventoryModePreRender;

	int Draw() override;

	// Hand set-up and run state.
	virtual int CalcComboMin();
	virtual int CalcPassiveAbilityFlags();
	virtual int CalcRefreshesLeft();
	virtual int CalcUndosLeft();
	// Marks the first combo and the combos of 20 and 50 cards; any newly earned is stored and saved once.
	virtual int CheckComboAchievements();
	virtual int ClearCombo();
	virtual int ClearTipFlags();
	virtual int DefenseAndHealthAreVisible();
	virtual int GetComboMin();
	virtual int GetDuelModeStars();
	virtual int GetMultiplierBoost();
	virtual int GetMultiplierInProgress();
	virtual std::string GetMultiplierText(int slot);
	virtual int GetOverkillBonus();
	virtual int GetReducedGoldValue();
	virtual int GetStarBonusGold(int stars);
	virtual int GetStarsFromCardsRemaining();
	virtual int IncreaseCombo();
	virtual int InitNewLevelStats();
	virtual int IsTrainingLevel();
	// The hero wears his day clothes only for a training hand; his fall there is a quiet one.
	virtual int IsTrainingInDayClothes();
	virtual int LevelUpCharacter();
	virtual int LogGoldCollected(int amount, int checkGoal);
	// Marks the ability slot whose power-up this is as used in the hand.
	virtual int UsedPowerup(const std::shared_ptr<THUDPowerup>& powerup);
	virtual int LogCoinCollected(int amount, int coins);
	virtual int Manage();
	virtual int ManageTime();
	virtual int RestoreCombo();
	virtual int UpdateLevelEndData();
	virtual int UpdateTotals();

	// Gear questions (PlayerGear.cpp).
	virtual int CanEquipAbility();
	virtual int CanEquipConsumable();
	virtual int HasBoughtShuffleAtEndOfChapter2();
	virtual int HasCorrectDefense();
	virtual int IsArmed(int suit);

	// Positions.
	virtual int InitDuelModePosition();
	virtual int InitGameScreenPosition();
	virtual int InitInventoryPosition();
	virtual int InitStoryPosition(int right);

	// Drawing.
	virtual int DrawBankedCoins(float x, float y);
	virtual int DrawLevelCoins(float x, float y);
	virtual int DrawInventoryMode(int prerender, int ignored, int usePrerendered, const std::string& imageName);
	// Draws the standing hero once into a picture of his own, which the screens away from the table then draw.
	virtual int PrerenderInventoryMode(int ignored, const std::string& imageName);
	// The duel: the hero's figure, his panel, his weapon panel and his card behind the figure, in the duel colour.
	virtual int DrawDuelMode();
	virtual int DrawStats();
	virtual int DrawWeaponPanel(float dx);
	virtual int DrawCharacterCard();
	virtual int SetDuelModeColor();
	virtual std::string GetPlayerReadyFilename();

	// Profile and campaign (PlayerProgress.cpp).
	// Gives the starting items of a new profile and takes both snapshots when something was given.
	virtual int AddDefaultItemDrops();
	// Makes the hero's combat statistics anew and puts the worn items on him.
	virtual int Load();
	// The profile header into the hero (loading the profile first when `load` is set); 0 for no profile.
	virtual int ReadProfile(const std::shared_ptr<TProfile>& profile, int load);
	// The hero into the profile header, then the profile saved with its campaign block; 0 for no profile.
	virtual int WriteProfile(const std::shared_ptr<TProfile>& profile);
	virtual int ProfileGameOver(const std::shared_ptr<TProfile>& profile, int save);
	// Applies the won hand `SaveData.hand` of the hero's chapter to the hand map and, after the boss hand, to the
	// chapter map. A map file that cannot be found is a fatal error naming it.
	virtual int UnlockMapNodes();

private:
	// Draws a gold total as five digits with leading zeros in the HUD number font.
	int DrawGoldNumber(int gold, float x, float y);
	int PlaceAt(float x, float y, float scale);
};

inline std::shared_ptr<TPlayer> Player;

// What the last UnlockMapNodes did, for the map screen and the results overlay: the chapter was completed, the
// campaign was finished, the map opens the chapter's hands on arrival, the chapter newly opened (0 for none) and
// the IDs of the nodes to animate.
inline int ChapterCompletedFlag = 0;
inline int CampaignFinishedFlag = 0;
inline int ShowMiniMapFlag = 0;
inline int NewlyUnlockedChapter = 0;
inline std::list<std::shared_ptr<TIntObject>> NewlyUnlockedNodes;
