#pragma once
// The typefaces the generator draws text with: the DejaVu TrueType files, loaded by path through FreeType so that
// no font configuration of the machine can change the output, rendered with fixed hinting and antialiasing.

#include <cairo.h>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

class FontLibrary final {
  public:
	// Loads every face whose file exists; a missing one fails only when a row uses it.
	FontLibrary();
	~FontLibrary();
	FontLibrary(const FontLibrary&) = delete;
	FontLibrary& operator=(const FontLibrary&) = delete;

	// The face names rows may use: sans, sans-bold, serif, serif-bold, serif-italic, ...
	static std::vector<std::string> Names();
	static const char* Folder();
	// Sets the face, the pixel size and the fixed rendering options on a context. Throws for a missing face.
	void Use(cairo_t* cr, const std::string& face, double pixels) const;
	// A hash of the font files, for the stamps.
	uint64_t Fingerprint() const { return fingerprint; }

  private:
	void* library = nullptr; // FT_Library, kept opaque so that users need no FreeType headers
	std::map<std::string, cairo_font_face_t*> faces;
	std::map<std::string, std::string> missing;
	uint64_t fingerprint = 0;
};

} // namespace assetgen
