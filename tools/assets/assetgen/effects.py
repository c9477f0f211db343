"""The one-shot sounds, each in both packs: the chip pack short, dry and
grainy; the sweet pack smoother, with softer attacks and a touch of echo.
Every function takes `sweet` and returns finished samples (normalised with
headroom, faded at both ends)."""

import math
import random

from . import synth as s

PEAK = 0.85     # headroom: nothing goes above -1.4 dBFS
LOUDNESS = 0.16  # RMS ceiling, so a sustained tone is no louder than a burst


def _finish(x, fade_in=0.002, fade_out=0.03, loudness=LOUDNESS):
    return s.fade(s.gain(x, s.level_scale(x, PEAK, loudness)), fade_in, fade_out)


def laser(sweet):
    """"Laserpistole.wav": a falling zap."""
    rng = random.Random(1001)
    if not sweet:
        n = s.seconds(0.24)
        zap = s.square(s.glide(1900.0, 180.0, n), n, 0.25)
        grit = s.mul(s.stepped_noise(n, rng, 12000.0), s.envelope(n, 0.0005, 0.01, 0.0))
        return _finish(s.mul(s.add(zap, s.gain(grit, 0.4)), s.envelope(n, 0.001, 0.08, 0.0, 0.02)), loudness=0.13)
    n = s.seconds(0.55)
    sweep = s.glide(2600.0, 260.0, s.seconds(0.3)) + [260.0] * (n - s.seconds(0.3))
    index = s.envelope(n, 0.001, 0.08, 0.0)
    mod = [2.5 * k * math.sin(s.TAU * 1.5 * f * i / s.RATE) for i, (f, k) in enumerate(zip(sweep, index))]
    phase, tone = 0.0, []
    for f, m in zip(sweep, mod):
        phase += s.TAU * f / s.RATE
        tone.append(math.sin(phase + m))
    body = s.mul(tone, s.envelope(n, 0.004, 0.09, 0.0, 0.05))
    return _finish(s.echo(body, 0.085, 0.35, 0.35, damping=3000.0), loudness=0.13)


def dry_click(sweet):
    """"Keine Muni.wav": the trigger clicks on an empty cell."""
    rng = random.Random(1002)
    if not sweet:
        n = s.seconds(0.06)
        tick = s.mul(s.square(1400.0, n), s.envelope(n, 0.0003, 0.004, 0.0, 0.005))
        grit = s.mul(s.stepped_noise(n, rng, 8000.0), s.envelope(n, 0.0003, 0.006, 0.0, 0.005))
        return _finish(s.add(tick, s.gain(grit, 0.6)), 0.0005, 0.01)
    n = s.seconds(0.12)
    out = [0.0] * n
    for start, level, ring in ((0.0, 1.0, 1900.0), (0.045, 0.45, 1500.0)):
        m = s.seconds(0.04)
        snap = s.mul(s.bandpass(s.noise(m, rng), 3200.0, 1.5), s.envelope(m, 0.0003, 0.003, 0.0, 0.005))
        body = s.mul(s.sine(ring, m), s.envelope(m, 0.0005, 0.006, 0.0, 0.005))
        s.mix_into(out, s.add(s.gain(snap, 3.0), s.gain(body, 0.5)), s.seconds(start), level)
    return _finish(out, 0.0005, 0.01)


def pickup(sweet):
    """"Muni.wav": a rising chime."""
    if not sweet:
        out = [0.0] * s.seconds(0.42)
        for start, note, length in ((0.0, 83, 0.07), (0.07, 88, 0.35)):
            n = s.seconds(length)
            tone = s.mul(s.square(s.midi(note), n, 0.5), s.envelope(n, 0.001, 0.15 if start else 1.0, 0.0, 0.01))
            s.mix_into(out, tone, s.seconds(start))
        return _finish(out)
    out = [0.0] * s.seconds(1.1)
    for k, note in enumerate((84, 88, 91, 96)):
        n = s.seconds(0.7)
        f = s.midi(note)
        decay = s.envelope(n, 0.002, 0.06, 0.0)
        tone = [math.sin(s.TAU * f * i / s.RATE + 1.8 * d * math.sin(s.TAU * 3.0 * f * i / s.RATE))
                for i, d in enumerate(decay)]
        s.mix_into(out, s.mul(tone, s.envelope(n, 0.003, 0.22, 0.0, 0.05)), s.seconds(0.055 * k), 0.8 ** k)
    return _finish(s.echo(out, 0.11, 0.3, 0.3, damping=4000.0))


