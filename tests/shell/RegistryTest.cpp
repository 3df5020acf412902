// The image, sound and trim registries: names upper-cased on the way in and out, extensions and aliases, entries
// replaced by a later load, fatal misses and load failures, the trim records read from "offsets.ini" and the trim
// handle that draws a cropped picture where the whole one would be.

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "shell/ErrorReport.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "shell/TrimDataMap.h"
#include "tests/support/World.h"
#include "toolkit/Shadow.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The fixture lays out a small asset tree under home and points both banks at it. The two Ace
// pictures share a file name but differ in width, 3 against 7, so a test can tell from the width
// which one a key holds.
class RegistryTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		images = home + "/images/";
		sounds = home + "/sounds/";
		fs::create_directories(images + "Cards");
		fs::create_directories(images + "Cards2");
		fs::create_directories(images + "Backgrounds");
		fs::create_directories(sounds + "GUI");
		ASSERT_TRUE(plat::SavePixmapPNG(plat::Pixmap(3, 5, 0xFF102030), images + "Cards/Ace.png"));
		ASSERT_TRUE(plat::SavePixmapPNG(plat::Pixmap(7, 5, 0xFF405060), images + "Cards2/Ace.png"));
		ASSERT_TRUE(plat::SavePixmapPNG(plat::Pixmap(32, 6, 0xFFFFFFFF), images + "Strip.png"));
		fs::copy_file(KARNWYTH_GAME_DIR "/data/graphics/Backgrounds/bg1.jpg", images + "Backgrounds/Title.jpg");
		fs::copy_file(KARNWYTH_GAME_DIR "/data/sound/buttonclick.wav", sounds + "GUI/Click.wav");
		// Both paths end in a slash because asset names are joined straight onto them. The trim
		// map gets no path here, so tests pass it whole file names.
		ImageBank->SetPath(images);
		SoundBank->SetPath(sounds);
	}
	// Binary mode keeps the line ends exactly as the test writes them, on platforms that translate
	// text files too.
	void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

	std::string images, sounds;
};

TEST_F(RegistryTest, ImagesAreFoundByTheirUpperCaseFileNameOrAlias) {
	ImageBank->Load("Cards/Ace", "", -1, 1);
	auto ace = ImageBank->Find("ace", 0);
	ASSERT_TRUE(ace);
	EXPECT_EQ(ace->name, "ACE");
	EXPECT_EQ(ImageBank->Find("Ace", 0), ace);
	EXPECT_EQ(ImageBank->Find("ACE", 0), ace);
	EXPECT_EQ(ImageBank->FindTImage("aCe"), ace->image);
	EXPECT_EQ(ace->w, 3);
	EXPECT_EQ(ace->h, 5);
	// The halves are whole numbers, 3 / 2 = 1 and 5 / 2 = 2, while the picture's own handle keeps
	// the exact middle, 1.5.
	EXPECT_EQ(ace->w2, 1);
	EXPECT_EQ(ace->h2, 2);
	EXPECT_EQ(ace->midhandled, 1);
	EXPECT_EQ(ace->image->handleX, 1.5f);

	// The file's own extension is kept; the alias is the only key.
	ImageBank->LoadNoMid("Backgrounds/Title.jpg", "title2", -1);
	auto title = ImageBank->Find("TITLE2", 0);
	ASSERT_TRUE(title);
	EXPECT_EQ(title->w, 1920);
	EXPECT_EQ(title->midhandled, 0);
	// A second argument of 1 makes a miss return null with no error, where 0 would throw.
	// FindTImage gives null here as well, and messages stays empty.
	EXPECT_FALSE(ImageBank->Find("title", 1));
	EXPECT_FALSE(ImageBank->FindTImage("title"));
	EXPECT_EQ(ImageBank->entries.size(), 2u);
	EXPECT_TRUE(messages.empty());

	// Only the last component's dot starts an extension, and a later load of the same key replaces the entry.
	ImageBank->Load("../images/Cards2/Ace", "", -1, 0);
	// Width 7 shows that ACE now holds the Cards2 picture. The count stays at 2, for ACE and
	// TITLE2, because the dots in "../" are not taken for an extension.
	EXPECT_EQ(ImageBank->Find("ace", 0)->w, 7);
	EXPECT_EQ(ImageBank->entries.size(), 2u);
}

TEST_F(RegistryTest, DefaultFlagsStandInForMinusOne) {
	ImageBank->defaultFlags = plat::MASKEDIMAGE;
	ImageBank->Load("Cards/Ace", "", -1, 0);
	EXPECT_EQ(ImageBank->Find("ace", 0)->image->flags & plat::MASKEDIMAGE, plat::MASKEDIMAGE);
	// Flags other than -1 replace the default instead of being added to it, so the masked bit is
	// gone after this load.
	ImageBank->Load("Cards/Ace", "", plat::FILTEREDIMAGE, 0);
	EXPECT_EQ(ImageBank->Find("ace", 0)->image->flags & plat::MASKEDIMAGE, 0);
}

