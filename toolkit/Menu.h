#pragma once
// TMenu: the ordered set of buttons of a screen or dialog. It makes the buttons from picture names of the menu
// folder, lays them out (stacked as they are added, or as a row, column or pair, centred on the screen), gives them
// one shared mouse-over and click sound, manages them every tick and reports by upper-case name which button the
// pointer is over and which one was clicked. While the screen fades it takes no input.

#include <list>
#include <memory>
#include <string>

class TButton;
class TColor;
class TGameSound;

class TMenu final {
public:
	// In the order they were added; later buttons are drawn over earlier ones.
	std::list<std::shared_ptr<TButton>> Buttons;
	// The hull of the buttons: left, top, width and height.
	float x = 0, y = 0;
	float OX = 0, OY = 0;
	int w = 0, h = 0;
	std::string MouseOverName;
	std::string ClickedName;
	std::shared_ptr<TGameSound> SoundMouseOver, SoundClick;
	int NextY = 0;
	int Gap = 0;
	int AddGap = 0;
	int NoSound = 0;
	// The shadow given to buttons added later.
	int Shadow = 0;
	float ShadowX = 3, ShadowY = 3;
	float ShadowAlpha = 0.5f;
	int ClearClickedName = 1;
	int ClearMouseOverName = 0;
	int AcceptInput = 1;

	static std::shared_ptr<TMenu> Create(const std::string& mouseOverSound, const std::string& clickSound, float x,
	                                     float y, int gap);
	int Init(const std::string& mouseOverSound, const std::string& clickSound, float x, float y, int gap);
	int Kill();

	// Appearance, applied to the buttons there are now.
	int SetButtonCaptionRoundCoords(int round, int roundX, int roundY);
	int SetShadow(int on, float shadowX, float shadowY, float shadowAlpha);
	int ChangeShadow(int on, float shadowX, float shadowY, float shadowAlpha);
	int ResetShadow(int on, float shadowX, float shadowY, float shadowAlpha);
	int SetAlpha(float alpha);
	int SetColor(const std::shared_ptr<TColor>& color);

	// Adding and finding buttons; each adder returns the new button.
	std::shared_ptr<TButton> AddNew(const std::string& image, const std::string& mouseOverImage,
	                                const std::string& buttonName, int frameW, int frameH, int frames);
	std::shared_ptr<TButton> DoAddNew(const std::string& image, const std::string& mouseOverImage,
	                                  const std::string& buttonName, int frameW, int frameH, int frames);
	int RemoveButton(const std::string& name);
	int IncreaseHeight(const std::shared_ptr<TButton>& button);
	std::shared_ptr<TButton> AddQuick(const std::string& image, const std::string& buttonName);
	// As AddQuick, with the "_disabled" and "_down" pictures when the menu folder has them.
	std::shared_ptr<TButton> AddQuickAuto(const std::string& image, const std::string& buttonName);
	// Two buttons side by side; returns the second.
	std::shared_ptr<TButton> AddPair(const std::string& image1, const std::string& image2, int gap,
	                                 const std::string& prefix);
	std::shared_ptr<TButton> FindButton(const std::string& name) const;

	// Layout.
	int StoreOriginalCoords();
	int SetX(float x);
	int SetY(float y);
	int SetPairX(const std::string& name1, const std::string& name2, int x);
	int ScaleMenu(float sx, float sy);
	int CalcCoords();
	int CalcLeft();
	int CalcTop();
	int CalcWidth();
	int CalcHeight();
	int CentreHoriz();
	int CentreVert();
	int Centre();
	int MakeColumn(int gap);
	int MakeRow(int gap);
	int MoveTo(float x, float y);

	// State.
	int ClearStates();
	int ClearScale();
	int ClearGlow();
	int ClearMouseClick();
	int ClearMouseOver();
	// 1 when the named button was clicked (or is under the pointer) this tick.
	int Clicked(const std::string& name);
	int MouseOver(const std::string& name);

	// Per tick and frame.
	int ManageNoSound(float offsetX, float offsetY);
	int Precache();
	int Manage(float offsetX, float offsetY);
	int ManageFixedGlowOnly();
	int ManageScaleOnMO();
	int Draw(float offsetX, float offsetY);
};
using TMenuPtr = std::shared_ptr<TMenu>;
