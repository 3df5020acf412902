#pragma once
// TCollectibleCardList: The library of item definitions with the per-chapter gear list; empty until the resource
// loading fills it. So far only made at start-up, with stand-ins for the filling that the item catalogue brings.

#include <memory>

class TCollectibleCardList final {
public:
	// Stand-ins: the item templates and the gear handed out per chapter come with the item catalogue.
	int Fill() { return 0; }
	int FillGearPerChapterList() { return 0; }
};

inline std::shared_ptr<TCollectibleCardList> CollectibleCardList;
