#!/usr/bin/env python3
"""The logic cost of a city frame (headless: physics, walkers, the game's
behaviours, no drawing) in the browser build under node against the desktop
build, on the same machine in the same run. At most 2x.

Each run plays the city as the driver does: the street loads, 1200 frames warm
it up (and let node compile the hot code at its top tier), then FRAMES frames
are timed inside the game with `time step`, in blocks of 3000 with the player
fed before each so that the city goes on. Start-up and the driver's own work
are outside the figure. A run's figure is its fastest block: on a shared
machine a block that another program's work slowed (a busy sibling core, a
time slice lost) says nothing of the game. The game's data folder (the saves,
and the export written every 3 s) is on a memory file system (/dev/shm) where
there is one, as a browser keeps its files in memory (copied to IndexedDB by
the page); under node the browser build otherwise writes through to the disk
on the game's own thread, which no browser does (--disk measures that). The
two builds take turns, ROUNDS times (the order swapped every round, so that a
machine growing busier or quieter weighs on both alike); each round gives a
ratio, and the figure is the median of the rounds' ratios with their least
and most. The same from all the blocks of each run follows, for comparison.

    bench/web/city_frame.py BUILD_DIR BUILD_WEB_DIR [--frames N] [--rounds R] [--disk]
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

BLOCK = 3000
WARM_UP = 1200
FEED = "".join(f"send playgame {op} 100\n" for op in ("addhungry", "addwater", "addhp"))


def script(frames):
    lines = "pref set playername string bench\nload game\nstep 2\n"
    lines += FEED + f"step {WARM_UP}\n"
    for _ in range(frames // BLOCK):
        lines += FEED + f"time step {BLOCK}\n"
    return lines + "print scene\n"


def run(binary, script_file, data):
    """Milliseconds a frame in the fastest block and in all, from the game's own `time` lines."""
    subprocess.run(["rm", "-rf", "--", str(data)], check=True)
    out = subprocess.run(
        [str(binary), "--headless", "--seed", "5", "--date", "2026-12-22", "--script", str(script_file),
         "--data-dir", str(data)],
        capture_output=True, text=True, check=False)
    times = [(int(n), float(ms)) for n, ms in re.findall(r"^time (\d+) frames=([\d.]+) ms$", out.stdout, re.M)]
    if out.returncode != 0 or "scene=game" not in out.stdout or not times:
        sys.exit(f"{binary}: the run failed (status {out.returncode}):\n{out.stdout[-2000:]}{out.stderr[-2000:]}")
    return min(ms / n for n, ms in times), sum(ms for _, ms in times) / sum(n for n, _ in times)


def spread(values, digits):
    return f"{statistics.median(values):.{digits}f} ({min(values):.{digits}f}-{max(values):.{digits}f})"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("build")
    ap.add_argument("build_web")
    ap.add_argument("--frames", type=int, default=60000)
    ap.add_argument("--rounds", type=int, default=9)
    ap.add_argument("--disk", action="store_true", help="the data folder on the disk, not in memory")
    args = ap.parse_args()
    memory = not args.disk and os.access("/dev/shm", os.W_OK)
    frames = max(BLOCK, args.frames // BLOCK * BLOCK)
    native = Path(args.build) / "curbside"
    web = Path(args.build_web) / "curbside-node"
    with tempfile.TemporaryDirectory(prefix="curbside-city-frame-") as work, \
            tempfile.TemporaryDirectory(prefix="curbside-city-frame-", dir="/dev/shm" if memory else None) as files:
        script_file = Path(work) / "city.script"
        script_file.write_text(script(frames))
        data = Path(files) / "data"
        n, w = [], []  # (fastest block, all) of each run, microseconds a frame
        for r in range(args.rounds):
            for binary, into in ((native, n), (web, w)) if r % 2 == 0 else ((web, w), (native, n)):
                into.append(tuple(ms * 1000 for ms in run(binary, script_file, data)))
    print(f"city frame logic, {frames} frames timed a run, {args.rounds} rounds, the data folder "
          f"{'in memory' if memory else 'on the disk'}; median (least-most):")
    for label, k in (("fastest blocks", 0), ("all blocks", 1)):
        ratios = [b[k] / a[k] for a, b in zip(n, w)]
        print(f"  {label}: native {spread([x[k] for x in n], 1)} us a frame, "
              f"wasm under node {spread([x[k] for x in w], 1)} us a frame")
        print(f"    wasm / native {spread(ratios, 2)}x in the rounds (at most 2x); "
              f"rounds over 2x: {sum(x > 2 for x in ratios)} of {len(ratios)}")


if __name__ == "__main__":
    main()
