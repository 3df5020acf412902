/*
 * Keeps the tutorial's tips and arrows in two fixed arrays, each packed from index 0 with its own
 * count. The Create methods append, Manage steps every entry and closes the gaps left by finished
 * ones, and the draw, fade and find methods walk the entries below the count. Those walks use the
 * pointers without testing them, so no slot below a count may be null. Other code asks for a tip
 * by its tag or by the card it belongs to.
 */
#include "table/Tutorial.h"

#include "duel/Inventory.h"
#include "platform/Graphics.h"
#include "shell/FileHelpers.h"
#include "shell/Fonts.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/SaveData.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/TipArrow.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int ParchmentR = 55, ParchmentG = 20, ParchmentB = 9;
// The tip pictures' frame, with the shadow under it, takes about the outer 18 pixels of the picture; the body keeps
// a strip of parchment inside that, and a few pixels under the header.
constexpr int TipTextInset = 26, TipHeaderGap = 6;

// Removes the entries whose step reports them closed and packs the rest from index 0.
template <typename T, typename Step>
int Pack(std::array<std::shared_ptr<T>, TTutorial::MAX_TIPS>& items, int& count, Step step) {
	// kept never runs ahead of i, so packing in place does not overwrite an entry still to be
	// read. With the first of three closed, entry 1 moves to 0, entry 2 to 1, slot 2 is emptied
	// and the count becomes 2.
	int kept = 0;
	for (int i = 0; i < count; ++i) {
		auto item = items[static_cast<size_t>(i)];
		if (!item || step(*item)) {
			if (item) item->Kill();
			continue;
		}
		items[static_cast<size_t>(kept++)] = item;
	}
	// The slots past the kept ones still point at moved or closed entries and would keep them
	// alive.
	for (int i = kept; i < count; ++i) items[static_cast<size_t>(i)] = nullptr;
	count = kept;
	return 0;
}

template <typename T>
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
	// The sizes are compared first because std::equal reads as many characters from b as a has.
	return a.size() == b.size() &&
	       std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

} // namespace

// Judged by whether ability 505 is worn at the time of the call; no save or no inventory counts as
// not worn.
int TTutorial::CardsWereRemovedAtStart() const {
	return SaveData && SaveData->inventory && SaveData->inventory->IsWearingAbility(505) ? 1 : 0;
}

// Also resets the record of which tips were shown. ClearTips alone leaves those flags standing.
int TTutorial::Clear() {
	GoalCompleteShown = NearlyDoneShown = RainbowTipShown = MagicTipShown = 0;
	Item1TipShown = Item2TipShown = SkillNodeTipShown = 0;
	StockCardTipShown = ZeroTipShown = NineArrowShown = AttackTipShown = DefendTipShown = 0;
	return ClearTips();
}

// Entries are killed before they are released, because others can still hold them: a tip keeps its
// arrow in associatedArrow, and the Create methods hand the pointers out.
int TTutorial::ClearTips() {
	for (auto& tip : Tips)
		if (tip) tip->Kill();
	for (auto& arrow : TipArrows)
		if (arrow) arrow->Kill();
	Tips.fill(nullptr);
	TipArrows.fill(nullptr);
	TipsCount = TipArrowsCount = CurrentTip = 0;
	PrintDebugLine("CLEAR TIPS");
	return 0;
}

int TTutorial::SetImages() {
	// A tip whose picture is missing is simply not drawn.
	auto find = [](const char* name) { return ImageBank ? ImageBank->Find(name, 1) : nullptr; };
	ArrowSmallImage = find("ArrowSmall");
	ArrowUpImage = find("UpArrow");
	ArrowDownImage = find("DownArrow");
	ArrowLeftImage = find("LeftArrow");
	ArrowRightImage = find("RightArrow");
	TipWithCloseImage = find("TipWithClose");
	TipWithNoCloseImage = find("TipWithNoClose");
	return 0;
}

