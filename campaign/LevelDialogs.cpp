/*
 * Turns a fixed table of story, item and shop messages into a list of entries and builds dialogs
 * from them on request. CreateDialogData fills the shared levelDialogList and loads the pictures,
 * so it has to run before a lookup can find a message, with the texts and the image bank ready. A
 * lookup goes through FindEntry by chapter, hand and timing, may then ask the current profile
 * about the entry's hint, and hands title, text and picture to the builder its caller chose. A
 * null dialog means there is nothing to show, and callers must expect it.
 */
#include "campaign/LevelDialogs.h"

#include "campaign/GameDialogs.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/Profile.h"
#include "toolkit/DialogOK.h"
#include "toolkit/GameText.h"

#include <algorithm>

namespace {

// The title and text are GameText keys, and an empty key gives an empty string. A hint of -1 means
// the message does not depend on the profile's hints.
struct BuiltIn {
	const char* title;
	const char* text;
	int chapter, hand, timing, hint;
	const char* picture;
};

// Order matters where rows could both match, since the first one wins. Hand 102 keeps the second
// message of chapter 1 apart: a search for hand 2 finds StoryMessageText1, and just a search for
// 102 finds StoryMessageText1b.
constexpr BuiltIn BuiltInEntries[] = {
    {"StoryMessageHeader0", "StoryMessageText0", 1, 1, 0, -1, ""},
    {"StoryMessageHeader1", "StoryMessageText1", 1, 2, 0, -1, "Hint_ChargeActions"},
    {"StoryMessageHeader1b", "StoryMessageText1b", 1, 102, 0, -1, "Hint_EnemyArrow"},
    {"StoryMessageHeader2", "StoryMessageText2", 2, 1, 0, -1, ""},
    {"StoryMessageHeader3", "StoryMessageText3", 3, 1, 0, -1, "CombatStars"},
    {"StoryItemFoundHeader100", "StoryItemFoundText100", 2, 1, 4, -1, "Hint_Bomb"},
    {"StoryItemFoundHeader1", "StoryItemFoundText1", 3, 2, 4, -1, "Hint_Wolf"},
    {"StoryItemFoundHeader1", "StoryItemFoundText2", 4, 4, 4, -1, "Hint_LuckyTorc"},
    {"StoryItemFoundHeader1", "StoryItemFoundText2", 6, 4, 4, -1, "Hint_Hare"},
    {"StoryItemFoundHeader1", "StoryItemFoundText2", 8, 7, 4, -1, "Hint_RabbitFoot"},
    {"StoryItemFoundHeader1", "StoryItemFoundText2", 9, 9, 4, -1, "Hint_Axe"},
    {"StoryItemFoundHeader1", "StoryItemFoundText2", 10, 6, 4, -1, "Hint_Crow"},
    {"ShopMessage1Header", "ShopMessage1", 1, 0, 3, 21, ""},
    {"", "ShopMessage2", 2, 0, 3, 22, "Default"},
    {"", "ShopMessage3", 3, 0, 3, 23, "Default"},
    {"", "ShopMessage4", 4, 0, 3, 24, "Default"},
    {"", "ShopMessage5", 5, 0, 3, 25, "Default"},
    {"", "ShopMessage6", 6, 0, 3, 26, "Default"},
    {"", "ShopMessage7", 7, 0, 3, 27, "Default"},
    {"", "ShopMessage8", 8, 0, 3, 28, "Default"},
    {"", "ShopMessage9", 9, 0, 3, 29, "Default"},
    {"", "ShopMessage10", 10, 0, 3, 30, "Default"},
};

std::string TextOf(const std::string& key) { return key.empty() || !GameText ? "" : GameText->FindString(key); }

// The first entry of that timing and chapter and, unless the hand asked is 0, of that hand.
LevelDialogInfoPtr FindEntry(int chapter, int hand, int timing) {
	// With hand 0 the chapter and timing decide alone: chapter 1, hand 0, timing 0 gives the row
	// of hand 1, which stands before those of hands 2 and 102.
	for (const auto& entry : levelDialogList)
		if (entry->DialogTiming == timing && entry->LevelNo == chapter && (hand == 0 || entry->Hand == hand))
			return entry;
	return nullptr;
}

} // namespace

// Without a game or a current profile the answer is 0, which holds back messages tied to a hint.
int ShowHint(int hintID, int save) {
	return Game && Game->CurrentProfile ? Game->CurrentProfile->ShowHint(hintID, save) : 0;
}

int LevelDialogs::AddDialog(const std::string& titleKey, const std::string& textKey, int chapter, int hand,
                            int timing, int hintID, const std::string& picture) {
	auto entry = std::make_shared<LevelDialogInfo>();
	// The strings are looked up here, once, so an entry keeps the wording GameText had when it was
	// added.
	entry->title = TextOf(titleKey);
	entry->text = TextOf(textKey);
	entry->LevelNo = chapter;
	entry->Hand = hand;
	entry->DialogTiming = timing;
	entry->HintID = hintID;
	entry->PictureFile = picture;
	// Nothing checks for duplicates: a later entry with the same chapter, hand and timing stays
	// hidden behind the earlier one.
	levelDialogList.push_back(entry);
	return 0;
}

