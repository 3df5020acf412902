#pragma once
// A 2D vector of doubles (angles in degrees, y pointing down the screen). Only what the shell's geometry helpers
// need is here so far; the vector arithmetic joins it with the rest of the toolkit's geometry.

#include <memory>

class TVector final {
public:
	double x = 0;
	double y = 0;

	static std::shared_ptr<TVector> Create(double x, double y) {
		auto vector = std::make_shared<TVector>();
		vector->x = x;
		vector->y = y;
		return vector;
	}
};
using TVectorPtr = std::shared_ptr<TVector>;
