#include "platform/Input.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// Scancodes are USB usage ids; the codes on the right are the ones the game's key tables use.
TEST(KeysTest, ScancodesMapToTheGamesKeyCodes) {
	const std::pair<int, int> cases[] = {
	    {41, 27},   {40, 13},   {44, 32},   {42, 8},    {43, 9},   {58, 112}, {65, 119}, {69, 123},  {4, 65},
	    {29, 90},   {19, 80},   {20, 81},   {9, 70},    {30, 49},  {38, 57},  {39, 48},  {225, 160}, {229, 161},
	    {224, 162}, {228, 163}, {226, 164}, {230, 165}, {227, 91}, {231, 92}, {80, 37},  {82, 38},   {79, 39},
	    {81, 40},   {98, 96},   {89, 97},   {97, 105},  {88, 13},  {45, 189}, {46, 187}, {72, 19},   {76, 46},
	};
	for (auto [scancode, vk] : cases)
		EXPECT_EQ(VirtualKeyFromScancode(scancode), vk) << "scancode " << scancode;
}

TEST(KeysTest, UnknownScancodesHaveNoCode) {
	for (int scancode : {-1, 0, 1, 3, 232, 100000})
		EXPECT_EQ(VirtualKeyFromScancode(scancode), 0) << scancode;
}

} // namespace
} // namespace plat
