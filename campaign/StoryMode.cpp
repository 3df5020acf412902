/*
 * Turns the story script into one flat list of commands and hands out the scene for a given
 * chapter and hand. Lines starting with # are commands; other lines are gathered as speech and
 * stored once the next # line arrives. Script order is kept, because a scene is the first unbroken
 * run of commands sharing a chapter and hand. After reading, CheckScenes plays each such run
 * through and reports a side used with nobody on it.
 */
#include "campaign/StoryMode.h"

#include <map>
#include <utility>

#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/TextHelpers.h"

namespace {

// Lower case of the letters players may type in a script: ASCII, Latin-1 and the basic Cyrillic capitals.
int32_t LowerChar(int32_t c) {
	if (c >= 'A' && c <= 'Z') return c + 32;
	// In all three ranges the small letter lies 32 above the capital, as with 65 and 97. 0xD7 is
	// the multiplication sign, which has no small form.
	if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
	if (c >= 0x410 && c <= 0x42F) return c + 32;
	return c;
}

// Works on whole characters, since changing single bytes would damage multi-byte UTF-8 letters.
// NextUtf8Char moves pos forward.
std::string LowerText(const std::string& text) {
	std::string out;
	for (size_t pos = 0; pos < text.size();) {
		out += plat::Utf8OfChar(LowerChar(plat::NextUtf8Char(text, pos)));
	}
	return out;
}

void ScriptError(const std::string& message, const std::string& path, int line) {
	ShowError(message + " (" + path + ", line " + std::to_string(line) + ")", 1, 1);
}

} // namespace

int TStoryMode::Load() { return LoadFrom(Game->DataPrefix + "data/text/story.txt"); }

int TStoryMode::LoadFrom(const std::string& path) {
	// Emptied first, so a script that does not exist simply means no scenes, without a message.
	// Each path returns 0; the result is the list itself.
	storyDataList.clear();
	if (plat::FileType(path) != plat::FILETYPE_FILE) return 0;
	std::string text;
	if (!plat::LoadText(path, text)) {
		ShowError("Error loading file " + path, 1, 1);
		return 0;
	}
	const std::vector<std::string> lines = SplitLines(text);
	int chapterNow = 0;
	int handNow = 0;
	std::string music;
	std::string collected;
	std::shared_ptr<TStoryData> pending;
	for (size_t i = 0; i < lines.size(); i++) {
		const int lineNumber = static_cast<int>(i) + 1;
		std::string lower = LowerText(lines[i]);
		if (lower.empty() || lower[0] != '#') {
			// Speech keeps its original case; only the copy used for commands is lowered. Blank
			// lines before the first words disappear, later ones stay: "", "Hello", "", "Bye"
			// becomes "Hello", an empty line and "Bye".
			collected = collected.empty() ? lines[i] : collected + "\r\n" + lines[i];
			continue;
		}
		// A speech is complete only when another # line follows, so the last one needs a closing
		// line such as #end.
		if (!collected.empty() && pending) {
			AddCommand(pending, chapterNow, handNow, collected, music);
			music.clear();
			pending.reset();
		}
		if (lower.compare(0, 4, "#end") == 0) break;
		std::string command = SplitNext(lower, ',');
		std::string first = SplitNext(lower, ',');
		std::string second = SplitNext(lower, ',');
		if (command == "#chapter") {
			chapterNow = StringToInt(first);
			// Hand 0 stands for the chapter's end: "#chapter,3,end" gives 3 and 0,
			// "#chapter,3,start" gives 3 and 1, and "#chapter,3,5" gives 3 and 5.
			handNow = second == "start" ? 1 : second == "end" ? 0 : StringToInt(second);
		} else if (command == "#music") {
			// Held until the next command is stored, then cleared, so one #music line belongs to
			// one command.
			music = first;
		} else if (command == "#left" || command == "#right") {
			auto data = std::make_shared<TStoryData>();
			data->side = command == "#left" ? TStoryData::LEFT_SIDE : TStoryData::RIGHT_SIDE;
			data->line = lineNumber;
			if (first == "text") {
				pending = data;
				// Drops stray lines gathered before this command, which would otherwise be spoken.
				collected.clear();
			} else {
				data->character = first;
				data->mirror = second == "mirror" ? 1 : 0;
				AddCommand(data, chapterNow, handNow, "", music);
				music.clear();
				pending.reset();
			}
		} else {
			ScriptError("Story file contains invalid command: " + command, path, lineNumber);
			return 0;
		}
	}
	CheckScenes(path);
	return 0;
}

// Fills in the caller's object and stores that same object. A character command passes an empty
// text, which is what makes IsText false.
int TStoryMode::AddCommand(const std::shared_ptr<TStoryData>& command, int chapterNumber, int hand,
                           const std::string& text, const std::string& music) {
	command->chapter = chapterNumber;
	command->chapterStart = hand;
	command->text = text;
	command->music = music;
	storyDataList.push_back(command);
	return 0;
}

// A scene that breaks the stage's rules would leave a text or a leaving character with nobody on its side; such a
// script is refused while loading, naming the command's line, rather than failing in the middle of a scene.
void TStoryMode::CheckScenes(const std::string& path) const {
	std::map<std::pair<int, int>, bool> seen;
	for (size_t i = 0; i < storyDataList.size(); i++) {
		const auto& first = storyDataList[i];
		const auto key = std::make_pair(first->chapter, first->chapterStart);
		// Only the first command of a run gets past this. With keys 1/1, 1/1, 2/0, 1/1, the checks
		// start at the first and third; the fourth starts a run too, but its key was already seen.
		if (i > 0 && storyDataList[i - 1]->chapter == key.first && storyDataList[i - 1]->chapterStart == key.second)
			continue;
		if (seen[key]) continue; // a later run of a played key is never shown
		seen[key] = true;
		if (first->IsText() || first->character == "none") {
			ScriptError("Story scene must start with a character entering", path, first->line);
			return;
		}
		// The stage is empty when a scene begins. An entering character fills its side, even one
		// already taken, and "none" empties it.
		bool standing[2] = {false, false};
		for (size_t j = i; j < storyDataList.size(); j++) {
			const auto& c = storyDataList[j];
			if (c->chapter != key.first || c->chapterStart != key.second) break;
			if (c->IsText() || c->character == "none") {
				if (!standing[c->side]) {
					ScriptError(std::string("Story command names a side with nobody on it: ") +
					                (c->side == TStoryData::LEFT_SIDE ? "left" : "right"),
					            path, c->line);
					return;
				}
				if (!c->IsText()) standing[c->side] = false;
			} else {
				standing[c->side] = true;
			}
		}
	}
}

int TStoryMode::StoryExistsForHand(int chapterNumber, int hand) const {
	for (const auto& c : storyDataList)
		if (c->chapter == chapterNumber && c->chapterStart == hand) return 1;
	return 0;
}

int TStoryMode::StoryExistsForChapterEnd(int chapterNumber) const { return StoryExistsForHand(chapterNumber, 0); }

// Stops at the first command with another key once the scene has begun, so a later run with the
// same key is left out. The result is empty if nothing matches, and it shares its commands with
// storyDataList.
std::vector<std::shared_ptr<TStoryData>> TStoryMode::SceneCommands(int chapterNumber, int start) const {
	std::vector<std::shared_ptr<TStoryData>> scene;
	for (const auto& c : storyDataList) {
		if (c->chapter == chapterNumber && c->chapterStart == start) {
			scene.push_back(c);
		} else if (!scene.empty()) {
			break;
		}
	}
	return scene;
}
