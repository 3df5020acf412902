// The hero's pictures: the standing hero beside the table of a solitaire hand, and the gold counters of the HUD.

#include "table/Player.h"

#include "duel/CombatStats.h"
#include "platform/Graphics.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/RenderedTexture.h"

#include <cmath>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The hero's character-level stage, 1 for levels 1-4, 2 for 5-8, 3 for 9-11.
int CharacterLevelIndex() {
	const int level = SaveData ? SaveData->characterLevel : 0;
	// The division is done in floats so that it can round up: level 4 gives 1, level 5 gives 1.25
	// and so 2. The lower bound of 1 covers level 0, which is also what a missing SaveData yields.
	return std::max(1, static_cast<int>(std::ceil(static_cast<float>(level) / 4.0f)));
}

} // namespace

std::string TPlayer::GetPlayerReadyFilename() {
	return "PlayerReady" + std::to_string(CharacterLevelIndex());
}

int TPlayer::Draw() {
	// Away from the table (the shop) the hero stands in his prerendered picture; at a duel he takes his stance, and
	// beside a solitaire table he stands in the picture of his character level.
	const bool onTable = !Game || !GameScreen || Game->CurrentTScreen == GameScreen;
	if (!onTable) return DrawInventoryMode(0, 0, 1, "");
	if (GameScreen && GameScreen->duelMode) return DrawDuelMode();
	return DrawInventoryMode(0, 0, 0, "");
}

// Chooses the colour for the hero's duel pictures: white while he has health, otherwise a mix of
// red and white set by r. The colour stays in force for later drawing, so each drawing method that
// calls this sets white again when it is done.
int TPlayer::SetDuelModeColor() {
	if (!combatStats || combatStats->health > 0 || !GameScreen) {
		plat::SetColor(255, 255, 255);
		return 0;
	}
	float r = 0;
	if (GameScreen->IsPlayersTurn()) {
		// Rounding the ratio makes the colour switch between the two ends instead of fading, as
		// long as the ratio lies between 0 and 1.
		r = GameScreen->duelModeHurtAnim ? static_cast<float>(RoundToInt(GameScreen->DuelModeGetHurtRatio())) : 0.0f;
	} else if (GameScreen->PreDuelDialogSlidingOff) {
		// A ratio below 0 would push the channels under their red end, so it is held at 0.
		r = std::max(0.0f, GameScreen->GetPreDuelRatio(1));
	} else if (GameScreen->PreDuelDialogShowing) {
		r = 1.0f;
	} else {
		r = GameScreen->DuelModeGetSlideOnRatio();
	}
	// At r = 0 this is the red 200, 55, 55 and at r = 1 it is plain white, 255, 255, 255.
	plat::SetColor(RoundToInt(200 + 55 * r), RoundToInt(55 + 200 * r), RoundToInt(55 + 200 * r));
	return 0;
}

int TPlayer::DrawDuelMode() {
	if (!combatStats) return 0;
	SetDuelModeColor();
	combatStats->SetOffsetCoords(offx, 0);
	combatStats->DrawStance(0);
	plat::SetColor(255, 255, 255);
	return 1;
}

int TPlayer::DrawStats() {
	if (!combatStats) return 0;
	SetDuelModeColor();
	combatStats->DrawStats();
	plat::SetColor(255, 255, 255);
	return 1;
}

int TPlayer::DrawWeaponPanel(float dx) {
	if (!combatStats) return 0;
	SetDuelModeColor();
	combatStats->DrawWeaponCards(dx, 0);
	plat::SetColor(255, 255, 255);
	return 1;
}

int TPlayer::DrawCharacterCard() {
	const std::shared_ptr<TGameImage> card = GameScreen ? GameScreen->duelModePlayerCard : nullptr;
	if (!combatStats || !card) return 0;
	SetDuelModeColor();
	constexpr float scale = TCombatStats::PORTRAIT_SCALE;
	// The negative horizontal scale mirrors the card, which then extends to the left of the point
	// it is drawn at. That is why its scaled width is added to the position: a card 200 wide at a
	// scale of 0.5 would move the point 100 to the right.
	plat::SetScale(-scale, scale);
	const float right = combatStats->x + combatStats->xOff + TCombatStats::PORTRAIT_INSET +
	                    static_cast<float>(card->GetWidth()) * scale;
	card->Draw(right, TCombatStats::PortraitTop(combatStats->y), 0, nullptr);
	plat::SetScale(1, 1);
	plat::SetColor(255, 255, 255);
	return 1;
}

