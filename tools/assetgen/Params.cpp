/*
 * Checks a row's raw parameter texts against a recipe's specs and hands them out converted. The
 * constructor refuses unknown keys and unfit values, then gives `values` an entry for each
 * declared key, from the row or the fallback. Text looks up that map, and the typed getters
 * convert its result on each call. SplitList and ParseNumber serve both the check and the getters,
 * so the two agree on what a text means.
 */
#include "tools/assetgen/Params.h"

#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace assetgen {

std::vector<std::string> SplitList(const std::string& text) {
	std::vector<std::string> items;
	size_t pos = 0;
	// Empty text runs the loop once and its empty item is dropped, so the result is an empty list.
	// "C5, ,G5" gives C5 and G5.
	while (pos <= text.size()) {
		size_t comma = text.find(',', pos);
		if (comma == std::string::npos) comma = text.size();
		std::string item = text.substr(pos, comma - pos);
		while (!item.empty() && item.front() == ' ')
			item.erase(item.begin());
		while (!item.empty() && item.back() == ' ')
			item.pop_back();
		if (!item.empty()) items.push_back(item);
		pos = comma + 1;
	}
	return items;
}

bool ParseNumber(const std::string& text, double& out) {
	if (text.empty()) return false;
	const char* begin = text.data();
	const char* end = begin + text.size();
	// from_chars takes no leading plus sign, so it is skipped here.
	if (*begin == '+') ++begin;
	auto result = std::from_chars(begin, end, out);
	// The end test refuses trailing text such as 12px, and isfinite refuses inf and nan, which
	// from_chars accepts. After a false result, out may still have been written.
	return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

namespace {

void Check(const ParamSpec& spec, const std::string& value, const Palette& palette) {
	auto bad = [&](const std::string& why) {
		throw std::runtime_error("parameter " + spec.key + "=" + value + ": " + why);
	};
	auto oneOf = [&](const std::string& item) {
		if (!spec.choices.empty() && std::find(spec.choices.begin(), spec.choices.end(), item) == spec.choices.end()) {
			std::string all;
			for (const auto& c : spec.choices)
				all += (all.empty() ? "" : ", ") + c;
			bad("'" + item + "' is not one of " + all);
		}
	};
	double number = 0;
	switch (spec.type) {
	case ParamType::Text:
		break;
	case ParamType::Colour:
		if (!palette.Has(value)) bad("no colour of that name in the palette");
		break;
	case ParamType::OptionalColour:
		if (value != "none" && !palette.Has(value)) bad("neither none nor a colour of the palette");
		break;
	case ParamType::Number:
	case ParamType::Integer:
		if (!ParseNumber(value, number)) bad("not a number");
		// Judged by value and not by spelling, so 2.0 and 1e3 pass as integers.
		if (spec.type == ParamType::Integer && number != std::floor(number)) bad("not a whole number");
		if (number < spec.min || number > spec.max)
			bad("outside " + std::to_string(spec.min) + " .. " + std::to_string(spec.max));
		break;
	case ParamType::Choice:
		oneOf(value);
		break;
	case ParamType::Flag:
		if (value != "yes" && value != "no") bad("must be yes or no");
		break;
	case ParamType::List:
		for (const auto& item : SplitList(value))
			oneOf(item);
		break;
	case ParamType::Note:
		if (!IsNoteName(value)) bad("not a note name like C5, F#3 or Bb4");
		break;
	case ParamType::Notes:
		// An empty List passes, but an empty Notes value is refused.
		if (SplitList(value).empty()) bad("no notes");
		for (const auto& item : SplitList(value))
			if (!IsNoteName(item)) bad("'" + item + "' is not a note name like C5, F#3 or Bb4");
		break;
	}
}

} // namespace

// Only a pointer to the palette is kept, so the palette must outlive this object.
Params::Params(const std::vector<ParamSpec>& specs, const std::map<std::string, std::string>& givenValues,
               const Palette& paletteRef)
    : given(givenValues), palette(&paletteRef) {
	for (const auto& [key, value] : given) {
		auto spec = std::find_if(specs.begin(), specs.end(), [&](const ParamSpec& s) { return s.key == key; });
		if (spec == specs.end()) {
			std::string all;
			for (const auto& s : specs)
				all += (all.empty() ? "" : ", ") + s.key;
			throw std::runtime_error("unknown parameter '" + key + "' (this recipe takes: " + all + ")");
		}
		Check(*spec, value, *palette);
	}
	for (const auto& spec : specs) {
		auto it = given.find(spec.key);
		// Fallbacks are stored without a Check, so an unfit default shows up only when a getter
		// reads it.
		values[spec.key] = it != given.end() ? it->second : spec.fallback;
	}
}

const std::string& Params::Text(const std::string& key) const {
	auto it = values.find(key);
	// A logic_error, because the cause is in the recipe's code and not in the manifest row.
	if (it == values.end()) throw std::logic_error("recipe reads undeclared parameter " + key);
	return it->second;
}

Rgba Params::Colour(const std::string& key) const {
	// The value none of an OptionalColour is looked up like any other name, so a recipe has to
	// test Text for it first.
	return palette->Get(Text(key));
}

double Params::Number(const std::string& key) const {
	double value = 0;
	if (!ParseNumber(Text(key), value)) throw std::logic_error("parameter " + key + " has a default that is no number");
	return value;
}

int Params::Integer(const std::string& key) const {
	return static_cast<int>(std::lround(Number(key)));
}

std::vector<std::string> Params::List(const std::string& key) const {
	return SplitList(Text(key));
}

} // namespace assetgen
