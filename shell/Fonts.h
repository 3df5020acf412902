#pragma once
// The game's twenty bitmap fonts, loaded once by the start-up from the font folder and shared by every screen.

#include <memory>

class TBitmapFont;

inline std::shared_ptr<TBitmapFont> FontLargeWhite, FontTutorialHeader, FontButton, FontButtonSmall, FontSubtitle,
    FontGUISmall, FontStory, FontHeader, FontLargeStat, FontMediumStat, FontSmallStat, FontDamage, FontCardName,
    FontCardNameSmall, FontNumeric, FontGUI, FontDialog, FontLevelEnd, FontCard, FontCardItalic;
