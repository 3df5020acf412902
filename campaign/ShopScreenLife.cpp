// The shop's life: opening on the right tab with the right stock, switching tabs, and leaving with everything
// written to the profile.

#include "campaign/ShopScreen.h"

#include "campaign/GameDialogs.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/LevelDialogs.h"
#include "campaign/MapScreen.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Snapshot.h"
#include "table/Tutorial.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/Font.h"
#include "toolkit/Menu.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/SineCounter.h"
#include "toolkit/ToolTip.h"

#include <tuple>

namespace {

constexpr int FIRST_ABILITIES_CHAPTER = 8, SECOND_ABILITIES_CHAPTER = 10;

} // namespace

int TShopScreen::Open(const std::shared_ptr<TScreen>& returnTo, int newStock) {
	if (!ShopScreen || !Game) return 0;
	ShopScreen->Destination = returnTo;
	ShopScreen->showShopMessage = newStock ? 1 : 0;
	Game->DestinationTScreen = ShopScreen;
	if (Game->GameFade) Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, nullptr, 0, 0, nullptr);
	return 1;
}

int TShopScreen::Load() {
	name = "shop";
	// The results of a chapter's last hand ask for the new chapter's stock and message on their own screen.
	if (LevelCompleteScreen && LevelCompleteScreen->ShowShopMessage) showShopMessage = 1;
	if (Game && Game->LoadingScreen) Game->LoadingScreen->DrawLoading(1);
	// Between the hands of a chapter, or when equipping before a duel, the shop lets the hero wear items but sells
	// nothing.
	shopClosed = (GameScreen && Destination == GameScreen) || (SaveData && SaveData->hand > 0) ? 1 : 0;
	LoadImages();
	// The map plays the title's music already; any other way in starts it.
	if (Game && !(MapScreen && Game->LastTScreen == MapScreen)) Game->MusicLoad("title.ogg", 1);
	if (Game) Game->FadeMusic = 0;
	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
	ScrollMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
	for (const auto& [arrow, picture, x] : {std::tuple{"left", "shoparrowL", 608}, std::tuple{"right", "shoparrowR", 1258}}) {
		auto button = ScrollMenu->AddQuickAuto(picture, arrow);
		if (!button) continue;
		button->MoveTo(static_cast<float>(x), 910);
		button->SetBoundingBox(6, 6, 62, 66, 0, 1);
		button->SetFixedGlowOnMO(0.2f, 0.007f, 0);
		button->ClickWhenDown = 1;
	}
	if (auto close = Menu->AddQuickAuto("close", "close")) close->MoveTo(static_cast<float>(VirtualWidth - close->w - 2), 2);
	LoadScrollbar();
	LoadTabs();
	mode = lastInventoryMode = MODE_WEAPONS;
	SetInitialMode();
	if (!SaveData || !SaveData->inventory) return 1;
	newLevelUp = SaveData->attributePointsToSpend > 0 ? 1 : 0;
	for (const CardPtr& card : *SaveData->inventory) {
		card->Draggable = 1;
		card->parentIsPlayer = 1;
	}
	// Nothing of the last hand carries into the shop: no card value for the weapons that strike with it, every
	// weapon and ability full, and no poison or disarm left on a weapon.
	LastPlayedCardValue = 0;
	SaveData->inventory->FullyChargeAllWeapons();
	SaveData->inventory->FullyChargeAllAbilities();
	if (Player && Player->combatStats) {
		// The hero stands as himself again, with the health he carries between hands.
		Player->combatStats->Init(0, 0, 1);
		Player->combatStats->ClearAllTemporaryWeaponEffects();
		Player->combatStats->CalcDefense();
	}
	if (Player) {
		Player->CalcComboMin();
		Player->PrerenderInventoryMode(0, "");
		Player->InitInventoryPosition();
	}
	if (showShopMessage) SpawnShopItems();
	CreateLargeToolTip(toolTip, 0);
	if (toolTip) {
		// A skill's tip names the skill on its first line, as a header.
		toolTip->firstLineIsHeader = 1;
		toolTip->headerFont = TFont::Create(nullptr, CreateParchmentTextColor(), nullptr, 0, FontButtonSmall, nullptr, "");
		toolTip->headerX = 195;
		toolTip->headerY = 52;
	}
	CreateToolTip(iconsToolTip, 0, 8, -25);
	lastToolTip = lastIconsToolTip = -1;
	slotGlow = TSineCounter::Create(0, 360, 1.0f, 0);
	cardToPurchase = cardToSell = scaledCard = nullptr;
	glowActive = lastGlowActive = draggingSomething = 0;
	InitEnemyCard();
	SaveData->ApplyToSkillNodes();
	LoadMode(1);
	return 1;
}

