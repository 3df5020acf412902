#pragma once
// TSaveData: The campaign progress kept inside the current profile. So far only made at start-up.

#include <memory>

class TSaveData final {};

inline std::shared_ptr<TSaveData> SaveData;
