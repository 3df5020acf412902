/*
 * Tests a map of linked nodes: reading and saving its text form, unlocking nodes as others are
 * completed, and picking them with mouse or keys. A node's unlocked field runs through it all: 0
 * is locked, 1 open and 2 completed. The first fixture writes small map files into the test's own
 * folder and loads them. The second builds on it with three placed nodes, pictures and sounds, and
 * drives Manage one tick at a time through the shared mouse and key state. Nodes are addressed by
 * their ID, not by their position in the list.
 */
#include "toolkit/MapNodeList.h"

#include "shell/DeveloperSwitches.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/InputTables.h"
#include "shell/MainBody.h"
#include "shell/Records.h"
#include "shell/SoundBank.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "tests/support/TestImages.h"
#include "tests/support/World.h"
#include "toolkit/MousePointer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

// Keeps the order of the file and any duplicates, so the tests can tell which link was dropped or
// removed.
std::vector<int> Links(const TMapNode& node) {
	std::vector<int> ids;
	for (const auto& link : node.unlockedBy)
		ids.push_back(link->value);
	return ids;
}

std::vector<int> Ids(const std::list<std::shared_ptr<TIntObject>>& list) {
	std::vector<int> ids;
	for (const auto& id : list)
		ids.push_back(id->value);
	return ids;
}

class MapNodeListTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		map.Init(0, 0);
		// Init points the path at the game's levels folder, so it has to be replaced afterwards.
		// File names are appended directly, hence the closing slash.
		map.path = home + "/maps/";
		std::filesystem::create_directories(map.path);
	}
	// Binary mode keeps the line ends exactly as the test wrote them, since several cases depend
	// on CR LF or a lone LF.
	void WriteMap(const std::string& name, const std::string& text) {
		std::ofstream(map.path + name, std::ios::binary) << text;
	}
	TMapNodeList map;
};

TEST_F(MapNodeListTest, InitStartsWithNothingSelectedInTheLevelsFolder) {
	TMapNodeList fresh;
	// Before Init the index is 0 and not the -1 that stands for no node.
	EXPECT_EQ(fresh.MOIndex, 0);
	fresh.Init(3, 4);
	EXPECT_EQ(fresh.path, Game->DataPrefix + "data/levels/");
	EXPECT_EQ(fresh.MOIndex, -1);
	EXPECT_EQ(fresh.currentNodeIndex, -1);
	EXPECT_EQ(fresh.clickedNodeIndex, -1);
}

