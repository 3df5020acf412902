#pragma once
// TLogFile: the play log "logfile.xml" in the per-user folder (global LogFile), meant for play-testing. Only
// creating the file is live; the records stand behind LogEnabled, which is off, so Log returns at once. Building
// the records for the switch being on comes with the play log.

#include <array>
#include <memory>
#include <string>

class TCollectibleCard;

// Records are written only with this switch on.
constexpr int LogEnabled = 0;

class TLogFile final {
public:
	std::string _line;
	std::string _logpath;
	int _startTime = 0;

	// Creates the log with the line "<xml>" when it does not exist yet.
	static std::shared_ptr<TLogFile> Create();
	int Log(int type, int chapter, int hand, const std::shared_ptr<TCollectibleCard>& card, const std::string& text,
	        int value);
};

inline std::shared_ptr<TLogFile> LogFile;
// The event names by event number; the unnamed ones are "".
inline std::array<std::string, 30> LogEventNames;
void FillLogEventNames();
// Sends the log to the maker's server at exit; off in this build.
int SendLogFile();
