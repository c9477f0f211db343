"""Screenshots of the real game for the README: play (turned round to face the
first plate, firing) and the end screen. Run under a virtual X server from the
repository root after a Release build:

    xvfb-run -a -s "-screen 0 1920x1080x24" \\
        python3 tools/screenshot/take_screenshots.py build/mudfray docs
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import game_harness as h  # noqa: E402

WIDTH, HEIGHT = 1280, 720


def pink(r, g, b):  # the end screen's score colour
    return r > 150 and g < 80 and b > 60


def turn_round(game):
    """Five mouse movements of 628 pixels: pi radians at 0.001 rad per pixel."""
    for _ in range(5):
        if not game.turn(628, timeout=60):
            raise RuntimeError("the game never re-centred the pointer (is it over?)")
        time.sleep(1.5 * max(game.frame_reports()[-3:]) / 1000.0)


def main(binary, out_dir):
    config = h.small_config(width=WIDTH, height=HEIGHT)
    with h.WorkDir(config=config) as work:
        game = h.launch(binary, work.path)
        try:
            if not game.window or not game.wait_for_frame_reports(1):
                raise RuntimeError("the game did not start:\n" + game.output())
            game.focus_for_play()
            turn_round(game)
            h.xdotool("mousedown", 1)
            time.sleep(0.6)
            game.grab().write_png(os.path.join(out_dir, "play.png"))
            h.xdotool("mouseup", 1)
            deadline = time.monotonic() + 300
            while time.monotonic() < deadline:
                picture = game.grab()
                if picture.count(pink) > 500:
                    time.sleep(1.0)
                    game.grab().write_png(os.path.join(out_dir, "end.png"))
                    break
                time.sleep(1.0)
            else:
                raise RuntimeError("no end screen")
            game.hold_key_until_exit("Escape")
        finally:
            game.kill()
    print("wrote play.png and end.png in " + out_dir)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
