#!/usr/bin/env bash
# Runs one gallery script headless at one screen size:
#   tests/run_gallery.sh <binary> <script> <WIDTHxHEIGHT> [FOLDER]
# Its screenshots go to FOLDER (made if missing); without one they go to a
# scratch folder that is removed, so the script is only checked.
set -u
if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "usage: $0 <binary> <script> <WIDTHxHEIGHT> [FOLDER]" >&2
  exit 2
fi
here=$(dirname "$(realpath -- "$0")")
binary=$(realpath -- "$1")
script=$(realpath -- "$2")
size=$3
if [ $# -eq 4 ]; then
  mkdir -p -- "$4" || exit 2
  shots=$(realpath -- "$4")
else
  shots=$(mktemp -d "${TMPDIR:-/tmp}/curbside-gallery-XXXXXX") || exit 2
  trap 'rm -rf -- "$shots"' EXIT
fi
cd -- "$shots" && "$here/run_script.sh" "$binary" "$script" --size "$size"
