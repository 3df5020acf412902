#pragma once
// Files and streams. Paths use "/" (a "\" is taken as "/"); reads resolve each path component case-insensitively
// when the exact name does not exist, so data names spelled in any case find their files. Every file the game
// saves is written to a temporary file beside it and renamed over the old one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// The path with "\" turned into "/", and, when it does not exist as spelled, each component matched without regard
// to case against the directory listing. A path that cannot be matched is returned normalised but unchanged.
std::string ResolvePath(const std::string& path);

enum FileKind : int { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };
int FileType(const std::string& path);
int64_t FileSize(const std::string& path); // -1 when missing
int64_t FileTime(const std::string& path); // seconds since the epoch, -1 when missing
// Names in the folder without "." and "..", sorted; empty when the folder does not exist.
std::vector<std::string> ReadDir(const std::string& path);
bool CreateDir(const std::string& path, bool recurse = false);
bool DeleteFile(const std::string& path);
bool DeleteDir(const std::string& path, bool recurse = false);
bool CopyFile(const std::string& from, const std::string& to);
bool RenameFile(const std::string& from, const std::string& to);
std::string StripDir(const std::string& path);
std::string StripExt(const std::string& path);
std::string ExtractDir(const std::string& path);
std::string ExtractExt(const std::string& path);
std::string CurrentDir();
bool ChangeDir(const std::string& path);

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out);
// Atomic: temporary file in the same folder, flushed, then renamed over the target. The first save into a folder
// in a run removes the temporary files that saves cut short by the end of an earlier process left there. False when
// the file could not be written, with the system's reason in `why` when it is given.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why = nullptr);
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
// Adds the bytes at the end of the file, made when missing, in one write; for logs that grow an entry at a time.
bool AppendFile(const std::string& path, const std::string& bytes);

// Text: 8-bit files are Latin-1; in memory every string is UTF-8.
std::string Latin1ToUtf8(const std::string& latin1);
std::string Utf8ToLatin1(const std::string& utf8); // characters beyond Latin-1 become '?'
// The character of the UTF-8 text starting at pos, pos moved past it. A byte that does not start a well-formed
// sequence is taken as the Latin-1 character it is, so 8-bit text that slipped through still reads.
int32_t NextUtf8Char(const std::string& utf8, size_t& pos);
// The character as UTF-8 bytes.
std::string Utf8OfChar(int32_t code);
// The whole file as UTF-8 text: a UTF-8 byte-order mark is dropped, UTF-16 LE/BE marks are decoded, anything
// else is read as Latin-1. False when the file cannot be read.
bool LoadText(const std::string& path, std::string& utf8);
// The file's lines split at LF with a CR before it dropped, decoded as LoadText does.
bool LoadTextLines(const std::string& path, std::vector<std::string>& lines);

// A stream reading a whole file from memory: little-endian ints and doubles, 8-bit lines.
class ReadStream final {
public:
	static std::unique_ptr<ReadStream> Open(const std::string& path); // null when it cannot be read
	explicit ReadStream(std::vector<uint8_t> bytes);
	bool Eof() const;
	size_t Size() const { return data_.size(); }
	size_t Pos() const { return pos_; }
	void Seek(size_t pos);
	bool Failed() const { return failed_; } // a read ran past the end
	uint8_t ReadByte();
	int16_t ReadShort();
	int32_t ReadInt();
	int64_t ReadLong();
	float ReadFloat();
	double ReadDouble();
	std::string ReadBytes(size_t count);
	// One line as UTF-8, read as Latin-1, ending at LF (a CR before it dropped).
	std::string ReadLine();

private:
	template <typename Bits> Bits Take();
	std::vector<uint8_t> data_;
	size_t pos_ = 0;
	bool failed_ = false;
};

// A stream building a file in memory; Commit writes it atomically.
class WriteStream final {
public:
	explicit WriteStream(std::string path);
	void WriteByte(uint8_t v);
	void WriteShort(int16_t v);
	void WriteInt(int32_t v);
	void WriteLong(int64_t v);
	void WriteFloat(float v);
	void WriteDouble(double v);
	void WriteBytes(const std::string& bytes);
	// The UTF-8 text written as Latin-1, followed by CR LF.
	void WriteLine(const std::string& utf8);
	const std::vector<uint8_t>& Bytes() const { return data_; }
	bool Commit();
	// The system's reason the last Commit failed ("" after one that succeeded).
	const std::string& Error() const { return error_; }

private:
	std::string path_;
	std::vector<uint8_t> data_;
	std::string error_;
};

} // namespace plat
