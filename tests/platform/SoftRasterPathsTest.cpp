// The rasteriser's two forms of its fills: the AVX2 one, and the plain one every processor without AVX2 runs. Drawn
// from the same canvas, the same random scenes come out the same to the bit on both.

#include "platform/RendererChoice.h"
#include "platform/SoftRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using plat::Vertex;
namespace soft = plat::soft;

constexpr int kWidth = 203, kHeight = 131; // odd, so that rows end part way through eight pixels
constexpr int kQuadTriangles[6] = {0, 1, 2, 0, 2, 3};

// Pictures as the game's are: opaque, with soft alpha at the edge (a spark), mostly transparent, and random.
std::vector<soft::TexelsPtr> Pictures(std::mt19937& random) {
	std::vector<soft::TexelsPtr> pictures;
	const int sizes[][2] = {{1, 1}, {7, 5}, {64, 64}, {33, 90}, {128, 40}};
	for (int kind = 0; kind < 4; ++kind)
		for (const auto& size : sizes) {
			auto texels = std::make_shared<soft::Texels>();
			texels->width = size[0];
			texels->height = size[1];
			texels->pixels.resize(size_t(size[0]) * size[1]);
			for (int y = 0; y < size[1]; ++y)
				for (int x = 0; x < size[0]; ++x) {
					const uint32_t rgb = random() & 0x00FFFFFFu;
					const double dx = (x + 0.5) / size[0] - 0.5, dy = (y + 0.5) / size[1] - 0.5;
					const double fade = std::max(0.0, 1 - 2 * std::sqrt(dx * dx + dy * dy));
					const uint32_t alpha = kind == 0   ? 255
					                       : kind == 1 ? static_cast<uint32_t>(255 * fade)
					                       : kind == 2 ? (random() % 9 == 0 ? 255 : 0)
					                                   : random() & 255;
					texels->pixels[size_t(y) * size[0] + x] = alpha << 24 | rgb;
				}
			pictures.push_back(std::move(texels));
		}
	return pictures;
}

// One random draw: a picture (or none) turned and scaled, stretched, or laid one texel to a pixel on the grid,
// anywhere from well inside to off any edge, in any blend, tinted or not, filtered or not, under a clip or not.
void AddRandomDraw(soft::Frame& frame, std::mt19937& random, const std::vector<soft::TexelsPtr>& pictures) {
	std::uniform_real_distribution<float> unit(0, 1);
	const soft::TexelsPtr texels = random() % 8 == 0 ? nullptr : pictures[random() % pictures.size()];
	const int w = texels ? texels->width : 1 + static_cast<int>(random() % 60);
	const int h = texels ? texels->height : 1 + static_cast<int>(random() % 60);
	// A frame of the picture as a part of an atlas, or all of it.
	float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
	if (texels && random() % 3 == 0) {
		u0 = std::floor(unit(random) * w / 2) / w;
		v0 = std::floor(unit(random) * h / 2) / h;
		u1 = std::ceil((0.5f + unit(random) / 2) * w) / w;
		v1 = std::ceil((0.5f + unit(random) / 2) * h) / h;
	}
	const float cx = -40 + unit(random) * (kWidth + 80), cy = -40 + unit(random) * (kHeight + 80);
	Vertex v[4];
	const float cu[4] = {u0, u1, u1, u0}, cv[4] = {v0, v0, v1, v1};
	const int way = static_cast<int>(random() % 3);
	if (way == 0) {
		// On the grid, one texel a pixel.
		const float x = std::round(cx), y = std::round(cy), qw = (u1 - u0) * w, qh = (v1 - v0) * h;
		const float cxs[4] = {x, x + qw, x + qw, x}, cys[4] = {y, y, y + qh, y + qh};
		for (int k = 0; k < 4; ++k)
			v[k] = {cxs[k], cys[k], cu[k], cv[k]};
	} else {
		const float scale = 0.05f + unit(random) * 3, angle = way == 1 ? unit(random) * 6.2832f : 0;
		const float stretch = 0.5f + unit(random);
		const float hw = w * scale * (u1 - u0) / 2, hh = h * scale * stretch * (v1 - v0) / 2;
		const float c = std::cos(angle), s = std::sin(angle);
		const float sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
		for (int k = 0; k < 4; ++k)
			v[k] = {cx + sx[k] * hw * c - sy[k] * hh * s, cy + sx[k] * hw * s + sy[k] * hh * c, cu[k], cv[k]};
	}
	const soft::Blend blend = static_cast<soft::Blend>(random() % 5);
	const uint32_t colour = random() % 2 ? 0xFFFFFFFFu : static_cast<uint32_t>(random());
	plat::ClipRect clip{0, 0, kWidth, kHeight};
	if (random() % 4 == 0)
		clip = {static_cast<int>(random() % kWidth) - 20, static_cast<int>(random() % kHeight) - 20,
		        static_cast<int>(random() % kWidth), static_cast<int>(random() % kHeight)};
	frame.Add(texels, random() % 2 == 0, blend, colour, clip, v, kQuadTriangles, 6, way != 0);
}

