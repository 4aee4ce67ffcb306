#!/usr/bin/env python3
"""Start-up, idle CPU and memory of the game, against floors measured in the same run.

    bench/floors.py [--runs N] [--idle-runs N] [--seconds S] BIN [BIN ...]

Builds the floor programs of bench/floor/ first (g++ and the same -dev
packages the game uses), starts one Xvfb with software GL (Mesa llvmpipe) and
then measures, runs interleaved (floor, BIN, BIN2, floor, BIN, ...) so that
a busy machine slows every side alike; each figure is the median, with the
range of the paired ratios:

- window: start to the title's first frame and exit, against an SDL2 window
  with a GL 3.3 context that clears and swaps once (bench/floor/clear_swap);
- window: start to the street's first frame (--scene game, a saved game) and
  exit, against the same floor;
- headless: start to the title as a PNG, against a surfaceless EGL context
  that clears a frame and writes it with the game's own PNG writer
  (bench/floor/egl_png);
- the idle title and the idle street in the window at --fps 60: CPU cores
  (user + system time of all threads over S seconds after a 3 s start) and
  frames a second shown (swaps, or frames copied out of a back buffer that
  is never swapped; a still picture is not shown again), against
  the floor clearing and swapping at 60;
- the moving street: the same in the window while the player walks and the
  camera turns (a script holds `w` and `left` and plays on at the real frame
  rate), so that every frame's view differs from the last;
- peak memory (VmHWM) of the windowed street, against the idle floor window.

--callgrind N instead counts the instructions of one moving street frame
(the game's frame, drawing and showing it) on one llvmpipe thread under
valgrind's callgrind: whole runs of 40+N and 40+2N frames with `w` and
`left` held and a fixed seed, their difference over N, so that the start
and the shaders' builds fall out (Mesa's shader cache off, so that both
runs build them alike) (valgrind: `scripts/install-deps
--bench`). Instruction counts hardly change with the machine's load, where
timings do. (Collecting only inside one function is not used: callgrind
loses track of calls through the rasteriser's generated code.)

Give two builds (before and after a change) to compare them in one run.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICKS = os.sysconf("SC_CLK_TCK")
# A saved game in slot 1, its newcomer's card put away: the idle street is
# then the street itself, not the card over it.
SAVE_SCRIPT = "".join(s + "\n" for s in [
    "step", "tap Canvas/main1/play", "step", "tap Canvas/main2/dataobj1/empty",
    "tap Canvas/createfile/box/default", "wait 5.1", "expect scene game", "pref set newcomer1 int 2", "quit"])
# The player walks on while the camera turns: every frame sees the street anew.
WALK_SCRIPT = "key down w\nkey down left\nplay 86400\n"


def pkg(*names):
    return subprocess.check_output(["pkg-config", "--cflags", "--libs", *names], text=True).split()


def build_floors(out):
    floor = os.path.join(ROOT, "bench", "floor")
    cxx = ["g++", "-std=c++20", "-O2", "-Wall", "-Wextra"]
    subprocess.check_call(cxx + [f"{floor}/clear_swap.cpp", "-o", f"{out}/clear_swap"] + pkg("sdl2", "gl"))
    subprocess.check_call(cxx + [f"{floor}/egl_png.cpp", f"{ROOT}/src/engine/sdl/PngWriter.cpp", "-I",
                                 f"{ROOT}/src", "-DCURBSIDE_PNG_ZLIB=1", "-o", f"{out}/egl_png"] + pkg("egl", "gl", "zlib"))
    subprocess.check_call(["gcc", "-O2", "-shared", "-fPIC", f"{floor}/swap_count.c", "-o",
                           f"{out}/swap_count.so", "-ldl"])


def start_xvfb():
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                            pass_fds=[w], stderr=subprocess.DEVNULL)
    os.close(w)
    with os.fdopen(r) as f:
        display = f.readline().strip()
    return xvfb, ":" + display


def timed(cmd, env):
    start = time.monotonic_ns()
    done = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ms = (time.monotonic_ns() - start) / 1e6
    if done.returncode != 0:
        sys.exit(f"the run failed ({done.returncode}): {' '.join(cmd)}")
    return ms


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def idle(cmd, env, seconds, work):
    """Cores, frames a second and peak memory (MiB) of a program left idle."""
    counter = os.path.join(work, "swaps")
    with open(counter, "wb") as f:
        f.write(bytes(8))
    env = dict(env, LD_PRELOAD=os.path.join(work, "swap_count.so"), SWAP_COUNT_FILE=counter)
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def swaps():
        with open(counter, "rb") as f:
            return int.from_bytes(f.read(8), sys.byteorder)
    time.sleep(3)
    t0, c0, s0 = time.monotonic(), cpu_ticks(p.pid), swaps()
    time.sleep(seconds)
    t1, c1, s1 = time.monotonic(), cpu_ticks(p.pid), swaps()
    peak = peak_kib(p.pid) / 1024
    if p.poll() is not None:
        sys.exit(f"ended before it was measured: {' '.join(cmd)}")
    p.terminate()
    try:
        p.wait(timeout=20)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
    if p.returncode not in (0, -15):
        sys.exit(f"the run failed ({p.returncode}): {' '.join(cmd)}")
    return (c1 - c0) / TICKS / (t1 - t0), (s1 - s0) / (t1 - t0), peak


def callgrind(b, env, saved, work, frames):
    """Instructions of one moving street frame, steady, on one thread."""
    counts = []
    for n in (frames, 2 * frames):
        script = os.path.join(work, f"cg{n}.script")
        with open(script, "w") as f:
            f.write(f"key down w\nkey down left\nstep 40\nstep {n}\nquit\n")
        out = os.path.join(work, f"cg{n}.out")
        subprocess.check_call(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", b, "--fps", "60",
                               "--seed", "1", "--scene", "game", "--data-dir", fresh(work, saved), "--script", script],
                              env=dict(env, LP_NUM_THREADS="0", MESA_SHADER_CACHE_DISABLE="true"), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out) as f:
            counts.append(next(int(line.split()[1]) for line in f if line.startswith("summary:")))
    return (counts[1] - counts[0]) / frames


def fresh(work, saved=None):
    d = tempfile.mkdtemp(dir=work)
    if saved:
        shutil.rmtree(d)
        shutil.copytree(saved, d)
    return d


def knows_play(b, work, env):
    """Whether the build's driver knows `play` (an older one refuses the script)."""
    probe = os.path.join(work, "play.script")
    with open(probe, "w") as f:
        f.write("play 0\nquit\n")
    return subprocess.run([b, "--headless", "--data-dir", fresh(work), "--script", probe], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def report(name, unit, floor, results, labels, fmt="{:.0f}"):
    print(f"\n{name}")
    f_med = statistics.median(floor)
    print(f"  {'floor':<28} {fmt.format(f_med):>8} {unit}  ({fmt.format(min(floor))}-{fmt.format(max(floor))})")
    for label, values in zip(labels, results):
        if not values:
            print(f"  {label:<28} {'-':>8}       (its driver cannot run this figure's script)")
            continue
        med = statistics.median(values)
        ratios = [v / f for v, f in zip(values, floor) if f > 0]
        print(f"  {label:<28} {fmt.format(med):>8} {unit}  ({fmt.format(min(values))}-{fmt.format(max(values))})  "
              f"ratio {med / f_med:.2f}x ({min(ratios):.2f}-{max(ratios):.2f} paired)")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--runs", type=int, default=9, help="runs of each start-up figure")
    ap.add_argument("--idle-runs", type=int, default=3, help="runs of each idle figure")
    ap.add_argument("--seconds", type=float, default=10, help="length of an idle measurement")
    ap.add_argument("--only", choices=["start", "idle"], help="only the start-up or only the idle figures")
    ap.add_argument("--callgrind", type=int, metavar="N",
                    help="only the instructions of a moving street frame, over N frames")
    ap.add_argument("bins", nargs="+", help="game binaries (build/curbside)")
    args = ap.parse_args()
    bins = [os.path.abspath(b) for b in args.bins]
    labels = [os.path.relpath(b) if len(bins) > 1 else "game" for b in bins]

    work = tempfile.mkdtemp(prefix="floors.")
    xvfb = None
    try:
        build_floors(work)
        xvfb, display = start_xvfb()
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_DRIVER="llvmpipe")
        env.pop("SDL_VIDEODRIVER", None)
        script = {}
        for name, text in {"frame": "step 1\nquit\n", "png": f"screenshot {work}/title.png\nquit\n",
                           "save": SAVE_SCRIPT, "walk": WALK_SCRIPT}.items():
            script[name] = os.path.join(work, name + ".script")
            with open(script[name], "w") as f:
                f.write(text)
        saved = fresh(work)
        subprocess.check_call([bins[0], "--headless", "--data-dir", saved, "--script", script["save"]],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        clear_swap, egl_png = os.path.join(work, "clear_swap"), os.path.join(work, "egl_png")
        if args.callgrind:
            print("\nmoving street: instructions a frame (callgrind, one llvmpipe thread)")
            for label, b in zip(labels, bins):
                print(f"  {label:<28} {callgrind(b, env, saved, work, args.callgrind) / 1e6:>8.1f} M")
            return

        def game(b, *extra, data=None):
            return [b, "--data-dir", data or fresh(work), *extra]

        rows = {k: ([], [[] for _ in bins]) for k in ["title", "street", "png"]}
        for _ in range(args.runs if args.only != "idle" else 0):
            rows["title"][0].append(timed([clear_swap], env))
            for i, b in enumerate(bins):
                rows["title"][1][i].append(timed(game(b, "--script", script["frame"]), env))
                rows["street"][1][i].append(
                    timed(game(b, "--scene", "game", "--script", script["frame"], data=fresh(work, saved)), env))
            rows["street"][0].append(rows["title"][0][-1])
            rows["png"][0].append(timed([egl_png, f"{work}/floor.png"], env))
            for i, b in enumerate(bins):
                rows["png"][1][i].append(timed(game(b, "--headless", "--script", script["png"]), env))
        if args.only != "idle":
            report("window: start to the title's first frame and exit", "ms", *rows["title"], labels)
            report("window: start to the street's first frame (--scene game) and exit", "ms", *rows["street"], labels)
            report("headless: start to the title as PNG", "ms", *rows["png"], labels)
        if args.only == "start":
            return

        floor_idle, title_idle, street_idle = [], [[] for _ in bins], [[] for _ in bins]
        moving = [[] for _ in bins]
        # An older build (compared before and after) may not know `play`.
        walks = [knows_play(b, work, env) for b in bins]
        for _ in range(args.idle_runs):
            floor_idle.append(idle([clear_swap, "--frames", "1000000000", "--fps", "60"], env, args.seconds, work))
            for i, b in enumerate(bins):
                title_idle[i].append(idle(game(b, "--fps", "60"), env, args.seconds, work))
                street_idle[i].append(
                    idle(game(b, "--fps", "60", "--scene", "game", data=fresh(work, saved)), env, args.seconds, work))
                if walks[i]:
                    moving[i].append(idle(game(b, "--fps", "60", "--scene", "game", "--script", script["walk"],
                                               data=fresh(work, saved)), env, args.seconds, work))
        pick = lambda rows, k: [[r[k] for r in runs] for runs in rows]  # noqa: E731
        floor_cores = [r[0] for r in floor_idle]
        report("idle title at --fps 60: CPU cores", "cores", floor_cores, pick(title_idle, 0), labels, "{:.3f}")
        report("idle street at --fps 60: CPU cores", "cores", floor_cores, pick(street_idle, 0), labels, "{:.3f}")
        report("moving street at --fps 60: CPU cores", "cores", floor_cores, pick(moving, 0), labels, "{:.3f}")
        report("idle title: frames a second shown", "fps", [r[1] for r in floor_idle], pick(title_idle, 1), labels,
               "{:.1f}")
        report("idle street: frames a second shown", "fps", [r[1] for r in floor_idle], pick(street_idle, 1), labels,
               "{:.1f}")
        report("moving street: frames a second shown", "fps", [r[1] for r in floor_idle], pick(moving, 1), labels,
               "{:.1f}")
        report("peak memory, windowed street", "MiB", [r[2] for r in floor_idle], pick(street_idle, 2), labels,
               "{:.1f}")
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
