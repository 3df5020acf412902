// Pictures and sounds decoded ahead on the worker threads: the loaders get the same pixels and samples as from their
// own decoding, once, whichever way the file was spelled; files never named, not decodable or dropped are decoded
// (or refused) by the loader itself as before.

#include "platform/DecodePool.h"

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

using plat::test::TempDir;

class DecodePoolTest : public ::testing::Test {
protected:
	void SetUp() override { plat::DropPrefetchedPixmaps(); }
	void TearDown() override { plat::DropPrefetchedPixmaps(); }

	// A picture of its own colours per index, written as PNG.
	std::string Picture(int index) {
		plat::Pixmap pixmap(7 + index, 5);
		for (int y = 0; y < pixmap.height; ++y)
			for (int x = 0; x < pixmap.width; ++x)
				pixmap.Set(x, y, plat::ARGB(255 - x, index * 20, y * 30, x * 10));
		const std::string path = dir.File("Pic" + std::to_string(index) + ".png");
		EXPECT_TRUE(plat::SavePixmapPNG(pixmap, path));
		return path;
	}

	TempDir dir;
};

TEST_F(DecodePoolTest, LoadersTakeTheDecodedPixelsOnceAndMatchTheirOwnDecoding) {
	std::vector<std::string> paths;
	for (int i = 0; i < 12; ++i)
		paths.push_back(Picture(i));
	std::vector<plat::PixmapPtr> own;
	for (const std::string& path : paths)
		own.push_back(plat::LoadPixmap(path));

	plat::PrefetchPixmaps(paths);
	plat::PrefetchPixmaps(paths); // named twice, queued once
	EXPECT_LE(plat::PrefetchedPixmapCount(), paths.size());
	for (size_t i = 0; i < paths.size(); ++i) {
		SCOPED_TRACE(paths[i]);
		const plat::PixmapPtr taken = plat::LoadPixmap(paths[i]);
		ASSERT_TRUE(taken && own[i]);
		EXPECT_EQ(taken->width, own[i]->width);
		EXPECT_EQ(taken->pixels, own[i]->pixels);
	}
	EXPECT_EQ(plat::PrefetchedPixmapCount(), 0u);
	// Named again once taken (the start-up names its files twice), nothing is decoded a second time.
	plat::PrefetchPixmaps(paths);
	EXPECT_EQ(plat::PrefetchedPixmapCount(), 0u);
	// Taken means gone from the pool: a second load decodes the file again.
	plat::PixmapPtr again;
	EXPECT_FALSE(plat::TakePrefetchedPixmap(plat::ResolvePath(paths[0]), again));
	EXPECT_TRUE(plat::LoadPixmap(paths[0]));
}

TEST_F(DecodePoolTest, ADifferentSpellingFindsTheSameFileAndABrokenOneStaysAFailure) {
	const std::string path = Picture(1);
	const std::string broken = dir.Write("broken.png", "\x89PNG\r\n\x1a\nnot really");
	plat::PrefetchPixmaps({dir.File("PIC1.PNG"), broken, dir.File("missing.png")});
	EXPECT_TRUE(plat::LoadPixmap(path));
	EXPECT_FALSE(plat::LoadPixmap(broken));
	EXPECT_FALSE(plat::LoadPixmap(dir.File("missing.png")));
	EXPECT_EQ(plat::PrefetchedPixmapCount(), 0u);
}

// A sound is decoded without flags ahead and gets the loader's flags when taken; a picture's file named as a sound
// is not taken as a picture.
TEST_F(DecodePoolTest, SoundsAreTakenWithTheLoadersFlagsAndKindsStayApart) {
	// 16-bit mono at 44,100 Hz, four frames.
	static const char header[] = "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"
	                             "data\x08\0\0\0\x01\0\x02\0\x03\0\x04\0";
	const std::string wav(header, sizeof header - 1);
	const std::string path = dir.Write("beep.wav", wav);
	const plat::SoundPtr own = plat::LoadSound(path, plat::SOUND_LOOP);
	ASSERT_TRUE(own);
	plat::PrefetchSounds({path});
	const plat::SoundPtr taken = plat::LoadSound(path, plat::SOUND_LOOP);
	ASSERT_TRUE(taken);
	EXPECT_EQ(taken->samples, own->samples);
	EXPECT_TRUE(taken->loop);

	const std::string picture = Picture(3);
	plat::PrefetchSounds({picture});
	EXPECT_TRUE(plat::LoadPixmap(picture));
}

// A shared picture (one look for many buttons) is decoded once, even when its first loader comes before any worker
// reached it, and kept until the drop: every loader gets pixels of its own, the file no longer needed.
TEST_F(DecodePoolTest, ASharedPictureIsDecodedOnceAndEachLoaderGetsItsOwnCopyUntilTheDrop) {
	std::vector<std::string> ahead;
	for (int i = 0; i < 30; ++i)
		ahead.push_back(Picture(i));
	const std::string shared = Picture(40);
	const plat::PixmapPtr own = plat::LoadPixmap(shared);
	ASSERT_TRUE(own);
	plat::PrefetchPixmaps(ahead);
	plat::PrefetchSharedPixmaps({shared});
	plat::PrefetchPixmaps({shared}); // named again unshared: it stays as first named

	const plat::PixmapPtr first = plat::LoadPixmap(shared);
	ASSERT_TRUE(first);
	EXPECT_EQ(first->pixels, own->pixels);
	ASSERT_EQ(std::remove(shared.c_str()), 0);
	first->Set(0, 0, 0);
	for (int take = 0; take < 3; ++take) {
		const plat::PixmapPtr again = plat::LoadPixmap(shared);
		ASSERT_TRUE(again) << take;
		EXPECT_NE(again, first);
		EXPECT_EQ(again->pixels, own->pixels) << take;
	}
	for (const std::string& path : ahead)
		EXPECT_TRUE(plat::LoadPixmap(path));
	EXPECT_EQ(plat::PrefetchedPixmapCount(), 1u);

	plat::DropPrefetchedPixmaps();
	EXPECT_EQ(plat::PrefetchedPixmapCount(), 0u);
	EXPECT_FALSE(plat::LoadPixmap(shared));
}

TEST_F(DecodePoolTest, DroppedPicturesAreDecodedByTheLoaderItself) {
	std::vector<std::string> paths;
	for (int i = 0; i < 30; ++i)
		paths.push_back(Picture(i));
	plat::PrefetchPixmaps(paths);
	plat::DropPrefetchedPixmaps();
	EXPECT_EQ(plat::PrefetchedPixmapCount(), 0u);
	for (const std::string& path : paths) {
		const plat::PixmapPtr pixmap = plat::LoadPixmap(path);
		ASSERT_TRUE(pixmap);
		EXPECT_EQ(pixmap->height, 5);
	}
}

} // namespace
