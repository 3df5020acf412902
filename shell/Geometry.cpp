/*
 * Decides whether rectangles overlap and where segments meet, by plain arithmetic with no state
 * kept between calls. The rotated test turns both rectangles into corners, looks for a crossing
 * pair of edges, and only when there is none asks whether a corner of the smaller lies in the
 * larger. The crossing test also guards the function that computes the crossing point.
 */
#include "shell/Geometry.h"

#include <array>
#include <cmath>

namespace {

constexpr double DEGREES = 3.14159265358979323846 / 180.0;

struct Corner {
	double x, y;
};

// Top-left, top-right, bottom-right, bottom-left, each turned about the centre.
std::array<Corner, 4> Corners(double cx, double cy, double w, double h, double angle) {
	// With y growing downwards a positive angle turns clockwise: at 90 degrees the corner (50,
	// -70) goes to (70, 50) about the centre.
	double c = std::cos(angle * DEGREES), s = std::sin(angle * DEGREES);
	std::array<Corner, 4> corners{{{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}};
	for (Corner& corner : corners) {
		double dx = corner.x, dy = corner.y;
		corner = {cx + dx * c - dy * s, cy + dx * s + dy * c};
	}
	return corners;
}

// Whether the segments cross, on the same arithmetic as SegmentIntersection but without making the point.
bool SegmentsCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
	// d is 0 for parallel segments, even when they lie on each other. Otherwise t and u are the
	// fractions along the first and second segment: (0,0)-(10,0) and (4,-2)-(4,6) give d = 80, t =
	// 0.4, u = 0.25.
	double d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
	if (d == 0) return false;
	double t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d;
	double u = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / d;
	return !(t < 0 || t > 1 || u < 0 || u > 1);
}

} // namespace

int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
	return x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
}

int PointInRotatedRect(float px, float py, float cx, float cy, float w, float h, float angle) {
	double dx = px - cx, dy = py - cy;
	double c = std::cos(angle * DEGREES), s = std::sin(angle * DEGREES);
	// Turns the point back by the angle, so that an upright test about the origin is enough.
	double u = c * dx + s * dy;
	double v = -s * dx + c * dy;
	return -w / 2.0 <= u && u < w / 2.0 && -h / 2.0 <= v && v < h / 2.0;
}

int RotatedRectsOverlap(float x1, float y1, float w1, float h1, float angle1, float x2, float y2, float w2, float h2,
                        float angle2) {
	auto a = Corners(x1, y1, w1, h1, angle1);
	auto b = Corners(x2, y2, w2, h2, angle2);
	for (int i = 0; i < 4; i++) {
		for (int j = 0; j < 4; j++) {
			const Corner &a1 = a[i], &a2 = a[(i + 1) % 4], &b1 = b[j], &b2 = b[(j + 1) % 4];
			if (SegmentsCross(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y)) return 1;
		}
	}
	// No edges cross: one can only lie wholly inside the other, and only inside a larger one.
	double area1 = static_cast<double>(w1) * h1, area2 = static_cast<double>(w2) * h2;
	// Identical rectangles in the same place never get here: their neighbouring edges meet at a
	// corner, with t = 1 and u = 0.
	if (area1 == area2) return 0;
	if (area1 > area2) {
		for (const Corner& corner : b)
			if (PointInRotatedRect(static_cast<float>(corner.x), static_cast<float>(corner.y), x1, y1, w1, h1, angle1))
				return 1;
	} else {
		for (const Corner& corner : a)
			if (PointInRotatedRect(static_cast<float>(corner.x), static_cast<float>(corner.y), x2, y2, w2, h2, angle2))
				return 1;
	}
	return 0;
}

TVectorPtr SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
	if (!SegmentsCross(x1, y1, x2, y2, x3, y3, x4, y4)) return nullptr;
	// The divisor cannot be 0 here, as SegmentsCross has already turned parallel segments away.
	double t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / ((x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3));
	return TVector::Create(x1 + t * (x2 - x1), y1 + t * (y2 - y1));
}
