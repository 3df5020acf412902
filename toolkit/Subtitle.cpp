/*
 * Builds one subtitle block, rounding its times to whole ticks so that they compare directly with
 * the clock in TSubtitles.
 */
#include "toolkit/Subtitle.h"

#include "shell/Game.h"
#include "shell/NumberHelpers.h"

std::shared_ptr<TSubtitle> TSubtitle::Create(const std::vector<std::string>& lines, int startMs, int durationMs) {
	auto subtitle = std::make_shared<TSubtitle>();
	subtitle->textArray = lines;
	subtitle->startTime = RoundToInt(Game->CalcAnimLength(startMs));
	subtitle->duration = RoundToInt(Game->CalcAnimLength(durationMs));
	return subtitle;
}
