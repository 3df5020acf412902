// Drawing into a rendered texture and back to the screen.

#include "toolkit/RenderedTexture.h"

#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "tests/support/World.h"

namespace {

// The game is started first so that there is a recording renderer, whose target id tells where
// drawing goes; 0 is the screen.
class RenderedTextureTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
	}
};

TEST_F(RenderedTextureTest, DrawingGoesIntoTheTextureUntilRenderingStops) {
	// The last argument of 1 starts rendering at once, so the texture is the target before any
	// other call. Every frame number gives the one buffer.
	auto texture = TRenderedTexture::CreateRenderedTexture(256, 128, 1);
	ASSERT_TRUE(texture->GetBuffer());
	EXPECT_EQ(texture->GetBuffer()->width, 256);
	EXPECT_EQ(texture->Frame(3), texture->GetBuffer());
	EXPECT_EQ(plat::CurrentRecording()->TargetId(), texture->GetBuffer()->id);
	EXPECT_EQ(texture->ready, 0);
	texture->StopRendering(1, 1);
	EXPECT_EQ(plat::CurrentRecording()->TargetId(), 0u);
	EXPECT_EQ(texture->ready, 1);
	texture->SetBuffer(nullptr); // nothing to draw into: the screen stays the target
	EXPECT_EQ(plat::CurrentRecording()->TargetId(), 0u);
}

TEST_F(RenderedTextureTest, ATextureOfNoSizeHasNoPictureAndNeverBecomesTheTarget) {
	// A width of 0 leaves no buffer, so even the request to start rendering keeps the screen as
	// the target.
	auto texture = TRenderedTexture::CreateRenderedTexture(0, 64, 1);
	EXPECT_FALSE(texture->GetBuffer());
	EXPECT_EQ(plat::CurrentRecording()->TargetId(), 0u);
	auto later = TRenderedTexture::CreateRenderedTexture(32, 32, 0);
	EXPECT_EQ(plat::CurrentRecording()->TargetId(), 0u);
	later->SetBuffer(later->GetBuffer());
	EXPECT_EQ(plat::CurrentRecording()->TargetId(), later->GetBuffer()->id);
	// The first argument decides whether ready is set; with 0 the target is released but the
	// texture stays unready.
	later->StopRendering(0, 0);
	EXPECT_EQ(later->ready, 0);
}

} // namespace
