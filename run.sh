#!/usr/bin/env bash
# Sets up, builds the game alone (the program and its data folder, no tests) in a release build and starts it.
# KARNWYTH_DEVTOOLS=1 builds a designer's copy with the developer tools switched on, in build/devtools.
source "$(dirname "${BASH_SOURCE[0]}")/scripts_common.sh"
install_packages
dir=build/release
devtools=OFF
if [[ "${KARNWYTH_DEVTOOLS:-0}" != 0 ]]; then
	dir=build/devtools
	devtools=ON
fi
configure "$dir" Release -DKARNWYTH_TESTS=OFF -DKARNWYTH_BENCH=OFF -DKARNWYTH_DEVTOOLS="$devtools"
build "$dir" karnwyth
# Without a display the set-up and the build are still done (the virtual display among the packages), so that
# starting the game under that display is all that is left.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${SDL_VIDEODRIVER:-}" != "offscreen" ]]; then
	again="xvfb-run ./run.sh"
	if [[ "$devtools" == ON ]]; then again="KARNWYTH_DEVTOOLS=1 $again"; fi
	echo "The game is built in $dir/game, but no display was found: start it under one, for example: $again"
	exit 1
fi
cd "$ROOT/$dir/game"
exec ./karnwyth "$@"
