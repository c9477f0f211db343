"""Every game is recorded, and each best game keeps its recording as its
replay: two games played through the real window, one shooting and one
standing still, then the table's entry verified to its score by its replay.
The game that stood still scored nothing: it is no best game, and keeps no
replay."""

import os
import re
import subprocess
import sys
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"
GAME_OVER = re.compile(r"^Game over: score (\d+), ")


class BestGamesReplays(unittest.TestCase):
    def test_two_games_each_keep_a_replay_that_verifies_to_its_score(self):
        work = h.WorkDir(config=h.small_config(width=1920, height=180, quality="low"))
        self.addCleanup(work.cleanup)
        game = h.launch(BINARY, work.path)
        self.addCleanup(game.kill)
        self.assertIsNotNone(game.window, game.output())
        self.assertTrue(game.focus_for_play(), game.output())

        # The first game: turned round to the first plate's lane, firing until
        # the first ramp, then standing still until the plates take every life.
        for _ in range(4):
            self.assertTrue(game.turn(785), game.output())
        h.xdotool("mousedown", 1)
        self.assertIsNotNone(game.wait_for_line(lambda line: line == "1.9", timeout=240), game.output())
        h.xdotool("mouseup", 1)
        first = game.wait_for_line(GAME_OVER.match, timeout=300)
        self.assertIsNotNone(first, game.output())

        # The second: Enter on the end screen, and no more input.
        game.focus()
        game.xdotool("key", "Return")
        second = game.wait_for_line(lambda line: GAME_OVER.match(line) and line is not first, timeout=300)
        self.assertIsNotNone(second, game.output())
        self.assertEqual(game.hold_key_until_exit("Escape", timeout=120), 0, game.output())
        self.assertEqual([line for line in game.lines if line.startswith("Best scores")], [], game.output())

        shooting, standing = (int(GAME_OVER.match(line)[1]) for line in (first, second))
        self.assertGreater(shooting, 0, "the shooting game scored")
        self.assertEqual(standing, 0, "the game standing still scored nothing")
        with open(os.path.join(work.path, "best-scores.txt")) as f:
            entries = [line.split() for line in f if line.strip() and not line.startswith("#")]
        self.assertEqual([int(e[0]) for e in entries], [shooting])
        self.assertEqual([name for name in os.listdir(work.path) if name.startswith("best-") and name.endswith(".dem")],
                         [entries[0][5]], "one replay, the best game's")
        for entry in entries:
            self.assertEqual(len(entry), 6, entry)
            replay = os.path.join(work.path, entry[5])
            result = subprocess.run([BINARY, "--verify", replay], capture_output=True, text=True, timeout=300,
                                    env={k: v for k, v in os.environ.items() if k != "DISPLAY"})
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertRegex(result.stdout, rf"^Demo: '{re.escape(replay)}' verified, [0-9.]+ s of play: "
                                            rf"score {entry[0]}, lives 0\n$")
        self.assertTrue(os.path.isfile(os.path.join(work.path, "last.dem")), "the last game's recording")


if __name__ == "__main__":
    unittest.main()