TEST_F(MapNodeListTest, ReadsNodesWithTheirLinksUpToTheEndOfTheLine) {
	struct Case {
		std::string line;
		int id, x, y, data;
		std::vector<int> links;
	};
	// A line holds the ID, x, y and data, then the IDs of the nodes that unlock it. The first
	// empty field ends the links, so 2,,4 keeps only 2. Text that is no number and fields that are
	// absent read as 0, and a CR at the end does not spoil the last link.
	const std::vector<Case> cases{
	    {"5,100,200,3,2,4", 5, 100, 200, 3, {2, 4}}, {"5,100,200,3", 5, 100, 200, 3, {}},
	    {"5,100,200,3,2,,4", 5, 100, 200, 3, {2}},   {"5,100,200,3,", 5, 100, 200, 3, {}},
	    {"7,-20,x,1,9\r", 7, -20, 0, 1, {9}},        {"8,10", 8, 10, 0, 0, {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.line);
		// Load adds to the list, so without this the second case would already find two nodes.
		map.Kill();
		WriteMap("one.txt", c.line + "\n");
		map.Load("one.txt");
		ASSERT_EQ(map.size(), 1u);
		const TMapNode& node = *map.front();
		EXPECT_EQ(node.ID, c.id);
		EXPECT_EQ(node.coords->X, c.x);
		EXPECT_EQ(node.coords->Y, c.y);
		EXPECT_EQ(node.Data1, c.data);
		EXPECT_EQ(Links(node), c.links);
		EXPECT_EQ(node.unlocked, 0);
	}
}

TEST_F(MapNodeListTest, TheMapEndsAtAnEmptyLineOrTheEndOfTheFile) {
	// A line with nothing but its CR LF counts as empty and ends the map, so node 3 is not read.
	WriteMap("gap.txt", "1,10,10,0\r\n2,20,20,0,1\r\n\r\n3,30,30,0,2\r\n");
	map.Load("gap.txt");
	EXPECT_EQ(map.size(), 2u);
	EXPECT_FALSE(map.FindNodeByID(3));

	map.Kill();
	// The last line has no line end but must still give its node, link included.
	WriteMap("noend.txt", "1,10,10,0\n2,20,20,0,1");
	map.Load("noend.txt");
	ASSERT_EQ(map.size(), 2u);
	EXPECT_EQ(Links(*map.back()), std::vector<int>{1});
}

TEST_F(MapNodeListTest, LoadingAppendsAndAMissingFileLoadsNothing) {
	WriteMap("a.txt", "1,10,10,0\n");
	map.Load("a.txt");
	// An empty name loads the last file again, and as loading appends, node 1 is now in the list
	// twice.
	map.Load("");
	EXPECT_EQ(map.size(), 2u);
	EXPECT_EQ(map.fileName, "a.txt");
	// The name is remembered even though the file does not exist; the nodes stay and no message is
	// shown.
	map.Load("missing.txt");
	EXPECT_EQ(map.size(), 2u);
	EXPECT_EQ(map.fileName, "missing.txt");
	EXPECT_TRUE(messages.empty());
}

TEST_F(MapNodeListTest, CompletingANodeUnlocksOnlyTheLockedNodesItUnlocks) {
	// Node 1 leads to 2 and 3, which both lead to 4. Node 5 names a node 9 that is not in the map.
	WriteMap("tree.txt", "1,0,0,0\n2,0,0,0,1\n3,0,0,0,1\n4,0,0,0,2,3\n5,0,0,0,9\n");
	map.Load("tree.txt");
	// Node 3 is completed in advance, so completing node 1 must not set it back from 2 to 1. The
	// list of nodes that 1 would unlock leaves it out as well.
	map.FindNodeByID(3)->unlocked = 2;
	EXPECT_EQ(Ids(map.GetUnlockedByIDList(1)), std::vector<int>{2});
	EXPECT_EQ(map.MarkNodeAsComplete(1), 1);
	EXPECT_EQ(map.FindNodeByID(1)->unlocked, 2);
	EXPECT_EQ(map.FindNodeByID(2)->unlocked, 1);
	EXPECT_EQ(map.FindNodeByID(3)->unlocked, 2);
	EXPECT_EQ(map.FindNodeByID(4)->unlocked, 0);
	// Completed nodes count as unlocked too: 1 and 3 are completed and 2 is open.
	EXPECT_EQ(map.CountUnlocked(), 3);
	// Node 4 names 2 and 3, and with this both of them are completed.
	EXPECT_EQ(map.MarkNodeAsComplete(2), 1);
	EXPECT_EQ(map.FindNodeByID(4)->unlocked, 1);
	EXPECT_EQ(map.MarkNodeAsComplete(42), 0);
	// Every node is set to 1, so nodes 1, 2 and 3 lose their completed state.
	map.UnlockAllNodes();
	for (const TMapNodePtr& node : map)
		EXPECT_EQ(node->unlocked, 1);
}

TEST_F(MapNodeListTest, NodeDataAndLinksChangeOnlyOnNodesThatExist) {
	WriteMap("d.txt", "4,0,0,7,1,2,1\n");
	map.Load("d.txt");
	map.IncrementNodeData(4);
	map.IncrementNodeData(4);
	map.DecrementNodeData(4);
	// There is no node 5, so nothing changes and node 4 ends at 7 + 1 + 1 - 1 = 8.
	map.IncrementNodeData(5);
	EXPECT_EQ(map.FindNodeByID(4)->Data1, 8);
	TMapNode& node = *map.FindNodeByID(4);
	EXPECT_EQ(node.UnlockedByExists(2), 1);
	// Only the first matching link goes: 1, 2, 1 becomes 2, 1.
	node.RemoveUnlockedBy(1);
	EXPECT_EQ(Links(node), (std::vector<int>{2, 1}));
	// The index holds a node's ID: 4 finds the node although it is the only one in the list.
	map.currentNodeIndex = 4;
	EXPECT_EQ(map.GetCurrentNode().get(), &node);
	map.currentNodeIndex = -1;
	EXPECT_FALSE(map.GetCurrentNode());
}

// The map editor's S writes the map as it reads it back, into the game's data folder and, in a designer's build,
// into the source tree's data folder that the next build copies from; a copy that cannot be written is reported.
TEST_F(MapNodeListTest, ASavedMapGoesToBothDataFoldersAndAFailedSaveIsReported) {
	// The data folder is moved into the test's own folder, so that saving cannot touch the game's
	// real maps.
	Game->DataPrefix = home + "/";
	map.path = home + "/data/levels/";
	std::filesystem::create_directories(map.path);
	const std::string source = home + "/source/";
	std::filesystem::create_directories(source + "data/levels");
	// A folder set here makes Save write the second copy.
	DesignerDataFolder = source;
	WriteMap("e.txt", "1,10,20,3\n2,30,40,1,1\n");
	map.Load("e.txt");
	EXPECT_EQ(map.Save(), 1);
	for (const std::string& file : {map.path + "e.txt", source + "data/levels/e.txt"}) {
		std::ifstream in(file, std::ios::binary);
		// The file was written with lone LFs and comes back with CR LF, so saving sets its own
		// line ends.
		EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1,10,20,3\r\n2,30,40,1,1\r\n") << file;
	}
	EXPECT_TRUE(messages.empty());

	std::filesystem::remove(source + "data/levels/e.txt");
	// A folder that bears the file's name cannot be opened for writing, which makes the second
	// copy fail.
	std::filesystem::create_directories(source + "data/levels/e.txt");
	EXPECT_EQ(map.Save(), 0);
	// The folder is a global, so it is cleared before the last check or later tests would save
	// there as well.
	DesignerDataFolder.clear();
	EXPECT_EQ(messages, std::vector<std::string>{"Failed to save file " + source + "data/levels/e.txt"});
}

TEST_F(MapNodeListTest, EveryAuthoredMapLoads) {
	const std::string levels = std::string(KARNWYTH_SOURCE_DIR) + "/data/levels/";
	TMapNodeList chapters;
	chapters.Init(0, 0);
	chapters.path = levels;
	chapters.Load("Chapters.txt");
	ASSERT_EQ(chapters.size(), 11u);
	for (int chapter = 1; chapter <= 11; ++chapter) {
		ASSERT_TRUE(chapters.FindNodeByID(chapter));
		TMapNodeList hands;
		hands.Init(0, 0);
		hands.path = levels;
		hands.Load("Chapter" + std::to_string(chapter) + ".txt");
		// Chapters count from 1 and the table from 0, so chapter 1 is compared with entry 0.
		EXPECT_EQ(static_cast<int>(hands.size()), HandsPerChapter[chapter - 1]) << "chapter " << chapter;
		for (const TMapNodePtr& node : hands) {
			EXPECT_GE(node->Data1, 1);
			EXPECT_LE(node->Data1, 16);
			// A link to an ID that is not in the same file could never be met by completing a
			// node, so each one must be found there.
			for (const auto& link : node->unlockedBy)
				EXPECT_TRUE(hands.FindNodeByID(link->value)) << "chapter " << chapter << " node " << node->ID;
		}
	}
	TMapNodeList skills;
	skills.Init(0, 0);
	skills.path = std::string(KARNWYTH_SOURCE_DIR) + "/data/text/";
	skills.Load("skillnodes.txt");
	EXPECT_EQ(skills.size(), 16u);
}

} // namespace

