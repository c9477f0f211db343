"""Two boards on one database serve one board: a player made on one sends
to the other, runs sent to either are listed by both, a token sent to both
at once is paced once, and a run sent to both at once is stored once. On
PostgreSQL, a board whose connections are cut connects again and answers."""

import concurrent.futures
import threading
import unittest

import board_harness as bh
import pg_cluster


class TwoBoards(unittest.TestCase):
    def setUp(self):
        self.one = bh.Board("--pace-margin", "100")
        # On PostgreSQL the second names it by a libpq connection string.
        keywords = pg_cluster.cluster().keywords(self.one.pg_name) if bh.ON_POSTGRES else None
        self.two = bh.Board("--pace-margin", "100", share=self.one, database=keywords)

    def tearDown(self):
        self.two.close()
        self.one.close()

    def at_once(self, *sends):
        """Each (board, demo, key) sent from a thread of its own, all let go
        together; their answers in the same order."""
        start = threading.Barrier(len(sends))

        def send(board, demo, key):
            start.wait()
            return board.send(demo, key)

        with concurrent.futures.ThreadPoolExecutor(len(sends)) as pool:
            return [f.result() for f in [pool.submit(send, *s) for s in sends]]

    def test_runs_sent_to_either_board_are_listed_by_both(self):
        ann, bob = self.one.player("Ann"), self.two.player("Bob")
        self.assertEqual(self.one.request("POST", "/api/v1/players", {"name": "bob"})[0], 409, "one set of names")
        sent = [self.two.send(bh.demo_of(8, self.one.token(ann)), ann)[2],
                self.one.send(bh.demo_of(40, self.two.token(bob)), bob)[2],
                self.one.send(bh.demo_of(30), ann)[2]]
        self.assertEqual([r["paced"] for r in sent], [True, True, False])
        self.assertEqual(self.one.lists(), self.two.lists())
        board, unpaced = self.one.lists()
        self.assertEqual([r["id"] for r in board["runs"]], [sent[1]["id"], sent[0]["id"]])
        self.assertEqual([r["id"] for r in unpaced["runs"]], [sent[2]["id"]])

    def test_a_token_sent_to_both_boards_at_once_is_paced_once(self):
        key = self.one.player("Ann")
        # Each round two games of their own with one token between them.
        for seconds in range(1, 9):
            token = self.one.token(key)
            answers = self.at_once((self.one, bh.demo_of(seconds, token), key),
                                   (self.two, bh.demo_of(seconds, token, bh.RULES_LOW), key))
            with self.subTest(seconds=seconds):
                self.assertEqual([a[0] for a in answers], [201, 201], answers)
                self.assertEqual(sorted(a[2]["paced"] for a in answers), [False, True], answers)
        self.assertEqual(self.one.lists()[0]["total"], 1)
        stored = self.two.request("GET", "/api/v1/players/Ann")[2]["runs"]
        self.assertEqual((len(stored), sum(r["paced"] for r in stored)), (16, 8))

    def test_a_run_sent_to_both_boards_at_once_is_stored_once(self):
        key = self.one.player("Ann")
        for seconds in range(1, 9):
            demo = bh.demo_of(seconds, self.one.token(key))
            answers = self.at_once((self.one, demo, key), (self.two, demo, key))
            with self.subTest(seconds=seconds):
                got = sorted((a[0], a[2].get("reason"), a[2].get("paced")) for a in answers)
                self.assertEqual(got, [(201, None, True), (422, "copy", None)], answers)
        stored = self.one.request("GET", "/api/v1/players/Ann")[2]["runs"]
        self.assertEqual([r["seconds"] for r in stored], [float(s) for s in range(1, 9)], "each game once")

    @unittest.skipUnless(bh.ON_POSTGRES, "a connection to PostgreSQL")
    def test_a_board_whose_connections_are_cut_connects_again_once_and_says_so(self):
        key = self.one.player("Ann")
        pg_cluster.cluster().sql(self.one.pg_name, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                                   " WHERE datname = current_database() AND pid <> pg_backend_pid()")
        status, _, run = self.one.send(bh.demo_of(5, self.one.token(key)), key)
        self.assertEqual((status, run.get("paced")), (201, True), run)
        self.assertEqual(self.two.lists()[0]["total"], 1)
        with open(self.one.log.name) as log:
            lost = [line for line in log if "lost PostgreSQL" in line]
        self.assertEqual(len(lost), 1, lost)
        self.assertTrue(lost[0].endswith("; connected again\n"), lost[0])


if __name__ == "__main__":
    unittest.main()
