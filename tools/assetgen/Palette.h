#pragma once
// The one palette of the game's art: every colour a manifest row may name, read from palette.tsv.

#include <map>
#include <string>

namespace assetgen {

// A colour with straight (not premultiplied) alpha, each component 0..1.
struct Rgba {
	double r = 0, g = 0, b = 0, a = 1;

	Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
	// Towards white (amount > 0) or black (amount < 0), keeping alpha.
	Rgba Shade(double amount) const;
	Rgba Mix(const Rgba& other, double t) const;
	double Luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
	// Grey of the same brightness, blended by amount (1 = fully grey).
	Rgba Desaturate(double amount) const;
};

class Palette final {
  public:
	// Reads "name <tab> #RRGGBB[AA]" lines; '#' at the start of a line begins a comment. Throws with file:line.
	void Load(const std::string& path);
	bool Has(const std::string& name) const { return colours.count(name) != 0; }
	// Throws when the name is not in the palette.
	const Rgba& Get(const std::string& name) const;
	// The file's bytes, for the stamps: a changed palette regenerates every output.
	const std::string& Source() const { return source; }

  private:
	std::map<std::string, Rgba> colours;
	std::string source;
};

} // namespace assetgen
