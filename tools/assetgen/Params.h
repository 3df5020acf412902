#pragma once
// A manifest row's recipe parameters: checked against the recipe's list when the manifest is read, so a typo
// fails the run with the row's file and line, then read by the recipe through typed getters.

#include "tools/assetgen/Palette.h"

#include <map>
#include <string>
#include <vector>

namespace assetgen {

enum class ParamType {
	Text,           // free text (captions), UTF-8
	Colour,         // a palette name
	OptionalColour, // a palette name or none
	Number,         // decimal number within [min, max]
	Integer,        // whole number within [min, max]
	Choice,         // one of `choices`
	Flag,           // yes or no
	List,           // comma-separated items, each one of `choices` when choices are given
	Note,           // a note name such as C5, F#3 or Bb4
	Notes,          // comma-separated note names
};

struct ParamSpec {
	std::string key;
	ParamType type = ParamType::Text;
	std::string fallback; // the value when the row does not give one ("" for Text means empty)
	std::vector<std::string> choices;
	double min = -1e9, max = 1e9;
	std::string help; // one line for the README's table
};

class Params final {
  public:
	Params() = default;
	// Throws std::runtime_error (without position; the caller adds it) when a value does not fit its spec.
	Params(const std::vector<ParamSpec>& specs, const std::map<std::string, std::string>& given,
	       const Palette& palette);

	const std::string& Text(const std::string& key) const;
	Rgba Colour(const std::string& key) const;
	double Number(const std::string& key) const;
	int Integer(const std::string& key) const;
	const std::string& Choice(const std::string& key) const { return Text(key); }
	bool Flag(const std::string& key) const { return Text(key) == "yes"; }
	std::vector<std::string> List(const std::string& key) const;
	bool Given(const std::string& key) const { return given.count(key) != 0; }

  private:
	std::map<std::string, std::string> values;
	std::map<std::string, std::string> given;
	const Palette* palette = nullptr;
};

std::vector<std::string> SplitList(const std::string& text);
// Parses a whole decimal number text the C way, independent of the locale; false when it is not one.
bool ParseNumber(const std::string& text, double& out);

} // namespace assetgen