namespace {

// The shop's, the after-duel and the character messages draw their pictures elsewhere.
bool ShowsOwnPicture(int timing, const std::string& picture) {
	return !picture.empty() && timing != LevelDialogInfo::SHOP_SCREEN && timing != LevelDialogInfo::POST_DUEL &&
	       timing != LevelDialogInfo::CHARACTER_MESSAGE;
}

const std::string PictureFolder = "DialogImages/";
constexpr const char* RefreshButtonPicture = "RefreshButton";

} // namespace

int LevelDialogs::LoadDialogImages() {
	for (const auto& entry : levelDialogList) {
		if (!ShowsOwnPicture(entry->DialogTiming, entry->PictureFile)) continue;
		// Entries may share a picture, so one the bank already has is not loaded again.
		if (ImageBank->Find(entry->PictureFile, 1)) continue;
		ImageBank->Load(PictureFolder + entry->PictureFile, entry->PictureFile, -1, 1);
	}
	ImageBank->Load(PictureFolder + RefreshButtonPicture, "", -1, 1);
	return 0;
}

// Reads the table and not levelDialogList, so it also works before CreateDialogData. Its choice of
// pictures must match that of LoadDialogImages.
std::vector<std::string> LevelDialogs::BuiltInPictureFiles() {
	std::vector<std::string> files;
	for (const BuiltIn& row : BuiltInEntries) {
		const std::string file = PictureFolder + row.picture;
		if (ShowsOwnPicture(row.timing, row.picture) && std::find(files.begin(), files.end(), file) == files.end())
			files.push_back(file);
	}
	files.push_back(PictureFolder + RefreshButtonPicture);
	return files;
}

// Call it once: a second call would append every row again.
int LevelDialogs::CreateDialogData() {
	for (const BuiltIn& row : BuiltInEntries)
		AddDialog(row.title, row.text, row.chapter, row.hand, row.timing, row.hint, row.picture);
	LoadDialogImages();
	return 0;
}

// For an entry with a hint this consults the profile with save set, as GetDialog does. Calling
// both without skipHint asks about the same hint twice.
int LevelDialogs::HasDialog(int chapter, int hand, int timing) {
	auto entry = FindEntry(chapter, hand, timing);
	if (!entry) return 0;
	if (entry->HintID == -1) return 1;
	return ShowHint(entry->HintID, 1);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetDialog(int chapter, int hand, int timing, const TBuilder& builder,
                                                   int skipHint) {
	auto entry = FindEntry(chapter, hand, timing);
	if (!entry) return nullptr;
	// skipHint is tested before ShowHint, so a caller that sets it leaves the profile's hints
	// untouched.
	if (entry->HintID != -1 && !skipHint && !ShowHint(entry->HintID, 1)) return nullptr;
	const bool quiet = timing == LevelDialogInfo::MID_LEVEL || timing == LevelDialogInfo::POST_LEVEL ||
	                   timing == LevelDialogInfo::POST_HAND_START_STORY;
	return builder(entry->title, entry->text, entry->PictureFile, quiet ? "" : "confirm");
}

std::shared_ptr<TDialogOK> LevelDialogs::GetCharacterMessageDialog(int chapter, int hand) {
	return GetDialog(chapter, hand, LevelDialogInfo::CHARACTER_MESSAGE, CreatePictureDialog, 1);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetPreLevelDialog(int chapter, int hand) {
	return GetDialog(chapter, hand, LevelDialogInfo::PRE_LEVEL, CreateExpandedMessageDialog, 0);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetMidLevelDialog(int, int) { return nullptr; }

std::shared_ptr<TDialogOK> LevelDialogs::GetPostDuelDialog(int chapter, int hand) {
	return GetDialog(chapter, hand, LevelDialogInfo::POST_DUEL, CreatePictureDialog, 1);
}

// On null the results screen rolls its panel away at once instead of waiting for a loot dialog.
std::shared_ptr<TDialogOK> LevelDialogs::GetPostLevelDialog(int chapter, int hand) {
	return GetDialog(chapter, hand, LevelDialogInfo::POST_LEVEL, CreateLootDialog, 0);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetPostHandStartStoryDialog(int chapter, int hand) {
	return GetDialog(chapter, hand, LevelDialogInfo::POST_HAND_START_STORY, CreateLootDialog, 0);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetStoryItemDialog(int chapter, int hand) {
	return GetDialog(chapter, hand, LevelDialogInfo::STORY_ITEM_FOUND, CreateExpandedMessageDialog, 0);
}

std::shared_ptr<TDialogOK> LevelDialogs::GetShopLevelDialog(int chapter, int skipHint) {
	return GetDialog(chapter, 0, LevelDialogInfo::SHOP_SCREEN, CreatePictureDialog, skipHint);
}

int LevelDialogs::HasShopLevelDialog(int chapter) { return HasDialog(chapter, 0, LevelDialogInfo::SHOP_SCREEN); }
