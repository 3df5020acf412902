#pragma once
// The trim records of images stored cropped to their visible pixels: TTrimData says where the cropped picture lay
// in its original frame, and TTrimDataMap (global TrimDataMap) holds them by upper-case file name, read from the
// "offsets.ini" files of the image folders.

#include <map>
#include <memory>
#include <string>

class TTrimData final {
public:
	std::string name;
	int xOffset = 0, yOffset = 0;
	int originalWidth = 0, originalHeight = 0;
};
using TTrimDataPtr = std::shared_ptr<TTrimData>;

class TTrimDataMap final {
public:
	std::map<std::string, TTrimDataPtr> entries;

	// Keyed by the name upper-cased without folder and extension; a record of the same key is replaced.
	int Add(const std::string& name, const TTrimDataPtr& trim);
	// A miss is fatal unless noFail is 1 (or missing assets are allowed); then null.
	TTrimDataPtr Find(const std::string& name, int noFail);
	// Reads an "offsets.ini" file: "[offsets]", then lines name=x,y,original width,original height. Fatal when
	// the file cannot be read.
	int LoadDataFile(const std::string& path);
};

inline std::shared_ptr<TTrimDataMap> TrimDataMap;
