#pragma once
// TIntroScreen: the narrated slide show before the first chapter: seven scenes of slowly panned and zoomed
// pictures between black bars, with music, a voice-over and timed subtitles, ending on the title slide. Its
// timeline is one animation of 28 phases; what is drawn and how the pans and zooms move depend only on the phase.
// Any click, Enter or Space skips it. Only a build with the intro setting on shows it; otherwise it leaves at once.

#include "shell/Screen.h"

#include <array>
#include <memory>

class TAnimation;
class TCrossFade;
class TGameImage;
class TGameSound;
class TSubtitles;

class TIntroScreen final : public TScreen {
public:
	static constexpr int BAR_HEIGHT = 138;
	static constexpr int INTRO_FADE_IN_TIME = 500;
	static constexpr float PANARAMA_SCALE = 1.15f, PANARAMA_Y = 80, PANARAMA_PAN_SPEED = 0.14f;
	static constexpr float CASTLE_ZOOM = 0.00015f, CASTLE_Y = -70;
	static constexpr float CASTLE_CHARACTER_SCALE = 0.85f, CASTLE_CHARACTER_X_OFFSET = 550,
	                       CASTLE_CHARACTER_Y_OFFSET = 50;
	static constexpr float SEA_Y = 50, SEA_CHARACTER_SCALE = 0.85f, SEA_CHARACTER_X_OFFSET = 450,
	                       SEA_CHARACTER_Y_OFFSET = 200, SEA_CHARACTER_Y_PAN_SPEED = 1.4f;
	static constexpr float BALL_Y = -50, BALL_CHARACTER_SCALE = 0.85f, BALL_CHARACTER_X_OFFSET = 500,
	                       BALL_CHARACTER_Y_OFFSET = 0, BALL_CHARACTER_Y_PAN_SPEED = 1.2f;
	static constexpr float HOUSE_Y = 0, HOUSE_ZOOM = 0.00015f, HOUSE_CHARACTER_SCALE = 0.85f;
	static constexpr float DARKMOOR_X_OFFSET = -100, DARKMOOR_Y_OFFSET = 150, ORLITH_X_OFFSET = 100,
	                       ORLITH_Y_OFFSET = 150;
	static constexpr float COACH_SCALE = 1.0f, COACH_STARTING_ZOOM = 0.3f;
	static constexpr int COACH_FRAMES = 1450;
	static constexpr float COACH_ZOOM = -COACH_STARTING_ZOOM / COACH_FRAMES, COACH_X = -280, COACH_Y = -10,
	                       COACH_PAN = COACH_X / COACH_FRAMES;
	static constexpr float COACH_DARKMOOR_SCALE = 0.85f, COACH_DARKMOOR_X = -490, COACH_DARKMOOR_Y = 65;
	static constexpr float COACH_MURKGLOVE_SCALE = 0.85f, COACH_MURKGLOVE_X = -456, COACH_MURKGLOVE_Y = 385;
	static constexpr float DARKMOOR_ZOOM = 0.00045f;
	static constexpr float LOGO_STARTING_ZOOM = 1.0f;
	static constexpr int LOGO_ZOOM_FRAMES = 60;
	static constexpr float LOGO_ZOOM = -1.0f / LOGO_ZOOM_FRAMES;
	static constexpr int GUN_DELAY = 1600;
	enum Phase {
		PHASE_FADE_IN_PANARAMA = 1,
		PHASE_PAN_PANARAMA,
		PHASE_FADE_OUT_PANARAMA,
		PHASE_POST_PANARAMA_BLACK,
		PHASE_FADE_IN_CASTLE,
		PHASE_ZOOM_CASTLE,
		PHASE_FADE_OUT_CASTLE,
		PHASE_FADE_IN_SEA,
		PHASE_PAN_SEA,
		PHASE_FADE_OUT_SEA,
		PHASE_FADE_IN_BALL,
		PHASE_PAN_BALL,
		PHASE_FADE_OUT_BALL,
		PHASE_FADE_IN_HOUSE,
		PHASE_ZOOM_HOUSE,
		PHASE_FADE_OUT_HOUSE,
		PHASE_FADE_IN_COACH,
		PHASE_PAN_COACH,
		PHASE_CROSS_FADE_COACH1,
		PHASE_HOLD_COACH1,
		PHASE_CROSS_FADE_COACH2,
		PHASE_HOLD_COACH2,
		PHASE_ZOOM_COACH2,
		PHASE_CROSS_FADE_COACH3,
		PHASE_HOLD_COACH3,
		PHASE_ZOOM_LOGO,
		PHASE_LOGO,
		PHASE_FADE_LOGO
	};
	// The phase lengths in milliseconds, phase 1 first.
	static constexpr std::array<int, 28> PHASE_MS = {1500, 7500, 1000, 250, 250,  4000, 250,  250,  3500, 250,
	                                                 250,  5000, 750,  250, 5000, 250,  750,  6500, 250,  5250,
	                                                 250,  2000, 5500, 500, 8500, 300,  2000, 1000};

	std::array<std::shared_ptr<TGameImage>, 9> backgroundImages;
	std::array<std::shared_ptr<TGameImage>, 7> characterImages;
	std::shared_ptr<TAnimation> Anim;
	std::shared_ptr<TGameSound> ClickSound;
	std::shared_ptr<TCrossFade> CrossFade;
	std::shared_ptr<TSubtitles> subtitles;
	std::shared_ptr<TGameSound> IntroSpeech;
	float panX = 0, panY = 0, panY2 = 0;
	float zoom = 0, zoom2 = 0;
	float char0zoom = 0, char0panX = 0, char1panX = 0;
	float gunDelayCounter = 0;
	int gunfired = 0;

	TIntroScreen() { name = "intro"; }

	int Load() override;
	int Start() override;
	int PostFadeIn() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;
	int Clear();
	int Close(int stopSpeech);
	int FadeToDestination(int slow);
	int FinishAnim();
	int LoadAnim();
	int ManageAnim();
	// The phase the timeline is in, 1 to 28; 0 when it does not run.
	int CurrentPhase() const;
	// The coach scene's shot, the registry's blunderbuss.
	std::shared_ptr<TGameSound> Gunshot;

private:
	int Skip();
	void DrawScene(int phase, float t);
	void SetPhaseStart(int phase);
	void MoveValues(int phase);
};

inline std::shared_ptr<TIntroScreen> IntroScreen;