class SoftRasterPathsTest : public ::testing::Test {
protected:
	void SetUp() override {
#if defined(__x86_64__)
		if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "This processor has only the plain fills";
#else
		GTEST_SKIP() << "The AVX2 fills are made for x86-64 only";
#endif
		allowedBefore_ = soft::Avx2Fills();
	}
	void TearDown() override {
		soft::AllowAvx2Fills(allowedBefore_);
	}

	// The scene of this seed drawn over a canvas of random pixels by one form of the fills.
	static std::vector<uint32_t> Drawn(unsigned seed, bool avx2, soft::Workers* workers) {
		soft::AllowAvx2Fills(avx2);
		EXPECT_EQ(soft::Avx2Fills(), avx2);
		std::mt19937 random(seed);
		static const std::vector<soft::TexelsPtr> pictures = [] {
			std::mt19937 r(99);
			return Pictures(r);
		}();
		std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
		for (uint32_t& p : pixels)
			p = random();
		soft::Frame frame;
		const int draws = 1 + static_cast<int>(random() % 40);
		for (int k = 0; k < draws; ++k)
			AddRandomDraw(frame, random, pictures);
		frame.Draw({pixels.data(), kWidth, kHeight}, workers);
		return pixels;
	}

private:
	bool allowedBefore_ = true;
};

} // namespace

TEST_F(SoftRasterPathsTest, RandomScenesComeOutTheSameOnBothForms) {
	soft::Workers workers(2);
	for (unsigned seed = 1; seed <= 400; ++seed) {
		soft::Workers* drawing = seed % 2 ? &workers : nullptr;
		const std::vector<uint32_t> wide = Drawn(seed, true, drawing), plain = Drawn(seed, false, drawing);
		int differ = 0, first = -1;
		for (size_t i = 0; i < wide.size(); ++i)
			if (wide[i] != plain[i]) {
				if (first < 0) first = static_cast<int>(i);
				++differ;
			}
		ASSERT_EQ(differ, 0) << "seed " << seed << ": first at (" << first % kWidth << ", " << first / kWidth
		                     << "), AVX2 " << std::hex << wide[size_t(first)] << ", plain " << plain[size_t(first)];
	}
}

// A corner whose texture coordinate is not a number, is infinite, or lies thousands of pictures away (a picture
// scaled by a division by almost nothing) steps so far a pixel that the coordinates wrap round the int range along a
// row: both forms still draw the same pixels, in every blend and sampling, and neither form's arithmetic overflows
// (the sanitizer build stops there).
TEST_F(SoftRasterPathsTest, TextureCoordinatesFarOffOrNotFiniteDrawTheSameOnBothForms) {
	std::mt19937 random(5);
	std::vector<soft::TexelsPtr> pictures = Pictures(random);
	// Prepared, so that the fills also test each eight pixels for alpha.
	for (const soft::TexelsPtr& picture : pictures)
		picture->PrepareSampling();
	const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
	std::vector<uint32_t> screen(size_t(kWidth) * kHeight);
	for (uint32_t& p : screen)
		p = random();
	for (const float bad : {nan, inf, -inf, 40000.0f, -4e5f})
		for (int corner = 0; corner < 4; ++corner)
			for (const bool alongV : {false, true})
				for (int blend = 0; blend < 5; ++blend)
					for (const bool linear : {true, false}) {
						Vertex v[4] = {
						    {12.3f, 8.6f, 0, 0}, {180.4f, 30.2f, 1, 0}, {170.9f, 121.5f, 1, 1}, {2.8f, 99.9f, 0, 1}};
						(alongV ? v[corner].v : v[corner].u) = bad;
						const soft::TexelsPtr& picture = pictures[size_t(corner * 5 + blend) % pictures.size()];
						const uint32_t colour = blend % 2 ? 0xFFFFFFFFu : 0xC080FF40u;
						std::vector<uint32_t> drawn[2] = {screen, screen};
						for (const bool avx2 : {true, false}) {
							soft::AllowAvx2Fills(avx2);
							soft::Frame frame;
							frame.Add(picture, linear, static_cast<soft::Blend>(blend), colour, {0, 0, kWidth, kHeight},
							          v, kQuadTriangles, 6);
							frame.Draw({drawn[avx2].data(), kWidth, kHeight}, nullptr);
						}
						ASSERT_EQ(drawn[true], drawn[false])
						    << bad << " at corner " << corner << (alongV ? " v" : " u") << ", blend " << blend
						    << (linear ? ", filtered" : ", nearest");
					}
}
