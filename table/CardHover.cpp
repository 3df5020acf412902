/*
 * Handles what a card does under the pointer: the glow, the delayed hint, the shake of a refused
 * click and the fading in and out of a revealed face. UpdateMouseOver decides whether the card
 * reacts and calls SetMouseOverGlow, which restarts the glow and, after enough hovering, asks
 * Tutorial for a tip. The methods here mostly set counters, which the card's drawing code turns
 * into angles and alpha.
 */
#include "table/Card.h"

#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Tutorial.h"

#include <string>

namespace {

float Ticks(int ms) {
	return Game->CalcAnimLength(ms);
}

constexpr int HintRestMs = 400;

// The hint header and body keys of a card's kind; an empty header shows no hint.
std::pair<std::string, std::string> HintKeys(const TCard& card) {
	switch (card.specialType) {
	case TCard::SPECIAL_KEY: {
		static const char* const headers[] = {"Hint Key Header", "Hint Lantern Header", "Hint Torch Header"};
		// The range check guards the array: subtype 1 gives the lantern header, while 3 gives no
		// hint.
		if (card.specialSubType >= 0 && card.specialSubType < 3) return {headers[card.specialSubType], ""};
		return {};
	}
	case TCard::SPECIAL_LOCK:
		switch (card.specialSubType) {
		case 0:
			return {"Hint Lock Header", "Hint Lock Body"};
		case 1:
			return {"Hint Dark Card Header", "Hint Dark Card Body"};
		case 2:
			return {"Hint Gunpowder Barrel Header", "Hint Gunpowder Barrel Body"};
		default:
			return {};
		}
	case TCard::SPECIAL_SKULL:
		return {"Hint Skull Card Header", "Hint Skull Card Body"};
	case TCard::SPECIAL_SHIELD:
		return {"Hint Shield Card Header", "Hint Shield Card Body"};
	case TCard::SPECIAL_RECHARGE:
		return {"Hint Recharge Card Header", "Hint Recharge Card Body"};
	default:
		return {};
	}
}

} // namespace

int TCard::InvalidClick() {
	// Blocked input suppresses only the shake; the sound is played either way.
	const bool blocked = GameScreen && (GameScreen->BlockStockInput || GameScreen->BlockTableauInput ||
	                                    GameScreen->PreDuelDialogShowing);
	if (!blocked) Wiggle(0);
	PlayNamedSound("InvalidClick");
	return 0;
}

int TCard::Wiggle(int fast) {
	// Calling this during a wiggle starts the swing again from its beginning.
	wiggleCounter = Ticks(WIGGLE_LENGTH);
	wigglefast = fast;
	return 0;
}

int TCard::ClearWiggle() {
	wiggleCounter = 0;
	// The resting angle has to be written here, because Draw sets Rotation only while the counter
	// runs and would leave the card tilted.
	if (fan)
		Rotation = TLevel::CalcFanWildcardRotation(fanSlot);
	else if (foundation && !moving)
		Rotation = 0;
	else
		Rotation = originalRotation;
	return 0;
}

int TCard::UpdateMouseOver(float px, float py) {
	const bool dialogShown = GameScreen && GameScreen->PreDuelDialogShowing;
	const bool keyHeld = GameScreen && GameScreen->PointerIsKey;
	// Locked cards can show a hint but are never reported as playable, hence the return of 0. With
	// a key held, a lock card without a lock counter goes on to the ValidPlay test instead.
	if (lockCounter > 0 || (specialType == SPECIAL_LOCK && !keyHeld)) {
		if (MouseOverFunc(px, py, 0) && !dialogShown) {
			if (specialType == SPECIAL_LOCK && lockCounter <= 0) {
				// The call is wanted for its hover time and hint only; putting the old glow back
				// keeps a lock from lighting up.
				const float glow = mouseOverGlow;
				SetMouseOverGlow();
				mouseOverGlow = glow;
			} else {
				SetMouseOverGlow();
			}
		}
		return 0;
	}
	if (!inPlay || !Level || !Level->ValidPlay(*this)) return 0;
	// Fan cards are stopped by either block, stock and tableau cards only by their own.
	if (GameScreen && GameScreen->BlockStockInput && (stock || fan)) return 0;
	if (GameScreen && GameScreen->BlockTableauInput && (tableau || fan)) return 0;
	if (MouseOverFunc(px, py, 0) && !(wildcard && GameScreen && GameScreen->PointerOnUndoButton())) mouseOverCard = 1;
	const bool dialogInTheWay = GameScreen && (GameScreen->PreDuelDialogShowing || GameScreen->PreDuelDialogSlidingOff);
	// While the dialog is showing, fan cards may still glow, but the return value below stays 0
	// for them too.
	if (mouseOverCard && (!dialogInTheWay || (dialogShown && fan))) SetMouseOverGlow();
	return dialogShown ? 0 : mouseOverCard;
}

int TCard::SetMouseOverGlow() {
	mouseOverGlow = Ticks(MOUSE_OVER_GLOW_MS);
	mouseOverCounter += LogicDelta;
	const bool keyHeld = GameScreen && GameScreen->PointerIsKey;
	// Hover time adds up over calls, and no tip appears before 400 ms worth of ticks. A card that
	// already has a tip does not get a second one.
	if ((GameScreen && GameScreen->EditorMode) || keyHeld || mouseOverCounter < Ticks(HintRestMs) ||
	    Tutorial->FindCardTip(*this))
		return 0;
	const bool lockLike = specialType == SPECIAL_KEY || specialType == SPECIAL_LOCK || lockCounter > 0;
	if (Tutorial->IsVisible() && lockLike) return 0;
	const std::shared_ptr<TCard> self = std::static_pointer_cast<TCard>(shared_from_this());
	Tutorial->FadeCardTips();
	// The suit lock comes first, so a locked joker explains its lock and not the joker.
	if (lockCounter > 0) {
		Tutorial->ShowSpecialCardTip("Hint Suit Lock Header", "Hint Suit Lock Body", self);
	} else if (IsJoker()) {
		if (fan)
			Tutorial->ShowWildcardTip(1, 1, self);
		else
			Tutorial->ShowSpecialCardTip("Hint Joker Mouse Over Header", "", self);
	} else if (const auto [header, body] = HintKeys(*this); !header.empty()) {
		Tutorial->ShowSpecialCardTip(header, body, self);
	}
	return 0;
}

int TCard::BoostReveal(float rate) {
	// The delay fills first, taking 50 units of LogicDelta from 0, and only later calls raise the
	// alpha. A brief call therefore shows nothing.
	if (revealAlphaDelay < 1) {
		revealAlphaDelay += 0.02f * LogicDelta;
		return 0;
	}
	if (GameScreen) GameScreen->stockRevealed = 1;
	revealAlpha += rate * LogicDelta;
	if (revealAlpha > 1) revealAlpha = 1;
	return 0;
}

int TCard::FadeReveal(float rate) {
	if (revealAlpha <= 0) return 0;
	revealAlpha -= rate * LogicDelta;
	// The delay is cleared along with the alpha, so the next reveal has to wait again.
	if (revealAlpha < 0) revealAlpha = revealAlphaDelay = 0;
	return 0;
}

int TCard::ClearReveal() {
	revealAlpha = revealAlphaDelay = 0;
	return 0;
}