int TShopScreen::Start() {
	TScreen::Start();
	if (Tutorial) {
		Tutorial->SetImages();
		Tutorial->Clear();
	}
	if (Game && !(MapScreen && Game->LastTScreen == MapScreen)) Game->MusicPlay(1, 0, 0);
	if (Game) Game->IgnoreEscapeKey = 1;
	if (Game && Game->GameFade) Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 0, nullptr, 0, 0, nullptr);
	CurrentItem = 0;
	PositionShopItems(0);
	TGameScreen::ClearParticles();
	return 1;
}

int TShopScreen::PostFadeIn() {
	if (!showShopMessage) return 0;
	showShopMessage = 0;
	if (LevelCompleteScreen) LevelCompleteScreen->ShowShopMessage = 0;
	MessageDialog = LevelDialogs::GetShopLevelDialog(Player ? Player->Level : 1, 1);
	if (MessageDialog) MessageDialog->Tag = "shopstart";
	return 0;
}

int TShopScreen::PostFadeOut() {
	TGameScreen::ClearParticles();
	if (GameScreen && GameScreen->duelMode && GameScreen->enemy && GameScreen->enemy->combatStats) {
		GameScreen->enemy->offx = enemyTableOffX;
		GameScreen->enemy->offy = enemyTableOffY;
		GameScreen->enemy->combatStats->SetOffsetCoords(enemyTableOffX, enemyTableOffY);
	}
	// Other screens draw the inventory's cards as they find them: none may stay hidden by the grid.
	if (SaveData && SaveData->inventory)
		for (const CardPtr& card : *SaveData->inventory)
			card->Active = 1;
	return 0;
}

int TShopScreen::Kill() {
	TScreen::Kill();
	if (ScrollMenu) ScrollMenu->Kill();
	ScrollMenu = nullptr;
	if (scrollBar) scrollBar->Kill();
	scrollBar = nullptr;
	if (MessageDialog) MessageDialog->Kill();
	if (YesNoDialog) YesNoDialog->Kill();
	MessageDialog = nullptr;
	YesNoDialog = nullptr;
	toolTip = iconsToolTip = nullptr;
	activeTabButton = nullptr;
	cardToPurchase = cardToSell = scaledCard = nullptr;
	slotGlow = nullptr;
	Background = GoldPanel = meleeSlot = magicAttackSlot = magicDefenseSlot = abilitySlot = nullptr;
	slotGlowMelee = slotGlowMagicAttack = slotGlowMagicDefense = slotGlowBomb = slotGlowPotion = nullptr;
	slotGlowActiveAbility = slotGlowPassiveAbility = nullptr;
	newIcon = newIconSmall = heartIcon = nullptr;
	characterPanel = inventoryPanel = inventoryPanelShifted = currentPanel = closedSign = nullptr;
	return 0;
}

int TShopScreen::SetEscDestination() {
	if (Game) Game->DestinationTScreen = Destination;
	return 0;
}

int TShopScreen::SetInitialMode() {
	const int chapter = Player ? Player->Level : 1;
	if (!showShopMessage) {
		if (GameScreen && Destination == GameScreen && !GameScreen->duelMode) mode = MODE_ABILITIES;
	} else if (chapter == FIRST_ABILITIES_CHAPTER || chapter == SECOND_ABILITIES_CHAPTER) {
		mode = MODE_ABILITIES;
	}
	return 0;
}

int TShopScreen::SelectTab(int newMode) {
	// No outfit exists, so the outfit mode has no tab.
	if (newMode == mode || newMode == MODE_OUTFIT || newMode < MODE_CHARACTER_SHEET || newMode > MODE_ABILITIES)
		return 0;
	mode = newMode;
	LoadMode(1);
	return 1;
}

int TShopScreen::CloseNow() {
	ClearNewFlags();
	showShopMessage = 0;
	if (LevelCompleteScreen) LevelCompleteScreen->ShowShopMessage = 0;
	const bool toTable = GameScreen && Destination == GameScreen;
	// The snapshots a retry or a restart goes back to include what was bought and worn here.
	if (SaveData && !toTable && SaveData->hand == 0 && SaveData->chapterSnapshot)
		SaveData->chapterSnapshot->FillFromCurrentState();
	if (SaveData && SaveData->handSnapshot) SaveData->handSnapshot->FillFromCurrentState();
	SaveProgress();
	if (Game) {
		Game->DestinationTScreen = Destination ? Destination : std::static_pointer_cast<TScreen>(MapScreen);
		if (Game->GameFade)
			Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, toTable ? Game->MusicChannel : nullptr, 0, 0,
			                     nullptr);
	}
	Destination = nullptr;
	return 1;
}

int TShopScreen::SelectInventoryTab() {
	return SelectTab(lastInventoryMode);
}
