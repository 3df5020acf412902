/*
 * Exercises a high score table against its file in the test's user folder: the default entries,
 * the order kept on insert, and what survives writing and reading back. SetUp binds a fresh table
 * to a file that does not exist yet, so a test that wants the ten default entries calls Load
 * first.
 */
#include "shell/HighScoreList.h"

#include "tests/support/World.h"

#include <filesystem>

namespace {

class HighScoreListTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		MakeUserFolder();
		table.Create(userFolder + "scores", 10);
	}
	std::vector<std::string> Names() const {
		std::vector<std::string> names;
		for (const THighScorePtr& entry : table.entries)
			names.push_back(entry->name);
		return names;
	}
	THighScoreList table;
};

TEST_F(HighScoreListTest, AMissingFileGivesTheDefaultTableAndWritesIt) {
	table.Load();
	ASSERT_EQ(table.entries.size(), 10u);
	EXPECT_EQ(table.entries.front()->score, 10000);
	EXPECT_EQ(table.entries.front()->level, 10);
	EXPECT_EQ(table.entries.back()->score, 1000);
	EXPECT_EQ(table.entries.back()->level, 1);
	EXPECT_TRUE(UserFileExists("scores.dat"));
}

// A tie goes in front of the entry already there; a lower score than all goes last.
TEST_F(HighScoreListTest, InsertKeepsTheBestFirst) {
	table.Load();
	table.Insert("Newcomer", 5000, 3);
	table.Insert("Last", 0, 0);
	table.Insert("First", 20000, 11);
	// With First in front, the five defaults above 5000 fill places 1 to 5, so Newcomer lands at 6
	// and pushes the entry it ties with to 7.
	std::vector<std::string> names = Names();
	EXPECT_EQ(names[0], "First");
	EXPECT_EQ(names[6], "Newcomer");
	EXPECT_EQ(names[7], "Fennick");
	EXPECT_EQ(names.back(), "Last");
}

// Names keep every character typed, blanks and letters beyond 8 bits included, across the file.
TEST_F(HighScoreListTest, TheFileRoundTripsEveryName) {
	table.Add("Ann Marie", 300, 2);
	table.Add("Zoë Łucja 和", -5, 7);
	table.Add("", 1, 1);
	table.Save();
	std::string bytes = ReadUserFile("scores.dat");
	EXPECT_EQ(bytes.find("Ann"), std::string::npos);

	THighScoreList loaded;
	loaded.Create(userFolder + "scores", 10);
	loaded.Load();
	ASSERT_EQ(loaded.entries.size(), 3u);
	// The scores 300, -5 and 1 come back in the order added, so neither Add nor Load sorts.
	auto it = loaded.entries.begin();
	EXPECT_EQ((*it)->name, "Ann Marie");
	EXPECT_EQ((*it)->score, 300);
	++it;
	EXPECT_EQ((*it)->name, "Zoë Łucja 和");
	EXPECT_EQ((*it)->score, -5);
	EXPECT_EQ((*it)->level, 7);
	++it;
	EXPECT_EQ((*it)->name, "");
}

TEST_F(HighScoreListTest, EmptyAndCutFilesLoadWhatIsWhole) {
	// A file that is there but empty gives an empty table; the defaults are for a missing file.
	table.Zero(0);
	EXPECT_EQ(ReadUserFile("scores.dat"), "");
	table.Load();
	EXPECT_TRUE(table.entries.empty());

	table.Zero(2);
	std::string bytes = ReadUserFile("scores.dat");
	// Three bytes short, the second entry is incomplete and is dropped, while the first still
	// loads.
	WriteUserFile("scores.dat", bytes.substr(0, bytes.size() - 3));
	table.Load();
	ASSERT_EQ(table.entries.size(), 1u);
	EXPECT_EQ(table.entries.front()->name, "Empty");
}

} // namespace
