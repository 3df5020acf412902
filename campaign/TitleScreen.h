#pragma once
// TTitleScreen: the front menu. It loads the remembered player or asks for a first one (name and difficulty),
// greets the current player, leads into the campaign's map, opens the options, changes the player, and ends the
// program after asking.

#include "shell/Screen.h"

#include <memory>
#include <string>
#include <vector>

class TBitmapFont;
class TDialogMoreGames;
class TDialogTextInput;
class TDialogYesNo;
class TGameImage;
class TLabel;
class TPlayerManager;


class TTitleScreen final : public TScreen {
public:
	static constexpr int BUTTON_OFFSET_X = 383;
	static constexpr int BUTTON_OFFSET_Y = -95;

	TTitleScreen() { name = "title"; }

	std::shared_ptr<TGameImage> ForegroundImage;
	std::shared_ptr<TBitmapFont> LabelFont, WelcomeFont;
	std::shared_ptr<TLabel> Welcome;
	std::shared_ptr<TDialogTextInput> EnterName;
	std::shared_ptr<TDialogYesNo> ExitDialog;
	std::shared_ptr<TDialogMoreGames> MoreGamesDialog;
	std::shared_ptr<TPlayerManager> PlayerManager;
	std::string CurrentName;
	float WelcomeFontScale = 0.8f;
	float x = 0, y = 0;

	int PreStart() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;

	// Builds the menu; the start-up calls it with (1, 0) while it loads, later arrivals with (0, restart).
	int LoadSpecial(int firstLoad, int restartMusic);
	// The files of the menu's button pictures, which its buttons share.
	static std::vector<std::string> MenuPicturePaths();
	int StartSpecial(int playMusic);
	// 1 when the screen being left is one after which the title music starts again.
	int RestartMusicTest();
	// Loads the remembered player, or opens the name prompt when there is none.
	int PromptForNameOrLoadProfile();
	int SetupPrompt();
	// 1 when a welcome line was built; 0 without a current player.
	int SetupWelcome();
	int SetPlayButtonCaption();
	int DrawWelcome();
	// 1 when no dialog needs the tick.
	int ManageDialogs();
	int GameStart();
	int ShowResumeDialog();
	int ShowGameScreen();
	int ShowPlayerManager();
	int StartClose();
	int NewsletterButtonClicked();
	// Fades out to the exit screen, which ends the program.
	int Close();
};

inline std::shared_ptr<TTitleScreen> TitleScreen;
