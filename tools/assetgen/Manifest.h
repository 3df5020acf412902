#pragma once
// The committed list of every generated asset: one row per output, read from the .tsv files of a folder.
// Columns: output path (relative to the data folder), kind, size, recipe, then key=value parameters.

#include "tools/assetgen/Params.h"
#include "tools/assetgen/Recipe.h"

#include <map>
#include <string>
#include <vector>

namespace assetgen {

enum class Kind { Image, Jpeg, Trimmed, Strip, Font, Wav, Ogg, Offsets };

struct Row {
	std::string file;
	int line = 0;
	std::string path;
	Kind kind = Kind::Image;
	std::string kindName, sizeText;
	int width = 0, height = 0, frames = 1; // pictures; strips give the frame size
	int pixelSize = 0;                     // fonts
	double seconds = 0;                    // sounds and music
	const Recipe* recipe = nullptr;
	std::map<std::string, std::string> given;
	Params params;

	std::string Where() const { return file + ":" + std::to_string(line); }
	// Every file the row writes, relative to the data folder: a font also writes its page.
	std::vector<std::string> Outputs() const;
	// The row as the stamps see it: what decides its outputs, independent of file, line and spacing.
	std::string Canonical() const;
	std::string Folder() const;
	std::string FileName() const;
};

class Manifest final {
  public:
	// Reads every *.tsv of the folder in name order. Throws with file:line on the first bad row.
	void Load(const std::string& folder, const Palette& palette);
	const std::vector<Row>& Rows() const { return rows; }
	// The trimmed rows in the folder of an offsets row, in manifest order.
	std::vector<const Row*> TrimmedIn(const std::string& folder) const;

  private:
	void Check() const;
	std::vector<Row> rows;
};

const char* KindName(Kind kind);
Family FamilyOf(Kind kind);

} // namespace assetgen
