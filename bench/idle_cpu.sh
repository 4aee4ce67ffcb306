#!/usr/bin/env bash
# CPU time the idle title screen costs in a window, measured from outside:
# the game plays on an Xvfb display (software GL, no vsync) for 10 s after a
# 3 s start, and the process's user and system time over those 10 s is read
# from /proc.
#   bench/idle_cpu.sh [build-dir] [game options...]   e.g. bench/idle_cpu.sh build --fps 30
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/curbside"
shift || true
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
ticks=$(getconf CLK_TCK)
xvfb-run -a bash -c '
  "$0" --data-dir "$1" "${@:3}" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  a=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  sleep 10
  b=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  kill $pid
  echo "idle title screen: $(( (b - a) * 1000 / $2 / 10 )) ms of CPU a second ($(( (b - a) * 10 / $2 ))% of a core)"
' "$bin" "$data" "$ticks" "$@"
