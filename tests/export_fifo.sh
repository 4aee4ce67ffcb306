#!/usr/bin/env bash
# A FIFO at the JSON export's temporary path neither holds the export up nor
# the exit: the export is refused (logged), play goes on, and the game ends
# at once when the script does. (The export is due 3 s in; its refusal is
# logged a few frames after.)
#   tests/export_fifo.sh <binary>
set -u
binary=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-fifo-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
mkfifo "$data/data1.Json.tmp"
timeout -s KILL 30 "$binary" --headless --verbose --scene Main --data-dir "$data" --script - >"$data/log" 2>&1 <<'SCRIPT'
pref set data int 1
pref set money int 20
load game
wait 5
SCRIPT
status=$?
fail() { echo "FAIL: $*"; cat "$data/log"; exit 1; }
[ "$status" = 137 ] && fail "the game hung (killed after 30 s)"
[ "$status" = 0 ] || fail "the game ended with status $status"
grep -q 'data1.Json.tmp is not a regular file' "$data/log" || fail "no log line about the refused temp file"
[ -p "$data/data1.Json.tmp" ] || fail "the FIFO was replaced"
echo "export_fifo: 1 passed, 0 failed"
