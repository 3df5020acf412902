#pragma once
// The twelve HUD power-ups that worn abilities arm, one object of each kind in HUDPowerups by power-up number.
// So far only made at start-up, with the flag the cards read; their targeting and effects come with the power-ups.

#include "shell/SoundBank.h"

#include <array>
#include <memory>

class TAbility;

class THUDPowerup {
public:
	virtual ~THUDPowerup() = default;

	// 1 while the power-up is at work on the table.
	int isActive = 0;
	// The ability that fired the power-up last.
	std::shared_ptr<TAbility> LinkedAbility;

	// The power-up fires when it is not at work and has a move on the table: 1, else "InvalidClick" and 0. So far
	// every power-up has a move and firing starts nothing; their targeting and effects come with the power-ups.
	virtual int HasValidMove() { return 1; }
	virtual int OnClicked() { return 0; }
	virtual int CheckIsClicked(int, int) {
		if (isActive || !HasValidMove()) {
			PlayNamedSound("InvalidClick", 1.0f, 0.0f);
			return 0;
		}
		OnClicked();
		return 1;
	}

	// A played card charges no power-up: the abilities charge themselves.
	static int ChargeAllPowerups() { return 0; }
};

class TShuffleHUD final : public THUDPowerup {};
class TRemoveCardHUD final : public THUDPowerup {};
class TRemoveRandomHUD final : public THUDPowerup {};
class TChangeNumberHUD final : public THUDPowerup {};
class TCreateGoldHUD final : public THUDPowerup {};
class TCreateJokerHUD final : public THUDPowerup {};
class THammerHUD final : public THUDPowerup {};
class TRemoveRandom2HUD final : public THUDPowerup {};
class TRemoveSuitHUD final : public THUDPowerup {};
class TChangeSuitHUD final : public THUDPowerup {};
class TRemoveStackHUD final : public THUDPowerup {};
class TCrystalBallHUD final : public THUDPowerup {};

inline std::array<std::shared_ptr<THUDPowerup>, 12> HUDPowerups;
