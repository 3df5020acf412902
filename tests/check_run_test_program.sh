#!/usr/bin/env bash
# The test programs' runner may run a program a second time only when the leak checker alone failed; every real
# verdict (a failed test, a leak, another sanitizer report) must reach CTest from the first run.
runner="$(dirname "${BASH_SOURCE[0]}")/run_test_program.sh"
work=$(mktemp -d) && trap 'rm -rf "$work"' EXIT
failures=0

# expect <case> <wanted status> <wanted runs> <first run's stdout> <first run's stderr> <first status> [second status]
expect() {
	local name=$1 wanted=$2 runs=$3
	cat >"$work/program" <<PROGRAM
#!/usr/bin/env bash
n=\$(( \$(cat "$work/runs" 2>/dev/null || echo 0) + 1 )); echo \$n >"$work/runs"
if [[ \$n == 1 ]]; then printf '%b' '$4'; printf '%b' '$5' >&2; exit $6; fi
exit ${7:-0}
PROGRAM
	chmod +x "$work/program"
	rm -f "$work/runs"
	"$runner" "$work/program" >/dev/null 2>&1
	local status=$? ran
	ran=$(cat "$work/runs")
	if [[ $status != "$wanted" || $ran != "$runs" ]]; then
		echo "$name: status $status after $ran run(s), wanted $wanted after $runs"
		failures=$((failures + 1))
	fi
}

fatal='Tracer caught signal 11: addr=0x1200\n==1==LeakSanitizer has encountered a fatal error.\n'
passed='[  PASSED  ] 1 test.\n'
expect "a pass" 0 1 "$passed" "" 0
expect "the checker's own failure, then a pass" 0 2 "$passed" "$fatal" 1 0
expect "the checker's own failure twice" 1 2 "$passed" "$fatal" 1 1
expect "the checker's failure after a failed test" 1 1 '[  FAILED  ] A.B\n' "$fatal" 1
expect "a leak" 23 1 "$passed" '==1==ERROR: LeakSanitizer: detected memory leaks\n' 23
expect "a leak and the checker's failure" 1 1 "$passed" "==1==ERROR: LeakSanitizer: detected memory leaks\n$fatal" 1
expect "an address error" 1 1 "$passed" "==1==ERROR: AddressSanitizer: heap-use-after-free\n$fatal" 1
expect "undefined behaviour" 1 1 "$passed" "a.cpp:3:5: runtime error: signed integer overflow\n$fatal" 1
expect "a plain failure" 3 1 '[  FAILED  ] A.B\n' "" 3
# With GTEST_COLOR=yes the verdict lines start with an escape code: a coloured failure is still a failure.
expect "a coloured failure and the checker's failure" 1 1 '\e[0;31m[  FAILED  ] \e[mA.B\n' "$fatal" 1
expect "the checker's own failure after a coloured pass" 0 2 '\e[0;32m[  PASSED  ] \e[m1 test.\n' "$fatal" 1 0
expect "the checker's failure before any verdict" 1 1 '[ RUN      ] A.B\n' "$fatal" 1
exit $((failures > 0))
