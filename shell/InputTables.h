#pragma once
// The framework's own input tables, filled by the event pump once per tick and read and cleared by the key
// helpers: key hits not yet consumed, keys held, keys whose repeats are held back until they are let go, and a ring
// of typed characters.

#include <array>

inline std::array<int, 256> KeyHitCounts{};
inline std::array<int, 256> KeyDownStates{};
inline std::array<int, 256> KeyHeldOver{};
inline std::array<int, 256> TypedChars{};
inline int TypedCharsRead = 0;
inline int TypedCharsWritten = 0;
