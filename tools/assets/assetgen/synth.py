"""Sound building blocks on plain lists of float samples at 44.1 kHz:
oscillators, envelopes, filters, echo and the final level handling. Loops are
mixed circularly (a tail that runs past the end comes back at the start), so
they join without a click."""

import itertools
import math
import operator

RATE = 44100
TAU = 2.0 * math.pi


def seconds(t):
    return int(round(t * RATE))


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# Oscillators. `phase` is in cycles; a frequency list gives a glide.

def _phases(freq, n, phase=0.0):
    if isinstance(freq, (int, float)):
        step = freq / RATE
        return [(phase + step * i) % 1.0 for i in range(n)]
    out, p = [], phase
    for f in freq[:n]:
        out.append(p)
        p = (p + f / RATE) % 1.0
    return out


def sine(freq, n, phase=0.0):
    if isinstance(freq, (int, float)):
        w, p0 = TAU * freq / RATE, TAU * phase
        return [math.sin(w * i + p0) for i in range(n)]
    return [math.sin(TAU * p) for p in _phases(freq, n, phase)]


def square(freq, n, duty=0.5, phase=0.0):
    """A pulse wave, shifted so it averages zero whatever its duty: a narrow
    pulse must not push the whole mix off the silence line."""
    high, low = 2.0 * (1.0 - duty), -2.0 * duty
    return [high if p < duty else low for p in _phases(freq, n, phase)]


def saw(freq, n, phase=0.0):
    return [2.0 * p - 1.0 for p in _phases(freq, n, phase)]


def triangle(freq, n, phase=0.0):
    return [4.0 * abs(p - 0.5) - 1.0 for p in _phases(freq, n, phase)]


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def stepped_noise(n, rng, rate):
    """Noise held for RATE / rate samples at a time: the grainy noise channel
    of old sound chips; lower rates sound deeper."""
    hold = max(1, int(RATE / rate))
    out = []
    while len(out) < n:
        out.extend([rng.choice((-1.0, 1.0))] * hold)
    return out[:n]


def glide(f0, f1, n, curve="exp"):
    """A frequency list moving from f0 to f1 over n samples."""
    if n <= 1:
        return [f0] * n
    if curve == "exp":
        r = math.log(f1 / f0) / (n - 1)
        return [f0 * math.exp(r * i) for i in range(n)]
    return [f0 + (f1 - f0) * i / (n - 1) for i in range(n)]


# Envelopes and arithmetic.

def decay(n, time_constant):
    """exp(-i / time_constant) for i = 0 .. n-1 (time constant in samples)."""
    q = math.exp(-1.0 / time_constant)
    return list(itertools.accumulate(itertools.repeat(q, n - 1), operator.mul, initial=1.0))[:n]


def envelope(n, attack, decay_time=None, sustain=1.0, release=0.01):
    """Linear attack, exponential fall towards `sustain` with time constant
    decay_time (none: hold), and a linear release over the last samples."""
    a, r = min(n, max(1, seconds(attack))), min(n, max(1, seconds(release)))
    out = [i / a for i in range(a)]
    if decay_time:
        out += [sustain + (1.0 - sustain) * e for e in decay(n - a, max(1, seconds(decay_time)))]
    else:
        out += [1.0] * (n - a)
    out[n - r:] = [v * (r - k) / r for k, v in enumerate(out[n - r:])]
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(a, g):
    return [x * g for x in a]


def add(*signals):
    n = max(len(s) for s in signals)
    out = [0.0] * n
    for s in signals:
        out[:len(s)] = [a + b for a, b in zip(out, s)]
    return out


def mix_into(buffer, signal, start, level=1.0, wrap=False):
    """Adds signal at `start`; with wrap, what runs off the end comes back at
    the start (a loop's tail)."""
    n = len(buffer)
    start %= n
    while signal:
        part = signal[:n - start]
        buffer[start:start + len(part)] = [b + x * level for b, x in zip(buffer[start:start + len(part)], part)]
        signal = signal[len(part):] if wrap else []
        start = 0


# Filters.

def lowpass(x, cutoff, stages=1):
    """One-pole low-pass, `stages` times over; cutoff may be a list (a sweep)."""
    for _ in range(stages):
        y, out = 0.0, []
        if isinstance(cutoff, (int, float)):
            a = 1.0 - math.exp(-TAU * cutoff / RATE)
            for s in x:
                y += a * (s - y)
                out.append(y)
        else:
            for s, c in zip(x, cutoff):
                y += (1.0 - math.exp(-TAU * c / RATE)) * (s - y)
                out.append(y)
        x = out
    return x


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def bandpass(x, centre, q):
    """RBJ band-pass (constant peak gain)."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for s in x:
        y = b0 * s + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, s, y1, y
        out.append(y)
    return out


def resonator(x, freq, bandwidth):
    """Two-pole resonance at freq (a list for a moving formant)."""
    r = math.exp(-math.pi * bandwidth / RATE)
    y1 = y2 = 0.0
    out = []
    freqs = freq if isinstance(freq, list) else [freq] * len(x)
    for s, f in zip(x, freqs):
        y = (1.0 - r) * s + 2.0 * r * math.cos(TAU * f / RATE) * y1 - r * r * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def echo(x, delay, feedback, wet, wrap=False, damping=None):
    """Feedback delay of `delay` seconds: repeats at 1, feedback, feedback^2...
    times `wet`, each darker when `damping` (a low-pass cutoff) is given. With
    wrap the echo runs round the loop twice so the repeats that cross the seam
    are in place."""
    d = seconds(delay)
    n = len(x)
    e = [0.0] * n
    a = 1.0 - math.exp(-TAU * damping / RATE) if damping else 1.0
    state = 0.0
    for _ in range(2 if wrap else 1):
        for i in range(n):
            j = i - d
            if j < 0 and not wrap:
                continue
            state += a * (x[j] + feedback * e[j] - state)
            e[i] = state
    return [s + wet * t for s, t in zip(x, e)]


# Level handling.

def peak(x):
    return max(abs(s) for s in x) if x else 0.0


def level_scale(x, peak_level, loudness):
    """The gain that brings x to `peak_level` at its loudest sample, or to the
    RMS `loudness` if that is quieter: dense sounds stay as loud as sparse ones."""
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    return min(peak_level / peak(x), loudness / rms)


def fade(x, fade_in=0.003, fade_out=0.02):
    n = len(x)
    a, b = max(1, seconds(fade_in)), max(1, seconds(fade_out))
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def soft_clip(x, drive=1.0):
    return [math.tanh(drive * s) for s in x]


def rotate_to_quiet_point(x, search=0.02):
    """Turns a circular loop so it starts where two neighbouring samples are
    both nearest the silence line, within `search` seconds either side of its
    start: the file then begins and ends quietly, on a continuous seam."""
    n = len(x)
    candidates = [i % n for off in range(seconds(search)) for i in (off, n - off)]
    best = min(candidates, key=lambda i: (max(abs(x[i - 1]), abs(x[i])), i))
    return x[best:] + x[:best]
