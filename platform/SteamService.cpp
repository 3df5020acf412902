/*
 * Routes six achievement calls to a shared library opened at run time, or to a test double while
 * one is set. LoadSteamLibrary fills one table of function pointers for the whole process. Each
 * call tries the double first, then its own pointer, and gives a fixed answer when that pointer is
 * null.
 */
#include "platform/SteamService.h"

#include <dlfcn.h>

namespace plat {

namespace {

// The library's six entry points; all null while no library is loaded, and then each call answers as a library
// that finds no client would.
struct SteamLibrary {
	void* handle = nullptr;
	int (*open)(int) = nullptr;
	const char* (*read)() = nullptr;
	int (*getAchievement)(const char*) = nullptr;
	void (*setAchievement)(const char*) = nullptr;
	void (*storeStats)() = nullptr;
	void (*close)() = nullptr;
};

SteamLibrary library;
SteamServiceDouble* serviceDouble = nullptr;

template <typename Function> bool Resolve(void* handle, const char* name, Function& function) {
	function = reinterpret_cast<Function>(::dlsym(handle, name));
	return function != nullptr;
}

// Closing and clearing go together: after dlclose the old pointers may lead into unmapped code,
// while null ones bring back the fixed answers.
void Unload() {
	if (library.handle) ::dlclose(library.handle);
	library = SteamLibrary{};
}

} // namespace

bool LoadSteamLibrary(const std::string& folder) {
	Unload();
	std::string path = folder.empty() ? "./" : folder;
	// The slash makes dlopen take this exact path instead of searching the system folders; an
	// empty folder gives "./libsteamstub.so".
	if (path.back() != '/') path += '/';
	path += "libsteamstub.so";
	void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
	if (!handle) return false;
	SteamLibrary loaded;
	loaded.handle = handle;
	// The pointers go into a local copy first, so the shared table never holds half a library when
	// a name is missing.
	bool complete = Resolve(handle, "OpenSteam", loaded.open) && Resolve(handle, "ReadSteam", loaded.read) &&
	                Resolve(handle, "GetSteamAchievement", loaded.getAchievement) &&
	                Resolve(handle, "SetSteamAchievement", loaded.setAchievement) &&
	                Resolve(handle, "StoreSteamStats", loaded.storeStats) &&
	                Resolve(handle, "CloseSteam", loaded.close);
	if (!complete) {
		::dlclose(handle);
		return false;
	}
	library = loaded;
	return true;
}

// The pointer is not owned; the double must stay alive until another one or null is set.
void SetSteamServiceDouble(SteamServiceDouble* service) {
	serviceDouble = service;
}

int OpenSteam(int appId) {
	if (serviceDouble) return serviceDouble->Open(appId);
	return library.open ? library.open(appId) : -1;
}

std::string ReadSteam() {
	if (serviceDouble) return serviceDouble->Read();
	const char* text = library.read ? library.read() : nullptr;
	return text ? text : "";
}

int GetSteamAchievement(const std::string& name) {
	if (serviceDouble) return serviceDouble->GetAchievement(name);
	return library.getAchievement ? library.getAchievement(name.c_str()) : 0;
}

void SetSteamAchievement(const std::string& name) {
	if (serviceDouble) return serviceDouble->SetAchievement(name);
	if (library.setAchievement) library.setAchievement(name.c_str());
}

void StoreSteamStats() {
	if (serviceDouble) return serviceDouble->StoreStats();
	if (library.storeStats) library.storeStats();
}

void CloseSteam() {
	if (serviceDouble) return serviceDouble->Close();
	if (library.close) library.close();
}

} // namespace plat
