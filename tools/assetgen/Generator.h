#pragma once
// Runs a manifest: decides which rows are out of date from their stamps, makes those on all cores, writes every
// output atomically with its stamp, and removes the outputs of rows that left the manifest.

#include "tools/assetgen/Manifest.h"

#include <string>

namespace assetgen {

struct Options {
	std::string manifest; // folder of .tsv files
	std::string out;      // the data folder
	std::string palette;  // palette.tsv; "" for the one beside the manifest folder
	int jobs = 0;         // worker threads; 0 for one per core
	bool force = false;   // remake every row
	bool quiet = false;
};

// Returns the process exit code: 0 when every row was made or already up to date.
int RunGenerator(const Options& options);

} // namespace assetgen
