#pragma once
// A tab-separated text file read for the generator: comments and blank lines dropped, every remaining line kept
// with its file name and line number so that an error names both.

#include <string>
#include <vector>

namespace assetgen {

struct TextLine {
	std::string file;
	int number = 0;
	std::vector<std::string> fields; // separated by one or more tabs, each trimmed of spaces

	std::string Where() const { return file + ":" + std::to_string(number); }
	[[noreturn]] void Fail(const std::string& message) const;
};

class TextFile final {
  public:
	// Throws when the file cannot be read. `displayName` is how errors name the file.
	explicit TextFile(const std::string& path, const std::string& displayName = "");
	const std::vector<TextLine>& Lines() const { return lines; }
	const std::string& Bytes() const { return bytes; }

  private:
	std::vector<TextLine> lines;
	std::string bytes;
};

} // namespace assetgen
