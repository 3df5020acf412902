#!/usr/bin/env bash
# Sets up, builds the game alone (the program and its data folder, no tests) in a release build and starts it.
# KARNWYTH_DEVTOOLS=1 builds a designer's copy with the developer tools switched on, in build/devtools.
source "$(dirname "${BASH_SOURCE[0]}")/scripts_common.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${SDL_VIDEODRIVER:-}" != "offscreen" ]]; then
	echo "No display found: run it under a display server, for example: xvfb-run ./run.sh"
	exit 1
fi
install_packages
dir=build/release
devtools=OFF
if [[ "${KARNWYTH_DEVTOOLS:-0}" != 0 ]]; then
	dir=build/devtools
	devtools=ON
fi
configure "$dir" Release -DKARNWYTH_TESTS=OFF -DKARNWYTH_BENCH=OFF -DKARNWYTH_DEVTOOLS="$devtools"
build "$dir" karnwyth
cd "$ROOT/$dir/game"
exec ./karnwyth "$@"
