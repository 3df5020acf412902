// The play screen's frame: the table in its layer order, the HUD that slides in during the intro and out at the
// end, the pre-duel panel, the intro word, the outro dimming and the pointer state.

#include "table/GameScreen.h"

#include "campaign/StoryMode.h"
#include "campaign/InGameMenu.h"
#include "campaign/LevelCompleteScreen.h"
#include "devtools/LevelEditor.h"
#include "duel/Inventory.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "effects/ParticleList.h"
#include "effects/ScreenEffects.h"
#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "table/CardList.h"
#include "table/HUDPowerup.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/Animation.h"
#include "shell/ResourceLoading.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Shadow.h"
#include "toolkit/SineCounter.h"
#include "toolkit/ToolTip.h"
#include "duel/Ability.h"
#include "duel/Weapon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace {

constexpr int IntroFinaleMs = 1000;
constexpr int HUDSlideOffMs = 1000;

float Ease(float t) {
	constexpr float deg = 3.14159265f / 180.0f;
	return std::sin(90.0f * deg * std::sin(90.0f * deg * t));
}

bool Running(const std::shared_ptr<TAnimation>& anim) {
	return anim && anim->Active;
}

void DrawPicture(const std::shared_ptr<TGameImage>& image, float x, float y) {
	if (image) image->Draw(x, y, 0, nullptr);
}

// Text in a bitmap font, centred on (x, y), in a light grey; y stays fractional while the HUD slides.
void DrawCentredText(const std::shared_ptr<TBitmapFont>& font, const std::string& text, float x, float y, float scale,
                     int r, int g, int b, bool roundY) {
	if (!font) return;
	plat::SetColor(r, g, b);
	plat::SetScale(scale, scale);
	font->DrawAligned(text, x, y, 3, 1, roundY ? 1 : 0, 0);
	plat::SetScale(1, 1);
	plat::SetColor(255, 255, 255);
}

void DrawLayer(const std::shared_ptr<TParticleList>& layer) {
	if (layer) layer->Draw();
}

} // namespace

int TGameScreen::Draw() {
	plat::SetBlend(plat::SOLIDBLEND);
	if (Image) plat::DrawImage(*Image, 0, 0, 0);
	plat::SetBlend(plat::ALPHABLEND);
	if (StoryMode && StoryMode->enabled) return StoryMode->Draw() + 1;

	const bool results = LevelCompleteScreen && LevelCompleteScreen->Active;
	if (!results && Level && Level->cardList) {
		Level->DrawTableau();
		DrawLayer(CardParticles);
		// Tips without a close button lie on the table under the HUD; the closable ones and the arrows come on top.
		if (Tutorial) Tutorial->DrawNoCloseTips();
		DrawHUD();
		Level->DrawStock();
		Level->DrawFan();
		DrawHUDTopLayer();
		DrawDuel();
		// The duel's panels come with the duel; the pre-duel panel follows them in every hand.
		DrawPreDuelDialog();
		DimBackground();
		DrawLayer(EffectParticles);
		DrawLayer(AnimParticles);
		DrawLayer(HUDParticles);
		if (!duelMode) Player->Draw();
		if (Tutorial) {
			Tutorial->DrawClosableTips();
			Tutorial->DrawTipArrows();
		}
		if (expandedWeaponCard) expandedWeaponCard->Draw();
		if (expandedAbilityCard) expandedAbilityCard->Draw();
		DrawStatusText();
	}
	// The tool tip belongs to what lies under the pointer on the table: a message, the pause menu or the results
	// opened over it cover it while it fades.
	if (toolTip) toolTip->Draw();
	DrawDialogs();
	if (InGameMenu) InGameMenu->Draw();
	if (LevelCompleteScreen) LevelCompleteScreen->Draw();
	DrawLayer(TopParticles);
	if (EditorMode && LevelEditor) LevelEditor->DrawEditorMode();
	return 1;
}

