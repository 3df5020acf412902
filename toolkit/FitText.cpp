/*
 * Shrinks a line first and cuts it last, measuring through the caller's function, so the fitting
 * itself needs no font.
 */
#include "toolkit/FitText.h"

#include "platform/Files.h"
#include "toolkit/BitmapFont.h"

#include <algorithm>
#include <vector>

FittedText FitTextToWidth(const std::string& text, double room, const std::string& ellipsis,
                          const std::function<double(const std::string&)>& widthOf) {
	const double width = widthOf(text);
	if (width <= room) return {text, 1};
	// Width 400 in a room of 150 would need 0.375, so the floor of 0.75 holds and the cut text may
	// measure 200.
	const double scale = std::max(SmallestFittedScale, room / width);
	if (width * scale <= room) return {text, scale};
	std::vector<size_t> ends;
	for (size_t pos = 0; pos < text.size();) {
		plat::NextUtf8Char(text, pos);
		ends.push_back(pos);
	}
	// Widths grow with every character, so the longest prefix that fits is found by halving.
	size_t fits = 0, tooMany = ends.size();
	// A count of 0 is never measured, so the ellipsis comes back alone even where it is too wide.
	while (tooMany - fits > 1) {
		const size_t count = (fits + tooMany) / 2;
		if (widthOf(text.substr(0, ends[count - 1]) + ellipsis) * scale <= room)
			fits = count;
		else
			tooMany = count;
	}
	return {(fits > 0 ? text.substr(0, ends[fits - 1]) : std::string()) + ellipsis, scale};
}

std::string EllipsisIn(const TBitmapFont& font) {
	return font.Slot(0x2026) != 0 ? "\u2026" : "...";
}
