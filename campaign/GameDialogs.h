#pragma once
// The game's own layer over the toolkit dialogs: builders that give every screen a message, a question, a name
// prompt, the profile manager, the difficulty choice, the goals, the loot, the mini-map or the more-games list in
// the game's look (dark panel, light text, parchment button captions, sliding in and out over a dimmed screen),
// plus the caption buttons and the tool tips of the campaign screens. Every builder returns a new, started dialog that
// belongs to the caller.

#include <memory>
#include <string>
#include <vector>

class TButton;
class TBitmapFont;
class TChooseModeDialog;
class TCollectibleCard;
class TColor;
class TDialogGoals;
class TDialogLoot;
class TDialogMiniMap;
class TDialogMoreGames;
class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TDialog;
class TLabel;
class TMenu;
class TPlayerManager;
class TToolTip;

// Gives the button its caption in the white, dark red or purple style (the first flag set wins) or, with none, the
// parchment style: its colours, its pressed look, the caption's scale, fitted to `width` when that is not 0, and
// one pixel lower. Without a font the game's button font is used.
int SetButtonCaption(const std::shared_ptr<TButton>& button, const std::string& text, int width, float scale,
                     const std::shared_ptr<TBitmapFont>& font, int white, int darkRed, int purple);
// Scales the label so that its text fits the width.
int ScaleLabelToWidth(const std::shared_ptr<TLabel>& label, int width);

std::shared_ptr<TColor> CreateDialogHeaderColor();
std::shared_ptr<TColor> CreateDialogTextColor();
std::shared_ptr<TColor> CreateParchmentTextColor();

// Message boxes. A picture name of "" gives the plain message panel; the sound "" the builder's own.
std::shared_ptr<TDialogOK> CreateMessageDialog(const std::string& header, const std::string& body,
                                               const std::string& picture, const std::string& sound);
// The shop and character message: "Dialogs/ShopDialog" + picture as its background.
std::shared_ptr<TDialogOK> CreatePictureDialog(const std::string& header, const std::string& body,
                                               const std::string& picture, const std::string& sound);
// The pre-hand and story-item message: the registered picture of that name over the expanded panel.
std::shared_ptr<TDialogOK> CreateExpandedMessageDialog(const std::string& header, const std::string& body,
                                                       const std::string& picture, const std::string& sound);
// The cards just added to the inventory, side by side; the picture argument is not used.
std::shared_ptr<TDialogOK> CreateLootDialog(const std::string& header, const std::string& body,
                                            const std::string& picture, const std::string& sound);
// The loot dialog of those cards.
std::shared_ptr<TDialogOK> CreateLootDialogOf(const std::string& header, const std::string& body,
                                              const std::string& sound,
                                              const std::vector<std::shared_ptr<TCollectibleCard>>& cards);
// 1 for Yes, -1 for No.
std::shared_ptr<TDialogYesNo> CreateConfirmDialog(const std::string& body);
std::shared_ptr<TDialogOK> CreateErrorDialog(const std::string& body);
std::shared_ptr<TDialogGoals> CreateGoalsDialog(int completedGoalIndex);
std::shared_ptr<TDialogMiniMap> CreateMiniMapDialog(int chapter);
std::shared_ptr<TDialogMoreGames> CreateMoreGamesDialog();
// The name prompt; its OK opens the difficulty choice and it closes with 1 once that is answered.
std::shared_ptr<TDialogTextInput> CreateEnterNameDialog(int showCancel);
// The files of the name prompt's pictures: its frame, its OK button's and the button's mouse-over look.
std::vector<std::string> EnterNameDialogPicturePaths();
// The name prompt's after-OK function.
int OpenChooseModeDialog(TDialogTextInput& prompt);
// The profile manager: the players' list with Create, Delete, OK and Cancel, tied to the profile hooks.
std::shared_ptr<TPlayerManager> CreatePlayerManager();
std::shared_ptr<TChooseModeDialog> CreateChooseModeDialog(const std::string& header, const std::string& body);
// The loot dialog's arrival shakes the screen.
int ShakeScreenOnDialogArrival(TDialog& dialog);

// A menu button with a caption from the text table, placed at (x, y).
std::shared_ptr<TButton> CreateCaptionButton(const std::shared_ptr<TMenu>& menu, const std::string& picture,
                                             const std::string& name, const std::string& key, float x, float y,
                                             int width, float scale, const std::shared_ptr<TBitmapFont>& font,
                                             int white, int darkRed);
// The bottom OK button of full-screen pages.
std::shared_ptr<TButton> CreateOKButton(const std::shared_ptr<TMenu>& menu, const std::string& picture);
int CreateToolTip(std::shared_ptr<TToolTip>& tip, int alwaysAbove, int xOffset, int gap);
int CreateLargeToolTip(std::shared_ptr<TToolTip>& tip, int centre);
