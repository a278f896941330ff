#!/usr/bin/env bash
# expect-leak.sh PROGRAM HANDLER
# Runs the leak canary under the sanitizer options of the environment and
# passes only when its test passed and LeakSanitizer then reported the
# handler's leak (4000 bytes, one object) with HANDLER in the allocation's
# stack and the toolkit's event dispatch below it. Anything else fails:
# no report (the suppressions hid it), a crash, or a test that failed.
set -u
program=$1
handler=$2

fail()
{
    echo "leak canary: $*" >&2
    exit 1
}

case ":${LSAN_OPTIONS-}:" in
    *:suppressions=*) ;;
    *) fail "LSAN_OPTIONS names no suppressions file: run with the" \
            "sanitizer options of tools/check.sh" ;;
esac

out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$program" >"$out" 2>&1
status=$?
cat "$out"

[ "$status" -ne 0 ] || fail "the program exited 0: no leak was reported"
grep -q '^\[  PASSED  \] 1 test\.' "$out" ||
    fail "the click test did not pass"
grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$out" ||
    fail "no leak report (exit status $status)"

# The stack of the handler's leak: the lines after its heading, up to the
# blank line that ends it.
stack=$(awk '/^Direct leak of 4000 byte\(s\) in 1 object\(s\) allocated from:/ { on = 1; next }
             on && /^$/ { exit }
             on' "$out")
[ -n "$stack" ] || fail "the handler's leak (4000 bytes) was not reported"
grep -qF "$handler" <<<"$stack" ||
    fail "the 4000-byte leak's stack does not name $handler"
grep -q 'wxEvtHandler::' <<<"$stack" ||
    fail "the 4000-byte leak's stack does not reach the toolkit's event dispatch"
echo "leak canary: the handler's leak was reported"
