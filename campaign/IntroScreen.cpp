/*
 * Plays the opening film from one multi-phase timer. LoadAnim fills Anim with the lengths in
 * PHASE_MS, and ManageAnim asks it each tick: at a phase change SetPhaseStart sets starting
 * offsets, and while a phase runs MoveValues drifts them. Draw turns the same phase number into
 * pictures through DrawScene, then lays bars, subtitles and fades over them. The offsets are
 * shared by the scenes and reset by just a few phases, so a value can carry over from one scene
 * into the next. Every way out calls Close and moves on to Destination.
 */
#include "campaign/IntroScreen.h"

#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/ChannelArray.h"
#include "shell/DrawHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/InputHelpers.h"
#include "shell/LoadingScreen.h"
#include "shell/SoundBank.h"
#include "toolkit/Animation.h"
#include "toolkit/CrossFade.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Subtitles.h"

#include <algorithm>
#include <string>

namespace {

constexpr int FadeMs = 300;
// DrawScene picks from both lists by fixed index, so the order here is part of the film; character
// 0, for example, serves the house and the coach scenes.
const char* const SceneFiles[9] = {"backgrounds/bg14.jpg", "backgrounds/bg2.jpg",  "backgrounds/bg18.jpg",
                                   "backgrounds/bg5.jpg",  "backgrounds/bg17.jpg", "Intro/8.jpg",
                                   "Intro/9.jpg",          "backgrounds/bg1.jpg",  "Intro/FinalSlide.jpg"};
const char* const CharacterFiles[7] = {
    "characters/Darkmoor.png", "characters/Turnpike.png",  "characters/Pirate.png",   "characters/WealthyCouple.png",
    "characters/Orlith.png",   "Intro/MurkgloveIntro.png", "Intro/FinalSlideLogo.png"};

float Cx() {
	return VirtualWidth / 2.0f;
}
float Cy() {
	return VirtualHeight / 2.0f;
}

// A missing picture is skipped. A negative scaleX mirrors the picture, and the scale goes back to
// 1 so that later drawing is not affected.
void DrawAt(const std::shared_ptr<TGameImage>& image, float x, float y, float scaleX = 1, float scaleY = 1) {
	if (!image) return;
	plat::SetScale(scaleX, scaleY);
	image->Draw(x, y, 0, nullptr);
	plat::SetScale(1, 1);
}

// The phases that Draw starts in full black and then clears. The later coach pictures are not
// listed because they cross-fade into each other.
bool FadesIn(int phase) {
	using P = TIntroScreen::Phase;
	return phase == P::PHASE_FADE_IN_PANARAMA || phase == P::PHASE_FADE_IN_CASTLE || phase == P::PHASE_FADE_IN_SEA ||
	       phase == P::PHASE_FADE_IN_BALL || phase == P::PHASE_FADE_IN_HOUSE || phase == P::PHASE_FADE_IN_COACH;
}

bool FadesOut(int phase) {
	using P = TIntroScreen::Phase;
	return phase == P::PHASE_FADE_OUT_PANARAMA || phase == P::PHASE_FADE_OUT_CASTLE || phase == P::PHASE_FADE_OUT_SEA ||
	       phase == P::PHASE_FADE_OUT_BALL || phase == P::PHASE_FADE_OUT_HOUSE || phase == P::PHASE_FADE_LOGO;
}

} // namespace

int TIntroScreen::Load() {
	name = "intro";
	Game->DrawWidescreenBorders = 0;
	Game->Mouse->Off();
	plat::SetBlend(plat::ALPHABLEND);
	if (Game->LoadingScreen) Game->LoadingScreen->DrawLoading(1);
	if (Game->IntroShow) LoadAnim();
	return 0;
}