float TGameScreen::GetIntroOutroRatio() {
	if (EditorMode) return 0;
	if (Running(OutroAnim) && !OutroAnim->Finished) {
		const float length = Game->CalcAnimLength(HUDSlideOffMs);
		if (OutroAnim->Counter < length) {
			HUDSliding = 1;
			return 1.0f - Ease(OutroAnim->Counter / length);
		}
	}
	if (Running(IntroAnim)) {
		// A duel's re-deal slides the bottom HUD out with the old cards before the new deal slides it back.
		if (Running(RefreshAnim)) {
			HUDSliding = 1;
			return 1.0f - Ease(RefreshAnim->GetRatio());
		}
		const float l = Game->CalcAnimLength(introAnimLength), p = Game->CalcAnimLength(introAnimPhase2Start);
		const float c = IntroAnim->Counter;
		if (c >= p && c <= l) {
			HUDSliding = 1;
			return Ease(1.0f - Ease(1.0f - (c - p) / (l - p)));
		}
		if (c < p) HUDSliding = 0;
		return 0;
	}
	if (FadingIn || (LevelCompleteScreen && LevelCompleteScreen->Active)) {
		HUDSliding = 1;
		return 1;
	}
	HUDSliding = 0;
	return 0;
}

float TGameScreen::GetTopHUDY() {
	const float r = duelModeRefreshingLayout ? 0.0f : GetIntroOutroRatio();
	const float y = MultiplierPanelImage ? -r * static_cast<float>(MultiplierPanelImage->h) : 0.0f;
	if (MenuButton) MenuButton->MoveTo(static_cast<float>(VirtualWidth - MenuButton->w), y);
	return y;
}

float TGameScreen::GetBottomHUDOffsetY() {
	const float h = BottomPanelImage ? static_cast<float>(BottomPanelImage->h) : 0.0f;
	return GetIntroOutroRatio() * (h + 8);
}

float TGameScreen::GetBottomHUDY() {
	const float h = BottomPanelImage ? static_cast<float>(BottomPanelImage->h) : 0.0f;
	const float y = static_cast<float>(VirtualHeight) - h + GetIntroOutroRatio() * h;
	const float off = GetBottomHUDOffsetY();
	// The Undo picture is taller than the strip below its home; it stands on the screen's bottom edge instead.
	if (UndoButton)
		UndoButton->MoveTo(
		    UNDO_X, std::min(static_cast<float>(UNDO_Y), static_cast<float>(VirtualHeight) - UndoButton->h) + off);
	if (RefreshButton) RefreshButton->MoveTo(REFRESH_X, REFRESH_Y + off);
	PositionEndTurnButton();
	if (EndHandButton)
		EndHandButton->MoveTo(static_cast<float>(StockPileX) - EndHandButton->w / 2.0f,
		                      static_cast<float>(StockPileY) + off - EndHandButton->h / 2.0f);
	return y;
}

float TGameScreen::GetBottomHUDOffsetX() {
	return -310.0f * GetIntroOutroRatio();
}

float TGameScreen::GetPowerupIntroY() {
	return static_cast<float>(VirtualHeight - 920) * GetIntroOutroRatio();
}

int TGameScreen::GetComboY() {
	return RoundToInt(GetBottomHUDY() + 29);
}

float TGameScreen::GetPreDuelRatio(int isSigned) {
	const float span = Game->CalcAnimLength(introAnimLength) - Game->CalcAnimLength(introAnimPhase2Start);
	float counter = IntroAnim ? IntroAnim->Counter : 0.0f;
	if (PreDuelDialogSlidingOff) counter = std::min(counter, preDuelSlideCounter);
	float r = span > 0 ? counter / span : 0.0f;
	if (r > 1) r = 1;
	const float s = std::sin((r - 0.5f) * 2.0f * 90.0f * 3.14159265f / 180.0f);
	return isSigned ? 2 * s - 1 : s;
}

