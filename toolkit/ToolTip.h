#pragma once
// TToolTip: the hover help box. One tool tip serves many targets: each tick its owner says which target the
// pointer is over and what its text is; after the pointer has rested long enough the box opens beside the
// pointer (above it near the bottom edge, pushed left at the right edge), fades in, and fades out when the pointer
// leaves. Long texts are drawn smaller until they fit the allowed number of lines.

#include "toolkit/Font.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TGameImage;
class TGameSound;

class TToolTip final {
public:
	using TDrawFunction = std::function<int(TToolTip&)>;

	// The smallest text scale the shrinking goes down to: a text with more explicit lines than maxLines can never
	// be brought down by shrinking.
	static constexpr float MinFontScale = 0.5f;

	int Visible = 0;
	int CentreJustify = 1;
	float x = 0, y = 0;
	// Its size is the box's size.
	std::shared_ptr<TGameImage> image;
	TFontPtr Font;
	float FontScale = 1;
	// 0: the font's own line height.
	float LineGap = 0;
	int LeftBorder = 0;
	int RoundedCoords = 1;
	int TextYOffset = 0;
	std::string Text;
	std::vector<std::string> TextWrapped;
	int TextDrawWidth = 200;
	int DrawUnderMouseCursor = 1;
	int GapFromMouse = 5;
	int XOffset = 0;
	int SetCoordsOnceOnly = 1;
	float CollideCounter = 0;
	// The rest in ticks that must be exceeded before the box opens.
	int CollideCounterMax = 50;
	int Fade = 1;
	float FadeInSpeed = 0.02f;
	float FadeOutSpeed = 0.04f;
	float FadeLevel = 0;
	int AlwaysShowAboveMouse = 0;
	int MouseMustBeStatic = 0;
	int lastMX = 0, lastMY = 0;
	int lastToolTip = -1;
	int maxLines = 2;
	int firstLineIsHeader = 0;
	std::string headerText;
	TFontPtr headerFont;
	int headerX = 0, headerY = 0;
	std::shared_ptr<TGameSound> ToolTipSound;
	TDrawFunction nextCustomDrawFunction;
	TDrawFunction CustomDrawFunction;

	// 1 when the text may change now: never while any of the box is visible.
	int CanSetText() const;
	// One tick of the rest timer, placement and fades.
	int Collide(int over, int mouseX, int mouseY);
	// The owner's call each tick for the target under the pointer; "" for none.
	int CollideWrapper(const std::string& text, int id, int resetLineGap);
	int Kill();
	int Draw();
	int DrawHeaderText();
	int DrawToolTipText(float offsetX, float offsetY);
	int SetCollideCounterMax(int ms);
	int SetText(const std::string& text);
	int WrapText(const std::vector<std::string>& lines, int width);

private:
	void Place(int mouseX, int mouseY);
};
using TToolTipPtr = std::shared_ptr<TToolTip>;
