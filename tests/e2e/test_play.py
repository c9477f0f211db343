"""The whole game through its real window with real input: turning round and
shooting the first plate, losing the three lives to the others, the end
screen, and the HUD toggled with H."""

import sys
import time
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"

MOUSE_SENSITIVITY = 0.001  # radians per pixel
# The HUD font, DejaVu Sans Mono Bold: each character advances 0.602 of the
# font's pixel height, rounded to whole pixels (42 at 70 pixels).
ADVANCE_PER_PIXEL = 0.602


def font_pixels(width, height):
    """The HUD font's pixel height in a window: 70 at 1920 x 1080, in
    proportion to the smaller side elsewhere."""
    return max(1, int(70 * min(width / 1920, height / 1080) + 0.5))


def pink(r, g, b):  # the end screen's score colour (1, 0, 0.5)
    return r > 150 and g < 80 and b > 60


class PlayFixture(unittest.TestCase):
    width, height = 640, 360

    def start(self):
        self.work = h.WorkDir(config=h.small_config(width=self.width, height=self.height))
        self.game = h.launch(BINARY, self.work.path)
        self.addCleanup(self.work.cleanup)
        self.addCleanup(self.game.kill)
        self.assertIsNotNone(self.game.window, self.game.output())
        self.assertTrue(self.game.focus_for_play(), self.game.output())

    # Every step below waits on what the game shows (the pointer put back, a
    # line of output) rather than on guessed frame times, so a loaded machine
    # only makes it slower.
    def turn(self, dx, dy=0):
        """Moves the mouse by (dx, dy) pixels; the game has read the movement
        once it has put the pointer back."""
        self.assertTrue(self.game.turn(dx, dy), "the game never re-centred the pointer")

    def passes(self, count):
        self.assertTrue(self.game.wait_passes(count), "the game stopped re-centring the pointer")

    def end_game(self):
        code = self.game.hold_key_until_exit("Escape", timeout=120)
        self.assertEqual(code, 0, self.game.output())
        self.assertEqual(self.game.lines[-1], "Dere")
        self.assertEqual(self.game.err_lines, [])


class ShootTheFirstPlate(PlayFixture):
    # A wide window lets one mouse movement turn the view by up to 0.95 rad.
    width, height = 1920, 180

    def test_turn_round_shoot_then_lose_every_life(self):
        self.start()
        # The first plate comes from behind (+z): turn by pi in four movements.
        for _ in range(4):
            self.turn(785)
        # Fire until the spawn interval's first ramp, ten seconds into play:
        # the ten shots go along the first plate's lane while it comes in
        # (from two seconds in; it would arrive at about 7.3).
        h.xdotool("mousedown", 1)
        self.assertIsNotNone(self.game.wait_for_line(lambda line: line == "1.9", timeout=240), self.game.output())
        h.xdotool("mouseup", 1)

        # Stand still: the other plates take the three lives.
        deadline = time.monotonic() + 240
        picture = None
        while time.monotonic() < deadline:
            picture = self.game.grab()
            if picture.count(pink) > 200:
                break
            time.sleep(1.0)
        self.assertGreater(picture.count(pink), 200, "no end screen")
        picture.write_png(self.work.path + "/end.png")
        # "Your Score: " then the score: a second digit means at least 10.
        right_edge = max(x for x in range(picture.width)
                         if picture.count(pink, left=x, right=x + 1) > 0)
        pixels = font_pixels(self.width, self.height)
        advance = round(ADVANCE_PER_PIXEL * pixels)
        one_digit_end = self.width / 60 + 13 * advance * 1.3  # 13 characters at scale 1.3
        self.assertGreater(right_edge, one_digit_end + 20 * pixels / 70,
                           "the score has one digit: nothing was shot")
        self.end_game()


class HudToggle(PlayFixture):
    def test_h_hides_and_shows_the_hud(self):
        self.start()
        # The ammunition line at the bottom left (scale 1 from y = height / 10.8),
        # 52 pixels high in the 70-pixel font.
        top = self.height - int(self.height / 10.8) - int(52 * font_pixels(self.width, self.height) / 70)
        box = dict(left=8, top=top, right=self.width // 2, bottom=self.height - int(self.height / 10.8) + 2)

        def hud_pixels(a, b):
            changed = 0
            for y in range(box["top"], box["bottom"]):
                for x in range(box["left"], box["right"]):
                    pa, pb = a.pixel(x, y), b.pixel(x, y)
                    if sum(abs(pa[i] - pb[i]) for i in range(3)) > 60:
                        changed += 1
            return changed

        shown = self.game.grab()
        def toggle():
            self.game.focus()
            h.xdotool("keydown", "h")
            self.passes(2)
            h.xdotool("keyup", "h")
            self.passes(2)  # one pass to draw it, one more so that it is shown

        toggle()
        hidden = self.game.grab()
        toggle()
        shown_again = self.game.grab()
        area = (box["right"] - box["left"]) * (box["bottom"] - box["top"])
        self.assertGreater(hud_pixels(shown, hidden), area // 20, "H did not hide the HUD")
        self.assertLess(hud_pixels(shown, shown_again), area // 100, "H did not show the HUD again")
        self.end_game()


if __name__ == "__main__":
    unittest.main()
