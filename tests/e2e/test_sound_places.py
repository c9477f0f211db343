"""The real game's sound through SDL's "disk" audio driver (the mixer's
output, 16-bit stereo at 44.1 kHz, written in real time): a plate coming
from the player's right is heard louder on the right channel as it hits, and
from the left once the player has turned round. The music is off, so what is
heard is the effects alone. While the two plates hum, the one from the
side is heard louder on its side too: each voice loops its own detuned hum,
so two voices never hold a cancellation that the moment of their starts set."""

import array
import math
import os
import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"

FRAME_BYTES = 4  # 16-bit stereo
# 785 pixels turn the view by 0.785 radians at the standard sensitivity.
HALF_TURN = (785, 4)
# Play's seconds, as the one-a-second frame reports count them: the second
# plate (from +x, the player's right at the start) flies from 4 s and
# reaches the player at about 9.4 s; the first (from behind) hits at 7.4 s.
HUM_SECONDS = (4, 6)
HIT_SECONDS = (9, 10)
CONFIG = h.small_config(width=1920, height=180, sound=1, quality="low") + "[audio]\nmusic_volume = 0\n"


def channel_rms(path, first, last):
    """Each channel's RMS (0 to 1) over frames [first, last)."""
    with open(path, "rb") as f:
        f.seek(first * FRAME_BYTES)
        samples = array.array("h", f.read((last - first) * FRAME_BYTES))
    if sys.byteorder != "little":
        samples.byteswap()

    def rms(values):
        return math.sqrt(sum(v * v for v in values) / max(1, len(values))) / 32768.0
    return rms(samples[0::2]), rms(samples[1::2])


class PlatesHeardFromTheirSide(unittest.TestCase):
    def play(self, turned_round):
        """Plays idle (after a half turn, if asked) until the second plate has
        hit; the output file's length at each frame report (frames), by report."""
        work = h.WorkDir(config=CONFIG)
        self.addCleanup(work.cleanup)
        output = os.path.join(work.path, "output.raw")
        game = h.launch(BINARY, work.path, env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": output})
        self.addCleanup(game.kill)
        self.assertIsNotNone(game.window, game.output())
        self.assertTrue(game.focus_for_play(), game.output())
        if turned_round:
            pixels, moves = HALF_TURN
            for _ in range(moves):
                self.assertTrue(game.turn(pixels), game.output())
        marks = {}
        deadline = time.monotonic() + 120
        while len(marks) <= HIT_SECONDS[1] and time.monotonic() < deadline and game.proc.poll() is None:
            reports = len(game.frame_reports())
            if reports not in marks:
                marks[reports] = os.path.getsize(output) // FRAME_BYTES
            time.sleep(0.005)
        self.assertIn(HIT_SECONDS[1], marks, game.output())
        game.kill()
        return output, marks

    def sides(self, output, marks, seconds):
        return channel_rms(output, marks[seconds[0]], marks[seconds[1]])

    def test_a_plate_from_the_right_is_louder_right_and_from_the_left_once_turned(self):
        cases = (("facing -z: the plate comes from the right", False), ("turned round: from the left", True))
        for what, turned in cases:
            with self.subTest(what):
                output, marks = self.play(turned)
                hum_left, hum_right = self.sides(output, marks, HUM_SECONDS)
                hit_left, hit_right = self.sides(output, marks, HIT_SECONDS)
                print(f"{what}: hum L {hum_left:.4f} R {hum_right:.4f}; hit L {hit_left:.4f} R {hit_right:.4f}",
                      file=sys.stderr)
                near, far = (hit_left, hit_right) if turned else (hit_right, hit_left)
                self.assertGreater(near, 1.5 * far, "the hit")
                hum_near, hum_far = (hum_left, hum_right) if turned else (hum_right, hum_left)
                self.assertGreater(hum_near, hum_far, "the hum of the plate from the side and the one behind")


if __name__ == "__main__":
    unittest.main()
