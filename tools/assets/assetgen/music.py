"""The three music loops, each in both packs: the game loop (A minor, 150 BPM,
8 bars), its faster and brighter power-up variant (C major, 180 BPM, 8 bars)
and the calm end-screen loop (90 BPM, 4 bars). Both packs play the same
notes: the chip pack with chip voices, dry; the sweet pack with pads, bells,
softer drums and an echo on the tune."""

from .instruments import Chip, Sweet
from .sequencer import MAJ7, MAJOR, MIN7, MINOR, Loop, chain, circular_echo, circular_lowpass

A2, C3, D2, E2, F2, G2, C2 = 45, 48, 38, 40, 41, 43, 36

GAME_ROOTS = [A2, F2, C3, G2, A2, F2, G2, E2]
GAME_CHORDS = [MINOR, MAJOR, MAJOR, MAJOR, MINOR, MAJOR, MAJOR, MAJOR]
GAME_TUNE = [
    [(0, 2, 69), (2, 2, 72), (4, 4, 76), (8, 2, 74), (10, 2, 72), (12, 2, 71), (14, 2, 72)],
    [(0, 4, 69), (4, 2, 72), (6, 2, 69), (8, 6, 65), (14, 2, 67)],
    [(0, 2, 67), (2, 2, 72), (4, 4, 76), (8, 4, 79), (12, 4, 76)],
    [(0, 6, 74), (6, 2, 71), (8, 4, 67), (12, 2, 71), (14, 2, 74)],
    [(0, 2, 76), (2, 2, 81), (4, 2, 79), (6, 2, 76), (8, 4, 72), (12, 2, 74), (14, 2, 76)],
    [(0, 4, 77), (4, 2, 76), (6, 2, 72), (8, 6, 69), (14, 2, 72)],
    [(0, 2, 71), (2, 2, 74), (4, 4, 79), (8, 2, 77), (10, 2, 74), (12, 4, 71)],
    [(0, 4, 68), (4, 4, 71), (8, 6, 76)],
]

BUFF_ROOTS = [C3, G2, A2, F2, C3, G2, F2, G2]
BUFF_CHORDS = [MAJOR, MAJOR, MINOR, MAJOR, MAJOR, MAJOR, MAJOR, MAJOR]
_BUFF_C = [(0, 2, 76), (2, 2, 79), (4, 4, 84), (8, 2, 79), (10, 2, 76), (12, 4, 79)]
_BUFF_G = [(0, 2, 74), (2, 2, 79), (4, 4, 83), (8, 2, 81), (10, 2, 79), (12, 4, 74)]
BUFF_TUNE = [
    _BUFF_C, _BUFF_G,
    [(0, 2, 72), (2, 2, 76), (4, 4, 81), (8, 2, 79), (10, 2, 76), (12, 4, 72)],
    [(0, 4, 77), (4, 4, 81), (8, 6, 84), (14, 2, 81)],
    _BUFF_C, _BUFF_G,
    [(0, 2, 81), (2, 2, 84), (4, 2, 81), (6, 2, 77), (8, 4, 79), (12, 2, 81), (14, 2, 83)],
    [(0, 4, 83), (4, 4, 86), (8, 8, 79)],
]

END_ROOTS = [F2, E2, D2, C2]
END_CHORDS = [MAJ7, MIN7, MIN7, MAJ7]
END_TUNE = [
    [(0, 8, 81), (8, 4, 79), (12, 4, 76)],
    [(0, 8, 79), (8, 8, 74)],
    [(0, 6, 77), (6, 2, 76), (8, 4, 74), (12, 4, 72)],
    [(0, 12, 76)],
]

END_LOUDNESS = 0.12  # the end screen is calmer than play

ROCK_BASS = [(0, 2, 0), (2, 2, 0), (4, 2, 12), (6, 2, 0), (8, 2, 0), (10, 2, 0), (12, 2, 12), (14, 2, 7)]
SYNCOPATED_BASS = [(0, 3, 0), (3, 3, 0), (6, 2, 12), (8, 3, 0), (11, 3, 0), (14, 2, 7)]
PULSE_BASS = [(k, 1, 12 if k % 4 == 2 else 0) for k in range(16)]


