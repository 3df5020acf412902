#pragma once
// TLogFile: the play log "logfile.xml" in the per-user folder (global LogFile), meant for play-testing: one record
// line per game event (hand finished, duel won, item bought, chapter failed ...). The file is made at start-up;
// records are written only with LogEnabled on, which it is not in the shipped game, so the callers' Log calls cost
// nothing. Values are XML-escaped, so a profile or item name cannot break the record.
//
// There is deliberately no upload of the log: sending it would need an account on a server of ours with its
// secret built into the game, and the play-testers hand the file over themselves.

#include <array>
#include <memory>
#include <string>

class TCollectibleCard;

// Records are written only with this switch on.
constexpr int LogEnabled = 0;

class TLogFile {
public:
	virtual ~TLogFile() = default;

	std::string _line;
	std::string _logpath;
	int _startTime = 0;

	// Creates the log with the line "<xml>" when it does not exist yet. A folder where it cannot be made costs
	// a line in the error log and no more: the game runs on without a play log.
	static std::shared_ptr<TLogFile> Create();
	// The whole file between "<log>" and "</log>".
	std::string GetLog() const;
	std::string GetLogPath() const { return _logpath; }
	// Appends the event's record while LogEnabled is on and no test run is in progress.
	virtual int Log(int type, int chapter, int hand, const std::shared_ptr<TCollectibleCard>& card,
	                const std::string& text, int value);
	// The duel's opening state: the hero's health, then each filled weapon, consumable and ability slot.
	int LogDuelStart();
	// Builds the event's record into _line, whatever the switch says.
	int BuildRecord(int type, int chapter, int hand, const std::shared_ptr<TCollectibleCard>& card,
	                const std::string& text, int value);
	// Appends _line to the file as one line.
	int _SaveLine();

	int _AddField(const std::string& name, const std::string& value);
	int _AddField(const std::string& name, int value);
	int _AddLevelDetails(int chapter, int hand, int won);
	int _AddChapterDetails(int success, int chapter);
	int _AddDuelDetails();
	int _AddGoalTargets();
	int _GetLevelTimePlayed() const;

private:
	int _Init();
};

inline std::shared_ptr<TLogFile> LogFile;
// The event names by event number; the unnamed ones are "".
inline std::array<std::string, 30> LogEventNames;
void FillLogEventNames();
// The text with &, <, >, " and ' written as XML entities.
std::string EscapeXml(const std::string& text);
