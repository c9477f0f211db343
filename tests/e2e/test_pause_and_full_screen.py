"""The real game under a window manager (openbox, on a private X server):
another window taking the focus pauses it, and it stays paused, darkened and
still, until the player presses P, after which play goes on with no seconds
to catch up; F11 and Alt+Enter take the whole screen and give the window back
at its size and place."""

import os
import subprocess
import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"
SCREEN = (1920, 1080)


def brightness(picture):
    """The mean of every channel of every pixel, 0 to 255."""
    return sum(sum(row) for row in picture.rows) / (picture.width * picture.height * 3)


def place(game):
    return h.window_position(game.window, display=game.display)


class UnderAWindowManager(unittest.TestCase):
    def start(self, display, width=640, height=360):
        self.assertTrue(h.start_window_manager(self, display.name), "openbox did not start")
        self.work = h.WorkDir(config=h.small_config(width=width, height=height))
        self.addCleanup(self.work.cleanup)
        game = h.start_playing(self, BINARY, self.work.path, reports=2, display=display.name)
        self.assertIsNotNone(game.wait_until_caught_up(), game.output())
        return game

    def test_another_window_taking_the_focus_pauses_the_game_until_p(self):
        with h.VirtualDisplay(*SCREEN) as display:
            game = self.start(display)
            game.xdotool("windowactivate", "--sync", game.window)
            time.sleep(1.0)
            playing = game.grab()

            # In the screen's far corner, clear of the game's window.
            other = subprocess.Popen(["xmessage", "-geometry", "-0-0", "-title", "another-window", "another"],
                                     env=dict(os.environ, DISPLAY=display.name),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(other.kill)
            found, deadline = "", time.monotonic() + 30
            while not found and time.monotonic() < deadline:
                found = game.xdotool("search", "--onlyvisible", "--name", "^another-window$", check=False)
                time.sleep(0.1)
            self.assertTrue(found, "xmessage did not show its window")
            game.xdotool("windowactivate", "--sync", found.split()[0])
            time.sleep(1.5)
            reports = len(game.frame_reports())
            paused = game.grab()
            time.sleep(3.0)
            still = game.grab()
            paused_reports = len(game.frame_reports()) - reports

            game.xdotool("windowactivate", "--sync", game.window)
            time.sleep(1.5)
            back = game.grab()
            lines_before = len(game.lines)
            game.hold_key("p", 0.2)
            self.assertTrue(game.wait_for_frame_reports(reports + 2), game.output())
            time.sleep(0.5)
            resumed = game.grab()
            code = game.hold_key_until_exit("Escape")

        self.assertLess(brightness(paused), 0.6 * brightness(playing), "the pause screen darkens the scene")
        self.assertEqual(still.rows, paused.rows, "nothing moved while paused")
        self.assertEqual(paused_reports, 0, "no play passes while paused")
        self.assertEqual(back.rows, paused.rows, "still paused with the focus back")
        self.assertGreater(brightness(resumed), 0.8 * brightness(playing), "P went on")
        after = [line for line in game.lines[lines_before:] if line.endswith(" ms/frame")]
        self.assertNotIn("1000.000000 ms/frame", after, "the paused seconds were caught up")
        self.assertEqual(code, 0, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines(height=360, width=640)), [], game.output())

    def test_f11_and_alt_enter_take_the_whole_screen_and_give_the_window_back(self):
        # Quick, before the first plates reach the idle player: the pictures
        # are looked at once the game is over.
        with h.VirtualDisplay(*SCREEN) as display:
            game = self.start(display)
            game.xdotool("windowactivate", "--sync", game.window)
            time.sleep(0.5)
            windowed = (game.geometry(), place(game))
            seen = []
            for key in ("F11", "F11", "alt+Return", "alt+Return"):
                game.xdotool("key", "--clearmodifiers", key)
                time.sleep(1.5)
                seen.append((key, game.geometry(), place(game), game.grab()))
            code = game.hold_key_until_exit("Escape")

        for key, geometry, position, picture in seen[0::2]:
            self.assertEqual((geometry, position), (SCREEN, (0, 0)), f"{key}: the whole screen")
            self.assertEqual((picture.width, picture.height), SCREEN)
            self.assertGreater(min(h.quadrants_lit_share(picture)), 0.3, f"{key}: the picture fills the screen")
        for key, geometry, position, picture in seen[1::2]:
            self.assertEqual((geometry, position), windowed, f"{key}: back to the window's size and place")
            self.assertGreater(min(h.quadrants_lit_share(picture)), 0.3, f"{key}: the picture fills the window")
        self.assertEqual(code, 0, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines(height=360, width=640)), [], game.output())


if __name__ == "__main__":
    unittest.main()
