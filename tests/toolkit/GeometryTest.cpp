// Vectors and segments: their arithmetic, and what the segment and the colour leave in the drawing state.

#include "toolkit/Line.h"
#include "toolkit/Vector.h"

#include "platform/RecordingRenderer.h"
#include "tests/support/World.h"

#include <cmath>
#include <limits>

namespace {

// Components are compared within 1e-9, because results of turning and normalising, such as 0.6 and
// 0.8, have no exact binary form.
void ExpectVector(const TVector& v, double x, double y) {
	EXPECT_NEAR(v.x, x, 1e-9);
	EXPECT_NEAR(v.y, y, 1e-9);
}

TEST(Vector, TurnsReflectsAndMeasures) {
	auto v = TVector::Create(1, 0);
	v->Rotate(90);
	ExpectVector(*v, 0, 1);
	ExpectVector(*TVector::Create(1, 0)->CalcNormal(), 0, 1);

	auto ball = TVector::Create(1, 1);
	// The argument is the direction of the surface, not its normal: the part of the vector along
	// it is kept and the part across it is reversed, so (1, 1) against a level surface gives (1,
	// -1).
	ball->Rebound(*TVector::Create(1, 0));
	ExpectVector(*ball, 1, -1);
	auto sideways = TVector::Create(1, 1);
	// The length of the surface vector does not matter: (0, 3) acts as (0, 1) would.
	sideways->Rebound(*TVector::Create(0, 3));
	ExpectVector(*sideways, -1, 1);

	// The first vector is taken from the second: 4 - 1 = 3 and 5 - 1 = 4, a 3-4-5 triangle of
	// length 5.
	auto between = TVector::CreateFromVectorsSubtracted(*TVector::Create(1, 1), *TVector::Create(4, 5));
	ExpectVector(*between, 3, 4);
	EXPECT_DOUBLE_EQ(between->CalcLength(), 5);
	between->Normalise();
	ExpectVector(*between, 0.6, 0.8);

	auto point = TVector::Create(2, 1);
	// The offset from the centre, (1, 0), becomes (-1, 0) after half a turn, which puts the point
	// at (0, 1).
	point->RotateAroundPoint(180, *TVector::Create(1, 1));
	ExpectVector(*point, 0, 1);

	ExpectVector(*TVector::CreateFromPoints(1, 2, 4, 8), 3, 6);
	ExpectVector(*TVector::CreateFromVectorsAdded(*TVector::Create(1, 2), *TVector::Create(3, 4)), 4, 6);
	ExpectVector(*TVector::CreateFromVectorScaled(*TVector::Create(1, -2), 3), 3, -6);
	EXPECT_DOUBLE_EQ(TVector::Create(2, 3)->DotProduct(*TVector::Create(4, -1)), 5);
}

TEST(Vector, DegenerateVectorsGiveFiniteOrSignedAnswers) {
	auto zero = TVector::Create(0, 0);
	// Dividing by a length of 0 would give NaN, so a zero vector has to come through unchanged.
	zero->Normalise();
	ExpectVector(*zero, 0, 0);
	EXPECT_EQ(zero->CalcSlope(), 0);
	// A vertical vector has an infinite slope with the sign of y, while the zero vector above
	// gives 0.
	EXPECT_EQ(TVector::Create(0, 2)->CalcSlope(), std::numeric_limits<double>::infinity());
	EXPECT_EQ(TVector::Create(0, -2)->CalcSlope(), -std::numeric_limits<double>::infinity());
	EXPECT_DOUBLE_EQ(TVector::Create(2, 3)->CalcSlope(), 1.5);
}

TEST_F(WorldTest, LineMeasuresItselfAndDrawsInItsColour) {
	auto line = TLine::CreateFromVector(10, 20, *TVector::Create(3, 4));
	// The return value is always 0 here; the result, the root of 9 + 16, is left in the length
	// field.
	EXPECT_EQ(line->CalcLength(), 0);
	EXPECT_DOUBLE_EQ(line->length, 5);
	EXPECT_DOUBLE_EQ(line->CalcSlope(), 4.0 / 3.0);
	ExpectVector(*line->GetVector(), 3, 4);
	// The end point is the start plus the vector: 5 - 1 = 4 and 6 + 2 = 8. The vector comes first
	// here, unlike in CreateFromVector.
	line->SetFromVector(*TVector::Create(-1, 2), 5, 6);
	EXPECT_DOUBLE_EQ(line->ex, 4);
	EXPECT_DOUBLE_EQ(line->ey, 8);

	line->Color = TColor::Create(10, 20, 30, 0.5f);
	plat::CurrentRecording()->ClearCalls();
	line->Draw(1);
	const auto& calls = plat::CurrentRecording()->Calls();
	ASSERT_EQ(calls.size(), 1u);
	EXPECT_EQ(calls[0].call.kind, plat::DrawKind::Line);
	EXPECT_EQ(calls[0].call.state.green, 20);
	EXPECT_FLOAT_EQ(calls[0].call.state.alpha, 0.5f);
	int r, g, b;
	plat::GetColor(r, g, b);
	// With channels of at most 255 the sum reaches 765 only when all three are full, so this
	// checks for white.
	EXPECT_EQ(r + g + b, 3 * 255);
	EXPECT_EQ(plat::GetAlpha(), 1.0f);
}

TEST_F(WorldTest, ColoursApplyMultiplyAndRestore) {
	auto color = TColor::Create(200, 100, 50, 0.5f);
	// Each channel is scaled by the other's share of 255: 100 x 128 / 255 is about 50.2 and is
	// kept as 50. Alpha stays at 0.5.
	color->MultiplyByColour(*TColor::Create(255, 128, 0));
	int r, g, b;
	float a;
	color->GetFull(r, g, b, a);
	EXPECT_EQ(r, 200);
	EXPECT_EQ(g, 50);
	EXPECT_EQ(b, 0);
	EXPECT_EQ(a, 0.5f);

	color->Apply();
	auto current = TColor::GetCurrentColorAndAlpha();
	EXPECT_EQ(current->G, 50);
	EXPECT_EQ(current->Alpha, 0.5f);
	// GetCurrentColor does not pick up the drawing alpha, which is still 0.5 at this point.
	EXPECT_EQ(TColor::GetCurrentColor()->Alpha, 1.0f);
	TColor::Restore();
	plat::GetColor(r, g, b);
	EXPECT_EQ(r + g + b, 3 * 255);
	EXPECT_EQ(plat::GetAlpha(), 1.0f);

	TColor copy;
	copy.Copy(*color);
	// The copy carries an alpha of 0.5, yet only its colour reaches the drawing state.
	copy.ApplyNoAlpha();
	EXPECT_EQ(TColor::GetCurrentColor()->R, 200);
	EXPECT_EQ(plat::GetAlpha(), 1.0f);
}

} // namespace
