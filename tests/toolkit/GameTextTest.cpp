// The text table: its block format, keys, blank lines, byte-order marks and the errors that end the program; and
// the game's own table read as the start-up reads it.

#include "toolkit/GameText.h"

#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/TextHelpers.h"
#include "tests/support/World.h"
#include "toolkit/BitmapFont.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using Lines = std::vector<std::string>;

class GameTextTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
	}
	// Reads the bytes as the table file from a folder of the test's own.
	std::shared_ptr<TGameText> ReadBytes(const std::string& bytes) {
		std::filesystem::create_directories(home + "/text");
		std::ofstream(home + "/text/gametext.txt", std::ios::binary) << bytes;
		Game->SetTextPath(home + "/text");
		return TGameText::Create("gametext.txt");
	}
};

TEST_F(GameTextTest, BlocksKeepTheirLinesUnderUpperCasedKeys) {
	auto table =
	    ReadBytes("[text]\r\nGreeting Line\r\nHello\r\n\r\nthere\r\n[TEXT]\nTrailing\nlast\n\n\n[Text]\nEmpty\n"
	              "[TEXT]\n[TEXT]\ngreeting line\nreplaced? no\n");
	EXPECT_EQ(table->Find("greeting line"), (Lines{"replaced? no"}));
	EXPECT_EQ(table->Find("TRAILING"), (Lines{"last", "", ""})); // blank lines after the text belong to it
	EXPECT_EQ(table->Find("Empty"), Lines{});
	EXPECT_EQ(table->count("EMPTY"), 1u);
	EXPECT_EQ(table->size(), 3u); // a header right after a header adds nothing
	EXPECT_EQ(table->Find("missing"), Lines{});
	EXPECT_EQ(table->FindString("missing"), "");
}

TEST_F(GameTextTest, FindStringJoinsLinesWithCrLf) {
	auto table = ReadBytes("[TEXT]\nMixed Case Key\nfirst\n\nsecond\n");
	EXPECT_EQ(table->Find("MIXED CASE KEY").size(), 3u);
	EXPECT_EQ(table->FindString("mixed case key"), "first\r\n\r\nsecond");
	// Spaces are part of the key.
	EXPECT_EQ(table->FindString("mixedcasekey"), "");
	EXPECT_EQ(table->FindString(" mixed case key"), "");
}

TEST_F(GameTextTest, ByteOrderMarksDecideTheEncoding) {
	struct Case {
		std::string bytes;
		std::string text;
	};
	const Case cases[] = {
	    {"\xEF\xBB\xBF[TEXT]\nK\nCaf\xC3\xA9 \xE2\x82\xAC"
	     "5\n",
	     "Caf\xC3\xA9 \xE2\x82\xAC"
	     "5"},
	    {std::string("\xFF\xFE[\0T\0E\0X\0T\0]\0\n\0K\0\n\0\xE9\0\xAC\x20", 24), "\xC3\xA9\xE2\x82\xAC"},
	    {"[TEXT]\nK\nCaf\xE9\n", "Caf\xC3\xA9"}, // no mark: 8-bit Latin-1
	};
	for (const Case& c : cases)
		EXPECT_EQ(ReadBytes(c.bytes)->FindString("k"), c.text);
}

TEST_F(GameTextTest, MisplacedHeaderOrMissingFileIsFatal) {
	for (const std::string& bytes : {std::string("\n[TEXT]\nK\nv\n"), std::string(" [TEXT]\nK\nv\n"),
	                                 std::string("[TEXT]\nK\n[value in brackets]\n")}) {
		EXPECT_THROW(ReadBytes(bytes), TFatalError) << bytes;
		EXPECT_EQ(messages.back(), "[TEXT] header hot found");
	}
	Game->SetTextPath(home + "/nowhere");
	EXPECT_THROW(TGameText::Create("gametext.txt"), TFatalError);
	EXPECT_EQ(messages.back(), "Error loading file " + home + "/nowhere/gametext.txt");
}

// Every character of the game's own text must have a glyph in every font it may be drawn with.
TEST_F(GameTextTest, TheGamesTableReadsAndItsFontsCoverItsCharacters) {
	auto table = TGameText::Create("gametext.txt");
	std::set<int> characters;
	for (const auto& [key, lines] : *table)
		for (const std::string& line : lines)
			for (size_t pos = 0; pos < line.size();)
				characters.insert(plat::NextUtf8Char(line, pos));

	const std::string folder = AddSlash(plat::ResolvePath(Game->FontPath));
	auto fonts = plat::ReadDir(folder);
	std::erase_if(fonts, [](const std::string& name) { return plat::ExtractExt(name) != "fnt"; });
	if (fonts.empty()) GTEST_SKIP() << "no fonts generated in " << folder;
	for (const std::string& name : fonts) {
		auto font = TBitmapFont::Create(folder + plat::StripExt(name), -1, 1, 0);
		for (int code : characters)
			EXPECT_TRUE(code == ' ' || font->width[static_cast<size_t>(font->Slot(code))] > 0)
			    << name << " has no glyph for U+" << std::hex << code;
	}
}

} // namespace