int TIntroScreen::LoadAnim() {
	Game->MusicLoad("intromusic.ogg", 0);
	ClickSound = SoundBank->Find("Buttonclick");
	IntroSpeech = TGameSound::Create(Game->SpeechPath + "IntroVO.ogg", 0);
	Gunshot = SoundBank->Find("sfx_attack_fire_blunderbuss");
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
	for (size_t i = 0; i < backgroundImages.size(); i++)
		backgroundImages[i] = TGameImage::Create(Game->ImagePath + SceneFiles[i], -1, i == 0 ? 0 : 1);
	for (size_t i = 0; i < characterImages.size(); i++)
		characterImages[i] = TGameImage::Create(Game->ImagePath + CharacterFiles[i], -1, 1);
	// Create makes the first phase and AddPhase the rest, so the timer's zero-based phase is the
	// index into PHASE_MS.
	Anim = TAnimation::Create(PHASE_MS[0], 0, 0, 0, 0);
	for (size_t i = 1; i < PHASE_MS.size(); i++)
		Anim->AddPhase(PHASE_MS[i]);
	subtitles = TSubtitles::Create("IntroSubtitles.txt", VirtualWidth / 2, VirtualHeight - 72, 1000, FontSubtitle, 300);
	subtitles->lineGapOverride = 32;
	return 0;
}

int TIntroScreen::Start() {
	TScreen::Start();
	// Clear also sets the offsets for the first phase, because SetPhaseStart runs only when a
	// phase changes.
	Clear();
	if (Game->IntroShow && Anim) {
		Game->Mouse->Off();
		Game->GameFade->Init(INTRO_FADE_IN_TIME, 0, nullptr, 0, 0, nullptr);
		Anim->Start();
	} else {
		Close(0);
		FadeToDestination(0);
	}
	if (Game->FixedRateLogic) Game->FixedRateLogic->Init();
	return 0;
}

int TIntroScreen::PostFadeIn() {
	Game->MusicPlay(0, 0, 0);
	// The music has been started even when the fade-in was cut short; Skip then hands its channel
	// to the closing fade.
	if (Game->GameFade->FadeInAborted) {
		Skip();
		return 0;
	}
	Game->SpeechPlay(IntroSpeech, 0);
	return 1;
}

int TIntroScreen::Skip() {
	if (ClickSound && Game->Channels) Game->Channels->PlayGameSound(ClickSound, nullptr, 1.0f, 0);
	// A skip stops the narration, while a film that runs to its end passes 0 and leaves the speech
	// to finish.
	Close(1);
	FadeToDestination(0);
	return 0;
}

int TIntroScreen::Logic() {
	TScreen::Logic();
	if (Game->Mouse->GetMh(1) || GameKeyHit(plat::VK_RETURN) || GameKeyHit(plat::VK_SPACE)) return Skip();
	ManageAnim();
	return 1;
}

int TIntroScreen::SetEscDestination() {
	Close(1);
	// This path starts no fade of its own, so it asks through the flag for the music to fade.
	Game->FadeMusic = 1;
	Game->DestinationTScreen = Destination;
	return 0;
}

int TIntroScreen::Clear() {
	panX = panY = panY2 = zoom = zoom2 = char0zoom = char0panX = char1panX = gunDelayCounter = 0;
	gunfired = 0;
	if (EffectParticles) EffectParticles->Clear();
	return 0;
}

int TIntroScreen::Close(int stopSpeech) {
	if (stopSpeech) Game->SpeechStop();
	return 0;
}

int TIntroScreen::FadeToDestination(int slow) {
	Game->DestinationTScreen = Destination;
	Game->GameFade->Init(static_cast<float>(slow ? FadeMs * 10 : FadeMs), 1, Game->MusicChannel, 1, 0, nullptr);
	Game->GameFade->Manage();
	Game->ScreenChange();
	return 0;
}

int TIntroScreen::FinishAnim() {
	Close(0);
	FadeToDestination(0);
	return 0;
}

int TIntroScreen::CurrentPhase() const {
	// One-based, so that 0 is free to mean that no phase is running: the timer's phase 0 comes out
	// as 1.
	return Anim && Anim->Active ? Anim->CurrentPhase + 1 : 0;
}

