/*
 * Opens the results of a finished hand, works out its figures and runs the panel tick by tick.
 * Show marks the hand undecided, then Start settles outcome, stars, gold and health in the shared
 * SaveData and Player before turning them into text. Logic slides the panel in, banks the hand
 * through SaveProfile, wakes the buttons and only then serves dialogs and clicks. Unroll times
 * both slides and RollingAway tells their direction; when the slide out ends, Logic calls Close.
 */
#include "campaign/LevelCompleteScreen.h"

#include "campaign/GameDialogs.h"
#include "campaign/GameState.h"
#include "campaign/StoryMode.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "effects/ParticleList.h"
#include "effects/RecipeBlocks.h"
#include "platform/Input.h"
#include "shell/AmbientSounds.h"
#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/ImageBank.h"
#include "shell/InputHelpers.h"
#include "shell/LogFile.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/CardList.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"

#include <cmath>

namespace {

constexpr float HalfPi = 1.57079632679f;

// A missing animation counts as not running, so callers need no null check of their own.
bool Running(const std::shared_ptr<TAnimation>& animation) {
	return animation && animation->Active;
}

bool InDuel() {
	return GameScreen && GameScreen->duelMode;
}

// Null in a solitaire hand, so a non-null result also tells the callers that this is a duel.
const TEnemy* Foe() {
	return GameScreen && GameScreen->duelMode ? GameScreen->enemy.get() : nullptr;
}

} // namespace

int TLevelCompleteScreen::Load() {
	name = "levelcomplete";
	Panel = TGameImage::Create(Game->ImagePath + "Dialogs/level end dialog.png", -1, 1);
	Game->FadeMusic = 1;
	Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
	NextButton = CreateOKButton(Menu, "ButtonLong");
	RetryButton = CreateCaptionButton(Menu, "ButtonLong", "Retry", "Button Retry Hand", 0, 0, 196, 1, nullptr, 0, 0);
	for (const auto& button : {NextButton, RetryButton}) {
		button->AlwaysDraw = 1;
		button->LoadMouseClick("ButtonLongDown", 1000);
	}
	SetCaption(NextButton, "Button Next");
	SetCaption(RetryButton, "Button Retry Hand");
	// The two buttons sit side by side under the statistics, the main one on the right.
	NextButton->MoveTo(960.0f + 12, static_cast<float>(VirtualHeight - 282));
	// The x is a left edge, so the button's own width comes off: Retry ends at 948 and Next starts
	// at 972, 24 apart around the centre at 960.
	RetryButton->MoveTo(960.0f - 12 - static_cast<float>(RetryButton->w), static_cast<float>(VirtualHeight - 282));
	Menu->CalcCoords();
	// The menu's resting y. SetMenuY adds the slide's offset to it afresh each time, so the
	// offsets never pile up.
	MenuY = Menu->y;
	LabelFont = FontLevelEnd;
	StatFont = FontNumeric;
	Unroll = TAnimation::Create(TRANSITION_LENGTH, 0, 0, 0, 0);
	ActivateSound = SoundBank->Find("SlideIn");
	DeactivateSound = SoundBank->Find("SlideOut");
	JumpToLevelEndUsed = 0;
	Active = 0;
	// A chapter-end scene hands over to the chapter's end here when it has played.
	if (StoryMode)
		StoryMode->ChapterEndFinished = [] { return LevelCompleteScreen ? LevelCompleteScreen->ShowNextScreen() : 0; };
	return 1;
}

int TLevelCompleteScreen::Kill() {
	TScreen::Kill();
	levelEndGrid = smallHeart = Panel = nullptr;
	ActivateSound = DeactivateSound = nullptr;
	LabelFont = StatFont = nullptr;
	Unroll = nullptr;
	CurrentMessage = nullptr;
	YesNoDialog = nullptr;
	NextButton = RetryButton = nullptr;
	Active = 0;
	DecideHand();
	return 1;
}

int TLevelCompleteScreen::SetCaption(const std::shared_ptr<TButton>& button, const std::string& key) {
	if (!button) return 0;
	SetButtonCaption(button, GameText->FindString(key), 196, 1, nullptr, 0, 0, 0);
	return 1;
}

