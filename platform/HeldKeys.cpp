#include "platform/HeldKeys.h"

#include "platform/Xlib.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace plat::detail {

namespace {

// Xlib's two calls that tell which keys are down.
using QueryKeymap = int (*)(Display*, char*);
using KeysymToKeycode = KeyCode (*)(Display*, KeySym);

struct Keyboard {
	Display* display = nullptr;
	QueryKeymap queryKeymap = nullptr;
	KeysymToKeycode keysymToKeycode = nullptr;
};

std::bitset<SDL_NUM_SCANCODES> Held;
// The display's key number of each key carried over, 0 for a key that is not.
std::array<KeyCode, SDL_NUM_SCANCODES> Carried{};
// Each press that has spanned a change of window and is not over: a key carried, and kept on once its repeats in the
// new window have made it the library's again.
std::bitset<SDL_NUM_SCANCODES> Spanning;
Keyboard Connection;

bool InRange(int scancode) {
	return scancode > 0 && scancode < SDL_NUM_SCANCODES;
}

// The display's own names for the key, the likeliest first. The writing keys are named by the character they type;
// Alt on the right is a third-level shift on many layouts.
std::vector<KeySym> NamesOf(int scancode) {
	const SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
	if (key >= 0x20 && key < 0x7F) return {static_cast<KeySym>(key)};
	switch (key) {
	case SDLK_RETURN:
		return {0xFF0D};
	case SDLK_KP_ENTER:
		return {0xFF8D};
	case SDLK_BACKSPACE:
		return {0xFF08};
	case SDLK_TAB:
		return {0xFF09};
	case SDLK_ESCAPE:
		return {0xFF1B};
	case SDLK_LEFT:
		return {0xFF51};
	case SDLK_UP:
		return {0xFF52};
	case SDLK_RIGHT:
		return {0xFF53};
	case SDLK_DOWN:
		return {0xFF54};
	case SDLK_LSHIFT:
		return {0xFFE1};
	case SDLK_RSHIFT:
		return {0xFFE2};
	case SDLK_LCTRL:
		return {0xFFE3};
	case SDLK_RCTRL:
		return {0xFFE4};
	case SDLK_LALT:
		return {0xFFE9};
	case SDLK_RALT:
		return {0xFFEA, 0xFE03};
	case SDLK_LGUI:
		return {0xFFEB};
	case SDLK_RGUI:
		return {0xFFEC};
	default:
		return {};
	}
}

bool OpenKeyboard(SDL_Window* window) {
	if (Connection.display) return true;
	SDL_SysWMinfo info;
	if (!X11WindowInfo(window, info)) return false;
	const auto query = reinterpret_cast<QueryKeymap>(XlibFunction("XQueryKeymap"));
	const auto toKeycode = reinterpret_cast<KeysymToKeycode>(XlibFunction("XKeysymToKeycode"));
	if (!query || !toKeycode) return false;
	Connection = {info.info.x11.display, query, toKeycode};
	return true;
}

} // namespace

void NoteSystemKey(int scancode, bool down) {
	if (InRange(scancode)) Held[static_cast<size_t>(scancode)] = down;
}

void CarryHeldKeys(SDL_Window* closing) {
	if (Held.none() || !OpenKeyboard(closing)) return;
	for (size_t scancode = 1; scancode < Held.size(); ++scancode) {
		if (!Held[scancode] || Carried[scancode] != 0) continue;
		for (const KeySym name : NamesOf(static_cast<int>(scancode)))
			if (const KeyCode code = Connection.keysymToKeycode(Connection.display, name)) {
				Carried[scancode] = code;
				Spanning[scancode] = true;
				break;
			}
	}
}

bool IsCarried(int scancode) {
	return InRange(scancode) && Carried[static_cast<size_t>(scancode)] != 0;
}

bool ContinueCarried(int scancode) {
	if (!IsCarried(scancode)) return false;
	Carried[static_cast<size_t>(scancode)] = 0;
	return true;
}

bool EndsCarriedPress(int scancode) {
	if (!InRange(scancode) || !Spanning[static_cast<size_t>(scancode)]) return false;
	Spanning[static_cast<size_t>(scancode)] = false;
	return true;
}

std::vector<int> TakeCarriedKeysLetGo() {
	std::vector<int> letGo;
	if (std::all_of(Carried.begin(), Carried.end(), [](KeyCode code) { return code == 0; })) return letGo;
	std::array<char, 32> down{};
	Connection.queryKeymap(Connection.display, down.data());
	for (size_t scancode = 1; scancode < Carried.size(); ++scancode) {
		const KeyCode code = Carried[scancode];
		if (code == 0 || (static_cast<unsigned char>(down[code / 8]) >> (code % 8)) & 1) continue;
		Carried[scancode] = 0;
		Spanning[scancode] = false;
		letGo.push_back(static_cast<int>(scancode));
	}
	return letGo;
}

} // namespace plat::detail