int TIntroScreen::ManageAnim() {
	if (!Anim) return 0;
	if (Anim->Manage()) {
		if (!Anim->Active) {
			FinishAnim();
			return 0;
		}
		SetPhaseStart(CurrentPhase());
	}
	if (Anim->Active) MoveValues(CurrentPhase());
	if (EffectParticles) EffectParticles->Manage();
	if (subtitles) subtitles->Manage();
	return 0;
}

// Phases without a case keep the offsets as they are. char0panX, for instance, moves in the castle
// scene and is not reset until the house, so the sea and ball figures are shifted by what the
// castle left: a longer castle phase moves them too.
void TIntroScreen::SetPhaseStart(int phase) {
	switch (phase) {
	case PHASE_FADE_IN_BALL:
		panY = 0;
		break;
	case PHASE_FADE_IN_HOUSE:
		zoom = char0zoom = char0panX = char1panX = 0;
		break;
	case PHASE_FADE_IN_COACH:
		zoom = COACH_STARTING_ZOOM;
		panX = COACH_X;
		break;
	case PHASE_CROSS_FADE_COACH1:
		zoom = panX = panY = char0zoom = 0;
		break;
	case PHASE_ZOOM_LOGO:
		zoom = LOGO_STARTING_ZOOM;
		break;
	case PHASE_LOGO:
		zoom = 0;
		break;
	default:
		break;
	}
}

void TIntroScreen::MoveValues(int phase) {
	// Each step is a speed times LogicDelta, so the distance covered grows with the length of the
	// phase; a speed of 0.12 at a delta of 10 adds 1.2. Phases without a case, such as the
	// castle's fade-in, stand still.
	const float d = LogicDelta;
	switch (phase) {
	case PHASE_FADE_IN_PANARAMA:
	case PHASE_PAN_PANARAMA:
	case PHASE_FADE_OUT_PANARAMA:
		panX -= PANARAMA_PAN_SPEED * d;
		break;
	case PHASE_ZOOM_CASTLE:
	case PHASE_FADE_OUT_CASTLE:
		zoom += CASTLE_ZOOM * d;
		char0zoom += CASTLE_ZOOM * d;
		char0panX += PANARAMA_PAN_SPEED * d;
		break;
	case PHASE_FADE_IN_SEA:
	case PHASE_PAN_SEA:
	case PHASE_FADE_OUT_SEA:
		panY -= 0.15f * d;
		break;
	case PHASE_FADE_IN_BALL:
	case PHASE_PAN_BALL:
	case PHASE_FADE_OUT_BALL:
		panY += 0.12f * d;
		break;
	case PHASE_ZOOM_HOUSE:
	case PHASE_FADE_OUT_HOUSE:
		zoom += HOUSE_ZOOM * d;
		char0zoom += HOUSE_ZOOM * d;
		// DrawScene adds char1panX and subtracts char0panX, so equal steps move one figure right
		// and the other left.
		char0panX += 0.05f * d;
		char1panX += 0.05f * d;
		break;
	case PHASE_FADE_IN_COACH:
	case PHASE_PAN_COACH:
		zoom += COACH_ZOOM * d;
		panX -= COACH_PAN * d;
		break;
	case PHASE_HOLD_COACH1:
		gunDelayCounter += d;
		// gunfired limits the shot to one for each run of the film; Clear resets it together with
		// the counter.
		if (!gunfired && gunDelayCounter > Game->CalcAnimLength(GUN_DELAY)) {
			gunfired = 1;
			// Two shots at once, one quieter, make the report sound wide.
			if (Gunshot && Game->Channels) {
				Game->Channels->PlayGameSound(Gunshot, nullptr, 1.0f, 0.25f);
				Game->Channels->PlayGameSound(Gunshot, nullptr, 0.5f, 0.25f);
			}
		}
		break;
	case PHASE_ZOOM_COACH2:
		zoom += DARKMOOR_ZOOM * d;
		panX -= COACH_PAN * 2.1f * d;
		panY += 0.12f * d;
		// DrawScene halves panY for the background, so 0.12 / 2 = 0.06 keeps it level with the
		// figure, which uses panY2 whole.
		panY2 += 0.06f * d;
		char0zoom += 0.0003375f * d;
		break;
	case PHASE_ZOOM_LOGO:
		// Held at 0 or above, so the logo does not fall below its natural size.
		zoom = std::max(0.0f, zoom + LOGO_ZOOM * d);
		break;
	default:
		break;
	}
}