TEST_F(RegistryTest, AStripIsCutIntoFramesAndSized) {
	// The 32 by 6 picture holds exactly four frames of 8 by 6. A last argument of 1 centres the
	// handle, while the 2 used further down leaves midhandled at 0.
	ImageBank->LoadAnim("Strip", 8, 6, 0, 4, -1, 1);
	auto strip = ImageBank->Find("strip", 0);
	EXPECT_EQ(strip->image->FrameCount(), 4);
	EXPECT_EQ(strip->w, 8);
	EXPECT_EQ(strip->midhandled, 1);
	ImageBank->LoadAnim("Strip", 8, 6, 0, 4, -1, 2);
	EXPECT_EQ(ImageBank->Find("strip", 0)->midhandled, 0);
	// strip still refers to the entry from the first load, which has the same size as its
	// replacement. Four frames of 8 * 6 pixels at 4 bytes each give 768 bytes.
	EXPECT_EQ(strip->CalcRAM(), 8 * 6 * 4 * 4);
	// Video memory counts sides rounded up to a power of two: height 6 becomes 8, so four frames
	// take 1024 bytes instead of 768.
	EXPECT_EQ(strip->CalcVRAM(), 8 * 4 * 8 * 4);
	ImageBank->Load("Backgrounds/Title.jpg", "", -1, 0);
	// The bank adds up its entries in bytes and then divides to whole kilobytes: (768 + 8294400) /
	// 1024 = 8100, the rest dropped. The replaced strip is not counted twice.
	EXPECT_EQ(ImageBank->CalcRAM(), (8 * 6 * 4 * 4 + 1920 * 1080 * 4) / 1024);
	// Both 1920 and 1080 round up to 2048, so the total is 1 + 16384 = 16385 kilobytes.
	EXPECT_EQ(ImageBank->CalcVRAM(), (8 * 4 * 8 * 4 + 2048 * 4 * 2048) / 1024);
}

TEST_F(RegistryTest, AnUnknownNameEndsTheProgramNamingIt) {
	EXPECT_THROW(ImageBank->Find("nosuch", 0), TFatalError);
	EXPECT_THROW(SoundBank->Find("nosuch"), TFatalError);
	EXPECT_THROW(TrimDataMap->Find("Player/Idle/nosuch.png", 0), TFatalError);
	// Each miss is reported before the throw, under the key that was looked up: upper-cased and,
	// for trim data, without folder and extension.
	EXPECT_EQ(messages, (std::vector<std::string>{"Image 'NOSUCH' was not found in the ImageBank",
	                                              "Sound 'NOSUCH' was not found in the SoundBank",
	                                              "TrimData 'NOSUCH' was not found in the TrimDataMap"}));
	EXPECT_EQ(ErrorLogMessages(ReadUserFile("ErrorLog.txt")), messages);

	// With missing assets allowed a miss is only a null.
	FailOnMissingAsset = 0;
	// The silent misses add no message, so the count below is still 3. The switch is a global,
	// which is why the test sets it back.
	EXPECT_FALSE(ImageBank->Find("nosuch", 0));
	EXPECT_FALSE(SoundBank->Find("nosuch"));
	FailOnMissingAsset = 1;
	EXPECT_EQ(messages.size(), 3u);
}

TEST_F(RegistryTest, AFileThatCannotBeLoadedIsFatal) {
	EXPECT_THROW(ImageBank->Load("Cards/King", "", -1, 0), TFatalError);
	EXPECT_THROW(ImageBank->LoadAnim("Cards/King", 8, 8, 0, 2, -1, 0), TFatalError);
	EXPECT_THROW(SoundBank->Load("GUI/Nothing", 1, 1, "", 0), TFatalError);
	EXPECT_THROW(TrimDataMap->LoadDataFile(images + "offsets.ini"), TFatalError);
	// The names were given without an extension, and the reports show the full path that was
	// tried: ".png" is added for pictures and strips, ".wav" for sounds.
	EXPECT_EQ(messages, (std::vector<std::string>{"Error loading bitmap " + images + "Cards/King.png",
	                                              "Error loading anim bitmap " + images + "Cards/King.png",
	                                              "Error loading sample " + sounds + "GUI/Nothing.wav",
	                                              "Error loading file " + images + "offsets.ini"}));
}

TEST_F(RegistryTest, SoundsKeepTheirRateAndVolume) {
	SoundBank->Load("GUI/Click", 1.5f, 0.25f, "", 0);
	auto click = SoundBank->Find("click");
	ASSERT_TRUE(click && click->sound);
	EXPECT_EQ(click->name, "CLICK");
	EXPECT_FLOAT_EQ(click->pitch, 1.5f);
	EXPECT_FLOAT_EQ(click->volume, 0.25f);
	// An alias makes a second entry from the same file. The one under CLICK is left alone, so the
	// earlier pointer still matches.
	SoundBank->Load("GUI/Click.wav", 1, 1, "tick", 0);
	EXPECT_EQ(SoundBank->Find("TICK")->name, "TICK");
	EXPECT_EQ(SoundBank->Find("click"), click);
}

