#pragma once
// TImageBank: the registry of named images (global ImageBank), keyed by the upper-case file name without folder
// and extension, or by an alias. Every picture is registered once at start-up and found by name afterwards; a
// name that is not registered is a fatal error.

#include "platform/Image.h"

#include <map>
#include <memory>
#include <string>

class TGameImage;

class TImageBank final {
public:
	std::map<std::string, std::shared_ptr<TGameImage>> entries;
	// Folder prefix, ending in a slash.
	std::string Path;
	// Extension given to a file named without one.
	std::string Ext = ".png";
	// The platform image flags used when a caller passes -1; -1 itself means none set.
	int defaultFlags = -1;

	// Sums over every entry, in kilobytes.
	int CalcRAM() const;
	int CalcVRAM() const;
	int PrintRAM() const;
	int PrintVRAM() const;
	// The folder with a trailing slash added when missing.
	int SetPath(const std::string& path);
	// Loads Path + file (with Ext when the file has no extension of its own) under its file name, or under the
	// alias when one is given; an entry of the same key is replaced.
	int Load(const std::string& file, const std::string& alias, int flags, int midHandle);
	int LoadNoMid(const std::string& file, const std::string& alias, int flags);
	// An animation strip Path + file + Ext; midHandle 1 centres the handle, anything else keeps it top-left.
	int LoadAnim(const std::string& file, int cellWidth, int cellHeight, int firstCell, int cellCount, int flags,
	             int midHandle);
	// A miss is fatal unless noFail is 1 (or missing assets are allowed); then null.
	std::shared_ptr<TGameImage> Find(const std::string& name, int noFail);
	// The entry's platform image, or null; never fatal.
	plat::ImagePtr FindTImage(const std::string& name);
	int Precache();

private:
	int Flags(int flags) const;
	int Insert(const std::shared_ptr<TGameImage>& image, const std::string& alias);
};

inline std::shared_ptr<TImageBank> ImageBank;
