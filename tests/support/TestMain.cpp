#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
	// Tests never need a real display or sound device; a caller may still choose other drivers.
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