def _sweet_effects(loop, echo_beats, feedback, wet):
    return {
        "bass": circular_lowpass(520.0, 2),
        "pad": circular_lowpass(1300.0, 2),
        "tune": chain(circular_lowpass(3000.0), circular_echo(loop.beat_seconds() * echo_beats, feedback, wet)),
    }


def game_loop(sweet):
    loop = Loop(150, 8, 11)
    if sweet:
        loop.drums(Sweet.kick, "x.....x.x..x....", 0.9)
        loop.drums(Sweet.snare, "....x.......x...", 0.45)
        loop.drums(Sweet.hat, "o.x.o.x.o.x.o.xo", 0.35)
        loop.bass(Sweet.bass, GAME_ROOTS, SYNCOPATED_BASS, 0.6, bus="bass")
        loop.chords(Sweet.pad, GAME_ROOTS, GAME_CHORDS, 24, 0.07, bus="pad")
        loop.arpeggio(Sweet.arp, GAME_ROOTS, GAME_CHORDS, 2, 36, 0.07, bus="tune")
        loop.melody(Sweet.lead, GAME_TUNE, 0.3, bus="tune")
        return loop.finish(_sweet_effects(loop, 0.75, 0.35, 0.3))
    loop.drums(Chip.kick, "x.....x.x..x....", 0.9)
    loop.drums(Chip.snare, "....x.......x...", 0.4)
    loop.drums(Chip.hat, "x.x.x.x.x.x.x.x.", 0.18)
    loop.bass(Chip.bass, GAME_ROOTS, ROCK_BASS, 0.45)
    loop.arpeggio(Chip.arp, GAME_ROOTS, GAME_CHORDS, 1, 24, 0.07)
    loop.melody(Chip.lead, GAME_TUNE, 0.16)
    return loop.finish()


def buff_loop(sweet):
    loop = Loop(180, 8, 21)
    if sweet:
        loop.drums(Sweet.kick, "x...x...x...x...", 0.9)
        loop.drums(Sweet.snare, "....x.......x..o", 0.45)
        loop.drums(Sweet.hat, "oooooooooooooooo", 0.35)
        loop.drums(Sweet.open_hat, "..x...x...x...x.", 0.2)
        loop.bass(Sweet.bass, BUFF_ROOTS, PULSE_BASS, 0.55, bus="bass")
        loop.chords(Sweet.pad, BUFF_ROOTS, BUFF_CHORDS, 24, 0.07, bus="pad")
        loop.arpeggio(Sweet.arp, BUFF_ROOTS, BUFF_CHORDS, 1, 48, 0.05, bus="tune")
        loop.melody(Sweet.lead, BUFF_TUNE, 0.3, bus="tune")
        return loop.finish(_sweet_effects(loop, 0.75, 0.3, 0.25))
    loop.drums(Chip.kick, "x...x...x...x...", 0.9)
    loop.drums(Chip.snare, "....x.......x..x", 0.4)
    loop.drums(Chip.hat, "xoxoxoxoxoxoxoxo", 0.18)
    loop.bass(Chip.bass, BUFF_ROOTS, PULSE_BASS, 0.45)
    loop.arpeggio(Chip.arp, BUFF_ROOTS, BUFF_CHORDS, 1, 36, 0.07)
    loop.melody(Chip.lead, BUFF_TUNE, 0.16)
    return loop.finish()


def end_loop(sweet):
    loop = Loop(90, 4, 31)
    if sweet:
        loop.chords(Sweet.pad, END_ROOTS, END_CHORDS, 12, 0.08, bus="pad")
        loop.bass(Sweet.bass, END_ROOTS, [(0, 16, 0)], 0.45, bus="bass")
        loop.arpeggio(Sweet.arp, END_ROOTS, END_CHORDS, 2, 36, 0.12, bus="tune")
        loop.melody(Sweet.lead, END_TUNE, 0.2, bus="tune")
        return loop.finish(_sweet_effects(loop, 1.5, 0.45, 0.4), loudness=END_LOUDNESS)
    loop.bass(Chip.pad, END_ROOTS, [(0, 16, 0)], 0.4)
    loop.arpeggio(Chip.arp, END_ROOTS, END_CHORDS, 2, 24, 0.08)
    loop.melody(Chip.lead, END_TUNE, 0.12)
    return loop.finish(loudness=END_LOUDNESS)
