// The play screen's side of a duel: whether a hand is a duel, the enemy and the hero's duel set-up, the pre-duel
// panel, whose turn it is, and the three-part turn change with its status damage, stun, haste, buffs and the
// one-notch charging. The attack, hurt and counter-attack animations and the re-deal are in GameScreenDuelAnim.cpp.

#include "table/GameScreen.h"

#include "devtools/TestRun.h"
#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/EnemySpawnList.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "effects/DuelStateEffects.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/InputHelpers.h"
#include "shell/LogFile.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/GameText.h"
#include "toolkit/Sprite.h"

namespace {

std::shared_ptr<TEnemySpawnData> CurrentEncounter() {
	if (!EnemySpawnList || !Player || !SaveData) return nullptr;
	return EnemySpawnList->GetDataForHand(Player->Level, SaveData->hand);
}

std::string Text(const std::string& key) {
	return GameText ? GameText->FindString(key) : key;
}

} // namespace

int TGameScreen::CalcDuelModeBasedOnHand() {
	duelMode = 0;
	PreDuelDialogShowing = 1;
	PreDuelDialogSlidingOff = 0;
	PreduelTipsShown = 0;
	if (CurrentEncounter()) duelMode = 1;
	SetPreDuelButtonCaptions();
	if (DuelButton) DuelButton->Active = DuelButton->visible = 1;
	if (EquipButton) EquipButton->Active = EquipButton->visible = 1;
	return 1;
}

int TGameScreen::SetPreDuelButtonCaptions() {
	if (!DuelButton) return 0;
	DuelButton->SetupCaption(Text(duelMode ? "Button Duel" : "Button Play"), nullptr, nullptr, nullptr, FontButtonSmall,
	                         nullptr);
	if (EquipButton)
		EquipButton->SetupCaption(Text("Button Equip"), nullptr, nullptr, nullptr, FontButtonSmall, nullptr);
	return 1;
}

int TGameScreen::LoadEnemy() {
	if (!duelMode) return 0;
	const std::shared_ptr<TEnemySpawnData> row = CurrentEncounter();
	if (!row) return 0;
	const std::shared_ptr<TEnemy> previous = enemy;
	enemy = std::make_shared<TEnemy>();
	enemy->Init();
	const int reuseGraphics = DuelTestRunOn() && previous && previous->combatStats;
	if (reuseGraphics) enemy->CopyGraphics(*previous);
	if (previous) previous->Kill();
	enemy->x = static_cast<float>(VirtualWidth - 400);
	enemy->y = static_cast<float>(CHARACTER_CARD_Y);
	TCombatStats& stats = *enemy->combatStats;
	stats.Init(enemy->x, enemy->y, 0);
	if (!reuseGraphics) enemy->LoadGraphics(row->name);
	if (!duelModeEnemyCard && ImageBank) duelModeEnemyCard = ImageBank->Find("CharacterCard", 1);
	enemy->name = row->name;
	stats.name = Text("Name " + row->displayName);
	enemy->CopySpawnData(*row);
	enemy->InitStats(row->displayName);
	stats.SetWeaponCoords();
	stats.FillOutfitProperties();
	stats.CalcSuitTrainingIcons();
	stats.DechargeAllWeapons();
	stats.ClearAllTemporaryWeaponEffects();
	stats.CheckStartFullyChargedProperty();
	stats.PositionCurrentConsumables();
	stats.LoadDynamicParticleImages();
	// The second hand of the first chapter teaches the duel: the enemy's first strike is ready at once.
	if (Player && Player->Level == 1 && SaveData && SaveData->hand == 2)
		if (const std::shared_ptr<TWeapon> first = stats.GetWeaponByIndex(0)) first->FullyCharge();
	enemy->ai->PlanNextTurn();
	ShowEndTurnButton(1);
	return 1;
}

int TGameScreen::LoadEnemyMusic() {
	if (!duelMode || !Game) return 0;
	const std::shared_ptr<TEnemySpawnData> row = CurrentEncounter();
	if (!row || row->musicName.empty()) return 0;
	return Game->MusicLoad(row->musicName + ".ogg", 1);
}

