"""Screenshots of the real game for the README: play (turned round to face the
first plate, firing) and the end screen at 1280 x 720; and the pause menu
with its Options and Controls pages, and the end screen with the best games
after a game that shot a plate or more, at 640 x 360 and 1920 x 1080. Each
game starts with a table of earlier games, so that its own entry is marked
among them. With --pad-game, the Controls page too with a virtual gamepad
connected, walked and bound with the pad (tools/pad_game), at 640 x 360; with
--pad-only, that page alone. Run under a virtual X server from the
repository root after a Release build:

    xvfb-run -a -s "-screen 0 1920x1080x24" \\
        python3 tools/screenshot/take_screenshots.py build/mudfray docs \\
        [--pad-game build/tools/pad_game/pad_game [--pad-only]]
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import game_harness as h  # noqa: E402

WIDTH, HEIGHT = 1280, 720
SMALL_AND_LARGE = ((640, 360), (1920, 1080))
EARLIER_GAMES = ("# Mudfray's ten best games: score, date (UTC), seconds survived, plates shot, accuracy in percent, "
                 "replay\n"
                 "1200 2026-12-01T20:14:02Z 241.8 120 62.5\n"
                 "540 2026-12-03T18:40:11Z 118.0 54 48.2\n"
                 "80 2026-12-05T21:02:55Z 40.6 8 30.8\n"
                 "20 2026-12-06T09:12:40Z 31.2 2 6.5\n")


def pink(r, g, b):  # the end screen's score colour
    return r > 150 and g < 80 and b > 60


def turn_round(game):
    """Five mouse movements of 628 pixels: pi radians at 0.001 rad per pixel."""
    for _ in range(5):
        if not game.turn(628, timeout=60):
            raise RuntimeError("the game never re-centred the pointer (is it over?)")
        time.sleep(1.5 * max(game.frame_reports()[-3:]) / 1000.0)


def wait_for_end_screen(game, path):
    """The end screen once it has come in over the last frame: the game says
    "Game over" on its first pass (a bright plate's livery is as pink as the
    end screen's score, so the picture alone cannot tell)."""
    deadline = time.monotonic() + 600
    while time.monotonic() < deadline:
        if "Game over:" in game.output() and game.grab().count(pink) > 200:
            time.sleep(1.5)
            game.grab().write_png(path)
            return
        time.sleep(1.0)
    raise RuntimeError("no end screen")


def pause_and_end(binary, out_dir, width, height):
    """The pause screen a few seconds into play, then the end screen: the
    player stands still until the plates have taken his lives."""
    with h.WorkDir(config=h.small_config(width=width, height=height)) as work:
        with open(os.path.join(work.path, "best-scores.txt"), "w") as f:
            f.write(EARLIER_GAMES)
        game = h.launch(binary, work.path)
        try:
            if not game.window or not game.wait_for_frame_reports(1):
                raise RuntimeError("the game did not start:\n" + game.output())
            game.focus_for_play()
            time.sleep(4.0)
            game.hold_key("p", 0.2)
            time.sleep(2.0)
            for page, keys in (("pause", ()), ("options", ("Down", "Return")), ("controls", ("Escape", "Down", "Return"))):
                for key in keys:
                    game.hold_key(key, 0.2)
                    time.sleep(0.8)
                time.sleep(1.0)
                game.grab().write_png(os.path.join(out_dir, f"{page}-{width}x{height}.png"))
            game.hold_key("p", 0.2)
            # A game that scores nothing is no best game: turned round to the
            # first plate and firing, so that this game is marked in the table.
            turn_round(game)
            h.xdotool("mousedown", 1)
            time.sleep(3.0)
            h.xdotool("mouseup", 1)
            wait_for_end_screen(game, os.path.join(out_dir, f"end-{width}x{height}.png"))
            game.hold_key_until_exit("Escape")
        finally:
            game.kill()


def pad_commands(game, *commands):
    """Lines for the pad_game's virtual pad, each given time to be read: a
    paused game looks at the pads sixty times a second, and the pad_game
    lets go of a press a pass after it."""
    for command in commands:
        game.proc.stdin.write(command + "\n")
        game.proc.stdin.flush()
        time.sleep(0.8)


def controls_with_pad(pad_game, out_dir, width=640, height=360):
    """Start pauses, the D-pad walks down to Controls and A opens it; up
    round to Frame counter, A and Y bind it to Y; Full screen then waits for
    its key or button: the pad's buttons in their column beside the keys,
    bound with the pad."""
    with h.WorkDir(config=h.small_config(width=width, height=height)) as work:
        game = h.launch(pad_game, work.path)
        try:
            if not game.window or not game.wait_for_line(lambda l: l.startswith("Gamepad: "), 60):
                raise RuntimeError("the game did not start with its pad:\n" + game.output())
            game.focus_for_play()
            pad_commands(game, "press Start", "press D-pad Down", "press D-pad Down", "press A",
                         "press D-pad Up", "press D-pad Up", "press A", "press Y", "press D-pad Up", "press A")
            time.sleep(1.0)
            game.grab().write_png(os.path.join(out_dir, f"controls-gamepad-{width}x{height}.png"))
            game.hold_key_until_exit("Escape")
        finally:
            game.kill()


def main(binary, out_dir, pad_game=None, pad_only=False):
    if pad_game:
        controls_with_pad(pad_game, out_dir)
    if pad_only:
        print("wrote Controls with a pad in " + out_dir)
        return
    for width, height in SMALL_AND_LARGE:
        pause_and_end(binary, out_dir, width, height)
    config = h.small_config(width=WIDTH, height=HEIGHT)
    with h.WorkDir(config=config) as work:
        with open(os.path.join(work.path, "best-scores.txt"), "w") as f:
            f.write(EARLIER_GAMES)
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
            wait_for_end_screen(game, os.path.join(out_dir, "end.png"))
            game.hold_key_until_exit("Escape")
        finally:
            game.kill()
    print("wrote play.png, end.png and the pause menu's pages and end screens at two sizes in " + out_dir)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("out_dir")
    parser.add_argument("--pad-game")
    parser.add_argument("--pad-only", action="store_true")
    args = parser.parse_args()
    main(args.binary, args.out_dir, args.pad_game, args.pad_only)
