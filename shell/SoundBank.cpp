/*
 * Registers sounds under their names and plays them on Game's channels. Load stores what Find
 * later looks up, and the two play functions do nothing until the globals they use exist.
 */
#include "shell/SoundBank.h"

#include "shell/ChannelArray.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/TextHelpers.h"

int TSoundBank::SetPath(const std::string& path) {
	Path = AddSlash(path);
	return 0;
}

int TSoundBank::Load(const std::string& file, float pitch, float volume, const std::string& alias, int flags) {
	auto sound = TGameSound::Create(Path + WithDefaultExtension(file, Ext), flags);
	sound->pitch = pitch;
	sound->volume = volume;
	// The name doubles as the map key, so the alias must replace it before the insertion: alias
	// "click" is stored as "CLICK", which Find reaches from any casing.
	if (!alias.empty()) sound->name = UpperCase(alias);
	entries[sound->name] = sound;
	return 0;
}

std::shared_ptr<TGameSound> TSoundBank::Find(const std::string& name) {
	std::string key = UpperCase(name);
	auto found = entries.find(key);
	if (found != entries.end()) return found->second;
	if (FailOnMissingAsset) ShowError("Sound '" + key + "' was not found in the SoundBank", 1, 1);
	return nullptr;
}

void PlayNamedSound(const std::string& name, float volume, float pan) {
	if (!SoundBank || !Game || !Game->Channels) return;
	if (auto sound = SoundBank->Find(name)) Game->Channels->PlayGameSound(sound, nullptr, volume, pan);
}

void PlaySoundAtFullVolume(const std::shared_ptr<TGameSound>& sound) {
	if (sound && Game && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1, 0);
}
