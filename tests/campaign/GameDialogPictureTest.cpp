// The campaign's larger dialogs drawn on the headless SDL renderer after the real start-up: the difficulty
// choice, the mini-map, the more-games list, the picture and expanded messages and the goals. Each panel stands
// inside the screen with its buttons on it; the pictures are kept beside the tests' build for a look.

#include "campaign/GameDialogs.h"

#include "campaign/ChooseModeDialog.h"
#include "campaign/DialogGoals.h"
#include "campaign/DialogMiniMap.h"
#include "campaign/DialogMoreGames.h"
#include "duel/CollectibleCardList.h"
#include "duel/Weapon.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/ResourceLoading.h"
#include "table/SaveData.h"
#include "tests/support/SdlPicture.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/GameText.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"

namespace {

class GameDialogPictureTest : public SdlPictureTest {
protected:
	// The dialog arrived, drawn over a plain dark screen and read back.
	static plat::PixmapPtr Draw(TDialog& dialog, const std::string& name) {
		for (int i = 0; i < 100 && dialog.Transitioning; i++) dialog.Manage();
		// The pointer rests on the first button, as a player's would.
		const auto& first = dialog.Menu->Buttons.back();
		Game->Mouse->x = static_cast<int>(first->x) + 20;
		Game->Mouse->y = static_cast<int>(first->y) + 20;
		dialog.Manage();
		plat::SetClsColor(40, 40, 60);
		plat::Cls();
		dialog.Draw();
		auto picture = plat::GrabBackBuffer();
		if (picture) plat::SavePixmapPNG(*picture, KARNWYTH_GAME_DIR "/../dialog-" + name + ".png");
		return picture;
	}
	// Three of the catalogue's weapons as the hero would get them.
	static std::vector<std::shared_ptr<TCollectibleCard>> LootCards() {
		std::vector<std::shared_ptr<TCollectibleCard>> cards;
		for (int id : {TCollectibleCard::ID_MELEE1, TCollectibleCard::ID_FIRE1, TCollectibleCard::ID_ICE1})
			if (auto weapon = std::dynamic_pointer_cast<TWeapon>(CollectibleCardList->GetTemplate(id, 1)))
				cards.push_back(TWeapon::CreateWeapon(*weapon, 1, 0, ""));
		return cards;
	}
};

TEST_F(GameDialogPictureTest, TheLargerDialogsLieOnTheScreenWithTheirButtons) {
	SaveData->hand = 2;
	std::vector<std::pair<std::shared_ptr<TDialog>, std::string>> dialogs = {
	    {CreateChooseModeDialog(GameText->FindString("Choose Difficulty"),
	                            GameText->FindString("Choose Difficulty Dialog")),
	     "mode"},
	    {CreateMiniMapDialog(1), "minimap"},
	    {CreateMoreGamesDialog(), "moregames"},
	    {CreatePictureDialog("", GameText->FindString("ShopMessage2"), "Default", ""), "shop"},
	    {CreateExpandedMessageDialog(GameText->FindString("StoryItemFoundHeader100"),
	                                 GameText->FindString("StoryItemFoundText100"), "Hint_Bomb", ""),
	     "expanded"},
	    {CreateGoalsDialog(-1), "goals"},
	    {CreateLootDialogOf(GameText->FindString("Item Drop Header"), "", "", LootCards()), "loot"}};
	for (const auto& [dialog, name] : dialogs) {
		auto picture = Draw(*dialog, name);
		ASSERT_TRUE(picture) << name;
		EXPECT_GE(dialog->x, 0) << name;
		EXPECT_GE(dialog->y, 0) << name;
		EXPECT_LE(dialog->x + dialog->w, VirtualWidth) << name;
		EXPECT_LE(dialog->y + dialog->h, VirtualHeight) << name;
		for (const auto& button : dialog->Menu->Buttons) {
			EXPECT_GE(button->x, static_cast<float>(dialog->x)) << name << " " << button->name;
			EXPECT_LE(button->y + static_cast<float>(button->h), static_cast<float>(dialog->y + dialog->h))
			    << name << " " << button->name;
		}
		dialog->Kill();
	}
	SaveData->hand = 0;
}

} // namespace
