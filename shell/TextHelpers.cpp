/*
 * Cuts, wraps, pads and converts text for the screens. TextBefore and TextAfter make the basic cut
 * at a separator, and word wrapping, the ini helpers and FormatNumber are built on them. Both
 * string-to-int functions share ParseNumber, which keeps a wrapped value and a bounded true size
 * side by side, so that each caller picks the overflow behaviour it needs. No state is kept
 * between calls; the functions that change an argument in place take it by non-const reference.
 */
#include "shell/TextHelpers.h"

#include "platform/Graphics.h"
#include "toolkit/BitmapFont.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

std::string TextBefore(const std::string& text, const std::string& separator) {
	size_t at = text.find(separator);
	return at == std::string::npos ? text : text.substr(0, at);
}

// A separator at the very end also gives "", so the result alone does not tell "name=" from
// "name".
std::string TextAfter(const std::string& text, const std::string& separator) {
	size_t at = text.find(separator);
	return at == std::string::npos ? std::string() : text.substr(at + separator.size());
}

std::string SplitNext(std::string& text, char separator) {
	size_t at = text.find(separator);
	if (at == std::string::npos) {
		// The swap empties `text`, so calls made after the last piece return "": "1,2" yields "1",
		// then "2", then "".
		std::string whole;
		whole.swap(text);
		return whole;
	}
	std::string before = text.substr(0, at);
	text.erase(0, at + 1);
	return before;
}

std::vector<std::string> SplitLines(const std::string& text) {
	std::vector<std::string> lines;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		if (end == std::string::npos) {
			lines.push_back(text.substr(start));
			break;
		}
		size_t len = end - start;
		// The length test keeps an empty line from looking at the character before it, which
		// belongs to the previous line or, at position 0, does not exist.
		if (len > 0 && text[end - 1] == '\r') len--;
		lines.push_back(text.substr(start, len));
		start = end + 1;
	}
	return lines;
}

std::vector<std::string> WordWrapLines(const std::vector<std::string>& lines, int width,
                                       const std::shared_ptr<TBitmapFont>& font, float scale) {
	auto widthOf = [&](const std::string& text) {
		return font ? font->StringWidth(text) : static_cast<double>(plat::TextWidth(text));
	};
	std::vector<std::string> out;
	for (const std::string& input : lines) {
		if (input.empty()) {
			out.emplace_back();
			continue;
		}
		// One pass turns each pair of spaces into one; words are then taken one space apart, and the empty words
		// that longer runs of spaces leave are passed over rather than ending the line there.
		std::string line;
		for (size_t i = 0; i < input.size(); i++) {
			line += input[i];
			if (input[i] == ' ' && i + 1 < input.size() && input[i + 1] == ' ') i++;
		}
		std::string current = TextBefore(line, " ");
		std::string rest = TextAfter(line, " ");
		while (!rest.empty()) {
			std::string word = TextBefore(rest, " ");
			rest = TextAfter(rest, " ");
			if (word.empty()) continue;
			std::string candidate = current + " " + word;
			// widthOf measures unscaled text, so the scale comes in here. The test is made only
			// when a word is added to `current`; the word that starts a line is never measured
			// alone.
			if (widthOf(candidate) * scale > width) {
				out.push_back(current);
				current = word;
			} else {
				current = candidate;
			}
		}
		out.push_back(current);
	}
	return out;
}

// The pad is added whole, so a pad of several characters can overshoot: "abc" to length 5 with
// "xy" gives "abcxy", with "xyz" "abcxyz". An empty pad would never reach the length, hence the
// early return.
std::string PadRight(std::string text, size_t length, const std::string& pad) {
	if (pad.empty()) return text;
	while (text.size() < length)
		text += pad;
	return text;
}

std::string LeadingZeros(std::string text, size_t length) {
	if (text.size() < length) text.insert(0, length - text.size(), '0');
	return text;
}

std::string AddSlash(const std::string& path) {
	if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
	return path + "/";
}

std::string IniLineKey(const std::string& line) {
	return TextBefore(line, "=");
}

// Only the first "=" splits the line, so "a=b=c" has the value "b=c".
std::string IniLineValue(const std::string& line) {
	return TextAfter(line, "=");
}

std::string UpperCase(std::string text) {
	// toupper takes only unsigned char values and EOF, so a negative char has to be cast first.
	for (char& c : text)
		c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	return text;
}

