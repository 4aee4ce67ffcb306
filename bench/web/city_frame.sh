#!/usr/bin/env bash
# The logic cost of a city frame (headless: physics, walkers, the game's
# behaviours, no drawing) in the browser build under node against the
# desktop build, in the same run: each plays the city for FRAMES frames
# (default 60000, some seconds, so that the start-up's noise is small beside
# them; the player is fed every 6000, so the city goes on) and for none,
# best of three, the difference divided by FRAMES. At most 2x.
#   bench/web/city_frame.sh BUILD_DIR BUILD_WEB_DIR [FRAMES]
set -euo pipefail
native=$1/curbside
web=$2/curbside-node
frames=$(( ${3:-60000} / 6000 * 6000 ))
work=$(mktemp -d "${TMPDIR:-/tmp}/curbside-city-frame-XXXXXX")
trap 'rm -rf -- "$work"' EXIT
printf 'pref set playername string bench\nload game\nstep 2\n' >"$work/short.script"
{
  cat "$work/short.script"
  for _ in $(seq $((frames / 6000))); do
    printf 'send playgame %s 100\n' addhungry addwater addhp
    echo 'step 6000'
  done
} >"$work/long.script"
best() {  # BINARY SCRIPT: the fastest of three runs, in seconds
  local t best=
  for _ in 1 2 3; do
    rm -rf "$work/data"
    t=$( { /usr/bin/time -f %e "$1" --headless --seed 5 --date 2026-12-22 --script "$2" --data-dir "$work/data" >/dev/null; } 2>&1 | tail -n 1)
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
  done
  echo "$best"
}
frame() {  # BINARY: milliseconds a frame
  awk -v l="$(best "$1" "$work/long.script")" -v s="$(best "$1" "$work/short.script")" -v n="$frames" \
    'BEGIN { printf "%.3f", (l - s) * 1000 / n }'
}
n=$(frame "$native")
w=$(frame "$web")
echo "city frame logic over $frames frames: native $n ms, wasm under node $w ms," \
  "$(awk -v w="$w" -v n="$n" 'BEGIN { printf "%.2f", w / n }')x native (at most 2x)"
