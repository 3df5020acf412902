/*
 * Converts between UTF-8, UTF-16 and Latin-1, and loads text files as UTF-8. NextUtf8 and
 * AppendUtf8 take and put single code points, and the other conversions are loops over them. File
 * loading picks the encoding from the byte-order mark, then splits lines on the converted text.
 */
#include "platform/Text.h"

#include "platform/Files.h"

#include <vector>

namespace plat {

namespace detail {

// The caller must keep pos below the text's size, as the lead byte is read unchecked.
int32_t NextUtf8(const std::string& text, size_t& pos) {
	auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
	unsigned char lead = byte(pos);
	int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
	if (length == 0 || pos + length > text.size()) {
		++pos;
		return -1;
	}
	// The shift leaves just the lead byte's payload bits: 0x0F for length 3. E2 82 AC thus starts
	// as 2, becomes 0x82 and ends as 0x20AC.
	int32_t code = length == 1 ? lead : lead & (0x7F >> length);
	for (int i = 1; i < length; ++i) {
		unsigned char next = byte(pos + i);
		if ((next & 0xC0) != 0x80) {
			// Only the lead is skipped, so the byte that broke the sequence gets its own chance to
			// start a character.
			++pos;
			return -1;
		}
		code = (code << 6) | (next & 0x3F);
	}
	// Over-long forms, surrogates and values past the last plane are malformed, not characters.
	static const int32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
	// C0 80, for example, decodes to 0, below the 0x80 that two bytes must reach, and is refused.
	if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
		++pos;
		return -1;
	}
	pos += length;
	return code;
}

void AppendUtf8(std::string& out, int32_t code) {
	// Code points that UTF-8 cannot carry become the replacement character, so the output stays
	// well formed.
	if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
	if (code < 0x80) {
		out += static_cast<char>(code);
	} else if (code < 0x800) {
		// Two bytes carry 5 + 6 bits: 0xE9 becomes C3 A9.
		out += static_cast<char>(0xC0 | (code >> 6));
		out += static_cast<char>(0x80 | (code & 0x3F));
	} else if (code < 0x10000) {
		out += static_cast<char>(0xE0 | (code >> 12));
		out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (code & 0x3F));
	} else {
		out += static_cast<char>(0xF0 | (code >> 18));
		out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
		out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (code & 0x3F));
	}
}

namespace {

// Surrogate pairs are joined; a lone surrogate becomes U+FFFD and an odd last byte is dropped.
std::string DecodeUtf16(const std::string& bytes, size_t start, bool bigEndian) {
	std::string out;
	out.reserve(bytes.size());
	auto unit = [&](size_t i) {
		auto a = static_cast<unsigned char>(bytes[i]);
		auto b = static_cast<unsigned char>(bytes[i + 1]);
		return bigEndian ? (a << 8 | b) : (b << 8 | a);
	};
	for (size_t i = start; i + 1 < bytes.size(); i += 2) {
		int32_t code = unit(i);
		if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
			int32_t low = unit(i + 2);
			if (low >= 0xDC00 && low <= 0xDFFF) {
				// Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
				// The extra step of i then passes over the low half.
				code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
				i += 2;
			}
		}
		AppendUtf8(out, code);
	}
	return out;
}

bool StartsWith(const std::string& bytes, const char* mark, size_t length) {
	return bytes.size() >= length && bytes.compare(0, length, mark, length) == 0;
}

} // namespace

std::string DecodeTextBytes(const std::string& bytes) {
	if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) return bytes.substr(3);
	if (StartsWith(bytes, "\xFF\xFE", 2)) return DecodeUtf16(bytes, 2, false);
	if (StartsWith(bytes, "\xFE\xFF", 2)) return DecodeUtf16(bytes, 2, true);
	// Without a mark the bytes count as Latin-1, even if they happen to form valid UTF-8.
	return Latin1ToUtf8(bytes);
}

} // namespace detail

std::string Latin1ToUtf8(const std::string& latin1) {
	std::string out;
	out.reserve(latin1.size());
	for (char c : latin1)
		detail::AppendUtf8(out, static_cast<unsigned char>(c));
	return out;
}

// A byte that does not start a well-formed sequence is kept as the Latin-1 character it already is, so text that
// never was UTF-8 passes through unchanged.
std::string Utf8ToLatin1(const std::string& utf8) {
	std::string out;
	out.reserve(utf8.size());
	size_t pos = 0;
	while (pos < utf8.size()) {
		int32_t code = NextUtf8Char(utf8, pos);
		// Both C3 A9 and a lone E9 come out as E9; a character above 0xFF has no Latin-1 byte and
		// becomes a question mark.
		out += code <= 0xFF ? static_cast<char>(code) : '?';
	}
	return out;
}

// The result is never negative: a malformed byte stands for itself, which is why its position is
// saved before decoding moves pos.
int32_t NextUtf8Char(const std::string& utf8, size_t& pos) {
	size_t at = pos;
	int32_t code = detail::NextUtf8(utf8, pos);
	return code < 0 ? static_cast<unsigned char>(utf8[at]) : code;
}

std::string Utf8OfChar(int32_t code) {
	std::string out;
	detail::AppendUtf8(out, code);
	return out;
}

bool LoadText(const std::string& path, std::string& utf8) {
	std::vector<uint8_t> bytes;
	if (!ReadFileBytes(path, bytes)) return false;
	utf8 = detail::DecodeTextBytes(std::string(bytes.begin(), bytes.end()));
	return true;
}

bool LoadTextLines(const std::string& path, std::vector<std::string>& lines) {
	std::string text;
	if (!LoadText(path, text)) return false;
	// Clearing only after a successful load leaves the caller's lines untouched on failure.
	lines.clear();
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		if (end == std::string::npos) end = text.size();
		std::string line = text.substr(start, end - start);
		if (!line.empty() && line.back() == '\r') line.pop_back();
		lines.push_back(std::move(line));
		// Stepping past the newline means a final one adds no empty line: "a\n\nb\n" gives "a", ""
		// and "b".
		start = end + 1;
	}
	return true;
}

} // namespace plat
