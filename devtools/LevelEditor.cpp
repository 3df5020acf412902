#include "devtools/LevelEditor.h"

#include "campaign/GameState.h"
#include "devtools/TestRun.h"
#include "shell/FileHelpers.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int LastBackground = 22;

// The whole number a text starts with; 0 when it starts with none.
int LeadingNumber(const std::string& text) {
	return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// The chapter and hand a layout file's name gives ("3-5.txt", "4-2 copy.txt"); 0, 0 when it names no hand of the
// campaign.
std::pair<int, int> ChapterHandOf(const std::string& name) {
	const std::string base = plat::StripExt(name);
	const size_t dash = base.find('-');
	if (dash == std::string::npos) return {0, 0};
	const int chapter = LeadingNumber(base.substr(0, dash));
	if (chapter < 1 || chapter > TSaveData::MAX_CHAPTERS) return {0, 0};
	std::string rest = base.substr(dash + 1);
	if (const size_t space = rest.find(' '); space != std::string::npos) rest = rest.substr(0, space);
	const int hand = LeadingNumber(rest);
	if (hand < 1 || hand > GetChapterBossHand(chapter)) return {0, 0};
	return {chapter, hand};
}

// The layout files in the order a designer reads them, chapter and hand compared as numbers (1-2, 2-1, ..., 10-1);
// copies of one hand's layout by name.
bool LayoutOrderLess(const std::string& a, const std::string& b) {
	return std::tuple(ChapterHandOf(a), a) < std::tuple(ChapterHandOf(b), b);
}

} // namespace

int TLevelEditor::StartEditorMode() {
	// The editor deals the hand afresh: a duel test run playing it stops, as it does at a jump to another hand.
	if (TestRun) TestRun->StopDuelTestRun();
	GameFlushKeys();
	GameScreen->EditorMode = 1;
	EditorDefaultRotation = 0;
	EditorSelectionList.clear();
	Level->fileName = Level->GetFileName();
	GameScreen->RestartLevel(0, 0);
	// Only the layout's own cards stay: the stock, the fan and the foundation are the deal's.
	Level->cardList->remove_if([](const TCardPtr& card) { return card->stock || card->fan || card->foundation; });
	CountStacks();
	EditorBackground = GameScreen->backgroundID;
	Game->IgnoreFrameworkKeys = 1;
	return 0;
}

int TLevelEditor::SaveAndTest() {
	GameFlushKeys();
	// A layout that could not be written stays in the editor, where it can be saved again, instead of being dealt
	// over by the file's old layout.
	if (!Level->Save(Player->Level, SaveData->hand, "")) return 0;
	return ExitWithoutSaving();
}

int TLevelEditor::ExitWithoutSaving() {
	GameScreen->EditorMode = 0;
	GameScreen->RestartLevel(1, 0);
	Game->IgnoreFrameworkKeys = 0;
	return 0;
}

int TLevelEditor::CountStacks() {
	TCardList& cards = *Level->cardList;
	EditorTotalStacks = cards.CountStacks();
	cards.BlockAllCards();
	cards.UnblockAllTopCards();
	EditorTotalInPlay = cards.CountInPlay(1, 0, 0);
	EditorCrates = cards.CountCrates();
	EditorKeys = cards.CountKeys();
	return 0;
}

int TLevelEditor::CalcGroupCentre() {
	int minX = 1000000, minY = 1000000, maxX = -1000000, maxY = -1000000;
	for (const TCardPtr& card : EditorSelectionList) {
		const int x = static_cast<int>(card->x), y = static_cast<int>(card->y);
		minX = std::min(minX, x);
		minY = std::min(minY, y);
		maxX = std::max(maxX, x);
		maxY = std::max(maxY, y);
	}
	EditorGroupSmallestX = minX;
	EditorGroupSmallestY = minY;
	if (EditorSelectionList.empty()) {
		EditorGroupCentreX = EditorGroupCentreY = 0;
		return 0;
	}
	EditorGroupCentreX = minX + (maxX - minX) / 2;
	EditorGroupCentreY = minY + (maxY - minY) / 2;
	return 0;
}

int TLevelEditor::CalcGridOffsetX() const {
	const float half = static_cast<float>(VirtualWidth / 2);
	return static_cast<int>(half - std::floor(half / EditorGridSize) * EditorGridSize);
}

