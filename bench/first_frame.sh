#!/usr/bin/env bash
# Time from starting the game to its first frame, timed from outside: the
# binary renders a scene (FrontEndDemo unless named) once and writes it out,
# then quits.
#   bench/first_frame.sh [build-dir [scene]]   (a release build: scripts/test makes build/)
# Headless runs draw off screen (EGL, no display needed); the windowed front
# end is timed on $DISPLAY, or on an Xvfb started for it. Target: under 0.5 s.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/curbside"
scene="${2:-FrontEndDemo}"
runs=5
script=$(mktemp --suffix=.script)
shot=$(mktemp --suffix=.png)
data=$(mktemp -d)
window_script=$(mktemp --suffix=.script)
trap 'rm -rf "$script" "$window_script" "$shot" "$data"' EXIT
# Headless, a frame is drawn only for a screenshot (the time includes writing
# the PNG); in a window, the first step puts a frame on screen.
printf 'screenshot %s\nquit\n' "$shot" >"$script"
printf 'step 1\nquit\n' >"$window_script"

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
  echo "$label: start to first frame and exit: ${best} ms (best of $runs)"
}

time_runs "headless, off screen" "$bin" --headless --scene "$scene" --script "$script" --data-dir "$data"
# The windowed front end, on the display there is, or on an Xvfb server
# started here once (so that its start-up is not counted).
xvfb_pid=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  exec 3< <(Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
  read -r _ xvfb_pid <&3
  read -r display <&3
  export DISPLAY=":$display"
  trap 'rm -rf "$script" "$window_script" "$shot" "$data"; kill "$xvfb_pid" 2>/dev/null' EXIT
fi
if [ -n "${DISPLAY:-}" ]; then
  time_runs "windowed" "$bin" --scene "$scene" --script "$window_script" --data-dir "$data"
fi
