"""Resident memory of the game in play: the committed 75-second demo played
(`--play`, sound on through SDL's dummy driver, so every sound is loaded) in a
window of the given size and quality, read from /proc after the given seconds
of play, with what holds it: the anonymous memory (the heap, the driver's
textures and buffers) and each mapped file. Run from the repository root,
after a Release build, under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tools/demo_bench/resident_memory.py build/mudfray

Options: --quality high (the default), --size 1280x720, --seconds 60.
"""

import argparse
import collections
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import game_harness as h  # noqa: E402

DEMO = os.path.join(ROOT, "tests", "fixtures", "demo", "soak-75s.dem")


def resident_by_mapping(pid):
    """KiB resident per mapping name: a file's path, or "[anonymous]" for
    memory no file backs (the heap, the driver's storage, the stacks)."""
    sizes = collections.Counter()
    name = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            fields = line.split()
            if "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
                path = fields[5] if len(fields) > 5 else ""
                name = path if path.startswith("/") else "[anonymous]"
            elif fields[0] == "Rss:":
                sizes[name] += int(fields[1])
    return sizes


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--quality", default="high")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--seconds", type=float, default=60.0)
    options = parser.parse_args()
    width, height = (int(side) for side in options.size.split("x"))
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    with h.WorkDir(config=h.small_config(width=width, height=height, sound=1, quality=options.quality)) as work:
        game = subprocess.Popen([os.path.abspath(options.binary), "--play", DEMO], cwd=work.path, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(options.seconds)
            if game.poll() is not None:
                sys.exit(f"the game ended before {options.seconds} s (status {game.returncode})")
            sizes = resident_by_mapping(game.pid)
        finally:
            game.terminate()
            game.wait(timeout=30)
    total = sum(sizes.values())
    print(f"{options.quality} at {options.size}, after {options.seconds:.0f} s of play: "
          f"{total / 1024:.1f} MiB resident")
    for name, kib in sizes.most_common(12):
        print(f"  {kib / 1024:7.1f} MiB  {name}")
    rest = total - sum(kib for _, kib in sizes.most_common(12))
    print(f"  {rest / 1024:7.1f} MiB  the other {max(0, len(sizes) - 12)} mappings")


if __name__ == "__main__":
    main()
