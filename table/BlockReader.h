#pragma once
// TBlockReader: reads the campaign block of a profile int by int. A value is only stored once it was read whole, so
// the fields read before a short block ends keep what was read and the rest keep their old values; a count is
// refused when it is negative or larger than what the rest of the block could hold, so a damaged count can
// neither run past an array nor make the reader loop for ever.

#include "platform/Files.h"

#include <cstddef>
#include <cstdint>

class TBlockReader final {
public:
	explicit TBlockReader(plat::ReadStream& stream) : stream_(stream) {}

	// False once the block has ended; the value is left as it was.
	bool Int(int& value) {
		const int32_t read = stream_.ReadInt();
		if (stream_.Failed()) return false;
		value = read;
		return true;
	}
	// A count of entries of entryBytes each that follow it; false for a damaged count or a short block.
	bool Count(int& count, size_t entryBytes) {
		int read = 0;
		if (!Int(read) || read < 0 || static_cast<size_t>(read) * entryBytes > stream_.Size() - stream_.Pos())
			return false;
		count = read;
		return true;
	}
	template <typename Array> bool Ints(Array& values, size_t count) {
		for (size_t i = 0; i < count; ++i)
			if (!Int(values[i])) return false;
		return true;
	}
	bool AtEnd() const { return stream_.Eof(); }

private:
	plat::ReadStream& stream_;
};
