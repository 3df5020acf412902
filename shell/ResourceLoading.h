#pragma once
// The loading sequence between opening the graphics mode and the frame loop: the splash pictures, then the loading
// screen whose bar advances once per loaded resource (the text table, the story, the trim offsets, the item tables,
// every sound, image and font, the title screen), then the wait for the player's "Continue".

#include <memory>
#include <string>
#include <vector>

class TGameImage;

// The number of bar steps the loading makes; the lists below add up to it.
constexpr int LoadingSteps = 362;
// Loads the pictures of every story item up front instead of when a card first needs them (off).
constexpr int PreloadStoryItemImages = 0;

// The game's bitmap fonts, loaded by the loading sequence; null before it has run.
#include "shell/Fonts.h"

void StartUp();
void LoadResources();
void LoadGameText();
void LoadTrimOffsets();
void LoadSounds();
void LoadImages();
void LoadParticleImages();
// The registry names (folder and file under the graphics folder, no extension) of the pictures LoadImages
// registers, in its order.
std::vector<std::string> StartUpPictureFiles();
// The sound registry's files (folder and file under the sound folder, no extension) of LoadSounds, in its order.
std::vector<std::string> StartUpSoundFiles();
// Hands every picture and sound the loading sequence will load to the platform's decoders, in the order it loads
// them.
void PrefetchStartUpMedia();
// The files of every picture the start-up decodes (the loading screen, the splashes, the lists, the fonts and the
// title screen with its menu and name prompt), each once, in the order PrefetchStartUpMedia hands them to the
// decoders.
std::vector<std::string> StartUpPicturePaths();
void LoadFonts();
// Registers a picture of the graphics folder; its handle comes from its trim data or sits at the top-left.
std::shared_ptr<TGameImage> LoadImageWithHandle(const std::string& file, int trimmed, int step);
// A gear card's small picture (top-left handle) and its large art (trim handle); one bar step.
void LoadCardArt(const std::string& name);
void LoadCardArtUntrimmed(const std::string& name);
// The branding splashes and, with fades on, the maker's splash; the intro screen shows them again.
void ShowSplashScreens();

// The optional branding file "data/branding/URLs.txt" and the values it sets for the title screen.
class TDemoGeneric final {
public:
	static int ReadURLsfile();
};

inline std::string PurchaseUrl;
inline int ShowMoreGames = 0;
inline std::string HBUrl;
inline std::string OZUrl;
