"""The real game losing the focus to another X client while the player moves
the pointer over the game's window: the game pauses, the view does not turn
(the old game turned it every frame until it looked at the floor), and with
the focus back and P pressed the view is where it was. Then a real mouse
movement turns it as usual."""

import subprocess
import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"


def difference(a, b):
    """Mean absolute difference of the upper third of two pictures (walls and
    sky of the arena; the plates fly lower), 0 to 255."""
    rows = a.height // 3
    total = sum(abs(x - y) for y_ in range(rows) for x, y in zip(a.rows[y_], b.rows[y_]))
    return total / (rows * a.width * 3)


class FocusLoss(unittest.TestCase):
    def test_unfocused_pointer_moves_do_not_turn_the_view(self):
        with h.WorkDir(config=h.small_config()) as work:
            # All of what follows happens before the first plate, which comes
            # from behind and reaches the player some seven seconds into play.
            game = h.start_playing(self, BINARY, work.path)
            frame = game.wait_until_caught_up()
            self.assertIsNotNone(frame, game.output())
            game.focus()
            time.sleep(3 * frame)
            before = game.grab()

            other = subprocess.Popen(["xmessage", "-geometry", "+700+700", "-title", "another-window", "another"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(other.kill)
            deadline = time.monotonic() + 30
            found = ""
            while not found and time.monotonic() < deadline:
                found = h.xdotool("search", "--onlyvisible", "--name", "^another-window$", check=False)
                time.sleep(0.1)
            self.assertTrue(found, "xmessage did not show its window")
            h.xdotool("windowfocus", "--sync", found.split()[0])

            h.xdotool("mousemove", "--window", game.window, 30, 20)
            for _ in range(10):
                h.xdotool("mousemove_relative", "--", 9, 6)
                time.sleep(frame / 2)
            time.sleep(3 * frame)
            unfocused = game.grab()

            game.focus()
            game.hold_key("p", 0.2)  # the lost focus paused the game
            time.sleep(4 * frame)
            refocused = game.grab()
            turned_back = game.turn(600)
            time.sleep(3 * frame)
            turned = game.grab()
            code = game.hold_key_until_exit("Escape")

        self.assertGreater(difference(before, unfocused), 10, "no pause screen without the focus")
        self.assertLess(difference(before, refocused), 6, "the view turned without the focus, or jumped when it came back")
        self.assertTrue(turned_back, "the game never read the movement")
        self.assertGreater(difference(refocused, turned), 10, "a real movement no longer turns the view")
        self.assertEqual(code, 0, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines()), [], game.output())


if __name__ == "__main__":
    unittest.main()
