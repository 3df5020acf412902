#!/usr/bin/env bash
# Runs a command on a virtual X server of its own: virtual_screen.sh [-s "server arguments"] command [arguments...]
# Exits with the command's status, after the server has gone.
#
# The server picks its display number itself (-displayfd): it takes the first number whose lock file and sockets it
# can all have, where a wrapper that chooses from the lock files alone can choose the number of a server that is still
# closing. And it is waited for at the end, so that the next test never meets it.
server_args="-screen 0 1280x1024x24"
if [[ "${1:-}" == "-s" ]]; then
	server_args="$2"
	shift 2
fi
if (($# == 0)); then
	echo "usage: $0 [-s \"server arguments\"] command [arguments...]" >&2
	exit 2
fi

work=$(mktemp -d) || exit 1
server=
finish() {
	if [[ -n "$server" ]]; then
		kill "$server" 2>/dev/null
		wait "$server" 2>/dev/null
	fi
	rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

mkfifo "$work/display" || exit 1
# shellcheck disable=SC2086 # the server's arguments are words
Xvfb -displayfd 3 -nolisten tcp $server_args 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
display=
read -r display <"$work/display"
if [[ -z "$display" ]]; then
	echo "Xvfb failed to start" >&2
	cat "$work/server.log" >&2
	exit 1
fi

DISPLAY=":$display" "$@"
status=$?
exit $status
