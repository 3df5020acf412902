#pragma once
// TSubtitles: reads a subtitle file of timed blocks from the text folder and shows one block at a time, centred,
// with a fade-in, following a clock that runs in logic ticks (the intro's voice-over). The owner calls Manage once
// a tick and Draw once a frame.
//
// The file is a run of blocks: a "[LINE]" header, a start-time line whose first 11 characters are a label and the
// rest milliseconds, a duration line whose first 9 characters are a label and the rest milliseconds, then the text
// lines up to the next line starting with "[". Blocks are in time order and must not overlap.

#include "toolkit/Subtitle.h"

#include <memory>
#include <string>
#include <vector>

class TBitmapFont;

class TSubtitles final {
public:
	// Gap between a block's lines; 0: the font's line height.
	int lineGapOverride = 0;
	// Draws the elapsed time above the subtitles.
	int showDebugTime = 0;
	// Centre of the subtitle block.
	int x = 0, y = 0;
	std::shared_ptr<TBitmapFont> _font;
	std::vector<TSubtitlePtr> _lines;
	int _linesCount = 0;
	// Wrap width in pixels.
	int _width = 0;
	// Fade-in of each block in milliseconds; 0: none.
	int _fadeInTime = 0;
	// The clock, in ticks.
	double _counter = 0;
	// -1 before the first block.
	int _currentSubtitle = 0;
	int _currentSubtitleVisible = 0;
	// Ticks of fade-in left.
	float _fadeInCounter = 0;

	// A missing or malformed file is fatal, with the file and line named.
	static std::shared_ptr<TSubtitles> Create(const std::string& name, int x, int y, int width,
	                                          const std::shared_ptr<TBitmapFont>& font, int fadeInMs);
	int Draw();
	void Kill();
	int Manage();
	// The overlap check: fatal at the first block that starts before the one before it has ended.
	void _ErrorCheck();
	void _Init();
	void _StartFadeIn();
	void _WordWrap();

	// The blocks of a file's lines; path names the file in error messages.
	static std::vector<TSubtitlePtr> ReadBlocks(const std::vector<std::string>& lines, const std::string& path);
};
using TSubtitlesPtr = std::shared_ptr<TSubtitles>;
