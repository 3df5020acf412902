#include "shell/ResourceLoading.h"

#include "campaign/IntroScreen.h"
#include "campaign/GameDialogs.h"
#include "campaign/MapScreen.h"
#include "campaign/StoryMode.h"
#include "campaign/TitleScreen.h"
#include "duel/CollectibleCardList.h"
#include "duel/ItemDropList.h"
#include "effects/ParticleList.h"
#include "platform/DecodePool.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Memory.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Fonts.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/InputHelpers.h"
#include "shell/LoadingBar.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "shell/SoundBank.h"
#include "shell/SplashScreen.h"
#include "shell/SystemServices.h"
#include "shell/TextHelpers.h"
#include "shell/TrimDataMap.h"
#include "table/GameScreen.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/MousePointer.h"

#include <utility>

namespace {

int DoNothing() {
	return 0;
}

// Whether the window had the focus when the loading began.
bool ForegroundAtStart = false;

// The window lost its focus while loading: the game suspends at its first tick. A window that never had the focus
// (no window manager gives it any, as on a headless display) is not a window in the background, and suspending it
// would stop the game for good, since no focus will ever come to wake it.
void SuspendWhenInBackground() {
	if (ForegroundAtStart && !plat::WindowHasFocus()) Game->SuspendedEvent = 1;
}

// The game's bitmap fonts and their files in the fonts folder, in the order they are loaded.
const std::pair<std::shared_ptr<TBitmapFont>*, const char*> GameFonts[] = {
    {&FontLargeWhite, "LargeWhite"},   {&FontTutorialHeader, "TutorialHeader"},
    {&FontButton, "Button"},           {&FontButtonSmall, "ButtonSmall"},
    {&FontSubtitle, "SubtitleFont"},   {&FontGUISmall, "GUIFontSmall"},
    {&FontStory, "storyfont"},         {&FontHeader, "Header"},
    {&FontLargeStat, "largestatfont"}, {&FontMediumStat, "mediumstatfont"},
    {&FontSmallStat, "smallstatfont"}, {&FontDamage, "damagefont"},
    {&FontCardName, "cardNameFont"},   {&FontCardNameSmall, "cardNameFontSmall"},
    {&FontNumeric, "NumericFont"},     {&FontGUI, "GUIFont"},
    {&FontDialog, "DialogFont"},       {&FontLevelEnd, "LevelEndFont"},
    {&FontCard, "cardfont"},           {&FontCardItalic, "cardfontitalic"},
};

} // namespace

void StartUp() {
	LeaveIfCloseRequested();
	PrefetchStartUpMedia();
	ForegroundAtStart = plat::WindowHasFocus();
	plat::AutoMidHandle(true);
	ClearScreenToColorAndFlip(Game->ClsColor->R, Game->ClsColor->G, Game->ClsColor->B);
	auto& loading = Game->LoadingScreen;
	loading->SpecialLoad("Backgrounds/LoadingScreen.jpg", "LoadingScreen/LoadingBar.png", "BigText/loading.png");
	plat::SetBlend(plat::ALPHABLEND);
	Game->Mouse->Off();
	loading->DrawLoading(1);
	SoundBank->Load("buttonclick", 1.0f, 1.0f, "", 0);
	SoundBank->Load("buttonMO", 1.0f, 1.0f, "", 0);
	ImageBank->Load("BigText/paused", "", -1, 1);
	Game->SpritePausedCreate(ImageBank->Find("paused", 0));
	loading->CustomDrawFunction = DoNothing;
	loading->CustomKillFunction = DoNothing;
	LeaveIfCloseRequested();
	ShowSplashScreens();
	LeaveIfCloseRequested();
	Game->CurrentTScreen = loading;
	IntroScreen->Destination = MapScreen;
	Game->MusicLoad("title.ogg", 1);
	Game->MusicPlay(0, 0, 0);
	LoadResources();
	SuspendWhenInBackground();
}

void ShowSplashScreens() {
	if (SkipSplashScreens) return;
	plat::AutoMidHandle(false);
	if (Game->PortalSplash) ShowPortalSplash(750, 750, 750, 0, 0);
	ShowSplashFolder("branding", 750, 750, 750);
	if (Game->Fade) ShowMakerSplash(Game->Sound, 0, 1.0f);
	plat::AutoMidHandle(true);
}

