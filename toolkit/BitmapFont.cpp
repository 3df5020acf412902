// Loading a bitmap font and measuring text with it.

#include "toolkit/BitmapFont.h"

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// No glyph position, size, offset or character code comes near this; a value beyond it is garbage.
constexpr double MAX_FIELD = 1e6;

// The number in the `count` characters right after the first occurrence of `key`: leading blanks, an optional
// sign, then the number up to the first character that cannot belong to it. 0 when the key is absent or no
// number follows; none when the number is not finite ("inf", "nan") or out of range, which makes the line
// malformed.
std::optional<double> FieldAfter(const std::string& line, const std::string& key, size_t count) {
	size_t at = line.find(key);
	if (at == std::string::npos) return 0.0;
	std::string field = line.substr(at + key.size(), count);
	size_t start = field.find_first_not_of(' ');
	if (start == std::string::npos) return 0.0;
	if (field[start] == '+') start++;
	double value = 0;
	std::from_chars(field.data() + start, field.data() + field.size(), value, std::chars_format::fixed);
	if (!std::isfinite(value) || std::fabs(value) > MAX_FIELD) return std::nullopt;
	return value;
}

bool StartsWith(const std::string& line, const char* prefix) {
	return line.rfind(prefix, 0) == 0;
}

// Calls `each` with the slot of every character of the text, in order.
template <typename Each> void ForEachSlot(const TBitmapFont& font, const std::string& text, Each each) {
	size_t pos = 0;
	while (pos < text.size())
		each(font.Slot(plat::NextUtf8Char(text, pos)));
}

} // namespace

TBitmapFont::TBitmapFont() {
	ID.assign(static_cast<size_t>(ArraySize), 0);
	for (auto* table : {&width, &height, &xAdvance, &xOffset, &yOffset, &xPos, &yPos})
		table->assign(static_cast<size_t>(ArraySize), 0.0);
}

std::shared_ptr<TBitmapFont> TBitmapFont::Create(const std::string& url, int imageFlags, int, int yOffsetAdjust) {
	auto font = std::make_shared<TBitmapFont>();
	auto stream = ReadFileOrFail(url + ".fnt");
	if (!stream) return font;
	std::vector<std::string> lines;
	while (!stream->Eof())
		lines.push_back(stream->ReadLine());
	font->ReadDescription(lines, yOffsetAdjust);
	plat::AutoMidHandle(false);
	font->Image = LoadImageOrFail(url + ".png", imageFlags);
	return font;
}

// The description is read by position: each value is found as the characters after the first occurrence of its
// key, in the padded layout bitmap-font generators write in their text mode.
void TBitmapFont::ReadDescription(const std::vector<std::string>& lines, int yOffsetAdjust) {
	size_t next = 0;
	auto take = [&]() -> const std::string* { return next < lines.size() ? &lines[next++] : nullptr; };
	const std::string* line = take();
	if (!line) return;
	// The game's own first line gives the scale; a generator's first line is its "info" line and is ignored.
	ScaleFactor = 1;
	std::string upper = UpperCase(*line);
	if (StartsWith(upper, "SCALEF") && upper.find("SCALEF=") != std::string::npos) {
		// A scale that is no number or no size at all leaves the font at its own size.
		const std::optional<double> scale = FieldAfter(upper, "SCALEF=", 4);
		if (scale && *scale > 0) ScaleFactor = *scale;
	}
	if (!(line = take())) return;
	if (StartsWith(*line, "info") && !(line = take())) return;
	TextureW = FieldAfter(*line, "scaleW=", 4).value_or(0);
	TextureH = FieldAfter(*line, "scaleH=", 4).value_or(0);
	if (!(line = take())) return;
	if (StartsWith(*line, "page") && !(line = take())) return;
	if (StartsWith(*line, "chars") && !(line = take())) return;
	while (line && !StartsWith(*line, "kerning")) {
		ReadCharLine(*line, yOffsetAdjust);
		line = take();
	}
	if (BitmapFontOffsetFromA) CalcDrawOffsetY();
}

void TBitmapFont::ReadCharLine(const std::string& line, int yOffsetAdjust) {
	// id, x, y, width, height, xoffset, yoffset, xadvance; a line with any of them unreadable is skipped whole.
	const std::array<std::optional<double>, 8> fields = {
	    FieldAfter(line, "id=", 5),      FieldAfter(line, "x=", 4),       FieldAfter(line, "y=", 4),
	    FieldAfter(line, "width=", 3),   FieldAfter(line, "height=", 3),  FieldAfter(line, "xoffset=", 3),
	    FieldAfter(line, "yoffset=", 3), FieldAfter(line, "xadvance=", 3)};
	if (std::any_of(fields.begin(), fields.end(), [](const std::optional<double>& f) { return !f; })) return;
	int id = static_cast<int>(*fields[0]);
	if (id <= 0) return;
	int slot = id;
	if (id >= 256) {
		slot = 256 + NumExtraChars;
		NumExtraChars++;
		while (slot >= ArraySize)
			ExpandArrays();
	}
	const auto s = static_cast<size_t>(slot);
	ID[s] = id;
	xPos[s] = *fields[1];
	yPos[s] = *fields[2];
	width[s] = *fields[3];
	height[s] = *fields[4];
	xOffset[s] = *fields[5];
	yOffset[s] = *fields[6] + yOffsetAdjust;
	xAdvance[s] = *fields[7];
	NumChars++;
}

