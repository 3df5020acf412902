#pragma once
// Input and events. SDL's events become the game's event queue with the ids the game's tables use; key codes are
// Windows virtual-key codes; mouse positions are real window pixels (the game maps them to logical ones).
// Polled input (key hit counts and held states, typed characters, mouse buttons) is kept alongside for the modal
// loops that read it directly.

#include <string>

namespace plat {

enum EventId : int {
	EVENT_APPSUSPEND = 0x101,
	EVENT_APPRESUME = 0x102,
	EVENT_APPTERMINATE = 0x103,
	EVENT_KEYDOWN = 0x201,
	EVENT_KEYUP = 0x202,
	EVENT_KEYCHAR = 0x203,
	EVENT_MOUSEDOWN = 0x401,
	EVENT_MOUSEUP = 0x402,
	EVENT_MOUSEMOVE = 0x403,
	EVENT_MOUSEWHEEL = 0x404,
	EVENT_MOUSEENTER = 0x405,
	EVENT_MOUSELEAVE = 0x406,
	EVENT_TIMERTICK = 0x801,
	EVENT_WINDOWMOVE = 0x4001,
	EVENT_WINDOWSIZE = 0x4002,
	EVENT_WINDOWCLOSE = 0x4003,
	EVENT_WINDOWACTIVATE = 0x4004,
};

// data: the key code (key events), the character (KEYCHAR), the button 1 left, 2 right, 3 middle (mouse
// buttons), the wheel steps (wheel). x, y: the pointer in real window pixels (mouse events) or the new size or
// position (window events).
struct Event {
	int id = 0;
	int data = 0;
	int x = 0;
	int y = 0;
	// Key-down events: whether an Alt key was held when the key went down. The queue sets it as each event comes in,
	// from the keys before it, so that it holds even when the game reads the event after Alt was let go. A repeat
	// carries the mark of the press it repeats.
	bool altHeld = false;
	// Key-down events: the system repeating a key that is still held, not a new press.
	bool repeat = false;
	// Key-up events: the player letting go of a key held over a change of window, the end of a press begun before the
	// change, however long it went on repeating in the new window. A flush of the change's own events keeps it, or the
	// game would hold the key for ever.
	bool endsCarriedPress = false;
};

// Moves what the system has into the queue (and the polled state). Cheap when there is nothing; starts SDL's event
// subsystem itself when nothing else has. Held keys repeat as further key-down events (and control characters), as
// the game's Windows-style tables expect, each marked as a repeat. A key held while the game replaces its window
// stays one press: it is not let go with the old window, and its repeats in the new one are repeats still.
void PollSystem();
// The translation of system input, used by PollSystem and open to tests with our own values. A key by its scancode
// (USB usage id) goes in as a key-down or key-up event with its virtual-key code; a key-down of Backspace, Enter,
// Esc or Tab is followed by its control character (8, 13, 27, 9), except an Enter pressed with Alt, which types no
// line. Typed UTF-8 text becomes one character event per Latin-1 character; characters beyond Latin-1, control
// characters and malformed bytes are left out.
void PushSystemKey(int scancode, bool down, bool repeat = false);
void PushTypedText(const std::string& utf8);
// Puts a key event into the system's own queue, as the window hands it over (repeat set on the key-downs the system
// sends while a key stays held): for tests, which see it come through PollSystem as any key the player presses.
void PostSystemKey(int scancode, bool down, bool repeat = false);
// Takes the next event; false when the queue is empty. PollEvent polls the system first when the queue is empty.
bool PollEvent(Event& event);
bool PeekEvent(Event& event);
// Tests and the game itself put events in the queue. The queue keeps the latest 8192 events when nothing drains it.
void PushEvent(const Event& event);
// Empties the queue but for close requests (application-terminate and window-close events), which still have to
// reach the loop that ends the game, and the key-ups that end presses carried over a change of window; the polled
// state stays.
void FlushEvents();
// Whether the system has asked the program to end (the window closed or destroyed from outside, a terminating
// signal) since it started.
bool CloseRequested();
// Forgets that a close was asked for: for tests that start many games in one process.
void ForgetCloseRequest();
// A termination request (SIGTERM, SIGINT: a log-out, the system shutting down) becomes a close request, seen by
// CloseRequested at once and by the event queue at the next poll, even while a system message box waits and no
// event is read. The start-up calls it before anything can wait on the player.
void CatchTerminationSignals();

// Windows virtual-key codes the game uses.
enum VirtualKey : int {
	VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18, VK_PAUSE = 19,
	VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
	VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_SNAPSHOT = 44, VK_INSERT = 45, VK_DELETE = 46,
	VK_0 = 48, VK_A = 65, VK_LWIN = 91, VK_RWIN = 92, VK_APPS = 93, VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107,
	VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111, VK_F1 = 112, VK_F8 = 119, VK_F12 = 123, VK_F13 = 124,
	VK_NUMLOCK = 144, VK_SCROLL = 145, VK_LSHIFT = 160, VK_RSHIFT = 161, VK_LCONTROL = 162, VK_RCONTROL = 163,
	VK_LMENU = 164, VK_RMENU = 165, VK_OEM_1 = 186, VK_OEM_PLUS = 187, VK_OEM_COMMA = 188, VK_OEM_MINUS = 189,
	VK_OEM_PERIOD = 190, VK_OEM_2 = 191, VK_OEM_3 = 192, VK_OEM_4 = 219, VK_OEM_5 = 220, VK_OEM_6 = 221,
	VK_OEM_7 = 222, VK_OEM_102 = 226,
};
// The table from SDL scancodes (USB usage ids) to virtual-key codes; 0 for keys the game has no code for.
int VirtualKeyFromScancode(int scancode);

// Polled input, fed by every event as it enters the queue (from the system or pushed).
bool KeyHit(int vk); // consumes one hit
bool KeyDown(int vk);
int GetChar(); // next typed character (Latin-1 code, Backspace 8, Enter 13, Esc 27, Tab 9), 0 when none; keeps 256
void FlushKeys();
bool MouseHit(int button); // consumes the hits of that button (1 left, 2 right, 3 middle)
bool MouseDown(int button);
int MouseX(); // real window pixels
int MouseY();
int MouseZ(); // wheel position
void FlushMouse();

} // namespace plat
