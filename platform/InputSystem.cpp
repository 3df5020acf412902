#include "platform/Input.h"

#include "platform/DisplayLossGuard.h"
#include "platform/HeldKeys.h"
#include "platform/SdlContext.h"

#include <SDL.h>

#include <csignal>

namespace plat {

namespace {

// Sticky, so that a wait that drains the queue without reading it (a message box) still sees a close.
bool CloseWanted = false;
volatile std::sig_atomic_t TerminationSignalled = 0;
bool TerminationTaken = false;

extern "C" void OnTerminationSignal(int) {
	TerminationSignalled = 1;
}

// A signal handler may do nothing but note the request; it becomes a close here, once, on the game's own thread.
void TakeTerminationRequest() {
	if (!TerminationSignalled || TerminationTaken) return;
	TerminationTaken = true;
	CloseWanted = true;
	PushEvent({EVENT_APPTERMINATE});
}

// A window destroyed from outside is closed for good: the game ends as it does when the window is closed.
void TakeWindowLoss() {
	if (!detail::TakeWindowLoss()) return;
	CloseWanted = true;
	PushEvent({EVENT_WINDOWCLOSE});
}

int ButtonNumber(uint8_t sdlButton) {
	switch (sdlButton) {
	case SDL_BUTTON_LEFT:
		return 1;
	case SDL_BUTTON_RIGHT:
		return 2;
	case SDL_BUTTON_MIDDLE:
		return 3;
	default:
		return 0;
	}
}

// The player letting go of a key whose press began before the window was replaced: a flush of the change's own events
// keeps it.
void PushEndOfCarriedPress(int scancode) {
	if (const int vk = VirtualKeyFromScancode(scancode)) {
		Event up{EVENT_KEYUP, vk, MouseX(), MouseY()};
		up.endsCarriedPress = true;
		PushEvent(up);
	}
}

// Focus changes are what the game knows as suspend and resume; gaining focus also activates the window.
void TranslateWindowEvent(const SDL_WindowEvent& w) {
	switch (w.event) {
	case SDL_WINDOWEVENT_FOCUS_LOST:
		PushEvent({EVENT_APPSUSPEND});
		break;
	case SDL_WINDOWEVENT_FOCUS_GAINED:
		PushEvent({EVENT_APPRESUME});
		PushEvent({EVENT_WINDOWACTIVATE});
		break;
	case SDL_WINDOWEVENT_CLOSE:
		PushEvent({EVENT_WINDOWCLOSE});
		break;
	case SDL_WINDOWEVENT_MOVED:
		PushEvent({EVENT_WINDOWMOVE, 0, w.data1, w.data2});
		break;
	case SDL_WINDOWEVENT_SIZE_CHANGED:
		PushEvent({EVENT_WINDOWSIZE, 0, w.data1, w.data2});
		break;
	case SDL_WINDOWEVENT_ENTER:
		PushEvent({EVENT_MOUSEENTER, 0, MouseX(), MouseY()});
		break;
	case SDL_WINDOWEVENT_LEAVE:
		PushEvent({EVENT_MOUSELEAVE, 0, MouseX(), MouseY()});
		break;
	default:
		break;
	}
}

void Translate(const SDL_Event& e) {
	switch (e.type) {
	case SDL_QUIT:
	case SDL_APP_TERMINATING:
		CloseWanted = true;
		PushEvent({EVENT_APPTERMINATE});
		break;
	case SDL_WINDOWEVENT:
		TranslateWindowEvent(e.window);
		break;
	case SDL_KEYDOWN:
	case SDL_KEYUP: {
		const int scancode = e.key.keysym.scancode;
		const bool down = e.type == SDL_KEYDOWN;
		// A key held over a change of window is still the press it was.
		if (!down && detail::IsCarried(scancode)) break;
		const bool repeat = down && (e.key.repeat != 0 || detail::ContinueCarried(scancode));
		detail::NoteSystemKey(scancode, down);
		if (!down && detail::EndsCarriedPress(scancode))
			PushEndOfCarriedPress(scancode);
		else
			PushSystemKey(scancode, down, repeat);
		break;
	}
	case SDL_TEXTINPUT:
		PushTypedText(e.text.text);
		break;
	case SDL_MOUSEMOTION:
		PushEvent({EVENT_MOUSEMOVE, 0, e.motion.x, e.motion.y});
		break;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
		if (int button = ButtonNumber(e.button.button)) {
			PushEvent(
			    {e.type == SDL_MOUSEBUTTONDOWN ? EVENT_MOUSEDOWN : EVENT_MOUSEUP, button, e.button.x, e.button.y});
		}
		break;
	case SDL_MOUSEWHEEL: {
		int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
		if (steps != 0) PushEvent({EVENT_MOUSEWHEEL, steps, MouseX(), MouseY()});
		break;
	}
	default:
		break;
	}
}

} // namespace

void PollSystem() {
	TakeTerminationRequest();
	TakeWindowLoss();
	if (!detail::EnsureSdlSubsystem(SDL_INIT_EVENTS)) return;
	SDL_Event event;
	while (SDL_PollEvent(&event))
		Translate(event);
	for (const int scancode : detail::TakeCarriedKeysLetGo()) {
		detail::NoteSystemKey(scancode, false);
		PushEndOfCarriedPress(scancode);
	}
}

void PostSystemKey(int scancode, bool down, bool repeat) {
	if (!detail::EnsureSdlSubsystem(SDL_INIT_EVENTS)) return;
	SDL_Event event{};
	event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
	event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
	event.key.repeat = repeat ? 1 : 0;
	event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
	SDL_PushEvent(&event);
}

bool CloseRequested() {
	TakeTerminationRequest();
	TakeWindowLoss();
	return CloseWanted;
}

void ForgetCloseRequest() {
	CloseWanted = false;
	TerminationSignalled = 0;
	TerminationTaken = false;
}

// In place of the library's own handlers, which it installs only where none is set: those are read from its event
// queue alone, which nothing reads while a system box waits.
void CatchTerminationSignals() {
	struct sigaction action = {};
	action.sa_handler = OnTerminationSignal;
	sigemptyset(&action.sa_mask);
	action.sa_flags = SA_RESTART;
	for (int signal : {SIGTERM, SIGINT})
		sigaction(signal, &action, nullptr);
}

} // namespace plat