int TLevelCompleteScreen::Show() {
	if (!Menu) return 0;
	// The hand has ended: from here until it is kept or undone, the file holds the progress from before it.
	HoldHandUndecided();
	Active = 1;
	Menu->ClearStates();
	Menu->ManageNoSound(0, 0);
	// Start writes stars and gold into SaveData, so the hand has to be held undecided before this
	// call.
	Start();
	FlushInput();
	if (Game->Mouse) Game->Mouse->ClearButtons();
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
	PlaySoundAtFullVolume(ActivateSound);
	return 1;
}

int TLevelCompleteScreen::Hide() {
	FlushInput();
	Active = 0;
	return 1;
}

// Reads the stored outcome, so it holds only after CalcDuelModeWinState has run for this hand. A
// solitaire hand is never lost.
int TLevelCompleteScreen::DuelLost() const {
	return InDuel() && duelModeWinState != 1;
}

// The order matters: the outcome comes first because music, gold, health and captions read it;
// MessageLevel and MessageHand are set before the stars and the log use them; gold and health are
// settled before GetStatStrings turns them into text.
int TLevelCompleteScreen::Start() {
	CalcDuelModeWinState();
	Game->MusicLoad(DuelLost() ? "youlost.ogg" : "youwon.ogg", 0);
	Game->MusicPlay(0, 0, 0);
	// With the music turned down to zero there is no tune to make room for, so speech and ambient
	// sounds play on.
	if (Game->GetMusicVolume() > 0) {
		Game->SpeechStop();
		if (GameScreen && GameScreen->ambientSounds) GameScreen->ambientSounds->Stop();
	}
	const int chapter = Player->Level;
	levelEndGrid = TGameImage::Create(
	    Game->ImagePath + "LevelEndScreen/LevelEndGrid" + std::to_string(GetChapterBossHand(chapter)) + ".png", -1, 1);
	smallHeart = InDuel() ? ImageBank->Find("smallheart", 1) : nullptr;
	resetChapterFlag = resetHandFlag = 0;
	MessageLevel = chapter;
	MessageHand = SaveData->hand;
	CalcStars();
	CalcGold();
	LogHandOutcome();
	CalcHealth();
	GetStatStrings();
	// Both values are read before UpdateLevelEndData runs, so they show how the character stood
	// until then.
	oldCharacterLevel = SaveData->characterLevel;
	oldAttributePointsToSpend = SaveData->attributePointsToSpend;
	Player->UpdateLevelEndData();
	// Retry stays off until Logic sees the slide in end.
	if (RetryButton) RetryButton->Active = 0;
	SetupLootButton();
	SetupColumns();
	RollingAway = 0;
	Unroll->Start();
	SetMenuY();
	if (EffectParticles) EffectParticles->Clear();
	ShowShopMessage = 0;
	saved = 0;
	lootDropIDs.clear();
	return 1;
}

// The play log's record of how the hand ended: a solitaire hand is complete; a duel is won, lost, or skipped by the
// developer jump to the hand's end.
int TLevelCompleteScreen::LogHandOutcome() {
	if (!LogFile) return 0;
	int event = 11;
	// The jump is tested first because it also counts as a win in duelModeWinState and would
	// otherwise be logged as 12.
	if (InDuel()) event = JumpToLevelEndUsed == 1 ? 24 : (duelModeWinState == 1 ? 12 : 13);
	return LogFile->Log(event, MessageLevel, MessageHand, nullptr, "", -1);
}

// The developer jump counts as a win whatever the duel's state. Solitaire gives 0 as well, so 0
// means a loss only together with InDuel.
int TLevelCompleteScreen::CalcDuelModeWinState() {
	duelModeWinState = 0;
	if (!InDuel()) return 0;
	duelModeWinState = JumpToLevelEndUsed == 1 ? 1 : (GameScreen->DuelModeGetPlayerWon() == 1 ? 1 : 0);
	return duelModeWinState;
}

// Hands count from 1 and the chapter arrays from 0. A hand outside the range skips those arrays
// but still reaches the record. A perfect mark is only ever set here, so a weaker replay does not
// clear it.
int TLevelCompleteScreen::CalcStars() {
	Stars = InDuel() ? Player->GetDuelModeStars() : Player->GetStarsFromCardsRemaining();
	if (MessageHand >= 1 && MessageHand <= TSaveData::HANDS_PER_CHAPTER_ENTRIES) {
		const auto index = static_cast<size_t>(MessageHand - 1);
		if (Stars == 3) SaveData->chapterPerfects[index] = 1;
		SaveData->chapterStars[index] = Stars;
	}
	// Must be read before the update below, which may replace the old best.
	recordStarsBefore = SaveData->GetRecordStars(MessageLevel, MessageHand);
	SaveData->UpdateRecordStars(MessageLevel, MessageHand, Stars);
	return Stars;
}

