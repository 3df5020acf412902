/*
 * Reads a palette text file into a map of named colours, and blends colours. Load fills the map
 * and keeps the raw bytes, so it has to run before Get can find a name. Shade and Desaturate both
 * reduce to Mix with a target of the same alpha, which is why alpha survives them.
 */
#include "tools/assetgen/Palette.h"

#include "tools/assetgen/TextFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

Rgba Rgba::Shade(double amount) const {
	Rgba target = amount >= 0 ? Rgba{1, 1, 1, a} : Rgba{0, 0, 0, a};
	// Shade(-0.25) moves r = 0.8 a quarter of the way to black: 0.8 - 0.8 * 0.25 = 0.6.
	return Mix(target, std::abs(amount));
}

Rgba Rgba::Mix(const Rgba& other, double t) const {
	return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

Rgba Rgba::Desaturate(double amount) const {
	double y = Luma();
	return Mix({y, y, y, a}, amount);
}

namespace {

int HexDigit(char c) {
	if (c >= '0' && c <= '9') return c - '0';
	if (c >= 'a' && c <= 'f') return c - 'a' + 10;
	if (c >= 'A' && c <= 'F') return c - 'A' + 10;
	return -1;
}

bool ParseHex(const std::string& text, Rgba& out) {
	if (text.size() != 7 && text.size() != 9) return false;
	if (text[0] != '#') return false;
	// Alpha starts at 1 because the 7-character form has no fourth pair: #FF8000 gives 1, 128/255,
	// 0 and 1.
	double parts[4] = {0, 0, 0, 1};
	for (size_t i = 0; i + 1 < text.size(); i += 2) {
		int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
		if (hi < 0 || lo < 0) return false;
		parts[i / 2] = (hi * 16 + lo) / 255.0;
	}
	out = {parts[0], parts[1], parts[2], parts[3]};
	return true;
}

bool ValidName(const std::string& name) {
	return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
		return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
	});
}

} // namespace

void Palette::Load(const std::string& path) {
	TextFile file(path);
	source = file.Bytes();
	for (const TextLine& line : file.Lines()) {
		if (line.fields.size() < 2) line.Fail("a palette line is: name <tab> #RRGGBB or #RRGGBBAA");
		const std::string& name = line.fields[0];
		if (!ValidName(name)) line.Fail("colour names are lower case letters, digits and '-': '" + name + "'");
		Rgba colour;
		if (!ParseHex(line.fields[1], colour)) line.Fail("'" + line.fields[1] + "' is not #RRGGBB or #RRGGBBAA");
		// emplace keeps an existing entry and reports false. The map is not emptied first, so
		// loading a second file that repeats a name fails as well.
		if (!colours.emplace(name, colour).second) line.Fail("colour '" + name + "' is given twice");
	}
}

const Rgba& Palette::Get(const std::string& name) const {
	auto it = colours.find(name);
	if (it == colours.end()) throw std::runtime_error("colour '" + name + "' is not in the palette");
	return it->second;
}

} // namespace assetgen
