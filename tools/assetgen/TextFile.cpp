/*
 * Reads a whole file into memory, then turns each line that holds data into trimmed fields. The
 * raw bytes are kept as read, while byte order mark, carriage returns and comments are dropped
 * only from the parsed lines.
 */
#include "tools/assetgen/TextFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

void TextLine::Fail(const std::string& message) const {
	throw std::runtime_error(Where() + ": " + message);
}

namespace {

std::string Trim(const std::string& text) {
	size_t begin = text.find_first_not_of(' ');
	if (begin == std::string::npos) return "";
	size_t end = text.find_last_not_of(' ');
	return text.substr(begin, end - begin + 1);
}

std::vector<std::string> SplitTabs(const std::string& line) {
	std::vector<std::string> fields;
	size_t pos = 0;
	while (pos < line.size()) {
		size_t tab = line.find('\t', pos);
		if (tab == std::string::npos) tab = line.size();
		std::string field = Trim(line.substr(pos, tab - pos));
		// Skipping empty fields lets several tabs align columns, so a field cannot be left blank
		// to hold its place.
		if (!field.empty()) fields.push_back(field);
		pos = tab + 1;
	}
	return fields;
}

} // namespace

TextFile::TextFile(const std::string& path, const std::string& displayName) {
	std::ifstream in(path, std::ios::binary);
	if (!in) throw std::runtime_error(path + ": cannot be read");
	std::ostringstream content;
	content << in.rdbuf();
	bytes = content.str();
	std::string name = displayName.empty() ? path : displayName;
	std::istringstream stream(bytes);
	std::string text;
	int number = 0;
	while (std::getline(stream, text)) {
		++number;
		if (!text.empty() && text.back() == '\r') text.pop_back();
		// The byte order mark must go before the '#' test, or a comment on the first line would be
		// taken for data.
		if (number == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
		std::string trimmed = Trim(text);
		if (trimmed.empty() || trimmed[0] == '#') continue;
		lines.push_back({name, number, SplitTabs(text)});
	}
}

} // namespace assetgen
