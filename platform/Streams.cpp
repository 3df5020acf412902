/*
 * Reads and writes binary numbers and text lines through memory buffers. A ReadStream holds the
 * whole file before its first read and moves pos_ through it; a WriteStream gathers bytes that
 * reach the disk only in Commit. Signed and floating types pass through unsigned ones of the same
 * width, so a single pair of templates fixes the byte order.
 */
#include "platform/Files.h"

#include <cstring>

namespace plat {

namespace {

// Every number in the game's files is little-endian whatever the machine; values go through their bit patterns.
template <typename Bits> Bits ReadLittle(const std::vector<uint8_t>& data, size_t pos) {
	// The lowest byte comes first: 34 12 gives 0x34 | 0x12 << 8 = 0x1234. The caller must have
	// checked that sizeof(Bits) bytes remain.
	Bits value = 0;
	for (size_t i = 0; i < sizeof(Bits); ++i)
		value |= static_cast<Bits>(data[pos + i]) << (8 * i);
	return value;
}

template <typename Bits> void WriteLittle(std::vector<uint8_t>& data, Bits value) {
	for (size_t i = 0; i < sizeof(Bits); ++i)
		data.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

template <typename To, typename From> To BitCast(From from) {
	static_assert(sizeof(To) == sizeof(From));
	To to;
	std::memcpy(&to, &from, sizeof to);
	return to;
}

} // namespace

std::unique_ptr<ReadStream> ReadStream::Open(const std::string& path) {
	std::vector<uint8_t> bytes;
	if (!ReadFileBytes(path, bytes)) return nullptr;
	return std::make_unique<ReadStream>(std::move(bytes));
}

ReadStream::ReadStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

bool ReadStream::Eof() const {
	return pos_ >= data_.size();
}

void ReadStream::Seek(size_t pos) {
	// Clamping keeps pos_ at or below the size; the unsigned subtractions in Take and ReadBytes
	// would wrap round otherwise. A failure marked earlier stays marked.
	pos_ = pos < data_.size() ? pos : data_.size();
}

// Reading past the end gives 0, marks the stream failed and leaves it at its end.
template <typename Bits> Bits ReadStream::Take() {
	// A number is read whole or not at all: with 2 bytes left, a 4-byte read gives 0 and skips
	// both.
	if (data_.size() - pos_ < sizeof(Bits)) {
		failed_ = true;
		pos_ = data_.size();
		return 0;
	}
	Bits bits = ReadLittle<Bits>(data_, pos_);
	pos_ += sizeof(Bits);
	return bits;
}

uint8_t ReadStream::ReadByte() {
	return Take<uint8_t>();
}

int16_t ReadStream::ReadShort() {
	return static_cast<int16_t>(Take<uint16_t>());
}

int32_t ReadStream::ReadInt() {
	return static_cast<int32_t>(Take<uint32_t>());
}

int64_t ReadStream::ReadLong() {
	return static_cast<int64_t>(Take<uint64_t>());
}

float ReadStream::ReadFloat() {
	return BitCast<float>(Take<uint32_t>());
}

double ReadStream::ReadDouble() {
	return BitCast<double>(Take<uint64_t>());
}

// Unlike the number reads, a short read still returns the bytes that remain, besides marking the
// failure.
std::string ReadStream::ReadBytes(size_t count) {
	size_t available = data_.size() - pos_;
	if (count > available) {
		failed_ = true;
		count = available;
	}
	std::string bytes(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
	                  data_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
	pos_ += count;
	return bytes;
}

// Running out of data ends the last line without marking a failure. A blank line and the end both
// give an empty string, so callers need Eof to tell them apart.
std::string ReadStream::ReadLine() {
	std::string line;
	while (pos_ < data_.size()) {
		char c = static_cast<char>(data_[pos_++]);
		if (c == '\n') break;
		line += c;
	}
	if (!line.empty() && line.back() == '\r') line.pop_back();
	return Latin1ToUtf8(line);
}

WriteStream::WriteStream(std::string path) : path_(std::move(path)) {}

void WriteStream::WriteByte(uint8_t v) {
	data_.push_back(v);
}

void WriteStream::WriteShort(int16_t v) {
	WriteLittle(data_, static_cast<uint16_t>(v));
}

void WriteStream::WriteInt(int32_t v) {
	WriteLittle(data_, static_cast<uint32_t>(v));
}

void WriteStream::WriteLong(int64_t v) {
	WriteLittle(data_, static_cast<uint64_t>(v));
}

void WriteStream::WriteFloat(float v) {
	WriteLittle(data_, BitCast<uint32_t>(v));
}

void WriteStream::WriteDouble(double v) {
	WriteLittle(data_, BitCast<uint64_t>(v));
}

void WriteStream::WriteBytes(const std::string& bytes) {
	data_.insert(data_.end(), bytes.begin(), bytes.end());
}

void WriteStream::WriteLine(const std::string& utf8) {
	WriteBytes(Utf8ToLatin1(utf8) + "\r\n");
}

// The buffer is not emptied here, so writes made after a commit add to the same content.
bool WriteStream::Commit() {
	error_.clear();
	return WriteFileAtomic(path_, data_, &error_);
}

} // namespace plat
