#pragma once
// The twelve HUD power-ups that worn abilities arm, one object of each kind in HUDPowerups by power-up number.
// So far only made at start-up; their targeting and effects come with the play screen.

#include <array>
#include <memory>

class THUDPowerup {
public:
	virtual ~THUDPowerup() = default;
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
