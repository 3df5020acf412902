#pragma once
// TPlayer: The hero and the run state of the hand being played. So far only made at start-up.

#include <memory>

class TPlayer final {};

inline std::shared_ptr<TPlayer> Player;
