#pragma once
// TSubtitle: one timed block of a subtitle file: its lines and when, in logic ticks, it shows and for how long.

#include <memory>
#include <string>
#include <vector>

class TSubtitle final {
public:
	// Word-wrapped after loading.
	std::vector<std::string> textArray;
	int startTime = 0;
	int duration = 0;

	// Both times in milliseconds, turned into whole ticks.
	static std::shared_ptr<TSubtitle> Create(const std::vector<std::string>& lines, int startMs, int durationMs);
};
using TSubtitlePtr = std::shared_ptr<TSubtitle>;
