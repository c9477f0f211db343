"""The installed game: `cmake --install` into a prefix whose path holds spaces,
quotes and a dollar sign, the launcher started as the menu entry starts it, the
player's own folder it prepares, the settings file it leaves to the player
even where the player cannot read it, and what it refuses to do."""

import os
import pwd
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"
COMMITTED_DEMO = os.path.join(h.SOURCE_DIR, "tests", "fixtures", "demo", "soak-75s.dem")
BUILD_DIR = os.environ.get("MUDFRAY_BUILD_DIR", os.path.dirname(os.path.abspath(BINARY)))
CMAKE = os.environ.get("MUDFRAY_CMAKE", "cmake")

INSTALLED_ASSETS = os.path.join("share", "mudfray", "src", "Assets")
DEFAULT_CONFIG = os.path.join(INSTALLED_ASSETS, "Config", "config.ini")
ASSET_FOLDERS = sorted(set(os.listdir(h.ASSETS)) - {"Config"})


def install(prefix):
    result = subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", prefix],
                            capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        raise RuntimeError(f"install failed:\n{result.stdout}\n{result.stderr}")


def desktop_command(prefix):
    """The menu entry's Exec line as a desktop would run it: string escapes
    first, then the quoting rules (inside double quotes a backslash escapes
    the next character), then %% back to %."""
    with open(os.path.join(prefix, "share", "applications", "mudfray.desktop")) as f:
        exec_line = next(line for line in f.read().splitlines() if line.startswith("Exec="))
    value = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(m[1], m[1]),
                   exec_line[len("Exec="):])
    words = re.findall(r'"((?:[^"\\]|\\.)*)"|([^\s"]+)', value)
    return [re.sub(r"\\(.)", r"\1", quoted) if quoted else bare for quoted, bare in words]


def read(path):
    with open(path) as f:
        return f.read()


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def sound_environment():
    """The installed default settings have the sound on, which needs an audio
    device: where there is none, SDL's dummy driver mixes in silence, so every
    game the tests start plays wherever they run. A driver the environment
    names is kept."""
    return {"SDL_AUDIODRIVER": os.environ.get("SDL_AUDIODRIVER", "dummy")}


def unprivileged_player(test):
    """The user who plays in a case about what the player cannot read: root
    reads every file, so the launcher runs as `nobody` then. Skips the case
    where we are not root (nothing else can make another user's file) or where
    there is no such user or no setpriv to become it."""
    if os.geteuid() != 0:
        test.skipTest("another user's file needs root to make: run as root to check this")
    try:
        player = pwd.getpwnam("nobody")
    except KeyError:
        test.skipTest("there is no user 'nobody' to play as")
    if not shutil.which("setpriv"):
        test.skipTest("setpriv (util-linux) is needed to play as another user")
    return player


