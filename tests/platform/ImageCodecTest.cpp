// Decoding PNG and JPEG, told apart by content, and writing PNG. The fixtures are made here: PNGs of every colour
// type with stored (uncompressed) deflate blocks, and baseline JPEGs whose blocks carry only their mean colour.

#include "platform/Image.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Puts out the highest byte first, as PNG sizes and checksums need: 100000 becomes 00 01 86 A0.
void PutBE32(Bytes& out, uint32_t v) {
	// The counter is signed because the loop ends by stepping from 0 to -8.
	for (int shift = 24; shift >= 0; shift -= 8)
		out.push_back(static_cast<uint8_t>(v >> shift));
}

// Works bit by bit without a table, lowest bit first. PNG wants this checksum over a chunk's type
// and data.
uint32_t Crc32(const uint8_t* data, size_t n) {
	uint32_t crc = 0xFFFFFFFFu;
	for (size_t i = 0; i < n; ++i) {
		crc ^= data[i];
		// The subtraction gives all ones when the low bit is set and zero otherwise, so the
		// polynomial is mixed in only for a set bit, without a branch.
		for (int k = 0; k < 8; ++k)
			crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
	}
	return ~crc;
}

// The type must have at least four characters, since exactly four are copied. They go into one
// buffer with the data because the CRC covers both, while the length counts the data alone.
void PutChunk(Bytes& png, const char* type, const Bytes& data) {
	PutBE32(png, static_cast<uint32_t>(data.size()));
	Bytes body(type, type + 4);
	body.insert(body.end(), data.begin(), data.end());
	png.insert(png.end(), body.begin(), body.end());
	PutBE32(png, Crc32(body.data(), body.size()));
}

// A PNG of raw scanlines (each already starting with its filter byte), in one stored deflate block.
Bytes MakePng(int w, int h, int depth, int colorType, const Bytes& scanlines, const Bytes& palette = {},
              const Bytes& trns = {}) {
	Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	Bytes ihdr;
	PutBE32(ihdr, static_cast<uint32_t>(w));
	PutBE32(ihdr, static_cast<uint32_t>(h));
	// The three zeros select deflate, the standard filter set and no interlacing.
	ihdr.insert(ihdr.end(), {static_cast<uint8_t>(depth), static_cast<uint8_t>(colorType), 0, 0, 0});
	PutChunk(png, "IHDR", ihdr);
	// The order matters: a palette has to come before its transparency table, and both before the
	// picture data.
	if (!palette.empty()) PutChunk(png, "PLTE", palette);
	if (!trns.empty()) PutChunk(png, "tRNS", trns);
	// Two bytes of zlib header, then a byte that marks the only deflate block as both final and
	// stored.
	Bytes z = {0x78, 0x01, 0x01};
	// A stored block has a 16-bit length, so a fixture can hold at most 65535 bytes of scanlines,
	// filter bytes included.
	const auto n = static_cast<uint16_t>(scanlines.size());
	// The length goes low byte first, followed by its complement, which the decoder compares: 3
	// bytes give 03 00 FC FF.
	z.insert(z.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
	                   static_cast<uint8_t>(~n >> 8)});
	z.insert(z.end(), scanlines.begin(), scanlines.end());
	// Adler-32 over the uncompressed bytes closes the zlib stream. For two zero bytes a stays 1
	// and b reaches 2, which is written as 00 02 00 01.
	uint32_t a = 1, b = 0;
	for (uint8_t c : scanlines) {
		a = (a + c) % 65521;
		b = (b + a) % 65521;
	}
	PutBE32(z, (b << 16) | a);
	PutChunk(png, "IDAT", z);
	PutChunk(png, "IEND", {});
	return png;
}

