#pragma once
// The loading sequence between opening the graphics mode and the frame loop. So far it clears the screen to the
// game's colour, registers the paused picture and makes the pause overlay from it, and makes the title screen
// current at once; the splashes, the loading screen and the loading of every other resource come with the loading
// sequence.

#include <memory>

class TBitmapFont;

// The game's bitmap fonts, loaded by the loading sequence; null until then.
inline std::shared_ptr<TBitmapFont> FontLargeWhite, FontTutorialHeader, FontButton, FontButtonSmall, FontSubtitle,
    FontGUISmall, FontStory, FontHeader, FontLargeStat, FontMediumStat, FontSmallStat, FontDamage, FontCardName,
    FontCardNameSmall, FontNumeric, FontGUI, FontDialog, FontLevelEnd, FontCard, FontCardItalic;

void StartUp();
