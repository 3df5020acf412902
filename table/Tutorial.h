#pragma once
// TTutorial: the tutorial tips (global Tutorial): parchment boxes with a header and a body from the text table,
// usually with a bouncing arrow at what they talk about, shown when the player first meets a situation (the first
// hand, a playable stock card, a zero on the foundation, a special card under the pointer, a charged weapon, the
// pre-duel panel, the shop, the skill tree, the chapter map). It owns the tips on screen, fades them when the
// player acts and draws them. The boxes and arrows are kept in two small arrays; a request beyond them is dropped
// rather than written past their end. Keeping the tips lives in Tutorial.cpp, the tips themselves in
// TutorialShow.cpp.

#include <array>
#include <memory>
#include <string>

class TCard;
class TCollectibleCard;
class TDynamicTip;
class TGameImage;
class TTipArrow;

// The description of one tip and its arrow, handed to CreateDynamicTipWrapper.
class TTipData final {
public:
	int closeable = 1;
	std::string theHeaderText;
	std::string theText;
	int tipX = 0, tipY = 0;
	int arrowX = 0, arrowY = 0;
	int arrowDirectionX = 0, arrowDirectionY = 0;
	std::string arrowText;
	std::shared_ptr<TGameImage> arrowType;
	std::string tag;
	std::shared_ptr<void> card;
	int timeLimit = 0;
	int tipGlow = 0;
};

class TTutorial final {
public:
	static constexpr int MAX_TIPS = 5;

	int CurrentTip = 0;
	std::array<std::shared_ptr<TDynamicTip>, MAX_TIPS> Tips;
	int TipsCount = 0;
	std::array<std::shared_ptr<TTipArrow>, MAX_TIPS> TipArrows;
	int TipArrowsCount = 0;
	int Item1TipShown = 0, Item2TipShown = 0, SkillNodeTipShown = 0;
	int GoalCompleteShown = 0, MagicTipShown = 0, NearlyDoneShown = 0, RainbowTipShown = 0;
	int StockCardTipShown = 0, ZeroTipShown = 0, NineArrowShown = 0, AttackTipShown = 0, DefendTipShown = 0;
	std::shared_ptr<TGameImage> ArrowSmallImage, ArrowUpImage, ArrowDownImage, ArrowLeftImage, ArrowRightImage;
	std::shared_ptr<TGameImage> TipWithCloseImage, TipWithNoCloseImage;

	// Keeping the tips (Tutorial.cpp).
	int CardsWereRemovedAtStart() const;
	int Clear();
	int ClearTips();
	// Null when the tip array is full.
	std::shared_ptr<TDynamicTip> CreateDynamicTip(const std::string& header, const std::string& text, int x, int y,
	                                              int timeLimit, int closeable, const std::string& tag,
	                                              const std::shared_ptr<void>& tagObject);
	// Null when the arrow array is full.
	std::shared_ptr<TTipArrow> CreateDynamicTipArrow(const std::shared_ptr<TGameImage>& image, int x, int y,
	                                                 int timeLimit, const std::string& text, int directionX,
	                                                 int directionY, int glow);
	int CreateDynamicTipWrapper(TTipData& data);
	int Draw();
	int DrawTipArrows();
	int DrawTips(int = 0);
	int DrawClosableTips();
	int DrawNoCloseTips();
	int FadeCardTips();
	int FadeTips(int all);
	std::shared_ptr<TDynamicTip> FindCardTip(const TCard& card) const;
	std::shared_ptr<TDynamicTip> FindTag(const std::string& tag) const;
	// 1 while the first hand's basics or zero tip shows: the table's own lesson, during which the stock and Space
	// wait.
	int ShowsTableLesson() const;
	// 1 while the basics, stock or zero tip shows: Undo and Refresh wait for the lesson too.
	int HoldsBackButtons() const;
	// 1 while a charged weapon's attack or defence tip shows: it stays through the plays until the weapon is used.
	int ShowsWeaponTip() const;
	int IsVisible() const;
	int Manage();
	int ManageTipArrows();
	int ManageTips();
	int SetImages();

	// The tips (TutorialShow.cpp).
	int ShowAttackTip(const std::shared_ptr<TCollectibleCard>& card);
	int ShowDefenseTip(const std::shared_ptr<TCollectibleCard>& card);
	int ShowChapter1Arrow();
	int ShowDuelButtonTip();
	int ShowEquipButtonTip(int withBody, int, int, int, int noHeader);
	int ShowInfoTip() { return 0; }
	int ShowKeyArrow(const std::shared_ptr<TCard>& card);
	int ShowLevelStartTip();
	int ShowItem1Tip();
	int ShowItem2Tip();
	int ShowMapNodeArrow(int x, int y);
	int ShowNineArrow();
	int ShowRefreshButtonTip();
	int ShowSkillNodeTip();
	int ShowSpecialCardTip(const std::string& headerKey, const std::string& bodyKey, const std::shared_ptr<TCard>& card);
	int ShowStatsPanelTip();
	int ShowStockTip();
	int ShowUndoTip();
	int ShowWildcardTip(int joker, int mouseOver, const std::shared_ptr<TCard>& card);
	int ShowZeroTip();

private:
	int ShowArrowOnly(const std::shared_ptr<TGameImage>& image, int x, int y, int directionX, int directionY);
	// The attack or defence tip beside a weapon that has just charged, once in a hand.
	int ShowWeaponTip(const std::shared_ptr<TCollectibleCard>& card, int& shown, const std::string& keys,
	                  const std::string& tag);
};

inline std::shared_ptr<TTutorial> Tutorial;
