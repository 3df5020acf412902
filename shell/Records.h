#pragma once
// Small records passed around the shell: an integer point, the window and memory records the system services
// fill, and boxed integers.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TPoint final {
public:
	int X = 0, Y = 0;
	static std::shared_ptr<TPoint> Create(int x, int y);
	void Set(int x, int y);
};
using TPointPtr = std::shared_ptr<TPoint>;

// Left, top, right, bottom.
class TRect final {
public:
	int L = 0, T = 0, R = 0, B = 0;
};

class TMemoryStatus final {
public:
	int dwLength = 32;
	int dwMemoryLoad = 0, dwTotalPhys = 0, dwAvailPhys = 0, dwTotalPageFile = 0, dwAvailPageFile = 0,
	    dwTotalVirtual = 0, dwAvailVirtual = 0;
};

// The window (w*) and client (c*) rectangles and the window's style and state.
class TWindowInfo final {
public:
	int cbSize = 0;
	int wl = 0, wt = 0, wr = 0, wb = 0;
	int cl = 0, ct = 0, cr = 0, cb = 0;
	int dwStyle = 0, dwExStyle = 0, dwWindowStatus = 0, cxWindowBorders = 0, cyWindowBorders = 0;
	uint16_t atomWindowType = 0, wCreatorVersion = 0;
};

class TIntObject final {
public:
	int value = 0;
	static std::shared_ptr<TIntObject> Create(int value);
};

class TIntPairObject final {
public:
	int ID = 0;
	int value = 0;
	static std::shared_ptr<TIntPairObject> Create(int id, int value);
};

class TIntPairObjectList final {
public:
	std::map<std::string, std::shared_ptr<TIntPairObject>> pairs;
	// The first pair whose ID matches, or null.
	std::shared_ptr<TIntPairObject> FindObjectByID(int id) const;
	// That pair's value, or -1 when there is none.
	int FindValueByID(int id) const;
};