int TGameScreen::LoadDuelModePlayer() {
	if (!duelMode || !Player) {
		duelModeDisplayInEditor = 0;
		return 0;
	}
	if (ImageBank) duelModePlayerCard = ImageBank->Find("CharacterCard", 1);
	if (!Player->combatStats) Player->combatStats = std::make_shared<TCombatStats>();
	TCombatStats& stats = *Player->combatStats;
	stats.Init(0, static_cast<float>(CHARACTER_CARD_Y), 1);
	stats.FillOutfitProperties();
	Player->InitDuelModePosition();
	stats.name = Text("Name PlayerReady");
	stats.CalcDefense();
	stats.CalcComboReduced();
	stats.SetAllWeapons();
	stats.CalcSuitTrainingIcons();
	stats.FillCurrentConsumableSlots();
	stats.PositionCurrentConsumables();
	stats.LoadDynamicParticleImages();
	stats.DechargeAllWeapons();
	stats.ClearAllTemporaryWeaponEffects();
	stats.CheckStartFullyChargedProperty();
	if (SaveData && SaveData->inventory) SaveData->inventory->ChangeDraggable(0);
	duelModeDisplayInEditor = 1;
	return 1;
}

int TGameScreen::ShowPreduelTips() {
	if (PreduelTipsShown) return 0;
	PreduelTipsShown = 1;
	if (DuelTestRunOn() || !Tutorial || !Player || !SaveData || SaveData->CurrentChapterIsComplete()) return 0;
	const int chapter = Player->Level, hand = SaveData->hand;
	// The first duels teach the Duel button, later ones the enemy's stats panel, and the first hand that asks for
	// a defence the Equip button (unless the hand was restarted, when the player has already seen it).
	if (chapter == 1 && (hand == 1 || hand == 2)) return Tutorial->ShowDuelButtonTip();
	if ((chapter == 2 && hand == 6) || (chapter == 3 && (hand == 4 || hand == 8))) return Tutorial->ShowStatsPanelTip();
	if (chapter == 3 && hand == 3 && HandResetCounter == 0) return Tutorial->ShowEquipButtonTip(1, 0, 0, 0, 0);
	return 0;
}

int TGameScreen::StartDuel(int startKind) {
	if (!DuelTestRunOn() && ShowWrongDefenseMessage()) return 0;
	duelModePlayersTurn = startKind == 2 ? 0 : 1;
	if (LogFile) LogFile->LogDuelStart();
	HidePreDuelDialog();
	if (enemy && enemy->combatStats) enemy->combatStats->InfoPanelHide();
	return 1;
}

int TGameScreen::HidePreDuelDialog() {
	PreDuelDialogShowing = 0;
	PreDuelDialogSlidingOff = 1;
	preDuelSlideCounter = Game->CalcAnimLength(introAnimPhase2Start);
	if (IntroAnim) {
		IntroAnim->Start();
		IntroAnim->Counter = preDuelSlideCounter;
	}
	// A worn Crow puts a joker into an empty fan, which then slides in with the worn abilities.
	if (Level->AddBonusWildCards()) Level->SetWildcardsOffsetY(GetPowerupIntroY());
	Level->cardList->RemoveRandomCards();
	if (Tutorial) Tutorial->FadeTips(0);
	ShrinkLargeCards();
	return 1;
}

int TGameScreen::IsPlayersTurn() {
	return duelMode == 0 || duelModePlayersTurn == 1;
}

std::shared_ptr<TCombatStats> TGameScreen::GetCurrentCombatStats() {
	if (duelModePlayersTurn || !enemy) return Player->combatStats;
	return enemy->combatStats;
}

std::shared_ptr<TCombatStats> TGameScreen::GetNonCurrentCombatStats() {
	if (!duelModePlayersTurn) return Player->combatStats;
	return enemy ? enemy->combatStats : nullptr;
}

