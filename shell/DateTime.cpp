/*
 * Turns the local clock into text and does arithmetic and formatting on date values. Day steps,
 * differences and comparisons go through a day number from Conv_Date2Julian, and Conv_Julian2Date
 * turns it back into a date. Get_String cuts a pattern into runs and passes each to
 * Get_String_Parser. The clock setters read the fixed columns of the texts that FormatNow builds,
 * so the two layouts must change together.
 */
#include "shell/DateTime.h"

#include "shell/TextHelpers.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

const char* const SHORT_MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const LONG_MONTHS[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const SHORT_DAYS[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const LONG_DAYS[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The month names are English whatever the system's locale, as the game's files expect.
std::string FormatNow(bool date) {
	std::time_t now = std::time(nullptr);
	std::tm local{};
	localtime_r(&now, &local);
	char buffer[32];
	// tm_mon counts from 0 and indexes the table directly, unlike the 1-based Month of TDateTime;
	// tm_year counts from 1900.
	if (date)
		std::snprintf(buffer, sizeof(buffer), "%02d %s %04d", local.tm_mday, SHORT_MONTHS[local.tm_mon],
		              local.tm_year + 1900);
	else
		std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
	return buffer;
}

std::string MonthName(int month, bool full) {
	// A month outside 1..12, such as the 0 of a value not yet set, comes out as its number instead
	// of reading past the tables.
	if (month < 1 || month > 12) return std::to_string(month);
	return full ? LONG_MONTHS[month - 1] : SHORT_MONTHS[month - 1];
}

} // namespace

std::string CurrentDate() {
	return FormatNow(true);
}

std::string CurrentTime() {
	return FormatNow(false);
}

std::shared_ptr<TDateTime> TDateTime::Create() {
	return std::make_shared<TDateTime>();
}

std::shared_ptr<TDateTime> TDateTime::Add(const std::string& unit, int n, const TDateTime& value) {
	// The work is done on a copy, so the value passed in is left as it was.
	auto result = std::make_shared<TDateTime>(value);
	TDateTime& v = *result;
	if (unit == "Y") {
		v.Year += n;
	} else if (unit == "M") {
		// Whole years go first, then the rest with at most one carry: November 2023 plus 14 months
		// gives year 2024 and month 13, which becomes January 2025.
		v.Year += n / 12;
		v.Month += n % 12;
		if (v.Month > 12) {
			v.Month -= 12;
			v.Year++;
		}
	} else if (unit == "D") {
		Conv_Julian2Date(Conv_Date2Julian(v) + n, v);
	} else if (unit == "H") {
		v = *Add("D", n / 24, v);
		v.Hour += n % 24;
		if (v.Hour >= 24) {
			v.Hour -= 24;
			v = *Add("D", 1, v);
		}
	} else if (unit == "N") {
		v = *Add("H", n / 60, v);
		v.Minute += n % 60;
		if (v.Minute >= 60) {
			v.Minute -= 60;
			v = *Add("H", 1, v);
		}
	} else if (unit == "S") {
		// Each time unit passes its whole part to the next larger one and then carries at most
		// once. 23:59:50 plus 90 seconds first becomes 00:00:50 on the next day, then second 80,
		// which turns into 00:01:20.
		v = *Add("N", n / 60, v);
		v.Second += n % 60;
		if (v.Second >= 60) {
			v.Second -= 60;
			v = *Add("N", 1, v);
		}
	}
	return result;
}

int TDateTime::Diff(const std::string& unit, const TDateTime& a, const TDateTime& b) {
	// The result is positive when b is the later one. Years, months and hours come from their
	// fields without looking at smaller ones, so 10:59 to 11:00 is one hour in "H" and one minute
	// in "N".
	int days = Conv_Date2Julian(b) - Conv_Date2Julian(a);
	int hours = b.Hour - a.Hour, minutes = b.Minute - a.Minute, seconds = b.Second - a.Second;
	if (unit == "Y") return b.Year - a.Year;
	if (unit == "M") return 12 * (b.Year - a.Year) + b.Month - a.Month;
	if (unit == "D") return days;
	if (unit == "H") return 24 * days + hours;
	if (unit == "N") return 1440 * days + 60 * hours + minutes;
	if (unit == "S") return 86400 * days + 3600 * hours + 60 * minutes + seconds;
	return 0;
}

std::string TDateTime::Get_String(const TDateTime& value, const std::string& format) {
	std::string out;
	size_t i = 0;
	while (i < format.size()) {
		size_t run = 1;
		// The pattern "YYYY-MM" splits into the runs "YYYY", "-" and "MM".
		while (i + run < format.size() && format[i + run] == format[i])
			run++;
		out += Get_String_Parser(format, format[i], static_cast<int>(i), static_cast<int>(run), value);
		i += run;
	}
	return out;
}

std::string TDateTime::Get_String_Parser(const std::string& format, char letter, int position, int run,
                                         const TDateTime& value) {
	// Shared by the numeric fields: 7 gives "7" for a single letter and "07" for two, and a longer
	// run gives nothing.
	auto number = [&](int n) {
		if (run == 1) return std::to_string(n);
		if (run == 2) return Get_String_Parser_Formater(n, 2);
		return std::string();
	};
	switch (letter) {
	case 'Y':
		if (run == 2) return Get_String_Parser_Formater(value.Year, 2);
		if (run == 4) return Get_String_Parser_Formater(value.Year, 4);
		return "";
	case 'M':
		if (run == 3) return MonthName(value.Month, false);
		if (run == 4) return MonthName(value.Month, true);
		return number(value.Month);
	case 'D':
		if (run == 3) return SHORT_DAYS[WeekDay(value)];
		if (run == 4) return LONG_DAYS[WeekDay(value)];
		return number(value.Day);
	case 'H':
		return number(value.Hour);
	case 'N':
		return number(value.Minute);
	case 'S':
		return number(value.Second);
	default:
		// Only capital field letters are replaced; lower-case letters and punctuation reach this
		// branch and are copied as they stand.
		return format.substr(static_cast<size_t>(position), static_cast<size_t>(run));
	}
}

std::string TDateTime::Get_String_Parser_Formater(int number, int width) {
	std::string text = std::to_string(number);
	// Keeping the last digits is what makes "YY" give "24" for 2024.
	if (static_cast<int>(text.size()) > width) return text.substr(text.size() - static_cast<size_t>(width));
	return LeadingZeros(text, static_cast<size_t>(width));
}

int TDateTime::Conv_Date2Julian(const TDateTime& v) {
	int y = v.Year, m = v.Month;
	// Integer division makes (m - 9) / 7 equal -1 for January and February and 0 for later months,
	// so those two count with the year before and a leap day takes effect from March. 1 March 2000
	// gives 2451618, which is 60 more than 1 January 2000.
	return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + v.Day + 1729777;
}

void TDateTime::Conv_Julian2Date(int j, TDateTime& value) {
	// The inverse of Conv_Date2Julian, working in blocks of 1461 days, four years that begin on 1
	// March so that the leap day falls last. For 2451618 the remainder is 0, which leads to day 1,
	// month 3, year 2000.
	int b = (j + 1401) % 1461;
	// On day 1460 of a block the first quotient is 4; the second term brings it back to 3, so 29
	// February stays in the fourth year.
	int d = b / 365 - (b + 1) / 1461;
	b = b + 31 - 365 * d;
	int e = (80 * b) / 2447;
	value.Day = b - (2447 * e) / 80;
	value.Month = e - 12 * (e / 11) + 2;
	value.Year = d + 4 * ((j + 1401) / 1461) + e / 11 - 4716;
}

int TDateTime::WeekDay(const TDateTime& value) {
	int m = value.Month, y = value.Year;
	// January and February count as months 13 and 14 of the year before, which puts the leap day
	// at the end of the counted year. 1 March 2000 sums to 2488, and the remainder 3 is Wednesday.
	if (m <= 2) {
		m += 12;
		y -= 1;
	}
	int day = (value.Day + (13 * m - 27) / 5 + y + y / 4 + y / 400 - y / 100) % 7;
	// A remainder can be negative in C++, and Get_String_Parser uses the result as an index into
	// the day names.
	return day < 0 ? day + 7 : day;
}

int TDateTime::compare(const TDateTime& other) const {
	int days = Conv_Date2Julian(*this) - Conv_Date2Julian(other);
	// Only the sign can be relied on: the result is in days when the dates differ and in seconds
	// when they are the same.
	if (days != 0) return days;
	return (Hour - other.Hour) * 3600 + (Minute - other.Minute) * 60 + (Second - other.Second);
}

void TDateTime::Copy(std::shared_ptr<TDateTime>& variable) const {
	// An existing object is overwritten in place, so everyone sharing that pointer sees the new
	// value.
	if (!variable) variable = Create();
	*variable = *this;
}

void TDateTime::Set_DateSerial(int year, int month, int day) {
	Year = year;
	Month = month;
	Day = day;
}

void TDateTime::Set_TimeSerial(int hour, int minute, int second) {
	Hour = hour;
	Minute = minute;
	Second = second;
}

void TDateTime::Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second) {
	Set_TimeSerial(hour, minute, second);
	Set_DateSerial(year, month, day);
}

void TDateTime::Set_DateCurrent(const std::string& dateText) {
	Day = StringToInt(dateText.substr(0, 2));
	// Clamping the start keeps substr from throwing on a short text. "05 Mar 2024" yields "MAR",
	// found at 6, and (6 + 1) / 3 + 1 = 3.
	size_t at = std::string(MonthList).find(UpperCase(dateText.substr(std::min<size_t>(3, dateText.size()), 3)));
	// An unknown month reads as position 0 of the list, so as January.
	Month = (at == std::string::npos ? 0 : static_cast<int>(at + 1)) / 3 + 1;
	Year = StringToInt(dateText.size() >= 4 ? dateText.substr(dateText.size() - 4) : dateText);
}

void TDateTime::Set_TimeCurrent(const std::string& timeText) {
	// The fields sit at columns 0, 3 and 6 of "HH:MM:SS".
	Hour = StringToInt(timeText.substr(0, 2));
	Minute = StringToInt(timeText.substr(std::min<size_t>(3, timeText.size()), 2));
	Second = StringToInt(timeText.substr(std::min<size_t>(6, timeText.size())));
}

void TDateTime::Set_DateTimeCurrent() {
	Set_DateCurrent();
	Set_TimeCurrent();
}

void TDateTime::Debug_PrintDate() const {
	std::printf("%d/%d/%d  %d:%d:%d\n", Year, Month, Day, Hour, Minute, Second);
}
