/*
 * Parses a timed subtitle file and plays its blocks against a tick clock. Create loads the text,
 * ReadBlocks turns it into blocks, and _Init checks, wraps and rewinds them. From then on Manage
 * advances the clock and chooses the current block, and Draw shows whatever Manage last chose. The
 * current index only moves forward, which is why the blocks have to be in time order.
 */
#include "toolkit/Subtitles.h"

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"
#include "toolkit/BitmapFont.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr size_t StartLabelLength = 11;
constexpr size_t DurationLabelLength = 9;

void Malformed(const std::string& path, size_t lineIndex, const std::string& what) {
	ShowError("Subtitle file " + path + ", line " + std::to_string(lineIndex + 1) + ": " + what, 1, 1);
}

// The milliseconds after the label of a time line; -1 after a fatal error naming the line.
int ReadTime(const std::vector<std::string>& lines, size_t index, size_t labelLength, const std::string& what,
             const std::string& path) {
	// The line before is named because this one does not exist. A header has been consumed by
	// then, so index is at least 1.
	if (index >= lines.size()) {
		Malformed(path, index - 1, "the file ends inside a block, before its " + what + " line");
		return -1;
	}
	const std::string& line = lines[index];
	std::string digits = line.size() > labelLength ? line.substr(labelLength) : "";
	while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.pop_back();
	while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.erase(0, 1);
	// Nine digits at most keep the value within an int, so stoi cannot overflow. A minus sign is
	// refused, which leaves -1 free to mean failure.
	const bool number = !digits.empty() && digits.size() <= 9 &&
	                    std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
	if (!number) {
		Malformed(path, index, "the " + what + " is not a number of milliseconds");
		return -1;
	}
	return std::stoi(digits);
}

} // namespace

std::shared_ptr<TSubtitles> TSubtitles::Create(const std::string& name, int x, int y, int width,
                                               const std::shared_ptr<TBitmapFont>& font, int fadeInMs) {
	auto subtitles = std::make_shared<TSubtitles>();
	subtitles->x = x;
	subtitles->y = y;
	subtitles->_width = width;
	subtitles->_font = font;
	subtitles->_fadeInTime = fadeInMs;
	const std::string path = Game->TextPath + name;
	std::string text;
	// If control returns after the failure, the caller gets an object without blocks, for which
	// Manage just advances the clock.
	if (!plat::LoadText(path, text)) {
		ReadFileOrFail(path);
		return subtitles;
	}
	subtitles->_lines = ReadBlocks(SplitLines(text), path);
	subtitles->_linesCount = static_cast<int>(subtitles->_lines.size());
	// Comes last because wrapping needs the font and width, and the blocks must already be loaded.
	subtitles->_Init();
	return subtitles;
}

// A file that stops after a header or a start time is rejected with the line it stopped at, rather than read on.
std::vector<TSubtitlePtr> TSubtitles::ReadBlocks(const std::vector<std::string>& lines, const std::string& path) {
	std::vector<TSubtitlePtr> blocks;
	size_t index = 0;
	while (index < lines.size()) {
		CheckHeader("LINE", lines[index++]);
		const int start = ReadTime(lines, index, StartLabelLength, "start time", path);
		// One bad time discards the blocks read so far as well.
		if (start < 0) return {};
		const int duration = ReadTime(lines, index + 1, DurationLabelLength, "duration", path);
		if (duration < 0) return {};
		index += 2;
		blocks.push_back(TSubtitle::Create(ReadSectionLines(lines, index), start, duration));
	}
	return blocks;
}

int TSubtitles::Draw() {
	if (_fadeInCounter > 0) {
		const float length = Game->CalcAnimLength(_fadeInTime);
		// Opacity rises as the counter runs down: with 20 of 50 ticks left it is 1 - 0.4 = 0.6.
		// The length test avoids dividing by zero.
		if (length > 0) plat::SetAlpha(1 - _fadeInCounter / length);
	}
	if (_font && _currentSubtitleVisible && _currentSubtitle >= 0 && _currentSubtitle < _linesCount)
		_font->DrawStringArray(_lines[static_cast<size_t>(_currentSubtitle)]->textArray, x, y, 1, 0, 1, 1, 0,
		                       lineGapOverride, 1);
	if (_font && showDebugTime)
		_font->Draw(std::to_string(RoundToInt(_counter * Game->FixedRateLogic->MS)), x, y - 50, 1, 0, 1, 1, 0, 0, 0,
		            {});
	plat::SetAlpha(1);
	return 1;
}

// Setting the count to 0 matters as much as clearing the list: Draw and Manage test it before
// indexing, and the current index keeps its old value.
void TSubtitles::Kill() {
	_lines.clear();
	_linesCount = 0;
}

int TSubtitles::Manage() {
	_counter += LogicDelta;
	_fadeInCounter = std::max(0.0f, _fadeInCounter - LogicDelta);
	if (_linesCount == 0) return 0;
	if (_currentSubtitle >= 0) {
		const auto& current = *_lines[static_cast<size_t>(_currentSubtitle)];
		// Hides the block but keeps it current, so the next one can still be found. A block
		// starting at 100 for 50 ticks is visible up to and including 150.
		if (_counter > current.startTime + current.duration) _currentSubtitleVisible = 0;
		const int next = _currentSubtitle + 1;
		// Moves on by one block per call, so after a large jump of the clock the blocks catch up
		// over several ticks.
		if (next < _linesCount && _counter >= _lines[static_cast<size_t>(next)]->startTime) {
			_currentSubtitle = next;
			_currentSubtitleVisible = 1;
			_StartFadeIn();
		}
	} else if (_counter >= _lines.front()->startTime) {
		_currentSubtitle = 0;
		_currentSubtitleVisible = 1;
		_StartFadeIn();
	}
	return 1;
}

void TSubtitles::_ErrorCheck() {
	for (size_t n = 1; n < _lines.size(); n++) {
		const auto& previous = *_lines[n - 1];
		// Touching blocks are allowed: after one ending at 150, a start of 150 passes and 149 is
		// reported.
		if (previous.startTime + previous.duration > _lines[n]->startTime)
			ShowError("Subtitle " + std::to_string(n) + " with StartTime=" + std::to_string(_lines[n]->startTime) +
			              " overlaps previous subtitle's Duration!",
			          1, 1);
	}
}

void TSubtitles::_Init() {
	_ErrorCheck();
	_WordWrap();
	_counter = 0;
	_currentSubtitleVisible = 0;
	_currentSubtitle = -1;
	if (_lines.empty()) return;
	// A block due at time 0 is made current here, so a Draw before the first Manage already has
	// it.
	if (_lines.front()->startTime == 0) {
		_currentSubtitle = 0;
		_currentSubtitleVisible = 1;
		_StartFadeIn();
	}
}

void TSubtitles::_StartFadeIn() {
	// Without a fade-in time the counter stays at 0 and Draw leaves the opacity alone.
	if (_fadeInTime > 0) _fadeInCounter = Game->CalcAnimLength(_fadeInTime);
}

// The wrapped lines replace the originals, so changing _width later does not reflow blocks already
// loaded.
void TSubtitles::_WordWrap() {
	for (auto& block : _lines) block->textArray = WordWrapLines(block->textArray, _width, _font, 1);
}
