"""The desktop ends the game with a signal: Ctrl+C in a terminal (SIGINT), a
kill or a service stop (SIGTERM), a closed terminal or a logout (SIGHUP).
Each ends it as Escape does (the pass finishes, "Dere" is printed) with the
shell's status for that signal, 128 + its number; with sound on (SDL's dummy
device, which opens for real) and with sound off."""

import signal
import sys
import unittest

import game_harness as h

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"

SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


class QuitSignals(unittest.TestCase):
    def end_with(self, sig, sound):
        with h.WorkDir(config=h.small_config(sound=sound)) as work:
            game = h.start_playing(self, BINARY, work.path, env={"SDL_AUDIODRIVER": "dummy"})
            game.proc.send_signal(sig)
            code = game.wait_exit(timeout=60)
        self.assertEqual(code, 128 + sig, game.output())
        self.assertEqual(h.output_problems(game.lines, h.settings_lines(sound=sound)), [], game.output())
        self.assertEqual(game.err_lines, [])

    def test_each_signal_with_sound_on_and_off(self):
        for sound in (1, 0):
            for sig in SIGNALS:
                with self.subTest(signal=sig.name, sound=sound):
                    self.end_with(sig, sound)


if __name__ == "__main__":
    unittest.main()
