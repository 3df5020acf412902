#include "platform/Input.h"

#include <array>

namespace plat {

namespace {

// SDL scancodes are USB keyboard usage ids: where a key sits, whatever the layout. Each maps to the code Windows
// gives that key on a US layout; left and right modifiers keep their own codes because the game tests them apart.
constexpr int SCANCODE_COUNT = 232;

constexpr std::array<int, SCANCODE_COUNT> BuildTable() {
	std::array<int, SCANCODE_COUNT> t{};
	for (int i = 0; i < 26; ++i)
		t[4 + i] = VK_A + i; // A..Z
	for (int i = 0; i < 9; ++i)
		t[30 + i] = VK_0 + 1 + i; // 1..9
	t[39] = VK_0;
	t[40] = VK_RETURN;
	t[41] = VK_ESCAPE;
	t[42] = VK_BACK;
	t[43] = VK_TAB;
	t[44] = VK_SPACE;
	t[45] = VK_OEM_MINUS;
	t[46] = VK_OEM_PLUS;
	t[47] = VK_OEM_4; // [
	t[48] = VK_OEM_6; // ]
	t[49] = VK_OEM_5; // backslash
	t[50] = VK_OEM_5; // the key beside Enter on ISO keyboards
	t[51] = VK_OEM_1; // ;
	t[52] = VK_OEM_7; // '
	t[53] = VK_OEM_3; // `
	t[54] = VK_OEM_COMMA;
	t[55] = VK_OEM_PERIOD;
	t[56] = VK_OEM_2; // /
	t[57] = VK_CAPITAL;
	for (int i = 0; i < 12; ++i)
		t[58 + i] = VK_F1 + i; // F1..F12
	t[70] = VK_SNAPSHOT;
	t[71] = VK_SCROLL;
	t[72] = VK_PAUSE;
	t[73] = VK_INSERT;
	t[74] = VK_HOME;
	t[75] = VK_PRIOR;
	t[76] = VK_DELETE;
	t[77] = VK_END;
	t[78] = VK_NEXT;
	t[79] = VK_RIGHT;
	t[80] = VK_LEFT;
	t[81] = VK_DOWN;
	t[82] = VK_UP;
	t[83] = VK_NUMLOCK;
	t[84] = VK_DIVIDE;
	t[85] = VK_MULTIPLY;
	t[86] = VK_SUBTRACT;
	t[87] = VK_ADD;
	t[88] = VK_RETURN; // keypad Enter
	for (int i = 0; i < 9; ++i)
		t[89 + i] = VK_NUMPAD0 + 1 + i; // keypad 1..9
	t[98] = VK_NUMPAD0;
	t[99] = VK_DECIMAL;
	t[100] = VK_OEM_102; // the extra key beside left Shift on ISO keyboards
	t[101] = VK_APPS;
	for (int i = 0; i < 12; ++i)
		t[104 + i] = VK_F13 + i; // F13..F24
	t[224] = VK_LCONTROL;
	t[225] = VK_LSHIFT;
	t[226] = VK_LMENU;
	t[227] = VK_LWIN;
	t[228] = VK_RCONTROL;
	t[229] = VK_RSHIFT;
	t[230] = VK_RMENU;
	t[231] = VK_RWIN;
	return t;
}

constexpr std::array<int, SCANCODE_COUNT> TABLE = BuildTable();

} // namespace

int VirtualKeyFromScancode(int scancode) {
	return scancode >= 0 && scancode < SCANCODE_COUNT ? TABLE[scancode] : 0;
}

} // namespace plat
