#include "platform/Input.h"

#include "platform/Text.h"

#include <array>
#include <deque>

namespace plat {

namespace {

constexpr size_t MAX_QUEUED_EVENTS = 8192;
constexpr size_t MAX_TYPED_CHARS = 256;
constexpr int KEY_CODES = 256;
constexpr int MOUSE_BUTTONS = 3;

// The queue and the polled state beside it; both are touched only by the game thread.
struct InputState {
	std::deque<Event> queue;
	std::array<int, KEY_CODES> keyHits{};
	std::array<bool, KEY_CODES> keyDown{};
	// Whether Alt was held as each key's latest press went down: its repeats belong with it.
	std::array<bool, KEY_CODES> pressedWithAlt{};
	std::deque<int> chars;
	std::array<int, MOUSE_BUTTONS + 1> mouseHits{};
	std::array<bool, MOUSE_BUTTONS + 1> mouseDown{};
	int mouseX = 0, mouseY = 0, mouseZ = 0;
};

InputState& State() {
	static InputState state;
	return state;
}

bool IsKey(int code) {
	return code >= 0 && code < KEY_CODES;
}
bool IsCloseEvent(const Event& e) {
	return e.id == EVENT_APPTERMINATE || e.id == EVENT_WINDOWCLOSE;
}
bool IsButton(int button) {
	return button >= 1 && button <= MOUSE_BUTTONS;
}
bool AltHeld(const InputState& s) {
	return s.keyDown[VK_LMENU] || s.keyDown[VK_RMENU];
}

void Feed(InputState& s, const Event& e) {
	switch (e.id) {
	case EVENT_KEYDOWN:
		if (IsKey(e.data)) {
			s.keyDown[e.data] = true;
			++s.keyHits[e.data];
		}
		break;
	case EVENT_KEYUP:
		if (IsKey(e.data)) s.keyDown[e.data] = false;
		break;
	case EVENT_KEYCHAR:
		if (s.chars.size() < MAX_TYPED_CHARS) s.chars.push_back(e.data);
		break;
	case EVENT_MOUSEDOWN:
	case EVENT_MOUSEUP:
		if (IsButton(e.data)) {
			bool down = e.id == EVENT_MOUSEDOWN;
			s.mouseDown[e.data] = down;
			if (down) ++s.mouseHits[e.data];
		}
		s.mouseX = e.x;
		s.mouseY = e.y;
		break;
	case EVENT_MOUSEMOVE:
		s.mouseX = e.x;
		s.mouseY = e.y;
		break;
	case EVENT_MOUSEWHEEL:
		s.mouseZ += e.data;
		break;
	default:
		break;
	}
}

} // namespace

void PushEvent(const Event& event) {
	InputState& s = State();
	Event stamped = event;
	if (stamped.id == EVENT_KEYDOWN) {
		const bool known = IsKey(stamped.data);
		stamped.altHeld = stamped.repeat && known ? s.pressedWithAlt[stamped.data] : AltHeld(s);
		if (!stamped.repeat && known) s.pressedWithAlt[stamped.data] = stamped.altHeld;
	}
	Feed(s, stamped);
	if (s.queue.size() >= MAX_QUEUED_EVENTS) s.queue.pop_front();
	s.queue.push_back(stamped);
}

bool PeekEvent(Event& event) {
	InputState& s = State();
	if (s.queue.empty()) PollSystem();
	if (s.queue.empty()) return false;
	event = s.queue.front();
	return true;
}

bool PollEvent(Event& event) {
	if (!PeekEvent(event)) return false;
	State().queue.pop_front();
	return true;
}

void FlushEvents() {
	// A close request is not input to throw away: the loop that ends the game has yet to see it. Nor is a key let go
	// while the window was replaced: the game saw the key go down, and would otherwise hold it down.
	std::erase_if(State().queue, [](const Event& e) { return !IsCloseEvent(e) && !e.endsCarriedPress; });
}

void PushSystemKey(int scancode, bool down, bool repeat) {
	int vk = VirtualKeyFromScancode(scancode);
	if (vk == 0) return;
	Event key{down ? EVENT_KEYDOWN : EVENT_KEYUP, vk, State().mouseX, State().mouseY};
	key.repeat = down && repeat;
	PushEvent(key);
	// Alt with Enter switches the display; it is no line typed into a name, nor are the repeats of that press.
	const bool typesLine = vk == VK_RETURN && !State().pressedWithAlt[VK_RETURN];
	if (down && (vk == VK_BACK || typesLine || vk == VK_ESCAPE || vk == VK_TAB))
		PushEvent({EVENT_KEYCHAR, vk, State().mouseX, State().mouseY});
}

void PushTypedText(const std::string& utf8) {
	size_t pos = 0;
	while (pos < utf8.size()) {
		int32_t code = detail::NextUtf8(utf8, pos);
		if (code >= 32 && code <= 255 && code != 127) PushEvent({EVENT_KEYCHAR, code, State().mouseX, State().mouseY});
	}
}

bool KeyHit(int vk) {
	InputState& s = State();
	if (!IsKey(vk) || s.keyHits[vk] == 0) return false;
	--s.keyHits[vk];
	return true;
}

bool KeyDown(int vk) {
	return IsKey(vk) && State().keyDown[vk];
}

int GetChar() {
	InputState& s = State();
	if (s.chars.empty()) return 0;
	int c = s.chars.front();
	s.chars.pop_front();
	return c;
}

void FlushKeys() {
	InputState& s = State();
	s.keyHits.fill(0);
	s.keyDown.fill(false);
	s.chars.clear();
}

bool MouseHit(int button) {
	InputState& s = State();
	if (!IsButton(button) || s.mouseHits[button] == 0) return false;
	s.mouseHits[button] = 0;
	return true;
}

bool MouseDown(int button) {
	return IsButton(button) && State().mouseDown[button];
}

int MouseX() {
	return State().mouseX;
}
int MouseY() {
	return State().mouseY;
}
int MouseZ() {
	return State().mouseZ;
}

void FlushMouse() {
	InputState& s = State();
	s.mouseHits.fill(0);
	s.mouseDown.fill(false);
}

} // namespace plat
