"""The real game in a window the desktop resizes and minimises. Made larger
and of another shape, the picture fills the new size (the old game kept
drawing into the bottom-left corner at its first size); minimised, the game
stands still and uses no processor; restored, it goes on."""

import os
import subprocess
import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"



def quadrants_lit(picture):
    """The share of lit pixels in each quarter of the picture."""
    half_w, half_h = picture.width // 2, picture.height // 2
    shares = []
    for left, top in ((0, 0), (half_w, 0), (0, half_h), (half_w, half_h)):
        count = picture.count(h.lit, left, top, left + half_w, top + half_h)
        shares.append(count / (half_w * half_h))
    return shares


def processor_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # user and system time


def window_manager_ready(display, timeout=60):
    """Waits until a window manager on `display` says it can activate windows."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        supported = subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True, text=True,
                                   env=dict(os.environ, DISPLAY=display)).stdout
        if "_NET_ACTIVE_WINDOW" in supported:
            return True
        time.sleep(0.1)
    return False


class WindowSize(unittest.TestCase):
    def wait_for_passes(self, game, reports=2):
        self.assertTrue(game.wait_for_frame_reports(len(game.frame_reports()) + reports), game.output())

    def test_resized_window_is_filled(self):
        with h.WorkDir(config=h.small_config(width=640, height=360)) as work:
            game = h.start_playing(self, BINARY, work.path)
            # Two reports after a resize must be two seconds of play, not two
            # passes of the frame timer catching up with a slow start-up.
            self.assertIsNotNone(game.wait_until_caught_up(), game.output())
            for size in ((1280, 720), (800, 600), (480, 360)):
                game.xdotool("windowsize", "--sync", game.window, *size)
                self.wait_for_passes(game)
                picture = game.grab()
                self.assertEqual((picture.width, picture.height), size)
                shares = quadrants_lit(picture)
                self.assertGreater(min(shares), 0.3, f"{size}: lit share of each quarter {shares}")
            code = game.hold_key_until_exit("Escape")
        self.assertEqual(code, 0, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines(height=360, width=640)), [],
                         game.output())

    def test_minimised_game_stands_still_and_goes_on_when_restored(self):
        # Minimising is a window manager's work: a private X server with one.
        with h.VirtualDisplay() as display, h.WorkDir(config=h.small_config()) as work:
            manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display.name),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(manager.wait)
            self.addCleanup(manager.terminate)
            # On a loaded machine openbox can take a while; minimising and
            # activating a window before it manages them would do nothing.
            self.assertTrue(window_manager_ready(display.name), "openbox did not start")
            game = h.start_playing(self, BINARY, work.path, reports=3, display=display.name)

            game.xdotool("windowminimize", "--sync", game.window)
            time.sleep(1.0)  # the pass under way when it went finishes
            reports, ticks = len(game.frame_reports()), processor_ticks(game.proc.pid)
            time.sleep(3.0)
            minimised_reports = len(game.frame_reports()) - reports
            minimised_ticks = processor_ticks(game.proc.pid) - ticks

            game.xdotool("windowactivate", "--sync", game.window)
            # The first passes back print the frame timer's catch-up with the
            # minimised seconds; the window manager shows the window a moment
            # later. Look once it is shown and a second of play has passed.
            self.assertTrue(game.wait_for_window(timeout=30), "the window did not come back")
            time.sleep(1.0)
            self.wait_for_passes(game, 2)
            restored = quadrants_lit(game.grab())
            code = game.hold_key_until_exit("Escape")

        self.assertEqual(minimised_reports, 0, "play passes ran while minimised")
        self.assertLess(minimised_ticks, 50, "the minimised game kept the processor busy (ticks of 10 ms in 3 s)")
        self.assertGreater(min(restored), 0.3, f"restored: lit share of each quarter {restored}")
        self.assertEqual(code, 0, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines()), [], game.output())
        self.assertEqual(game.err_lines, [])


if __name__ == "__main__":
    unittest.main()
