#!/usr/bin/env bash
# Runs one driver script headless against a fresh data folder:
#   tests/run_script.sh <binary> <script> [OPTION...]
# Extra options come from a first line "# options: --seed 5 --scene Demo"
# and from the command line after the script.
# The binary's exit status is passed through.
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 <binary> <script> [OPTION...]" >&2
  exit 2
fi
binary=$1
script=$2
shift 2
options=()
first=$(head -n 1 -- "$script" 2>/dev/null || true)
if [[ $first =~ ^#[[:space:]]*options:(.*)$ ]]; then
  read -r -a options <<<"${BASH_REMATCH[1]}"
fi
# A script that takes screenshots draws through the system's GL stack (Mesa,
# its threads), which keeps memory the game cannot free and can trip the leak
# checker's exit scan, as for the GL tests: such runs keep every other
# sanitizer check but not the leak check.
if grep -qE '^[[:space:]]*screenshot([[:space:]]|$)' -- "$script" 2>/dev/null; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-script-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
"$binary" --headless --script "$script" --data-dir "$data" "${options[@]}" "$@"
