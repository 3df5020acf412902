#pragma once
// Internal to platform/: the UTF-8 and UTF-16 codecs behind the text functions of Files.h and the typed characters
// of the event queue.

#include <cstdint>
#include <string>

namespace plat::detail {

// The code point starting at pos, advancing pos past it; -1 (pos advanced by one byte) for a malformed sequence.
int32_t NextUtf8(const std::string& text, size_t& pos);
void AppendUtf8(std::string& out, int32_t codePoint);
// The bytes as UTF-8 text, by their byte-order mark: UTF-8 (mark dropped), UTF-16 LE or BE, else Latin-1.
std::string DecodeTextBytes(const std::string& bytes);

} // namespace plat::detail
