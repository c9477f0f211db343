"""./scripts/play with no display: it ends at once, says the game needs a
desktop session, and suggests a virtual X server only where one can be run;
`--verify`, which opens no window, goes on to the game."""

import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAY = os.path.join(SOURCE_DIR, "scripts", "play")


class PlayWithoutDisplay(unittest.TestCase):
    def run_play(self, with_xvfb_run):
        """Runs the script with a PATH of only what it needs before it checks
        the display, plus an xvfb-run when asked."""
        tools = tempfile.mkdtemp(prefix="mudfray-path-")
        self.addCleanup(shutil.rmtree, tools)
        for tool in ("bash", "dirname", "env") + (("xvfb-run",) if with_xvfb_run else ()):
            os.symlink(shutil.which(tool) or "/bin/true", os.path.join(tools, tool))
        return subprocess.run([PLAY], capture_output=True, text=True, timeout=60, env=self.without_display(tools),
                              stdin=subprocess.DEVNULL)

    def without_display(self, path):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["PATH"] = path
        return env

    def test_suggests_only_what_is_installed(self):
        for with_xvfb_run in (False, True):
            with self.subTest(xvfb_run=with_xvfb_run):
                result = self.run_play(with_xvfb_run)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, "")
                self.assertIn("Mudfray needs a desktop session", result.stderr)
                self.assertEqual("xvfb-run -a" in result.stderr, with_xvfb_run, result.stderr)

    def test_verify_needs_no_display(self):
        """The script in a copy of the repository whose dependency step, cmake
        and game only say how they were called."""
        repo = tempfile.mkdtemp(prefix="mudfray-repo-")
        self.addCleanup(shutil.rmtree, repo)
        calls = os.path.join(repo, "calls")
        for stub in ("scripts/install-deps", "tools/cmake", "build/mudfray"):
            os.makedirs(os.path.join(repo, os.path.dirname(stub)), exist_ok=True)
            with open(os.path.join(repo, stub), "w") as f:
                f.write(f'#!/bin/sh\necho "{os.path.basename(stub)} $*" >> {calls}\n')
            os.chmod(os.path.join(repo, stub), 0o755)
        shutil.copy(PLAY, os.path.join(repo, "scripts", "play"))
        result = subprocess.run([os.path.join(repo, "scripts", "play"), "--verify", "game.dem"], capture_output=True,
                                text=True, timeout=60, cwd=repo, stdin=subprocess.DEVNULL,
                                env=self.without_display(os.path.join(repo, "tools") + ":" + os.environ["PATH"]))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        with open(calls) as f:
            self.assertEqual(f.read().splitlines()[-1], f"mudfray --verify {os.path.realpath(repo)}/game.dem")


if __name__ == "__main__":
    unittest.main()
