#pragma once
// A play log that keeps its records in memory instead of behind the shipped switch, so that tests can see which
// events the game logs and what each record says.

#include "shell/LogFile.h"

#include <string>
#include <utility>
#include <vector>

class TRecordingLog final : public TLogFile {
public:
	// Event number and the record as it would be written.
	std::vector<std::pair<int, std::string>> records;

	int Log(int type, int chapter, int hand, const std::shared_ptr<TCollectibleCard>& card, const std::string& text,
	        int value) override {
		BuildRecord(type, chapter, hand, card, text, value);
		records.emplace_back(type, _line);
		return 1;
	}
	std::vector<std::string> Of(int type) const {
		std::vector<std::string> found;
		for (const auto& [event, line] : records)
			if (event == type) found.push_back(line);
		return found;
	}
	static bool Has(const std::string& record, const std::string& name, const std::string& value) {
		return record.find("<" + name + ">" + value + "</" + name + ">") != std::string::npos;
	}
};
