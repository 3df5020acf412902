#include "shell/LogFile.h"

#include "platform/Files.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"

std::shared_ptr<TLogFile> TLogFile::Create() {
	auto log = std::make_shared<TLogFile>();
	log->_logpath = Game->SubPath + "logfile.xml";
	if (!FileExists(log->_logpath)) {
		plat::WriteStream out(log->_logpath);
		out.WriteLine("<xml>");
		if (out.Commit()) AfterFileWrite(log->_logpath);
	}
	return log;
}

// Records are built only while LogEnabled is on; building them comes with the play log.
int TLogFile::Log(int, int, int, const std::shared_ptr<TCollectibleCard>&, const std::string&, int) {
	return 0;
}

// The upload stands behind a switch that is off; it comes with the play log.
int SendLogFile() {
	return 0;
}

void FillLogEventNames() {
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
