/*
 * Both setters store the folder as AddSlash returns it and return 0.
 */
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"

#include "shell/TextHelpers.h"

int TImageBank::SetPath(const std::string& path) {
	Path = AddSlash(path);
	return 0;
}

int TSoundBank::SetPath(const std::string& path) {
	Path = AddSlash(path);
	return 0;
}