void LoadResources() {
	auto& loading = Game->LoadingScreen;
	Game->VSync = 0;
	Game->SetFlipSync();

	loading->SetSteps(LoadingSteps);
	loading->LoadingBar->Centre(VirtualHeight - 95);
	loading->LoadingBar->Mode = 1;
	loading->LoadingBar->DrawEmptyUnderFinal = 1;
	loading->LoadingY = VirtualHeight - 155;
	loading->Draw();

	loading->EscapeCloses = 0;
	Game->IgnoreEscapeKey = 1;
	loading->Destination = TitleScreen;
	loading->Draw();

	PrintDebugLine("Loading text");
	LoadGameText();
	Game->MoveBar();
	PrintDebugLine("Story text");
	StoryMode->Load();
	Game->MoveBar();
	PrintDebugLine("Loading trim offsets");
	LoadTrimOffsets();
	Game->MoveBar();
	PrintDebugLine("Filling Collectible Card Library");
	CollectibleCardList->Fill();
	CollectibleCardList->FillGearPerChapterList();
	Game->MoveBar();
	PrintDebugLine("Filling item drops");
	ItemDropList->Fill();
	Game->MoveBar();
	PrintDebugLine("Loading sounds");
	LoadSounds();
	PrintDebugLine("Loading images");
	LoadImages();
	LoadParticleImages();
	PrintDebugLine("Loading fonts");
	LoadFonts();
	Game->MoveBar();
	PrintDebugLine("Loading Title Screen");
	TitleScreen->LoadSpecial(1, 0);
	Game->MoveBar();
	Game->MoveBar();
	TGameScreen::FillColorArray();
	// Anything decoded ahead that the lists did not load after all is not kept.
	plat::DropPrefetchedPixmaps();
	// What the decoders and the loaders freed is not needed again: the title runs within what is left, and from here
	// on a large block goes back to the system when freed. During the loading the decoders and the textures reuse the
	// blocks freed before them instead, which spares them faulting in fresh memory for every picture.
	plat::ReturnLargeBlocksWhenFreed();
	plat::ReturnFreedMemory();
	PrintDebugLine("Loading DONE");

	const std::string button = "../Menus/ButtonLong";
	loading->SetClickHereButton(button, button + "MO", "buttonMO", "buttonClick", VirtualHeight - 115);
	loading->ClickHereButton->LoadMouseClick(button + "Down", 350);
	SetButtonCaption(loading->ClickHereButton, GameText->FindString("Continue"), 196, 1.0f, nullptr, 0, 0, 0);
	loading->ClickHereButton->SetFixedGlowOnMO(0.2f, 0.007f, 0);
	Game->MoveBar();

	SuspendWhenInBackground();
	Game->Mouse->UpdateCoords();
	Game->Mouse->On();
	FlushInput();
	Game->FixedRateLogic->Init();
	// The bar's flips did not wait for the vertical blank; from here on they do, whatever the setting said.
	Game->VSync = 1;
	Game->SetFlipSync();
}

void LoadGameText() {
	GameText = TGameText::Create("gametext.txt");
}

void LoadTrimOffsets() {
	for (const char* file : {"CollectibleCards\\Large\\offsets.ini", "Player\\Idle\\offsets.ini",
	                         "Player\\Hurt\\offsets.ini", "Player\\Melee1\\offsets.ini", "Player\\Magic1\\offsets.ini",
	                         "Player\\Throw\\offsets.ini", "Player\\Buff\\offsets.ini"})
		TrimDataMap->LoadDataFile(Game->ImagePath + file);
}

void LoadParticleImages() {
	const std::pair<int, const char*> slots[] = {
	    {0, "VeskSparkle"}, {1, "Sparkle"}, {2, "sparklegold"}, {4, "MagicHighlight"}, {5, "WhiteDust"}};
	for (const auto& [slot, name] : slots)
		ParticleImages[static_cast<size_t>(slot)] = ImageBank->Find(name, 0);
}

void LoadFonts() {
	for (const auto& [font, name] : GameFonts) {
		*font = TBitmapFont::Create(Game->FontPath + name, -1, 1, 0);
		(*font)->DrawOffsetY += 1;
		if (font == &FontNumeric) FontNumeric->TestString = "012356789";
		Game->MoveBar();
	}
}

