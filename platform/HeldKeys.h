#pragma once
// Internal to platform/: keys held while the game closes its window to open another, as the switch between full
// screen and a window does. The library lets go of every held key when its window goes, and in the new window takes
// the next repeat of a key still held for a new press; to the game a press lasts from the key going down to its being
// let go, whatever window it was held over.

#include <vector>

struct SDL_Window;

namespace plat::detail {

// Every key event the system sends, before it is translated: which keys are held.
void NoteSystemKey(int scancode, bool down);
// The game is closing its window: the keys held now are carried over to the next one, those at least that the
// display can be asked about. A key it cannot be asked about is let go with the window, as the library has it.
void CarryHeldKeys(SDL_Window* closing);
// True for a key carried over: its key-up from the library is the old window going, not the player letting go.
bool IsCarried(int scancode);
// A key-down of a key carried over continues its press, and the library knows the key as held again from then on:
// true when the key was carried.
bool ContinueCarried(int scancode);
// A key-up from the library: true when it is the player letting go of a press begun before a change of window, even
// one the library has known as held again since. The game saw that press go down, so the key-up is its to see too.
bool EndsCarriedPress(int scancode);
// The keys carried over that the display says are no longer held: the library will never send their key-ups.
std::vector<int> TakeCarriedKeysLetGo();

} // namespace plat::detail