namespace {

// Node 1 at x 100 is open, node 2 at 140 is locked and node 3 at 400 is completed. With 48 pixels
// each way, nodes 1 and 2 overlap between x 92 and 148.
class MapNodeInputTest : public MapNodeListTest {
protected:
	void SetUp() override {
		MapNodeListTest::SetUp();
		// The banks are loaded with a folder in the name but searched by the last part alone, as
		// the Find calls below show.
		ImageBank->Load("Icons/skill_First_01_enabled", "", -1, 1);
		SoundBank->Load("buttonMO", 1.0f, 1.0f, "", 0);
		SoundBank->Load("clicks/InvalidClick", 1.0f, 1.0f, "", 0);
		// 96 x 96: each node reaches 48 px each way from its point.
		map.unlockedNode = ImageBank->Find("skill_First_01_enabled", 0);
		map.soundMouseOver = SoundBank->Find("buttonMO");
		map.soundClick = SoundBank->Find("buttonMO");
		map.soundInvalid = SoundBank->Find("InvalidClick");
		WriteMap("input.txt", "1,100,100,0\n2,140,100,0,1\n3,400,100,0\n");
		map.Load("input.txt");
		map.FindNodeByID(1)->unlocked = 1;
		map.FindNodeByID(3)->unlocked = 2;
		// Recording starts last, so that only sounds from the test's own ticks are counted.
		plat::RecordSoundStarts(true);
	}
	// Sets the pointer by hand, renews the totals and runs one tick. The result is the ID of the
	// node picked, or 0 when there was no pick or it was refused.
	int Tick(int x, int y, bool click) {
		Game->Mouse->x = x;
		Game->Mouse->y = y;
		Game->Mouse->h1 = click ? 1 : 0;
		Game->Mouse->CalcButtonTotals();
		return map.Manage();
	}
	// The sounds started since the set-up.
	int Sounds() {
		// Taking the starts also empties the record, so they are added to a running total and the
		// tests compare with the count so far.
		sounds += static_cast<int>(plat::TakeSoundStarts().size());
		return sounds;
	}
	int sounds = 0;
};

TEST_F(MapNodeInputTest, TheHoverSoundPlaysOnEachNewNodeOnly) {
	Tick(100, 100, false);
	EXPECT_EQ(map.MOIndex, 1);
	EXPECT_EQ(Sounds(), 1);
	Tick(101, 100, false);
	EXPECT_EQ(Sounds(), 1);
	Tick(400, 100, false);
	EXPECT_EQ(map.MOIndex, 3);
	EXPECT_EQ(Sounds(), 2);
	Tick(700, 700, false);
	EXPECT_EQ(map.MOIndex, -1);
	// Overlapping nodes: the earlier one in the file is the hovered one; the upper edge is outside.
	Tick(130, 100, false);
	EXPECT_EQ(map.MOIndex, 1);
	// Node 1 ends at 100 + 48 = 148, and that pixel is already outside it, so node 2, which begins
	// at 92, takes over.
	Tick(148, 100, false);
	EXPECT_EQ(map.MOIndex, 2);
	EXPECT_EQ(map.MouseOverNode(1), 0);
	EXPECT_EQ(map.MouseOverNode(99), 0);
}

TEST_F(MapNodeInputTest, APickOfALockedNodeIsRefusedAndAnOpenOneBecomesCurrent) {
	// At x 170 the pointer is over the locked node 2 alone. The pick is refused, but the click is
	// used up all the same.
	EXPECT_EQ(Tick(170, 100, true), 0);
	EXPECT_EQ(map.currentNodeIndex, -1);
	EXPECT_EQ(Game->Mouse->mh, 0);
	EXPECT_EQ(Tick(100, 100, true), 1);
	EXPECT_EQ(map.currentNodeIndex, 1);
	EXPECT_EQ(map.clickedNodeIndex, 1);
	// Completed nodes can be closed to picking, which makes node 3 answer like a locked one.
	map.canClickCompleted = 0;
	map.setClickedNodeIndex = 0;
	EXPECT_EQ(Tick(400, 100, true), 0);
	EXPECT_EQ(map.currentNodeIndex, 1);
	map.canClickCompleted = 1;
	EXPECT_EQ(Tick(400, 100, true), 3);
	EXPECT_EQ(map.currentNodeIndex, 3);
	// With setClickedNodeIndex off, a pick moves only the current node, so the clicked one is
	// still node 1.
	EXPECT_EQ(map.clickedNodeIndex, 1);
}

TEST_F(MapNodeInputTest, SpaceOrEnterPicksTheCurrentNodeOnlyWhenThereIsOne) {
	// With no current node the key press is not used up: space is never set again, yet it is what
	// picks node 3 in the next tick while Enter keeps its 1.
	KeyHitCounts[32] = 1;
	EXPECT_EQ(Tick(700, 700, false), 0);
	map.currentNodeIndex = 3;
	KeyHitCounts[13] = 1;
	// Space is read first and Enter waits for the next tick.
	EXPECT_EQ(Tick(700, 700, false), 3);
	EXPECT_EQ(KeyHitCounts[32], 0);
	EXPECT_EQ(KeyHitCounts[13], 1);
	EXPECT_EQ(Tick(700, 700, false), 3);
	EXPECT_EQ(KeyHitCounts[13], 0);
	EXPECT_EQ(Tick(700, 700, false), 0);
}

TEST_F(MapNodeInputTest, NodesAreDrawnWithThePictureOfTheirState) {
	// Each state gets a picture of its own, so the image ID in a recorded call tells which state
	// was drawn.
	map.lockedNode = TestImage(96, 96, 1);
	map.completedNode = TestImage(96, 96, 1);
	map.completedNodeCurrent = TestImage(96, 96, 1);
	map.unlockedNodeCurrent = TestImage(96, 96, 1);
	const auto id = [](const std::shared_ptr<TGameImage>& image) { return image->image->id; };
	// Returns picture and position of each call in drawing order and clears the recording for the
	// next Draw.
	const auto drawn = [] {
		std::vector<std::tuple<uint64_t, float, float>> calls;
		for (const auto& call : plat::CurrentRecording()->Calls())
			calls.emplace_back(call.call.imageId, call.call.x, call.call.y);
		plat::CurrentRecording()->ClearCalls();
		return calls;
	};
	using Calls = std::vector<std::tuple<uint64_t, float, float>>;
	plat::CurrentRecording()->ClearCalls();
	// Locked nodes hidden: node 1 (open) and node 3 (completed) only, each at its point.
	map.showLockedNodes = 0;
	map.Draw();
	EXPECT_EQ(drawn(), (Calls{{id(map.unlockedNode), 100, 100}, {id(map.completedNode), 400, 100}}));
	// Locked nodes shown and node 3 current: the current picture of a completed node, and the locked one for node 2.
	map.showLockedNodes = 1;
	map.currentNodeIndex = 3;
	map.Draw();
	EXPECT_EQ(drawn(), (Calls{{id(map.unlockedNode), 100, 100},
	                          {id(map.lockedNode), 140, 100},
	                          {id(map.completedNodeCurrent), 400, 100}}));
	// The hovered node is drawn a second time, lightened.
	Tick(100, 100, false);
	map.Draw();
	const auto& calls = plat::CurrentRecording()->Calls();
	// Three nodes and one extra call. The lightened copy follows its own node at once, so it is at
	// index 1, before nodes 2 and 3.
	ASSERT_EQ(calls.size(), 4u);
	EXPECT_EQ(calls[1].call.imageId, id(map.unlockedNode));
	EXPECT_EQ(calls[1].call.state.blend, plat::LIGHTBLEND);
	// Kill lets go of the pictures and sounds as well as the nodes, so they must be assigned again
	// before the list is used for another map.
	map.Kill();
	EXPECT_TRUE(map.empty());
	EXPECT_FALSE(map.unlockedNode);
	EXPECT_FALSE(map.soundMouseOver);
}

} // namespace
