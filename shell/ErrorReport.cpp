#include "shell/ErrorReport.h"

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/DateTime.h"
#include "shell/DrawHelpers.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/MainBody.h"
#include "shell/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::function<void(const std::string&, int)> TestHook;

// The box waits on the wall clock between frames rather than spinning when the flip does not wait.
constexpr int MESSAGE_POLL_MS = 10;

// Lines still wider than the box after wrapping at spaces (a long path, a long name) are broken between letters,
// never inside a letter's UTF-8 bytes, so that no line runs past the box's sides.
std::vector<std::string> BreakOverlongLines(const std::vector<std::string>& lines, int width) {
	std::vector<std::string> out;
	for (const std::string& line : lines) {
		std::string current;
		size_t pos = 0;
		while (pos < line.size()) {
			size_t end = pos + 1;
			while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
				++end;
			const std::string letter = line.substr(pos, end - pos);
			if (!current.empty() && plat::TextWidth(current + letter) > width) {
				out.push_back(current);
				current.clear();
			}
			current += letter;
			pos = end;
		}
		out.push_back(current);
	}
	return out;
}

} // namespace

void EndProcess(int status) {
	std::fflush(nullptr);
	std::_Exit(status);
}

void SetErrorTestHook(std::function<void(const std::string& message, int fatal)> show) {
	TestHook = std::move(show);
}

void ShowError(const std::string& message, int fatal, int log) {
	int wasPolled = PolledInput;
	// Before the window opens the box is the system's, and no frame loop runs yet to answer a termination request
	// (a log-out) that comes while it waits or before it shows: the game ends here, through its one exit sequence,
	// with no further box.
	const bool systemBox = !TestHook && !GraphicsActive;
	if (TestHook) {
		TestHook(message, fatal);
	} else if (GraphicsActive) {
		UsePolledInput();
		ShowGraphicsMessage(message, 600, 100);
	} else if (!plat::CloseRequested()) {
		plat::Notify(message, false);
	}
	if (LogErrors && log == 1) AppendErrorLog(message);
	if (fatal == 1) {
		if (TestHook) throw TFatalError(message);
		EndProcess(1);
	}
	if (systemBox && plat::CloseRequested() && !ExitStarted) EndGame();
	if (wasPolled)
		UsePolledInput();
	else
		UseFrameworkInput();
	// The box swallowed the close request with the rest of the queue; the loop must still see it.
	if (plat::CloseRequested()) plat::PushEvent({plat::EVENT_APPTERMINATE});
}

void ShowSystemMessage(const std::string& message) {
	if (TestHook)
		TestHook(message, 0);
	else
		plat::Notify(message, false);
}

void ShowGraphicsMessage(const std::string& message, int width, int height) {
	const float s = MessageScale;
	const float m = 10;
	ResetDrawState();
	plat::SetImageFont(nullptr);
	const int lineWidth = width - 2 * static_cast<int>(m);
	std::vector<std::string> lines =
	    BreakOverlongLines(WordWrapLines(SplitLines(message), lineWidth, nullptr, 1.0f), lineWidth);
	float fontHeight = static_cast<float>(plat::TextHeight("ABCXYZ"));
	// A message of more lines than the box holds above its "<press any key>" line makes the box taller, so that the
	// prompt never covers the message's last lines.
	const int needed = static_cast<int>(std::ceil(2 * m + static_cast<float>(lines.size() + 1) * fontHeight));
	height = std::max(height, needed);
	int x = static_cast<int>((VirtualWidth - width * s) / 2);
	int y = static_cast<int>((VirtualHeight - height * s) / 2);
	FlushInput();
	do {
		plat::SetColor(0, 0, 0);
		plat::SetScale(s, s);
		plat::DrawRect(static_cast<float>(x + 4), static_cast<float>(y + 4), static_cast<float>(width),
		               static_cast<float>(height));
		plat::SetColor(150, 150, 150);
		plat::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
		               static_cast<float>(height));
		plat::SetColor(220, 220, 200);
		plat::SetScale(1, 1);
		DrawRectOutline(static_cast<float>(x), static_cast<float>(y), width * s, height * s);
		plat::SetScale(s, s);
		plat::SetColor(0, 220, 220);
		TextShadowX = 1;
		TextShadowY = 1;
		DrawLinesWithShadow(VirtualWidth / 2.0f, y + m * s, lines, 1, 0, s);
		plat::SetColor(0, 220, 0);
		DrawTextWithShadow(VirtualWidth / 2.0f, y + height * s - fontHeight * s - m * s, "<press any key>", 1, s);
		plat::SetScale(1, 1);
		FlipScreen();
		plat::Delay(MESSAGE_POLL_MS);
		plat::PollSystem();
	} while (!(AnyKeyHit() || AnyMouseHit() || plat::CloseRequested()));
	plat::SetColor(255, 255, 255);
	FlushInput();
}

void AppendErrorLog(const std::string& message, const std::string& folder) {
	std::string path = folder + "ErrorLog.txt";
	std::string entry = std::string(57, '-') + "\r\n" + "Date: " + CurrentDate() + "   Time: " + CurrentTime() +
	                    "\r\n" + plat::Utf8ToLatin1(message) + "\r\n";
	if (plat::AppendFile(path, entry)) AfterFileWrite(path);
}

plat::ImagePtr LoadAnimImageOrFail(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                                   int flags) {
	auto image = plat::LoadAnimImage(path, cellWidth, cellHeight, firstCell, cellCount, flags);
	if (!image) ShowError("Error loading anim bitmap " + path, 1, 1);
	return image;
}

plat::ImagePtr LoadImageOrFail(const std::string& path, int flags) {
	auto image = plat::LoadImage(path, flags);
	if (!image) ShowError("Error loading bitmap " + path, 1, 1);
	return image;
}

std::unique_ptr<plat::ReadStream> ReadFileOrFail(const std::string& path) {
	auto stream = plat::ReadStream::Open(path);
	if (!stream) ShowError("Error loading file " + path, 1, 1);
	return stream;
}

plat::SoundPtr LoadSoundOrFail(const std::string& path, int flags) {
	auto sound = plat::LoadSound(path, flags);
	if (!sound) ShowError("Error loading sample " + path, 1, 1);
	return sound;
}

void CheckHeader(const std::string& name, const std::string& line) {
	if (UpperCase(line) != "[" + name + "]") ShowError("[" + name + "] header hot found", 1, 1);
}

std::vector<std::string> ReadSectionLines(const std::vector<std::string>& lines, size_t& index) {
	std::vector<std::string> section;
	while (index < lines.size() && (lines[index].empty() || lines[index][0] != '['))
		section.push_back(lines[index++]);
	return section;
}
