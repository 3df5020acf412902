/*
 * Checks the binary streams: typed values go out through WriteStream and come back through
 * ReadStream. The bytes carry no type tags, so reads must mirror the order of the writes. Text is
 * UTF-8 in memory and Latin-1 in the bytes.
 */
#include "platform/Files.h"

#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace plat {
namespace {

TEST(StreamsTest, ValuesSurviveARoundTripThroughAFile) {
	test::TempDir dir;
	WriteStream out(dir.File("round.bin"));
	out.WriteByte(0xAB);
	out.WriteShort(-2);
	out.WriteInt(-123456789);
	out.WriteInt(INT_MIN);
	out.WriteLong(-9000000000LL);
	out.WriteFloat(-1.5f);
	out.WriteDouble(-0.1);
	out.WriteDouble(1e300);
	out.WriteDouble(-0.0);
	out.WriteLine("Zo\xC3\xAB");
	out.WriteBytes("raw");
	ASSERT_TRUE(out.Commit());

	// The file was written as round.bin, so Open must find it whatever the case.
	auto in = ReadStream::Open(dir.File("ROUND.bin"));
	ASSERT_TRUE(in);
	EXPECT_EQ(in->ReadByte(), 0xAB);
	EXPECT_EQ(in->ReadShort(), -2);
	EXPECT_EQ(in->ReadInt(), -123456789);
	EXPECT_EQ(in->ReadInt(), INT_MIN);
	EXPECT_EQ(in->ReadLong(), -9000000000LL);
	EXPECT_EQ(in->ReadFloat(), -1.5f);
	EXPECT_EQ(in->ReadDouble(), -0.1);
	EXPECT_EQ(in->ReadDouble(), 1e300);
	double negativeZero = in->ReadDouble();
	// -0.0 compares equal to 0, so only the sign bit shows that it survived.
	EXPECT_TRUE(negativeZero == 0 && std::signbit(negativeZero));
	EXPECT_EQ(in->ReadLine(), "Zo\xC3\xAB");
	EXPECT_EQ(in->ReadBytes(3), "raw");
	EXPECT_TRUE(in->Eof());
	EXPECT_FALSE(in->Failed());
	EXPECT_FALSE(ReadStream::Open(dir.File("missing.bin")));
}

TEST(StreamsTest, NumbersAreLittleEndian) {
	WriteStream out("unused");
	out.WriteInt(0x01020304);
	out.WriteShort(-2);
	out.WriteDouble(1.0);
	// As a short, -2 is 0xFFFE; 1.0 is 0x3FF0000000000000, so its non-zero bytes come last.
	EXPECT_EQ(out.Bytes(), (std::vector<uint8_t>{4, 3, 2, 1, 0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
}

TEST(StreamsTest, ReadingPastTheEndFails) {
	ReadStream in({1, 2});
	// An int needs four bytes and two are left: the result is 0, not a partial value.
	EXPECT_EQ(in.ReadInt(), 0);
	EXPECT_TRUE(in.Failed());
	EXPECT_TRUE(in.Eof());

	ReadStream partial({'a', 'b', 'c'});
	partial.Seek(1);
	// Unlike a number, a run of bytes cut short still yields what was there.
	EXPECT_EQ(partial.ReadBytes(5), "bc");
	EXPECT_TRUE(partial.Failed());
	partial.Seek(99);
	EXPECT_EQ(partial.Pos(), 3u);
}

// Lines end at LF with a CR before it dropped; the bytes are Latin-1. Written lines are Latin-1 with CR LF.
TEST(StreamsTest, LinesAreLatin1AndEndAtLineFeeds) {
	std::string bytes = "one\r\ntwo\n\nfor\xEAt\rx\nlast\r";
	ReadStream in(std::vector<uint8_t>(bytes.begin(), bytes.end()));
	std::vector<std::string> lines;
	while (!in.Eof())
		lines.push_back(in.ReadLine());
	EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "for\xC3\xAAt\rx", "last"}));
	EXPECT_EQ(in.ReadLine(), "");
	EXPECT_FALSE(in.Failed());

	WriteStream out("unused");
	// The euro sign has no place in Latin-1 and becomes one question mark.
	out.WriteLine("caf\xC3\xA9 \xE2\x82\xAC");
	EXPECT_EQ(std::string(out.Bytes().begin(), out.Bytes().end()), "caf\xE9 ?\r\n");
}

} // namespace
} // namespace plat