void TBitmapFont::CalcDrawOffsetY() {
	DrawOffsetY = -RoundToInt(yOffset['A']);
}

void TBitmapFont::ExpandArrays() {
	ArraySize += 100;
	ID.resize(static_cast<size_t>(ArraySize), 0);
	for (auto* table : {&width, &height, &xAdvance, &xOffset, &yOffset, &xPos, &yPos})
		table->resize(static_cast<size_t>(ArraySize), 0.0);
}

int TBitmapFont::FindChar(int code) const {
	for (int slot = 256; slot < 256 + NumExtraChars; slot++)
		if (ID[static_cast<size_t>(slot)] == code) return slot;
	return 0;
}

int TBitmapFont::Slot(int code) const {
	if (code >= 1 && code <= 255) return code;
	return code >= 256 ? FindChar(code) : 0;
}

double TBitmapFont::WidthOfSum(double sum) const {
	return (sum > 0 ? sum - CharGap : sum) * ScaleFactor;
}

double TBitmapFont::StringWidth(const std::string& text) const {
	double sum = 0;
	ForEachSlot(*this, text, [&](int s) { sum += xAdvance[static_cast<size_t>(s)] + CharGap; });
	return WidthOfSum(sum);
}

double TBitmapFont::StringHeight(const std::string& text) const {
	if (BitmapFontAccurateHeight) return StringHeightAccurate(text);
	double sum = 0;
	int count = 0;
	ForEachSlot(*this, text, [&](int s) {
		if (height[static_cast<size_t>(s)] > 0) {
			sum += height[static_cast<size_t>(s)];
			count++;
		}
	});
	int divisor = BitmapFontAverageLessOne ? count - 1 : count;
	return divisor > 0 ? sum / divisor * ScaleFactor : 0;
}

double TBitmapFont::StringHeightAccurate(const std::string& text) const {
	bool any = false;
	double tallest = 0;
	ForEachSlot(*this, text, [&](int s) {
		const auto i = static_cast<size_t>(s);
		double extent = height[i] + yOffset[i] + DrawOffsetY;
		tallest = any ? std::max(tallest, extent) : extent;
		any = true;
	});
	return tallest * ScaleFactor;
}

void TBitmapFont::LetterSpanCentred(const std::string& text, double& top, double& bottom) const {
	bool any = false;
	top = bottom = 0;
	ForEachSlot(*this, text, [&](int s) {
		const auto i = static_cast<size_t>(s);
		if (height[i] <= 0) return;
		const double start = (yOffset[i] + DrawOffsetY) * ScaleFactor, end = start + height[i] * ScaleFactor;
		top = any ? std::min(top, start) : start;
		bottom = any ? std::max(bottom, end) : end;
		any = true;
	});
	if (!any) return;
	const double middle = StringHeight(TestString) / 2;
	top -= middle;
	bottom -= middle;
}

double TBitmapFont::StringHeightVertical(const std::string& text) const {
	double sum = 0;
	size_t pos = 0;
	while (pos < text.size()) {
		int code = plat::NextUtf8Char(text, pos);
		const auto s = static_cast<size_t>(Slot(code));
		sum += code == ' ' ? xAdvance[s] * 0.75 : height[s];
	}
	return sum * ScaleFactor;
}

int TBitmapFont::GetLineGap() const {
	return RoundToInt(StringHeight(TestString));
}

float TBitmapFont::CalcReducedScale(const std::string& text, int maxWidth) const {
	double w = StringWidth(text);
	return w > maxWidth ? static_cast<float>(maxWidth / w) : 1.0f;
}

std::string TBitmapFont::TruncateString(const std::string& text, int maxWidth) const {
	const double limit = maxWidth * ScaleFactor;
	double sum = 0;
	size_t pos = 0, fits = 0;
	while (pos < text.size()) {
		sum += xAdvance[static_cast<size_t>(Slot(plat::NextUtf8Char(text, pos)))] + CharGap;
		if (WidthOfSum(sum) > limit) break;
		fits = pos;
	}
	return text.substr(0, fits);
}

int TBitmapFont::CalcVRAM() const {
	if (!Image) return 0;
	return 4 * NextPowerOf2(Image->width) * NextPowerOf2(Image->height);
}

void TBitmapFont::SetCurvature(float w, float h) {
	CurvatureWidth = w;
	CurvatureHeight = h;
}

void TBitmapFont::ClearCurvature() {
	SetCurvature(0, 0);
}

void TBitmapFont::ResetHandle() {
	ChangeHandle = 0;
	HandleX = HandleY = 0;
	if (Image) plat::SetImageHandle(*Image, 0, 0);
}

void TBitmapFont::Precache() const {
	if (Image) plat::PrecacheImage(*Image);
}

void TBitmapFont::Kill() {
	Image = nullptr;
}
