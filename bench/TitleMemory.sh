#!/usr/bin/env bash
# Resident memory of the game, headless: at the end of its loading, when the title shows, and a minute later at the
# title. The moments are taken from the game itself: it saves a picture at the loading bar's last step and at the
# title's first frame, and the resident size is read the moment each picture appears.
#
#     bench/TitleMemory.sh [game folder, build/release/game by default] [seconds at the title, 60 by default]
#
# Prefix it with `taskset -c 0,1` for two cores. Each run has a fresh home, so the title asks for a player's name.
set -euo pipefail
game="$(realpath "${1:-$(dirname "$0")/../build/release/game}")"
stay="${2:-60}"
work="$(mktemp -d)"
pid=""
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/home" "$work/run"
cd "$game"
HOME="$work/home" XDG_RUNTIME_DIR="$work/run" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
	./karnwyth --no-splashes --escape-after 240 --screenshot-at bar:362 "$work/loaded.png" \
	--screenshot-at screen:title:1 "$work/title.png" >/dev/null 2>&1 &
pid=$!

rss() { awk '/^VmRSS/ { printf "%.0f MB", $2 / 1024 }' "/proc/$pid/status"; }
# Waits for the picture to be saved, at most two minutes.
await() {
	for _ in $(seq 1200); do
		[[ -s "$work/$1" ]] && return 0
		kill -0 "$pid" 2>/dev/null || { echo "the game ended before $1" >&2; exit 1; }
		sleep 0.1
	done
	echo "timed out waiting for $1" >&2
	exit 1
}

await loaded.png
echo "end of loading:          $(rss)"
await title.png
echo "title shown:             $(rss)"
sleep "$stay"
echo "after ${stay} s at the title: $(rss)"