int TIntroScreen::Kill() {
	TScreen::Kill();
	backgroundImages.fill(nullptr);
	characterImages.fill(nullptr);
	Anim = nullptr;
	ClickSound = nullptr;
	CrossFade = nullptr;
	if (subtitles) subtitles->Kill();
	subtitles = nullptr;
	IntroSpeech = nullptr;
	Gunshot = nullptr;
	return 0;
}

int TIntroScreen::Draw() {
	plat::SetClsColor(0, 0, 0);
	if (Game->NeedsCLSWidescreen())
		Game->CLSWidescreen();
	else
		plat::Cls();
	plat::SetBlend(plat::ALPHABLEND);
	const int phase = CurrentPhase();
	// t rises from 0 to 1 within the current phase, so a fade-in dims by 1 - t and a fade-out by
	// t.
	const float t = Anim ? Anim->GetRatioInv() : 0;
	if (phase) {
		DrawScene(phase, t);
		plat::SetAlpha(1);
		plat::SetScale(1, 1);
		if (FadesIn(phase)) DimScreen(1 - t);
	}
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1);
	plat::SetRotation(0);
	plat::SetScale(1, 1);
	plat::SetColor(0, 0, 0);
	// The bars come after the scene and cover what zoomed or shifted pictures show there. Fade-ins
	// were dimmed before this, so subtitles stay bright in them; fade-outs are dimmed afterwards
	// and darken the subtitles too.
	plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), BAR_HEIGHT);
	plat::DrawRect(0, static_cast<float>(VirtualHeight - BAR_HEIGHT), static_cast<float>(VirtualWidth), BAR_HEIGHT);
	plat::SetColor(255, 255, 255);
	if (subtitles) subtitles->Draw();
	if (phase && FadesOut(phase)) DimScreen(t);
	plat::SetAlpha(1);
	return 0;
}