// For example -1234.567 with 2 decimals, group 3 and width 7 becomes "-1,234.56", then gets one
// leading blank to fill 7 + 2 + 1 = 10 characters.
std::string FormatNumber(double x, int decimals, int group, int width) {
	// The number's full text, without an exponent, cut after the wanted decimals.
	char buffer[400];
	auto result = std::to_chars(buffer, buffer + sizeof(buffer), x, std::chars_format::fixed);
	std::string full(buffer, result.ptr);
	std::string sign;
	// The sign is set aside so that grouping counts digits only; otherwise -123 in groups of 3
	// would become "-,123".
	if (!full.empty() && full[0] == '-') {
		sign = "-";
		full.erase(0, 1);
	}
	std::string whole = TextBefore(full, ".");
	std::string fraction = TextAfter(full, ".");
	if (decimals > 0)
		fraction = PadRight(fraction.substr(0, std::min<size_t>(fraction.size(), decimals)), decimals, "0");
	if (group > 0) {
		// Working from right to left keeps the remaining positions valid: "1234567" gets a comma
		// at 4, then at 1.
		for (int at = static_cast<int>(whole.size()) - group; at > 0; at -= group)
			whole.insert(at, ",");
	}
	std::string text = sign + whole + (decimals > 0 ? "." + fraction : "");
	if (width == 0) return text;
	size_t field = static_cast<size_t>(decimals > 0 ? width + decimals + 1 : width);
	if (text.size() > field) text = "Error";
	// The length is compared again because "Error" has its own length; subtracting it from a
	// shorter field would wrap.
	if (text.size() < field) text.insert(0, field - text.size(), ' ');
	return text;
}

void ReplaceInArray(std::vector<std::string>& array, const std::string& from, const std::string& to) {
	// An empty search text matches at every position, so the loop below would never end.
	if (from.empty()) return;
	for (std::string& element : array) {
		// The search resumes behind the inserted text, so replacing "a" with "aa" does not find
		// its own result.
		for (size_t at = element.find(from); at != std::string::npos; at = element.find(from, at + to.size()))
			element.replace(at, from.size(), to);
	}
}

void CopyArraySlice(const std::vector<std::string>& source, std::vector<std::string>& destination, int first,
                    int last) {
	if (last < 0) last = static_cast<int>(source.size()) - 1;
	// This clears the destination before anything is copied, so source and destination must be
	// different vectors. Positions past the source's end stay "": three elements with first 1 and
	// last 4 give "", s1, s2, "", "".
	destination.assign(static_cast<size_t>(std::max(last + 1, 0)), std::string());
	for (int i = std::max(first, 0); i <= last && i < static_cast<int>(source.size()); i++)
		destination[i] = source[i];
}

std::vector<std::string> RemoveArrayRange(const std::vector<std::string>& array, int first, int last) {
	std::vector<std::string> out;
	// The bounds are only compared, never used as indexes, so a range may reach past either end,
	// and first > last removes nothing.
	for (int i = 0; i < static_cast<int>(array.size()); i++) {
		if (i < first || i > last) out.push_back(array[i]);
	}
	return out;
}

int ListIndexOfText(const std::list<std::string>& list, const std::string& text) {
	int index = 0;
	for (const std::string& element : list) {
		if (element == text) return index;
		index++;
	}
	return -1;
}

namespace {

// The number at the start of the text by the number rule: blanks, a sign, "%" for binary or "$" for hex, then the
// digits up to the first that does not belong. `wrapped` is the value as a 32-bit int takes it; `magnitude` is the
// digits' true size, held at a bound beyond every int.
struct ParsedNumber {
	bool negative = false;
	uint32_t wrapped = 0;
	uint64_t magnitude = 0;
};

ParsedNumber ParseNumber(const std::string& text) {
	// The bound also keeps the sum from overflowing: 2^40 * 16 + 15 still fits easily in 64 bits.
	constexpr uint64_t BEYOND_INT = uint64_t{1} << 40;
	ParsedNumber parsed;
	size_t i = 0;
	while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
		i++;
	if (i < text.size() && (text[i] == '+' || text[i] == '-')) parsed.negative = text[i++] == '-';
	uint32_t base = 10;
	if (i < text.size() && text[i] == '%') {
		base = 2;
		i++;
	} else if (i < text.size() && text[i] == '$') {
		base = 16;
		i++;
	}
	for (; i < text.size(); i++) {
		int c = std::tolower(static_cast<unsigned char>(text[i]));
		uint32_t digit;
		if (c >= '0' && c <= '9')
			digit = static_cast<uint32_t>(c - '0');
		else if (c >= 'a' && c <= 'f')
			digit = static_cast<uint32_t>(c - 'a' + 10);
		else
			break;
		// A digit too large for the base ends the number: "%102" reads as binary 10, which is 2,
		// and "12ab" as 12.
		if (digit >= base) break;
		// Unsigned arithmetic wraps like the 32-bit int the value ends up in.
		parsed.wrapped = parsed.wrapped * base + digit;
		parsed.magnitude = std::min(parsed.magnitude * base + digit, BEYOND_INT);
	}
	if (parsed.negative) parsed.wrapped = 0u - parsed.wrapped;
	return parsed;
}

} // namespace

int StringToInt(const std::string& text) {
	return static_cast<int>(ParseNumber(text).wrapped);
}

int StringToIntInRange(const std::string& text, int low, int high) {
	const ParsedNumber parsed = ParseNumber(text);
	const auto magnitude = static_cast<int64_t>(parsed.magnitude);
	// "4294967297" in the range 0 to 100 gives 100 here, while StringToInt wraps it to 1. low must
	// not exceed high, as std::clamp requires.
	return static_cast<int>(std::clamp<int64_t>(parsed.negative ? -magnitude : magnitude, low, high));
}
