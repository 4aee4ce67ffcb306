#!/usr/bin/env bash
# What a first visit to the page transfers, compressed as a web server would
# send it (gzip -9): the wasm, the JS and the page, the data in its two
# downloads (the title's, then the rest) and, inside them, the fonts (the
# title's cut-down one in the first, the full one in the rest); at most 8 MB
# in all.
#   bench/web/size.sh BUILD_WEB_DIR
set -euo pipefail
build=$1
gz() { gzip -9 -c "$1" | wc -c; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1048576 }'; }
wasm=$(gz "$build/index.wasm")
js=$(( $(gz "$build/index.js") + $(gz "$build/index.html") ))
first=$(( $(gz "$build/index.data") + $(gz "$build/index.json") ))
rest=$(( $(gz "$build/index.rest.data") + $(gz "$build/index.rest.json") ))
title_font=$(gz "$build/wqy-microhei-title.ttf")
font=$(gz "$(dirname "$0")/../../assets/fonts/wqy-microhei.ttc")
total=$((wasm + js + first + rest))
echo "wasm $(mb "$wasm"), JS and page $(mb "$js"), data $(mb $((first + rest))): the title's $(mb "$first")" \
  "(its font $(mb "$title_font")), the rest $(mb "$rest") (the full font $(mb "$font")); $(mb "$total") in all (at most 8 MB)"
