#!/usr/bin/env python3
"""The score board under load: runs of the committed 75 s demo, each another
game (board_bench_demos), sent by many players at once to a mudfray-board
pinned to the given cores, its verifiers with it. Prints runs a second held,
the latency of a run from its first send to its 201 at the median and the
99th percentile, the verification time of a run (one verifier process, on
one of the cores) and of a pass of the rules, the 503s met, and whether every run answered 201 is stored
(`mudfray-board export`). A benchmark, not a test: it judges nothing.

    python3 tools/board_bench/board_bench.py --board build/mudfray-board \\
        --demos build/tools/board_bench/board_bench_demos --runs 600 --players 50

By default the players send at once, each its runs one after the other
(what the board holds at its fullest); --every-run-at-once opens a
connection for each run at once; --rate R sends R runs a second, each on
time whatever the answers so far (the latency at that load). Paced runs by default: each run's token
is asked for first and the runs go out once their play time has passed
since (about 75 s of waiting); --unpaced sends them without tokens.
--database passes the board a database of its own (a PostgreSQL connection
string, once the board has that store); by default an SQLite file in a
temporary folder."""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCE = os.path.join(ROOT, "tests", "fixtures", "demo", "soak-75s.dem")
DEMO_LINE = re.compile(r"^run-\d+\.dem: ([0-9.]+) s of play, (\d+) passes, score \d+$", re.M)
# The board's own bounds kept far from what the benchmark reaches, but for
# the queue, which is the board's to say.
WIDE_OPEN = ("--runs-a-minute", "1000000", "--players-an-hour", "1000000")

sys.path.insert(0, os.path.join(ROOT, "tests", "board"))
from board_harness import board_request  # noqa: E402  the tests' own client of the board


class Board:
    """A mudfray-board on a free loopback port, pinned to `cores`."""

    def __init__(self, binary, cores, database, options):
        self.binary, self.database = binary, database
        command = ["taskset", "-c", cores, binary, "--listen", "127.0.0.1:0", "--database", database,
                   *WIDE_OPEN, *options]
        self.proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.proc.stdout.readline()
        if "listening on http://127.0.0.1:" not in line:
            sys.exit("the board did not start: " + line)
        self.port = int(line.rsplit(":", 1)[1].strip(" /\n"))

    def request(self, method, path, body=None, key=None, kind="application/json"):
        """(status, headers, body): JSON decoded, else bytes."""
        return board_request(self.port, method, path, body, key, kind, timeout=600)

    def stored_ids(self):
        export = subprocess.run([self.binary, "export", "--database", self.database], capture_output=True,
                                text=True, timeout=600, check=True)
        return [json.loads(line)["id"] for line in export.stdout.splitlines()]

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=120)
        self.proc.stdout.close()


def make_players(board, count):
    keys = []
    for i in range(count):
        status, _, body = board.request("POST", "/api/v1/players", json.dumps({"name": f"bench {i}"}))
        if status != 201:
            sys.exit(f"player {i}: {status} {body}")
        keys.append(body["key"])
    return keys


def make_demos(tool, folder, count, tokens):
    """The runs' bytes, the play time of one and its passes."""
    token_file = os.path.join(folder, "tokens.txt")
    with open(token_file, "w") as f:
        f.write("".join(token + "\n" for token in tokens))
    made = subprocess.run([tool, SOURCE, folder, str(count), token_file], capture_output=True, text=True,
                          timeout=1800)
    if made.returncode != 0:
        sys.exit(made.stderr)
    seconds, passes = DEMO_LINE.search(made.stdout).groups()
    runs = []
    for i in range(count):
        with open(os.path.join(folder, f"run-{i:04d}.dem"), "rb") as f:
            runs.append(f.read())
    return runs, float(seconds), int(passes)


def verification_seconds(board, core, demo, times=15):
    """The median wall time of one verifier, `mudfray-board check` on one
    core, from its start to its exit: what a run costs the board."""
    spent = []
    for _ in range(times):
        started = time.perf_counter()
        subprocess.run(["taskset", "-c", core, board, "check"], input=demo, capture_output=True, timeout=120,
                       check=True)
        spent.append(time.perf_counter() - started)
    return statistics.median(spent)


def send_until_answered(board, demo, key, busy):
    """The final answer's status and body, and the seconds from the first
    send to it; a 503 is sent again after its Retry-After. A connection
    lost is status None with the error as its body."""
    started = time.perf_counter()
    while True:
        try:
            status, headers, body = board.request("POST", "/api/v1/runs", demo, key, "application/octet-stream")
        except OSError as error:
            return None, repr(error), time.perf_counter() - started
        if status != 503:
            return status, body, time.perf_counter() - started
        busy.append(1)
        time.sleep(float(headers.get("Retry-After", "1")))