def hit(sweet):
    """"Treffer.wav": the thud of losing a life."""
    rng = random.Random(1004)
    if not sweet:
        n = s.seconds(0.42)
        drop = s.mul(s.triangle(s.glide(240.0, 38.0, n), n), s.envelope(n, 0.001, 0.14, 0.0, 0.03))
        buzz = s.mul(s.square(s.glide(110.0, 55.0, n), n), s.envelope(n, 0.001, 0.06, 0.0, 0.03))
        crunch = s.mul(s.stepped_noise(n, rng, 2500.0), s.envelope(n, 0.001, 0.04, 0.0, 0.03))
        return _finish(s.add(drop, s.gain(buzz, 0.35), s.gain(crunch, 0.5)))
    n = s.seconds(0.7)
    drop = s.mul(s.sine(s.glide(170.0, 36.0, n), n), s.envelope(n, 0.002, 0.2, 0.0, 0.05))
    thump = s.mul(s.lowpass(s.noise(n, rng), 700.0, 2), s.envelope(n, 0.001, 0.05, 0.0, 0.05))
    ring = s.mul(s.bandpass(s.noise(n, rng), 420.0, 8.0), s.envelope(n, 0.003, 0.15, 0.0, 0.05))
    return _finish(s.soft_clip(s.add(drop, s.gain(thump, 3.0), s.gain(ring, 4.0)), 1.5))


def explosion(sweet):
    """"Explosion2.wav": noise falling from a crack to a rumble, over a boom."""
    rng = random.Random(1005)
    if not sweet:
        n = s.seconds(1.5)
        out, rate_f = [], s.glide(5000.0, 250.0, n)
        # Grainy noise whose grain coarsens as it dies away.
        i, level = 0, 0.0
        while i < n:
            hold = max(1, int(s.RATE / rate_f[i]))
            level = rng.choice((-1.0, 1.0))
            out.extend([level] * hold)
            i += hold
        grain = s.mul(out[:n], s.envelope(n, 0.001, 0.35, 0.0, 0.1))
        boom = s.mul(s.triangle(s.glide(90.0, 30.0, n), n), s.envelope(n, 0.001, 0.25, 0.0, 0.1))
        return _finish(s.add(grain, s.gain(boom, 0.7)))
    n = s.seconds(2.2)
    rumble = s.lowpass(s.noise(n, rng), s.glide(6000.0, 150.0, n), 2)
    rumble = s.mul(rumble, s.envelope(n, 0.004, 0.45, 0.0, 0.2))
    boom = s.mul(s.sine(s.glide(80.0, 28.0, n), n), s.envelope(n, 0.003, 0.35, 0.0, 0.2))
    mix = s.add(s.gain(rumble, 2.5), s.gain(boom, 0.8))
    return _finish(s.soft_clip(s.echo(mix, 0.07, 0.35, 0.3, damping=1500.0), 1.2), 0.003, 0.2)


def flames(sweet):
    """"Flammen.wav": crackling fire that dies down, played over the explosion."""
    rng = random.Random(1006)
    n = s.seconds(2.6)
    roar_src = s.stepped_noise(n, rng, 900.0) if not sweet else s.lowpass(s.noise(n, rng), 450.0, 2)
    wobble = [0.7 + 0.3 * math.sin(s.TAU * 3.1 * i / s.RATE) * math.sin(s.TAU * 0.7 * i / s.RATE) for i in range(n)]
    out = s.mul(s.mul(roar_src, wobble), s.gain(s.envelope(n, 0.05, 0.9, 0.0, 0.3), 0.35 if not sweet else 5.0))
    # Crackles: short bright pops, thick at first and sparse at the end.
    pops = [_pop(rng, sweet, k) for k in range(6)]
    t = 0.02
    while t < 2.4:
        density = 45.0 * math.exp(-t / 0.9) + 4.0
        s.mix_into(out, pops[rng.randrange(len(pops))], s.seconds(t), rng.uniform(0.25, 1.0) * math.exp(-t / 1.4))
        t += rng.expovariate(density)
    return _finish(out, 0.01, 0.3, loudness=0.1)


def _pop(rng, sweet, k):
    m = s.seconds(0.004 + 0.002 * k)
    if not sweet:
        return s.mul(s.stepped_noise(m, rng, 11000.0), s.envelope(m, 0.0002, 0.002, 0.0, 0.001))
    burst = s.bandpass(s.noise(m, rng), 2500.0 + 700.0 * k, 1.2)
    return s.mul(s.gain(burst, 3.0), s.envelope(m, 0.0002, 0.0015, 0.0, 0.001))


def applause(sweet):
    """"Applause.wav": a crowd clapping, swelling and dying away."""
    rng = random.Random(1007)
    n = s.seconds(3.2)
    out = [0.0] * n
    claps = [_clap(rng, sweet, k) for k in range(8)]
    crowd = 14 if not sweet else 26
    swell = s.envelope(n, 0.35, None, 1.0, 1.4)
    for _ in range(crowd):
        rate = rng.uniform(3.5, 5.5)
        t = rng.uniform(0.0, 0.25)
        while t < 3.0:
            i = s.seconds(t)
            s.mix_into(out, claps[rng.randrange(len(claps))], i, swell[i] * rng.uniform(0.5, 1.0))
            t += rng.gauss(1.0 / rate, 0.02 / rate * 3)
    if sweet:
        out = s.echo(out, 0.045, 0.4, 0.35, damping=3000.0)
    return _finish(out, 0.01, 0.3)


