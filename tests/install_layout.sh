#!/usr/bin/env bash
# The installed game: `cmake --install` of the build folder $1 into a scratch
# prefix puts the binary, the assets, the desktop entry and the icons in
# their places, and the installed binary plays a driver script headless
# from there, reading the installed assets.
#   tests/install_layout.sh <build folder>
set -u
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/curbside-install-XXXXXX") || exit 2
trap 'rm -rf -- "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*"; cat "$work"/*.log 2>/dev/null; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install"
for f in bin/curbside share/curbside/assets/scenes/Main.json share/curbside/assets/text/banned_words.txt \
  share/applications/curbside.desktop share/doc/curbside/README.md; do
  [ -f "$prefix/$f" ] || fail "no $f under the prefix"
done
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/curbside.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  read -r w h <<<"$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$icon")"
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done
grep -qx 'Exec=curbside' "$prefix/share/applications/curbside.desktop" || fail "the desktop entry does not start curbside"
grep -qx 'Icon=curbside' "$prefix/share/applications/curbside.desktop" || fail "the desktop entry names no icon"

# Run from the prefix with no hint where the assets are: from there the
# source tree cannot be found, so the run reads the installed assets.
(unset CURBSIDE_ASSETS; cd "$work" && "$prefix/bin/curbside" --headless --data-dir "$work/data" \
  --date 2026-12-22 --script - >"$work/run.log" 2>"$work/stderr.log") <<'SCRIPT' || fail "the installed binary's run"
step
expect scene Main
tap Canvas/main1/play
step
tap Canvas/main2/dataobj1/empty
tap Canvas/createfile/box/default
wait 5.1
expect scene game
expect pref playername "玩家1"
SCRIPT
grep -q 'expect: 3 passed, 0 failed' "$work/run.log" || fail "the script's expects"
echo "install_layout: 1 passed, 0 failed"
