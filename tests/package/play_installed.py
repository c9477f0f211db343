"""The game installed from the Debian package, started as a player starts it:
/usr/games/mudfray with a fresh HOME, on a private virtual X server."""

import os
import sys
import shutil
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
import game_harness as h  # noqa: E402

LAUNCHER = "/usr/games/mudfray"
INSTALLED_ASSETS = "/usr/share/games/mudfray/src/Assets"


def read(path):
    with open(path) as f:
        return f.read()


class InstalledPackage(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="mudfray-home-")
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        self.display = h.VirtualDisplay()
        self.addCleanup(self.display.close)

    def test_starts_in_the_players_folder_and_ends_on_escape(self):
        # An empty XDG_DATA_HOME means the default, under the fresh HOME.
        game = h.launch(LAUNCHER, self.home, display=self.display.name,
                        env={"HOME": self.home, "XDG_DATA_HOME": "", "SDL_AUDIODRIVER": "dummy"})
        self.addCleanup(game.kill)
        self.assertIsNotNone(game.window, game.output())

        player_dir = os.path.join(self.home, ".local", "share", "mudfray")
        self.assertEqual(os.readlink(f"/proc/{game.proc.pid}/cwd"), player_dir)
        assets = os.path.join(player_dir, "src", "Assets")
        self.assertEqual(read(os.path.join(assets, "Config", "config.ini")),
                         read(os.path.join(INSTALLED_ASSETS, "Config", "config.ini")))
        for folder in sorted(set(os.listdir(INSTALLED_ASSETS)) - {"Config"}):
            self.assertEqual(os.readlink(os.path.join(assets, folder)), os.path.join(INSTALLED_ASSETS, folder))

        code = game.hold_key_until_exit("Escape", timeout=180)
        self.assertEqual(code, 0, game.output())
        self.assertEqual(game.lines[-1], "Dere", game.output())


if __name__ == "__main__":
    unittest.main()
