/*
 * Turns a folder of .tsv files into a checked list of rows, each tying one output path to a kind,
 * a size, a recipe and its parameters. Load takes every line through the same steps: the path is
 * checked first, then the kind is looked up, which decides the allowed extension, the form of the
 * size and the family of recipe. Only when all files are read does Check compare rows with each
 * other. The first problem found ends the load with an exception. The finished rows then answer
 * questions about their own files, and the manifest finds the trimmed rows of a folder.
 */
#include "tools/assetgen/Manifest.h"

#include "tools/assetgen/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

struct KindInfo {
	Kind kind;
	const char* name;
	const char* extension;
	Family family;
};

// Every Kind needs an entry here, since InfoOf throws without one. Image, trimmed and strip share
// .png, so the extension can refuse a wrong path but cannot tell the kind.
constexpr KindInfo kKinds[] = {
    {Kind::Image, "image", ".png", Family::Picture},     {Kind::Jpeg, "jpeg", ".jpg", Family::Picture},
    {Kind::Trimmed, "trimmed", ".png", Family::Picture}, {Kind::Strip, "strip", ".png", Family::Picture},
    {Kind::Font, "font", ".fnt", Family::Font},          {Kind::Wav, "wav", ".wav", Family::Sound},
    {Kind::Ogg, "ogg", ".ogg", Family::Music},           {Kind::Offsets, "offsets", ".ini", Family::Offsets},
};

const KindInfo& InfoOf(Kind kind) {
	for (const auto& info : kKinds)
		if (info.kind == kind) return info;
	throw std::logic_error("kind without info");
}

// Changes ASCII letters only, whatever the locale. That is enough for output paths, as CheckPath
// lets no other letters in.
std::string Lower(std::string text) {
	for (char& c : text)
		if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
	return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
	// The length test comes first because the unsigned subtraction would wrap for a text shorter
	// than its ending.
	return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Output paths come from a committed file but still become file names: only plain relative paths of safe
// characters are accepted, so that no row can write outside the data folder.
void CheckPath(const TextLine& line, const std::string& path) {
	if (path.empty() || path.front() == '/' || path.back() == '/')
		line.Fail("output path '" + path + "' must be relative, like graphics/Cards/00.png");
	for (char c : path) {
		bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
		          c == '.' || c == '/' || c == ' ';
		if (!ok) line.Fail("output path '" + path + "' may use only letters, digits, space, '_', '-', '.' and '/'");
	}
	size_t pos = 0;
	while (pos <= path.size()) {
		size_t slash = path.find('/', pos);
		if (slash == std::string::npos) slash = path.size();
		std::string part = path.substr(pos, slash - pos);
		// The empty test must stay in front, as the later ones read the first and last character.
		// A path like a//b fails here through the empty part between its slashes.
		if (part.empty() || part == "." || part == ".." || part.front() == ' ' || part.back() == ' ' || part[0] == '.')
			line.Fail("output path '" + path + "' has an empty, hidden, '.' or '..' part");
		pos = slash + 1;
	}
}

// Takes plain digits only, so signs, spaces, points and exponents fail before ParseNumber sees
// them. The cap of 1e6 keeps the cast within int, and out is untouched on failure.
bool ParseInt(const std::string& text, int& out) {
	double value = 0;
	if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
	if (!ParseNumber(text, value) || value > 1e6) return false;
	out = static_cast<int>(value);
	return true;
}

void ParseSize(const TextLine& line, Row& row) {
	const std::string& text = row.sizeText;
	auto fail = [&](const std::string& form) {
		line.Fail("size '" + text + "' of a " + row.kindName + " row must be " + form);
	};
	switch (row.kind) {
	case Kind::Image:
	case Kind::Jpeg:
	case Kind::Trimmed:
	case Kind::Strip: {
		std::vector<std::string> parts;
		size_t pos = 0;
		// Splits at each x and keeps empty pieces: 64x32x8 gives three parts, while 64x gives 64
		// and an empty one that ParseInt refuses.
		while (pos <= text.size()) {
			size_t x = text.find('x', pos);
			if (x == std::string::npos) x = text.size();
			parts.push_back(text.substr(pos, x - pos));
			pos = x + 1;
		}
		bool strip = row.kind == Kind::Strip;
		if (parts.size() != (strip ? 3u : 2u)) fail(strip ? "WxHxN (frame size and frame count)" : "WxH");
		if (!ParseInt(parts[0], row.width) || !ParseInt(parts[1], row.height) ||
		    (strip && !ParseInt(parts[2], row.frames)))
			fail(strip ? "WxHxN" : "WxH");
		if (row.width < 1 || row.height < 1 || row.width > 4096 || row.height > 4096)
			line.Fail("picture sides must be 1 to 4096 pixels");
		// Rows other than strips keep the default of one frame and pass here. A strip of 512-pixel
		// frames may have up to 32 of them, 512 * 32 being 16384.
		if (row.frames < 1 || static_cast<long>(row.width) * row.frames > 16384)
			line.Fail("a strip needs at least one frame and at most 16384 pixels in a row");
		break;
	}
	case Kind::Font:
		if (!ParseInt(text, row.pixelSize) || row.pixelSize < 6 || row.pixelSize > 160)
			fail("the pixel size, 6 to 160");
		break;
	case Kind::Wav:
	case Kind::Ogg: {
		double seconds = 0;
		// EndsWith also proves the text is not empty, so cutting one character off is valid: 0.25s
		// leaves 0.25.
		if (!EndsWith(text, "s") || !ParseNumber(text.substr(0, text.size() - 1), seconds))
			fail("a duration like 0.25s");
		if (seconds < 0.01 || seconds > 120) line.Fail("durations are 0.01s to 120s");
		row.seconds = seconds;
		break;
	}
	case Kind::Offsets:
		if (text != "-") fail("'-'");
		break;
	}
}

} // namespace

