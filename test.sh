#!/usr/bin/env bash
# Sets up, builds the test build (with sanitizers: the game, every test program and the benchmarks, so that they
# keep building) and runs every test through CTest. Copies of this script may run at the same time: one builds (and
# lets CTest list the tests, which writes their lists into the build) while the others wait for it, and the tests
# themselves share nothing but the build's read-only program and data.
source "$(dirname "${BASH_SOURCE[0]}")/scripts_common.sh"
install_packages
mkdir -p "$ROOT/build"
(
	flock 9
	configure build/test Debug -DKARNWYTH_SANITIZE=ON -DKARNWYTH_WERROR=ON -DKARNWYTH_TESTS=ON -DKARNWYTH_BENCH=ON
	build build/test
	cd "$ROOT/build/test" && ctest -N >/dev/null
) 9>"$ROOT/build/test.lock"
cd "$ROOT/build/test"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --output-on-failure -j"$JOBS" "$@"
