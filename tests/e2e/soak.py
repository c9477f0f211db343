"""The soak that plays: the soak player (tools/soak_player) runs the real game
from inside its process in a small window under a private X server, and plays
it for the given minutes, fetching ammunition and shooting plates, with sound
on (the dummy driver). It prints its report ("soak: " lines: time in play,
plates shot, pickups collected, resident memory and the heap in use over
play) and judges it.

This fails when the player's requirements fail, the process crashes or does
not end with "Dere" and status 0, or it prints anything but the game's
designed lines and the report (on standard output) or anything at all on
standard error (a sanitizer report included).

    python3 tests/e2e/soak.py SOAK_PLAYER [--minutes 10]
"""

import argparse
import sys

import game_harness as h

WIDTH, HEIGHT = 320, 180
REPORT_PREFIX = "soak: "


def run(player, minutes):
    """Plays one session; returns (game, exit status or None)."""
    with h.VirtualDisplay() as display, h.WorkDir(config=h.small_config(WIDTH, HEIGHT, sound=1)) as work:
        game = h.Game(player, work.path, env=h.soak_environment(), display=display.name,
                      args=("--minutes", minutes))
        try:
            # Start-up, the minutes of play, the end; the sanitizer build is slow.
            return game, game.wait_exit(timeout=60 * minutes + 600)
        finally:
            game.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("player")
    parser.add_argument("--minutes", type=float, default=10.0)
    args = parser.parse_args()
    game, code = run(args.player, args.minutes)
    report = [line for line in game.lines if line.startswith(REPORT_PREFIX)]
    game_lines = [line for line in game.lines if not line.startswith(REPORT_PREFIX)]
    problems = h.output_problems(game_lines, h.settings_lines(HEIGHT, WIDTH, sound=1))
    for line in report:
        print(line)
    print(f"exit status: {code}; output problems (lines that are not designed lines): {len(problems)}; "
          f"standard error lines: {len(game.err_lines)}")
    for line in problems[:20] + game.err_lines[:20]:
        print("  " + line)
    failed = code != 0 or problems or game.err_lines or "soak: passed" not in report
    print("soak " + ("FAILED" if failed else "passed"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
