// The drop shadow: as the global text shadow, and as the black it draws a shadow picture in.

#include "toolkit/Shadow.h"

#include "platform/Graphics.h"
#include "shell/DrawHelpers.h"
#include "tests/support/World.h"

namespace {

TEST_F(WorldTest, ShadowBecomesTheTextShadowAndTheShadowDrawingState) {
	auto shadow = TShadow::Create(3, 4, 0.25f);
	shadow->ApplyToText();
	EXPECT_EQ(TextShadowX, 3.0f);
	EXPECT_EQ(TextShadowY, 4.0f);
	EXPECT_EQ(TextShadowAlpha, 0.25f);

	shadow->Apply();
	int r, g, b;
	plat::GetColor(r, g, b);
	EXPECT_EQ(r + g + b, 0);
	EXPECT_EQ(plat::GetAlpha(), 0.25f);
	shadow->Restore();
	plat::GetColor(r, g, b);
	EXPECT_EQ(r + g + b, 3 * 255);
	EXPECT_EQ(plat::GetAlpha(), 1.0f);

	TShadow copy;
	copy.Copy(*shadow);
	EXPECT_EQ(copy.Y, 4.0f);
	EXPECT_EQ(copy.Alpha, 0.25f);
}

} // namespace
