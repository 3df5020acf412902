#pragma once
// The effects of the play screen as a whole: the "Combo" banner, the two glows that carry a cashed combo to the
// purse, the stars and verdict words when a hand ends, and the one announcement of a hand.

// A thrown star or word flies this long; its landing is aimed with the throw-in gravity.
inline constexpr int LEVEL_END_THROW_MS = 500;

int CreateComboEffect();
int CreateEndComboEffect();
int CreateLevelEndThreeStarsEffect();
int CreateLevelEndTwoStarsEffect();
int CreateLevelEndOneStarEffect();
int CreateLevelEndNoStarsEffect();
// The effect for that many stars: 3, 2 or 1, anything else none.
int CreateLevelEndStarsEffect(int stars);
// "Duel" in a duel, else "Play", once per hand.
int PlayDuelOrPlaySound();
