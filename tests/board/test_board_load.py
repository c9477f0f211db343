"""Many runs at once: 200 sent together by 50 players, valid and invalid
mixed, each answered for what it is and none lost (a 503 is sent again
after its Retry-After); and a board killed with SIGKILL in the middle of
them keeps every run it acknowledged."""

import concurrent.futures
import http.client
import time
import unittest

import board_harness as bh

PLAYERS = 50
VALID_EACH = 3  # and one invalid


def runs_for(player):
    """The player's runs: three games of their own (cuts of the committed
    demos, one length each) and one text file."""
    runs = []
    for i in range(VALID_EACH):
        n = player * VALID_EACH + i  # 0 to 149
        source, seconds = (bh.SOAK, n + 1) if n < 75 else (bh.RULES_LOW, n - 74)
        runs.append(("valid", bh.demo_of(seconds, source=source)))
    runs.append(("not_a_demo", b"not a demo %d" % player))
    return runs


def send_until_answered(board, demo, key, busy):
    """Sent again after each 503's Retry-After (each noted in `busy`); a
    refused connection (a killed board) is an answer of None."""
    while True:
        try:
            status, headers, body = board.send(demo, key)
        except (OSError, http.client.HTTPException) as error:
            return None, repr(error)
        if status != 503:
            return status, body
        busy.append(headers.get("Retry-After"))
        time.sleep(float(headers.get("Retry-After", "1")))


class Load(unittest.TestCase):
    def setUp(self):
        self.board = bh.Board("--queue", "16", "--workers", "4")
        self.keys = [self.board.player(f"p{i}") for i in range(PLAYERS)]

    def tearDown(self):
        self.board.close()

    def send_all(self, after_each=None):
        jobs = [(key, kind, demo) for p, key in enumerate(self.keys) for kind, demo in runs_for(p)]
        answers = []
        self.busy = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(jobs)) as pool:
            futures = {pool.submit(send_until_answered, self.board, demo, key, self.busy): (key, kind)
                       for key, kind, demo in jobs}
            for future in concurrent.futures.as_completed(futures):
                answers.append((*futures[future], *future.result()))
                if after_each:
                    after_each(answers)
        return answers

    def stored_ids(self):
        ids = []
        for i in range(PLAYERS):
            ids += [r["id"] for r in self.board.request("GET", f"/api/v1/players/p{i}")[2]["runs"]]
        return ids

    def test_200_runs_at_once_are_each_answered_for_what_they_are_and_none_is_lost(self):
        answers = self.send_all()
        outcome = sorted({(kind, status, body.get("reason") if status else body) for _, kind, status, body in answers})
        self.assertEqual(outcome, [("not_a_demo", 422, "not_a_demo"), ("valid", 201, None)])
        acknowledged = sorted(body["id"] for _, kind, status, body in answers if status == 201)
        self.assertEqual(len(acknowledged), PLAYERS * VALID_EACH)
        self.assertEqual(sorted(self.stored_ids()), acknowledged, "every valid run stored once")
        self.assertEqual(self.board.lists()[1]["total"], PLAYERS, "each player's best on the unpaced list")
        self.assertTrue(self.busy, "a queue of 16 fills: 503")
        self.assertEqual(set(self.busy), {"1"}, "each 503 with its Retry-After")
        print(f"200 runs: {len(acknowledged)} stored, {len(answers) - len(acknowledged)} refused, "
              f"{len(self.busy)} answers of 503 sent again")

    def test_a_board_killed_half_way_keeps_every_run_it_acknowledged(self):
        def kill_half_way(answers):
            if sum(status == 201 for _, _, status, _ in answers) == PLAYERS * VALID_EACH // 2:
                self.board.proc.kill()

        answers = self.send_all(kill_half_way)
        self.board.proc.wait(timeout=60)
        acknowledged = {body["id"]: body["score"] for _, _, status, body in answers if status == 201}
        self.assertGreaterEqual(len(acknowledged), PLAYERS * VALID_EACH // 2)
        self.board.stop()
        self.board.start()
        for run_id, score in acknowledged.items():
            status, _, run = self.board.request("GET", f"/api/v1/runs/{run_id}")
            self.assertEqual((status, run.get("score")), (200, score), f"run {run_id}")
        unanswered = sum(status is None for _, _, status, _ in answers)
        print(f"killed: {len(acknowledged)} acknowledged, all kept; {unanswered} unanswered, "
              f"{len(self.stored_ids()) - len(acknowledged)} of those stored")


if __name__ == "__main__":
    unittest.main()
