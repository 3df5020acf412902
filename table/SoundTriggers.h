#pragma once
// TSoundTriggers: Sounds that many cards can request in one tick, played once at the end of the tick. So far only made
// at start-up.

#include <memory>

class TSoundTriggers final {};

inline std::shared_ptr<TSoundTriggers> SoundTriggers;
