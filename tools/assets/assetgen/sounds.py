"""Writes both sound packs: "FX" (plain, chip-like) and "SweetFX" (richer),
each with the fifteen files the game plays, under the game's names."""

import functools
import os

from . import effects, music
from .wavfile import write_wav

PACKS = {"FX": False, "SweetFX": True}

SOUNDS = {
    "SpielLoop.wav": music.game_loop,
    "SpielLoop Buff.wav": music.buff_loop,
    "EndLoop.wav": music.end_loop,
    "Yooo.wav": effects.yooo,
    "Laserpistole.wav": effects.laser,
    "Keine Muni.wav": effects.dry_click,
    "Muni.wav": effects.pickup,
    "Treffer.wav": effects.hit,
    "Explosion2.wav": effects.explosion,
    "Flammen.wav": effects.flames,
    "Applause.wav": effects.applause,
}
# One hum loop for each of the game's hum voices.
SOUNDS.update({effects.hum_name(voice): functools.partial(effects.hum, voice=voice)
               for voice in range(effects.HUM_VOICES)})


def write_pack(sounds_dir, pack):
    folder = os.path.join(sounds_dir, pack)
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        write_wav(os.path.join(folder, name), make(PACKS[pack]))