TEST_F(RegistryTest, OffsetsFilesGiveTrimRecordsByName) {
	WriteFile(images + "offsets.ini", "[offsets]\r\n"
	                                  "Idle01.png=12,40,512,512\r\n"
	                                  "Player/Named.png=5,7\r\n"
	                                  "NoEquals.png\r\n"
	                                  "=1,2,3,4\r\n"
	                                  "\r\n"
	                                  "Bad=x,2,,9\r\n"
	                                  "[offsets]\r\n"
	                                  "idle01=1,2,3,4\r\n");
	TrimDataMap->LoadDataFile(images + "offsets.ini");
	// The four records are idle01, named, noequals and bad. Section lines, the blank line and the
	// line with an empty name give none, and the two spellings of idle01 share one key.
	EXPECT_EQ(TrimDataMap->entries.size(), 4u);
	auto idle = TrimDataMap->Find("Player/Idle/IDLE01", 0);
	EXPECT_EQ(idle->name, "idle01");
	EXPECT_EQ(idle->xOffset, 1); // a later line of the same name wins
	auto named = TrimDataMap->Find("named.png", 0);
	EXPECT_EQ(named->xOffset, 5);
	EXPECT_EQ(named->yOffset, 7);
	// Fields that a line leaves out are 0, and a line without an equals sign still makes a record,
	// with its offset at 0.
	EXPECT_EQ(named->originalWidth, 0);
	EXPECT_EQ(named->originalHeight, 0);
	EXPECT_EQ(TrimDataMap->Find("noequals", 0)->xOffset, 0);
	auto bad = TrimDataMap->Find("bad", 0);
	// In "x,2,,9" the text x reads as 0, and the empty third field keeps its place, so 9 is still
	// taken as the original height.
	EXPECT_EQ(bad->xOffset, 0);
	EXPECT_EQ(bad->yOffset, 2);
	EXPECT_EQ(bad->originalHeight, 9);
	EXPECT_TRUE(messages.empty());
}

TEST_F(RegistryTest, ATrimmedImageReportsItsOriginalSizeAndDrawsWhereTheWholeOneWould) {
	WriteFile(images + "Cards/offsets.ini", "[offsets]\nAce.png=20,30,64,80\n");
	// The file was written with a forward slash, so this also checks that the loader takes a
	// backslash as a folder separator.
	TrimDataMap->LoadDataFile(images + "Cards\\offsets.ini");
	auto ace = TGameImage::Create(images + "Cards/Ace.png", -1, 0);
	// Loading a picture does not attach its trim record; the caller looks it up by the picture's
	// name and sets it. From then on GetWidth and GetHeight give the original 64 by 80, while w
	// and h stay at the cropped 3 by 5.
	ace->SetTrimHandle(TrimDataMap->Find(ace->name, 0));
	EXPECT_EQ(ace->GetWidth(), 64);
	EXPECT_EQ(ace->GetHeight(), 80);
	EXPECT_EQ(ace->w, 3);
	EXPECT_EQ(ace->h, 5);

	plat::CurrentRecording()->ClearCalls();
	ace->Draw(100, 200, 0, nullptr);
	const auto& vertices = plat::CurrentRecording()->Calls().back().vertices;
	// The corner lands at the draw position plus the trim offset: 100 + 20 = 120 and 200 + 30 =
	// 230.
	EXPECT_FLOAT_EQ(vertices[0].x, 120);
	EXPECT_FLOAT_EQ(vertices[0].y, 230);
}

TEST_F(RegistryTest, AShadowIsDrawnFirstInBlackAndTheColourRestored) {
	auto ace = TGameImage::Create(images + "Cards/Ace.png", -1, 0);
	plat::CurrentRecording()->ClearCalls();
	ace->Draw(10, 10, 0, TShadow::Create(3, 4, 0.25f));
	const auto& calls = plat::CurrentRecording()->Calls();
	ASSERT_EQ(calls.size(), 2u);
	// The shadow goes down first, at 10 + 3 = 13, so that the picture covers it. The second call
	// has full red and alpha again, which shows that the shadow's state does not leak into the
	// picture.
	EXPECT_EQ(calls[0].call.x, 13);
	EXPECT_EQ(calls[0].call.state.red, 0);
	EXPECT_FLOAT_EQ(calls[0].call.state.alpha, 0.25f);
	EXPECT_EQ(calls[1].call.x, 10);
	EXPECT_EQ(calls[1].call.state.red, 255);
	EXPECT_FLOAT_EQ(calls[1].call.state.alpha, 1);
}

TEST_F(RegistryTest, PrecachingMakesTheTexturesAtLoad) {
	// The switch is on only around the load, as it is read while loading. The texture must then be
	// listed exactly once.
	PrecacheImages = 1;
	ImageBank->Load("Cards/Ace", "", -1, 0);
	PrecacheImages = 0;
	const auto& precached = plat::CurrentRecording()->Precached();
	EXPECT_EQ(std::count(precached.begin(), precached.end(), ImageBank->Find("ace", 0)->image->id), 1);
}

} // namespace
