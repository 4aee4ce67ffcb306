#!/usr/bin/env bash
# Sound switched off stays off through one run of the story's menus and is
# on again at the first main menu of the next run:
#   tests/story_sound_restart.sh <binary>
set -u
binary=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-sound-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
run() { "$binary" --headless --scene Splash --data-dir "$data" --script - 2>"$data/stderr"; }
fail() { echo "FAIL: $*"; cat "$data/stderr"; exit 1; }

run <<'SCRIPT' || fail "first run"
wait 8.1
expect scene MainMenu
step
tap Canvas/Btn_Sound
expect pref Sound 0
load ModeSelection
load MainMenu
expect pref Sound 0
expect field Canvas/Btn_Sound Image sprite "off"
SCRIPT
run <<'SCRIPT' || fail "second run"
expect pref Sound 0
wait 8.1
expect scene MainMenu
step
expect pref Sound 1
expect field BGSound AudioSource playing true
expect field Canvas/Btn_Sound Image sprite "on"
SCRIPT
echo "story sound restart: 2 passed, 0 failed"
