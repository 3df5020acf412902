#pragma once
// TImageBank: the registry of named images (global ImageBank), keyed by the upper-case file name without folder
// and extension. So far it is made at start-up and given its folder; registering, loading and finding images come
// with the registries.

#include <memory>
#include <string>

class TImageBank final {
public:
	std::string Path;
	std::string Ext = ".png";
	int defaultFlags = -1;

	// The folder with a trailing slash added when missing.
	int SetPath(const std::string& path);
};

inline std::shared_ptr<TImageBank> ImageBank;