// A baseline JPEG of 8 x 8 blocks, each of one flat colour (Y, Cb, Cr), so that only DC coefficients are coded:
// quantisation 1, a Huffman table giving every DC size a 4-bit code and an AC table holding only end-of-block.
class DcJpeg {
  public:
	// Takes the blocks row by row from the top left, blocksX * blocksY of them. The coded bits
	// gather in data_, which is not cleared here, so each picture needs a fresh object.
	Bytes Make(int blocksX, int blocksY, const std::vector<std::array<int, 3>>& ycc, int components) {
		Bytes j = {0xFF, 0xD8};
		// Table 0 with 8-bit entries, all 1, so that the coefficients written below reach the
		// decoder's transform unscaled.
		Segment(j, 0xDB, [&](Bytes& s) {
			s.push_back(0);
			s.insert(s.end(), 64, 1);
		});
		// Height comes before width, both in pixels with the high byte first. Sampling 0x11 gives
		// every component full resolution, so one block of each makes up a coding unit.
		Segment(j, 0xC0, [&](Bytes& s) {
			s.insert(s.end(), {8, static_cast<uint8_t>(blocksY * 8 >> 8), static_cast<uint8_t>(blocksY * 8),
			                   static_cast<uint8_t>(blocksX * 8 >> 8), static_cast<uint8_t>(blocksX * 8),
			                   static_cast<uint8_t>(components)});
			for (int c = 0; c < components; ++c)
				s.insert(s.end(), {static_cast<uint8_t>(c + 1), 0x11, 0});
		});
		Segment(j, 0xC4, [](Bytes& s) {
			s.push_back(0x00); // DC table 0: twelve codes of four bits for sizes 0..11
			for (int len = 1; len <= 16; ++len)
				s.push_back(len == 4 ? 12 : 0);
			for (int v = 0; v < 12; ++v)
				s.push_back(static_cast<uint8_t>(v));
			s.push_back(0x10); // AC table 0: end-of-block as the one-bit code 0
			for (int len = 1; len <= 16; ++len)
				s.push_back(len == 1 ? 1 : 0);
			s.push_back(0x00);
		});
		// Every component uses DC table 0 and AC table 0; the last three bytes are the fixed
		// values of a baseline scan, covering coefficients 0 to 63.
		Segment(j, 0xDA, [&](Bytes& s) {
			s.push_back(static_cast<uint8_t>(components));
			for (int c = 0; c < components; ++c)
				s.insert(s.end(), {static_cast<uint8_t>(c + 1), 0x00});
			s.insert(s.end(), {0, 63, 0});
		});
		// DC values are coded as the difference from the previous block of the same component,
		// starting from zero.
		int predictor[3] = {0, 0, 0};
		for (const auto& block : ycc)
			for (int c = 0; c < components; ++c) {
				// The DC coefficient of a flat 8 x 8 block is eight times its value once 128 is
				// taken off: 76 gives 8 * -52 = -416.
				const int dc = 8 * (block[static_cast<size_t>(c)] - 128);
				const int diff = dc - predictor[c];
				predictor[c] = dc;
				// The size is the bit length of the magnitude. 416 needs 9 bits, and the largest
				// possible step, 2040, needs 11, the last size in the table.
				int size = 0;
				for (int m = diff < 0 ? -diff : diff; m; m >>= 1)
					++size;
				// The twelve codes are handed out in counting order from 0000, so the code for a
				// size is the size itself.
				Bits(static_cast<uint32_t>(size), 4);
				// A negative difference is sent as the low bits of diff - 1, whose leading bit is
				// then 0: -416 becomes 95, or 001011111. Size 0 has no bits to follow.
				if (size) Bits(static_cast<uint32_t>(diff < 0 ? diff - 1 : diff) & ((1u << size) - 1), size);
				Bits(0, 1); // end of block
			}
		// Fills the last byte with ones, as JPEG asks. Bits sets fill_ back to 0 when the byte is
		// complete, which ends the loop; a stream already on a byte boundary gets nothing.
		while (fill_)
			Bits(1, 1);
		j.insert(j.end(), data_.begin(), data_.end());
		j.insert(j.end(), {0xFF, 0xD9});
		return j;
	}

  private:
	// The content is built first because the length stands before it. That length counts its own
	// two bytes but not the marker.
	template <class F> static void Segment(Bytes& j, uint8_t marker, F fill) {
		Bytes s;
		fill(s);
		j.insert(j.end(),
		         {0xFF, marker, static_cast<uint8_t>((s.size() + 2) >> 8), static_cast<uint8_t>(s.size() + 2)});
		j.insert(j.end(), s.begin(), s.end());
	}
	// Appends the lowest count bits of value, highest first. Up to seven bits wait in acc_ until
	// later calls complete the byte.
	void Bits(uint32_t value, int count) {
		for (int i = count - 1; i >= 0; --i) {
			acc_ = static_cast<uint8_t>((acc_ << 1) | ((value >> i) & 1));
			if (++fill_ == 8) {
				data_.push_back(acc_);
				// Inside picture data an 0xFF must be followed by a zero byte, or the decoder
				// would take it for the start of a marker.
				if (acc_ == 0xFF) data_.push_back(0);
				acc_ = 0;
				fill_ = 0;
			}
		}
	}
	Bytes data_;
	uint8_t acc_ = 0;
	int fill_ = 0;
};

