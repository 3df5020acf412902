#pragma once
// TCollectibleCardList: The library of item definitions with the per-chapter gear list; empty until the resource
// loading fills it. So far only made at start-up.

#include <memory>

class TCollectibleCardList final {};

inline std::shared_ptr<TCollectibleCardList> CollectibleCardList;
