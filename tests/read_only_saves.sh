#!/usr/bin/env bash
# A data folder the game may read but not write: the saves are still there
# and playable, the player is told that progress cannot be saved, and the
# store is left as it was.
#   tests/read_only_saves.sh <binary> [screenshot.png]
# As root the folder is made immutable (chattr), since root writes through
# file modes; where neither works the test has nothing to try and passes.
set -u
binary=$1
shot=${2:-}
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-readonly-XXXXXX") || exit 2
log=$(mktemp "${TMPDIR:-/tmp}/curbside-readonly-log-XXXXXX") || exit 2
unlock() { chattr -R -i "$data" 2>/dev/null; chmod -R u+w "$data" 2>/dev/null; }
trap 'unlock; rm -rf -- "$data" "$log"' EXIT
fail() { echo "FAIL: $*"; cat "$log"; exit 1; }
run() { "$binary" --headless --date 2026-12-22 --data-dir "$data" --script - >"$log" 2>&1; }

run <<'SCRIPT' || fail "first run"
pref set data1 string "阿强/80/70/60/250/0/20261222/0/0/0/0/0/0/0/0/0/0"
SCRIPT
rm -f "$data/data1.Json"
before=$(cksum <"$data/prefs.sqlite")
if [ "$(id -u)" = 0 ]; then
  chattr -R +i "$data" 2>/dev/null || { echo "read_only_saves: chattr not supported here, nothing to try"; exit 0; }
else
  chmod -R a-w "$data"
fi

{
  echo 'step'
  echo 'expect active SystemNotice/box/readonly true'
  echo 'tap Canvas/main1/play'
  echo 'step'
  echo 'expect text Canvas/main2/dataobj1/filled/name "阿强"'
  [ -n "$shot" ] && echo "screenshot $shot"
  echo 'tap Canvas/main2/dataobj1/filled'
  echo 'tap Canvas/continuefile/continue'
  echo 'wait 5.1'
  echo 'expect scene game'
  echo 'expect pref money 250'
  echo 'expect active SystemNotice/box/readonly true'
  echo 'wait 3.1'
  [ -n "$shot" ] && echo "screenshot ${shot%.png}-city.png"
} | run || fail "run on the read-only folder"
grep -q 'read-only' "$log" || fail "no log line about the read-only store"
[ "$(cksum <"$data/prefs.sqlite")" = "$before" ] || fail "the store was changed"
echo "read_only_saves: 3 passed, 0 failed"
