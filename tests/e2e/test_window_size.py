"""The real game in a window the desktop resizes and minimises. Made larger
and of another shape, the picture fills the new size (the old game kept
drawing into the bottom-left corner at its first size); minimised, the game
stands still and uses no processor; restored, it goes on."""

import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"



quadrants_lit = h.quadrants_lit_share


def processor_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # user and system time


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
            self.assertTrue(h.start_window_manager(self, display.name), "openbox did not start")
            game = h.start_playing(self, BINARY, work.path, reports=3, display=display.name)

            game.xdotool("windowminimize", "--sync", game.window)
            time.sleep(1.0)  # the pass under way when it went finishes
            reports, ticks = len(game.frame_reports()), processor_ticks(game.proc.pid)
            time.sleep(3.0)
            minimised_reports = len(game.frame_reports()) - reports
            minimised_ticks = processor_ticks(game.proc.pid) - ticks

            game.xdotool("windowactivate", "--sync", game.window)
            # Minimising took the focus, which paused the game: it goes on
            # once the player asks, with P.
            self.assertTrue(game.wait_for_window(timeout=30), "the window did not come back")
            game.hold_key("p", 0.2)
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
