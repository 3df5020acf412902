#pragma once
// Key and mouse tests. They read the framework's own input tables, or the platform's polled input while a modal
// loop (a message box, a splash, the profile manager) has switched PolledInput on.

// 1 while the key and mouse tests read the platform's polled input.
inline int PolledInput = 0;

// 1 when the key was hit since it was last consumed; consumes the key's whole hit entry.
int GameKeyHit(int key);
int GameKeyDown(int key);
// The next typed character, 0 when none.
int GameGetChar();
// The first key code whose hit entry is exactly 1, else -1; nothing is consumed.
int GetKeyHit();
int GameFlushKeys();
// The key's press has done its work while the key is still held: until it is let go, the repeats the system sends
// for it are no hits. A key already let go holds nothing back.
int GameHoldKeyUntilReleased(int key);
// Forgets the key hits and typed characters of the framework's tables that nobody has read; keys held stay held.
int GameDropKeyHits();
int GameFlushMouse();
int FlushInput();
// Consumes only the first key found hit.
int AnyKeyHit();
int AnyMouseHit();
int MouseHitCount();
int CtrlDown();
int ShiftDown();
int AltDown();
void UsePolledInput();
// Back to the framework's tables; every event pending in the platform's queue is dropped.
void UseFrameworkInput();
