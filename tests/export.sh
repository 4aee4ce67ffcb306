#!/usr/bin/env bash
# The running game exports the player state to DIR/data1.Json every 3 s
# (written by the background file writer), as JSON with the 17 keys in
# record order:   tests/export.sh <binary>
set -u
binary=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/curbside-export-XXXXXX") || exit 2
trap 'rm -rf -- "$data"' EXIT
"$binary" --headless --scene Main --data-dir "$data" --script - 2>"$data/stderr" <<'SCRIPT' || { cat "$data/stderr"; exit 1; }
pref set data int 2
pref set playername string "小\"明\""
pref set money int -20
load game
wait 3.2
SCRIPT
python3 - "$data/data1.Json" <<'CHECK'
import json, sys
keys = ["name", "hp", "hungry", "water", "money", "bagdata", "today"] + \
       [f"lajixiang{i}" for i in range(1, 5)] + [f"lajitong{i}" for i in range(1, 7)]
with open(sys.argv[1], encoding="utf-8") as f:
    record = json.load(f)
assert list(record) == keys, list(record)
assert record["name"] == '小"明"' and record["money"] == -20, record
print("export: 1 passed, 0 failed")
CHECK
