"""The board's API end to end: a player, a paced run and its place, the
lists in rank order, a run, its demo as sent, a player's runs, the
headers on every answer, /healthz and /metrics, the keeper's commands,
a database from a newer board refused, SIGTERM finishing the runs in
flight and ending with status 0, and --help's defaults."""

import base64
import concurrent.futures
import json
import os
import subprocess
import unittest

import board_harness as bh


class BoardApi(unittest.TestCase):
    def setUp(self):
        # Paced without waiting: the pacing itself is the bad requests' table's.
        self.board = bh.Board("--pace-margin", "100")

    def tearDown(self):
        self.board.close()

    def paced(self, key, seconds):
        status, _, run = self.board.send(bh.demo_of(seconds, self.board.token(key)), key)
        self.assertEqual(status, 201, run)
        return run

    def test_a_paced_run_is_listed_by_score_then_time_then_who_sent_it_first(self):
        ann, bob, cy = self.board.player("Ann"), self.board.player("bob_2"), self.board.player("Cy Dee")
        # Cuts of the committed game: a longer one scores at least as much,
        # and its first seconds score alike, so the shorter one ranks first.
        best_bob = self.paced(bob, 40)
        self.assertEqual((best_bob["paced"], best_bob["rank"], best_bob["of"], best_bob["player"]),
                         (True, 1, 1, "bob_2"))
        self.paced(bob, 20)
        later = self.paced(ann, 8)
        sooner = self.paced(cy, 6)
        self.assertGreater(best_bob["score"], later["score"])
        self.assertEqual(later["score"], sooner["score"])
        self.assertEqual((sooner["rank"], sooner["of"]), (2, 3))
        unpaced = self.board.send(bh.demo_of(30), ann)[2]  # no token: its own list
        self.assertFalse(unpaced["paced"])
        board, others = self.board.lists()
        self.assertEqual([(r["rank"], r["player"], r["id"]) for r in board["runs"]],
                         [(1, "bob_2", best_bob["id"]), (2, "Cy Dee", sooner["id"]), (3, "Ann", later["id"])],
                         "each player's best, by score, then the shorter time")
        self.assertEqual((board["total"], others["total"]), (3, 1))
        self.assertEqual(others["runs"][0]["id"], unpaced["id"])
        page = self.board.request("GET", "/api/v1/board?offset=1&limit=1")[2]
        self.assertEqual((page["total"], [(r["rank"], r["id"]) for r in page["runs"]]), (3, [(2, sooner["id"])]))

    def test_a_run_its_demo_and_its_player_show_what_the_check_found(self):
        key = self.board.player("Ann")
        demo = bh.demo_of(75, self.board.token(key))
        status, _, run = self.board.send(demo, key)
        self.assertEqual(status, 201, run)
        # The committed demo's own result, whatever a request could claim.
        self.assertEqual((run["score"], run["seconds"], run["plates"]), (420, 75.0, 42))
        shown = self.board.request("GET", f"/api/v1/runs/{run['id']}")[2]
        self.assertEqual(len(shown["trail"]), 75)
        self.assertEqual(shown["trail"][-1], [420, 2], "each second's score and lives")
        self.assertEqual(self.board.request("GET", f"/api/v1/runs/{run['id']}/demo")[2], demo, "exactly as sent")
        player = self.board.request("GET", "/api/v1/players/ann")[2]
        self.assertEqual((player["name"], [r["id"] for r in player["runs"]]), ("Ann", [run["id"]]))
        for path in ("/api/v1/runs/999", "/api/v1/runs/999/demo", "/api/v1/players/nobody"):
            self.assertEqual(self.board.request("GET", path)[0], 404, path)

    def test_every_answer_carries_its_safety_headers_and_the_board_reports_itself(self):
        key = self.board.player("Ann")
        self.board.send(b"not a demo", key)
        for path in ("/healthz", "/metrics", "/api/v1/board", "/api/v1/runs/1"):
            status, headers, body = self.board.request("GET", path)
            with self.subTest(path):
                self.assertEqual(headers.get("Content-Security-Policy"), "default-src 'self'")
                self.assertEqual(headers.get("X-Content-Type-Options"), "nosniff")
        metrics = self.board.request("GET", "/metrics")[2].decode()
        self.assertIn('mudfray_board_runs_refused_total{reason="not_a_demo"} 1', metrics)
        self.assertIn("mudfray_board_verifier_load 0", metrics)
        with open(self.board.log.name) as log:
            self.assertNotIn(key, log.read(), "a key is never logged")

    def test_the_keeper_takes_a_run_down_puts_it_back_and_exports_every_run(self):
        key = self.board.player("Ann")
        demo = bh.demo_of(3, self.board.token(key))
        run = self.board.send(demo, key)[2]
        self.assertTrue(run["paced"])
        done = self.board.command("hide", str(run["id"]), "--reason", "a bot played it")
        self.assertEqual((done.returncode, done.stdout), (0, f"run {run['id']} taken down: a bot played it\n"))
        self.assertEqual([lst["total"] for lst in self.board.lists()], [0, 0], "listed nowhere")
        self.assertEqual(self.board.request("GET", f"/api/v1/runs/{run['id']}")[0], 404)
        lines = [json.loads(line) for line in self.board.command("export").stdout.splitlines()]
        self.assertEqual([(r["id"], r["hidden"], r["hidden_reason"]) for r in lines],
                         [(run["id"], True, "a bot played it")], "kept, marked, with its reason")
        self.assertEqual(base64.b64decode(lines[0]["demo"]), demo)
        self.assertEqual(self.board.command("unhide", str(run["id"])).returncode, 0)
        self.assertEqual(self.board.lists()[0]["total"], 1)
        missing = self.board.command("hide", "77", "--reason", "x")
        self.assertEqual((missing.returncode, missing.stderr), (1, "mudfray-board: there is no run 77\n"))

    def test_a_database_from_a_newer_board_is_refused_with_one_line(self):
        self.board.stop()
        self.board.set_schema_step(99)
        started = self.board.command("export")
        self.assertEqual(started.returncode, 1)
        self.assertEqual(started.stderr, "mudfray-board: the database was made by a newer mudfray-board (schema 99;"
                                         " this board knows up to 1)\n")

    def test_sigterm_finishes_the_runs_in_flight_then_ends_with_status_0(self):
        key = self.board.player("Ann")

        def send(seconds):
            try:
                return self.board.send(bh.demo_of(seconds), key)[0]
            except OSError:  # a run sent after the stop: refused, never half answered
                return None

        with concurrent.futures.ThreadPoolExecutor(12) as pool:
            sent = [pool.submit(send, n) for n in range(20, 32)]
            for _ in range(500):  # until the verifiers hold some of them
                if "mudfray_board_verifier_load 0\n" not in self.board.request("GET", "/metrics")[2].decode():
                    break
            self.assertEqual(self.board.stop(), 0)
            answers = [f.result() for f in sent]
        self.assertIn(201, answers)
        self.assertEqual(set(answers) - {201, None}, set(), answers)
        self.board.start()
        stored = self.board.request("GET", "/api/v1/players/Ann")[2]["runs"]
        self.assertEqual(len(stored), answers.count(201), "every run answered 201 is kept")

    def test_sigterm_the_moment_it_says_it_listens_still_ends_it_with_status_0(self):
        # The line comes before the server runs its loop; a stop asked for
        # in between must not be lost.
        for _ in range(5):
            self.board.stop()
            self.board.start()
        self.assertEqual(self.board.stop(signal_number=15), 0)
        self.board.start()

    def test_the_verifiers_are_as_many_as_the_cores_the_board_may_run_on(self):
        one_core = {min(os.sched_getaffinity(0))}
        for workers, verifiers in ((None, 1), (3, 3)):
            pinned = bh.Board(cores=one_core, workers=workers)
            self.addCleanup(pinned.close)
            metrics = pinned.request("GET", "/metrics")[2].decode()
            self.assertIn(f"mudfray_board_verifiers {verifiers}\n", metrics, f"--workers {workers}")

    def test_help_gives_every_bound_with_its_default(self):
        shown = subprocess.run([bh.BOARD, "--help"], capture_output=True, text=True, timeout=60)
        self.assertEqual(shown.returncode, 0)
        for option in ("--listen HOST:PORT", "(127.0.0.1:8642)", "(board.sqlite)", "--workers", "--queue N",
                       "(64)", "--runs-a-minute N", "(10)", "--players-an-hour N", "(5)", "--longest-run",
                       "(3600)", "--cpu-budget", "(20)", "--pace-margin", "(2)", "4 MiB", "hide RUN --reason TEXT",
                       "postgresql://USER@HOST/DB",
                       "unhide RUN", "export"):
            self.assertIn(option, shown.stdout)

if __name__ == "__main__":
    unittest.main()