int TLevelEditor::SortEditorSelectionList() {
	std::vector<std::pair<int, TCardPtr>> ordered;
	for (const TCardPtr& card : EditorSelectionList) ordered.emplace_back(Level->cardList->GetCardIndex(card), card);
	// A stable sort keeps equal indices in the selection's order, as taking out the first smallest would.
	std::stable_sort(ordered.begin(), ordered.end(),
	                 [](const auto& a, const auto& b) { return a.first < b.first; });
	EditorSelectionList.clear();
	for (const auto& entry : ordered) EditorSelectionList.push_back(entry.second);
	return 0;
}

int TLevelEditor::ExtractChapterHand(const std::string& name) {
	std::tie(Player->Level, SaveData->hand) = ChapterHandOf(name);
	return 0;
}

int TLevelEditor::StepToFile(int steps) {
	const auto names = ReadDirectory(Game->DataPrefix + "data/levels/");
	if (!names) return 0;
	// Only the hands' layouts: the chapter maps beside them would be dealt as a layout, which no map can be.
	std::vector<std::string> files;
	for (const std::string& name : *names)
		if (ChapterHandOf(name).first > 0) files.push_back(name);
	std::sort(files.begin(), files.end(), LayoutOrderLess);
	const auto at = std::find(files.begin(), files.end(), Level->fileName);
	if (at == files.end()) return 0;
	const long target = std::clamp(static_cast<long>(at - files.begin()) + steps, 0L,
	                               static_cast<long>(files.size()) - 1);
	const std::string& name = files[static_cast<size_t>(target)];
	const int chapter = Player->Level;
	ExtractChapterHand(name);
	Level->fileName = name;
	// The jump deals the layout from Level->fileName and recounts it; a step into another chapter opens that
	// chapter first, as a player reaching it would find it.
	if (Player->Level != chapter && Player->Level > 0)
		GameScreen->JumpToChapter(Player->Level, SaveData->hand);
	else
		GameScreen->JumpToHand(SaveData->hand);
	return 0;
}

int TLevelEditor::LoadNextFile(int steps) { return StepToFile(steps); }

int TLevelEditor::LoadPrevFile(int steps) { return StepToFile(-steps); }

int TLevelEditor::TestBackground(int number) {
	GameScreen->BackgroundFileName = "Backgrounds/bg" + std::to_string(std::min(number, LastBackground)) + ".jpg";
	GameScreen->ImageLoad(GameScreen->BackgroundFileName, 0, 1);
	return 0;
}

int TLevelEditor::NextStoryValue(int value, int jump) {
	struct TStep {
		int last, next;
	};
	// Up to each block's last value the O key counts up; from the last value, or with the jump, it goes to the
	// next block's first.
	static constexpr TStep Steps[] = {{6, 100}, {107, 200}, {209, 600}, {602, 1000}};
	if (value == 1000) return 1;
	for (const TStep& step : Steps)
		if (value <= step.last) return jump || value == step.last ? step.next : value + 1;
	return value;
}

int TLevelEditor::CopyGroupTo(int x, int y) {
	float sumX = 0, sumY = 0;
	for (const TCardPtr& card : EditorSelectionList) {
		sumX += card->x;
		sumY += card->y;
		card->multiSelect = 0;
	}
	if (EditorSelectionList.empty()) return 0;
	const float count = static_cast<float>(EditorSelectionList.size());
	const float dx = static_cast<float>(x) - sumX / count, dy = static_cast<float>(y) - sumY / count;
	Level->cardList->CalcListPositions();
	std::vector<TCardPtr> ordered(EditorSelectionList.begin(), EditorSelectionList.end());
	std::stable_sort(ordered.begin(), ordered.end(),
	                 [](const TCardPtr& a, const TCardPtr& b) { return a->listPosition < b->listPosition; });
	EditorSelectionList.clear();
	for (const TCardPtr& card : ordered) {
		TCardPtr copy = card->MakeCopy();
		copy->x += dx;
		copy->y += dy;
		copy->multiSelect = 1;
		EditorSelectionList.push_back(copy);
		Level->cardList->push_back(copy);
	}
	CalcGroupCentre();
	return 0;
}
