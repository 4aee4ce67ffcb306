#!/usr/bin/env bash
# Time from starting the game to its first frame, timed from outside: the
# binary renders the FrontEndDemo scene once and writes it out, then quits.
#   bench/first_frame.sh [build-dir]     (a release build: scripts/test makes build/)
# Headless runs draw off screen (EGL, no display needed); with xvfb-run on
# the path the windowed front end is timed as well. Target: under 0.5 s.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/curbside"
runs=5
script=$(mktemp --suffix=.script)
shot=$(mktemp --suffix=.png)
data=$(mktemp -d)
trap 'rm -rf "$script" "$shot" "$data"' EXIT
printf 'screenshot %s\nquit\n' "$shot" >"$script"

time_runs() {  # label, command...
  local label=$1 best=999999 start end ms
  shift
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "$label: the run failed: $*"; return 1; }
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    ((ms < best)) && best=$ms
  done
  echo "$label: first frame written ${best} ms after start (best of $runs)"
}

time_runs "headless, off screen" "$bin" --headless --scene FrontEndDemo --script "$script" --data-dir "$data"
if command -v xvfb-run >/dev/null; then
  time_runs "windowed, Xvfb" xvfb-run -a -s "-screen 0 1280x720x24" \
    "$bin" --scene FrontEndDemo --script "$script" --data-dir "$data"
fi
