"""A score board started by a test: mudfray-board on a free loopback port
with a database of its own (an SQLite file in a temporary folder, or with
MUDFRAY_BOARD_STORE=postgresql a database on the test's own PostgreSQL
server), a client for its API (http.client, which no proxy setting
reaches), and demos of a chosen play time made from the committed demo,
with a run token written into their header."""

import http.client
import json
import os
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
import game_harness as h  # noqa: E402
import pg_cluster  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOAK = os.path.join(ROOT, "tests", "fixtures", "demo", "soak-75s.dem")
RULES_LOW = os.path.join(ROOT, "tests", "fixtures", "demo", "rules-low-320x180.dem")
RULES_HIGH = os.path.join(ROOT, "tests", "fixtures", "demo", "rules-high-480x270.dem")
BOARD = sys.argv.pop(1) if len(sys.argv) > 1 and not sys.argv[1].startswith("-") else "build/mudfray-board"
# Every bound far from what a test reaches, but for the ones a case is about.
EASY = ("--runs-a-minute", "1000", "--players-an-hour", "1000", "--pace-margin", "2")
STORE = os.environ.get("MUDFRAY_BOARD_STORE", "sqlite")
ON_POSTGRES = STORE == "postgresql"



def board_request(port, method, path, body=None, key=None, kind="application/json", headers=None, timeout=120):
    """One request to the board on loopback `port`: (status, headers, body
    as JSON or bytes). http.client, not curl: the machine's HTTP proxy would
    take curl's."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    sent = {"Content-Type": kind, **(headers or {})}
    if key:
        sent["Authorization"] = "Bearer " + key
    if isinstance(body, (dict, list)):
        body = json.dumps(body)
    connection.request(method, path, body=body, headers=sent)
    response = connection.getresponse()
    data = response.read()
    connection.close()
    if response.getheader("Content-Type", "").startswith("application/json"):
        data = json.loads(data)
    return response.status, dict(response.getheaders()), data

class Board:
    """One mudfray-board process; its database may be kept for the next,
    or shared with another board (`share`), named another way (`database`);
    it may be pinned to some of the machine's cores (`cores`), as taskset pins it,
    and runs `workers` verifiers (None: as many as the board chooses)."""

    def __init__(self, *options, folder=None, share=None, database=None, cores=None, workers=2):
        self.cores = cores
        self.folder = folder or tempfile.mkdtemp(prefix="mudfray-board-")
        if share:
            self.pg_name, self.database = share.pg_name, database or share.database
        elif ON_POSTGRES:
            self.pg_name = pg_cluster.cluster().new_database()
            self.database = pg_cluster.cluster().url(self.pg_name)
        else:
            self.pg_name, self.database = None, os.path.join(self.folder, "board.sqlite")
        self.options = EASY + (("--workers", str(workers)) if workers else ()) + tuple(options)
        self.start()

    def start(self):
        self.log = open(os.path.join(self.folder, "board.log"), "ab")
        pin = (lambda: os.sched_setaffinity(0, self.cores)) if self.cores else None
        self.proc = subprocess.Popen([BOARD, "--listen", "127.0.0.1:0", "--database", self.database, *self.options],
                                     stdout=subprocess.PIPE, stderr=self.log, text=True, preexec_fn=pin)
        line = self.proc.stdout.readline()
        if "listening on http://127.0.0.1:" not in line:
            raise RuntimeError("the board did not start: " + line)
        self.port = int(line.rsplit(":", 1)[1].strip(" /\n"))

    def stop(self, signal_number=15):
        self.proc.send_signal(signal_number)
        code = self.proc.wait(timeout=60)
        self.proc.stdout.close()
        self.log.close()
        return code

    def close(self):
        if self.proc.poll() is None:
            self.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def request(self, method, path, body=None, key=None, kind="application/json", headers=None):
        """(status, headers, body as JSON or bytes)"""
        return board_request(self.port, method, path, body, key, kind, headers)

    def player(self, name):
        status, _, body = self.request("POST", "/api/v1/players", {"name": name})
        assert status == 201, (status, body)
        return body["key"]

    def token(self, key):
        status, _, body = self.request("POST", "/api/v1/runs/start", key=key)
        assert status == 201, (status, body)
        return body["token"]

    def send(self, demo, key):
        return self.request("POST", "/api/v1/runs", demo, key=key, kind="application/octet-stream")

    def lists(self):
        """What every list shows: the board and the unpaced runs."""
        return self.request("GET", "/api/v1/board")[2], self.request("GET", "/api/v1/unpaced")[2]

    def set_schema_step(self, step):
        """Marks the database as made by a board whose schema is at `step`."""
        if self.pg_name:
            pg_cluster.cluster().sql(self.pg_name, f"UPDATE board_schema SET step = {int(step)}")
        else:
            with sqlite3.connect(self.database) as db:
                db.execute(f"PRAGMA user_version = {int(step)}")

    def command(self, *words):
        return subprocess.run([BOARD, *words, "--database", self.database], capture_output=True, text=True,
                              timeout=60)


def soak_bytes(path=SOAK):
    with open(path, "rb") as f:
        return f.read()


def demo_of(seconds, token="", source=SOAK):
    """A committed demo's first `seconds` seconds of play (a distinct game
    for each length), with `token` in its header (format 3)."""
    data = soak_bytes(source)
    data = data[:h.demo_second_ends(data)[seconds - 1]]
    return with_token(data, token)


def with_token(data, token):
    """The demo in `data` as format 3 with this run token: the checksums
    cover the state of play, not the header, so it plays the same."""
    end = h.demo_header_end(data)
    start = end - (1 + len(h.demo_run_token(data)) if data[8] >= h.DEMO_FIRST_VERSION_WITH_TOKEN else 0)
    raw = token.encode("ascii")
    return data[:8] + struct.pack("<H", 3) + data[10:start] + bytes([len(raw)]) + raw + data[end:]