int TPlayer::DrawInventoryMode(int prerender, int, int usePrerendered, const std::string& imageName) {
	// An empty name and "playerready" both stand for the picture of the hero's present level
	// stage; another name is looked up as it is.
	const std::string name =
	    imageName.empty() || imageName == "playerready" ? GetPlayerReadyFilename() : imageName;
	// The prerender is used only if asked for and present. Otherwise the picture comes from the
	// image bank, so a caller that asks too early still gets a hero drawn.
	std::shared_ptr<TGameImage> picture =
	    usePrerendered && inventoryModePreRender ? inventoryModePreRender : ImageBank->Find(name, 0);
	if (!picture) return 0;
	// Drawn into the prerender at its own corner and size; the screens scale it where they place the hero.
	if (prerender) {
		picture->Draw(0, 0, 0, nullptr);
		return 1;
	}
	// Scale and alpha are shared drawing state, so both go back to 1 after the picture; otherwise
	// whatever is drawn next would inherit the hero's.
	plat::SetScale(ScaleX, ScaleY);
	plat::SetAlpha(Alpha);
	picture->Draw(x + offx, y + offy, 0, nullptr);
	plat::SetScale(1, 1);
	plat::SetAlpha(1);
	return 1;
}

int TPlayer::PrerenderInventoryMode(int, const std::string& imageName) {
	constexpr int PRERENDER_SIZE = 1024;
	const auto started = std::chrono::steady_clock::now();
	auto target = TRenderedTexture::CreateRenderedTexture(PRERENDER_SIZE, PRERENDER_SIZE, 1);
	// Without render targets the hero is drawn from his picture every frame instead.
	if (!target->image) {
		// Dropping an earlier prerender is what makes DrawInventoryMode fall back to the image
		// bank.
		inventoryModePreRender = nullptr;
		return 0;
	}
	// The drawing state is set in full first, since a colour, alpha or scale left over from
	// earlier drawing would be fixed into the picture.
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1);
	plat::SetScale(1, 1);
	// The third argument is 0 so that an older prerender is not copied into the new one.
	DrawInventoryMode(1, 0, 0, imageName);
	target->StopRendering(1, 1);
	inventoryModePreRender = TGameImage::CreateFromImage(target->image, "PlayerInventoryPrerender", 0);
	inventoryModePreRender->Precache();
	const auto ms =
	    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
	PrintDebugLine("Finished prerendering " + std::to_string(ms) + "ms");
	return 1;
}

int TPlayer::DrawGoldNumber(int gold, float gx, float gy) {
	if (!FontNumeric) return 0;
	char text[16];
	// Shorter totals are padded, 42 becoming 00042, while a total of six digits is printed whole.
	// The buffer has room for any 32-bit value with its sign.
	std::snprintf(text, sizeof text, "%05d", gold);
	plat::SetColor(220, 220, 220);
	plat::SetScale(0.7f, 0.7f);
	// The shadow is left out while the HUD slides.
	const bool sliding = GameScreen && GameScreen->HUDSliding;
	if (sliding)
		FontNumeric->DrawAligned(text, gx, gy, 0, 1, 0, 0);
	else
		FontNumeric->DrawAlignedWithShadow(text, gx, gy, 0, 1, 1);
	plat::SetScale(1, 1);
	plat::SetColor(255, 255, 255);
	return 1;
}

int TPlayer::DrawBankedCoins(float bx, float by) {
	return DrawGoldNumber(SaveData ? SaveData->goldCollected : 0, bx, by);
}

int TPlayer::DrawLevelCoins(float lx, float ly) {
	// Gold in transit is left out, so the counter rises as levelGoldInTransit goes down.
	return DrawGoldNumber(GetReducedGoldValue(), lx, ly);
}
