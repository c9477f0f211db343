"""The real game stopped for three seconds (SIGSTOP, then SIGCONT) while the
player sprints with Left Shift + W down the lane between boxes 1 and 2
towards the wall at z = -34. The pass after the stop takes the whole pause as
its frame time: a single step that long would carry the player through the
wall, out where the view shows nothing but the clear colour. The player must
come to a stop at the wall instead, with the lit wall filling the upper half
of the view, and the game must go on and end normally with Escape."""

import os
import signal
import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"

SPRINT = ("Shift_L", "w")
SPRINT_BEFORE_STOP = 1.5  # seconds: far enough down the lane that a 3 s step would leave the arena
PAUSE_SECONDS = 3.0
SPRINT_AFTER_STOP = 2.5  # seconds: enough to reach the wall from anywhere in the lane



class LongFrames(unittest.TestCase):
    def test_a_stop_while_sprinting_at_a_wall_ends_at_the_wall(self):
        with h.WorkDir(config=h.small_config()) as work:
            game = h.start_playing(self, BINARY, work.path, reports=2)
            # Without the HUD, what is lit is the scene and the gun.
            game.hold_key("h", 0.5)

            game.focus()
            for key in SPRINT:
                game.xdotool("keydown", key)
            try:
                time.sleep(SPRINT_BEFORE_STOP)
                os.kill(game.proc.pid, signal.SIGSTOP)
                time.sleep(PAUSE_SECONDS)
                reports_before = len(game.frame_reports())
                os.kill(game.proc.pid, signal.SIGCONT)
                self.assertTrue(game.wait_for_frame_reports(reports_before + 2), game.output())
                time.sleep(SPRINT_AFTER_STOP)
                view = game.grab()
            finally:
                for key in reversed(SPRINT):
                    game.xdotool("keyup", key, check=False)
            code = game.hold_key_until_exit("Escape")

        upper_half = view.width * (view.height // 2)
        lit_above = view.count(h.lit, bottom=view.height // 2)
        self.assertGreater(lit_above, upper_half // 2,
                           f"the view looks out of the arena after the stop ({lit_above} of {upper_half} "
                           "pixels lit in the upper half)")
        self.assertEqual(code, 0, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines()), [], game.output())
        self.assertEqual(game.err_lines, [])


if __name__ == "__main__":
    unittest.main()
