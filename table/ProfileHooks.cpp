#include "table/ProfileHooks.h"

#include "campaign/LevelCompleteScreen.h"
#include "devtools/TestRun.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "shell/Profile.h"
#include "table/GameScreen.h"
#include "table/SaveData.h"
#include "toolkit/GameText.h"

namespace {

std::string Text(const std::string& key) {
	return GameText ? GameText->FindString(key) : key;
}

// A hand is in progress from its deal to its results, whatever is shown over it: the play screen holds the dealt
// hand while it is current and while it is kept alive behind another screen (the options opened from the pause
// menu).
bool HandInProgress() {
	if (!Game || !GameScreen || !SaveData || SaveData->hand <= 0) return false;
	const bool handHeld = Game->CurrentTScreen == GameScreen || GameScreen->StopKill;
	return handHeld && !(LevelCompleteScreen && LevelCompleteScreen->Active);
}

} // namespace

int CheckNewProfileName(const std::string& name, std::string& message) {
	message.clear();
	if (name.size() > MaxProfileNameBytes) {
		message = Text("Profile Name Too Long");
		return -1;
	}
	if (!IsValidProfileName(name)) {
		message = Text("Profile Name Invalid");
		return -1;
	}
	// Names are told apart ignoring case, as the desktops that share a profiles folder do.
	if (!FindProfileName(name).empty() ||
	    plat::FileType(plat::ResolvePath(Game->ProfilePath + name + "." + ProfileExtension)) != plat::FILETYPE_NONE) {
		message = Text("Profile Exists");
		return -1;
	}
	return 1;
}

int LoadCurrentProfile() {
	Game->CurrentProfile = nullptr;
	Game->CurrentProfile = TProfile::Create(Game->ProfileName);
	Game->CurrentProfile->SaveUserFunction = SaveDataSaveHook;
	Game->CurrentProfile->LoadUserFunction = SaveDataLoadHook;
	Game->CurrentProfile->Load();
	return 0;
}

int SelectProfile(const std::string& name) {
	Game->ProfileName = name;
	LoadCurrentProfile();
	Game->IniUpdate(1);
	return 0;
}

int ResetSaveDataForNewProfile(TProfile&) {
	if (SaveData) SaveData->Init();
	return 0;
}

int OnProfileDeleted(const std::string&) {
	return 0;
}

int SaveDataSaveHook(plat::WriteStream& stream) {
	if (!SaveData) return 0;
	// A duel test run plays on a copy of the player's progress: what a save writes meanwhile is the player's own,
	// from before the hand the run plays.
	if (const TSaveData* kept = TestRun ? TestRun->KeptProgress() : nullptr)
		return kept->ProgressBeforeHand().Save(stream);
	// A save in the middle of a hand stores the progress from before that hand, so a program killed during play
	// loses at most the hand in progress and never keeps its drops without their items.
	if (HandInProgress()) return SaveData->ProgressBeforeHand().Save(stream);
	// While a hand's results show, the hand is neither kept nor undone: the file keeps the progress from before it.
	if (LevelCompleteScreen && LevelCompleteScreen->Active && LevelCompleteScreen->handUndecided)
		return LevelCompleteScreen->WriteBlockBeforeHand(stream);
	// Every other save point stores what the hero owns now: the inventory reaches the file only through the hand
	// snapshot, so a save after a purchase or a sale can never come back with the gold spent and the item lost, or
	// duplicated. The live snapshot keeps marking where a retry goes back to.
	TSaveData saved = *SaveData;
	saved.handSnapshot = std::make_shared<TSnapshot>();
	saved.handSnapshot->name = SaveData->handSnapshot->name;
	saved.handSnapshot->FillFromCurrentState();
	return saved.Save(stream);
}

int SaveDataLoadHook(plat::ReadStream& stream) {
	return SaveData ? SaveData->Load(stream) : 0;
}

int ReloadCurrentProfile(const std::string&) {
	if (!SaveData) return 0;
	// Without a profile object yet (no player was ever chosen) one is made for Game.ProfileName, with the
	// campaign block hooks, so the chosen profile's progress is read all the same.
	if (!Game->CurrentProfile) {
		LoadCurrentProfile();
	} else {
		SaveData->Init();
		Game->CurrentProfile->Load();
	}
	SaveData->handSnapshot->ApplyToCurrentState();
	return 0;
}

int DeleteProfileFile(const std::string& name) {
	OnProfileDeleted(name);
	if (IsValidProfileName(name)) plat::DeleteFile(Game->ProfilePath + name + "." + ProfileExtension);
	return 0;
}
