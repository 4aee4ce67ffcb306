#!/usr/bin/env bash
# Preferences survive a restart of the binary, and a damaged store file is
# kept aside while the game starts with an empty store:
#   tests/restart.sh <binary>
set -u
binary=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-restart-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
run() { "$binary" --headless --scene Demo --data-dir "$data" --script - 2>"$data/stderr"; }
fail() { echo "FAIL: $*"; cat "$data/stderr"; exit 1; }

# Written in one run (no frame after the write: the store is flushed at exit) ...
run <<'SCRIPT' || fail "first run"
pref set lives int 3
pref set name string "玩家1"
pref set gone int 1
pref del gone
SCRIPT
# ... and read in the next.
run <<'SCRIPT' || fail "second run"
expect pref lives 3
expect pref name "玩家1"
expect pref gone absent
SCRIPT

# A damaged file: an error line, the file kept beside, an empty store that works.
printf 'this is not a database at all, just damaged bytes\n%.0s' {1..200} >"$data/prefs.sqlite"
run <<'SCRIPT' || fail "run on a damaged store"
expect pref lives absent
pref set lives int 4
SCRIPT
grep -q 'prefs.sqlite' "$data/stderr" || fail "no log line about the damaged store"
ls "$data"/prefs.sqlite.damaged-* >/dev/null 2>&1 || fail "the damaged file was not kept"
grep -q 'damaged bytes' "$data"/prefs.sqlite.damaged-1 || fail "the kept file is not the damaged one"
run <<'SCRIPT' || fail "run after recovery"
expect pref lives 4
SCRIPT
echo "restart: 4 passed, 0 failed"
