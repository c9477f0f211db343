"""./scripts/play with no display: it ends at once, says the game needs a
desktop session, and suggests a virtual X server only where one can be run."""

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
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["PATH"] = tools
        return subprocess.run([PLAY], capture_output=True, text=True, timeout=60, env=env,
                              stdin=subprocess.DEVNULL)

    def test_suggests_only_what_is_installed(self):
        for with_xvfb_run in (False, True):
            with self.subTest(xvfb_run=with_xvfb_run):
                result = self.run_play(with_xvfb_run)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, "")
                self.assertIn("Mudfray needs a desktop session", result.stderr)
                self.assertEqual("xvfb-run -a" in result.stderr, with_xvfb_run, result.stderr)


if __name__ == "__main__":
    unittest.main()
