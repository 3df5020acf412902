#pragma once
// Text, string-array and number-text helpers that every screen and widget uses. Positions are 0-based here;
// everything accepts any text, "" included, without failing.

#include <list>
#include <memory>
#include <string>
#include <vector>

class TBitmapFont;

// The text before the first occurrence of the separator, or the whole text when there is none.
std::string TextBefore(const std::string& text, const std::string& separator);
// The text after the first occurrence of the separator, or "" when there is none.
std::string TextAfter(const std::string& text, const std::string& separator);
// Returns the text before the first separator character and leaves the text after it in `text`; with no
// separator returns the whole text and leaves "".
std::string SplitNext(std::string& text, char separator);
// The lines of a text split at LF, a CR just before each LF dropped; no line for text after a final LF.
std::vector<std::string> SplitLines(const std::string& text);

// Wraps each line to `width` pixels at `scale`, measured with the bitmap font or, without one, with the platform's
// current image font: empty lines stay empty, a single word wider than the width stays alone on its line, and a
// run of spaces separates two words like one space.
std::vector<std::string> WordWrapLines(const std::vector<std::string>& lines, int width,
                                       const std::shared_ptr<TBitmapFont>& font, float scale);

std::string PadRight(std::string text, size_t length, const std::string& pad);
std::string LeadingZeros(std::string text, size_t length);
// The path with "/" appended unless it already ends with "/" or "\".
std::string AddSlash(const std::string& path);
std::string IniLineKey(const std::string& line);
std::string IniLineValue(const std::string& line);
std::string UpperCase(std::string text);

// x as text cut (not rounded) after `decimals` digits, grouped with "," every `group` digits left of the point,
// right-aligned in width + decimals + 1 characters (just width without decimals) when width is not 0, and
// "Error" aligned the same way when the number does not fit.
std::string FormatNumber(double x, int decimals, int group, int width);

void ReplaceInArray(std::vector<std::string>& array, const std::string& from, const std::string& to);
// destination becomes last + 1 elements: source[first..last] at the same positions, the ones before first "".
// last -1 means to the end of the source.
void CopyArraySlice(const std::vector<std::string>& source, std::vector<std::string>& destination, int first, int last);
// A new array without elements first..last (inclusive).
std::vector<std::string> RemoveArrayRange(const std::vector<std::string>& array, int first, int last);
// Position of the first element equal to the text, -1 when absent.
int ListIndexOfText(const std::list<std::string>& list, const std::string& text);

// The platform's string-to-int rule used for every number stored as text: leading blanks, an optional sign, then
// digits up to the first other character; a "%" prefix reads base 2 and a "$" prefix base 16; anything else is 0.
int StringToInt(const std::string& text);
// The number by the same rule, brought into [low, high] by its true size rather than wrapped: the settings' values.
int StringToIntInRange(const std::string& text, int low, int high);
