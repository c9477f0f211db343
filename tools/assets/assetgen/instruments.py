"""The two instrument sets of the music. Chip: the plain pack, square and
triangle waves and grainy noise as on an old sound chip. Sweet: the richer
pack, saws meant for a filtered bus, sine drums, soft attacks. Every
instrument is f(frequency, length in samples, rng) -> samples; a note's
release may run past its length (the sequencer mixes the whole result)."""

import math

from . import synth as s


def _vibrato(freq, n, depth=0.004, rate=5.5, delay=0.12):
    d = s.seconds(delay)
    return [freq * (1.0 + (depth * math.sin(s.TAU * rate * (i - d) / s.RATE) if i > d else 0.0)) for i in range(n)]


class Chip:
    @staticmethod
    def kick(freq, n, rng):
        m = s.seconds(0.16)
        return s.mul(s.triangle(s.glide(190.0, 45.0, m), m), s.envelope(m, 0.001, 0.06, 0.0, 0.01))

    @staticmethod
    def snare(freq, n, rng):
        m = s.seconds(0.14)
        body = s.gain(s.square(185.0, m), 0.3)
        grit = s.stepped_noise(m, rng, 9000.0)
        return s.mul(s.add(body, grit), s.envelope(m, 0.001, 0.045, 0.0, 0.01))

    @staticmethod
    def hat(freq, n, rng):
        m = s.seconds(0.045)
        return s.mul(s.stepped_noise(m, rng, 20000.0), s.envelope(m, 0.0005, 0.012, 0.0, 0.005))

    @staticmethod
    def bass(freq, n, rng):
        m = n + s.seconds(0.02)
        tone = s.add(s.triangle(freq, m), s.gain(s.square(freq, m, 0.25), 0.18))
        return s.mul(tone, s.envelope(m, 0.002, 0.25, 0.7, 0.02))

    @staticmethod
    def arp(freq, n, rng):
        m = n + s.seconds(0.01)
        return s.mul(s.square(freq, m, 0.125), s.envelope(m, 0.001, 0.05, 0.35, 0.01))

    @staticmethod
    def lead(freq, n, rng):
        m = n + s.seconds(0.03)
        return s.mul(s.square(_vibrato(freq, m), m, 0.5), s.envelope(m, 0.003, 0.3, 0.7, 0.03))

    @staticmethod
    def pad(freq, n, rng):
        m = n + s.seconds(0.05)
        return s.mul(s.triangle(freq, m), s.envelope(m, 0.06, None, 1.0, 0.05))


class Sweet:
    @staticmethod
    def kick(freq, n, rng):
        m = s.seconds(0.35)
        body = s.sine(s.glide(150.0, 46.0, s.seconds(0.12)) + [46.0] * (m - s.seconds(0.12)), m)
        click = s.lowpass(s.noise(m, rng), 3000.0)
        return s.add(s.mul(body, s.envelope(m, 0.002, 0.16, 0.0, 0.02)),
                     s.mul(click, s.envelope(m, 0.0005, 0.004, 0.0, 0.01)))

    @staticmethod
    def snare(freq, n, rng):
        m = s.seconds(0.3)
        rattle = s.bandpass(s.noise(m, rng), 2200.0, 0.6)
        body = s.sine(s.glide(230.0, 180.0, m), m)
        return s.add(s.mul(s.gain(rattle, 1.6), s.envelope(m, 0.002, 0.09, 0.0, 0.02)),
                     s.mul(s.gain(body, 0.5), s.envelope(m, 0.002, 0.04, 0.0, 0.02)))

    @staticmethod
    def hat(freq, n, rng):
        m = s.seconds(0.08)
        return s.mul(s.highpass(s.noise(m, rng), 7000.0), s.envelope(m, 0.001, 0.02, 0.0, 0.01))

    @staticmethod
    def open_hat(freq, n, rng):
        m = s.seconds(0.25)
        return s.mul(s.highpass(s.noise(m, rng), 6000.0), s.envelope(m, 0.002, 0.08, 0.0, 0.03))

    @staticmethod
    def bass(freq, n, rng):
        """Saw and sub sine; meant for a bus low-passed round 500 Hz."""
        m = n + s.seconds(0.06)
        tone = s.add(s.saw(freq, m), s.gain(s.sine(freq, m), 0.5))
        return s.mul(tone, s.envelope(m, 0.008, 0.35, 0.75, 0.06))

    @staticmethod
    def pad(freq, n, rng):
        """Three slightly detuned saws; meant for a low-passed bus."""
        m = n + s.seconds(0.4)
        voices = [s.saw(freq * d, m, phase) for d, phase in ((1.0, 0.0), (1.0042, 0.31), (0.9958, 0.67))]
        return s.mul(s.add(*voices), s.envelope(m, 0.25, None, 1.0, 0.4))

    @staticmethod
    def lead(freq, n, rng):
        m = n + s.seconds(0.12)
        f = _vibrato(freq, m, 0.005, 5.5, 0.15)
        tone = s.add(s.sine(f, m), s.gain(s.triangle(f, m), 0.35), s.gain(s.saw(f, m), 0.15))
        return s.mul(tone, s.envelope(m, 0.025, 0.5, 0.75, 0.12))

    @staticmethod
    def arp(freq, n, rng):
        """A soft bell: a sine whose overtone (from frequency modulation) dies
        faster than its body."""
        m = n + s.seconds(0.35)
        decay = s.envelope(m, 0.002, 0.08, 0.0, 0.01)
        mod = [math.sin(s.TAU * 3.5 * freq * i / s.RATE) * 2.2 * e for i, e in enumerate(decay)]
        tone = [math.sin(s.TAU * freq * i / s.RATE + k) for i, k in enumerate(mod)]
        return s.mul(tone, s.envelope(m, 0.003, 0.3, 0.0, 0.05))