class InstalledGame(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mudfray-install-")
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        self.prefix = os.path.join(self.root, "game's $HOME prefix")
        self.data_home = os.path.join(self.root, "player data")
        install(self.prefix)

    def player_dir(self):
        return os.path.join(self.data_home, "mudfray")

    def player_config(self):
        return os.path.join(self.player_dir(), "src", "Assets", "Config", "config.ini")

    def launcher(self, prefix=None):
        return os.path.join(prefix or self.prefix, "bin", "mudfray")

    def game_environment(self):
        return {"XDG_DATA_HOME": self.data_home, **sound_environment()}

    def start(self, launcher, env=None, run_as=()):
        """Starts the launcher from an unrelated folder, as a menu would;
        through the command `run_as` when given."""
        command = [*run_as, launcher]
        game = h.launch(shutil.which(command[0]), self.root, env={**self.game_environment(), **(env or {})},
                        args=command[1:])
        self.addCleanup(game.kill)
        self.assertIsNotNone(game.window, game.output())
        return game

    def run_launcher(self, *args):
        return subprocess.run([self.launcher(), *args], cwd=self.root, capture_output=True, text=True,
                              timeout=60, stdin=subprocess.DEVNULL, env={**os.environ, **self.game_environment()})

    def start_as(self, player, launcher):
        """Starts the launcher as `player` (a pwd entry), who can reach the
        installed game, their own folder and the X display, and nothing of
        root's: no supplementary groups, and a home of their own."""
        os.chmod(self.root, 0o755)
        home = os.path.join(self.root, "player home")
        os.makedirs(home, exist_ok=True)
        os.chown(home, player.pw_uid, player.pw_gid)
        env = {"HOME": home, "LC_ALL": "C"}  # the system's reasons in English, as the test reads them
        if os.environ.get("XAUTHORITY"):
            env["XAUTHORITY"] = os.path.join(home, "Xauthority")
            shutil.copyfile(os.environ["XAUTHORITY"], env["XAUTHORITY"])
            os.chown(env["XAUTHORITY"], player.pw_uid, player.pw_gid)
        run_as = ["setpriv", f"--reuid={player.pw_uid}", f"--regid={player.pw_gid}", "--clear-groups", "--"]
        return self.start(launcher, env=env, run_as=run_as)

    def play_until_escape(self, game):
        code = game.hold_key_until_exit("Escape", timeout=180)
        self.assertEqual(code, 0, game.output())
        self.assertEqual(game.lines[-1], "Dere")

    def test_player_settings_survive_a_second_launch_and_a_reinstall(self):
        self.assertEqual(desktop_command(self.prefix), [self.launcher()])
        self.assertTrue(os.path.isfile(os.path.join(
            self.prefix, "share", "icons", "hicolor", "256x256", "apps", "mudfray.png")))

        game = self.start(desktop_command(self.prefix)[0])
        self.assertEqual(os.readlink(f"/proc/{game.proc.pid}/cwd"), self.player_dir())
        self.assertIn("Window width: 1920", game.lines)
        game.kill()
        self.assertEqual(read(self.player_config()), read(os.path.join(self.prefix, DEFAULT_CONFIG)))

        # What a player does: edit their own copy, then start again.
        edited = re.sub(r"(?m)^width = .*$", "width = 320", read(self.player_config()))
        edited = re.sub(r"(?m)^height = .*$", "height = 180", edited)
        with open(self.player_config(), "w") as f:
            f.write(edited)
        game = self.start(self.launcher())
        self.assertIn("Window width: 320", game.lines)
        self.assertEqual(game.geometry(), (320, 180))
        self.play_until_escape(game)

        # Installed again, then the whole prefix moved: the old links dangle.
        install(self.prefix)
        moved = self.prefix + " moved"
        os.rename(self.prefix, moved)
        game = self.start(self.launcher(moved))
        self.assertIn("Window width: 320", game.lines)
        self.play_until_escape(game)
        self.assertEqual(read(self.player_config()), edited)
        for folder in ASSET_FOLDERS:
            self.assertEqual(os.readlink(os.path.join(self.player_dir(), "src", "Assets", folder)),
                             os.path.join(moved, INSTALLED_ASSETS, folder))

    def test_refuses_an_incomplete_install_and_makes_nothing(self):
        for part in (os.path.join(INSTALLED_ASSETS, "Shader"), DEFAULT_CONFIG,
                     os.path.join("libexec", "mudfray", "mudfray"), os.path.join("share", "mudfray")):
            with self.subTest(missing=part):
                path = os.path.join(self.prefix, part)
                os.rename(path, path + ".away")
                try:
                    result = self.run_launcher()
                finally:
                    os.rename(path + ".away", path)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, "")
                self.assertRegex(result.stderr, r"^mudfray: the installed game is incomplete, .*"
                                 + re.escape(os.path.basename(part)) + r" is missing; reinstall Mudfray\n$")
                self.assertFalse(os.path.lexists(self.data_home))

    def test_never_removes_what_is_in_the_way(self):
        def a_file(path):
            with open(path, "w") as f:
                f.write("the player's own\n")

        def a_folder(path):
            os.mkdir(path)
            a_file(os.path.join(path, "mine.wav"))

        assets = os.path.join("mudfray", "src", "Assets")
        cases = ((os.path.join(assets, "Shader"), a_file),
                 (os.path.join(assets, "Sounds"), a_folder),
                 (os.path.join(assets, "Config", "config.ini"), a_folder),
                 (os.path.join("mudfray", "src"), a_file))
        for index, (relative, make) in enumerate(cases):
            with self.subTest(in_the_way=relative):
                self.data_home = os.path.join(self.root, f"player {index}")
                path = os.path.join(self.data_home, relative)
                os.makedirs(os.path.dirname(path))
                make(path)
                result = self.run_launcher()
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertIn(f"mudfray: {path} is in the way", result.stderr)
                inside = os.path.join(path, "mine.wav") if os.path.isdir(path) else path
                self.assertEqual(read(inside), "the player's own\n")

    def test_a_full_disk_leaves_no_empty_settings_file(self):
        h.mount_small_disk(self, self.data_home)
        game = self.start(self.launcher())  # with room: the folder, its links and the copy
        game.kill()
        config_dir = os.path.dirname(self.player_config())
        os.remove(self.player_config())
        filler = os.path.join(self.data_home, "filler")
        fd = os.open(filler, os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(fd, b"\0" * 4096) > 0:
                pass
        except OSError:
            pass  # full
        finally:
            os.close(fd)

        # No room for the copy: one line, and the installed default plays.
        game = self.start(self.launcher())
        self.assertIn("Window width: 1920", game.lines)
        self.assertEqual(os.readlink(f"/proc/{game.proc.pid}/cwd"), os.path.join(self.prefix, "share", "mudfray"))
        game.kill()
        self.assertEqual(len(game.err_lines), 1, game.output())
        self.assertRegex(game.err_lines[0], r"^mudfray: cannot write your settings file .*config\.ini \(.+\); "
                                            r"starting with the installed default settings$")
        self.assertEqual(os.listdir(config_dir), [], "nothing cut or temporary is left behind")

        # An empty copy, as the old launcher left on a full disk, is no copy:
        # once there is room, the default is copied over it.
        with open(self.player_config(), "w"):
            pass
        os.remove(filler)
        game = self.start(self.launcher())
        self.assertEqual(os.readlink(f"/proc/{game.proc.pid}/cwd"), self.player_dir())
        game.kill()
        self.assertEqual(game.err_lines, [])
        self.assertEqual(read(self.player_config()), read(os.path.join(self.prefix, DEFAULT_CONFIG)))
        self.assertEqual(os.listdir(config_dir), ["config.ini"])

    def test_the_settings_copy_reaches_the_disk_before_and_after_its_rename(self):
        # A power cut just after the first start finds the copy whole, under
        # its own name: the copy is synced under its temporary name, then the
        # folder that records the rename. A `sync` first on the path lists
        # what the launcher asks for, then does it.
        tools = os.path.join(self.root, "tools")
        os.mkdir(tools)
        asked = os.path.join(self.root, "synced")
        with open(os.path.join(tools, "sync"), "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> {shlex.quote(asked)}\n'
                    f'exec {shlex.quote(shutil.which("sync"))} "$@"\n')
        os.chmod(os.path.join(tools, "sync"), 0o755)
        game = self.start(self.launcher(), env={"PATH": tools + os.pathsep + os.environ["PATH"]})
        game.kill()
        config_dir = os.path.dirname(self.player_config())
        synced = read(asked).splitlines()
        self.assertEqual(len(synced), 2, synced)
        self.assertRegex(synced[0], "^-- " + re.escape(self.player_config()) + r"\.new\.\d+$")
        self.assertEqual(synced[1], "-- " + config_dir)
        self.assertEqual(read(self.player_config()), read(os.path.join(self.prefix, DEFAULT_CONFIG)))

        # Once the file is the player's, nothing is copied, and nothing synced.
        os.remove(asked)
        game = self.start(self.launcher(), env={"PATH": tools + os.pathsep + os.environ["PATH"]})
        game.kill()
        self.assertFalse(os.path.exists(asked))

    def test_the_players_settings_file_as_the_launcher_finds_it(self):
        # For a player who is not root: no file, or an empty one, gets the
        # default. A file the player cannot read is still theirs: it is left
        # as it is, one line says why, and the game starts from the installed
        # folder with the installed default settings.
        player = unprivileged_player(self)
        edited = h.small_config().encode()
        cases = (  # name, the file's bytes (None: no file), its owner's uid (None: the player's), its mode
            ("no_file", None, None, None),
            ("empty", b"", None, 0o644),
            ("another_users_only_they_read", edited, 0, 0o600),
            ("the_players_own_without_read_permission", edited, None, 0o000))
        for index, (name, contents, owner, mode) in enumerate(cases):
            with self.subTest(name):
                self.data_home = os.path.join(self.root, f"player {index}")
                config_dir = os.path.dirname(self.player_config())
                os.makedirs(config_dir)
                for folder, _, _ in os.walk(self.data_home):
                    os.chown(folder, player.pw_uid, player.pw_gid)
                if contents is not None:
                    with open(self.player_config(), "wb") as f:
                        f.write(contents)
                    uid = player.pw_uid if owner is None else owner
                    os.chown(self.player_config(), uid, player.pw_gid if owner is None else uid)
                    os.chmod(self.player_config(), mode)
                    found = os.stat(self.player_config())

                game = self.start_as(player, self.launcher())
                self.assertTrue(game.wait_for_frame_reports(1), game.output())
                workdir = os.readlink(f"/proc/{game.proc.pid}/cwd")
                game.kill()
                self.assertIn("Window width: 1920", game.lines)
                self.assertEqual(os.listdir(config_dir), ["config.ini"], "nothing temporary is left behind")
                if not contents:
                    self.assertEqual(game.err_lines, [])
                    self.assertEqual(workdir, self.player_dir())
                    self.assertEqual(read(self.player_config()), read(os.path.join(self.prefix, DEFAULT_CONFIG)))
                    self.assertEqual(os.stat(self.player_config()).st_uid, player.pw_uid)
                    continue
                # The installed folder is no place of the player's to write:
                # the game's recording says so in one line of its own.
                self.assertEqual(game.err_lines, [
                    f"mudfray: cannot read your settings file {self.player_config()} "
                    "(Permission denied); starting with the installed default settings",
                    "Demo: cannot keep this game's replay in 'last.dem' (Permission denied); the game goes on without one"],
                    game.output())
                self.assertEqual(workdir, os.path.join(self.prefix, "share", "mudfray"))
                self.assertEqual(read_bytes(self.player_config()), contents)
                left = os.stat(self.player_config())
                self.assertEqual((left.st_uid, left.st_gid, left.st_mode, left.st_ino),
                                 (found.st_uid, found.st_gid, found.st_mode, found.st_ino))

    def test_other_arguments_get_the_usage_line_and_status_2(self):
        # A player who tries an option the game does not have learns which it
        # has and where the settings are instead, and nothing is made.
        for args in (("--help",), ("--fullscreen",), ("config.ini", "x"), ("--play",), ("--play", ""),
                     ("--record", "a.dem", "b.dem")):
            with self.subTest(args=args):
                result = self.run_launcher(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertRegex(result.stderr, r"^usage: mudfray \[--record FILE \| --play FILE \| --timedemo FILE \| --verify FILE\] "
                                                r"\(the settings are in .*config\.ini\)\n$")
                self.assertFalse(os.path.lexists(self.data_home))

    def test_the_demo_options_reach_the_game_with_the_players_own_paths(self):
        # The game runs in the player's folder; the demo is where the player is.
        h.write_demo_seconds(COMMITTED_DEMO, 2, os.path.join(self.root, "short.dem"))
        result = self.run_launcher("--timedemo", "short.dem")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn(f"Demo: the end of '{os.path.join(self.root, 'short.dem')}', 2.0 s of play: score 0, lives 3\n",
                      result.stdout)
        self.assertRegex(result.stdout, r"\nTimedemo: \d+ frames, ")


if __name__ == "__main__":
    unittest.main()
