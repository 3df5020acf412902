#pragma once
// A small stable 64-bit hash (FNV-1a) for stamps: the same bytes give the same value on every machine.

#include <cstdint>
#include <string>
#include <string_view>

namespace assetgen {

class Hash final {
  public:
	Hash& Add(std::string_view bytes);
	Hash& Add(uint64_t value);
	// Adds a field followed by a separator, so that ("ab", "c") and ("a", "bc") differ.
	Hash& Field(std::string_view bytes);
	uint64_t Value() const { return state; }
	std::string Hex() const;

  private:
	uint64_t state = 1469598103934665603ull;
};

std::string HexOf(uint64_t value);
// The hash of a whole file's bytes; false when it cannot be read.
bool HashFile(const std::string& path, uint64_t& out);

} // namespace assetgen