float TGameScreen::DuelModeGetPan(int target) {
	const int heroSide = (duelModePlayersTurn != 0) == (target == 0);
	return heroSide ? -0.5f : 0.5f;
}

int TGameScreen::DuelModeGetPlayerWon() {
	if (!Player || !Player->combatStats || !enemy || !enemy->combatStats) return 0;
	const int hero = Player->combatStats->health, foe = enemy->combatStats->health;
	if (hero == foe || hero <= 0) return -1;
	if (foe <= 0) return 1;
	return hero > foe ? 1 : -1;
}

int TGameScreen::CharacterIsDead() {
	const int heroDead = Player && Player->combatStats && Player->combatStats->health <= 0;
	const int enemyDead = enemy && enemy->combatStats && enemy->combatStats->health <= 0;
	if (!heroDead && !enemyDead) return 0;
	if (duelMode && DuelTestRunOn()) return TestRun->DuelEnded();
	if (duelMode) {
		ShowEndTurnButton(0);
		EndHand();
	}
	return 1;
}

int TGameScreen::EndTurn() {
	if (!duelMode) return 0;
	GameFlushKeys();
	ShowEndTurnButton(0);
	if (EndTurnButton) EndTurnButton->ClearClick();
	SetUndoButtonState(0);
	ShrinkLargeCards();
	if (Tutorial) Tutorial->FadeTips(1);
	// A free Refresh keeps the combo, and so its panel.
	if (ComboPanelIsVisible() && !RefreshKeepsTurn()) {
		// End Combo goes for good and the stock card under it is freed: the turn change draws it next; End Hand
		// stays hidden, as a duel ends only with a fallen side.
		HideComboPanel(1);
		// The combos of a test run's computer player earn the player nothing.
		if (duelModePlayersTurn && Player && !DuelTestRunOn()) Player->CheckComboAchievements();
	}
	if (Player) Player->ComboEndedWithNoStockCards = 0;
	int counterEnded = 0;
	if (duelModeCounterAttack) {
		StopDuelModeCounterAttack();
		counterEnded = 1;
	}
	// A turn kept, by haste or by a free Refresh, is not one more turn taken: the stars count the turns given up.
	const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats();
	if (duelModePlayersTurn && mover && !mover->IsHastedNow() && !RefreshKeepsTurn()) duelModePlayerTurnsTaken++;
	if (CharacterIsDead()) return 1;
	if (!counterEnded && ManageDuelModeCounterAttack()) return 1;
	if (ManageDuelModeStatusEffect()) return 1;
	return EndTurnPart2();
}

int TGameScreen::EndTurnPart2() {
	ManageDuelModeBuffs();
	const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats();
	int passes = 1;
	// A free Refresh keeps the turn without using up one of haste's extra actions: the count stays as it was.
	if (RefreshKeepsTurn()) {
		passes = 0;
	} else if (mover && mover->hasted > 0) {
		mover->hasted--;
		if (mover->IsHastedNow()) passes = 0;
	}
	if (!duelModePlayersTurn && enemy && enemy->ai) enemy->ai->PlanNextTurn();
	oldDuelModePlayersTurn = duelModePlayersTurn;
	if (passes) {
		duelModePlayersTurn = duelModePlayersTurn ? 0 : 1;
		if (ManageDuelModeStun()) return 1;
	}
	return EndTurnPart3();
}

int TGameScreen::EndTurnPart3() {
	if (!duelModePlayersTurn && enemy && enemy->ai) enemy->ai->PointHandAtEnemy();
	const std::shared_ptr<TCard> top = Level->cardList->GetTopStockCard();
	const int redeal = duelModeRefreshDueToRefreshButton || !top;
	// The re-deal of a free Refresh is no turn change: the hero's turn does not start again when the cards are down.
	if (redeal) StartDuelModeRefreshLayout(RefreshKeepsTurn() ? 0 : 1);
	if (!duelModePlayersTurn) DuelModeChargeWeaponsOneNotch(top);
	if (redeal) {
		Level->cardList->FadeOutCards();
		return 1;
	}
	Level->DrawCardFromStock(0);
	if (duelModePlayersTurn) DuelModeChargeWeaponsOneNotch(top);
	return 1;
}

