#!/usr/bin/env bash
# Quiet logs: the terminal shows warnings and errors only, the whole log goes
# to DIR/curbside.log (the last three runs kept), --verbose prints every
# line, and the driver's `expect log` still sees every line.
#   tests/quiet_logs.sh <binary>
set -u
binary=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-logs-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
fail() { echo "FAIL: $*"; cat "$data"/stderr 2>/dev/null; exit 1; }
# The city with a bag: opening it writes the stored bag string as a warning.
run() {
  "$binary" --headless --date 2026-12-22 --data-dir "$data" "$@" --script - >"$data/stdout" 2>"$data/stderr" <<'SCRIPT'
pref set bagdata string 110,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,|3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
step
expect log "random seed"
load game
step 2
SCRIPT
}

run || fail "a quiet run"
grep -q '^W 110,' "$data/stderr" || fail "the warning did not reach the terminal"
grep -q '^I ' "$data/stderr" && fail "information lines on the terminal"
grep -q 'expect: 1 passed, 0 failed' "$data/stdout" || fail "expect log missed a line the terminal did not show"
grep -q '^I random seed' "$data/curbside.log" || fail "the log file lacks the information lines"
grep -q '^W 110,' "$data/curbside.log" || fail "the log file lacks the warning"

run --verbose || fail "a verbose run"
grep -q '^I random seed' "$data/stderr" || fail "--verbose did not print the information lines"

run && run || fail "later runs"
for f in curbside.log curbside.log.1 curbside.log.2; do [ -s "$data/$f" ] || fail "no $f"; done
[ -e "$data/curbside.log.3" ] && fail "more than three runs kept"
echo "quiet_logs: 4 passed, 0 failed"
