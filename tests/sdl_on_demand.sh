#!/usr/bin/env bash
# SDL is loaded only when something needs it: a headless run that draws its
# title to a PNG maps no SDL (nor the display and sound libraries it
# brings); one that plugs in a gamepad loads it and plays as before.
#   tests/sdl_on_demand.sh <binary>
set -u
binary=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-sdl-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
fail() { echo "FAIL: $*"; tail -20 "$data/stderr"; exit 1; }
# The dynamic loader names every library it maps.
run() { LD_DEBUG=files "$binary" --headless --data-dir "$data" --script - >"$data/stdout" 2>"$data/stderr"; }

printf 'screenshot %s/title.png\n' "$data" | run || fail "the title run"
[ -s "$data/title.png" ] || fail "no title picture"
grep -q 'file=libSDL2' "$data/stderr" && fail "a headless picture loaded SDL"
grep -q 'file=libEGL' "$data/stderr" || fail "the loader's list of libraries was not seen"

printf 'pad attach\nstep\npad button a down\nstep\npad button a up\nstep\nexpect scene Main\n' | run || fail "the gamepad run"
grep -q 'file=libSDL2' "$data/stderr" || fail "a gamepad did not load SDL"
echo "sdl_on_demand: 2 passed, 0 failed"