namespace {

std::string SoundFilePath(const std::string& file) {
	return SoundBank->Path + WithDefaultExtension(file, SoundBank->Ext);
}

// The loading screen's own pictures.
std::vector<std::string> LoadingScreenPicturePaths() {
	std::vector<std::string> paths;
	for (const char* file : {"Backgrounds/LoadingScreen.jpg", "LoadingScreen/LoadingBar.png", "BigText/loading.png"})
		paths.push_back(Game->ImagePath + file);
	return paths;
}

// The pause picture, then the branding and maker's splashes.
std::vector<std::string> SplashPicturePaths() {
	const std::string data = Game->DataPrefix + "data/";
	std::vector<std::string> paths = {Game->ImagePath + "BigText/paused.png"};
	for (int n = 1; FileExists(data + "branding/splash" + std::to_string(n) + ".png"); n++)
		paths.push_back(data + "branding/splash" + std::to_string(n) + ".png");
	paths.push_back(data + "brimhallow.png");
	return paths;
}

// The lists' pictures in their order, the fonts and the title screen.
std::vector<std::string> ListPicturePaths() {
	std::vector<std::string> paths;
	for (const std::string& file : StartUpPictureFiles())
		paths.push_back(ImageBank->Path + WithDefaultExtension(file, ImageBank->Ext));
	for (const auto& [font, name] : GameFonts)
		paths.push_back(Game->FontPath + name + ".png");
	paths.push_back(Game->ImagePath + "TitleScreen/foreground.png");
	return paths;
}

// What the title asks a player who has no profile yet (the start-up builds the title's menu and then that prompt).
std::vector<std::string> NamePromptPicturePaths() {
	if (Game->ProfileFolderInUse(false)) return {};
	return EnterNameDialogPicturePaths();
}

} // namespace

std::vector<std::string> StartUpPicturePaths() {
	std::vector<std::string> paths = LoadingScreenPicturePaths();
	for (const auto& group :
	     {SplashPicturePaths(), ListPicturePaths(), TTitleScreen::MenuPicturePaths(), NamePromptPicturePaths()})
		paths.insert(paths.end(), group.begin(), group.end());
	return paths;
}

// First what the start-up shows and plays before the lists (the loading screen, the buttons' sounds, the branding
// and maker's splashes, the title music), then the lists in their order, the fonts and the title screen, its menu
// and its name prompt.
void PrefetchStartUpMedia() {
	plat::PrefetchPixmaps(LoadingScreenPicturePaths());
	plat::PrefetchSounds({SoundFilePath("buttonclick"), SoundFilePath("buttonMO")});
	plat::PrefetchPixmaps(SplashPicturePaths());
	const std::string data = Game->DataPrefix + "data/";
	std::vector<std::string> sounds = {data + "splashsound.wav", Game->MusicPath + "title.ogg"};
	for (const std::string& file : StartUpSoundFiles())
		sounds.push_back(SoundFilePath(file));
	plat::PrefetchSounds(sounds);
	plat::PrefetchPixmaps(ListPicturePaths());
	plat::PrefetchSharedPixmaps(TTitleScreen::MenuPicturePaths());
	plat::PrefetchPixmaps(NamePromptPicturePaths());
}

int TDemoGeneric::ReadURLsfile() {
	std::string path = Game->DataPrefix + "data/branding/URLs.txt";
	if (!FileExists(path)) return 0;
	auto stream = plat::ReadStream::Open(plat::ResolvePath(path));
	if (!stream) return 0;
	while (!stream->Eof()) {
		std::string line = stream->ReadLine();
		size_t equals = line.find('=');
		if (line.empty() || equals == std::string::npos) continue;
		std::string key = UpperCase(line.substr(0, equals));
		std::string value = line.substr(equals + 1);
		if (key == "PURCHASE URL")
			PurchaseUrl = value;
		else if (key == "SHOW MORE GAMES")
			ShowMoreGames = StringToInt(value);
		else if (key == "HB URL")
			HBUrl = value;
		else if (key == "OZ URL")
			OZUrl = value;
	}
	return 0;
}
