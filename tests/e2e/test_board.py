"""The game as the score board's client, against a real mudfray-board on a
free loopback port: a game played through the real window to its end is
sent, listed with its score and ranked on the end screen and standard output;
a board that never answers keeps nothing waiting (the passes go on, Escape
ends the game at once) and leaves the run in the outbox; the board started,
the next start sends the outbox, listed once; a run changed after the game
wrote it is refused with the board's reason; a run watched from the Board
page plays in the game's window and leaves the game as it was. The player's
key is in no line and no file but its own.

With MUDFRAY_PICTURES naming a folder, the end screen with each board line,
the Board page and a watched run are kept there as pictures; with
MUDFRAY_PICTURE_SIZE=WIDTHxHEIGHT too, every game is played at that size."""

import os
import re
import signal
import socket
import stat
import subprocess
import sys
import threading
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "board"))
import board_harness as b  # noqa: E402

b.BOARD = os.path.join(os.path.dirname(os.path.abspath(BINARY)), "mudfray-board")
GAME_OVER = re.compile(r"^Game over: score (\d+), ")
# A game that stands still lasts until the plates take every life.
GAME_TIMEOUT = 400
# Escape must end the game long before a request's own time-out would.
QUIT_BOUND = 5.0


def config(url, width=640, height=360):
    return h.small_config(width=width, height=height, quality="low") + f"[board]\nurl = {url}\nname = Tester\n"


def free_port():
    """A loopback port nothing listens on."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class SilentBoard:
    """A socket that takes every connection and never says a word."""

    def __init__(self):
        self.server = socket.socket()
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(16)
        self.port = self.server.getsockname()[1]
        self.held = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                connection, _ = self.server.accept()
            except OSError:
                return
            self.held.append(connection)

    def close(self):
        self.server.close()
        for connection in self.held:
            connection.close()


def every_file_text(folder):
    """Every file under `folder` but the key's own, as bytes."""
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            if name != "board-key.txt" and os.path.isfile(path):
                with open(path, "rb") as f:
                    yield path, f.read()


