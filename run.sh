#!/usr/bin/env bash
# Sets up, builds a release build, generates the data folder and starts the game.
source "$(dirname "${BASH_SOURCE[0]}")/scripts_common.sh"
install_packages
configure_and_build build/release Release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${SDL_VIDEODRIVER:-}" != "offscreen" ]]; then
	echo "No display found: run it under a display server, for example: xvfb-run ./run.sh"
	exit 1
fi
cd "$ROOT/build/release/game"
exec ./karnwyth "$@"
