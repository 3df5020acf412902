// The window's icon on the SDL backend, headless: given before the display opens or while it is open, every window
// the backend opens shows it, the one a reopen makes as well.

#include "platform/Graphics.h"
#include "platform/WindowProbe.h"

#include <gtest/gtest.h>

namespace {

class WindowIconTest : public ::testing::Test {
protected:
	void SetUp() override { plat::UseSdlBackend(); }
	void TearDown() override {
		plat::EndGraphics();
		plat::SetWindowIcon(nullptr);
	}
	static plat::PixmapPtr Mark() { return std::make_shared<plat::Pixmap>(16, 8, plat::ARGB(255, 200, 160, 40)); }
};

TEST_F(WindowIconTest, EveryWindowOpenedShowsTheIconGivenBeforeOrWhileOpen) {
	const plat::PixmapPtr before = Mark();
	plat::SetWindowIcon(before);
	ASSERT_TRUE(plat::Graphics(64, 48)) << "no headless window (SDL_VIDEODRIVER=offscreen)";
	EXPECT_EQ(plat::detail::ShownIcon(), before) << "a window opened after the icon was given";
	ASSERT_TRUE(plat::Graphics(80, 60));
	EXPECT_EQ(plat::detail::ShownIcon(), before) << "the window a reopen makes";

	const plat::PixmapPtr whileOpen = Mark();
	plat::SetWindowIcon(whileOpen);
	EXPECT_EQ(plat::detail::ShownIcon(), whileOpen) << "the open window";
	plat::EndGraphics();
	EXPECT_FALSE(plat::detail::ShownIcon()) << "no display";
	ASSERT_TRUE(plat::Graphics(64, 48));
	EXPECT_EQ(plat::detail::ShownIcon(), whileOpen) << "a window opened after it was changed";
}

} // namespace
