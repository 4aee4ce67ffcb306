#!/usr/bin/env bash
# What a first visit to the page transfers, compressed as a web server would
# send it (gzip -9): the wasm, the JS, the data and, inside the data, the
# font; at most 8 MB in all.
#   bench/web/size.sh BUILD_WEB_DIR
set -euo pipefail
build=$1
font=$(dirname "$0")/../../assets/fonts/wqy-microhei.ttc
gz() { gzip -9 -c "$1" | wc -c; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1048576 }'; }
wasm=$(gz "$build/index.wasm")
js=$(( $(gz "$build/index.js") + $(gz "$build/index.html") ))
data=$(gz "$build/index.data")
fontgz=$(gz "$font")
total=$((wasm + js + data))
echo "wasm $(mb "$wasm"), JS and page $(mb "$js"), data $(mb "$data") (the font alone $(mb "$fontgz")): $(mb "$total") in all (at most 8 MB)"