using plat::test::TempDir;

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before a test loads it. Binary mode keeps newline bytes as they are.
void WriteBytes(const std::string& path, const Bytes& bytes) {
	std::ofstream(path, std::ios::binary)
	    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Compares channel by channel, since a rounding step of one in red would be a huge difference
// between the packed numbers.
void ExpectNear(uint32_t actual, uint32_t expected, int tolerance) {
	for (int shift : {24, 16, 8, 0}) {
		const int a = static_cast<int>((actual >> shift) & 255), e = static_cast<int>((expected >> shift) & 255);
		EXPECT_NEAR(a, e, tolerance) << std::hex << "actual " << actual << " expected " << expected;
	}
}

} // namespace

TEST(ImageCodec, PngRoundTripKeepsEveryChannelAtEveryCompression) {
	plat::Pixmap pixmap(5, 3);
	// Pixel 0 has alpha 0 but red 255, so colour under full transparency must survive too. Only
	// blue needs the mask: 7 * 37 = 259 wraps to 3.
	for (int i = 0; i < 15; ++i)
		pixmap.pixels[static_cast<size_t>(i)] = plat::ARGB(i * 17, 255 - i * 11, i * 5, (i * 37) & 255);
	for (int compression : {0, 6, 9}) {
		const Bytes png = plat::EncodePNG(pixmap, compression);
		ASSERT_FALSE(png.empty());
		const plat::PixmapPtr back = plat::DecodePixmap(png);
		ASSERT_TRUE(back);
		EXPECT_EQ(back->width, 5);
		EXPECT_EQ(back->height, 3);
		EXPECT_EQ(back->pixels, pixmap.pixels) << "compression " << compression;
	}
}

TEST(ImageCodec, PngColourTypesDecodeToArgb) {
	struct Case {
		const char* name;
		Bytes png;
		std::vector<uint32_t> expected;
	};
	// Each row begins with filter byte 0. For 16-bit samples the high byte is expected, and
	// palette entries beyond the transparency table are opaque. The 2-bit row packs indices 0, 1,
	// 2, 3 from the high bits down.
	const Case cases[] = {
	    {"grey 8", MakePng(2, 1, 8, 0, {0, 0x00, 0x80}), {0xFF000000u, 0xFF808080u}},
	    {"grey + alpha", MakePng(2, 1, 8, 4, {0, 0xFF, 0x40, 0x10, 0xFF}), {0x40FFFFFFu, 0xFF101010u}},
	    {"rgb 8", MakePng(1, 2, 8, 2, {0, 10, 20, 30, 0, 200, 100, 50}), {0xFF0A141Eu, 0xFFC86432u}},
	    {"rgb 16", MakePng(1, 1, 16, 2, {0, 0xAB, 0x00, 0x12, 0x00, 0xFF, 0xFF}), {0xFFAB12FFu}},
	    {"palette with transparency",
	     MakePng(3, 1, 8, 3, {0, 0, 1, 2}, {255, 0, 0, 0, 255, 0, 0, 0, 255}, {0, 128}),
	     {0x00FF0000u, 0x8000FF00u, 0xFF0000FFu}},
	    {"palette 2-bit",
	     MakePng(4, 1, 2, 3, {0, 0b00011011}, {0, 0, 0, 85, 85, 85, 170, 170, 170, 255, 255, 255}),
	     {0xFF000000u, 0xFF555555u, 0xFFAAAAAAu, 0xFFFFFFFFu}},
	};
	for (const Case& c : cases) {
		const plat::PixmapPtr pixmap = plat::DecodePixmap(c.png);
		ASSERT_TRUE(pixmap) << c.name;
		EXPECT_EQ(pixmap->pixels, c.expected) << c.name;
	}
}