float TGameScreen::GetPreDuelDialogY() {
	const float h = BottomPanelImage ? static_cast<float>(BottomPanelImage->h) : 0.0f;
	float y = static_cast<float>(VirtualHeight - 187) + h * GetIntroOutroRatio();
	const float d = PreDuelDialogSlidingOff ? (1.0f - GetPreDuelRatio(0)) * 2.0f * h : 0.0f;
	y += d;
	// The Equip button sits one row below the Duel button and rides with it.
	const float buttonY = static_cast<float>(PreDuelButtonY) + GetBottomHUDOffsetY() + d;
	const float buttonX = static_cast<float>(PreDuelButtonX);
	const bool sliding = PreDuelDialogSlidingOff != 0;
	if (DuelButton) DuelButton->MoveTo(std::round(buttonX), sliding ? buttonY : std::round(buttonY));
	if (EquipButton)
		EquipButton->MoveTo(std::round(buttonX), sliding ? buttonY + 76 : std::round(buttonY + 76));
	return y;
}

int TGameScreen::ManageHUDSlide() {
	if (newRatio == lastRatio || !Level || !Level->cardList) return 0;
	if (SaveData && SaveData->inventory) SaveData->inventory->SetActiveAbilitiesOffsetY(GetPowerupIntroY());
	Level->SetStockCardsOffsetY(GetBottomHUDOffsetY());
	Level->SetFoundationCardsOffsetY(GetBottomHUDOffsetY());
	Level->SetWildcardsOffsetY(GetPowerupIntroY());
	return 1;
}

int TGameScreen::PositionSpecialCards() {
	PositionCurrentAbilities();
	for (const auto& power : HUDPowerups)
		if (power) power->Reset();
	Level->SetStockCardsOffsetY(GetBottomHUDOffsetY());
	Level->SetFoundationCardsOffsetY(GetBottomHUDOffsetY());
	Level->SetWildcardsOffsetY(GetPowerupIntroY());
	return 1;
}

// Darkness and "VS" fade out early in the panel's slide-off, while the slide's signed ratio falls from 1 to 0.
int TGameScreen::DrawDarkLayer() {
	if (!duelMode || EditorMode || !(PreDuelDialogShowing || PreDuelDialogSlidingOff)) return 0;
	const float d = PreDuelDialogSlidingOff ? std::max(0.0f, GetPreDuelRatio(1)) : 1.0f - GetIntroOutroRatio();
	if (d <= 0) return 0;
	DimScreen(0.5f * d);
	if (!PlayShown && Vs) {
		Vs->Alpha = d;
		Vs->Draw();
		Vs->Alpha = 1;
	}
	return 1;
}

int TGameScreen::DrawHUD() {
	if (LevelCompleteScreen && LevelCompleteScreen->Active) return 0;
	DrawDarkLayer();
	const float top = GetTopHUDY(), bottom = GetBottomHUDY();
	if (duelMode) {
		DrawPicture(MultiplierPanelImage, 0, top);
		DrawTurnsPanel();
	} else {
		DrawMultiplierPanel();
	}
	Player->DrawLevelCoins(77, top + 26);
	if (TopPanelImage) DrawPicture(TopPanelImage, static_cast<float>(VirtualWidth / 2 - TopPanelImage->w / 2), top);

	std::string title = GameText->FindString("Chapter " + std::to_string(Player->Level)) + "   ";
	const int hand = SaveData ? SaveData->hand : 0;
	title += std::to_string(hand) + "/";
	if (hand != 0 && Player->Level >= 1 && Player->Level <= 11)
		title += std::to_string(HandsPerChapterHUD[static_cast<size_t>(Player->Level - 1)]);
	if (FontHeader) {
		const float width = static_cast<float>(FontHeader->StringWidth(title)) * 0.7f;
		const float scale = width > 450 ? 0.7f * 450 / width : 0.7f;
		DrawCentredText(FontHeader, title, static_cast<float>(VirtualWidth) / 2, top + 42, scale, 220, 220, 220,
		                !HUDSliding);
	}

	DrawHUDPowers(GetPowerupIntroY());
	if (!duelMode) {
		DrawPicture(CharacterPanelImage, 0, bottom + 46);
		Player->offx = GetBottomHUDOffsetX();
	}
	if (BottomPanelImage)
		DrawPicture(BottomPanelImage, static_cast<float>((VirtualWidth - BottomPanelImage->w) / 2), bottom);
	DrawCombo();
	// The count stands between the last worn ability's card, now shown whole down to its foot, and the pile, touching
	// neither.
	DrawCentredText(FontButton, std::to_string(Level->cardList->CountStock()), STOCK_COUNT_X,
	                STOCK_COUNT_Y + GetBottomHUDOffsetY(), 1, 220, 220, 220, !HUDSliding);
	if (EndHandButton) EndHandButton->Draw();
	return 1;
}

