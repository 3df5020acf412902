/*
 * Folds bytes one at a time into a running 64-bit state, so text, numbers and files fed in pieces
 * hash as one stream. The order of calls therefore matters.
 */
#include "tools/assetgen/Hash.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace assetgen {

Hash& Hash::Add(std::string_view bytes) {
	for (unsigned char c : bytes) {
		state ^= c;
		state *= 1099511628211ull;
	}
	return *this;
}

Hash& Hash::Add(uint64_t value) {
	char bytes[8];
	// Takes the low byte first by shifting, so the machine's byte order has no effect.
	for (int i = 0; i < 8; ++i)
		bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
	return Add(std::string_view(bytes, 8));
}

Hash& Hash::Field(std::string_view bytes) {
	Add(bytes);
	return Add(std::string_view("\x1F", 1));
}

std::string Hash::Hex() const {
	return HexOf(state);
}

std::string HexOf(uint64_t value) {
	char text[17];
	std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
	return text;
}

bool HashFile(const std::string& path, uint64_t& out) {
	std::ifstream in(path, std::ios::binary);
	if (!in) return false;
	Hash hash;
	std::vector<char> buffer(1 << 16);
	while (in) {
		in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
		// The last read is usually short, so gcount decides how much of the buffer counts.
		hash.Add(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
	}
	out = hash.Value();
	return true;
}

} // namespace assetgen
