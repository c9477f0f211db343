"""A long session of the real game binary under a private X server, played
with real input through the X server (the soak that plays the game well is
soak.py): turning with the mouse, walking with and without Left Shift, firing
in bursts and toggling the HUD with H, in an order drawn from a fixed seed.
The game's resident memory is sampled every 10 seconds. At the end a real
Escape closes it, and a short report follows.

It fails when the game crashes or does not end with "Dere" and status 0,
prints anything but its designed lines (on standard output) or anything at all
on standard error (a sanitizer report included), or when its memory grows
after the first minute by more than the allowed rate.

    python3 tests/e2e/input_soak.py BINARY [--minutes 10] [--max-growth 1024]
"""

import argparse
import math
import random
import sys
import threading
import time

import game_harness as h

SAMPLE_SECONDS = 10
WARM_UP_SECONDS = 60  # caches, the sound pack and the driver settle in the first minute
WIDTH, HEIGHT = 640, 360
SEED = 1010


def growth_per_minute(samples):
    """Least-squares slope, in KiB per minute, of the samples after the warm-up."""
    late = [(t, kib) for t, kib in samples if t >= WARM_UP_SECONDS]
    if len(late) < 2:
        return None
    mean_t = sum(t for t, _ in late) / len(late)
    mean_k = sum(k for _, k in late) / len(late)
    spread = sum((t - mean_t) ** 2 for t, _ in late)
    return 60.0 * sum((t - mean_t) * (k - mean_k) for t, k in late) / spread


class Sampler(threading.Thread):
    """Reads the game's resident memory every SAMPLE_SECONDS until stopped,
    and notes the last time the frame reports went on (they stop when the
    last life is lost and the end screen shows)."""

    def __init__(self, game):
        super().__init__(daemon=True)
        self.game, self.samples, self.stopped = game, [], threading.Event()
        self.start_time = time.monotonic()
        self.play_seen_until, self._reports = 0.0, 0

    def run(self):
        while True:
            kib = h.resident_kib(self.game.proc.pid)
            if kib is None:
                return
            now = time.monotonic() - self.start_time
            self.samples.append((now, kib))
            reports = len(self.game.frame_reports())
            if reports > self._reports:
                self.play_seen_until, self._reports = now, reports
            if self.stopped.wait(SAMPLE_SECONDS):
                return


