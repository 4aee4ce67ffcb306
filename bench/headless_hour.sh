#!/usr/bin/env bash
# An hour of city play, headless, timed from outside: a new game in slot 1,
# then 3600 s of game time with the player kept fed. The preference store
# saves by the wall clock, so the hour's disk syncs follow the seconds the
# run takes, not the hour it plays; with strace installed they are counted.
#   bench/headless_hour.sh [build-dir]     (a release build: scripts/test makes build/)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/curbside"
runs=5
script=$(mktemp --suffix=.script)
data=$(mktemp -d)
trap 'rm -rf "$script" "$data"' EXIT
{
  printf 'step\ntap Canvas/main1/play\nstep\ntap Canvas/main2/dataobj1/empty\n'
  printf 'tap Canvas/createfile/box/default\nwait 5.1\nexpect scene game\n'
  for _ in $(seq 36); do
    printf 'wait 100\nsend class:playgame addhungry 100\nsend class:playgame addwater 100\n'
  done
  printf 'expect scene game\n'
} >"$script"

best=999999
for _ in $(seq "$runs"); do
  rm -rf "${data:?}"/*
  start=$(date +%s%N)
  "$bin" --headless --date 2026-12-22 --data-dir "$data" --script "$script" >/dev/null 2>&1 ||
    { echo "the run failed"; exit 1; }
  end=$(date +%s%N)
  ms=$(((end - start) / 1000000))
  ((ms < best)) && best=$ms
done
echo "headless hour: ${best} ms (best of $runs)"
if command -v strace >/dev/null; then
  rm -rf "${data:?}"/*
  syncs=$(strace -f -c -e trace=fdatasync,fsync -o /dev/stdout "$bin" --headless --date 2026-12-22 \
    --data-dir "$data" --script "$script" 2>/dev/null | awk '$NF == "fdatasync" || $NF == "fsync" {n += $4} END {print n + 0}')
  echo "headless hour: ${syncs} disk syncs"
fi
