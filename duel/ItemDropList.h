#pragma once
// TItemDropList: The fixed loot table; empty until the resource loading fills it. So far only made at start-up.

#include <memory>

class TItemDropList final {};

inline std::shared_ptr<TItemDropList> ItemDropList;
