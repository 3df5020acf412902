#pragma once
// TDialog: the framework's dialog box. A body caption, an optional title label, header sprite and two extra
// pictures, a background picture or a plain box, and a menu of buttons, drawn over the current screen with
// optional slide and fade transitions, a dimmed screen behind it and sounds. It owns no loop: its owner calls
// Manage once per tick and Draw once per frame, and stops feeding its own controls while the dialog is up. The
// stock subtypes report the close result (1 OK or Yes, -1 No or Cancel) from Manage on exactly one tick; the owner
// then reads it, calls Kill and drops the dialog. A dialog is shown once: every showing builds a fresh one.

#include "toolkit/BitmapFont.h"
#include "toolkit/Color.h"
#include "toolkit/Shadow.h"

#include "platform/Graphics.h"

#include <functional>
#include <memory>
#include <string>

class TAnimation;
class TGameChannel;
class TGameImage;
class TGameSound;
class TLabel;
class TMenu;
class TSprite;

class TDialog {
public:
	using TDialogFunction = std::function<int(TDialog&)>;

	virtual ~TDialog() = default;

	std::string Tag;
	std::shared_ptr<TLabel> Caption;
	std::shared_ptr<TGameImage> Background;
	int Active = 0;
	int Disabled = 0;
	TShadowPtr Shadow;
	int DrawHighlight = 1;
	int w = 0, h = 0;
	int x = 0, y = 0;
	int Border = 20;
	TColorPtr DialogColor;
	std::shared_ptr<TMenu> Menu;
	int MenuShow = 1;
	int Centre = 1;
	int FixedWidth = 0;
	int WordWrapWidth = 0;
	int ReenableEscapeKey = 1;
	int OldIgnoreEscapeKey = 0;
	int CallPreCalcWordWrap = 1;
	int CaptionOX = 0, CaptionOY = 0;
	int CaptionOffsetX = 0, CaptionOffsetY = 0;
	int CaptionCentreVert = 0;
	int MenuOX = 0, MenuOY = 0;
	std::shared_ptr<TSprite> Header;
	std::string Ext = ".png";
	std::shared_ptr<TLabel> TextHeader;
	std::shared_ptr<TGameImage> Picture;
	int PictureX = 0, PictureY = 0;
	float PictureScale = 1;
	float PictureAngle = 0;
	TShadowPtr PictureShadow;
	std::shared_ptr<TGameImage> Picture2;
	int Picture2X = 0, Picture2Y = 0;
	float Picture2Scale = 1;
	float Picture2Angle = 0;
	TShadowPtr Picture2Shadow;
	std::shared_ptr<TAnimation> TransitionIn, TransitionOut;
	// 0 none, 1 arriving, 2 leaving.
	int Transitioning = 0;
	float DimBackground = 0;
	int FadeDialog = 0;
	int CloseResultTemp = 0;
	// Non-zero once the dialog has finished closing.
	int CloseResult = 0;
	std::shared_ptr<TGameChannel> FadeChannel;
	// 0 none, 1 from the top, 2 from the right, 3 from the bottom, 4 from the left, 5 one of 1-4 at random.
	int Slide = 0;
	int SlideSine = 0;
	int SlideExtra = 0;
	float OffsetX = 0, OffsetY = 0;
	float Alpha = 1;
	TDialogFunction TransitionCompleteUserFunction;
	TDialogFunction CloseUserFunction;
	std::shared_ptr<TGameSound> ActivateSound, SlideInSound, SlideOutSound;

	virtual int Init(const std::string& text, const std::shared_ptr<TGameImage>& background, int width, int height,
	                 int left, int top);
	// Lays the dialog out, takes the Esc key from the framework and makes the dialog active.
	virtual int Start();
	virtual int SetupCaption(const plat::ImageFontPtr& imageFont, const TColorPtr& color, const TShadowPtr& shadow,
	                         const TBitmapFontPtr& bitmapFont);
	virtual int SetupTextHeader(const std::string& text, const plat::ImageFontPtr& imageFont, const TColorPtr& color,
	                            const TShadowPtr& shadow, const TBitmapFontPtr& bitmapFont, int left, int top,
	                            int centreVertically);
	virtual int SetSlide(int slide, int sine);
	// The arrival starts here, when the dialog is built, not at Start.
	virtual int SetTransitions(int inMs, int outMs, float dim, int fade, int slide, int sine, int playSlideInSound);
	virtual int CalcAll();
	virtual int CalcSize();
	virtual int CalcXY();
	virtual int CalcOffset();
	virtual int CaptionGetCentredX();
	virtual int HeaderLoad(const std::string& name, float left, float top);
	virtual int SetLabelsXY();
	virtual int MenuPosition();
	virtual int MenuGetCentredX();
	// The base returns ManageCore: 1 on every active tick (the subtypes return 0 or the close result).
	virtual int Manage();
	virtual int ManageCore();
	// 1 on the tick the departure ends.
	virtual int ManageTransitions();
	virtual int Draw();
	virtual int SetAlphas(float alpha);
	virtual int SetWordWrap(int width);
	virtual int DoDrawHighlight(float alpha);
	// The close result at once without a departure, else 0 (the result comes when the departure ends).
	virtual int Close(int result);
	virtual int Finalise();
	// Releases the media. A dialog killed while still active gives the Esc key back as closing would.
	virtual int Kill();

protected:
	// The remaining share of the running transition: 1 at its start, 0 at its end.
	float TransitionRemaining() const;
	void SetLabelRounding(TLabel& label) const;
	// Menu of the stock subtypes: "buttonMO" and "buttonclick", gap 10, button shadows 3, 3 at 0.4.
	void MakeStockMenu();
	// Bottom centre inside the border, or the absolute origin when one is set; then a silent pointer update.
	void PlaceMenuAtBottom();
	// The layout right after the menu is built, which must not wrap the caption yet.
	void FirstMenuPosition();
	void DrawPicture(const std::shared_ptr<TGameImage>& picture, int left, int top, float scale, float angle,
	                 const TShadowPtr& shadow) const;
};
using TDialogPtr = std::shared_ptr<TDialog>;

// Screen dimming, rectangles and sounds for the dialogs and their subtypes.
void PlayDialogSound(const std::shared_ptr<TGameSound>& sound);
