// The sprite per tick (movement, frame animation with its end reports, scale, rotation, glow), its hit and bounds
// tests, and what its drawing leaves in the recording backend.

#include "toolkit/Sprite.h"

#include "platform/Graphics.h"
#include "platform/RecordingRenderer.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "tests/support/TestImages.h"
#include "tests/support/World.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

#include <vector>

namespace {

// Speeds and lengths are checked tick by tick through the sprite's own Move and Manage calls, and
// drawing through the calls the recording renderer collects. The draw state is reset for each
// test, so that expected colours, scales and alphas start from the defaults.
class SpriteTest : public WorldTest {
protected:
	void SetUp() override {
		WorldTest::SetUp();
		StartGame();
		plat::ResetDrawState();
	}
	// The live list, which keeps growing with each draw until ClearCalls empties it; counts in a
	// test therefore include its earlier draws.
	static const std::vector<plat::RecordedCall>& Calls() { return plat::CurrentRecording()->Calls(); }

	// Runs the animation for `ticks` ticks; returns the frames in order with runs of one frame collapsed, and the
	// ticks on which the end callback came.
	struct Run {
		std::vector<int> frames;
		// Callbacks are the ticks on which AnimStoppedFunction ran, crossings those on which
		// ManageAnim returned nonzero. The two differ when a loop count runs out.
		std::vector<int> callbacks;
		std::vector<int> crossings;
	};
	static Run Animate(TSprite& sprite, int ticks) {
		Run run;
		// Declared outside the loop because the callback reads it to note the tick it came on.
		int tick = 0;
		sprite.AnimStoppedFunction = [&](TSprite&) {
			run.callbacks.push_back(tick);
			return 0;
		};
		for (tick = 1; tick <= ticks; tick++) {
			if (sprite.ManageAnim()) run.crossings.push_back(tick);
			// The frame is read after ManageAnim, so the first entry is the frame shown after one
			// tick.
			if (run.frames.empty() || run.frames.back() != sprite.frame) run.frames.push_back(sprite.frame);
		}
		return run;
	}
};

TEST_F(SpriteTest, MovePlacesFirstThenAddsGravityAndCarriesTheLabel) {
	auto sprite = TSprite::Create(nullptr, 100, 100);
	sprite->Label = TLabel::CreateSpecial("x", 10, 20, 0, 0, 0);
	sprite->dx = 2;
	sprite->dy = -1;
	sprite->ygravity = 0.5f;
	// The position takes the old speed, 100 - 1 = 99, and only then does gravity change dy to
	// -0.5. The label is shifted by the same distance rather than placed at the sprite.
	sprite->Move();
	EXPECT_FLOAT_EQ(sprite->x, 102);
	EXPECT_FLOAT_EQ(sprite->y, 99);
	EXPECT_FLOAT_EQ(sprite->dy, -0.5f);
	EXPECT_FLOAT_EQ(sprite->Label->X, 12);
	EXPECT_FLOAT_EQ(sprite->Label->Y, 19);

	// Half a tick scales both the movement and the gravity: y gains -0.5 * 0.5 and dy gains 0.5 *
	// 0.5.
	LogicDelta = 0.5f;
	sprite->Move();
	EXPECT_FLOAT_EQ(sprite->x, 103);
	EXPECT_FLOAT_EQ(sprite->y, 98.75f);
	EXPECT_FLOAT_EQ(sprite->dy, -0.25f);

	// The reference coordinates move instead of the position, and the label stays.
	LogicDelta = 1;
	sprite->StoreOriginalCoords();
	sprite->MoveOriginalCoords();
	EXPECT_FLOAT_EQ(sprite->ox, 105);
	EXPECT_FLOAT_EQ(sprite->x, 103);
	EXPECT_FLOAT_EQ(sprite->Label->X, 13);
}

// Rotation is in degrees clockwise, with 0 pointing up. As y grows downwards, going forward at 0
// makes y smaller, and 90 moves to the right.
TEST_F(SpriteTest, MoveForwardFollowsTheRotationFromStraightUp) {
	auto sprite = TSprite::Create(nullptr, 0, 0);
	sprite->speed = 2;
	sprite->Rotation = 90;
	sprite->MoveForward();
	EXPECT_NEAR(sprite->x, 2, 1e-5);
	EXPECT_NEAR(sprite->y, 0, 1e-5);
	sprite->Rotation = 0;
	sprite->MoveForward();
	EXPECT_NEAR(sprite->y, -2, 1e-5);
}

// Four frames over 100 ms (20 ticks): whichever way the clock runs, the frames play first to last (last to first
// with reverse), and every wrap reports.
TEST_F(SpriteTest, FrameAnimationPlaysItsFramesAndReportsEachWrap) {
	const struct {
		int dir, reverse;
		std::vector<int> frames;
	} cases[] = {
	    {0, 0, {0, 1, 2, 3, 0, 1, 2, 3, 0}},
	    {1, 0, {0, 1, 2, 3, 0, 1, 2, 3, 0}},
	    {0, 1, {3, 2, 1, 0, 3, 2, 1, 0, 3}},
	    {1, 1, {3, 2, 1, 0, 3, 2, 1, 0, 3}},
	};
	for (const auto& c : cases) {
		TSprite sprite;
		// Each of the four frames gets 20 / 4 = 5 ticks. Over 40 ticks there are two wraps, and
		// the one on tick 40 already shows the first frame again, which is the ninth entry.
		sprite.SetupAnim(4, 100, c.dir, c.reverse, 0, 0, 1);
		EXPECT_EQ(sprite.AnimLength, 20);
		const Run run = Animate(sprite, 40);
		EXPECT_EQ(run.frames, c.frames) << "dir " << c.dir << " reverse " << c.reverse;
		EXPECT_EQ(run.callbacks, (std::vector<int>{20, 40})) << "dir " << c.dir << " reverse " << c.reverse;
		EXPECT_EQ(run.crossings, run.callbacks);
	}
}

TEST_F(SpriteTest, ASingleFrameNeverAnimates) {
	TSprite sprite;
	// With one frame there is nothing to step, so even the clock must stand still and no end may
	// be reported.
	sprite.SetupAnim(1, 100, 0, 0, 0, 0, 1);
	const float start = sprite.AnimCounter;
	EXPECT_EQ(sprite.ManageAnim(), 0);
	EXPECT_EQ(sprite.AnimCounter, start);
	// StopAnim shows the still frame again.
	sprite.SetupAnim(4, 100, 0, 0, 0, 0, 1);
	sprite.StopAnim();
	EXPECT_EQ(sprite.ManageAnim(), 0);
	EXPECT_EQ(sprite.FramesTotal, 1);
}

TEST_F(SpriteTest, ALoopCountWrapsThenParksAndReportsEveryLaterCrossing) {
	TSprite sprite;
	sprite.SetupAnim(4, 100, 0, 0, 0, 0, 1);
	// The wrap on tick 20 uses the first of the two loops. Tick 40 uses the last, switching Loop
	// off and reporting a crossing without a callback. From then on the clock is parked at its
	// end, and every tick reports both.
	sprite.LoopCount = 2;
	const Run run = Animate(sprite, 42);
	EXPECT_EQ(run.callbacks, (std::vector<int>{20, 41, 42}));
	EXPECT_EQ(run.crossings, (std::vector<int>{20, 40, 41, 42}));
	EXPECT_EQ(sprite.Loop, 0);
	EXPECT_EQ(sprite.frame, 3);

	// Without a loop the animation parks on its last frame at once.
	TSprite once;
	once.SetupAnim(4, 100, 1, 0, 0, 0, 0);
	// With looping off there is no wrap to use up, so the callback already comes on tick 20 and on
	// each tick after it.
	const Run single = Animate(once, 22);
	EXPECT_EQ(single.callbacks, (std::vector<int>{20, 21, 22}));
	EXPECT_EQ(once.frame, 3);
}

// A ping-pong clock bounces between the ends without any callback and shows both end frames, whichever direction it
// was set up with.
TEST_F(SpriteTest, PingPongBouncesBetweenBothEndsWithoutCallbacks) {
	for (int dir : {0, 1}) {
		TSprite sprite;
		sprite.SetupAnim(4, 100, dir, 0, 0, 1, 1);
		int reversals = 0, lastReverse = sprite.AnimReverse;
		std::vector<int> seen(4, 0);
		sprite.AnimStoppedFunction = [](TSprite&) -> int {
			ADD_FAILURE() << "ping-pong called back";
			return 0;
		};
		// One sweep takes about 20 ticks, so 200 ticks allow some ten reversals; eight leaves room
		// for a tick spent at each turn. The counter must stay above 0 and at most at its length,
		// or the frame worked out from it could fall outside the four.
		for (int tick = 1; tick <= 200; tick++) {
			sprite.ManageAnim();
			EXPECT_GT(sprite.AnimCounter, 0) << "dir " << dir;
			EXPECT_LE(sprite.AnimCounter, sprite.AnimLength) << "dir " << dir;
			if (sprite.AnimReverse != lastReverse) reversals++;
			lastReverse = sprite.AnimReverse;
			// Frames are counted only after the first 40 ticks, so that the starting position
			// alone cannot account for an end frame being seen.
			if (tick > 40) seen[static_cast<size_t>(sprite.frame)]++;
		}
		EXPECT_GE(reversals, 8) << "dir " << dir;
		EXPECT_GT(seen[0], 0) << "dir " << dir;
		EXPECT_GT(seen[3], 0) << "dir " << dir;
	}
}

TEST_F(SpriteTest, ScaleRotationAndGlowAdvancePerTick) {
	TSprite sprite;
	// A second scale of 0 means the same as the first, not a height of nothing.
	sprite.SetScaleXY(2, 0);
	EXPECT_EQ(sprite.ScaleX, 2);
	EXPECT_EQ(sprite.ScaleY, 2);

	// The 10 is milliseconds, or two ticks. The third call must change nothing: 2 + 2 * 0.5 = 3
	// and 2 - 2 * 0.25 = 1.5.
	sprite.SetupScale(0.5f, -0.25f, 10);
	for (int i = 0; i < 3; i++)
		sprite.ManageScale();
	EXPECT_FLOAT_EQ(sprite.ScaleX, 3);
	EXPECT_FLOAT_EQ(sprite.ScaleY, 1.5f);

	// A looping rotation is kept within the circle, so one degree back from 0 is 359.
	sprite.SetupRotation(-1, 0, 1, 0);
	sprite.ManageRotation();
	EXPECT_FLOAT_EQ(sprite.Rotation, 359);
	sprite.RotationLoop = 0;
	// Two ticks of 10 degrees are added to 359, and the other three calls do nothing.
	sprite.SetupRotation(10, 10, 0, 0);
	for (int i = 0; i < 5; i++)
		sprite.ManageRotation();
	EXPECT_FLOAT_EQ(sprite.Rotation, 379) << "a timed rotation stops after its ticks and does not wrap";

	// The glow falls from 0.05 to 0.03 and 0.01, and is then pinned at the lower limit instead of
	// going negative.
	sprite.SetGlow(2, 0.05f, 0.02f, 0, 1);
	for (int i = 0; i < 5; i++)
		sprite.ManageGlow();
	EXPECT_EQ(sprite.Glow, 0);

	sprite.SetGlow(3, 0, 90, 0.2f, 0.6f);
	sprite.ManageGlow();
	EXPECT_NEAR(sprite.Glow, 0.6f, 1e-5) << "a quarter turn of the pulse reaches the top";
	// Another 90 degrees makes half a turn, where the pulse is back at its lower limit.
	sprite.ManageGlow();
	EXPECT_NEAR(sprite.Glow, 0.2f, 1e-5);
}

// A centred picture of 100 x 50 reaches 50 pixels to each side of x, so at -50 its right edge just
// touches 0 and still counts as inside; half a pixel more is out. Without centring the same edge
// is at x + 100, so the limit is -100 on the left and 1920 on the right.
TEST_F(SpriteTest, OutOfBoundsCountsTheEdgesAsInside) {
	const struct {
		int mid;
		float x, y;
		int out;
	} cases[] = {
	    {1, -50, 500, 0},  {1, -50.5f, 500, 1},  {1, 1970, 500, 0}, {1, 1970.5f, 500, 1},
	    {1, 900, -25, 0},  {1, 900, 1105.5f, 1}, {0, -100, 500, 0}, {0, -100.5f, 500, 1},
	    {0, 1920, 500, 0}, {0, 1920.5f, 500, 1}, {0, 900, -50, 0},  {0, 900, 1080.5f, 1},
	};
	for (const auto& c : cases) {
		auto sprite = TSprite::Create(TestImage(100, 50, c.mid), c.x, c.y);
		EXPECT_EQ(sprite->OutOfBounds(), c.out) << "mid " << c.mid << " at " << c.x << ", " << c.y;
	}
	// A sprite without a picture is tested as a single point.
	auto bare = TSprite::Create(nullptr, 0, 0);
	EXPECT_EQ(bare->OutOfBounds(), 0);
	bare->x = -0.5f;
	EXPECT_EQ(bare->OutOfBounds(), 1);
}

TEST_F(SpriteTest, HitTestsUseTheBoxWhileThereIsOneElseThePicture) {
	// The centred picture covers 150 to 249 across and 75 to 124 down; the far edges, 250 and 125,
	// belong to the outside.
	auto sprite = TSprite::Create(TestImage(100, 50, 1), 200, 100);
	EXPECT_EQ(sprite->CollideWithPixel(150, 75), 1);
	EXPECT_EQ(sprite->CollideWithPixel(249, 124), 1);
	EXPECT_EQ(sprite->CollideWithPixel(250, 100), 0);
	EXPECT_EQ(sprite->CollideWithPixel(200, 125), 0);
	EXPECT_EQ(sprite->CollideWithPixel(149.4f, 80), 0);

	// The box is where the sprite was when it was made.
	sprite->CalcBoundingBox();
	sprite->x = 500;
	EXPECT_EQ(sprite->CollideWithPixel(150, 75), 1);
	EXPECT_EQ(sprite->CollideWithPixel(500, 100), 0);

	auto corner = TSprite::Create(TestImage(100, 50, 0), 200, 100);
	EXPECT_EQ(corner->CollideWithPixel(200, 100), 1);
	EXPECT_EQ(corner->CollideWithPixel(199, 100), 0);
}

// The limits allow for half the centred picture: 0 + 50 on the left, 1080 - 25 = 1055 at the
// bottom and 1920 - 50 = 1870 on the right. MoveRight applies them itself, so even a huge speed
// cannot carry the sprite off.
TEST_F(SpriteTest, BoundsCheckKeepsTheWholePictureOnTheScreen) {
	auto sprite = TSprite::Create(TestImage(100, 50, 1), -30, 2000);
	sprite->BoundsCheck();
	EXPECT_EQ(sprite->x, 50);
	EXPECT_EQ(sprite->y, 1055);
	sprite->xspeed = 4000;
	sprite->MoveRight();
	EXPECT_EQ(sprite->x, 1870);
}

TEST_F(SpriteTest, DrawPutsTheShadowUnderThePictureAndRestoresTheState) {
	auto sprite = TSprite::Create(TestImage(40, 20, 1), 300, 200);
	sprite->SetShadow(1, 4, 6, 0.5f);
	sprite->Color = TColor::Create(10, 20, 30);
	sprite->Alpha = 0.5f;
	sprite->SetScaleXY(2, 0);
	sprite->BaseScaleX = 1.5f;
	sprite->Rotation = 45;
	sprite->Draw();

	ASSERT_EQ(Calls().size(), 2u);
	const auto& shadow = Calls()[0].call;
	EXPECT_EQ(shadow.kind, plat::DrawKind::Image);
	// The shadow's offset is added in screen pixels, neither scaled nor rotated with the sprite:
	// 300 + 4 and 200 + 6.
	EXPECT_FLOAT_EQ(shadow.x, 304);
	EXPECT_FLOAT_EQ(shadow.y, 206);
	EXPECT_EQ(shadow.state.red + shadow.state.green + shadow.state.blue, 0);
	// The shadow's strength is multiplied by the sprite's, 0.5 * 0.5, so that it fades together
	// with the sprite.
	EXPECT_FLOAT_EQ(shadow.state.alpha, 0.25f);
	const auto& picture = Calls()[1].call;
	EXPECT_FLOAT_EQ(picture.x, 300);
	EXPECT_EQ(picture.state.red, 10);
	EXPECT_EQ(picture.state.blue, 30);
	EXPECT_FLOAT_EQ(picture.state.alpha, 0.5f);
	// The base scale multiplies the sprite's own, 2 * 1.5 = 3; the height has no base scale set
	// and stays at 2.
	EXPECT_FLOAT_EQ(picture.state.scaleX, 3);
	EXPECT_FLOAT_EQ(picture.state.scaleY, 2);
	EXPECT_FLOAT_EQ(picture.state.rotation, 45);

	// Anything drawn afterwards relies on these being back at their defaults, as the draw state is
	// global.
	float sx, sy;
	plat::GetScale(sx, sy);
	int r, g, b;
	plat::GetColor(r, g, b);
	EXPECT_EQ(sx * sy, 1);
	EXPECT_EQ(plat::GetRotation(), 0);
	EXPECT_EQ(plat::GetAlpha(), 1);
	EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(SpriteTest, DrawRoundsOffsetsAndPicksTheAnimationFrame) {
	auto sprite = TSprite::Create(TestImage(40, 20, 0, 4), 10.4f, 20.6f);
	sprite->UseOffset = 1;
	sprite->offx = 0.3f;
	sprite->RoundCoords = 1;
	sprite->ImageFrame = 2;
	sprite->Draw();
	ASSERT_EQ(Calls().size(), 1u);
	// The offset is added before rounding: 10.4 + 0.3 = 10.7 gives 11, whereas rounding first
	// would have given 10.
	EXPECT_FLOAT_EQ(Calls()[0].call.x, 11);
	EXPECT_FLOAT_EQ(Calls()[0].call.y, 21);
	EXPECT_EQ(Calls()[0].call.frame, 2);

	sprite->SetupAnim(4, 100, 1, 0, 0, 0, 1);
	// At five ticks a frame, 11 ticks reach the third frame, number 2.
	for (int i = 0; i < 11; i++)
		sprite->ManageAnim();
	sprite->visible = 0;
	sprite->Draw();
	EXPECT_EQ(Calls().size(), 1u) << "an invisible sprite draws nothing";
	sprite->visible = 1;
	sprite->Draw();
	EXPECT_EQ(Calls().back().call.frame, 2);
}

// The light pass draws additively at the glow's strength, in the given picture; a glow that has faded to 0 still
// draws its pass while the mode stays.
TEST_F(SpriteTest, GlowDrawsALightPassAfterThePicture) {
	auto sprite = TSprite::Create(TestImage(40, 20, 1), 300, 200);
	auto halo = TestImage(80, 60, 1);
	// The strength goes into the colour channels, 0.5 * 255 rounded to 128, and the blue factor of
	// 0 removes that channel. The halo stands in for this one draw only, so afterwards the blend
	// is normal and no alternative picture is left set.
	sprite->DrawLight(0.5f, 1, 1, 0, halo);
	ASSERT_EQ(Calls().size(), 1u);
	EXPECT_EQ(Calls()[0].call.imageId, halo->image->id);
	EXPECT_EQ(Calls()[0].call.state.blend, plat::LIGHTBLEND);
	EXPECT_EQ(Calls()[0].call.state.red, 128);
	EXPECT_EQ(Calls()[0].call.state.blue, 0);
	EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
	EXPECT_EQ(sprite->AlternativeImage, nullptr);

	// The list is emptied so that the picture and its light pass are calls 0 and 1.
	plat::CurrentRecording()->ClearCalls();
	sprite->SetGlow(2, 0, 0.1f, 0, 1);
	sprite->Draw();
	ASSERT_EQ(Calls().size(), 2u);
	EXPECT_EQ(Calls()[1].call.state.blend, plat::LIGHTBLEND);
	// At strength 0 the pass is black, which adds nothing on the screen but is still a call.
	EXPECT_EQ(Calls()[1].call.state.red, 0);
}

TEST_F(SpriteTest, KillReleasesTheAttachedSpriteAndTheBox) {
	auto sprite = TSprite::Create(TestImage(10, 10), 0, 0);
	auto carried = TSprite::Create(TestImage(10, 10), 0, 0);
	carried->CalcBoundingBox();
	sprite->AttachedSprite = carried;
	sprite->CalcBoundingBox();
	sprite->dx = 3;
	// The attached sprite is moved by its carrier's speed, not its own.
	sprite->MoveAttachedSprite();
	EXPECT_EQ(carried->x, 3);
	// Kill must reach the attached sprite before the link to it is dropped, which is why its box
	// is gone as well.
	sprite->Kill();
	EXPECT_EQ(sprite->AttachedSprite, nullptr);
	EXPECT_EQ(sprite->BoundingBox, nullptr);
	EXPECT_EQ(carried->BoundingBox, nullptr) << "the attached sprite was killed too";
}

} // namespace