int TGameScreen::DrawMultiplierPanel() {
	const float top = GetTopHUDY();
	if (Player->MultiplierStage == TPlayer::MAX_MULTIPLIER_SLOT)
		DrawPicture(ImageBank->Find("MultiplierPanel5XGlow", 0), 0, top);
	else
		DrawPicture(MultiplierPanelImage, 0, top);
	return 1;
}

// The turn count and the two turn goals of the duel's stars, beside the gold panel, each goal after its stars. The
// goals keep their own places while the texts fit there; a two-digit turn or a long goal ("15 turns") would run into
// the next stars, so then the row is packed from the turn count on, the room left shared out between the groups, and
// the texts narrowed only as far as the panel needs.
int TGameScreen::DrawTurnsPanel() {
	constexpr float PanelX = 222, TurnX = 250, StarsBeforeText = 21, MinGap = 12;
	const float top = GetTopHUDY();
	DrawPicture(TurnsPanelImage, PanelX, top);
	if (!FontSmallStat || !enemy || !enemy->combatStats) return 1;
	const float textY = top + 27;
	const TCombatStats& stats = *enemy->combatStats;
	struct TGoal {
		std::string text;
		std::shared_ptr<TGameImage> stars;
		float x;
	};
	const auto goal = [&stats](int turns, const char* stars, float x) {
		return TGoal{std::to_string(turns) + " " + stats.GetTurnText(turns, 0), ImageBank->Find(stars, 1), x};
	};
	std::array<TGoal, 2> goals{goal(enemy->silverGoal, "SilverStars", 392), goal(enemy->goldGoal, "GoldStars", 532)};
	const std::string turn =
	    GameText->FindString("Tooltip Turn Capitalised") + ": " + std::to_string(duelModeCurrentTurn);
	const auto width = [this](const std::string& text) { return static_cast<float>(FontSmallStat->StringWidth(text)); };
	// From a goal's text back to the left edge of its stars, which hang from their middles.
	const auto lead = [](const TGoal& g) { return StarsBeforeText + (g.stars ? g.stars->GetWidth() / 2.0f : 0.0f); };
	// As far in from the panel's right end as the turn count is from its left.
	const float right =
	    PanelX + (TurnsPanelImage ? static_cast<float>(TurnsPanelImage->GetWidth()) : 430) - (TurnX - PanelX);
	float scale = 1;
	const bool fits = TurnX + width(turn) + MinGap <= goals[0].x - lead(goals[0]) &&
	                  goals[0].x + width(goals[0].text) + MinGap <= goals[1].x - lead(goals[1]) &&
	                  goals[1].x + width(goals[1].text) <= right;
	if (!fits) {
		float texts = width(turn), fixed = 0;
		for (const TGoal& g : goals) {
			texts += width(g.text);
			fixed += MinGap + lead(g);
		}
		scale = std::min(1.0f, (right - TurnX - fixed) / texts);
		const float spare = (right - TurnX - fixed - texts * scale) / static_cast<float>(goals.size());
		float x = TurnX + width(turn) * scale;
		for (TGoal& g : goals) {
			g.x = x + MinGap + spare + lead(g);
			x = g.x + width(g.text) * scale;
		}
	}
	const auto text = [&](const std::string& line, float x) {
		plat::SetScale(scale, scale);
		FontSmallStat->DrawAligned(line, x, textY, 0, 1, HUDSliding ? 0 : 1, 0);
		plat::SetScale(1, 1);
	};
	plat::SetColor(220, 220, 220);
	text(turn, TurnX);
	for (const TGoal& g : goals) {
		DrawPicture(g.stars, g.x - StarsBeforeText, textY + 11);
		text(g.text, g.x);
	}
	plat::SetColor(255, 255, 255);
	return 1;
}

