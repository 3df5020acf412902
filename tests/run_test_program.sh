#!/usr/bin/env bash
# Runs one test program as CTest asks (the sanitizer build's tests go through here).
#
# At its end the leak checker stops every thread from a tracer thread of its own and scans their memory. Should that
# tracer itself crash ("Tracer caught signal 11") after every test has passed (the guess that once made it crash after
# the OpenGL driver had run is switched off in platform/SdlContext.cpp), the program ends with the checker's "fatal
# error", which says nothing about the game: it is run once more and the second verdict stands. A failed test, a run
# that never reached its verdict, a leak found, any other sanitizer report or any other failure is never run again.
out=$(mktemp) && err=$(mktemp) || exit 1
trap 'rm -f "$out" "$err"' EXIT

run() {
	"$@" >"$out" 2>"$err"
	local status=$?
	cat "$out"
	cat "$err" >&2
	return $status
}

# GoogleTest's verdict lines, whether or not it colours them (GTEST_COLOR=yes puts an escape code first).
verdict_line() {
	grep -qE $'^(\e\\[[0-9;]*m)?\\[  '"$1"'  \]' "$out"
}

checker_failed_alone() {
	grep -q "LeakSanitizer has encountered a fatal error" "$err" &&
		! grep -qE "ERROR: (Leak|Address|UndefinedBehavior)Sanitizer|runtime error:" "$err" &&
		verdict_line PASSED && ! verdict_line FAILED
}

run "$@" && exit 0
status=$?
checker_failed_alone || exit $status
echo "The leak checker failed on its own after the run; running the program once more." >&2
run "$@"
