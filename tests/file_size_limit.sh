#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) a save that does not fit fails like one
# on a full disk: the game plays on and exits normally, and its last save
# writes every change that fits.
#   tests/file_size_limit.sh <binary>
set -u
binary=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-fsize-XXXXXX") || exit 2
log=$data/log
trap 'rm -rf -- "$data"' EXIT
fail() { echo "FAIL: $*"; cat "$log"; exit 1; }
run() { "$binary" --headless --date 2026-12-22 --data-dir "$data/saves" --script - >"$log" 2>&1; }

run <<'SCRIPT' || fail "first run"
pref set money int 7
SCRIPT
# 64 KB a file: room for the store, not for a 200 KB text.
huge=$(head -c 204800 /dev/zero | tr '\0' x)
(
  ulimit -f 64
  {
    echo 'pref set money int 20'
    echo 'load game'
    echo 'wait 2'
    echo "pref set huge string \"$huge\""
    echo 'pref set playername string "阿强"'
    echo 'wait 2'
  } | run
)
status=$?
[ "$status" = 0 ] || fail "the run under the limit ended with status $status"
grep -q '"huge" did not fit' "$log" || fail "no log line naming what did not fit"
run <<'SCRIPT' || fail "the run after the limit"
expect pref money 20
expect pref playername "阿强"
SCRIPT
grep -q 'expect: 2 passed, 0 failed' "$log" || fail "what fitted was not saved"
echo "file_size_limit: 3 passed, 0 failed"