namespace {

constexpr float ComboTextX = 645;
// The line's middle against the combo's y, and its largest scale: the worn abilities stand whole in the same well
// from y 920 on, so the line keeps to the strip of the panel above them.
constexpr int ComboTextDropY = -14;
constexpr float ComboTextScale = 0.75f;

} // namespace

int TGameScreen::DrawCombo() {
	const std::string text = GameText->FindString("Combo") + ": " + std::to_string(Player->Combo);
	if (!FontButton) return 0;
	const float width = static_cast<float>(FontButton->StringWidth(text));
	const float scale = std::min(ComboTextScale, 190 / width);
	const bool reached = Player->Combo >= Player->GetComboMin();
	// The stock and the foundation lie where the panel's centre would be, so the line sits in the panel's free left
	// well, where the cards never cover it, between the duel's weapon panel and the Refresh button, over the abilities.
	DrawCentredText(FontButton, text, ComboTextX, static_cast<float>(GetComboY() + ComboTextDropY), scale,
	                reached ? 86 : 220, reached ? 237 : 220, reached ? 255 : 220, !HUDSliding);
	return 1;
}

int TGameScreen::DrawHUDTopLayer() {
	if (WildcardHolderImage && BottomPanelImage) {
		const float bottom = GetBottomHUDY();
		DrawPicture(WildcardHolderImage,
		            static_cast<float>((VirtualWidth - BottomPanelImage->w) / 2 + BottomPanelImage->w -
		                               WildcardHolderImage->w - 2),
		            bottom + static_cast<float>(BottomPanelImage->h - WildcardHolderImage->h));
	}
	if (MenuButton) MenuButton->Draw();
	// End Turn waits beside the stock from the enemy's loading on, but the pre-duel panel covers most of it: it shows
	// with the duel, not as a stub beside Duel.
	for (const auto& button : {EndComboButton, EndTurnButton, UndoButton, RefreshButton})
		if (button && !(button == EndTurnButton && PreDuelDialogShowing)) button->Draw();
	DrawComboPanel();
	// The hint glows over Undo and Refresh pulse with the charged cards.
	for (auto [glow, button] : {std::pair{glowUndo, UndoButton}, std::pair{glowRefresh, RefreshButton}}) {
		if (!glow || !button || button->Disabled || !button->visible) continue;
		if (ChargedCardGlow) plat::SetAlpha(std::fabs(ChargedCardGlow->ratio));
		DrawPicture(ImageBank->Find("UndoGlow", 0), button->x + button->w / 2.0f, button->y + button->h / 2.0f + 1);
		plat::SetAlpha(1);
	}
	return 1;
}

int TGameScreen::DrawPreDuelDialog() {
	if (!PreDuelDialogShowing && !PreDuelDialogSlidingOff) return 0;
	if (PreDuelDialogImage)
		DrawPicture(PreDuelDialogImage, static_cast<float>(VirtualWidth / 2 - PreDuelDialogImage->w / 2),
		            GetPreDuelDialogY());
	if (DuelButton) DuelButton->Draw();
	if (EquipButton) EquipButton->Draw();
	return 1;
}

int TGameScreen::DrawStatusText() {
	if (!Running(IntroAnim) || !Go) return 0;
	const float finale = Game->CalcAnimLength(IntroFinaleMs);
	if (IntroAnim->Counter >= finale) return 0;
	PlayDuelOrPlaySound();
	const float r = IntroAnim->Counter / finale;
	Go->SetScaleXY(0.5f + r, 0.5f + r);
	Go->Alpha = r > 0.85f ? (1 - r) / 0.15f : 2 * r;
	Go->Draw();
	plat::SetAlpha(1);
	return 1;
}

