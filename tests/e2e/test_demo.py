"""Demos with the real game: the committed demo of a soak player's game plays
back to its recorded end at two window sizes and qualities; a game recorded
with real input in a real window plays back to the same end; a recording
keeps its whole seconds when the game is killed, and a full disk stops it
with one line while the game goes on; --play holds its last frame with its
end, and a demo cut short plays up to its cut and says so; a file that is no
demo, or a command line that is none of the game's, gets one line and status 2
before any play."""

import os
import random
import re
import shutil
import sys
import tempfile
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"
COMMITTED = os.path.join(h.SOURCE_DIR, "tests", "fixtures", "demo", "soak-75s.dem")
# What the soak player's game came to: 75 s of play, 42 plates, a life lost.
COMMITTED_END = "75.0 s of play: score 420, lives 2"
COMMITTED_PASSES = 4432
TIMEDEMO = re.compile(r"^Timedemo: (\d+) frames, \d+\.\d\d seconds, \d+\.\d frames a second$")
RECORDED = re.compile(r"^Demo: (\d+\.\d) s of play recorded in '(.*)'$")
USAGE = "usage: mudfray [--record FILE | --play FILE | --timedemo FILE | --verify FILE]"


def end_line(path, end):
    return f"Demo: the end of '{path}', {end}"