def playbacks_in(folder):
    """The processes playing a demo back with `folder` as their own."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                words = f.read().split(b"\0")
            if b"--play" in words and os.readlink(f"/proc/{pid}/cwd") == os.path.realpath(folder):
                found.append(pid)
        except OSError:
            pass  # gone meanwhile, or not ours to read
    return found


class BoardClient(unittest.TestCase):
    def setUp(self):
        self.board = b.Board()
        self.addCleanup(self.board.close)
        self.key = self.board.player("Tester")

    def work_for(self, url, width=640, height=360):
        # Pictures may be asked for at one size for every game (both are
        # looked at): MUDFRAY_PICTURE_SIZE=1920x1080.
        size = os.environ.get("MUDFRAY_PICTURE_SIZE") if os.environ.get("MUDFRAY_PICTURES") else None
        if size:
            width, height = (int(n) for n in size.split("x"))
        work = h.WorkDir(config=config(url, width, height))
        self.addCleanup(work.cleanup)
        key_file = os.path.join(work.path, "board-key.txt")
        with open(key_file, "w") as f:
            f.write(self.key + "\n")
        os.chmod(key_file, 0o600)
        return work

    def play_to_the_end(self, work):
        game = h.launch(BINARY, work.path)
        self.addCleanup(game.kill)
        self.assertIsNotNone(game.window, game.output())
        self.assertTrue(game.focus_for_play(), game.output())
        self.assertIsNotNone(game.wait_for_line(GAME_OVER.match, timeout=GAME_TIMEOUT), game.output())
        return game

    def picture(self, game, name):
        """The window kept as a picture when MUDFRAY_PICTURES names a folder."""
        folder = os.environ.get("MUDFRAY_PICTURES")
        if folder:
            time.sleep(0.6)  # the end screen's fade
            width, height = game.geometry()
            game.grab().write_png(os.path.join(folder, f"end-screen-{name}-{width}x{height}.png"))

    def board_line(self, game):
        line = game.wait_for_line(lambda l: l.startswith("Board: "), timeout=120)
        self.assertIsNotNone(line, game.output())
        return line

    def assert_key_nowhere(self, game, work):
        self.assertNotIn(self.key, game.output())
        for path, data in every_file_text(work.path):
            self.assertNotIn(self.key.encode(), data, path)

    def outbox(self, work):
        folder = os.path.join(work.path, "outbox")
        return sorted(os.listdir(folder)) if os.path.isdir(folder) else []

    def test_join_on_the_board_page_keeps_the_key_and_says_so(self):
        """The pause menu's Board page, through the real window: its fields
        hold the settings' address and name, and Join registers the name with
        the board, which the game keeps as its key (0600) and shows in words."""
        work = h.WorkDir(config=h.small_config(width=640, height=360, quality="low")
                         + f"[board]\nurl = http://127.0.0.1:{self.board.port}\nname = Newcomer\n")
        self.addCleanup(work.cleanup)
        game = h.launch(BINARY, work.path)
        self.addCleanup(game.kill)
        self.assertTrue(game.focus_for_play(), game.output())
        for name in ("p", "Down", "Down", "Down", "Down", "Return", "Down", "Down", "Return"):
            game.focus()
            game.xdotool("key", name)
            time.sleep(0.4)  # Resume, Options, Controls, HUD, Board; the address, the name, Join
        key_file = os.path.join(work.path, "board-key.txt")
        deadline = time.monotonic() + 30
        while not os.path.exists(key_file) and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertTrue(os.path.exists(key_file), game.output())
        self.assertEqual(stat.S_IMODE(os.stat(key_file).st_mode), 0o600)
        with open(key_file) as f:
            key = f.read().strip()
        self.assertEqual(len(key), 64)
        status, _, mine = self.board.request("GET", "/api/v1/players/Newcomer")
        self.assertEqual(status, 200, mine)
        folder = os.environ.get("MUDFRAY_PICTURES")
        if folder:
            time.sleep(0.5)
            game.grab().write_png(os.path.join(folder, "board-page-joined-{}x{}.png".format(*game.geometry())))
        self.assertEqual(game.hold_key_until_exit("Escape", timeout=60), 0, game.output())
        self.assertNotIn(key, game.output())

    def test_a_game_is_sent_listed_and_ranked(self):
        work = self.work_for(f"http://127.0.0.1:{self.board.port}")
        game = self.play_to_the_end(work)
        score = int(GAME_OVER.match(next(l for l in game.lines if GAME_OVER.match(l)))[1])
        ranked = self.board_line(game)
        self.assertEqual(ranked, "Board: rank 1 of 1", game.output())
        lines = list(game.lines)
        self.assertLess(lines.index(next(l for l in lines if GAME_OVER.match(l))), lines.index(ranked))
        self.picture(game, "ranked")
        self.assertEqual(game.hold_key_until_exit("Escape", timeout=60), 0, game.output())
        board, _ = self.board.lists()
        listed = [(r["player"], r["score"], r["rank"]) for r in board["runs"]]
        game_over = next(l for l in lines if GAME_OVER.match(l))
        print(f"{game_over!r}, then {ranked!r}; the board lists {listed}", file=sys.stderr)
        self.assertEqual(listed, [("Tester", score, 1)])
        self.assertEqual(self.outbox(work), [])
        with open(os.path.join(work.path, "last.dem"), "rb") as f:
            self.assertRegex(h.demo_run_token(f.read()), r"^[0-9a-f]+$", "the game's demo carries its token")
        self.assertEqual(stat.S_IMODE(os.stat(os.path.join(work.path, "board-key.txt")).st_mode), 0o600)
        self.assert_key_nowhere(game, work)

    def test_a_silent_board_keeps_nothing_waiting_and_the_outbox_is_sent_later(self):
        silent = SilentBoard()
        self.addCleanup(silent.close)
        work = self.work_for(f"http://127.0.0.1:{silent.port}")
        game = self.play_to_the_end(work)
        # The first game's token was asked for at start-up and is still
        # unanswered: the whole game was played while the board said nothing.
        reports = game.frame_reports()
        self.assertGreaterEqual(len(reports), 5, "the passes went on while the board said nothing\n" + game.output())
        print(f"while the board was silent: {len(reports)} frame reports, about "
              f"{round(sum(1000.0 / ms for ms in reports))} passes", file=sys.stderr)
        self.picture(game, "sending")
        game.focus()
        pressed = time.monotonic()
        self.assertEqual(game.hold_key_until_exit("Escape", timeout=QUIT_BOUND), 0, game.output())
        print(f"Escape to exit: {time.monotonic() - pressed:.2f} s", file=sys.stderr)
        self.assertEqual([l for l in game.lines if l.startswith("Board: ")], [], game.output())
        waiting = self.outbox(work)
        self.assertEqual(len(waiting), 1, "the run not acknowledged stays in the outbox")

        # The board back at this game's address: the next start sends the run.
        with open(os.path.join(work.assets, "Config", "config.ini"), "w") as f:
            f.write(config(f"http://127.0.0.1:{self.board.port}"))
        again = h.launch(BINARY, work.path)
        self.addCleanup(again.kill)
        sent = again.wait_for_line(lambda line: line.startswith("Board: "), timeout=120)
        self.assertEqual(sent, f"Board: rank 1 of 1 for 'outbox/{waiting[0]}'", again.output())
        self.assertEqual(again.hold_key_until_exit("Escape", timeout=60), 0, again.output())
        board, unpaced = self.board.lists()
        self.assertEqual(len(board["runs"]) + len(unpaced["runs"]), 1, "listed once")
        print(f"outbox while the board was silent: {waiting}; the next start: {sent!r}; "
              f"outbox now: {self.outbox(work)}; listed: {len(board['runs'])} paced, {len(unpaced['runs'])} unpaced",
              file=sys.stderr)
        self.assertEqual(self.outbox(work), [])
        self.assert_key_nowhere(again, work)

    def test_a_game_the_board_refuses_gives_its_reason_and_leaves_the_outbox(self):
        strict = b.Board("--longest-run", "1")
        self.addCleanup(strict.close)
        strict_key = strict.player("Tester")
        work = self.work_for(f"http://127.0.0.1:{strict.port}", 1920, 1080)
        with open(os.path.join(work.path, "board-key.txt"), "w") as f:
            f.write(strict_key + "\n")
        game = self.play_to_the_end(work)
        self.assertEqual(self.board_line(game), "Board: refused (too_long)", game.output())
        self.picture(game, "refused")
        self.assertEqual(game.hold_key_until_exit("Escape", timeout=60), 0, game.output())
        self.assertEqual(self.outbox(work), [])
        self.assertEqual(strict.lists()[0]["runs"], [])

    def test_a_board_away_queues_the_game(self):
        work = self.work_for(f"http://127.0.0.1:{free_port()}", 1920, 1080)
        game = self.play_to_the_end(work)
        self.assertEqual(self.board_line(game), "Board: queued", game.output())
        self.picture(game, "queued")
        self.assertEqual(game.hold_key_until_exit("Escape", timeout=60), 0, game.output())
        self.assertEqual(len(self.outbox(work)), 1)
        self.assert_key_nowhere(game, work)

    def test_a_run_changed_after_the_game_wrote_it_is_refused_and_leaves_the_outbox(self):
        work = self.work_for(f"http://127.0.0.1:{self.board.port}")
        os.makedirs(os.path.join(work.path, "outbox"))
        changed = bytearray(b.demo_of(3))
        changed[-40] ^= 0xFF
        with open(os.path.join(work.path, "outbox", "run-000000000001-001.dem"), "wb") as f:
            f.write(changed)
        game = h.launch(BINARY, work.path)
        self.addCleanup(game.kill)
        refused = game.wait_for_line(lambda line: line.startswith("Board: "), timeout=120)
        self.assertRegex(refused or "", r"^Board: refused \((damaged|out_of_step)\) for 'outbox/run-000000000001-001\.dem'$",
                         game.output())
        self.assertEqual(game.hold_key_until_exit("Escape", timeout=60), 0, game.output())
        self.assertEqual(self.outbox(work), [])

    def test_a_run_watched_from_the_board_page_plays_in_the_window_and_the_page_is_back_paused(self):
        """Watch on the table's first row: the run is fetched into downloads/
        and shown to its end in the game's own window, with no process of its
        own; the game is back on the Board page, paused on that row. Resumed,
        the game plays on; watched again, and quit while the run shows, the
        game's own recording verifies: the run left the game as it was."""
        # A run long enough to be showing still when the game quits, listed
        # on the paced board however soon after its token it came.
        board = b.Board("--pace-margin", "100")
        self.addCleanup(board.close)
        self.key = board.player("Tester")
        status, _, _ = board.send(b.demo_of(8, board.token(self.key)), self.key)
        self.assertEqual(status, 201)
        run_id = board.lists()[0]["runs"][0]["id"]
        work = self.work_for(f"http://127.0.0.1:{board.port}")
        game = h.launch(BINARY, work.path)
        self.addCleanup(game.kill)
        self.assertTrue(game.focus_for_play(), game.output())
        game.hold_key("w", 1.0)  # the game's own, away from the start
        self.watch_first_run(game)
        fetched = f"{work.path}/downloads/run-{run_id}.dem"
        self.assertIsNotNone(game.wait_for_line(lambda l: l.startswith("Board: watching "), timeout=60), game.output())
        self.assertEqual(playbacks_in(work.path), [], "the run shows in the game's window")
        time.sleep(1.0)
        first = game.grab()
        time.sleep(4.0)  # the run's fifth second: plates in the lanes
        second = game.grab()
        folder = os.environ.get("MUDFRAY_PICTURES")
        if folder:
            size = "{}x{}".format(*game.geometry())
            first.write_png(os.path.join(folder, f"board-watching-{size}.png"))
            second.write_png(os.path.join(folder, f"board-watching-later-{size}.png"))
        self.assertTrue(first.rows != second.rows, "the run moves in the window")
        ended = game.wait_for_line(lambda l: l.startswith("Demo: the end of "), timeout=120)
        self.assertRegex(ended or "", rf"^Demo: the end of '.*downloads/run-{run_id}\.dem', ", game.output())
        watched = game.wait_for_line(lambda l: l.startswith("Board: watched "), timeout=60)
        self.assertRegex(watched or "", r"\(status 0\)$", game.output())
        self.assertTrue(os.path.isfile(fetched))
        self.assertIsNone(game.proc.poll(), "the game goes on after the run\n" + game.output())
        time.sleep(0.5)
        if folder:
            game.grab().write_png(os.path.join(folder, "board-page-watched-{}x{}.png".format(*game.geometry())))
        self.press(game, "Return")  # still the run's row on the Board page: Esc ends it at once
        self.assertIsNotNone(game.wait_for_line(
            lambda l: len([w for w in game.lines if w.startswith("Board: watching ")]) == 2, timeout=60),
            "Watch again on the same row\n" + game.output())
        self.press(game, "Escape")
        self.assertIsNotNone(game.wait_for_line(
            lambda l: len([w for w in game.lines if w.startswith("Board: watched ")]) == 2, timeout=60),
            "Esc ends the run\n" + game.output())
        self.assertIsNone(game.proc.poll(), "Esc ended the run, not the game\n" + game.output())
        # Back to play, then the run once more, and a quit while it shows.
        self.press(game, "p")
        game.hold_key("d", 1.5)
        self.watch_first_run(game)
        self.assertIsNotNone(game.wait_for_line(
            lambda l: len([w for w in game.lines if w.startswith("Board: watching ")]) == 3, timeout=60),
            game.output())
        time.sleep(1.0)
        game.proc.send_signal(signal.SIGTERM)
        game.proc.wait(timeout=30)
        verified = subprocess.run([os.path.abspath(BINARY), "--verify", "last.dem"], cwd=work.path,
                                  capture_output=True, text=True, timeout=120)
        self.assertEqual(verified.returncode, 0, verified.stdout + verified.stderr + game.output())

    def watch_first_run(self, game):
        self.press(game, "p", "Down", "Down", "Down", "Down", "Return")  # the Board page
        time.sleep(1.0)  # its table fetched
        self.press(game, "Down", "Down", "Down", "Return")  # the address, the name, Join, the first run

    def press(self, game, *keys):
        for name in keys:
            game.focus()
            game.xdotool("key", name)
            time.sleep(0.4)


if __name__ == "__main__":
    unittest.main()
