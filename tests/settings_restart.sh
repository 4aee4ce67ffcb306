#!/usr/bin/env bash
# A volume and the language chosen in the settings panel hold across a
# restart of the binary: the next run starts in English with the music
# quieter.
#   tests/settings_restart.sh <binary>
set -u
binary=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-settings-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
run() { "$binary" --headless --data-dir "$data" --script - 2>"$data/stderr"; }
fail() { echo "FAIL: $*"; cat "$data/stderr"; exit 1; }

run <<'SCRIPT' || fail "first run"
step
expect text Canvas/main1/play/label "开始游戏"
tap Canvas/main1/settings
tap Canvas/SettingsPanel/box/rows/music/minus
tap Canvas/SettingsPanel/box/rows/music/minus
tap Canvas/SettingsPanel/box/rows/language/switch
step
expect text Canvas/main1/play/label "Start game"
expect field Music AudioSource volume 0.8
SCRIPT
run <<'SCRIPT' || fail "second run"
step
expect pref setting_music 80
expect pref setting_language "en"
expect text Canvas/main1/play/label "Start game"
expect field Music AudioSource volume 0.8
expect field PressSound AudioSource volume 1
tap Canvas/main1/settings
expect text Canvas/SettingsPanel/box/rows/music/value "80"
expect text Canvas/SettingsPanel/box/rows/language/switch/label "English"
SCRIPT
echo "settings restart: 2 passed, 0 failed"
