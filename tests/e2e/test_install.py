"""The installed game: `cmake --install` into a prefix whose path holds spaces,
quotes and a dollar sign, the launcher started as the menu entry starts it, the
player's own folder it prepares, and what it refuses to do."""

import os
import re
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


def sound_environment():
    """The installed default settings have the sound on, which needs an audio
    device: where there is none, SDL's dummy driver mixes in silence, so every
    game the tests start plays wherever they run. A driver the environment
    names is kept."""
    return {"SDL_AUDIODRIVER": os.environ.get("SDL_AUDIODRIVER", "dummy")}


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

    def start(self, launcher):
        """Starts the launcher from an unrelated folder, as a menu would."""
        game = h.launch(launcher, self.root, env=self.game_environment())
        self.addCleanup(game.kill)
        self.assertIsNotNone(game.window, game.output())
        return game

    def run_launcher(self, *args):
        return subprocess.run([self.launcher(), *args], cwd=self.root, capture_output=True, text=True,
                              timeout=60, stdin=subprocess.DEVNULL, env={**os.environ, **self.game_environment()})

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

    def test_other_arguments_get_the_usage_line_and_status_2(self):
        # A player who tries an option the game does not have learns which it
        # has and where the settings are instead, and nothing is made.
        for args in (("--help",), ("--fullscreen",), ("config.ini", "x"), ("--play",), ("--play", ""),
                     ("--record", "a.dem", "b.dem")):
            with self.subTest(args=args):
                result = self.run_launcher(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertRegex(result.stderr, r"^usage: mudfray \[--record FILE \| --play FILE \| --timedemo FILE\] "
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
