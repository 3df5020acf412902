#pragma once
// The twelve HUD power-ups that worn abilities arm, one object of each kind in HUDPowerups by power-up number. A
// charged ability links itself to its power-up and asks it to start; a targeted power-up then waits (armed, with its
// picture beside the pointer) for a click on a card, the others start at once. Each plays its effect recipe, and the
// recipes call the power-up back when a projectile lands; the power-up then changes the cards and finally lets the
// level check whether the hand is over. The base (HUDPowerup.cpp), the removals (HUDPowerupRemovals.cpp), the
// card changes (HUDPowerupChanges.cpp) and the shuffle and crystal ball (HUDPowerupShuffle.cpp) are split by theme.

#include "shell/Records.h"

#include <array>
#include <list>
#include <memory>

class TAbility;
class TCard;
class TGameImage;
class TParticle;

class THUDPowerup : public std::enable_shared_from_this<THUDPowerup> {
public:
	virtual ~THUDPowerup() = default;

	// The ability that armed the power-up; null while idle.
	std::shared_ptr<TAbility> LinkedAbility;
	// The picture beside the pointer while a targeted power-up waits for its card.
	std::shared_ptr<TGameImage> CursorImage;
	float HUDGlowFactor = 0;
	int HintWobble = 0;
	int CurrentCharge = 0;
	// 1 from the click until it finishes or is cancelled.
	int isActive = 0;
	int mouseOver = 0;
	// Vertical slide-in offset of the HUD intro.
	float offsetY = 1000.0f;

	// A played card charges no power-up: the abilities charge themselves.
	static int ChargeAllPowerups() { return 0; }
	static int HUDPowerupIsActive();
	static int DeactivateAll();

	// Starts the power-up (1) when it is idle and has a valid move; otherwise "InvalidClick" and 0.
	virtual int CheckIsClicked(int x, int y);
	// A click on a valid target card (targeted power-ups); 1 when it was taken.
	virtual int Activate(const std::shared_ptr<TCard>& card, int x, int y);
	// The hero cancels the armed power-up: the ability gets its charge back.
	virtual int Deselect();
	virtual int Finish();
	virtual int GetPowerLevel() { return 1; }
	virtual int HasValidMove();
	virtual int IsAvailable() { return 1; }
	virtual int OnClicked() { return 0; }
	virtual int Reset();
	virtual int SetHintWobble(int flag);
	virtual int SetIntroY(float y);
	virtual int Update(float delta);
	virtual int UpdateGlow(float delta);

protected:
	// Targeted power-ups: armed with the crosshair beside the pointer.
	int ArmTargeted();
	// The opening and closing steps of a targeted Activate: the crosshair mark, the stake sound, and undo and input
	// blocked until the power-up finishes.
	void BeginActivate(int x, int y, int markMs);
	void EndActivate();
	// The picture of the ability that armed the power-up, for its effects.
	std::shared_ptr<TGameImage> AbilityImage() const;
	std::shared_ptr<THUDPowerup> Self() { return shared_from_this(); }
	// No input block and no card moving (when checked), and a card in play of the kinds asked for.
	static int InputIsFree();
	// A card taken off the table by a power-up: no combo, unblocking what it covered, falling off.
	static void TakeOffCard(const std::shared_ptr<TCard>& card, int recordValue);
	// A sound at a random pitch (1 +- 0.1), panned to the card's place.
	static void PlayPitched(const char* name, const std::shared_ptr<TCard>& card);
	// The mask of a bow burnt or struck off by a power-up, thrown towards the middle of the screen.
	static void ThrowMask(const std::shared_ptr<TCard>& card);
	static void CheckLevelEnd();
	// Adds the delta to a stage timer; true (and the timer back at 0) when the stage of that length is over.
	static bool StageEnded(float& timer, float delta, int lengthMs);
};

// The power-ups that wait, armed with the crosshair, for a click on a card in play.
class TTargetedPowerup : public THUDPowerup {
public:
	int HasValidMove() override { return HasValidMoveCore(1); }
	int OnClicked() override { return ArmTargeted(); }
	// No input block and no card moving (when asked), and a plain card in play.
	virtual int HasValidMoveCore(int checkBlocks);
};

class TShuffleHUD final : public THUDPowerup {
public:
	static constexpr int STAGE_LENGTH = 1400, STAGE_COUNT = 2;
	int m_Active = 0;
	float m_CurrentCentX = 0, m_CurrentCentY = 0, m_SpinAngle = 0;
	int m_SpiralDir = 0;
	int m_Stage = 0;
	float m_StageTimer = 0;
	std::list<std::shared_ptr<TCard>> spinnable;
	// Shuffles in a row that left no valid play.
	int invalidPlayCount = 0;

	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int Finish() override;
	int HasValidMove() override;
	int OnClicked() override;
	int Reset() override;
	int Update(float delta) override;
	int Randomize();
	int RandomizeCore();
	int SpinCards(float factor);
};

