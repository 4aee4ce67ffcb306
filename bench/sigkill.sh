#!/usr/bin/env bash
# Random SIGKILLs during scripted city play: after each kill the store must
# open whole (not torn) and have lost at most a second of play. The script
# walks the player and counts a "tick" key up between short waits, printing
# each; the harness stamps every printed tick with the wall clock, kills the
# game at a random moment, and reads what the store kept. Lost time: from
# the first tick the store did not keep to the kill. All kills share one
# data folder, as a player's relaunches would.
#   bench/sigkill.sh [build-dir [kills]]   (a release build: scripts/test makes build/)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/curbside"
kills=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  # Kept fed before each run, so no run ends in the game-over screen.
  printf 'pref set data int 1\npref set hp int 100\npref set hungry int 100\npref set water int 100\n'
  printf 'load game\nkey down w\n'
  for n in $(seq 1 20000); do
    printf 'pref set tick int %d\nprint pref tick\nwait 0.1\n' "$n"
    ((n % 40)) || printf 'key press space\n'
  done
} >"$work/play.script"
python3 - "$bin" "$work" "$kills" <<'PY'
import os, random, signal, sqlite3, subprocess, sys, time
binary, work, kills = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = os.path.join(work, "data")
store = os.path.join(data, "prefs.sqlite")
rng = random.Random(23)
torn, worst, losses, base, ended = 0, 0.0, [], 0, 0
for k in range(kills):
    # Each run counts on from where the last one was kept.
    script = os.path.join(work, "run.script")
    with open(os.path.join(work, "play.script")) as src, open(script, "w") as out:
        for line in src:
            if line.startswith("pref set tick int "):
                line = "pref set tick int %d\n" % (base + int(line.split()[-1]))
            out.write(line)
    game = subprocess.Popen([binary, "--headless", "--seed", str(k), "--date", "2026-12-22", "--data-dir", data,
                             "--script", script], stdout=subprocess.PIPE, stderr=open(os.path.join(work, "stderr"), "wb"))
    os.set_blocking(game.stdout.fileno(), False)
    stamps, pending = {}, b""
    deadline = time.monotonic() + rng.uniform(0.3, 4.0)
    while time.monotonic() < deadline and game.poll() is None:
        chunk = game.stdout.read()
        now = time.monotonic()
        if chunk:
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                if line.startswith(b"pref tick="):
                    stamps.setdefault(int(line[10:]), now)
        time.sleep(0.001)
    if game.poll() is not None:
        # Play that ends by itself (the player fell in a fight) is no kill.
        ended += 1
        if game.returncode != 0:
            sys.stderr.write(open(os.path.join(work, "stderr"), errors="replace").read()[-2000:])
            sys.exit("run %d: the game failed (status %d)" % (k, game.returncode))
        game.stdout.close()
        db = sqlite3.connect(store)
        row = db.execute("SELECT ivalue FROM prefs WHERE key = 'tick'").fetchone()
        db.close()
        base = row[0] if row else base
        continue
    game.send_signal(signal.SIGKILL)
    killed = time.monotonic()
    game.wait()
    game.stdout.close()
    try:
        db = sqlite3.connect(store)
        ok = db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
        row = db.execute("SELECT ivalue FROM prefs WHERE key = 'tick'").fetchone()
        db.close()
    except sqlite3.DatabaseError:
        ok, row = False, None
    if not ok:
        torn += 1
        print("kill %d: the store is torn" % k)
        continue
    kept = row[0] if row else base
    first_lost = min((t for n, t in stamps.items() if n > kept), default=None)
    lost = killed - first_lost if first_lost is not None else 0.0
    losses.append(lost)
    worst = max(worst, lost)
    base = kept
losses.sort()
print("sigkill: %d kills, %d torn, lost at most %.3f s (median %.3f s); %d runs ended by themselves" %
      (kills - ended, torn, worst, losses[len(losses) // 2] if losses else 0, ended))
sys.exit(1 if torn or worst > 1.0 else 0)
PY
