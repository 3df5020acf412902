#pragma once
// TDialogTextInput: a dialog with one line of typed text, OK and (optionally) Cancel. OK accepts the text once it
// passes the checks (not blank unless allowed, the owner's validation, whose refusal opens an error box); an
// after-OK function may run a follow-up screen or dialog in the dialog's place before it closes with 1.

#include "toolkit/Dialog.h"

class TDialogOK;
class TScreen;
class TTextInput;

class TDialogTextInput : public TDialog {
public:
	// -1 means the text is invalid; the error text goes to the second argument.
	using TErrorCheckFunction = std::function<int(const std::string&, std::string&)>;
	using TErrorDialogFunction = std::function<std::shared_ptr<TDialogOK>(const std::string&)>;
	using TOKClickedFunction = std::function<int(TDialogTextInput&)>;

	// The initial text and the font of the typed text.
	std::shared_ptr<TLabel> Text;
	int CharWidth = 0;
	int Gap = 30;
	TColorPtr BoxColor;
	int DrawBox = 1;
	int BoxBorderH = 10, BoxBorderV = 5;
	int TextBorder = 10;
	std::shared_ptr<TTextInput> TextInput;
	int TextYOffset = 0;
	int AllowNull = 0;
	TErrorCheckFunction ErrorCheckFunc;
	TErrorDialogFunction ErrorDialogFunc;
	// The error box while it is shown.
	std::shared_ptr<TDialogOK> DialogOK;
	int TextOX = 0, TextOY = 0;
	TOKClickedFunction OKClickedFunc;
	std::shared_ptr<TScreen> OKClickedScreen;
	std::shared_ptr<TDialog> OKClickedDialog;
	int DrawDisabled = 0;
	int UppercaseFirstChar = 1;
	int DimWhenShowingDialogs = 0;
	// Picture of both buttons; "" uses the stock "OK" and "Cancel".
	std::string ButtonName;

	// The owner then calls SetupText and MenuCreate.
	static std::shared_ptr<TDialogTextInput> Create(const std::string& caption, const std::string& text, int maxLength,
	                                                const std::shared_ptr<TGameImage>& background, int width,
	                                                int left, int top, int maxPixelWidth,
	                                                const std::string& buttonName);

	// Blocks the framework's keys while the text is typed.
	int Start() override;
	int CalcSize() override;
	int SetLabelsXY() override;
	int MenuPosition() override;
	int Manage() override;
	int Draw() override;
	int Kill() override;
	virtual int SetupText(const plat::ImageFontPtr& imageFont, const TColorPtr& color, const TShadowPtr& shadow,
	                      int fixedWidth, const TBitmapFontPtr& bitmapFont);
	virtual int MenuCreate(int withCancel, int gap);
	// 1 when there is no after-OK function or it succeeded; otherwise the dialog stays open and active.
	virtual int ProcessOKClickedFunc();
	// 1 to accept the text.
	virtual int OKClickTest();
	virtual int OKClick();
	virtual int CancelClick();
	virtual int ClickSound();

protected:
	void Build(const std::string& caption, const std::string& text, int maxLength,
	           const std::shared_ptr<TGameImage>& background, int width, int left, int top, int maxPixelWidth,
	           const std::string& buttonName);
	// 0 while the follow-up screen, follow-up dialog or error box still runs; otherwise the result to return
	// (1 for a finished follow-up) or kGoOn.
	int ManageFollowUps();
	static constexpr int kGoOn = 100;
};
using TDialogTextInputPtr = std::shared_ptr<TDialogTextInput>;
