"""Pictures of the view's options in the real game: play with each crosshair
style, the HUD at the smallest and the largest text, and the pause menu's
Options and HUD pages at 100 % and 200 % text, each at 640 x 360 and
1920 x 1080. Run under a virtual X server from the repository root after a
Release build:

    xvfb-run -a -s "-screen 0 1920x1080x24" \\
        python3 tools/screenshot/view_pictures.py build/mudfray OUTDIR
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import game_harness as h  # noqa: E402

SMALL_AND_LARGE = ((640, 360), (1920, 1080))


def hud_section(crosshair="circle", size=100, colour="grey", text_size=100):
    return (f"[hud]\ncrosshair = {crosshair}\ncrosshair_size = {size}\ncrosshair_colour = {colour}\n"
            f"text_size = {text_size}\n")


def started(binary, work):
    game = h.launch(binary, work.path)
    if not game.window or not game.wait_for_frame_reports(1):
        raise RuntimeError("the game did not start:\n" + game.output())
    game.focus_for_play()
    return game


def play_frame(binary, out_dir, name, width, height, hud):
    """A frame a second into play, the player standing at the start."""
    with h.WorkDir(config=h.small_config(width=width, height=height) + hud) as work:
        game = started(binary, work)
        try:
            time.sleep(1.5)
            game.grab().write_png(os.path.join(out_dir, f"{name}-{width}x{height}.png"))
        finally:
            game.kill()


def menu_pages(binary, out_dir, width, height, text_size):
    """The Options page, the same at its last row, and the HUD page."""
    with h.WorkDir(config=h.small_config(width=width, height=height) + hud_section(text_size=text_size)) as work:
        game = started(binary, work)
        try:
            time.sleep(2.0)
            game.hold_key("p", 0.2)
            time.sleep(1.5)
            steps = (("options", ("Down", "Return")), ("options-end", ("Up",)),
                     ("hud-page", ("Escape", "Down", "Down", "Return")))
            for page, keys in steps:
                for key in keys:
                    game.hold_key(key, 0.2)
                    time.sleep(0.6)
                time.sleep(1.0)
                game.grab().write_png(os.path.join(out_dir, f"{page}-{text_size}-{width}x{height}.png"))
        finally:
            game.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("out_dir")
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    for width, height in SMALL_AND_LARGE:
        for style, colour in (("circle", "grey"), ("dot", "green"), ("cross", "yellow")):
            play_frame(args.binary, args.out_dir, f"crosshair-{style}", width, height,
                       hud_section(crosshair=style, colour=colour, size=150))
        for text_size in (75, 200):
            play_frame(args.binary, args.out_dir, f"hud-{text_size}", width, height, hud_section(text_size=text_size))
            menu_pages(args.binary, args.out_dir, width, height, 100 if text_size == 75 else 200)


if __name__ == "__main__":
    main()
