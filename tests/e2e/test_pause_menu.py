"""The pause menu in the real window with real input: a field of view
changed in Options shows at once in the frozen scene and is saved; forward
bound to Up in Controls walks with Up and no longer with W; and after the
game is quit and started again both changes hold. The demo each game records
says which keys walked: it holds actions, not keys."""

import os
import signal
import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"
WIDTH, HEIGHT = 640, 360
FORWARD = 1


def forward_runs(path):
    """The runs of passes with the forward action held, as (start, length)."""
    with open(path, "rb") as f:
        keys = h.demo_pass_keys(f.read())
    runs, start = [], None
    for i, word in enumerate(keys + [0]):
        if word & FORWARD and start is None:
            start = i
        elif not word & FORWARD and start is not None:
            runs.append((start, i - start))
            start = None
    return runs


def differing(a, b, left, top, right, bottom):
    return sum(1 for y in range(top, bottom) for x in range(left, right) if a.pixel(x, y) != b.pixel(x, y))


class PauseMenu(unittest.TestCase):
    def setUp(self):
        self.work = h.WorkDir(config=h.small_config(
            width=WIDTH, height=HEIGHT, quality="low",
            controls="; How far the view reaches, top to bottom.\nfield_of_view = 45\n"))
        self.addCleanup(self.work.cleanup)
        self.config = os.path.join(self.work.assets, "Config", "config.ini")

    def play(self, demo):
        game = h.launch(BINARY, self.work.path, args=("--record", os.path.join(self.work.path, demo)))
        self.addCleanup(game.kill)
        self.assertIsNotNone(game.window, game.output())
        self.assertTrue(game.focus_for_play(), game.output())
        return game

    def key(self, game, name, settle=0.5):
        game.focus()
        game.xdotool("key", name)
        time.sleep(settle)

    def hold(self, game, name, seconds):
        game.focus()
        game.hold_key(name, seconds)
        time.sleep(0.5)

    def walk_up_w_up(self, game):
        """With forward on Up, two walks with W's still time between them;
        with forward on W, one."""
        for name in ("Up", "w", "Up"):
            self.hold(game, name, 1.2)

    def quit(self, game):
        self.assertEqual(game.hold_key_until_exit("Escape", timeout=120), 0, game.output())

    def test_a_changed_view_and_a_bound_key_apply_at_once_and_hold_after_a_restart(self):
        with open(self.config) as f:
            before = f.read()
        game = self.play("first.dem")
        self.key(game, "p", 1.0)
        self.key(game, "Down")
        self.key(game, "Return", 1.0)
        options = game.grab()
        for name in ("Down", "Down", "Down", "Right", "Right", "Right", "Right"):  # the field of view: 45 to 65
            self.key(game, name, 0.3)
        time.sleep(1.0)
        wider = game.grab()
        # Left of the menu's panel the frozen scene shows through: drawn again
        # at the new field of view.
        self.assertGreater(differing(options, wider, 0, 0, WIDTH // 12, HEIGHT), 200, "the picture did not change")

        self.key(game, "Escape")
        self.key(game, "Down")
        self.key(game, "Return")                 # Controls
        self.key(game, "Return")                 # Forward waits for its key
        self.key(game, "Up", 1.0)                # and gets Up
        controls = game.grab()
        self.key(game, "p", 1.0)                 # play on
        self.walk_up_w_up(game)
        self.quit(game)
        self.assertEqual(len(forward_runs(os.path.join(self.work.path, "first.dem"))), 2, "Up walked, W did not")
        controls.write_png(os.path.join(self.work.path, "controls.png"))

        with open(self.config) as f:
            after = f.read()
        self.assertEqual(after, before.replace("field_of_view = 45", "field_of_view = 65") + "\n[keys]\nforward = Up\n",
                         "only the lines it must")

        game = self.play("second.dem")
        self.assertEqual([line for line in game.lines if line.startswith("Settings:")], [], game.output())
        self.walk_up_w_up(game)
        self.quit(game)
        self.assertEqual(len(forward_runs(os.path.join(self.work.path, "second.dem"))), 2, "Up walks after the restart")

    def test_a_click_let_go_at_once_on_a_value_sets_it_and_the_menu_answers_on(self):
        """A tap on a touchpad: the press and its release reach the game in
        one pass. At 1280 x 720 the field of view's bar lies under (1000, 190)."""
        with open(self.config, "w") as f:
            f.write(h.small_config(width=1280, height=720, quality="low", controls="field_of_view = 45\n"))
        game = self.play("tap.dem")
        self.key(game, "p", 1.0)
        self.key(game, "Down")
        self.key(game, "Return", 1.0)
        # The game stands still while the X server queues the press and the
        # release, so its next look at the window finds both.
        game.proc.send_signal(signal.SIGSTOP)
        try:
            game.xdotool("mousemove", "--window", game.window, "1000", "190", "click", "1")
            time.sleep(0.2)
        finally:
            game.proc.send_signal(signal.SIGCONT)
        time.sleep(1.0)
        self.key(game, "Escape")                 # back to the first page
        self.quit(game)
        with open(self.config) as f:
            saved = [line for line in f.read().splitlines() if line.startswith("field_of_view")]
        self.assertEqual(len(saved), 1, saved)
        self.assertNotEqual(saved[0], "field_of_view = 45", "the tap set no value")


if __name__ == "__main__":
    unittest.main()