def send_all(board, runs, keys, rate, every_run_at_once):
    """Every run sent by its player (run i by player i mod players): the
    players at once, each sending its runs one after the other; or every
    run on a connection of its own at once; or `rate` runs a second. The
    answers in order, the wall time and the 503s."""
    busy = []
    answers = [None] * len(runs)
    started = time.perf_counter()

    def send(i):
        if rate:
            time.sleep(max(0.0, started + i / rate - time.perf_counter()))
        answers[i] = send_until_answered(board, runs[i], keys[i % len(keys)], busy)

    def send_as_player(p):
        for i in range(p, len(runs), len(keys)):
            send(i)

    with concurrent.futures.ThreadPoolExecutor(max_workers=len(runs)) as pool:
        if rate or every_run_at_once:
            list(pool.map(send, range(len(runs))))
        else:
            list(pool.map(send_as_player, range(len(keys))))
    return answers, time.perf_counter() - started, len(busy)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def report(args, answers, wall, busy, board, seconds, passes, verify_each):
    accepted = [body["id"] for status, body, _ in answers if status == 201]
    refused = [(status, body) for status, body, _ in answers if status != 201]
    latencies = [latency for status, _, latency in answers if status == 201]
    stored = board.stored_ids()
    lost = sorted(set(accepted) - set(stored))
    paced = sum(1 for status, body, _ in answers if status == 201 and body["paced"])
    load = os.getloadavg()
    print(f"load before: {args.load_before[0]:.2f} {args.load_before[1]:.2f} {args.load_before[2]:.2f}; "
          f"after: {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}")
    print(f"{len(answers)} runs: {len(accepted)} answered 201 ({paced} paced), {len(refused)} refused, "
          f"{busy} answers 503 sent again, {len(stored)} stored, {len(lost)} lost")
    for status, body in refused[:5]:
        print(f"  refused: {status} {body}")
    if os.path.isfile(board.database) and stored:
        size = sum(os.path.getsize(board.database + end) for end in ("", "-wal") if os.path.isfile(board.database + end))
        print(f"database: {size / 1e6:.1f} MB, {size / len(stored) / 1e3:.1f} kB a run stored")
    print(f"| runs | players | sent | cores | verifiers | runs a second | median | 99th percentile "
          f"| verification a run | a pass | 503s | lost |")
    sent = f"{args.rate:g} a second" if args.rate else "every run at once" if args.every_run_at_once else "players at once"
    print(f"| {len(answers)} × {seconds:.0f} s | {args.players} | {sent} "
          f"| {args.cores} | {args.workers} | {len(accepted) / wall:.1f} | {statistics.median(latencies):.2f} s "
          f"| {percentile(latencies, 0.99):.2f} s | {verify_each * 1000:.0f} ms "
          f"| {verify_each / passes * 1e6:.1f} µs | {busy} | {len(lost)} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--board", default=os.path.join(ROOT, "build", "mudfray-board"))
    parser.add_argument("--demos", default=os.path.join(ROOT, "build", "tools", "board_bench", "board_bench_demos"))
    parser.add_argument("--runs", type=int, default=600)
    parser.add_argument("--players", type=int, default=50)
    parser.add_argument("--rate", type=float, default=0.0, help="runs sent a second (0: all at once)")
    parser.add_argument("--cores", default="0,1", help="the board's cores, for taskset")
    # The board counts the machine's cores, not those it is pinned to.
    parser.add_argument("--workers", type=int, default=2)
    parser.add_argument("--queue", type=int, default=64)
    parser.add_argument("--every-run-at-once", action="store_true",
                        help="each run on a connection of its own, all at once (default: the players at once)")
    parser.add_argument("--database", help="the board's database (default: a new SQLite file)")
    parser.add_argument("--unpaced", action="store_true", help="send the runs without tokens, at once")
    args = parser.parse_args()
    args.load_before = os.getloadavg()
    # The senders keep off the board's cores.
    board_cores = {int(core) for core in args.cores.split(",")}
    os.sched_setaffinity(0, (os.sched_getaffinity(0) - board_cores) or os.sched_getaffinity(0))
    folder = tempfile.mkdtemp(prefix="mudfray-board-bench-")
    try:
        board = Board(args.board, args.cores, args.database or os.path.join(folder, "board.sqlite"),
                      ("--workers", str(args.workers), "--queue", str(args.queue)))
        try:
            run(args, board, folder)
        finally:
            board.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run(args, board, folder):
    keys = make_players(board, args.players)
    owners = [keys[i % len(keys)] for i in range(args.runs)]
    tokens = [] if args.unpaced else [board.request("POST", "/api/v1/runs/start", key=key)[2]["token"]
                                      for key in owners]
    asked = time.monotonic()
    runs, seconds, passes = make_demos(args.demos, folder, args.runs, tokens)
    if tokens:
        wait = max(0.0, asked + seconds + 1.0 - time.monotonic())
        print(f"waiting {wait:.0f} s for the runs' play time since their tokens", flush=True)
        time.sleep(wait)
    verify_each = verification_seconds(args.board, args.cores.split(",")[0], runs[0])
    answers, wall, busy = send_all(board, runs, keys, args.rate, args.every_run_at_once)
    report(args, answers, wall, busy, board, seconds, passes, verify_each)


if __name__ == "__main__":
    main()