int TGameScreen::FreeRefreshSkill() const {
	return SaveData && SaveData->SkillIsActive(16) ? 1 : 0;
}

int TGameScreen::RefreshKeepsTurn() const {
	return duelModeRefreshDueToRefreshButton && FreeRefreshSkill() ? 1 : 0;
}

int TGameScreen::StartDuelModeNextTurn() {
	if (!duelMode) return 0;
	const int newTurn = !duelModeRefreshingLayout || duelModeRefreshDueToEndTurn;
	if (!duelModePlayersTurn) {
		if (enemy && enemy->combatStats && newTurn) enemy->combatStats->StartTurn();
		if (enemy && enemy->ai) enemy->ai->StartTurn();
	} else {
		if (newTurn && Player && Player->combatStats) Player->combatStats->StartTurn();
		if (newTurn) duelModeCurrentTurn = duelModePlayerTurnsTaken + 1;
	}
	FlushInput();
	ShowEndTurnButton(1);
	duelModeCharacterAttacked = 0;
	if (TestRun) TestRun->HeroTurnStarted();
	return 1;
}

int TGameScreen::DuelModeChargeWeaponsOneNotch(const std::shared_ptr<TCard>& card) {
	if (!duelModePlayersTurn) {
		if (enemy && enemy->combatStats) enemy->combatStats->ChargeWeaponsWithSuit(-1, 1, 0);
		return 1;
	}
	if (!card || !SaveData || !SaveData->SkillIsActive(11) || !Player || !Player->combatStats) return 0;
	CreateWeaponChargeEffect(card);
	Player->combatStats->ChargeWeaponsWithSuit(card->suit, 1, 0);
	return 1;
}

int TGameScreen::ManageDuelModeBuffs() {
	const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats();
	if (!mover || mover->IsHastedNow()) return 0;
	mover->ManageBuffs();
	mover->ManageDisarm();
	return 1;
}

int TGameScreen::ManageDuelModeStun() {
	const std::shared_ptr<TCombatStats> mover = GetCurrentCombatStats();
	if (!mover || mover->stunned <= 0) return 0;
	mover->stunned--;
	if (ManageDuelModeStatusEffect()) {
		duelModeStunned = 1;
		return 1;
	}
	DuelModeFinishStun();
	return 0;
}

int TGameScreen::DuelModeFinishStun() {
	ManageDuelModeBuffs();
	duelModePlayersTurn = duelModePlayersTurn ? 0 : 1;
	return 1;
}

int TGameScreen::RechargeAbilities() {
	if (!SaveData || !SaveData->inventory) return 0;
	for (const TCollectibleCardPtr& item : *SaveData->inventory) {
		const auto* ability = dynamic_cast<const TAbility*>(item.get());
		if (!ability || ability->AbilityType != TAbility::TYPE_ACTIVE || !item->wearing) continue;
		item->FullyCharge();
		item->ShowFullyChargedEffect();
	}
	return 0;
}

int TGameScreen::AttackOrHurtAnimRunning() const {
	return (duelModeAttackAnim && duelModeAttackAnim->Active) || (duelModeHurtAnim && duelModeHurtAnim->Active) ? 1 : 0;
}

int TGameScreen::LoadGoSprite() {
	Go = TSprite::Create(ImageBank->Find(duelMode ? "Fight" : "Play", 0), 0, 0);
	Go->Centre();
	Go->y -= 100;
	Vs = nullptr;
	if (duelMode) {
		if (const std::shared_ptr<TGameImage> vs = ImageBank->Find("VS", 1)) {
			Vs = TSprite::Create(vs, 0, 0);
			Vs->Centre();
			Vs->y -= 100;
		}
	}
	return 1;
}
