#!/usr/bin/env bash
# Every driver script that takes no screenshot, run headless under node
# against the browser build (BUILD_WEB_DIR/curbside-node), as ctest runs
# them against the desktop build: the same scripts, seeds and expectations.
#   tests/web/node_scripts.sh BUILD_WEB_DIR
set -u
build=$1
cd "$(dirname "$0")/../.."
jobs=$(nproc)
list=()
for script in tests/scripts/*.script; do
  grep -qE '^[[:space:]]*screenshot([[:space:]]|$)' -- "$script" || list+=("$script")
done
out=$(mktemp -d "${TMPDIR:-/tmp}/curbside-node-scripts-XXXXXX")
trap 'rm -rf -- "$out"' EXIT
printf '%s\n' "${list[@]}" | xargs -P "$jobs" -I{} sh -c \
  'n=$(basename "{}" .script); tests/run_script.sh "$1/curbside-node" "{}" >"$2/$n.log" 2>&1; echo "$? $n" >>"$2/results"' \
  _ "$build" "$out"
failed=0
while read -r status name; do
  if [ "$status" != 0 ]; then
    echo "FAIL script.$name (exit $status):"
    tail -n 5 "$out/$name.log" | sed 's/^/    /'
    failed=$((failed + 1))
  fi
done < <(sort -k2 "$out/results")
echo "driver scripts under node: $((${#list[@]} - failed)) of ${#list[@]} passed"
[ "$failed" = 0 ]
