"""A real tap of Escape that goes down and up within one event poll still ends
the game. The game is stopped while the tap is made, so both events wait in
its queue and arrive in the same poll, as they do in a long frame."""

import os
import signal
import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"


class QuickTap(unittest.TestCase):
    def test_escape_tapped_within_one_poll_ends_the_game(self):
        with h.WorkDir(config=h.small_config()) as work:
            game = h.start_playing(self, BINARY, work.path)
            game.focus()
            os.kill(game.proc.pid, signal.SIGSTOP)
            try:
                time.sleep(0.2)
                game.xdotool("key", "--delay", "0", "Escape")
                time.sleep(0.2)
            finally:
                os.kill(game.proc.pid, signal.SIGCONT)
            code = game.wait_exit(timeout=60)
        self.assertEqual(code, 0, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines()), [], game.output())
        self.assertEqual(game.err_lines, [])


if __name__ == "__main__":
    unittest.main()
