#!/usr/bin/env python3
"""How long the game takes to check a demo, each way, from the start of the
process to its exit: `mudfray --verify` (the rules alone: no window, no
display, no GL) and `mudfray --timedemo` (the rules and the picture, in a
window of the given size and quality). Each run is a new process pinned to
the given cores, with llvmpipe told to use as many threads; the medians are
printed, and every run's time beside them.

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tools/demo_bench/demo_bench.py build/mudfray

--sizes and --qualities take lists (1280x720,1920x1080 and low,medium,high):
every pair is timed, and a table of frames a second, as the game counts
them, follows. Without a display only --verify is timed."""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "src", "Assets")
DEFAULT_DEMO = os.path.join(ROOT, "tests", "fixtures", "demo", "soak-75s.dem")
TIMEDEMO = re.compile(r"^Timedemo: \d+ frames, [0-9.]+ seconds, ([0-9.]+) frames a second$", re.M)


def pinned(args, cores):
    return ["taskset", "-c", cores] + args


def timed_run(command, env, cwd=None):
    """The command's wall time in seconds and its standard output; fails
    unless it exits with status 0."""
    start = time.perf_counter()
    result = subprocess.run(command, env=env, cwd=cwd, capture_output=True, text=True, timeout=1800)
    seconds = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)}: status {result.returncode}\n{result.stdout}{result.stderr}")
    return seconds, result.stdout


def work_folder(width, height, quality):
    """A working folder as the game reads it: the assets linked, a settings
    file of the size and quality, and a home of its own."""
    path = tempfile.mkdtemp(prefix="mudfray-demo-bench-")
    assets = os.path.join(path, "src", "Assets")
    os.makedirs(os.path.join(assets, "Config"))
    for name in os.listdir(ASSETS):
        if name != "Config":
            os.symlink(os.path.join(ASSETS, name), os.path.join(assets, name))
    with open(os.path.join(assets, "Config", "config.ini"), "w") as f:
        f.write(f"[window]\nwidth = {width}\nheight = {height}\nrefresh_rate = 60\nfullscreen = 0\n"
                f"brightness = 1.0\nsound = 0\nsweetFX = 0\n[graphics]\nquality = {quality}\n")
    return path


def report(name, times, line):
    runs = ", ".join(f"{t:.3f}" for t in times)
    print(f"{name}: median {statistics.median(times):.3f} s wall ({runs}); {line}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--demo", default=DEFAULT_DEMO)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cores", default="0,1", help="the cores to pin to, as taskset takes them")
    parser.add_argument("--sizes", "--size", default="320x180", help="window sizes, as 1280x720,1920x1080")
    parser.add_argument("--qualities", "--quality", default="low", help="qualities, as low,medium,high")
    options = parser.parse_args()
    binary = os.path.abspath(options.binary)
    demo = os.path.abspath(options.demo)
    # llvmpipe draws with as many threads as the cores it is given.
    threads = subprocess.run(["taskset", "-c", options.cores, "nproc"], capture_output=True, text=True,
                             check=True).stdout.strip()
    env = dict(os.environ, LP_NUM_THREADS=threads, SDL_AUDIODRIVER="dummy")

    quiet = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    runs = [timed_run(pinned([binary, "--verify", demo], options.cores), quiet) for _ in range(options.runs)]
    report(f"--verify {os.path.basename(demo)}", [t for t, _ in runs], runs[-1][1].strip())

    if not env.get("DISPLAY"):
        print("--timedemo: not timed, no DISPLAY (run under xvfb-run)")
        return
    rows = []
    for quality in options.qualities.split(","):
        for size in options.sizes.split(","):
            rate, wall = timedemo(binary, demo, quality, size, options, env)
            rows.append(f"| {quality} | {size.replace('x', ' x ')} | {rate:.1f} | {wall:.1f} |")
    print()
    print(f"| quality | window | frames a second (median of {options.runs}) | wall, s |")
    print("|---|---|---:|---:|")
    print("\n".join(rows))


def timedemo(binary, demo, quality, size, options, env):
    """The median frames a second the game reports, and the median wall time."""
    width, height = size.split("x")
    folder = work_folder(width, height, quality)
    try:
        env = dict(env, HOME=os.path.join(folder, "home"))
        runs = [timed_run(pinned([binary, "--timedemo", demo], options.cores), env, folder)
                for _ in range(options.runs)]
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    rates = []
    for _, output in runs:
        found = TIMEDEMO.search(output)
        if not found:
            sys.exit(f"--timedemo at {size} {quality}: no Timedemo line\n{output}")
        rates.append(float(found[1]))
    walls = [t for t, _ in runs]
    report(f"--timedemo {os.path.basename(demo)} at {size} {quality}", walls,
           "frames a second: " + ", ".join(f"{r:.1f}" for r in rates))
    return statistics.median(rates), statistics.median(walls)


if __name__ == "__main__":
    main()
