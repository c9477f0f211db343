"""A table of bad requests against one board: each gets its status and
reason, and nothing else on the board changes; a run whose token fails is
stored, but on the unpaced list only. The table's outcomes are printed."""

import unittest

import board_harness as bh

FIVE_MIB = 5 << 20


def cut_in_a_second(data):
    return data[:bh.h.demo_second_ends(data)[2] - 5]


def one_checksum_changed(data):
    at = bh.h.demo_second_ends(data)[2] - 1  # the third second's last checksum
    return data[:at] + bytes([data[at] ^ 1]) + data[at + 1:]


def another_version(data):
    return data[:8] + b"\x04\x00" + data[10:]


class BadRequests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A run may hold a minute of play; a paced one comes at most 2 s
        # sooner than its play time after its token.
        cls.board = bh.Board("--longest-run", "60")
        cls.ann = cls.board.player("Ann")
        cls.bob = cls.board.player("Bob")
        status, _, cls.first = cls.board.send(bh.demo_of(1, cls.board.token(cls.ann)), cls.ann)
        assert status == 201 and cls.first["paced"], cls.first
        cls.outcomes = []

    @classmethod
    def tearDownClass(cls):
        cls.board.close()
        for line in cls.outcomes:
            print(line)

    def state(self):
        lists = self.board.lists()
        players = [self.board.request("GET", f"/api/v1/players/{n}")[2] for n in ("Ann", "Bob")]
        return lists, players

    def expect(self, name, answer, status, reason):
        got, _, body = answer
        got_reason = body.get("reason") if isinstance(body, dict) else None
        self.outcomes.append(f"{name}: {got} {got_reason or ''} {body.get('error', '') if isinstance(body, dict) else ''}")
        self.assertEqual((got, got_reason), (status, reason), body)

    def test_refused_runs_change_nothing(self):
        soak = bh.soak_bytes()
        key = self.board.player("Refused")
        cases = [
            ("a text file", lambda: self.board.send(b"[window]\nwidth = 320\n", key), 422, "not_a_demo"),
            ("a cut demo", lambda: self.board.send(cut_in_a_second(bh.demo_of(5)), key), 422, "damaged"),
            ("one checksum changed", lambda: self.board.send(one_checksum_changed(bh.demo_of(5)), key), 422,
             "out_of_step"),
            ("a demo of another version", lambda: self.board.send(another_version(bh.demo_of(5)), key), 422,
             "other_version"),
            ("longer than the board plays", lambda: self.board.send(soak, key), 422, "too_long"),
            # The same game with a token of its own: other bytes, one game.
            ("a copy of a run already there", lambda: self.board.send(bh.demo_of(1, "fresh"), key), 422, "copy"),
            ("no key", lambda: self.board.send(bh.demo_of(7), None), 401, "unauthorized"),
            ("a wrong key", lambda: self.board.send(bh.demo_of(7), "ab" * 32), 401, "unauthorized"),
            ("a body of 5 MiB", lambda: self.board.send(b"\0" * FIVE_MIB, key), 413, None),
            ("a name with <script>", lambda: self.board.request("POST", "/api/v1/players",
                                                                 {"name": "<script>alert(1)</script>"}), 400,
             "bad_name"),
            ("a name with SQL", lambda: self.board.request("POST", "/api/v1/players",
                                                            {"name": "'; DROP TABLE runs;--"}), 400, "bad_name"),
            ("a taken name, in other case", lambda: self.board.request("POST", "/api/v1/players", {"name": "ANN"}),
             409, "name_taken"),
            ("no name", lambda: self.board.request("POST", "/api/v1/players", b"{]"), 400, "bad_name"),
        ]
        for name, send, status, reason in cases:
            with self.subTest(name):
                before = self.state()
                self.expect(name, send(), status, reason)
                self.assertEqual(self.state(), before, "nothing else changes")

    def test_a_run_whose_token_fails_is_stored_unpaced(self):
        used = self.board.token(self.bob)
        self.assertTrue(self.board.send(bh.demo_of(2, used), self.bob)[2]["paced"])
        # Games of one or two seconds, in time with any token: only the
        # token keeps each off the main board.
        cases = [
            ("an unpaced run (no token)", lambda: bh.demo_of(10)),
            ("a token used twice", lambda: bh.demo_of(1, used, bh.RULES_LOW)),
            ("a token of another player", lambda: bh.demo_of(2, self.board.token(self.ann), bh.RULES_LOW)),
            ("a run sent sooner than its play time", lambda: bh.demo_of(20, self.board.token(self.bob))),
            ("a token the board never gave", lambda: bh.demo_of(1, "0" * 32, bh.RULES_HIGH)),
        ]
        for name, make in cases:
            with self.subTest(name):
                board_before = self.board.lists()[0]
                answer = self.board.send(make(), self.bob)
                self.expect(name, answer, 201, None)
                self.assertFalse(answer[2]["paced"])
                self.assertEqual(self.board.lists()[0], board_before, "never on the main board")
        mine = self.board.request("GET", "/api/v1/players/Bob")[2]["runs"]
        self.assertEqual([r["paced"] for r in mine], [True] + [False] * len(cases), "every one stored")
        unpaced = self.board.lists()[1]["runs"]
        best = max((r for r in mine if not r["paced"]), key=lambda r: (r["score"], -r["seconds"]))
        self.assertEqual([r["id"] for r in unpaced], [best["id"]], "his best unpaced run, on its own list")

    def test_a_player_sending_too_many_runs_a_minute_is_turned_away(self):
        board = bh.Board("--runs-a-minute", "5")
        try:
            key, other = board.player("Hasty"), board.player("Calm")
            answers = [board.send(b"not a demo", key)[0] for _ in range(500)]
            self.assertEqual(answers, [422] * 5 + [429] * 495, "500 runs in a minute")
            self.expect("runs past the minute's five", board.send(bh.demo_of(30), key), 429, "too_many")
            self.assertEqual([lst["total"] for lst in board.lists()], [0, 0])
            self.assertEqual(board.send(bh.demo_of(30), other)[0], 201, "another player is not held back")
        finally:
            board.close()

    def test_an_address_making_too_many_players_an_hour_is_turned_away(self):
        board = bh.Board("--players-an-hour", "2")
        try:
            made = [board.request("POST", "/api/v1/players", {"name": f"p{i}"})[0] for i in range(3)]
            self.assertEqual(made, [201, 201, 429])
            self.assertEqual(board.request("GET", "/api/v1/players/p2")[0], 404)
        finally:
            board.close()


if __name__ == "__main__":
    unittest.main()
