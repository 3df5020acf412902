/*
 * Saves an editor's bytes to one or two paths in turn; a failed write is reported and the
 * remaining path is still tried.
 */
#include "shell/DeveloperSwitches.h"

#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"

int SaveDesignerFile(const std::string& path, const std::vector<uint8_t>& bytes) {
	std::vector<std::string> paths{path};
	const std::string prefix = Game ? Game->DataPrefix : std::string();
	// With the prefix "g/", "g/data/a" is also written to DesignerDataFolder + "data/a".
	if (!DesignerDataFolder.empty() && path.rfind(prefix + "data/", 0) == 0)
		paths.push_back(DesignerDataFolder + path.substr(prefix.size()));
	int saved = 1;
	for (const std::string& target : paths) {
		if (plat::WriteFileAtomic(target, bytes)) {
			AfterFileWrite(target);
			continue;
		}
		ShowError("Failed to save file " + target, 0, 1);
		saved = 0;
	}
	return saved;
}
