/*
 * Checks the date type against fixed values: formatting, weekdays, unit arithmetic, day numbers,
 * comparison and reading of texts. The cases build their inputs with At, and ExpectDate compares
 * all six fields, so a carry that stops too early shows in the field it missed. The current clock
 * is matched only by its shape, so the moment of the run does not matter.
 */
#include "shell/DateTime.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
	TDateTime value;
	value.Set_DateTimeSerial(year, month, day, hour, minute, second);
	return value;
}

void ExpectDate(const TDateTime& value, int year, int month, int day, int hour, int minute, int second) {
	EXPECT_EQ(value.Year, year);
	EXPECT_EQ(value.Month, month);
	EXPECT_EQ(value.Day, day);
	EXPECT_EQ(value.Hour, hour);
	EXPECT_EQ(value.Minute, minute);
	EXPECT_EQ(value.Second, second);
}

TEST(DateTime, FormatsPatternsByRuns) {
	TDateTime value = At(2026, 12, 13, 9, 5, 7);
	// The lower-case h, n and s of "screenshot" pass through unchanged: only upper-case runs are
	// patterns.
	EXPECT_EQ(TDateTime::Get_String(value, "YYYY-MM-DD HHNNSS screenshot.png"), "2026-12-13 090507 screenshot.png");
	EXPECT_EQ(TDateTime::Get_String(value, "YY"), "26");
	// A run length without a meaning yields nothing, not the literal letters.
	EXPECT_EQ(TDateTime::Get_String(value, "YYY"), "");
	EXPECT_EQ(TDateTime::Get_String(value, "MMM MMMM D"), "Dec December 13");
	EXPECT_EQ(TDateTime::Get_String(value, "DDD DDDD H:N:S"), "Sun Sunday 9:5:7");
	EXPECT_EQ(TDateTime::Get_String(value, "YYYYMMDD-HHNNSS"), "20261213-090507");
}

TEST(DateTime, WeekDays) {
	// Days count from Sunday as 0.
	EXPECT_EQ(TDateTime::WeekDay(At(2026, 12, 13)), 0);
	EXPECT_EQ(TDateTime::WeekDay(At(2000, 2, 29)), 2);
	EXPECT_EQ(TDateTime::WeekDay(At(2024, 1, 1)), 1);
}

TEST(DateTime, AddCarriesIntoTheNextUnit) {
	ExpectDate(*TDateTime::Add("D", 1, At(2024, 2, 28)), 2024, 2, 29, 0, 0, 0);
	ExpectDate(*TDateTime::Add("D", 1, At(2023, 2, 28)), 2023, 3, 1, 0, 0, 0);
	ExpectDate(*TDateTime::Add("M", 1, At(2026, 12, 13)), 2027, 1, 13, 0, 0, 0);
	ExpectDate(*TDateTime::Add("M", 25, At(2026, 1, 13)), 2028, 2, 13, 0, 0, 0);
	// 23:59:30 plus 59 seconds carries through every unit into the new year, leaving 29 seconds.
	ExpectDate(*TDateTime::Add("S", 59, At(2026, 12, 31, 23, 59, 30)), 2027, 1, 1, 0, 0, 29);
	ExpectDate(*TDateTime::Add("H", 49, At(2026, 1, 1, 0, 0, 0)), 2026, 1, 3, 1, 0, 0);
	// An unknown unit letter returns the date unchanged.
	ExpectDate(*TDateTime::Add("X", 5, At(2026, 1, 1)), 2026, 1, 1, 0, 0, 0);
}

TEST(DateTime, DiffAndDayNumbers) {
	EXPECT_EQ(TDateTime::Diff("D", At(2026, 1, 1), At(2026, 12, 31)), 364);
	EXPECT_EQ(TDateTime::Diff("M", At(2025, 11, 1), At(2026, 2, 1)), 3);
	EXPECT_EQ(TDateTime::Diff("N", At(2026, 1, 1, 23, 50), At(2026, 1, 2, 0, 10)), 20);
	EXPECT_EQ(TDateTime::Diff("S", At(2026, 1, 1, 0, 0, 50), At(2026, 1, 1, 0, 1, 5)), 15);
	for (const TDateTime& date : {At(1901, 1, 1), At(2000, 2, 29), At(2099, 12, 31)}) {
		TDateTime back;
		TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(date), back);
		ExpectDate(back, date.Year, date.Month, date.Day, 0, 0, 0);
	}
	EXPECT_LT(At(2026, 1, 1).compare(At(2026, 1, 2)), 0);
	// Within one day the result is the difference in seconds, not just a sign.
	EXPECT_EQ(At(2026, 1, 1, 10, 0, 5).compare(At(2026, 1, 1, 10, 0, 0)), 5);
}

TEST(DateTime, ReadsTheClockTexts) {
	TDateTime value;
	value.Set_DateCurrent("05 Mar 2027");
	value.Set_TimeCurrent("13:07:59");
	ExpectDate(value, 2027, 3, 5, 13, 7, 59);
	value.Set_DateCurrent("31 dec 1999");
	EXPECT_EQ(value.Month, 12);
	EXPECT_TRUE(std::regex_match(CurrentDate(), std::regex("[0-3][0-9] [A-Z][a-z][a-z] [0-9]{4}")));
	// The seconds may begin with 6, which admits a leap second.
	EXPECT_TRUE(std::regex_match(CurrentTime(), std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")));
}

} // namespace
