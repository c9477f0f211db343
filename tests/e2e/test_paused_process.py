"""The real game stopped for three seconds (SIGSTOP, then SIGCONT), as a
debugger or a suspended session would: the next pass takes the whole pause as
its frame time, the frame timer catches up with one "1000.000000 ms/frame"
report per pass, the view still shows the arena (a NaN position would leave
it black), and the game goes on and ends normally with Escape."""

import os
import signal
import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"

PAUSE_SECONDS = 3.0
CATCH_UP_REPORT = "1000.000000 ms/frame"



class PausedProcess(unittest.TestCase):
    def test_resumes_after_a_three_second_stop(self):
        with h.WorkDir(config=h.small_config()) as work:
            game = h.start_playing(self, BINARY, work.path, reports=2)
            # Without the HUD, what is lit is the scene alone.
            game.hold_key("h", 0.5)
            self.assertTrue(game.wait_for_frame_reports(len(game.frame_reports()) + 1), game.output())
            before = game.grab().count(h.lit)

            os.kill(game.proc.pid, signal.SIGSTOP)
            time.sleep(PAUSE_SECONDS)
            reports_before = len(game.frame_reports())  # everything written before the stop has arrived
            os.kill(game.proc.pid, signal.SIGCONT)

            self.assertTrue(game.wait_for_frame_reports(reports_before + 4), game.output())
            after = game.grab().count(h.lit)
            catch_up = [line for line in game.lines if line.endswith(" ms/frame")][reports_before:reports_before + 3]
            code = game.hold_key_until_exit("Escape")

        self.assertGreaterEqual(catch_up.count(CATCH_UP_REPORT), 2, catch_up)
        self.assertGreater(before, 0, "the arena was never drawn")
        self.assertGreater(after, before // 2, f"the view went dark after the pause ({before} -> {after} lit pixels)")
        self.assertEqual(code, 0, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines()), [], game.output())
        self.assertEqual(game.err_lines, [])


if __name__ == "__main__":
    unittest.main()
