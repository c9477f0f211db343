"""Textures of the laser pistol: brushed gunmetal, orange painted parts, the
rubber grip and the cyan energy glow. The pistol's faces take their texture
coordinates by projection at WEAPON_TILE units per texture."""

import math
import random

from . import field as fld
from . import motifs
from .paint import Layer, constant, grey_image, specular_map

WEAPON_TILE = 0.25


def gunmetal(size=512):
    rng = random.Random(701)
    brushed = fld.value_noise(size, size, 4, 48, rng)
    base = fld.fbm(size, size, 4, 3, rng).combine(brushed, lambda a, b: 0.6 * a + 0.4 * b)
    metal = Layer.tinted(base, (0.15, 0.16, 0.19), (0.27, 0.28, 0.32))
    step = size // 4
    groove, lip = motifs.seams(size, size, [0, 2 * step], [0, 2 * step], groove=1.5, soft=1.5, lip=2.0)
    screws = constant(size, size, 0.0)
    motifs.bolt_heads(screws, [(x + 14, y + 14) for x in (0, 2 * step) for y in (0, 2 * step)], 6.0)
    vents = fld.from_rows(size, size, lambda y: [
        1.0 if (300 < x < 470 and 300 < y < 470 and (y // 16) % 2 == 0) else 0.0 for x in range(size)])
    wear = motifs.grime(size, size, rng, 6, 0.62, 0.85, octaves=3)
    metal.blend(lip, (0.38, 0.39, 0.42), 0.5)
    metal.blend(groove, (0.05, 0.05, 0.06), 0.9)
    metal.blend(vents, (0.06, 0.06, 0.07), 0.85)
    metal.blend(screws, (0.5, 0.52, 0.55), 0.9)
    metal.blend(wear, (0.45, 0.46, 0.48), 0.5)
    return metal.image(), specular_map(base.map(lambda v: 0.5 + 0.25 * v), [(0.85, wear), (0.05, groove)])


def accent(size=256):
    rng = random.Random(702)
    base = fld.fbm(size, size, 4, 3, rng)
    paint = Layer.tinted(base, (0.78, 0.34, 0.07), (0.92, 0.48, 0.12))
    chips = motifs.grime(size, size, rng, 8, 0.66, 0.8, octaves=3)
    stripe = fld.from_rows(size, size, lambda y: [1.0 if (x + y) % 128 < 20 else 0.0 for x in range(size)])
    paint.blend(stripe, (0.12, 0.1, 0.09), 0.85)
    paint.blend(chips, (0.42, 0.42, 0.44), 0.8)
    return paint.image(), specular_map(base.map(lambda v: 0.3 + 0.1 * v), [(0.8, chips)])


def grip(size=256):
    rng = random.Random(703)
    base = fld.fbm(size, size, 4, 3, rng)
    rubber = Layer.tinted(base, (0.07, 0.07, 0.08), (0.12, 0.12, 0.13))
    # Soft diamond knurling, 32 pixels a cell.
    knurl = fld.from_rows(size, size, lambda y: [
        0.5 + 0.25 * (math.cos(2 * math.pi * (x + y) / 32) + math.cos(2 * math.pi * (x - y) / 32))
        for x in range(size)])
    rubber.shade(knurl, 0.75, 1.2)
    specular = knurl.map(lambda v: 0.05 + 0.1 * v)
    return rubber.image(), grey_image(specular)


def energy(size=128, core=(0.55, 1.0, 1.0), edge=(0.15, 0.75, 0.95)):
    """Glowing cells: bright bands with darker gaps, so a strip reads as lit tubes."""
    bands = fld.from_rows(size, size, lambda y: [0.5 + 0.5 * math.cos(2 * math.pi * y / 32)] * size)
    light = Layer.tinted(bands, edge, core)
    return light.image(), grey_image(constant(size, size, 0.25))
