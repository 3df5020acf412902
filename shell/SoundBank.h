#pragma once
// TSoundBank: the registry of named sounds (global SoundBank), keyed like the image registry. So far it is made at
// start-up and given its folder; registering, loading and finding sounds come with the registries.

#include <memory>
#include <string>

class TSoundBank final {
public:
	std::string Path;
	std::string Ext = ".wav";

	// The folder with a trailing slash added when missing.
	int SetPath(const std::string& path);
};

inline std::shared_ptr<TSoundBank> SoundBank;