const char* KindName(Kind kind) {
	return InfoOf(kind).name;
}
Family FamilyOf(Kind kind) {
	return InfoOf(kind).family;
}

std::vector<std::string> Row::Outputs() const {
	// Cutting four characters relies on Load having checked the .fnt ending: fonts/a.fnt also
	// yields fonts/a.png. Check sees both names, so an image row cannot claim the font's page.
	if (kind == Kind::Font) return {path, path.substr(0, path.size() - 4) + ".png"};
	return {path};
}

std::string Row::Canonical() const {
	std::string text =
	    path + "\t" + kindName + "\t" + sizeText + "\t" + recipe->name + "#" + std::to_string(recipe->version);
	// The map is sorted by key, so the order of parameters in the file does not matter. Only given
	// values appear, not defaults; a changed default shows here only through the recipe's version.
	for (const auto& [key, value] : given)
		text += "\t" + key + "=" + value;
	return text;
}

std::string Row::Folder() const {
	size_t slash = path.rfind('/');
	return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string Row::FileName() const {
	size_t slash = path.rfind('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Manifest::Load(const std::string& folder, const Palette& palette) {
	std::vector<fs::path> files;
	std::error_code error;
	for (const auto& entry : fs::directory_iterator(folder, error))
		if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
	// A folder that cannot be opened gives an end iterator, so the loop above is skipped and the
	// failure shows only in the error code.
	if (error) throw std::runtime_error(folder + ": cannot list the manifest folder");
	if (files.empty()) throw std::runtime_error(folder + ": no .tsv manifest files");
	// Directory order is unspecified. Sorting fixes the order of the rows, and with it which error
	// is reported first.
	std::sort(files.begin(), files.end());

	for (const auto& file : files) {
		TextFile text(file.string());
		for (const TextLine& line : text.Lines()) {
			if (line.fields.size() < 4) line.Fail("a row needs at least: path, kind, size, recipe");
			Row row;
			row.file = line.file;
			row.line = line.number;
			row.path = line.fields[0];
			row.kindName = line.fields[1];
			row.sizeText = line.fields[2];
			CheckPath(line, row.path);
			const KindInfo* info = nullptr;
			for (const auto& k : kKinds)
				if (row.kindName == k.name) info = &k;
			if (!info)
				line.Fail("unknown kind '" + row.kindName + "' (image, jpeg, trimmed, strip, font, wav, ogg, offsets)");
			row.kind = info->kind;
			if (!EndsWith(row.path, info->extension))
				line.Fail("a " + row.kindName + " row writes a " + info->extension + " file, not '" + row.path + "'");
			if (row.kind == Kind::Offsets && row.FileName() != "offsets.ini")
				line.Fail("an offsets row writes a file named offsets.ini");
			ParseSize(line, row);
			row.recipe = RecipeBook::Get().Find(line.fields[3]);
			if (!row.recipe) line.Fail("unknown recipe '" + line.fields[3] + "'");
			if (row.recipe->family != info->family)
				line.Fail("recipe '" + row.recipe->name + "' does not make " + row.kindName + " rows");
			for (size_t i = 4; i < line.fields.size(); ++i) {
				const std::string& field = line.fields[i];
				// Splits at the first equals sign, so a value may hold more of them: a=b=c is key
				// a with value b=c.
				size_t eq = field.find('=');
				if (eq == std::string::npos || eq == 0) line.Fail("parameter '" + field + "' is not key=value");
				if (!row.given.emplace(field.substr(0, eq), field.substr(eq + 1)).second)
					line.Fail("parameter '" + field.substr(0, eq) + "' is given twice");
			}
			// Params knows nothing of the file, so its message is passed on through the line to
			// gain the row's place.
			try {
				row.params = Params(row.recipe->params, row.given, palette);
			} catch (const std::runtime_error& e) {
				line.Fail(e.what());
			}
			rows.push_back(std::move(row));
		}
	}
	// Has to wait for all files, because an offsets row and its trimmed rows may be listed in
	// different ones.
	Check();
}

// Checks across rows: no two outputs that the game's case-insensitive lookup would confuse, and trimmed images
// always come with the offsets file that places them.
void Manifest::Check() const {
	std::map<std::string, const Row*> outputs;
	for (const Row& row : rows)
		for (const std::string& out : row.Outputs()) {
			// Keeps the row beside its lowered name so that a clash can name both places.
			// Cards/A.png and cards/a.png count as the same output.
			auto [it, fresh] = outputs.emplace(Lower(out), &row);
			if (!fresh)
				throw std::runtime_error(row.Where() + ": output '" + out + "' is also written by the row at " +
				                         it->second->Where());
		}
	// Both sets are filled before either is consulted, so an offsets row may come before or after
	// its trimmed rows. Folders are compared by exact spelling.
	std::set<std::string> offsetFolders, trimmedFolders;
	for (const Row& row : rows) {
		if (row.kind == Kind::Offsets) offsetFolders.insert(row.Folder());
		if (row.kind == Kind::Trimmed) trimmedFolders.insert(row.Folder());
	}
	for (const Row& row : rows) {
		if (row.kind == Kind::Trimmed && !offsetFolders.count(row.Folder()))
			throw std::runtime_error(row.Where() + ": trimmed image without an offsets row in " + row.Folder());
		if (row.kind == Kind::Offsets && !trimmedFolders.count(row.Folder()))
			throw std::runtime_error(row.Where() + ": no trimmed rows in " + row.Folder() + " for this offsets file");
	}
}

// The pointers lead into the manifest's own vector, so they hold only while the manifest lives and
// no further Load adds rows.
std::vector<const Row*> Manifest::TrimmedIn(const std::string& folder) const {
	std::vector<const Row*> found;
	for (const Row& row : rows)
		if (row.kind == Kind::Trimmed && row.Folder() == folder) found.push_back(&row);
	return found;
}

} // namespace assetgen
