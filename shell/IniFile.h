#pragma once
// The settings file in memory: key=value lines in the order they were added. Loading fills the values of keys
// already present and ignores every other line; saving writes the lines back in their order. Both try up to five
// times, 200 ms apart.

#include <list>
#include <string>

class TIniLine final {
public:
	std::string Name; // always upper case
	std::string Value;
};

class TIniFile final {
public:
	std::list<TIniLine> Lines;
	// The settings file's path without ".ini".
	std::string FileName;
	// Set when the settings file exists but could not be read: it is then never overwritten, so that the
	// player's settings are not lost to the built-in values over a passing read failure.
	int ReadFailed = 0;
	// Set once a failed save has been shown: a file that cannot be written is reported once a run, not at every
	// try of every save.
	int SaveFailureShown = 0;
	// Set while the last save could not write the file at all: the folder refuses this run's files.
	int Unwritten = 0;

	int Add(const std::string& name, const std::string& value);
	int Save();
	int SaveAttempt();
	int Load();
	int LoadAttempt();
	// Fills the values of the keys present from the settings file at `path`: 1 read, 0 when it cannot be opened.
	int LoadFrom(const std::string& path);
	std::string Path() const { return FileName + ".ini"; }
};
