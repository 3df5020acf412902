// A window manager for the tests that run the game on a virtual X server, slow where a real one on a loaded machine is
// slow: it shows the first window it is asked to show only after the key named on its command line, still held, has
// repeated in that window and been let go there. The game, waiting for its new window to show, meets the window with
// the key's repeat and key-up already on its way, as it does when a switch of display takes long.
//
// Usage: slow_window_manager KEYSYM. It prints "ready" once it manages the screen, then, at the first window shown,
// "repeated and let go" (or "no repeat" when none came within 20 seconds: the key was let go anyway). Every other
// window is shown and placed as asked. It ends when its standard input is closed.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>

#include <poll.h>
#include <unistd.h>

namespace {

bool ErrorSeen = false;

// A window gone before its request was carried out is no reason to stop.
int NoteError(Display*, XErrorEvent*) {
	ErrorSeen = true;
	return 0;
}

// The next event of the display, or false when none comes within the milliseconds or standard input is closed.
bool NextEvent(Display* display, XEvent& event, int milliseconds) {
	while (!XPending(display)) {
		pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
		if (poll(fds, 2, milliseconds) <= 0) return false;
		if (fds[1].revents) {
			char c;
			if (read(STDIN_FILENO, &c, 1) <= 0) return false;
		}
	}
	XNextEvent(display, &event);
	return true;
}

void Place(Display* display, const XConfigureRequestEvent& request) {
	XWindowChanges changes{};
	changes.x = request.x;
	changes.y = request.y;
	changes.width = request.width;
	changes.height = request.height;
	changes.border_width = request.border_width;
	changes.sibling = request.above;
	changes.stack_mode = request.detail;
	XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask), &changes);
}

// Shows the window with the server held, so that nothing its owner asks of the server is answered until the key has
// repeated in the window and been let go there: its owner reads both with the news that the window shows.
bool ShowAfterTheKeyLetGo(Display* display, Window window, KeyCode key) {
	XGrabServer(display);
	XSelectInput(display, window, KeyPressMask);
	XMapWindow(display, window);
	XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
	XSync(display, False);
	bool repeated = false;
	XEvent event;
	while (!repeated && NextEvent(display, event, 20000))
		repeated = event.type == KeyPress && event.xkey.window == window && event.xkey.keycode == key;
	XTestFakeKeyEvent(display, key, False, CurrentTime);
	XSelectInput(display, window, NoEventMask);
	XUngrabServer(display);
	XSync(display, False);
	return repeated;
}

} // namespace

int main(int argc, char** argv) {
	if (argc != 2) {
		std::fprintf(stderr, "usage: %s KEYSYM\n", argv[0]);
		return 2;
	}
	Display* display = XOpenDisplay(nullptr);
	if (!display) return 1;
	int eventBase, errorBase, major, minor;
	const KeySym name = XStringToKeysym(argv[1]);
	const KeyCode key = name == NoSymbol ? 0 : XKeysymToKeycode(display, name);
	if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) || key == 0) return 1;
	XSetErrorHandler(NoteError);
	XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask | SubstructureNotifyMask);
	XSync(display, False);
	if (ErrorSeen) return 1; // another window manager has the screen
	std::printf("ready\n");
	std::fflush(stdout);

	bool held = false;
	XEvent event;
	for (;;) {
		if (!NextEvent(display, event, -1)) break;
		if (event.type == MapRequest && !held) {
			held = true;
			std::printf(ShowAfterTheKeyLetGo(display, event.xmaprequest.window, key) ? "repeated and let go\n"
			                                                                         : "no repeat\n");
			std::fflush(stdout);
		} else if (event.type == MapRequest) {
			XMapWindow(display, event.xmaprequest.window);
		} else if (event.type == ConfigureRequest) {
			Place(display, event.xconfigurerequest);
		}
	}
	XCloseDisplay(display);
	return 0;
}
