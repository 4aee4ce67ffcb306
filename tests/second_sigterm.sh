#!/usr/bin/env bash
# A game held up before its first frame (here: reading a script from a pipe
# that never ends) cannot finish the frame the first SIGTERM waits for; a
# second SIGTERM ends it at once.
#   tests/second_sigterm.sh <binary>
set -u
binary=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-sigterm-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
mkfifo "$data/pipe"
"$binary" --headless --data-dir "$data" --script - <"$data/pipe" 2>/dev/null &
game=$!
exec 3>"$data/pipe"  # a writer that never writes nor closes
# Wait until the game catches SIGTERM (bit 15 of its caught-signal mask), so
# a slow start is not mistaken for a first SIGTERM that ends it.
for _ in $(seq 100); do
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$game/status" 2>/dev/null) || break
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 )) && break
  sleep 0.1
done
kill -TERM "$game"
sleep 0.3
kill -0 "$game" 2>/dev/null || { echo "FAIL: the first SIGTERM was expected to wait for a frame"; exit 1; }
kill -TERM "$game"
for _ in $(seq 50); do
  kill -0 "$game" 2>/dev/null || { exec 3>&-; echo "second_sigterm: 1 passed, 0 failed"; exit 0; }
  sleep 0.1
done
kill -KILL "$game"
echo "FAIL: the game still runs 5 s after the second SIGTERM"
exit 1