// Example: 40 gold from cards, 25 from the enemy and 5 for overkill. A win gives a bonus of 30 and
// a hand total of 70. A loss with timer 0 or 1 takes the 40 back out of the chapter's gold and
// leaves a total of 0; with timer 2 a loss is paid like a win.
int TLevelCompleteScreen::CalcGold() {
	BonusGold = 0;
	if (const TEnemy* foe = Foe()) {
		if (duelModeWinState == 1 || SaveData->timer == 2) BonusGold = Player->GetOverkillBonus() + foe->gold;
		// A duel lost on Normal or Hard forfeits the gold its cards paid.
		if (duelModeWinState != 1 && SaveData->timer != 2) {
			SaveData->chapterGold -= Player->levelGoldCollected;
			Player->levelGoldCollected = 0;
		}
	}
	HandGoldTotal = Player->levelGoldCollected + BonusGold;
	// Only the bonus is added: the cards' gold is already in chapterGold, which is why a forfeit
	// subtracts it.
	SaveData->chapterGold += BonusGold;
	return HandGoldTotal;
}

int TLevelCompleteScreen::CalcHealth() {
	showHealthBoost = 0;
	if (!InDuel() || !Player->combatStats) return 0;
	auto& stats = *Player->combatStats;
	// The panel shows this health while it slides in, after a lost duel too.
	oldHealth = stats.health;
	if (duelModeWinState != 1) return 0;
	// The skill heals one point. At 19 of 20 the health becomes 20 and the boost is shown; at 20
	// of 20 it is cut back to 20 and the flag is cleared, so no effect plays.
	if (SaveData->SkillIsActive(9)) {
		showHealthBoost = 1;
		stats.health += 1;
		if (stats.health > stats.maxHealth) {
			stats.health = stats.maxHealth;
			showHealthBoost = 0;
		}
		SaveData->chapterHealth = stats.health;
	}
	return showHealthBoost;
}

// An empty key marks a spacer row. The index is checked against totalStats, which must have been
// set for the same mode as the table chosen here.
std::string TLevelCompleteScreen::GetStringForIDX(int index) const {
	static const char* const duel[] = {"Tooltip Turns Taken", "Tooltip Health", "Gold",          "",
	                                   "Enemy Loot",          "Hand Total",     "Chapter Total", "Record Overkill"};
	static const char* const puzzle[] = {"Cards Left", "Gold", "", "Hand Total", "Chapter Total", "Record Combo"};
	if (index < 0 || index >= totalStats) return "";
	const char* key = InDuel() ? duel[index] : puzzle[index];
	return *key ? GameText->FindString(key) : "";
}

// Row numbers match the label tables in GetStringForIDX; the spacers, row 3 in a duel and row 2 in
// solitaire, fall through to the empty default.
std::string TLevelCompleteScreen::GetStatStringForIDX(int index) const {
	auto text = [](int value) { return std::to_string(value); };
	if (const TEnemy* foe = Foe()) {
		const auto& stats = *Player->combatStats;
		switch (index) {
		case 0:
			return text(GameScreen->duelModePlayerTurnsTaken);
		case 1:
			return text(stats.health) + "/" + text(stats.maxHealth);
		case 2:
			return text(Player->levelGoldCollected);
		case 4:
			// Shows the enemy's gold under the same condition by which CalcGold pays it. The
			// overkill bonus appears only within the hand total.
			return duelModeWinState == 1 || SaveData->timer == 2 ? text(foe->gold) : "0";
		case 5:
			return text(HandGoldTotal);
		case 6:
			return text(SaveData->chapterGold);
		case 7:
			return text(SaveData->recordOverkill);
		default:
			return "";
		}
	}
	switch (index) {
	case 0:
		return text(Level && Level->cardList ? Level->cardList->CountTableau() : 0);
	case 1:
		return text(Player->levelGoldCollected);
	case 3:
		return text(HandGoldTotal);
	case 4:
		return text(SaveData->chapterGold);
	case 5:
		return text(SaveData->recordCombo);
	default:
		return "";
	}
}

