"""Pictures of the first minute of a first start, at 640 x 360 and 1920 x 1080:
the hints, then the gun run dry ("No ammo" and the marker to the pickup),
the end screen coming in over the last frame, and the end screen of a short
game with its tip. Run like take_screenshots.py:

    xvfb-run -a -s "-screen 0 1920x1080x24" \\
        python3 tools/screenshot/first_minute.py build/mudfray OUTDIR
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import game_harness as h  # noqa: E402


def first_minute(binary, out_dir, width, height):
    with h.WorkDir(config=h.small_config(width=width, height=height)) as work:
        game = h.launch(binary, work.path)
        name = lambda what: os.path.join(out_dir, f"{what}-{width}x{height}.png")  # noqa: E731
        try:
            if not game.window or not game.focus_for_play():
                raise RuntimeError("the game did not start:\n" + game.output())
            time.sleep(1.0)
            game.grab().write_png(name("hints"))
            # Ten shots and one more pull of the trigger, with the view kept.
            h.xdotool("mousedown", 1)
            time.sleep(6.0)
            h.xdotool("mouseup", 1)
            time.sleep(0.3)
            h.xdotool("click", 1)
            time.sleep(0.3)
            game.grab().write_png(name("no-ammo"))
            # Standing still until the plates take the last life.
            line = game.wait_for_line(lambda l: l.startswith("Game over:"), 600)
            if line is None:
                raise RuntimeError("no end screen:\n" + game.output())
            for i in range(3):
                game.grab().write_png(name(f"end-fade-{i}"))
            time.sleep(1.5)
            game.grab().write_png(name("end-tip"))
            game.hold_key_until_exit("Escape")
        finally:
            game.kill()


def main(binary, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for width, height in ((640, 360), (1920, 1080)):
        first_minute(os.path.abspath(binary), out_dir, width, height)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
