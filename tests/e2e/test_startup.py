"""The real binary with no settings file: the warning, the default settings,
a 1920 x 1080 window titled "Mudfray", and a real Escape that ends it."""

import sys
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"


class StartUpWithoutSettings(unittest.TestCase):
    def test_defaults_window_and_escape(self):
        with h.WorkDir(config=None) as work:
            game = h.launch(BINARY, work.path)
            try:
                self.assertIsNotNone(game.window, game.output())
                self.assertEqual(game.geometry(), (1920, 1080))
                code = game.hold_key_until_exit("Escape", timeout=180)
            finally:
                game.kill()
            lines = game.lines
            self.assertEqual(code, 0, game.output())
            self.assertEqual(lines[0], "Loading settings...")
            self.assertEqual(lines[1], "ERROR: Failed to load 'src/Assets/Config/config.ini'. "
                                       "Using default values instead.")
            self.assertEqual(lines[2:9], ["Window height: 1080", "Window width: 1920", "FPS: 60",
                                          "Fullscreen: 0", "Brightness: 1", "Sound:  0",
                                          "SweetFX: 0"])
            self.assertEqual(lines[-1], "Dere")

    def test_size_below_one_is_a_window_that_cannot_be_created(self):
        with h.WorkDir(config=h.small_config(width=-5, height=180)) as work:
            game = h.Game(BINARY, work.path)
            code = game.wait_exit(timeout=60)
            game.kill()
            self.assertIn("Window width: -5", game.lines)
            self.assertEqual(game.lines[-1], "Error creating window")
            self.assertEqual(code, 1, "must end normally, never on an abort signal")


class StartUpWithBadOptions(unittest.TestCase):
    def test_each_bad_value_is_named_once_and_the_game_plays(self):
        controls = "mouse_sensitivity = fast\ninvert_mouse = maybe\nfield_of_view = 200\n"
        with h.WorkDir(config=h.small_config(controls=controls) + "[audio]\nmusic_volume = -3\n") as work:
            game = h.start_playing(self, BINARY, work.path, reports=2)
            self.assertTrue(game.turn(40, 20), game.output())
            code = game.hold_key_until_exit("Escape", timeout=180)
            self.assertEqual(code, 0, game.output())
            replaced = ['Settings: mouse_sensitivity = "fast" is not a number; using 1',
                        'Settings: invert_mouse = "maybe" is not true or false; using false',
                        'Settings: field_of_view = "200" is outside 30 to 110; using 110',
                        'Settings: music_volume = "-3" is outside 0 to 100; using 0']
            self.assertEqual(h.output_problems(game.lines, h.settings_lines(), replaced=replaced), [],
                             game.output())


if __name__ == "__main__":
    unittest.main()
