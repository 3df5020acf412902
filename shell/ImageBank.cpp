/*
 * Holds the game's pictures in a map and finds them by name. Both loaders build the path, settle
 * the flags and hand the picture to one insertion step, which picks the key. Lookups turn the
 * wanted name to upper case first, so callers may write it in either case.
 */
#include "shell/ImageBank.h"

#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/GameImage.h"
#include "shell/TextHelpers.h"

namespace {

constexpr int KILOBYTE = 1024;

} // namespace

int TImageBank::CalcRAM() const {
	// Added up in 64 bits and divided once at the end, so small pictures still count: three of
	// 1000 bytes give 2, where dividing each would give 0.
	long long total = 0;
	for (const auto& [key, image] : entries)
		total += image->CalcRAM();
	return static_cast<int>(total / KILOBYTE);
}

int TImageBank::CalcVRAM() const {
	long long total = 0;
	for (const auto& [key, image] : entries)
		total += image->CalcVRAM();
	return static_cast<int>(total / KILOBYTE);
}

int TImageBank::PrintRAM() const {
	// CalcRAM already answers in kilobytes, so this prints whole megabytes: 5000 becomes 4.
	PrintDebugLine("***RAM USAGE=" + std::to_string(CalcRAM() / KILOBYTE) + "***");
	return 0;
}

int TImageBank::PrintVRAM() const {
	PrintDebugLine("***VRAM USAGE=" + std::to_string(CalcVRAM() / KILOBYTE) + "***");
	return 0;
}

int TImageBank::SetPath(const std::string& path) {
	Path = AddSlash(path);
	return 0;
}

int TImageBank::Flags(int flags) const {
	// A caller's own flags win; if the default is -1 too, -1 is passed on.
	return flags == -1 && defaultFlags != -1 ? defaultFlags : flags;
}

int TImageBank::Insert(const std::shared_ptr<TGameImage>& image, const std::string& alias) {
	// An alias renames the picture itself, not only its key. Without one the picture's name must
	// already be upper case, or Find would miss it.
	if (!alias.empty()) image->name = UpperCase(alias);
	entries[image->name] = image;
	return 0;
}

int TImageBank::Load(const std::string& file, const std::string& alias, int flags, int midHandle) {
	std::string path = Path + WithDefaultExtension(file, Ext);
	return Insert(TGameImage::Create(path, Flags(flags), midHandle), alias);
}

int TImageBank::LoadNoMid(const std::string& file, const std::string& alias, int flags) {
	return Load(file, alias, flags, 0);
}

int TImageBank::LoadAnim(const std::string& file, int cellWidth, int cellHeight, int firstCell, int cellCount,
                         int flags, int midHandle) {
	auto image = std::make_shared<TGameImage>();
	// The extension is always appended here, so the file must be named without one, unlike in
	// Load.
	image->LoadAnim(Path + file + Ext, cellWidth, cellHeight, firstCell, cellCount, Flags(flags),
	                midHandle == 1 ? 1 : 0);
	return Insert(image, "");
}

std::shared_ptr<TGameImage> TImageBank::Find(const std::string& name, int noFail) {
	std::string key = UpperCase(name);
	auto found = entries.find(key);
	if (found != entries.end()) return found->second;
	if (FailOnMissingAsset && noFail != 1) ShowError("Image '" + key + "' was not found in the ImageBank", 1, 1);
	return nullptr;
}

plat::ImagePtr TImageBank::FindTImage(const std::string& name) {
	auto found = entries.find(UpperCase(name));
	return found != entries.end() ? found->second->image : nullptr;
}

int TImageBank::Precache() {
	for (const auto& [key, image] : entries)
		image->Precache();
	return 0;
}
