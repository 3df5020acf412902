#pragma once
// TItemDropList: The fixed loot table; empty until the resource loading fills it. So far only made at start-up, with
// stand-ins for the filling and the loot messages that the loot table brings.

#include <memory>

class TItemDropList final {
public:
	// Stand-ins: the table's rows and the level messages of its drops come with the loot table.
	int Fill() { return 0; }
	int CreateDialogs() { return 0; }
};

inline std::shared_ptr<TItemDropList> ItemDropList;
