#pragma once
// TTutorial: the tutorial tips that card events trigger (global Tutorial). So far it answers that no tip is on
// screen and the cards' requests for hints show nothing; the tips themselves come with the tutorial.

#include <memory>
#include <string>

class TCard;
class TCollectibleCard;

class TTutorial final {
public:
	// The tip that belongs to the card, or null.
	std::shared_ptr<void> FindCardTip(const TCard&) const { return nullptr; }
	int IsVisible() const { return 0; }
	int FadeCardTips() { return 0; }
	int FadeTips(int) { return 0; }
	int Clear() { return 0; }
	int Manage() { return 0; }
	int Draw() { return 0; }
	int ShowChapter1Arrow() { return 0; }
	int ShowSpecialCardTip(const std::string&, const std::string&, const std::shared_ptr<TCard>&) { return 0; }
	int ShowWildcardTip(int, int, const std::shared_ptr<TCard>&) { return 0; }
	int ShowUndoTip() { return 0; }
	int ShowKeyArrow(const std::shared_ptr<TCard>&) { return 0; }
	// The first-time hints beside a weapon that has just charged.
	int ShowAttackTip(const std::shared_ptr<TCollectibleCard>&) { return 0; }
	int ShowDefenseTip(const std::shared_ptr<TCollectibleCard>&) { return 0; }
	// The pre-duel panel's hints: its Duel button, the enemy's stats panel and the Equip button.
	int ShowDuelButtonTip() { return 0; }
	int ShowStatsPanelTip() { return 0; }
	int ShowEquipButtonTip(int, int, int, int, int) { return 0; }
};

inline std::shared_ptr<TTutorial> Tutorial;