TEST(ImageCodec, JpegBlocksDecodeToTheirColours) {
	// Red, green, blue and grey blocks, given as YCbCr.
	const std::vector<std::array<int, 3>> ycc = {{76, 85, 255}, {150, 44, 21}, {29, 255, 107}, {128, 128, 128}};
	const Bytes jpeg = DcJpeg().Make(4, 1, ycc, 3);
	const plat::PixmapPtr pixmap = plat::DecodePixmap(jpeg);
	ASSERT_TRUE(pixmap);
	EXPECT_EQ(pixmap->width, 32);
	EXPECT_EQ(pixmap->height, 8);
	// Samples lie inside each 8-pixel block. The tolerance covers the whole-number YCbCr values:
	// 76, 85, 255 converts back to a red of about 254.
	ExpectNear(pixmap->Get(4, 4), 0xFFFF0000u, 3);
	ExpectNear(pixmap->Get(12, 4), 0xFF00FF00u, 3);
	ExpectNear(pixmap->Get(20, 4), 0xFF0000FFu, 3);
	ExpectNear(pixmap->Get(28, 4), 0xFF808080u, 3);
}

TEST(ImageCodec, GreyJpegDecodes) {
	// With one component only the first number of each block is coded. Blocks run across and then
	// down, so 64 lands top right and 192 bottom left.
	const Bytes jpeg = DcJpeg().Make(2, 2, {{0, 0, 0}, {64, 0, 0}, {192, 0, 0}, {255, 0, 0}}, 1);
	const plat::PixmapPtr pixmap = plat::DecodePixmap(jpeg);
	ASSERT_TRUE(pixmap);
	ExpectNear(pixmap->Get(3, 3), 0xFF000000u, 1);
	ExpectNear(pixmap->Get(11, 3), 0xFF404040u, 1);
	ExpectNear(pixmap->Get(3, 11), 0xFFC0C0C0u, 1);
	ExpectNear(pixmap->Get(11, 11), 0xFFFFFFFFu, 1);
}

// Pictures decoded for a texture come out red first: the same pixels with red and blue exchanged, whatever the file.
TEST(ImageCodec, RedFirstDecodingExchangesRedAndBlueOnly) {
	plat::Pixmap pixmap(3, 1);
	pixmap.pixels = {plat::ARGB(255, 200, 100, 10), plat::ARGB(40, 1, 2, 3), plat::ARGB(0, 0, 0, 250)};
	const struct {
		const char* name;
		Bytes bytes;
	} files[] = {
	    {"PNG with alpha", plat::EncodePNG(pixmap)},
	    {"PNG palette", MakePng(3, 1, 8, 3, {0, 0, 1, 2}, {255, 0, 0, 0, 255, 0, 0, 0, 255}, {0, 128})},
	    {"colour JPEG", DcJpeg().Make(4, 1, {{76, 85, 255}, {150, 44, 21}, {29, 255, 107}, {128, 128, 128}}, 3)},
	    {"grey JPEG", DcJpeg().Make(2, 1, {{64, 0, 0}, {192, 0, 0}}, 1)},
	};
	for (const auto& file : files) {
		const plat::PixmapPtr usual = plat::DecodePixmap(file.bytes);
		const plat::PixmapPtr redFirst = plat::DecodePixmap(file.bytes, true);
		ASSERT_TRUE(usual && redFirst) << file.name;
		EXPECT_FALSE(usual->redFirst);
		EXPECT_TRUE(redFirst->redFirst) << file.name;
		// The expected pixels come from swapping the usual decoding, which lets the lossy JPEGs be
		// compared exactly as well.
		std::vector<uint32_t> swapped = usual->pixels;
		plat::SwapRedAndBlue(swapped.data(), swapped.size());
		EXPECT_EQ(redFirst->pixels, swapped) << file.name;
		redFirst->ToArgb();
		EXPECT_FALSE(redFirst->redFirst);
		EXPECT_EQ(redFirst->pixels, usual->pixels) << file.name;
	}
}

