"""Pictures of the cues for the eye in the real game, at 640 x 360 and
1920 x 1080: a hit from behind (the player stands still), a hit from the
left (turned a quarter to the right first), the kill mark (turned round to
the first plate and firing) and, with Sound cues on, the marks of the plates
heard outside the view. Each is the frame, among those grabbed over a few
seconds, that shows its cue most. Run under a virtual X server from the
repository root after a Release build:

    xvfb-run -a -s "-screen 0 1920x1080x24" \\
        python3 tools/screenshot/take_cue_pictures.py build/mudfray OUTDIR
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import game_harness as h  # noqa: E402
from take_screenshots import turn_round  # noqa: E402

SIZES = ((640, 360), (1920, 1080))


def red(r, g, b):
    return r > 110 and g < 70 and b < 70


def white(r, g, b):
    return r > 225 and g > 215 and b > 180


def amber(r, g, b):
    return r > 200 and g > 160 and b < 140


def best_frame(game, score, seconds, enough=None):
    """The frame that scores most over `seconds`, or the first that scores
    `enough` (a hit's first frame, before its cues fade)."""
    best, best_score = None, -1
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        picture = game.grab()
        s = score(picture)
        if s > best_score:
            best, best_score = picture, s
        if enough is not None and s >= enough:
            break
    return best, best_score


def scene(binary, out_dir, name, width, height, hud="", before=None, score=None, seconds=12.0, enough=None):
    config = h.small_config(width=width, height=height) + hud
    with h.WorkDir(config=config) as work:
        game = h.launch(binary, work.path)
        try:
            if not game.window or not game.wait_for_frame_reports(1):
                raise RuntimeError("the game did not start:\n" + game.output())
            game.focus_for_play()
            if before:
                before(game)
            picture, s = best_frame(game, score, seconds, enough)
            path = os.path.join(out_dir, f"{name}-{width}x{height}.png")
            picture.write_png(path)
            print(f"{path}: score {s}")
            h.xdotool("mouseup", 1, check=False)
        finally:
            game.kill()


def main(binary, out_dir):
    for width, height in SIZES:
        strip = width // 10
        centre = (width // 2 - height // 10, height // 2 - height // 10, width // 2 + height // 10,
                  height // 2 + height // 10)

        def left_edge(p, s=strip, w=width):
            return p.count(red, 0, 0, s) - p.count(red, w - s, 0, w)

        def quarter_right(game):
            for _ in range(5):
                game.turn(314)
                time.sleep(0.3)

        def fire_at_first(game):
            turn_round(game)
            h.xdotool("mousedown", 1)

        def bottom_edge(p, w=width, hgt=height):
            return p.count(red, 0, hgt - hgt // 10, w)

        first_hit = strip * height // 4
        # The first plate reaches a player who stands still from behind, at
        # about 7.4 s of play, before the second comes from the right: the
        # reddest bottom edge until then is that hit's first frame.
        scene(binary, out_dir, "hit-behind", width, height, score=bottom_edge, seconds=8.5)
        scene(binary, out_dir, "hit-left", width, height, before=quarter_right, score=left_edge, enough=first_hit // 4)
        scene(binary, out_dir, "kill-mark", width, height, before=fire_at_first,
              score=lambda p, c=centre: p.count(white, *c), seconds=8.0)
        scene(binary, out_dir, "sound-cues", width, height, hud="[hud]\nsound_cues = 1\n",
              score=lambda p: p.count(amber), seconds=8.0)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("out_dir")
    args = parser.parse_args()
    main(args.binary, args.out_dir)