def _clap(rng, sweet, k):
    m = s.seconds(0.05)
    if not sweet:
        return s.mul(s.stepped_noise(m, rng, 7000.0 + 800.0 * k), s.envelope(m, 0.0005, 0.008, 0.0, 0.005))
    burst = s.bandpass(s.noise(m, rng), 900.0 + 180.0 * k, 1.1)
    return s.mul(s.gain(burst, 2.5), s.envelope(m, 0.0008, 0.01, 0.0, 0.005))


def yooo(sweet):
    """"Yooo.wav": a rising voice-like "yooo": a buzzing source through three
    formants gliding from "ee" to "oh", pitch climbing."""
    rng = random.Random(1008)
    n = s.seconds(1.3)
    rise = s.seconds(0.45)
    pitch = s.glide(150.0, 440.0, rise) + [440.0] * (n - rise)
    if not sweet:
        # The chip pack climbs in semitone steps, like an arpeggiated chip voice.
        pitch = [s.midi(round(69 + 12 * math.log2(f / 440.0))) for f in pitch]
        source = s.square(pitch, n, 0.5)
    else:
        vib = [f * (1.0 + 0.012 * math.sin(s.TAU * 5.5 * i / s.RATE) * min(1.0, i / s.seconds(0.6)))
               for i, f in enumerate(pitch)]
        source = s.add(s.saw(vib, n), s.gain(s.saw([f * 1.006 for f in vib], n, 0.4), 0.7))
    shift = s.seconds(0.18)

    def formant(start, end):
        return s.glide(start, end, shift, "linear") + [end] * (n - shift)

    voice = s.add(s.resonator(source, formant(300.0, 500.0), 80.0),
                  s.gain(s.resonator(source, formant(2200.0, 850.0), 110.0), 0.6),
                  s.gain(s.resonator(source, formant(2900.0, 2500.0), 160.0), 0.25))
    breath = s.mul(s.highpass(s.noise(n, rng), 3000.0), s.envelope(n, 0.01, 0.08, 0.0))
    out = s.mul(s.add(voice, s.gain(breath, 0.02)), s.envelope(n, 0.03, None, 1.0, 0.35))
    if sweet:
        out = s.echo(out, 0.12, 0.35, 0.3, damping=3000.0)
    return _finish(out, 0.01, 0.1)


# The plates' hum loops on as long as a plate flies, so it is built as an
# exact loop: every partial and every swell completes whole cycles in its
# length, and all start at phase zero, so the file starts on silence and its
# last sample leads smoothly back into its first. Kept low and soft: up to
# four play at once, for minutes.
HUM_SECONDS = 2.0
HUM_LOUDNESS = 0.09
# The game plays each of its four hum voices from a loop of its own, every
# partial of voice k raised by k steps: two plates humming together beat
# slowly (once or thrice in two seconds) and never hold a cancellation, as
# two copies of one loop would at half a period apart. A step of 1 / HUM_SECONDS
# keeps every partial at whole cycles in the loop's length.
HUM_VOICES = 4
HUM_DETUNE_STEP = 1.0 / HUM_SECONDS


def hum_name(voice):
    """The file of voice `voice` (from 0): "Summen.wav", "Summen 2.wav", ..."""
    return "Summen.wav" if voice == 0 else f"Summen {voice + 1}.wav"


def hum(sweet, voice=0):
    """"Summen.wav" and its detuned siblings: the low hum of a plate in
    flight. The chip pack a reedy buzz of odd partials that throbs; the sweet
    pack a round tone with a slow chorus beat between two close partials."""
    if not sweet:
        partials, throb = ((73.5, 1.0), (147.0, 0.25), (220.5, 0.30), (367.5, 0.14), (514.5, 0.07)), 6.0
    else:
        partials, throb = ((55.0, 1.0), (110.0, 0.45), (111.0, 0.35), (165.0, 0.12)), 1.5
    n = s.seconds(HUM_SECONDS)
    tone = [0.0] * n
    for hz, level in partials:
        tone = s.add(tone, s.gain(s.sine(hz + voice * HUM_DETUNE_STEP, n), level))
    swell = [0.8 + 0.2 * math.sin(s.TAU * throb * i / s.RATE) for i in range(n)]
    out = s.mul(tone, swell)
    return s.gain(out, s.level_scale(out, PEAK, HUM_LOUDNESS))
