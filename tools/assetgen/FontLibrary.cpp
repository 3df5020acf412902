/*
 * Opens the font files through FreeType and hands them to cairo under short names. The constructor
 * hashes and loads what it finds, notes the paths of the rest, and folds both results into one
 * fingerprint; Use later looks a name up and sets it on a context. The FreeType library must
 * outlive its faces, and those must outlive the cairo faces built on them, which sets the order in
 * the destructor.
 */
#include "tools/assetgen/FontLibrary.h"

#include "tools/assetgen/Hash.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdexcept>

namespace assetgen {

namespace {

struct FaceFile {
	const char* name;
	const char* file;
};

// fonts-dejavu-core holds the plain faces; fonts-dejavu-extra the italic and condensed ones.
constexpr FaceFile kFaces[] = {
    {"sans", "DejaVuSans.ttf"},
    {"sans-bold", "DejaVuSans-Bold.ttf"},
    {"serif", "DejaVuSerif.ttf"},
    {"serif-bold", "DejaVuSerif-Bold.ttf"},
    {"serif-italic", "DejaVuSerif-Italic.ttf"},
    {"serif-bolditalic", "DejaVuSerif-BoldItalic.ttf"},
    {"condensed", "DejaVuSansCondensed.ttf"},
    {"condensed-bold", "DejaVuSansCondensed-Bold.ttf"},
    {"serif-condensed", "DejaVuSerifCondensed.ttf"},
    {"serif-condensed-bold", "DejaVuSerifCondensed-Bold.ttf"},
    {"mono", "DejaVuSansMono.ttf"},
};

// cairo tells user data apart by the address of the key, so the content does not matter.
const cairo_user_data_key_t kFaceKey{};

// Called by cairo when the last reference to a font face goes, which may be later than the
// library's own destroy call because cached scaled fonts hold references too.
void ReleaseFace(void* face) {
	FT_Done_Face(static_cast<FT_Face>(face));
}

} // namespace

const char* FontLibrary::Folder() {
	return "/usr/share/fonts/truetype/dejavu/";
}

std::vector<std::string> FontLibrary::Names() {
	std::vector<std::string> names;
	for (const auto& f : kFaces)
		names.emplace_back(f.name);
	return names;
}

FontLibrary::FontLibrary() {
	FT_Library ft = nullptr;
	if (FT_Init_FreeType(&ft) != 0) throw std::runtime_error("FreeType cannot start");
	library = ft;
	Hash hash;
	for (const auto& f : kFaces) {
		std::string path = std::string(Folder()) + f.file;
		uint64_t fileHash = 0;
		FT_Face face = nullptr;
		if (!HashFile(path, fileHash) || FT_New_Face(ft, path.c_str(), 0, &face) != 0) {
			missing[f.name] = path;
			// An absent face is hashed as well, so installing the font later changes the
			// fingerprint and with it the stamps.
			hash.Field(f.name).Field("missing");
			continue;
		}
		hash.Field(f.name).Add(fileHash);
		// No hinting: outlines are rendered as drawn, the same on every machine and at every size.
		cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
		// Hands the FreeType face to the cairo face, which releases it through ReleaseFace.
		cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, ReleaseFace);
		faces[f.name] = cairoFace;
	}
	fingerprint = hash.Value();
}

FontLibrary::~FontLibrary() {
	for (auto& [name, face] : faces)
		cairo_font_face_destroy(face);
	faces.clear();
	// cairo may still cache scaled fonts that hold the faces; dropping its caches releases them before FreeType ends.
	cairo_debug_reset_static_data();
	FT_Done_FreeType(static_cast<FT_Library>(library));
}

void FontLibrary::Use(cairo_t* cr, const std::string& face, double pixels) const {
	auto it = faces.find(face);
	if (it == faces.end()) {
		auto miss = missing.find(face);
		if (miss != missing.end())
			throw std::runtime_error("font file " + miss->second +
			                         " is missing (packages fonts-dejavu-core and -extra)");
		throw std::runtime_error("unknown font face '" + face + "'");
	}
	cairo_set_font_face(cr, it->second);
	cairo_set_font_size(cr, pixels);
	cairo_font_options_t* options = cairo_font_options_create();
	cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
	cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
	cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
	cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
	// cairo copies the options into the context, so they can be destroyed right after.
	cairo_set_font_options(cr, options);
	cairo_font_options_destroy(options);
}

} // namespace assetgen
