#pragma once
// A date and time of day with calendar arithmetic and pattern formatting; the shell names screenshots and uploads
// with it. The clock texts come from the C library's local time in the English forms the game's files use.

#include <memory>
#include <string>

// The local date as "%d %b %Y" (two-digit day, English three-letter month, four-digit year) and the local time as
// "%H:%M:%S".
std::string CurrentDate();
std::string CurrentTime();

class TDateTime final {
public:
	static constexpr const char* MonthList = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
	static constexpr int lngEnglish = 0;
	static constexpr int lngFrench = 1;

	int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;

	static std::shared_ptr<TDateTime> Create();
	// A new value moved by n units: "Y", "M", "D", "H", "N" (minutes), "S"; any other unit gives an unchanged copy.
	static std::shared_ptr<TDateTime> Add(const std::string& unit, int n, const TDateTime& value);
	// second - first in that unit; 0 for any other unit.
	static int Diff(const std::string& unit, const TDateTime& first, const TDateTime& second);
	// Runs of the same letter in the pattern become fields ("YYYY", "MM", "DD", "HH", "NN", "SS", names with three or
	// four "M" or "D"); every other run is copied.
	static std::string Get_String(const TDateTime& value, const std::string& format);
	static std::string Get_String_Parser(const std::string& format, char letter, int position, int run,
	                                     const TDateTime& value);
	// The number cut to its last `width` digits or left-padded with "0" to `width`.
	static std::string Get_String_Parser_Formater(int number, int width);
	// The Julian-calendar day number; its differences agree with the civil calendar within 1901-2099.
	static int Conv_Date2Julian(const TDateTime& value);
	static void Conv_Julian2Date(int dayNumber, TDateTime& value);
	static int WeekDay(const TDateTime& value); // 0 Sunday .. 6 Saturday

	int compare(const TDateTime& other) const;
	void Copy(std::shared_ptr<TDateTime>& variable) const;
	void Set_DateSerial(int year, int month, int day);
	void Set_TimeSerial(int hour, int minute, int second);
	void Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second);
	// From a clock text as CurrentDate and CurrentTime give it.
	void Set_DateCurrent(const std::string& dateText = CurrentDate());
	void Set_TimeCurrent(const std::string& timeText = CurrentTime());
	void Set_DateTimeCurrent();
	void Debug_PrintDate() const;
};
using TDateTimePtr = std::shared_ptr<TDateTime>;