std::shared_ptr<TDynamicTip> TTutorial::CreateDynamicTip(const std::string& header, const std::string& text, int x,
                                                         int y, int timeLimit, int closeable, const std::string& tag,
                                                         const std::shared_ptr<void>& tagObject) {
	// With the array full no tip is made, so callers have to expect null.
	if (TipsCount >= MAX_TIPS) return nullptr;
	const int headerWidth = TipWithCloseImage ? TipWithCloseImage->w - 128 : 300;
	auto tip = TDynamicTip::Create(closeable ? TipWithCloseImage : TipWithNoCloseImage, static_cast<float>(x),
	                               static_cast<float>(y), headerWidth, 395, timeLimit, closeable, tag);
	// Ties the tip to an object such as a card; FindCardTip, FadeCardTips and the two partial
	// draws go by it.
	tip->tagObject = tagObject;
	tip->imageIsMidhandled = 1;
	tip->textR = ParchmentR;
	tip->textG = ParchmentG;
	tip->textB = ParchmentB;
	tip->SetHeaderFont(FontTutorialHeader, 1);
	tip->SetHeaderText(header, -62);
	tip->SetFont(FontGUISmall, 1);
	tip->SetText(text, 34, 0);
	// The number of wrapped lines is known only after SetText, so the offset is chosen here. Up to
	// three lines keep the small GUI font; four or more go to the second stage.
	const size_t n = tip->_textWrapped.size();
	if (n <= 2) tip->_textYOffset = -17;
	else if (n == 3) tip->_textYOffset = -33;
	else {
		// Long bodies move to the story font and tighter lines.
		tip->SetFont(FontStory, 1);
		tip->SetText(text, 30, 0);
		// Counted again, since the other font wraps the text differently: a body of four lines may
		// now take three.
		const size_t m = tip->_textWrapped.size();
		tip->_textYOffset = m == 3 ? -26 : -40;
		// Five lines get tighter spacing and a raised header; six or more also get their own draw
		// width and still tighter lines.
		if (m == 5) {
			tip->SetText(text, 28, -52);
			tip->_headerTextYOffset = -70;
		} else if (m >= 6) {
			tip->_textDrawWidth = 385;
			tip->SetText(text, 25, -60);
			tip->_headerTextYOffset = -75;
		}
	}
	// The steps above were drawn for a story font smaller than the small GUI font; ours is the larger one, so a long
	// body set by them would run into the header and the frame. What still does not stand clear is fitted.
	tip->KeepTextInside(TipTextInset, TipHeaderGap);
	tip->SetFade(1, 0.04f, 0.04f);
	// The tip goes in at the old count, which then grows by one, so the entries stay without gaps.
	Tips[static_cast<size_t>(TipsCount++)] = tip;
	return tip;
}

std::shared_ptr<TTipArrow> TTutorial::CreateDynamicTipArrow(const std::shared_ptr<TGameImage>& image, int x, int y,
                                                            int timeLimit, const std::string& text, int directionX,
                                                            int directionY, int) {
	if (TipArrowsCount >= MAX_TIPS) return nullptr;
	auto arrow = TTipArrow::Create(image, static_cast<float>(x), static_cast<float>(y), timeLimit);
	arrow->SetFade(1, 0.04f, 0.04f);
	arrow->SetFont(FontGUI, 1);
	// The text gets the picture's width less 20 pixels, or 0 when there is no picture.
	arrow->SetText(text, image ? image->w - 20 : 0, 6, 1);
	arrow->SetBounce(15, 1.0f, directionX, directionY);
	TipArrows[static_cast<size_t>(TipArrowsCount++)] = arrow;
	return arrow;
}

int TTutorial::CreateDynamicTipWrapper(TTipData& data) {
	// The arrow is made first so that the tip can be linked to it. Either can appear alone: no
	// arrow picture means no arrow, an empty text means no tip.
	std::shared_ptr<TTipArrow> arrow;
	if (data.arrowType)
		arrow = CreateDynamicTipArrow(data.arrowType, data.arrowX, data.arrowY, data.timeLimit, data.arrowText,
		                              data.arrowDirectionX, data.arrowDirectionY, data.tipGlow);
	if (!data.theText.empty()) {
		auto tip = CreateDynamicTip(data.theHeaderText, data.theText, data.tipX, data.tipY, data.timeLimit,
		                            data.closeable, data.tag, data.card);
		if (tip) tip->associatedArrow = arrow;
	}
	// The tip now holds the card itself. Dropping it here keeps data from holding the card any
	// longer and from tying it to a later tip made from the same data.
	data.card = nullptr;
	return 0;
}

