#!/usr/bin/env bash
# Runs one test program as CTest asks (the sanitizer build's tests go through here).
#
# At its end the leak checker stops every thread from a tracer thread of its own and scans their memory. Rarely,
# on a loaded machine and with the OpenGL driver's threads about, that tracer itself crashes ("Tracer caught signal
# 11") after every test has passed, and the program ends with the checker's "fatal error". Such a run says nothing
# about the game, so it is run once more and the second verdict stands. A failed test, a leak found, any other
# sanitizer report or any other failure is never run again.
out=$(mktemp) && err=$(mktemp) || exit 1
trap 'rm -f "$out" "$err"' EXIT

run() {
	"$@" >"$out" 2>"$err"
	local status=$?
	cat "$out"
	cat "$err" >&2
	return $status
}

checker_failed_alone() {
	grep -q "LeakSanitizer has encountered a fatal error" "$err" &&
		! grep -qE "ERROR: (Leak|Address|UndefinedBehavior)Sanitizer|runtime error:" "$err" &&
		! grep -q "^\[  FAILED  \]" "$out"
}

run "$@" && exit 0
status=$?
checker_failed_alone || exit $status
echo "The leak checker failed on its own after the run; running the program once more." >&2
run "$@"
