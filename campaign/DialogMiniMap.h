#pragma once
// TDialogMiniMap: the hands of one chapter as dots on the chapter's picture. A click on an open hand picks it
// (close result 1, selectedNodeID the hand); the close button and Esc close with 1 and no hand; with a chapter in
// progress "Restart Chapter" asks for confirmation and, once confirmed, closes with 2.

#include "table/Player.h"
#include "toolkit/DialogOK.h"

#include <list>

class TDialogYesNo;
class TIntObject;
class TMapNodeList;

class TDialogMiniMap final : public TDialogOK {
public:
	std::shared_ptr<TMapNodeList> mapNodes;
	int chapter = 0;
	// The hand chosen, -1 none.
	int selectedNodeID = -1;
	// The restart confirmation while it is open.
	std::shared_ptr<TDialogYesNo> YesNoDialog;

	static std::shared_ptr<TDialogMiniMap> Create(const std::string& text,
	                                              const std::shared_ptr<TGameImage>& background, int width,
	                                              int height, int left, const std::string& buttonName);
	int Manage() override;
	int Draw() override;
	int Kill() override;
	static int AnimateUnlockedNodes(TDialog& dialog);
	static int CloseFunc(TDialog& dialog);
	int Load(int chapterNumber);
};
