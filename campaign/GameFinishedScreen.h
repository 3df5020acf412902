#pragma once
// TGameFinishedScreen: shown once when the last chapter is won. The hero glides in from the left, a pause, then the
// ending message fades in over a darkened screen; only from then on does any input lead on, to the credits. The
// difficulty achievements are granted when the screen has faded in.

#include "shell/Screen.h"

#include <memory>

class TAnimation;
class TGameImage;
class TLabel;

class TGameFinishedScreen final : public TScreen {
public:
	static constexpr int CHARACTER_X = 0;
	static constexpr int CHARACTER_Y = 0;
	static constexpr int MESSAGE_X = 0;
	static constexpr int MESSAGE_Y = 305;
	static constexpr int MESSAGE_WIDTH = 1040;

	std::shared_ptr<TGameImage> Hero;
	std::shared_ptr<TAnimation> CharacterFade, DelayTimer, MessageFade;
	std::shared_ptr<TLabel> MessageLabel;

	TGameFinishedScreen() { name = "gamefinished"; }

	int Load() override;
	int Start() override;
	int PostFadeIn() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;
	// Fades out towards the credits.
	int Close();

	// The achievements a finished campaign earns, by its difficulty (0 Normal, 1 Hard, 2 Relaxed).
	static int GrantDifficultyAchievements(int difficulty);

private:
	void DrawBars();
};

inline std::shared_ptr<TGameFinishedScreen> GameFinishedScreen;
