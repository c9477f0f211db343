"""A PostgreSQL server of the test's own: a cluster made by initdb in a
temporary folder, listening only on a Unix socket there (named by a free
port), run as an unprivileged user (nobody, when the test runs as root),
and removed when the test process ends. Each board gets a database of its
own on it unless it is given one to share."""

import atexit
import itertools
import os
import shutil
import socket
import subprocess
import tempfile
import urllib.parse

BIN = "/usr/lib/postgresql/15/bin"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Cluster:
    def __init__(self):
        if not os.path.exists(os.path.join(BIN, "initdb")):
            raise RuntimeError(f"no PostgreSQL server in {BIN}: scripts/install-deps --test installs it")
        self.folder = tempfile.mkdtemp(prefix="mudfray-pg-")
        self.as_user = []
        self.user = os.environ.get("USER") or "postgres"
        if os.geteuid() == 0:  # initdb refuses root
            self.as_user, self.user = ["runuser", "-u", "nobody", "--"], "nobody"
            os.chown(self.folder, 65534, 65534)
        self.data = os.path.join(self.folder, "data")
        self.port = free_port()
        self.names = itertools.count(1)
        self.run(os.path.join(BIN, "initdb"), "-D", self.data, "-U", self.user, "--auth=trust", "--no-sync",
                 "--locale=C", "--encoding=UTF8")
        # fsync off: only the boards are ever killed here, never the server,
        # and a commit is in the server's hands either way.
        options = f"-k {self.folder} -p {self.port} -c listen_addresses='' -c fsync=off -c max_connections=200"
        self.run(os.path.join(BIN, "pg_ctl"), "-D", self.data, "-l", os.path.join(self.folder, "server.log"),
                 "-w", "-o", options, "start")
        atexit.register(self.remove)

    def run(self, *command):
        done = subprocess.run([*self.as_user, *command], capture_output=True, text=True, timeout=120)
        if done.returncode != 0:
            raise RuntimeError(f"{command[0]} failed: {done.stdout}{done.stderr}")
        return done.stdout

    def url(self, database):
        socket_folder = urllib.parse.quote(self.folder, safe="")
        return f"postgresql://{self.user}@/{database}?host={socket_folder}&port={self.port}"

    def keywords(self, database):
        """The same database as a libpq connection string."""
        return f"host={self.folder} port={self.port} user={self.user} dbname={database}"

    def sql(self, database, statement):
        return subprocess.run([os.path.join(BIN, "psql"), "-X", "-q", "-t", "-A", "-v", "ON_ERROR_STOP=1",
                               "-d", self.keywords(database), "-c", statement],
                              capture_output=True, text=True, timeout=60, check=True).stdout

    def new_database(self):
        name = f"board_{next(self.names)}"
        self.sql("postgres", f"CREATE DATABASE {name}")
        return name

    def remove(self):
        subprocess.run([*self.as_user, os.path.join(BIN, "pg_ctl"), "-D", self.data, "-m", "immediate", "-w",
                        "stop"], capture_output=True, timeout=120)
        shutil.rmtree(self.folder, ignore_errors=True)


_cluster = None


def cluster():
    """The one server of this test process, started when first asked for."""
    global _cluster
    if _cluster is None:
        _cluster = Cluster()
    return _cluster