TEST(ImageCodec, BrokenOrForeignDataGivesNull) {
	const Bytes png = plat::EncodePNG(plat::Pixmap(4, 4, 0xFF336699u));
	const Bytes jpeg = DcJpeg().Make(1, 1, {{128, 128, 128}}, 3);
	const Bytes bigJpeg = DcJpeg().Make(4, 1, {{76, 85, 255}, {150, 44, 21}, {29, 255, 107}, {128, 128, 128}}, 3);
	// The whole picture has to decode first, so that the cut copies below can only fail because of
	// the cut.
	ASSERT_TRUE(plat::DecodePixmap(bigJpeg));
	Bytes hugePng = MakePng(1, 1, 8, 0, {0, 0});
	// Claim 100000 x 100000 in the header (with a fixed CRC): refused before any pixel memory is taken.
	Bytes ihdr = {'I', 'H', 'D', 'R', 0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0, 8, 0, 0, 0, 0};
	// The header fields start at byte 16, after 8 bytes of signature, 4 of length and 4 of type.
	// Their 13 bytes end where the CRC begins, at 29.
	std::copy(ihdr.begin() + 4, ihdr.end(), hugePng.begin() + 16);
	const uint32_t crc = Crc32(ihdr.data(), ihdr.size());
	for (int i = 0; i < 4; ++i)
		hugePng[29 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
	// Dropping two bytes removes just the end marker; dropping four also takes the last two bytes
	// of picture data. The 40-byte cut falls inside the quantisation table.
	const struct {
		const char* name;
		Bytes bytes;
	} cases[] = {
	    {"empty", {}},
	    {"text", {'h', 'e', 'l', 'l', 'o'}},
	    {"truncated PNG", Bytes(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2))},
	    {"truncated JPEG", Bytes(jpeg.begin(), jpeg.begin() + 40)},
	    // The decoder would fill the missing part with grey and go on; a picture cut short is broken all the same.
	    {"JPEG cut in its picture data", Bytes(bigJpeg.begin(), bigJpeg.end() - 4)},
	    {"JPEG without its end marker", Bytes(bigJpeg.begin(), bigJpeg.end() - 2)},
	    {"huge PNG", hugePng},
	};
	for (const auto& c : cases)
		EXPECT_FALSE(plat::DecodePixmap(c.bytes)) << c.name;
	EXPECT_TRUE(plat::EncodePNG(plat::Pixmap()).empty());
}

TEST(ImageCodec, FilesAreReadByContentNotByName) {
	TempDir dir;
	ASSERT_FALSE(dir.Path().empty());
	WriteBytes(dir.File("really-a-jpeg.png"), DcJpeg().Make(1, 1, {{255, 128, 128}}, 3));
	WriteBytes(dir.File("really-a-png.jpg"), plat::EncodePNG(plat::Pixmap(2, 2, 0x80112233u)));
	const plat::PixmapPtr a = plat::LoadPixmap(dir.File("really-a-jpeg.png"));
	const plat::PixmapPtr b = plat::LoadPixmap(dir.File("really-a-png.jpg"));
	ASSERT_TRUE(a);
	ASSERT_TRUE(b);
	ExpectNear(a->Get(0, 0), 0xFFFFFFFFu, 2);
	EXPECT_EQ(b->Get(1, 1), 0x80112233u);
	EXPECT_FALSE(plat::LoadPixmap(dir.File("missing.png")));
}

TEST(ImageCodec, SavedPngReadsBackAndLeavesNoTemporaryFile) {
	TempDir dir;
	ASSERT_FALSE(dir.Path().empty());
	plat::Pixmap pixmap(3, 2, 0xFF00FF00u);
	pixmap.Set(2, 1, 0x7F123456u);
	const std::string path = dir.File("shot.png");
	// An older file already stands at the path, so saving has to replace it.
	WriteBytes(path, {'o', 'l', 'd'});
	ASSERT_TRUE(plat::SavePixmapPNG(pixmap, path, 9));
	const plat::PixmapPtr back = plat::LoadPixmap(path);
	ASSERT_TRUE(back);
	EXPECT_EQ(back->pixels, pixmap.pixels);
	// Only the picture itself may remain in the folder; a leftover working file would raise the
	// count to 2.
	int files = 0;
	for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
		++files;
	EXPECT_EQ(files, 1);
	EXPECT_FALSE(plat::SavePixmapPNG(pixmap, dir.File("no/such/folder/shot.png")));
}