float TGameScreen::GetDimBackgroundAlpha() {
	if (!Running(WellDoneAnim)) return 0;
	const float r = WellDoneAnim->GetRatio();
	if (r >= 0.9f) return 0.3f * (1 - (r - 0.9f) / 0.1f);
	if (r > 0.1f) return 0.3f;
	return 0.3f * r / 0.1f;
}

int TGameScreen::DimBackground() {
	DimScreen(GetDimBackgroundAlpha());
	return 1;
}

int TGameScreen::RestorePointer() {
	PointerAnimated = 0;
	PointerAnimCounter = 0;
	PointerPowerupType = nullptr;
	PointerSubType = 0;
	if (!Game->Mouse) return 1;
	auto& mouse = *Game->Mouse;
	if (auto pointer = ImageBank->Find("pointer", 1)) {
		mouse.Image = pointer->image;
		mouse.CalcSize();
	}
	mouse.Image2 = nullptr;
	mouse.Image2xoff = mouse.Image2yoff = 1;
	mouse.Image2Scale = 1;
	mouse.Image2Shadow = nullptr;
	mouse.UserPreDraw = nullptr;
	mouse.UserDraw = nullptr;
	return 1;
}

int TGameScreen::SetPointerImage(const std::shared_ptr<TGameImage>& picture, const std::shared_ptr<THUDPowerup>& powerUp,
                                 int full, int subType) {
	PointerPowerupType = powerUp;
	if (Game->Mouse) {
		const auto& shown = powerUp ? powerUp->CursorImage : picture;
		Game->Mouse->Image2 = shown ? shown->image : nullptr;
		Game->Mouse->Image2Frame = 0;
	}
	PointerAnimated = 0;
	PointerAnimCounter = 0;
	if (full == 1) {
		PointerAnimCounter = PointerAnimCounterStored;
		if (PointerAnimCounter > 0) SetPointerFrame();
		SetPointerSubType(subType);
	}
	return 1;
}

int TGameScreen::SetPointerFrame() {
	if (!Game->Mouse || !PointerPowerupType || !PointerPowerupType->CursorImage) return 0;
	auto& mouse = *Game->Mouse;
	mouse.Image2 = PointerPowerupType->CursorImage->image;
	mouse.Image2Frame = 0;
	mouse.Image2Scale = 0.6f;
	mouse.Image2Shadow = TShadow::Create(1.5f, 1.5f, 0.4f);
	return 1;
}

int TGameScreen::SetPointerSubType(int subType) {
	PointerSubType = subType;
	// The lantern lights the table around the pointer while it is carried.
	if (subType == 1 && Game->Mouse) {
		Game->Mouse->UserPreDraw = DrawLanternGlowUnder;
		Game->Mouse->UserDraw = DrawLanternGlowTop;
	}
	return 1;
}

int TGameScreen::TogglePointer(int kind) {
	if (kind == 2) {
		PointerPowerupTypeStored = PointerPowerupType;
		PointerAnimCounterStored = PointerAnimCounter;
		PointerImageStored = Game->Mouse ? Game->Mouse->Image2 : nullptr;
		PointerSubTypeStored = PointerSubType;
		RestorePointer();
	} else if (kind == 3 && PointerImageStored) {
		// The carried key or armed power-up comes back with the picture it had.
		SetPointerImage(nullptr, PointerPowerupTypeStored, 1, PointerSubTypeStored);
		if (!PointerPowerupTypeStored && Game->Mouse) Game->Mouse->Image2 = PointerImageStored;
		PointerImageStored = nullptr;
	}
	return 1;
}

