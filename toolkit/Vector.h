#pragma once
// TVector: a 2D vector of doubles with in-place arithmetic (angles in degrees, y pointing down the screen); the
// overlap tests of rotated rectangles, card drawing and the rotation of card groups use it. TAccuratePoint: a point
// of floats, as the node maps keep their node positions.

#include <memory>

class TVector final {
public:
	double x = 0;
	double y = 0;

	static std::shared_ptr<TVector> Create(double x, double y);
	// From the first point to the second.
	static std::shared_ptr<TVector> CreateFromPoints(double x1, double y1, double x2, double y2);
	static std::shared_ptr<TVector> CreateFromVectorsAdded(const TVector& a, const TVector& b);
	static std::shared_ptr<TVector> CreateFromVectorScaled(const TVector& v, double s);
	// b - a: from a to b.
	static std::shared_ptr<TVector> CreateFromVectorsSubtracted(const TVector& a, const TVector& b);

	void AddVector(const TVector& v);
	double CalcLength() const;
	// This vector turned by 90 degrees: (-y, x).
	std::shared_ptr<TVector> CalcNormal() const;
	// y / x; a vertical vector gives an infinity of y's sign, the zero vector 0.
	double CalcSlope() const;
	std::shared_ptr<TVector> CreateCopy() const;
	void CopyFrom(const TVector& v);
	double DotProduct(const TVector& v) const;
	// A line from (x, y) to (x, y) + this in the current colour.
	void Draw(double x, double y, int lastPixel) const;
	void Multiply(double s);
	// The zero vector stays as it is.
	void Normalise();
	// Reflects off a wall running along the given vector.
	void Rebound(const TVector& wall);
	void Reverse();
	void Rotate(double angle);
	void RotateAroundPoint(double angle, const TVector& centre);
	void Scale(double s);
	void SubtractVector(const TVector& v);
};
using TVectorPtr = std::shared_ptr<TVector>;

class TAccuratePoint final {
public:
	float X = 0, Y = 0;

	void Set(float x, float y);
};
