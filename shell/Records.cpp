/*
 * Builds the small shared records and finds integer pairs by ID with a linear search.
 */
#include "shell/Records.h"

std::shared_ptr<TPoint> TPoint::Create(int x, int y) {
	auto point = std::make_shared<TPoint>();
	point->Set(x, y);
	return point;
}

void TPoint::Set(int x, int y) {
	X = x;
	Y = y;
}

std::shared_ptr<TIntObject> TIntObject::Create(int value) {
	auto object = std::make_shared<TIntObject>();
	object->value = value;
	return object;
}

std::shared_ptr<TIntPairObject> TIntPairObject::Create(int id, int value) {
	auto pair = std::make_shared<TIntPairObject>();
	pair->ID = id;
	pair->value = value;
	return pair;
}

std::shared_ptr<TIntPairObject> TIntPairObjectList::FindObjectByID(int id) const {
	// The map is ordered by its text key, so of several pairs with one ID the smallest key wins;
	// null entries are skipped.
	for (const auto& [key, pair] : pairs)
		if (pair && pair->ID == id) return pair;
	return nullptr;
}

int TIntPairObjectList::FindValueByID(int id) const {
	auto pair = FindObjectByID(id);
	// A stored value of -1 looks the same as a missing ID.
	return pair ? pair->value : -1;
}