class ScriptedPlayer:
    """Real input on the game's window. The player stays near the start point
    and turns a quarter to the right at a time, facing each spawn axis in turn
    and firing a short burst along it, so shots hit and plates explode until
    the ammunition is gone; in between it steps out and back, walking or
    sprinting, and now and then toggles the HUD. It never fetches ammunition
    from the corners, so its lives run out within the first half minute: then
    the end screen shows for the rest, with the same input going on."""

    START_YAW = 3.14            # the player's start yaw (along -z)
    RADIANS_PER_PIXEL = 0.001   # the game's mouse sensitivity
    # The window sits at the left edge of a 1920-pixel-wide screen: a movement to
    # the right can reach 1599 pixels from the centre, more than a quarter turn.
    LONGEST_MOVE = 1920 - WIDTH // 2 - 1
    RECENTRE_WAIT = 5.0         # seconds: many frames, even for the sanitizer build under load

    def __init__(self, game, rng):
        self.game, self.rng = game, rng
        self.pixels_turned = 0  # rightwards; each pixel lowers the yaw
        self.axis = 0
        self.playing = True  # false once the end screen shows

    def face_next_axis(self):
        """A quarter turn to the right, in one movement: +z, -x, -z, +x, then
        round again. Sets `playing` false when the game no longer turns."""
        yaw = -self.axis * math.pi / 2
        target = round((self.START_YAW - yaw) / self.RADIANS_PER_PIXEL)
        while target > self.pixels_turned and self.playing:
            dx = min(self.LONGEST_MOVE, target - self.pixels_turned)
            self.playing = self.game.turn(dx, timeout=self.RECENTRE_WAIT)
            self.pixels_turned += dx
        self.axis += 1

    def fire_burst(self):
        self.game.xdotool("mousedown", 1)
        time.sleep(self.rng.uniform(0.2, 0.7))  # one or two shots: the gun fires every half second
        self.game.xdotool("mouseup", 1)

    def step_out_and_back(self):
        out, back = self.rng.choice([("w", "s"), ("a", "d"), ("s", "w"), ("d", "a")])
        sprint = ["Shift_L"] if self.rng.random() < 0.5 else []
        seconds = self.rng.uniform(0.3, 0.8)
        self.game.hold_keys(sprint + [out], seconds)
        self.game.hold_keys(sprint + [back], seconds)

    def play_for(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and self.game.proc.poll() is None:
            self.game.focus()
            if self.playing:
                self.face_next_axis()
            else:  # the same input on the end screen, which reacts to Escape alone
                self.game.turn(self.rng.randint(-200, 200), timeout=self.RECENTRE_WAIT)
            self.fire_burst()
            if self.rng.random() < 0.5:
                self.step_out_and_back()
            if self.rng.random() < 0.1:
                self.game.xdotool("key", "h")


def run(binary, minutes):
    """Plays one session; returns (game, exit code, sampler)."""
    env = h.soak_environment()
    with h.VirtualDisplay() as display, h.WorkDir(config=h.small_config(WIDTH, HEIGHT, sound=1)) as work:
        game = h.launch(binary, work.path, env=env, display=display.name)
        try:
            sampler = Sampler(game)
            if game.window is None or not game.wait_for_frame_reports(1, timeout=300):
                return game, None, sampler
            sampler.start()
            ScriptedPlayer(game, random.Random(SEED)).play_for(60 * minutes)
            sampler.stopped.set()
            sampler.join()
            code = game.hold_key_until_exit("Escape", timeout=120)
            return game, code, sampler
        finally:
            game.kill()


def report(game, code, sampler, max_growth):
    """Prints the report; returns the list of failures."""
    samples = sampler.samples
    growth = growth_per_minute(samples)
    problems = h.output_problems(game.lines, h.settings_lines(HEIGHT, WIDTH, sound=1))
    reports = game.frame_reports()
    print(f"samples: {len(samples)} every {SAMPLE_SECONDS} s (MiB): "
          + " ".join(f"{kib / 1024:.1f}" for _, kib in samples))
    if samples:
        print(f"resident memory: first {samples[0][1]} KiB, after the first minute "
              f"{next((k for t, k in samples if t >= WARM_UP_SECONDS), '-')} KiB, last {samples[-1][1]} KiB, "
              f"highest {max(k for _, k in samples)} KiB")
    print("growth after the first minute: " + ("-" if growth is None else f"{growth:.1f} KiB/min"))
    print(f"frame reports: {len(reports)}" + (f", median {sorted(reports)[len(reports) // 2]:.1f} ms/frame"
                                              if reports else "")
          + f"; play seen until {sampler.play_seen_until:.0f} s (the reports stop on the end screen)")
    print(f"exit status: {code}; output problems (lines that are not designed lines): {len(problems)}; "
          f"standard error lines: {len(game.err_lines)}")
    for line in problems[:20] + game.err_lines[:20]:
        print("  " + line)
    failures = []
    if code != 0:
        failures.append(f"exit status {code}")
    if problems or game.err_lines:
        failures.append("output that is not the game's designed lines")
    if growth is None:
        failures.append("too few samples after the first minute")
    elif growth > max_growth:
        failures.append(f"memory grows by {growth:.1f} KiB/min (allowed {max_growth})")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--minutes", type=float, default=10.0)
    parser.add_argument("--max-growth", type=float, default=1024.0, help="KiB per minute after the first minute")
    args = parser.parse_args()
    game, code, sampler = run(args.binary, args.minutes)
    failures = report(game, code, sampler, args.max_growth)
    print("soak " + ("passed" if not failures else "FAILED: " + "; ".join(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
