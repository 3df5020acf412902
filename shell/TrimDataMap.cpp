/*
 * Reads trim records from text files and looks them up by a normalised file name. Add and Find
 * both go through TrimKey, so folder, extension and letter case make no difference: "a/Foo.png"
 * and "FOO" meet at one key.
 */
#include "shell/TrimDataMap.h"

#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/TextHelpers.h"

namespace {

std::string TrimKey(const std::string& name) {
	return UpperCase(plat::StripExt(plat::StripDir(name)));
}

} // namespace

int TTrimDataMap::Add(const std::string& name, const TTrimDataPtr& trim) {
	entries[TrimKey(name)] = trim;
	return 0;
}

TTrimDataPtr TTrimDataMap::Find(const std::string& name, int noFail) {
	std::string key = TrimKey(name);
	auto found = entries.find(key);
	if (found != entries.end()) return found->second;
	if (FailOnMissingAsset && noFail != 1) ShowError("TrimData '" + key + "' was not found in the TrimDataMap", 1, 1);
	return nullptr;
}

int TTrimDataMap::LoadDataFile(const std::string& path) {
	std::vector<std::string> lines;
	if (!plat::LoadTextLines(path, lines)) {
		ShowError("Error loading file " + path, 1, 1);
		return 0;
	}
	for (const std::string& line : lines) {
		if (line == "[offsets]") continue;
		auto trim = std::make_shared<TTrimData>();
		trim->name = plat::StripExt(TextBefore(line, "="));
		// Lines without a name, blank ones included, are skipped.
		if (trim->name.empty()) continue;
		std::string numbers = TextAfter(line, "=");
		// SplitNext consumes one number per turn, in file order; missing numbers read as 0.
		for (int* field : {&trim->xOffset, &trim->yOffset, &trim->originalWidth, &trim->originalHeight})
			*field = StringToInt(SplitNext(numbers, ','));
		Add(trim->name, trim);
	}
	return 1;
}
