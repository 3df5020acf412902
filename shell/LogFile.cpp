/*
 * Keeps an XML play log by building one line in memory and adding it to the end of a file. Create
 * makes the object and its file; Log checks the switches, has BuildRecord fill _line through the
 * _AddField calls, then has _SaveLine write it. These steps share _line, so one record must be
 * saved before the next begins. FillLogEventNames has to run before records are built, or their
 * type names come out empty.
 */
#include "shell/LogFile.h"

#include "devtools/TestRun.h"
#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"

#include <cstdint>
#include <vector>

std::shared_ptr<TLogFile> TLogFile::Create() {
	auto log = std::make_shared<TLogFile>();
	log->_Init();
	return log;
}

int TLogFile::_Init() {
	_logpath = Game->SubPath + "logfile.xml";
	// An existing log is kept, so later sessions add to it and the opening tag is written once.
	if (FileExists(_logpath)) return 0;
	plat::WriteStream out(_logpath);
	out.WriteLine("<xml>");
	if (out.Commit())
		AfterFileWrite(_logpath);
	else
		AppendErrorLog("Cannot create " + _logpath);
	return 0;
}

std::string TLogFile::GetLog() const {
	std::string text;
	plat::LoadText(_logpath, text);
	return "<log>" + text + "</log>";
}

int TLogFile::Log(int type, int chapter, int hand, const std::shared_ptr<TCollectibleCard>& card,
                  const std::string& text, int value) {
	// Returns before BuildRecord, so _line and _startTime stay untouched when nothing is to be
	// logged.
	if (!LogEnabled || (TestRun && TestRun->testRunTotal > 0)) return 0;
	BuildRecord(type, chapter, hand, card, text, value);
	return _SaveLine();
}

// The file is read whole and written back through the game's atomic save, so a record is either all there or not
// at all; a log that cannot be written costs one line in the error log.
int TLogFile::_SaveLine() {
	std::vector<uint8_t> bytes;
	if (!plat::ReadFileBytes(_logpath, bytes)) {
		AppendErrorLog("Cannot open " + _logpath);
		return 0;
	}
	// _line itself stays as it was built; only the bytes added to the file are converted to
	// Latin-1.
	std::string line = plat::Utf8ToLatin1(_line) + "\r\n";
	bytes.insert(bytes.end(), line.begin(), line.end());
	if (!plat::WriteFileAtomic(_logpath, bytes)) {
		AppendErrorLog("Cannot open " + _logpath);
		return 0;
	}
	AfterFileWrite(_logpath);
	return 1;
}

int TLogFile::_AddField(const std::string& name, const std::string& value) {
	// Only the value is escaped, so name must already be a valid tag.
	_line += "<" + name + ">" + EscapeXml(value) + "</" + name + ">";
	return 0;
}

int TLogFile::_AddField(const std::string& name, int value) {
	return _AddField(name, std::to_string(value));
}

// Works in one pass over the source, so the ampersand of an entity it adds is not escaped again.
std::string EscapeXml(const std::string& text) {
	std::string escaped;
	for (char c : text) {
		switch (c) {
		case '&':
			escaped += "&amp;";
			break;
		case '<':
			escaped += "&lt;";
			break;
		case '>':
			escaped += "&gt;";
			break;
		case '"':
			escaped += "&quot;";
			break;
		case '\'':
			escaped += "&apos;";
			break;
		default:
			escaped += c;
		}
	}
	return escaped;
}

void FillLogEventNames() {
	// Numbers 0 and 3 to 7 keep the empty name; 29 is the last index the array holds.
	LogEventNames.fill("");
	LogEventNames[1] = "Game Loaded";
	LogEventNames[2] = "Game Exited";
	LogEventNames[8] = "Item Purchased";
	LogEventNames[9] = "Item Sold";
	LogEventNames[10] = "Skill Activated";
	LogEventNames[11] = "Level Complete";
	LogEventNames[12] = "Duel Won";
	LogEventNames[13] = "Duel Lost";
	LogEventNames[14] = "Level Aborted";
	LogEventNames[15] = "Level Restarted";
	LogEventNames[16] = "Level Retry";
	LogEventNames[17] = "Chapter Failed";
	LogEventNames[18] = "Chapter Success";
	LogEventNames[19] = "Chapter Skipped";
	LogEventNames[20] = "Equip Clicked";
	LogEventNames[21] = "Duel Started";
	LogEventNames[22] = "Consumable Used";
	LogEventNames[23] = "Refresh Clicked";
	LogEventNames[24] = "Duel Skipped";
	LogEventNames[25] = "Chapter Restarted";
	LogEventNames[26] = "Joker Used";
	LogEventNames[27] = "Ability Used";
	LogEventNames[28] = "Story Skipped";
	LogEventNames[29] = "Rubber Banded";
}
