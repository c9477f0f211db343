"""A small step sequencer for the music loops: a loop is a whole number of
bars of 16 steps at a tempo whose step is a whole number of samples, and every
note is mixed circularly, so the loop repeats seamlessly. Notes go to named
buses, so filters and echoes run once per bus rather than once per note."""

import random

from . import synth as s

STEPS = 16

MAJOR, MINOR = (0, 4, 7), (0, 3, 7)
MAJ7, MIN7 = (0, 4, 7, 11), (0, 3, 7, 10)


class Loop:
    def __init__(self, bpm, bars, seed):
        step = s.RATE * 60.0 / bpm / 4
        if step != int(step):
            raise ValueError(f"{bpm} BPM has no whole-sample step")
        self.step = int(step)
        self.bars = bars
        self.length = self.step * STEPS * bars
        self.buses = {}
        self.rng = random.Random(seed)
        self._rendered = {}  # the same note sounds the same: render it once

    def beat_seconds(self):
        return self.step * 4 / s.RATE

    def note(self, instrument, bar, step, length, note=None, level=1.0, bus="main"):
        """Plays `instrument` at the given bar and step for `length` steps;
        note is a MIDI number (none for drums)."""
        key = (instrument, note, length)
        if key not in self._rendered:
            freq = s.midi(note) if note is not None else 0.0
            self._rendered[key] = instrument(freq, length * self.step, self.rng)
        buffer = self.buses.setdefault(bus, [0.0] * self.length)
        s.mix_into(buffer, self._rendered[key], (bar * STEPS + step) * self.step, level, wrap=True)

    def drums(self, instrument, pattern, level=1.0, bus="main"):
        """pattern: 16 characters per bar, 'x' a hit, 'o' a soft one."""
        for bar in range(self.bars):
            for step, c in enumerate(pattern):
                if c in "xo":
                    self.note(instrument, bar, step, 1, None, level * (1.0 if c == "x" else 0.5), bus)

    def bass(self, instrument, roots, rhythm, level=1.0, bus="main"):
        """rhythm: (step, length, semitones above the bar's root) per bar."""
        for bar, root in enumerate(roots):
            for step, length, offset in rhythm:
                self.note(instrument, bar, step, length, root + offset, level, bus)

    def chords(self, instrument, roots, qualities, octave_up=12, level=1.0, bus="main"):
        """One sustained chord per bar."""
        for bar, (root, quality) in enumerate(zip(roots, qualities)):
            for interval in quality:
                self.note(instrument, bar, 0, STEPS, root + octave_up + interval, level, bus)

    def arpeggio(self, instrument, roots, qualities, every, octave_up=24, level=1.0, bus="main"):
        """Chord tones one after the other, a note every `every` steps."""
        for bar, (root, quality) in enumerate(zip(roots, qualities)):
            tones = [root + octave_up + i for i in quality] + [root + octave_up + 12]
            for k, step in enumerate(range(0, STEPS, every)):
                self.note(instrument, bar, step, every, tones[k % len(tones)], level, bus)

    def melody(self, instrument, bars, level=1.0, bus="main"):
        """bars: per bar a list of (step, length, MIDI note)."""
        for bar, notes in enumerate(bars):
            for step, length, note in notes:
                self.note(instrument, bar, step, length, note, level, bus)

    def finish(self, effects=None, peak=0.85, loudness=0.18):
        """Runs each bus through its effect (bus name -> function on a circular
        buffer), sums them, scales to `peak` or to the RMS `loudness`,
        whichever is quieter, and turns the loop to a quiet start."""
        effects = effects or {}
        total = [0.0] * self.length
        for name in sorted(self.buses):
            bus = self.buses[name]
            s.mix_into(total, effects[name](bus) if name in effects else bus, 0)
        return s.rotate_to_quiet_point(s.gain(total, s.level_scale(total, peak, loudness)))


def circular_lowpass(cutoff, stages=1):
    """A low-pass for a loop bus: run over the loop twice so the filter's state
    at the seam is what it would be in steady play, and keep the second pass."""
    def apply(buffer):
        doubled = s.lowpass(buffer + buffer, cutoff, stages)
        return doubled[len(buffer):]
    return apply


def circular_echo(delay, feedback, wet, damping=2500.0):
    return lambda buffer: s.echo(buffer, delay, feedback, wet, wrap=True, damping=damping)


def chain(*effects):
    def apply(buffer):
        for e in effects:
            buffer = e(buffer)
        return buffer
    return apply
