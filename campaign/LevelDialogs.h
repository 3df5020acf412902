#pragma once
// LevelDialogs: the table of scripted level messages, each tied to a chapter, a hand and a moment of the campaign.
// Screens ask whether there is a message for a chapter, hand and moment, and get it built in the look of that
// moment. An entry may show once per profile, through the profile's hint flags. The table is filled once during
// loading (the built-in story, story-item and shop messages, then one loot message per drop of the loot table)
// and only read afterwards.

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class TDialogOK;

// One scripted message: its texts (looked up when it is added), where and when it shows and its picture.
class LevelDialogInfo final {
public:
	static constexpr int PRE_LEVEL = 0;
	static constexpr int MID_LEVEL = 1;
	static constexpr int POST_LEVEL = 2;
	static constexpr int SHOP_SCREEN = 3;
	static constexpr int STORY_ITEM_FOUND = 4;
	static constexpr int POST_HAND_START_STORY = 5;
	static constexpr int POST_DUEL = 6;
	static constexpr int CHARACTER_MESSAGE = 7;

	std::string title;
	std::string text;
	// Chapter, 1 to 11.
	int LevelNo = 0;
	// 0 for the chapter as a whole; 100 + n for the second pre-hand message of hand n.
	int Hand = 0;
	int DialogTiming = 0;
	// The profile hint that makes it show once, -1 for every time.
	int HintID = -1;
	std::string PictureFile;
};
using LevelDialogInfoPtr = std::shared_ptr<LevelDialogInfo>;

class LevelDialogs final {
public:
	using TBuilder = std::function<std::shared_ptr<TDialogOK>(const std::string&, const std::string&,
	                                                          const std::string&, const std::string&)>;

	static int AddDialog(const std::string& titleKey, const std::string& textKey, int chapter, int hand, int timing,
	                     int hintID, const std::string& picture);
	// Registers the pictures of the expanded messages.
	static int LoadDialogImages();
	// The built-in entries, then their pictures.
	static int CreateDialogData();
	// The pictures CreateDialogData registers, in its order, as files under the image folder.
	static std::vector<std::string> BuiltInPictureFiles();
	static int HasDialog(int chapter, int hand, int timing);
	// A new, started dialog, or null.
	static std::shared_ptr<TDialogOK> GetDialog(int chapter, int hand, int timing, const TBuilder& builder,
	                                            int skipHint);
	static std::shared_ptr<TDialogOK> GetCharacterMessageDialog(int chapter, int hand);
	static std::shared_ptr<TDialogOK> GetPreLevelDialog(int chapter, int hand);
	static std::shared_ptr<TDialogOK> GetMidLevelDialog(int chapter, int hand);
	static std::shared_ptr<TDialogOK> GetPostDuelDialog(int chapter, int hand);
	static std::shared_ptr<TDialogOK> GetPostLevelDialog(int chapter, int hand);
	static std::shared_ptr<TDialogOK> GetPostHandStartStoryDialog(int chapter, int hand);
	static std::shared_ptr<TDialogOK> GetStoryItemDialog(int chapter, int hand);
	static std::shared_ptr<TDialogOK> GetShopLevelDialog(int chapter, int skipHint);
	static int HasShopLevelDialog(int chapter);
};

// The entries in the order added.
inline std::list<LevelDialogInfoPtr> levelDialogList;

// Whether a once-only message may show now: 1 the first time (the current profile's hint flag is then set, and the
// profile saved when `save` is set), 0 afterwards or without a current player to remember it.
int ShowHint(int hintID, int save);
