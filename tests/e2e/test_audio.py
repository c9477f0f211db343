"""The real game with sound on where sound cannot be had: no audio device at
all, and a device but no sound-pack folder. Either way it plays on in
silence and ends normally with Escape. Without a device it says so in one
line that gives SDL's reason; without the files it prints only its designed
lines."""

import os
import re
import shutil
import sys
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"


NO_DEVICE = re.compile(r"^Sound: cannot open the audio device \(.+\); playing on without sound$")


class SoundThatCannotBeHad(unittest.TestCase):
    def play_and_end(self, work, driver, messages=()):
        game = h.launch(BINARY, work.path, env={"SDL_AUDIODRIVER": driver})
        self.addCleanup(game.kill)
        self.assertIsNotNone(game.window, game.output())
        self.assertTrue(game.wait_for_frame_reports(3), game.output())
        code = game.hold_key_until_exit("Escape")
        self.assertEqual(code, 0, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines(sound=1), messages=messages), [],
                         game.output())
        self.assertEqual(game.err_lines, [])

    def test_no_audio_device(self):
        with h.WorkDir(config=h.small_config(sound=1)) as work:
            self.play_and_end(work, "nosuchdriver", messages=[NO_DEVICE])

    def test_sound_pack_folder_missing(self):
        with h.WorkDir(config=h.small_config(sound=1), copy=("Sounds",)) as work:
            shutil.rmtree(os.path.join(work.assets, "Sounds", "FX"))
            self.play_and_end(work, "dummy")  # a device that opens: the game looks for the files


if __name__ == "__main__":
    unittest.main()
