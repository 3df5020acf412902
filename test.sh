#!/usr/bin/env bash
# Sets up, builds the test build (with sanitizers) and runs every test through CTest.
source "$(dirname "${BASH_SOURCE[0]}")/scripts_common.sh"
install_packages
configure_and_build build/test Debug -DKARNWYTH_SANITIZE=ON -DKARNWYTH_WERROR=ON
cd "$ROOT/build/test"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --output-on-failure -j"$(nproc)" "$@"
