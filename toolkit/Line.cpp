/*
 * Keeps a line as two end points and takes length and slope from a vector made afresh from their
 * difference.
 */
#include "toolkit/Line.h"

#include "platform/Graphics.h"

std::shared_ptr<TLine> TLine::Create(double sx, double sy, double ex, double ey) {
	auto line = std::make_shared<TLine>();
	line->sx = sx;
	line->sy = sy;
	line->ex = ex;
	line->ey = ey;
	return line;
}

std::shared_ptr<TLine> TLine::CreateFromVector(double x, double y, const TVector& v) {
	return Create(x, y, x + v.x, y + v.y);
}

// Refreshes the stored length; moving an end does not, so call it again after a change.
int TLine::CalcLength() {
	length = GetVector()->CalcLength();
	return 0;
}

double TLine::CalcSlope() const {
	return GetVector()->CalcSlope();
}

int TLine::Draw(int lastPixel) const {
	// Without a colour the line is drawn in the current drawing state, which is then left as it
	// is.
	if (Color) Color->Apply();
	plat::DrawLine(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex), static_cast<float>(ey),
	               lastPixel != 0);
	if (Color) TColor::Restore();
	return 1;
}

std::shared_ptr<TVector> TLine::GetVector() const {
	return TVector::Create(ex - sx, ey - sy);
}

void TLine::SetFromVector(const TVector& v, int x, int y) {
	sx = x;
	sy = y;
	ex = x + v.x;
	ey = y + v.y;
}
