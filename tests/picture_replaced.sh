#!/usr/bin/env bash
# A picture replaced by a file of another colour shows on screen at the next
# run, without a rebuild: the title screen's button drawn from the game's own
# files, and again from a copy of them whose button picture is solid green.
#   tests/picture_replaced.sh <binary>
set -u
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/curbside-picture-XXXXXX") || exit 2
trap 'rm -rf -- "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work"/*.log 2>/dev/null; exit 1; }

# The title screen's screenshot from the assets folder $1, as $2.png.
shoot() {
  mkdir -p "$work/data-$2"
  CURBSIDE_ASSETS=$1 "$binary" --headless --scene Main --data-dir "$work/data-$2" --script - 2>"$work/$2.log" <<SCRIPT
step
screenshot $work/$2.png
SCRIPT
}
# The colour of the button's face left of its label, "R G B".
button() { "$here/png.py" pixel "$work/$1.png" 540 490; }

cp -r "$here/../assets" "$work/assets" || fail "cannot copy the assets"
shoot "$work/assets" before || fail "screenshot with the game's own pictures"
read -r r g b <<<"$(button before)"
# The painted button: orange (its picture in the button's tint, 0.95 0.66 0.24).
{ [ "$r" -gt 200 ] && [ "$g" -gt 80 ] && [ "$g" -lt 130 ] && [ "$b" -lt 40 ]; } || fail "the button is $r $g $b, not orange"

"$here/png.py" solid "$work/assets/sprites/image/button.png" 64 64 0 255 0 || fail "cannot write the green picture"
shoot "$work/assets" after || fail "screenshot with the replaced picture"
read -r r g b <<<"$(button after)"
# Green in the same tint: 0 168 0.
{ [ "$r" -le 2 ] && [ "$g" -ge 166 ] && [ "$g" -le 170 ] && [ "$b" -le 2 ]; } || fail "the button is $r $g $b, not green"
grep -q 'picture' "$work/after.log" && fail "a warning about a picture"
echo "picture_replaced: 2 passed, 0 failed"