class Demos(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="mudfray-demo-")
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)

    def run_game(self, args, config=h.small_config(), timeout=1200):
        """The game with `args` to its own end; the game and its status."""
        with h.WorkDir(config=config) as work:
            game = h.Game(BINARY, work.path, args=args)
            self.addCleanup(game.kill)
            return game, game.wait_exit(timeout)

    def timedemo(self, path, config=h.small_config()):
        """Plays `path` as fast as it goes; its last lines: the end and the time."""
        game, code = self.run_game(("--timedemo", path), config)
        self.assertEqual(code, 0, game.output())
        self.assertEqual(game.err_lines, [])
        self.assertEqual(game.lines[-1], "Dere")
        return game.lines[-3], TIMEDEMO.match(game.lines[-2])

    def test_the_committed_demo_plays_to_its_end_at_two_sizes_and_qualities(self):
        for width, height, quality in ((320, 180, "low"), (400, 225, "medium")):
            with self.subTest(size=(width, height), quality=quality):
                end, timed = self.timedemo(COMMITTED, h.small_config(width, height, quality=quality))
                self.assertEqual(end, end_line(COMMITTED, COMMITTED_END))
                self.assertIsNotNone(timed)
                self.assertEqual(int(timed.group(1)), COMMITTED_PASSES)

    def test_play_shows_the_demo_in_its_window_until_escape(self):
        with h.WorkDir(config=h.small_config()) as work:
            game = h.start_playing(self, BINARY, work.path, reports=2, args=("--play", COMMITTED))
            code = game.hold_key_until_exit("Escape")
        self.assertEqual(code, 0, game.output())
        self.assertEqual(game.lines[-1], "Dere")
        self.assertFalse(any(line.startswith("Demo:") for line in game.lines), game.output())
        self.assertEqual(game.err_lines, [])

    def test_play_holds_the_last_frame_with_its_end_then_a_cut_demo_says_where_it_was_cut(self):
        """--play holds its last frame with the score and "End of the replay"
        until a key (or a while, left alone); a demo cut short plays to its
        cut, says where, and ends with status 1."""
        whole = os.path.join(self.dir, "two.dem")
        h.write_demo_seconds(COMMITTED, 2, whole)
        cut = os.path.join(self.dir, "cut.dem")
        with open(whole, "rb") as f:
            data = f.read()
        with open(cut, "wb") as f:
            f.write(data + b"\x3c\x00\x00\x00\x00")  # the third second's count of passes, and no more
        for path, key, status, last_demo_line in (
                (whole, "space", 0, end_line(whole, "")),
                (cut, None, 1, f"Demo: '{cut}' was played up to its cut: it is damaged at byte {len(data)} "
                               "(it counts 60 passes, more than the file holds)")):
            with self.subTest(path=os.path.basename(path), key=key), h.WorkDir(config=h.small_config()) as work:
                game = h.launch(BINARY, work.path, args=("--play", path))
                self.addCleanup(game.kill)
                ended = game.wait_for_line(lambda line: line.startswith(last_demo_line[:30]), timeout=120)
                self.assertIsNotNone(ended, game.output())
                self.assertTrue(ended.startswith(last_demo_line), ended)
                score_pink = game.grab().count(lambda r, g, b: r > 180 and g < 70 and 70 < b < 180)
                self.assertGreater(score_pink, 20, "the score line over the last frame")
                code = game.hold_key_until_exit(key) if key else game.wait_exit(60)
                self.assertEqual(code, status, game.output())
                self.assertEqual(game.lines[-1], "Dere")
                self.assertEqual(game.err_lines, [])

    def test_a_game_recorded_with_real_input_plays_back_to_the_same_end(self):
        path = os.path.join(self.dir, "real.dem")
        with h.WorkDir(config=h.small_config()) as work:
            game = h.start_playing(self, BINARY, work.path, args=("--record", path))
            self.assertTrue(game.focus_for_play())
            game.xdotool("keydown", "w")
            for dx in (40, -25, 60, -80, 30):
                game.xdotool("click", "1")
                self.assertTrue(game.turn(dx, dx // 4))
                time.sleep(0.5)
            game.xdotool("keyup", "w")
            game.hold_keys(["d", "Shift_L"], 1.0)
            code = game.hold_key_until_exit("Escape")
        self.assertEqual(code, 0, game.output())
        recorded = [m for m in map(RECORDED.match, game.lines) if m]
        self.assertEqual(len(recorded), 1, game.output())
        self.assertEqual(recorded[0].group(2), path)
        self.assertEqual(h.output_problems(game.lines, h.settings_lines(), messages=[RECORDED]), [],
                         game.output())

        end, timed = self.timedemo(path, h.small_config(400, 225, quality="medium"))
        self.assertTrue(end.startswith(end_line(path, recorded[0].group(1) + " s of play: score ")), end)
        self.assertIsNotNone(timed)

    def test_a_killed_recording_keeps_its_whole_seconds(self):
        path = os.path.join(self.dir, "killed.dem")
        with h.WorkDir(config=h.small_config()) as work:
            game = h.start_playing(self, BINARY, work.path, args=("--record", path))
            # The first report comes at once; each one after it is a second.
            self.assertTrue(game.wait_for_frame_reports(4), game.output())
            game.kill()  # SIGKILL: nothing of the game's runs after it
        end, timed = self.timedemo(path)
        self.assertRegex(end, "^" + re.escape(end_line(path, "")) + r"[1-9]\d*\.\d s of play: score 0, lives 3$")

    def test_a_full_disk_stops_the_recording_and_the_game_goes_on(self):
        disk = os.path.join(self.dir, "disk")
        h.mount_small_block_disk(self, disk, os.path.join(self.dir, "disk.img"))
        # Two kibibytes free: the header and a second or two of play in the
        # Release build, five or six in the sanitizer build, which writes
        # fewer passes a second. A game left alone ends after about 11 s.
        h.fill_disk(disk, leave=2048)
        path = os.path.join(disk, "full.dem")
        with h.WorkDir(config=h.small_config()) as work:
            game = h.start_playing(self, BINARY, work.path, args=("--record", path))
            stopped = game.wait_for_line(lambda line: line.startswith("Demo:"), timeout=120)
            self.assertIsNotNone(stopped, game.output())
            kept = re.match(r"^Demo: cannot write to '(.*)' \(No space left on device\); the recording stops with "
                            r"(\d+\.\d) s of play kept, and the game goes on$", stopped)
            self.assertIsNotNone(kept, stopped)
            # On to two more frame reports, or to its end if a slow machine
            # took most of the game to fill the disk.
            more = len(game.frame_reports()) + 2
            self.assertIsNotNone(game.wait_for_line(
                lambda line: line.startswith("Game over") or len(game.frame_reports()) >= more, timeout=180),
                "the game goes on")
            code = game.hold_key_until_exit("Escape")
        self.assertEqual(code, 0, game.output())
        self.assertEqual([line for line in game.lines if line.startswith("Demo:")], [stopped])
        if kept.group(2) == "0.0":
            # Not even the first second fitted: the header alone is no demo.
            game, code = self.run_game(("--timedemo", path), h.small_config())
            self.assertEqual((code, game.err_lines), (2, [f"Demo: cannot play '{path}': it holds no play"]))
        else:
            end, _ = self.timedemo(path)
            self.assertRegex(end, "^" + re.escape(end_line(path, kept.group(2) + " s of play: ")) +
                             r"score 0, lives [1-3]$")

    def test_a_file_that_is_no_demo_gets_one_line_and_status_2(self):
        with open(COMMITTED, "rb") as f:
            good = f.read()
        folder = os.path.join(self.dir, "folder.dem")
        os.mkdir(folder)
        cases = {
            "missing": (None, "No such file or directory"),
            "empty": (b"", "the file is empty"),
            # Cut before its first whole second: nothing to play up to the cut.
            "cut_in_its_first_second": (good[:h.demo_second_ends(good)[0] - 3], "it is cut short at byte "),
            "picture": (b"\x89PNG\r\n\x1a\n" + bytes(100), "it is not a Mudfray demo"),
            "newer": (good[:8] + b"\x04\x00" + good[10:], "it was recorded by a newer Mudfray (demo format 4; "),
            "random": (random.Random(27).randbytes(5000), "it is not a Mudfray demo"),
            "random_after_the_header": (good[:40] + random.Random(28).randbytes(5000), "it is damaged at byte "),
            "huge_count": (good[:29] + b"\xff\xff\xff\x7f" + good[33:], "it is damaged at byte 29 (it counts "),
            "folder": (folder, "it is a folder"),
        }
        for name, (contents, reason) in cases.items():
            with self.subTest(name):
                path = contents if name == "folder" else os.path.join(self.dir, name + ".dem")
                if isinstance(contents, bytes):
                    with open(path, "wb") as f:
                        f.write(contents)
                game, code = self.run_game(("--play", path), timeout=60)
                self.assertEqual(code, 2, game.output())
                self.assertEqual(len(game.err_lines), 1, game.output())
                self.assertTrue(game.err_lines[0].startswith(f"Demo: cannot play '{path}': {reason}"),
                                game.err_lines[0])
                self.assertEqual(game.lines, ["Loading settings..."] + h.settings_lines(), "no play")

    def test_a_recording_that_cannot_be_made_gets_one_line_and_status_2(self):
        path = os.path.join(self.dir, "no folder", "game.dem")
        game, code = self.run_game(("--record", path), timeout=60)
        self.assertEqual(code, 2, game.output())
        self.assertEqual(game.err_lines, [f"Demo: cannot record to '{path}' (No such file or directory)"])

    def test_other_arguments_get_the_usage_line_and_status_2(self):
        for args in (("--play",), ("--bogus", "x.dem"), ("--record", "a.dem", "b.dem"), ("x.dem",)):
            with self.subTest(args=args):
                game, code = self.run_game(args, timeout=60)
                self.assertEqual(code, 2, game.output())
                self.assertEqual(game.lines, [])
                self.assertEqual(game.err_lines, [USAGE])


if __name__ == "__main__":
    unittest.main()
