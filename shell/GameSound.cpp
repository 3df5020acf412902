/*
 * Loads a sample under an upper-cased name and leaves playback to the global game object.
 */
#include "shell/GameSound.h"

#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/TextHelpers.h"

TGameSoundPtr TGameSound::Create(const std::string& path, int flags) {
	auto created = std::make_shared<TGameSound>();
	created->Load(path, flags);
	return created;
}

int TGameSound::Load(const std::string& path, int flags) {
	// "sfx/Click.ogg" becomes "CLICK", so same-named files in different folders share a name.
	name = UpperCase(plat::StripExt(plat::StripDir(path)));
	sound = LoadSoundOrFail(path, flags);
	return 0;
}

int TGameSound::PlayInChannel(plat::ChannelPtr& channel, float pan) {
	// shared_from_this needs an owning shared_ptr, which Create provides.
	return Game->GameSoundPlay(channel, shared_from_this(), pan);
}
