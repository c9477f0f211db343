"""Textures of the enemy plate: the hull (eight panels round, laid out from
the underside at the bottom of the image to the dome's foot at the top), the
dark glass dome, the hot orange glow of its eye and rim lights, and the
warm white band of its edge. Pale steel and a bright livery, so that a plate
reads against the arena's dark concrete and steel."""

import math
import random

from . import field as fld
from . import motifs
from .paint import Layer, constant, grey_image, specular_map

# Where each part of the hull profile lies in the texture, as v ranges.
UNDERSIDE_V = (0.0, 0.42)
RIM_V = (0.42, 0.52)
TOP_V = (0.52, 1.0)
HULL_PANELS = 8  # the texture's width covers one of them


def _rows_for(v_range, size):
    """Image rows (top to bottom) covered by a v range (v runs upwards)."""
    return int((1.0 - v_range[1]) * size), int((1.0 - v_range[0]) * size)


def hull(size=512):
    rng = random.Random(801)
    base = fld.fbm(size, size, 4, 3, rng)
    steel = Layer.tinted(base, (0.66, 0.67, 0.7), (0.8, 0.81, 0.84))
    top0, top1 = _rows_for(TOP_V, size)
    rim0, rim1 = _rows_for(RIM_V, size)
    under0, _ = _rows_for(UNDERSIDE_V, size)
    # The upper panels carry a crimson livery band; the underside is darker.
    livery = fld.from_rows(size, size, lambda y: [
        1.0 if top0 + 60 < y < top1 - 40 and 70 < x < size - 70 else 0.0 for x in range(size)])
    underside = fld.from_rows(size, size, lambda y: [1.0 if y >= under0 else 0.0] * size)
    groove, lip = motifs.seams(size, size, [0], [top1, rim0, under0 + 110], groove=2.5, soft=2.0, lip=3.0)
    rivets = constant(size, size, 0.0)
    motifs.bolt_heads(rivets, [(x, y) for x in (24, size - 24) for y in range(top0 + 30, top1, 48)], 5.0)
    vents = fld.from_rows(size, size, lambda y: [
        1.0 if under0 + 150 < y < under0 + 250 and (x // 24) % 2 == 0 and 96 < x < size - 96 else 0.0
        for x in range(size)])
    scorch = motifs.grime(size, size, rng, 3, 0.55, 0.8)
    steel.blend(livery, (0.95, 0.2, 0.12), 0.9)
    steel.blend(underside, (0.42, 0.42, 0.46), 0.8)
    steel.blend(vents, (0.05, 0.05, 0.06), 0.9)
    steel.blend(lip, (0.75, 0.76, 0.78), 0.3)
    steel.blend(groove, (0.08, 0.08, 0.09), 0.9)
    steel.blend(rivets, (0.8, 0.8, 0.82), 0.8)
    steel.blend(scorch, (0.12, 0.1, 0.09), 0.45)
    specular = base.map(lambda v: 0.55 + 0.2 * v)
    return steel.image(), specular_map(specular, [(0.3, livery), (0.15, scorch), (0.03, groove)])


def dome(size=256):
    rng = random.Random(802)
    base = fld.fbm(size, size, 2, 3, rng)
    glass = Layer.tinted(base, (0.05, 0.07, 0.1), (0.1, 0.14, 0.2))
    frames = fld.grid_lines(size, size, [0, size // 2], [], 3.0, 2.0)
    glass.blend(frames, (0.35, 0.36, 0.4), 1.0)
    return glass.image(), specular_map(constant(size, size, 0.95), [(0.5, frames)])


def edge_glow(size=64):
    """The band round the rim, across its height: white-hot along the middle,
    orange at its two edges."""
    c = size / 2.0
    t = fld.from_rows(size, size, lambda y: [min(1.0, abs(y + 0.5 - c) / c) ** 2 for _ in range(size)])
    light = Layer.tinted(t, (1.0, 0.92, 0.78), (1.0, 0.5, 0.16))
    return light.image(), grey_image(constant(size, size, 0.3))


def eye_glow(size=64):
    """The eye slit and rim lights: white-hot in the middle, orange at the edge."""
    c = size / 2.0
    t = fld.from_rows(size, size, lambda y: [
        min(1.0, math.hypot(x + 0.5 - c, y + 0.5 - c) / c) ** 1.5 for x in range(size)])
    light = Layer.tinted(t, (1.0, 0.86, 0.6), (1.0, 0.38, 0.08))
    return light.image(), grey_image(constant(size, size, 0.3))
