#!/usr/bin/env bash
# A disk with no room for a big change (every file held under 256 KB, as a
# nearly full disk would): the player sees a notice while saving fails, it
# goes when a save works again, and nothing saved before is lost.
#   tests/full_disk.sh <binary> [screenshot.png]
set -u
binary=$1
shot=${2:-}
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-disk-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
fail() { echo "FAIL: $*"; cat "$data/stderr"; exit 1; }
big=$(head -c 400000 /dev/zero | tr '\0' 'x')
{
  echo 'pref set kept int 1'
  echo 'wait 1.1'
  echo 'expect missing SystemNotice'
  echo "pref set huge string \"$big\""
  echo 'pref set kept int 2'
  echo 'wait 2.1'
  echo 'expect active SystemNotice/box/saving true'
  [ -n "$shot" ] && echo "screenshot $shot"
  echo 'load Main'
  echo 'expect active SystemNotice/box/saving true'
  echo 'pref del huge'
  echo 'wait 1.1'
  echo 'expect missing SystemNotice'
} >"$data/script"
# Ignored in this shell, SIGXFSZ stays ignored in the game: a write past the
# limit fails with EFBIG instead of ending the process.
(trap '' XFSZ; ulimit -f 256; exec "$binary" --headless --scene Main --data-dir "$data" --script "$data/script") \
  >"$data/stdout" 2>"$data/stderr" || { cat "$data/stdout"; fail "run with a full disk"; }
grep -q 'cannot save preferences' "$data/stderr" || fail "no log line about the failed save"
[ "$(grep -c 'cannot save preferences' "$data/stderr")" = 1 ] || fail "the failure was logged more than once"
"$binary" --headless --scene Main --data-dir "$data" --script - >"$data/stdout" 2>"$data/stderr" <<'SCRIPT' || { cat "$data/stdout"; fail "run after the disk had room"; }
expect pref kept 2
expect pref huge absent
SCRIPT
echo "full_disk: 3 passed, 0 failed"