int TGameScreen::DrawLanternGlowUnder(int x, int y) {
	plat::SetBlend(plat::MUL2XBLEND);
	plat::SetScale(2, 2);
	DrawPicture(ImageBank->Find("LanternCursorShine", 0), static_cast<float>(x), static_cast<float>(y));
	if (Player->Level != 10)
		DrawPicture(ImageBank->Find("LanternCursorShine2", 0), static_cast<float>(x), static_cast<float>(y));
	plat::SetScale(1, 1);
	plat::SetBlend(plat::ALPHABLEND);
	return 0;
}

int TGameScreen::DrawLanternGlowTop(int x, int y) {
	plat::SetBlend(plat::MUL2XBLEND);
	const auto top = ImageBank->Find("LanternCursorShineTop", 0);
	DrawPicture(top, static_cast<float>(x), static_cast<float>(y));
	DrawPicture(top, static_cast<float>(x), static_cast<float>(y));
	plat::SetBlend(plat::ALPHABLEND);
	return 0;
}

std::string TGameScreen::GetCursorName(int subType) {
	if (subType == -1) subType = PointerSubType;
	if (subType == 1) return "lanterncursor";
	if (subType == 2) return "keycursor2";
	return "keycursor";
}

int TGameScreen::PointerIsTarget() {
	if (!PointerPowerupType) return 0;
	for (int index : {1, 3, 4, 5, 6, 8, 9, 10})
		if (PointerPowerupType == HUDPowerups[static_cast<size_t>(index)]) return 1;
	return 0;
}

int TGameScreen::ClearHUDPointer(int sound) {
	if (!PointerPowerupType) return 0;
	HUDPowerDragging = 0;
	RestorePointer();
	if (sound) PlayNamedSound("ClickReverse");
	return 1;
}

int TGameScreen::DrawComboPanel() {
	if (!comboPanelCounter) return 0;
	const auto picture = ImageBank->Find("Combo", 0);
	if (!picture) return 0;
	// 0 to 90 degrees slides the panel up into place, 90 to 180 down and away.
	const float shown = std::sin(comboPanelCounter->Counter * 3.14159265f / 180.0f);
	const float y = static_cast<float>(GetComboY()) - 70 + (1 - shown) * 120;
	plat::SetAlpha(shown);
	plat::SetScale(0.45f, 0.45f);
	DrawPicture(picture, ComboTextX, y);
	plat::SetScale(1, 1);
	plat::SetAlpha(1);
	return 1;
}

// The table darkens behind the fighters while they slide together for a blow.
int TGameScreen::DimBehindFighters() {
	const float slide = DuelModeGetSlideOnRatio();
	if (slide <= 0) return 0;
	DimScreen(0.7f * slide);
	return 1;
}

float TGameScreen::GetSideHUDOffsetX() {
	// The widest enemy pictures reach further in and need a longer way out.
	const std::string name = enemy && enemy->ai ? enemy->ai->name : "";
	const float extra = name == "karnwyth" ? 12.0f : (name == "yeth1" || name == "yeth2") ? 47.0f : 0.0f;
	return -(430 + extra) * GetIntroOutroRatio();
}

int TGameScreen::DrawDuel() {
	expandedWeaponCard = nullptr;
	if (!duelMode || !enemy || !Player || !Player->combatStats) return 0;
	// The two sides slide out sideways with the HUD; during a blow the fighters have their own offsets and the weapon
	// panels stay home.
	float b = 0;
	if (DuelModeGetSlideOnRatio() == 0) {
		b = GetSideHUDOffsetX();
		Player->offx = b;
		enemy->offx = -b;
	}
	Player->DrawWeaponPanel(b);
	enemy->DrawWeaponPanel(-b, 0);
	DimBehindFighters();
	Player->DrawCharacterCard();
	enemy->DrawCard();
	if (duelModePlayersTurn) {
		enemy->Draw();
		Player->DrawDuelMode();
	} else {
		Player->DrawDuelMode();
		enemy->Draw();
	}
	Player->DrawStats();
	enemy->DrawStats();
	return 1;
}