int TTutorial::Manage() {
	ManageTips();
	return ManageTipArrows();
}

int TTutorial::ManageTips() {
	return Pack(Tips, TipsCount, [](TDynamicTip& tip) { return tip.Logic() == 1; });
}

// An arrow also goes once it is no longer visible, whereas a hidden tip stays until its Logic
// returns 1.
int TTutorial::ManageTipArrows() {
	return Pack(TipArrows, TipArrowsCount, [](TTipArrow& arrow) { return arrow.Logic() == 1 || !arrow.visible; });
}

int TTutorial::Draw() {
	DrawTips();
	return DrawTipArrows();
}

int TTutorial::DrawTips(int) {
	for (int i = 0; i < TipsCount; ++i) Tips[static_cast<size_t>(i)]->Draw();
	return 0;
}

int TTutorial::DrawTipArrows() {
	for (int i = 0; i < TipArrowsCount; ++i) TipArrows[static_cast<size_t>(i)]->Draw();
	return 0;
}

// Draws the tips that can be closed or are tied to an object. DrawNoCloseTips tests the exact
// opposite, so the two passes together draw each tip once.
int TTutorial::DrawClosableTips() {
	for (int i = 0; i < TipsCount; ++i) {
		auto& tip = *Tips[static_cast<size_t>(i)];
		if (tip.CanClose() || tip.tagObject) tip.Draw();
	}
	return 0;
}

int TTutorial::DrawNoCloseTips() {
	for (int i = 0; i < TipsCount; ++i) {
		auto& tip = *Tips[static_cast<size_t>(i)];
		if (!tip.CanClose() && !tip.tagObject) tip.Draw();
	}
	return 0;
}

// Only starts the fade; the tips stay in the array until ManageTips sees them finished.
int TTutorial::FadeCardTips() {
	for (int i = 0; i < TipsCount; ++i) {
		auto& tip = *Tips[static_cast<size_t>(i)];
		if (tip.tagObject) tip.StartFadeOut();
	}
	return 0;
}

// With all at 1 every tip fades, otherwise only those that can be closed. The arrows fade in both
// cases.
int TTutorial::FadeTips(int all) {
	for (int i = 0; i < TipsCount; ++i) {
		auto& tip = *Tips[static_cast<size_t>(i)];
		if (all == 1 || tip.CanClose()) tip.StartFadeOut();
	}
	for (int i = 0; i < TipArrowsCount; ++i) TipArrows[static_cast<size_t>(i)]->StartFadeOut();
	return 0;
}

// Compares addresses, so it finds the tip of this very card object and not of an equal one.
std::shared_ptr<TDynamicTip> TTutorial::FindCardTip(const TCard& card) const {
	for (int i = 0; i < TipsCount; ++i)
		if (Tips[static_cast<size_t>(i)]->tagObject.get() == static_cast<const void*>(&card)) return Tips[static_cast<size_t>(i)];
	return nullptr;
}

// Ignores case and returns the first match, which is the oldest tip since new ones are appended.
std::shared_ptr<TDynamicTip> TTutorial::FindTag(const std::string& tag) const {
	for (int i = 0; i < TipsCount; ++i)
		if (EqualsIgnoringCase<char>(Tips[static_cast<size_t>(i)]->tag, tag)) return Tips[static_cast<size_t>(i)];
	return nullptr;
}

int TTutorial::ShowsTableLesson() const {
	return FindTag("basics") || FindTag("zero") ? 1 : 0;
}

// Covers the table lessons and the "stock" tip as well, so it holds whenever ShowsTableLesson
// does.
int TTutorial::HoldsBackButtons() const {
	return ShowsTableLesson() || FindTag("stock") ? 1 : 0;
}

int TTutorial::ShowsWeaponTip() const {
	return FindTag("attack card") || FindTag("defense card") ? 1 : 0;
}

// Goes by each tip's visible flag, not by the count, so tips that are present but hidden give 0;
// arrows are not considered.
int TTutorial::IsVisible() const {
	for (int i = 0; i < TipsCount; ++i)
		if (Tips[static_cast<size_t>(i)]->visible) return 1;
	return 0;
}
