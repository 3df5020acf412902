#pragma once
// TLine: a segment with an optional colour, measured and drawn on its own.

#include "toolkit/Color.h"
#include "toolkit/Vector.h"

#include <memory>

class TLine final {
public:
	double sx = 0, sy = 0;
	double ex = 0, ey = 0;
	double length = 0;
	TColorPtr Color;

	static std::shared_ptr<TLine> Create(double sx, double sy, double ex, double ey);
	// From (x, y) to (x, y) + v.
	static std::shared_ptr<TLine> CreateFromVector(double x, double y, const TVector& v);
	// Stores the distance between the ends in `length`.
	int CalcLength();
	// (ey - sy) / (ex - sx), as TVector::CalcSlope for the segment's vector.
	double CalcSlope() const;
	int Draw(int lastPixel) const;
	std::shared_ptr<TVector> GetVector() const;
	void SetFromVector(const TVector& v, int x, int y);
};
