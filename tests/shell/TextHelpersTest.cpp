#include "shell/TextHelpers.h"

#include "toolkit/BitmapFont.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// A font whose every character is 10 pixels wide, so widths are easy to reason about.
std::shared_ptr<TBitmapFont> TenPerCharFont() {
	auto font = std::make_shared<TBitmapFont>();
	for (int code = 1; code < 256; code++)
		font->xAdvance[static_cast<size_t>(code)] = 10;
	return font;
}

TEST(TextHelpers, SplitLinesDropsCrBeforeLfOnly) {
	EXPECT_EQ(SplitLines("a\r\nb\n"), (Lines{"a", "b"}));
	EXPECT_EQ(SplitLines("a\rb"), (Lines{"a\rb"}));
	EXPECT_EQ(SplitLines("a\n\nb"), (Lines{"a", "", "b"}));
	EXPECT_TRUE(SplitLines("").empty());
}

TEST(TextHelpers, SplitNextAndTextBeforeAfter) {
	std::string rest = "12,34,56";
	EXPECT_EQ(SplitNext(rest, ','), "12");
	EXPECT_EQ(rest, "34,56");
	rest = "last";
	EXPECT_EQ(SplitNext(rest, ','), "last");
	EXPECT_EQ(rest, "");
	EXPECT_EQ(TextBefore("KEY=a=b", "="), "KEY");
	EXPECT_EQ(TextAfter("KEY=a=b", "="), "a=b");
	EXPECT_EQ(TextBefore("none", "="), "none");
	EXPECT_EQ(TextAfter("none", "="), "");
}

TEST(TextHelpers, WordWrapBreaksAtTheWidthAndKeepsBlankLines) {
	const auto font = TenPerCharFont();
	// 60 pixels hold six characters: "aa bb" fits, "aa bb cc" does not.
	EXPECT_EQ(WordWrapLines({"aa bb cc dd", "", "x"}, 60, font, 1.0f), (Lines{"aa bb", "cc dd", "", "x"}));
	// The scale counts: at 2x only one word fits a line.
	EXPECT_EQ(WordWrapLines({"aa bb"}, 60, font, 2.0f), (Lines{"aa", "bb"}));
	// A word wider than the width is never split, however narrow the width.
	EXPECT_EQ(WordWrapLines({"abcdefghij k"}, 30, font, 1.0f), (Lines{"abcdefghij", "k"}));
	EXPECT_EQ(WordWrapLines({"a bcdefghij"}, 1, font, 1.0f), (Lines{"a", "bcdefghij"}));
	// Runs of spaces count as one, and no word after a long run is lost.
	EXPECT_EQ(WordWrapLines({"aa  bb"}, 60, font, 1.0f), (Lines{"aa bb"}));
	EXPECT_EQ(WordWrapLines({"aa   bb     cc dd"}, 80, font, 1.0f), (Lines{"aa bb cc", "dd"}));
	EXPECT_EQ(WordWrapLines({"   "}, 80, font, 1.0f), (Lines{""}));
}

TEST(TextHelpers, StringToIntFollowsThePlatformRule) {
	struct Case {
		const char* text;
		int value;
	};
	for (const Case& c : {Case{"42", 42}, Case{"  -17", -17}, Case{"+8", 8}, Case{"12abc", 12}, Case{"abc", 0},
	                      Case{"", 0}, Case{"%101", 5}, Case{"$ff", 255}, Case{"$1A", 26}, Case{"-$10", -16},
	                      Case{"%12", 1}, Case{" 3 4", 3}, Case{"1.00", 1}})
		EXPECT_EQ(StringToInt(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(TextHelpers, FormatNumberCutsGroupsAndAligns) {
	EXPECT_EQ(FormatNumber(1234.56f, 1, 3, 0), "1,234.5");
	EXPECT_EQ(FormatNumber(1234567, 0, 3, 0), "1,234,567");
	EXPECT_EQ(FormatNumber(-1234.5, 2, 3, 0), "-1,234.50");
	EXPECT_EQ(FormatNumber(3.7, 0, 0, 4), "   3");
	EXPECT_EQ(FormatNumber(12.25, 1, 0, 4), "  12.2");
	EXPECT_EQ(FormatNumber(123456, 0, 0, 3), "Error");
}

TEST(TextHelpers, PaddingAndSlashes) {
	EXPECT_EQ(LeadingZeros("7", 3), "007");
	EXPECT_EQ(LeadingZeros("1234", 3), "1234");
	EXPECT_EQ(PadRight("ab", 5, "."), "ab...");
	EXPECT_EQ(AddSlash("data"), "data/");
	EXPECT_EQ(AddSlash("data\\"), "data\\");
	EXPECT_EQ(AddSlash(""), "/");
}

TEST(TextHelpers, ArraySlicesAndRanges) {
	Lines target;
	CopyArraySlice({"a", "b", "c", "d"}, target, 1, 2);
	EXPECT_EQ(target, (Lines{"", "b", "c"}));
	CopyArraySlice({"a", "b", "c"}, target, 1, -1);
	EXPECT_EQ(target, (Lines{"", "b", "c"}));
	EXPECT_EQ(RemoveArrayRange({"a", "b", "c", "d"}, 1, 2), (Lines{"a", "d"}));
	Lines texts{"XX gold", "no"};
	ReplaceInArray(texts, "XX", "25");
	EXPECT_EQ(texts, (Lines{"25 gold", "no"}));
	EXPECT_EQ(ListIndexOfText({"ann", "bob"}, "bob"), 1);
	EXPECT_EQ(ListIndexOfText({"ann", "bob"}, "cy"), -1);
}

} // namespace