int TLevelCompleteScreen::GetStatStrings() {
	totalStats = InDuel() ? TOTAL_STATS_DUEL : TOTAL_STATS_PUZZLE;
	statStrings.fill("");
	for (int i = 0; i < totalStats; ++i)
		statStrings[static_cast<size_t>(i)] = GetStatStringForIDX(i);
	return CalcStatOffsetX();
}

int TLevelCompleteScreen::CalcStatOffsetX() {
	int widest = 0;
	if (LabelFont)
		for (int i = 0; i <= totalStats - 2; ++i)
			widest = std::max(widest, static_cast<int>(LabelFont->StringWidth(GetStringForIDX(i)) * LABEL_SCALE));
	// Labels up to 136 wide need no shift. A widest label of 160 gives (160 - 136) / 2 + 10 = 22.
	// The last row, the record, is not measured.
	StatOffsetX = widest > 136 ? (widest - 136) / 2 + 10 : 0;
	return StatOffsetX;
}

int TLevelCompleteScreen::SetupColumns() {
	gap = STAT_GAP_Y;
	col1 = 960 - 65 + 12 + 94;
	col2 = 960 - 35 + 12 + 94;
	return 0;
}

int TLevelCompleteScreen::SetupLootButton() {
	if (InDuel())
		SetupLootButtonState();
	else if (NextButton)
		NextButton->Active = 0;
	const TEnemy* foe = Foe();
	// A lost duel keeps the caption that SetupLootButtonState has just given it.
	if (!DuelLost()) SetCaption(NextButton, foe && foe->noLoot == 0 ? "Button Loot" : "Button Next");
	return 0;
}

// Runs twice for a duel, from Start and again when the slide in ends; for solitaire only the
// second call happens, and it is what turns the main button on.
int TLevelCompleteScreen::SetupLootButtonState() {
	if (!NextButton || !RetryButton) return 0;
	NextButton->Active = 1;
	NextButton->visible = 1;
	NextButton->OKButton = 1;
	if (DuelLost()) {
		if (SaveData->timer == 2) {
			SetCaption(NextButton, "Button Skip");
		} else {
			SetCaption(NextButton, "Button Restart Chapter");
			NextButton->OKButton = 0;
		}
	}
	// Logic switches Retry on just before calling here, so it has to be switched off again each
	// time.
	if (SaveData->timer == 1) HideRetryButton();
	return 0;
}

int TLevelCompleteScreen::HideRetryButton() {
	if (!NextButton || !RetryButton) return 0;
	NextButton->MoveTo(960 - static_cast<float>(NextButton->w) / 2, NextButton->y);
	RetryButton->Active = 0;
	RetryButton->visible = 0;
	return 0;
}

// Hand 2 of chapter 2 shows the hint whenever the hand has not been retried, without using up
// retryHintShown. Elsewhere it appears once, after a costly win over an enemy that is no boss.
int TLevelCompleteScreen::ShowRetryHandButtonHint() {
	if (!InDuel() || duelModeWinState != 1 || SaveData->timer != 0) return 0;
	bool show = false;
	if (MessageLevel == 2 && MessageHand == 2) {
		show = HandResetCounter == 0;
	} else if (!retryHintShown && MessageLevel >= 2 && MessageLevel <= 4 && GameScreen->enemy &&
	           !GameScreen->enemy->boss) {
		const auto& stats = *Player->combatStats;
		// Starting at 20 and ending at 12 of 24 gives 8 / 24 = 0.33, above the quarter needed.
		// Health already includes the skill's extra point, and a maximum of 0 cannot divide by
		// zero.
		const float lost =
		    static_cast<float>(stats.startingHealth - stats.health) / static_cast<float>(std::max(1, stats.maxHealth));
		if (lost > 0.25f) {
			show = true;
			retryHintShown = 1;
		}
	}
	if (!show) return 0;
	CurrentMessage =
	    CreateMessageDialog(GameText->FindString("Retry Hand Header"), GameText->FindString("Retry Hand Body"), "", "");
	CurrentMessage->Tag = "retryhandhint";
	return 1;
}