class TRemoveCardHUD final : public TTargetedPowerup {
public:
	int arrowsLeft = 0, arrowsInAir = 0, arrowWasWasted = 0;

	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int Finish() override;
	int OnClicked() override;
	int ParticleHitCard(const std::shared_ptr<TCard>& card);
	int DropArrow();
	int HasValidMoveCore(int checkBlocks) override;
	int RevertArrow();
	int WasteArrow();
	// The flight time of the thrown picture for a click at (x, y).
	static int MarkLength(int x, int y);
};

// The two random removals differ only in their size, sound, activation effect and start delay.
class TRemoveRandomBase : public THUDPowerup {
public:
	static constexpr int STAGE_LENGTH = 550;
	int m_Active = 0, m_PowerSize = 0, m_Stage = 0, m_StageCount = 0;
	float m_StageTimer = 0, m_delay = 0;
	std::list<std::shared_ptr<TCard>> targets;

	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int Finish() override;
	int HasValidMove() override;
	int Reset() override;
	int Update(float delta) override;
	int CalcTargets();
	int FinishNoLevelEndCheck();
	int RemoveBurnedCard(const std::shared_ptr<TCard>& card, const std::shared_ptr<TParticle>& particle);
	int StartStage();

protected:
	virtual int StageCountOnClick() const = 0;
	virtual int StartDelayMs() const = 0;
	virtual void PlayActivation() = 0;
	int OnClicked() override;
};

class TRemoveRandomHUD final : public TRemoveRandomBase {
protected:
	int StageCountOnClick() const override { return 2; }
	int StartDelayMs() const override { return 200; }
	void PlayActivation() override;
};

class TRemoveRandom2HUD final : public TRemoveRandomBase {
protected:
	int StageCountOnClick() const override { return 4; }
	int StartDelayMs() const override { return 0; }
	void PlayActivation() override;
};

class TChangeNumberHUD final : public TTargetedPowerup {
public:
	int m_Stage = 0;
	float m_StageTimer = 0;
	std::shared_ptr<TCard> selectedCard;
	int invalidPlayCount = 0;

	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int Update(float delta) override;
};

class TCreateGoldHUD final : public TTargetedPowerup {
public:
	int m_Stage = 0;
	float m_StageTimer = 0;
	std::shared_ptr<TCard> selectedCard;

	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int Update(float delta) override;
};

class TCreateJokerHUD final : public TTargetedPowerup {
public:
	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int ParticleHitCard(const std::shared_ptr<TCard>& card);
};

class THammerHUD final : public TTargetedPowerup {
public:
	static constexpr int RADIUS = 220;

	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int ParticleHitCard(const std::shared_ptr<TCard>& card);
};

class TRemoveSuitHUD final : public TTargetedPowerup {
public:
	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int ParticleDone(const std::shared_ptr<TCard>& card);
};

class TChangeSuitHUD final : public TTargetedPowerup {
public:
	static constexpr int STAGE_LENGTH = 300;
	int m_Active = 0, m_Stage = 0, m_StageCount = 0;
	float m_StageTimer = 0;
	std::list<std::shared_ptr<TCard>> targets;
	int targetSuit = 0;

	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int Finish() override;
	int Reset() override;
	int Update(float delta) override;
	// The playable cards not of targetSuit, in random order.
	int CalcTargets();
	int ParticleHitCard(const std::shared_ptr<TCard>& card);
	int HasValidMoveCore(int checkBlocks) override;
	int StartStage();
};

class TRemoveStackHUD final : public TTargetedPowerup {
public:
	static constexpr int STAGE_LENGTH = 400;
	int m_Active = 0, m_Stage = 0, m_StageCount = 0;
	float m_StageTimer = 0;
	std::list<std::shared_ptr<TCard>> targets;

	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int Finish() override;
	int Reset() override;
	int Update(float delta) override;
	int FinishNoLevelEndCheck();
	int ParticleHitCard(const std::shared_ptr<TCard>& card);
	int StartStage(const std::shared_ptr<TCard>& card);
};

class TCrystalBallHUD final : public THUDPowerup {
public:
	int m_Stage = 0;
	float m_StageTimer = 0;

	int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
	int HasValidMove() override;
	int OnClicked() override;
	int Update(float delta) override;
	int HasValidMoveCore(int checkBlocks);
};

inline std::array<std::shared_ptr<THUDPowerup>, 12> HUDPowerups;

// A place on the HUD where a power-up could be shown, and whether it is usable there.
class THUDPowerInfo final {
public:
	TPoint pos;
	int valid = 0;
};

std::shared_ptr<THUDPowerInfo> CreateHUDPowerInfo(int x, int y, int valid);
// 1 when any entry of the list is valid.
int AnyHUDPowerInfoValid(const std::list<std::shared_ptr<THUDPowerInfo>>& list);
