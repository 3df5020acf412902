#pragma once
// Bitmap fonts for the toolkit tests: description lines in the padded layout the asset generator writes, a font
// written to disk with its page, and a font made in memory with even glyphs.

#include "toolkit/BitmapFont.h"

#include "platform/Image.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fontfixture {

// "key=value" padded with spaces to the field width, then one space.
inline std::string Field(const std::string& key, int value, size_t width) {
	std::string text = std::to_string(value);
	text.resize(std::max(width, text.size()), ' ');
	return key + text + " ";
}

inline std::string CharLine(int id, int x, int y, int w, int h, int xoffset, int yoffset, int xadvance) {
	return "char " + Field("id=", id, 5) + Field("x=", x, 4) + Field("y=", y, 4) + Field("width=", w, 3) +
	       Field("height=", h, 3) + Field("xoffset=", xoffset, 3) + Field("yoffset=", yoffset, 3) +
	       Field("xadvance=", xadvance, 3) + "page=0 chnl=15";
}

// A small font: "A" as in a generator's example, "B", a space, and the euro sign in an extra slot.
inline std::string SampleDescription(const std::string& firstLine = "") {
	std::string text = firstLine.empty() ? "" : firstLine + "\n";
	text += "info face=\"serif\" size=40 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1\n";
	text += "common lineHeight=48 base=38 " + Field("scaleW=", 128, 4) + Field("scaleH=", 96, 4) + "pages=1\n";
	text += "page id=0 file=\"Sample.png\"\n";
	text += "chars count=4\n";
	text += CharLine(65, 2, 84, 38, 41, -1, 9, 36) + "\n";
	text += CharLine(66, 42, 0, 30, 41, 2, 9, 32) + "\n";
	text += CharLine(32, 0, 0, 0, 0, 0, 38, 12) + "\n";
	text += CharLine(8364, 80, 0, 20, 30, 1, 12, 22) + "\n";
	text += "kernings count=1\n";
	text += CharLine(67, 0, 0, 9, 9, 0, 0, 9) + "\n"; // after the kerning line: not read
	return text;
}

// Writes folder/name.fnt and a blank page folder/name.png; returns folder/name.
inline std::string WriteFont(const std::string& folder, const std::string& name, const std::string& description,
                             int pageW = 128, int pageH = 96) {
	std::filesystem::create_directories(folder);
	std::ofstream(folder + "/" + name + ".fnt", std::ios::binary) << description;
	plat::SavePixmapPNG(plat::Pixmap(pageW, pageH, 0xFFFFFFFF), folder + "/" + name + ".png");
	return folder + "/" + name;
}

// A font in memory: every printable ASCII character `advance` wide and `height` tall, starting at the drawing y.
inline TBitmapFontPtr EvenFont(double advance, double height) {
	auto font = std::make_shared<TBitmapFont>();
	for (size_t code = 32; code < 127; code++) {
		font->xAdvance[code] = advance;
		font->width[code] = code == ' ' ? 0 : advance;
		font->height[code] = code == ' ' ? 0 : height;
	}
	font->Image = plat::CreateImage(128, 128);
	return font;
}

} // namespace fontfixture