// Gives the distance below the resting place: e is 1 in place and 0 fully out. With a panel 800
// high the slide in starts at 940, is at about 275 halfway and ends at 0, fast first and then
// easing.
float TLevelCompleteScreen::GetTopY() const {
	float e = 1;
	if (Running(Unroll)) {
		// The raw ratio falls from 1 to 0 as the slide runs.
		const float t = 1 - Unroll->GetRatio();
		e = RollingAway ? std::sin(HalfPi * (1 - t)) : std::sin(HalfPi * t);
	} else if (RollingAway) {
		// Keeps the panel out of view once the slide out has ended; e would otherwise stay 1 and
		// put it back in place.
		e = 0;
	}
	const float half = Panel ? static_cast<float>(Panel->h / 2) : 400;
	return (1 - e) * (540 + half);
}

int TLevelCompleteScreen::SetMenuY() {
	if (Menu) Menu->MoveTo(Menu->x, MenuY + GetTopY());
	return 0;
}

int TLevelCompleteScreen::Logic() {
	if (!Active || Active == 3 || !Menu) return 0;
	// The panel takes no key while it slides: one pressed then is dropped, not acted on once the panel stands.
	if (Running(Unroll)) GameDropKeyHits();
	if (!CurrentMessage && !YesNoDialog) TScreen::Logic();
	// Fades the music with the slide out of a completed chapter, but not when the hand or chapter
	// is to be replayed. At volume 80 and half the slide left, the channel gets 0.4.
	if (RollingAway && Running(Unroll) && ChapterCompletedFlag && !resetChapterFlag && !resetHandFlag &&
	    Game->MusicChannel)
		Game->MusicChannel->SetVolume(Unroll->GetRatio() * static_cast<float>(Game->GetMusicVolume()) / 100.0f);
	// True only in the tick in which the slide ends, so the steps below run once per slide.
	if (Running(Unroll) && Unroll->Manage() && !Unroll->Active) {
		if (!RollingAway) {
			SaveProfile();
			if (showHealthBoost && StatFont) {
				// Text 1 is the health figure, since the boost is set only in duels; half its
				// drawn width centres the burst on it.
				const int half = static_cast<int>(StatFont->StringWidth(statStrings[1]) * STAT_SCALE / 2);
				CreateWhiteRingBurst(1035 + half, 502);
				PlaySoundAtFullVolume(SoundBank->Find("Goal_Done"));
			}
			RetryButton->Active = 1;
			SetupLootButtonState();
			ShowRetryHandButtonHint();
		} else {
			Active = 3;
			Close();
			return 1;
		}
	}
	SetMenuY();
	if (EffectParticles) EffectParticles->Manage();
	// While the panel moves, neither dialogs nor buttons are served.
	if (Running(Unroll)) return 0;

	if (CurrentMessage) {
		if (CurrentMessage->Manage() != 0) {
			// The tag is read before the dialog is let go. A closed loot dialog leads on to the
			// goals; other messages hand control back to the menu.
			const bool loot = CurrentMessage->Tag == "loot";
			CurrentMessage->Kill();
			CurrentMessage = nullptr;
			if (loot) {
				CheckGoals();
			} else {
				Menu->ClearStates();
				Menu->ManageNoSound(0, 0);
			}
		}
		return 0;
	}
	if (YesNoDialog) {
		const int answer = YesNoDialog->Manage();
		if (answer != 0) {
			YesNoDialog->Kill();
			YesNoDialog = nullptr;
			Menu->ClearStates();
			Menu->ManageNoSound(0, 0);
			// Any other answer just closes the question and leaves the results standing.
			if (answer == 1) RestartChapterButtonClicked();
		}
		return 0;
	}
	// Escape stands in for the main button, except after a lost duel, where that button would skip
	// the hand or restart the chapter.
	if (NextButton->Active && !DuelLost() && GameKeyHit(plat::VK_ESCAPE)) {
		NextButton->SimulateClick();
		NextButton->ClearClick();
		OKClicked();
		return 1;
	}
	if (Menu->Clicked("ok")) {
		OKClicked();
		return 1;
	}
	if (Menu->Clicked("retry")) {
		// Set before the slide out starts, as it also keeps the music from fading.
		resetHandFlag = 1;
		RollUp();
		return 1;
	}
	return 0;
}
