/*
 * Does 2D vector arithmetic in two styles: the Create functions, CalcNormal and CreateCopy return
 * new shared vectors, while the other operations change the vector they are called on. Rebound and
 * RotateAroundPoint are built from the simpler operations. There is no shared state, so calls need
 * no set order.
 */
#include "toolkit/Vector.h"

#include "platform/Graphics.h"
#include "shell/NumberHelpers.h"

#include <cmath>
#include <limits>

std::shared_ptr<TVector> TVector::Create(double x, double y) {
	auto vector = std::make_shared<TVector>();
	vector->x = x;
	vector->y = y;
	return vector;
}

std::shared_ptr<TVector> TVector::CreateFromPoints(double x1, double y1, double x2, double y2) {
	return Create(x2 - x1, y2 - y1);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsAdded(const TVector& a, const TVector& b) {
	return Create(a.x + b.x, a.y + b.y);
}

std::shared_ptr<TVector> TVector::CreateFromVectorScaled(const TVector& v, double s) {
	return Create(v.x * s, v.y * s);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsSubtracted(const TVector& a, const TVector& b) {
	return Create(b.x - a.x, b.y - a.y);
}

void TVector::AddVector(const TVector& v) {
	x += v.x;
	y += v.y;
}

double TVector::CalcLength() const {
	return std::sqrt(x * x + y * y);
}

std::shared_ptr<TVector> TVector::CalcNormal() const {
	return Create(-y, x);
}

double TVector::CalcSlope() const {
	if (x != 0) return y / x;
	if (y == 0) return 0;
	// Dividing by a zero x is avoided: (0, -2) gives minus infinity.
	return std::copysign(std::numeric_limits<double>::infinity(), y);
}

std::shared_ptr<TVector> TVector::CreateCopy() const {
	return Create(x, y);
}

void TVector::CopyFrom(const TVector& v) {
	x = v.x;
	y = v.y;
}

double TVector::DotProduct(const TVector& v) const {
	return x * v.x + y * v.y;
}

void TVector::Draw(double atX, double atY, int lastPixel) const {
	plat::DrawLine(static_cast<float>(atX), static_cast<float>(atY), static_cast<float>(atX + x),
	               static_cast<float>(atY + y), lastPixel != 0);
}

void TVector::Multiply(double s) {
	x *= s;
	y *= s;
}

void TVector::Normalise() {
	double length = CalcLength();
	// A zero vector has no direction, and dividing by its length would give NaN.
	if (length == 0) return;
	x /= length;
	y /= length;
}

// Takes away twice the part that points along the wall's normal: (3, 4) against a wall along (1,
// 0) has the normal (0, 1) and a dot product of 4, and becomes (3, -4). A zero wall leaves the
// vector unchanged.
void TVector::Rebound(const TVector& wall) {
	auto normal = wall.CalcNormal();
	normal->Normalise();
	double twice = 2 * normal->DotProduct(*this);
	x -= twice * normal->x;
	y -= twice * normal->y;
}

void TVector::Reverse() {
	x = -x;
	y = -y;
}

void TVector::Rotate(double angle) {
	double c = CosDegrees(angle), s = SinDegrees(angle);
	// The new x waits in a local because the line for y still needs the old one.
	double turnedX = x * c - y * s;
	y = x * s + y * c;
	x = turnedX;
}

// The centre must be a different object from this vector, since it is read again after this one
// has moved.
void TVector::RotateAroundPoint(double angle, const TVector& centre) {
	SubtractVector(centre);
	Rotate(angle);
	AddVector(centre);
}

void TVector::Scale(double s) {
	Multiply(s);
}

void TVector::SubtractVector(const TVector& v) {
	x -= v.x;
	y -= v.y;
}

void TAccuratePoint::Set(float x, float y) {
	X = x;
	Y = y;
}