void TIntroScreen::DrawScene(int phase, float t) {
	const auto& bg = backgroundImages;
	const auto& ch = characterImages;
	const float cx = Cx(), cy = Cy();
	switch (phase) {
	case PHASE_FADE_IN_PANARAMA:
	case PHASE_PAN_PANARAMA:
	case PHASE_FADE_OUT_PANARAMA:
		DrawAt(bg[0], panX, PANARAMA_Y, PANARAMA_SCALE, PANARAMA_SCALE);
		break;
	case PHASE_FADE_IN_CASTLE:
	case PHASE_ZOOM_CASTLE:
	case PHASE_FADE_OUT_CASTLE: {
		const float s = phase == PHASE_FADE_IN_CASTLE ? 1 : 1 + zoom;
		DrawAt(bg[1], cx, cy + CASTLE_Y, s, s);
		const float c = CASTLE_CHARACTER_SCALE + char0zoom;
		DrawAt(ch[1], cx + CASTLE_CHARACTER_X_OFFSET + char0panX, cy + CASTLE_CHARACTER_Y_OFFSET, c, c);
		break;
	}
	case PHASE_FADE_IN_SEA:
	case PHASE_PAN_SEA:
	case PHASE_FADE_OUT_SEA:
		DrawAt(bg[2], cx, cy + SEA_Y + panY);
		DrawAt(ch[2], cx + SEA_CHARACTER_X_OFFSET + char0panX,
		       cy + SEA_CHARACTER_Y_OFFSET + SEA_CHARACTER_Y_PAN_SPEED * panY, SEA_CHARACTER_SCALE,
		       SEA_CHARACTER_SCALE);
		break;
	case PHASE_FADE_IN_BALL:
	case PHASE_PAN_BALL:
	case PHASE_FADE_OUT_BALL:
		if (phase == PHASE_FADE_OUT_BALL) plat::SetAlpha(1 - t);
		DrawAt(bg[3], cx, cy + BALL_Y + panY);
		DrawAt(ch[3], cx + BALL_CHARACTER_X_OFFSET + char0panX,
		       cy + BALL_CHARACTER_Y_OFFSET + BALL_CHARACTER_Y_PAN_SPEED * panY, BALL_CHARACTER_SCALE,
		       BALL_CHARACTER_SCALE);
		break;
	case PHASE_FADE_IN_HOUSE:
	case PHASE_ZOOM_HOUSE:
	case PHASE_FADE_OUT_HOUSE: {
		const float s = phase == PHASE_FADE_IN_HOUSE ? 1 : 1 + zoom;
		DrawAt(bg[4], cx, cy + HOUSE_Y, s, s);
		// The two figures face each other: both are mirrored.
		const float c = HOUSE_CHARACTER_SCALE + char0zoom;
		DrawAt(ch[4], cx + ORLITH_X_OFFSET + char1panX, cy + ORLITH_Y_OFFSET, -c, c);
		DrawAt(ch[0], cx + DARKMOOR_X_OFFSET - char0panX, cy + DARKMOOR_Y_OFFSET, -c, c);
		break;
	}
	case PHASE_FADE_IN_COACH:
	case PHASE_PAN_COACH:
		DrawAt(bg[5], cx + panX, cy + COACH_Y, 1 + zoom, 1 + zoom);
		break;
	case PHASE_CROSS_FADE_COACH1:
		// The old picture stays opaque and the new one is laid over it with alpha t, so no black
		// shows through in between.
		DrawAt(bg[5], cx + panX, cy + COACH_Y, 1 + zoom, 1 + zoom);
		plat::SetAlpha(t);
		DrawAt(bg[6], cx + panX, cy + COACH_Y, 1 + zoom, 1 + zoom);
		break;
	case PHASE_HOLD_COACH1:
		DrawAt(bg[6], cx + panX, cy + COACH_Y, 1 + zoom, 1 + zoom);
		if (EffectParticles) EffectParticles->Draw();
		break;
	case PHASE_CROSS_FADE_COACH2: {
		const float y = cy + COACH_Y + panY / 2;
		DrawAt(bg[6], cx + panX, y, 1 + zoom, 1 + zoom);
		plat::SetAlpha(t);
		DrawAt(bg[7], cx + panX, y, 1 + zoom, 1 + zoom);
		const float c = COACH_DARKMOOR_SCALE + char0zoom;
		DrawAt(ch[0], cx + COACH_DARKMOOR_X + panX, cy + COACH_DARKMOOR_Y + panY2, c, c);
		break;
	}
	case PHASE_HOLD_COACH2:
	case PHASE_ZOOM_COACH2:
	case PHASE_CROSS_FADE_COACH3:
	case PHASE_HOLD_COACH3: {
		DrawAt(bg[7], cx + panX, cy + COACH_Y + panY / 2, 1 + zoom, 1 + zoom);
		const float c = COACH_DARKMOOR_SCALE + char0zoom;
		if (phase != PHASE_HOLD_COACH3) {
			// The two figures are swapped by alpha: at t = 0.25 the first has 0.75 and the second
			// 0.25, over a background that stays opaque.
			plat::SetAlpha(phase == PHASE_CROSS_FADE_COACH3 ? 1 - t : 1);
			DrawAt(ch[0], cx + COACH_DARKMOOR_X + panX, cy + COACH_DARKMOOR_Y + panY2, c, c);
		}
		if (phase == PHASE_CROSS_FADE_COACH3 || phase == PHASE_HOLD_COACH3) {
			plat::SetAlpha(phase == PHASE_CROSS_FADE_COACH3 ? t : 1);
			DrawAt(ch[5], cx + COACH_MURKGLOVE_X + panX, cy + COACH_MURKGLOVE_Y + panY2, c, c);
		}
		break;
	}
	case PHASE_ZOOM_LOGO:
	case PHASE_LOGO:
	case PHASE_FADE_LOGO:
		DrawAt(bg[8], cx, cy);
		DrawAt(ch[6], cx, cy, 1 + zoom, 1 + zoom);
		break;
	default:
		break;
	}
}
