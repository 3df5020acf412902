/*
 * Checks how text of several encodings becomes UTF-8 lines, and how strings convert between UTF-8
 * and Latin-1. A table of raw file contents goes through a temporary file and LoadTextLines; the
 * conversions are called directly.
 */
#include "platform/Files.h"

#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(TextTest, LinesHonourByteOrderMarks) {
	struct Case {
		const char* name;
		std::string bytes;
		std::vector<std::string> lines;
	};
	// Contents with zero bytes need an explicit length, and literals are split where a following
	// letter would be read as part of the hex escape. In the pair case, D83D DE00 joins into
	// U+1F600, four bytes in UTF-8.
	const Case cases[] = {
	    {"UTF-8 mark", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\nb", {"\xC3\xA9t\xC3\xA9", "b"}},
	    {"UTF-16 LE",
	     std::string("\xFF\xFE"
	                 "a\0\r\0\n\0\xE9\0",
	                 10),
	     {"a", "\xC3\xA9"}},
	    {"UTF-16 BE", std::string("\xFE\xFF\0a\0\n\x20\xAC", 8), {"a", "\xE2\x82\xAC"}},
	    {"UTF-16 LE pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), {"\xF0\x9F\x98\x80"}},
	    {"UTF-16 lone surrogate",
	     std::string("\xFF\xFE\x3D\xD8"
	                 "A\0",
	                 6),
	     {"\xEF\xBF\xBD"
	      "A"}},
	    {"Latin-1", "\xE9t\xE9\nx\r\n", {"\xC3\xA9t\xC3\xA9", "x"}},
	    {"blank lines", "a\n\nb\n", {"a", "", "b"}},
	    {"CR inside a line", "a\rb", {"a\rb"}},
	    {"empty", "", {}},
	    {"mark only", "\xEF\xBB\xBF", {}},
	};
	test::TempDir dir;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		dir.Write("Text.txt", c.bytes);
		// The old entry must be gone afterwards, even when the file holds no lines.
		std::vector<std::string> lines{"stale"};
		ASSERT_TRUE(LoadTextLines(dir.File("text.TXT"), lines));
		EXPECT_EQ(lines, c.lines);
	}
	std::string text;
	EXPECT_FALSE(LoadText(dir.File("missing.txt"), text));
	std::vector<std::string> lines;
	EXPECT_FALSE(LoadTextLines(dir.File("missing.txt"), lines));
}

TEST(TextTest, Latin1AndUtf8ConvertBothWays) {
	std::string every;
	for (int c = 1; c < 256; ++c)
		every += static_cast<char>(c);
	EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(every)), every);
	EXPECT_EQ(Latin1ToUtf8("\xE9"), "\xC3\xA9");
	// One question mark stands for each character, not for each of its three or four bytes.
	EXPECT_EQ(Utf8ToLatin1("\xE2\x82\xAC\xF0\x9F\x98\x80"), "??");
	// Bytes that are not UTF-8 at all are kept as the Latin-1 characters they are.
	EXPECT_EQ(Utf8ToLatin1("caf\xE9"), "caf\xE9");
	// An overlong form of the slash, which is not valid UTF-8.
	EXPECT_EQ(Utf8ToLatin1("\xC0\xAF"), "\xC0\xAF");
}

} // namespace
} // namespace plat
