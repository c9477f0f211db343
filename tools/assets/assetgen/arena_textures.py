"""Textures of the arena: the muddy deck floor, the concrete walls, the steel
obstacle blocks, the glowing base trim, the corner beacon pads, the spawn
hatches and the lamp glow. World scale per texture is noted with each; the
arena builder uses the same numbers for its texture coordinates."""

import math
import random

from . import field as fld
from . import motifs
from .paint import Layer, constant, grey_image, specular_map

FLOOR_TILE = 8.0      # world units covered by one floor texture
WALL_TILE = 4.0
BLOCK_TILE = 5.0
TRIM_SIZE = (4.0, 1.0)  # base band: 4 units long, 1 unit high
PAD_SIZE = 3.2        # beacon pad texture spans the whole pad, seen from above
HATCH_SIZE = 4.0


def floor(size=1024):
    """Deck plates of 2 x 2 units, four by four to a texture, caked with mud
    that gathers in the joints and pools in wet patches."""
    rng = random.Random(101)
    plate = size // 4
    base = fld.fbm(size, size, 8, 4, rng)
    deck = Layer.tinted(base, (0.42, 0.43, 0.44), (0.58, 0.58, 0.57))
    # Every plate sits a little differently in tone.
    tones = [rng.uniform(0.9, 1.06) for _ in range(16)]
    tone = fld.from_rows(size, size, lambda y: [tones[(y // plate) * 4 + x // plate] for x in range(size)])
    deck.shade(tone, 0.0, 1.0)
    joints = [k * plate for k in range(4)]
    groove, lip = motifs.seams(size, size, joints, joints, groove=2.5, soft=2.5, lip=3.0)
    bolts = constant(size, size, 0.0)
    for px in joints:
        for py in joints:
            motifs.bolt_heads(bolts, motifs.corners_inset(px, py, px + plate, py + plate, 18), 7.0)
    mud = motifs.grime(size, size, rng, 5, 0.52, 0.72)
    wet = fld.contrast(mud, 0.55, 1.0)
    deck.blend(lip, (0.58, 0.58, 0.57), 0.5)
    deck.blend(bolts, (0.62, 0.62, 0.6), 0.8)
    deck.blend(groove, (0.12, 0.11, 0.10), 0.85)
    # Mud settles in the joints first.
    deck.blend(groove, (0.25, 0.19, 0.12), 0.5)
    deck.blend(mud, (0.29, 0.22, 0.14), 0.85)
    deck.blend(wet, (0.16, 0.12, 0.08), 0.6)
    specular = base.map(lambda v: 0.22 + 0.12 * v)
    return deck.image(), specular_map(specular, [(0.6, bolts), (0.04, groove), (0.1, mud), (0.75, wet)])


def wall(size=512):
    rng = random.Random(202)
    half = size // 2
    base = fld.fbm(size, size, 4, 4, rng)
    concrete = Layer.tinted(base, (0.45, 0.47, 0.50), (0.61, 0.62, 0.65))
    groove, lip = motifs.seams(size, size, [0, half], [0], groove=3.0, soft=2.0, lip=3.0)
    ties = constant(size, size, 0.0)
    holes = [(x, y) for x in (half // 4, 3 * half // 4, half + half // 4, half + 3 * half // 4)
             for y in (size // 4, 3 * size // 4)]
    motifs.bolt_heads(ties, holes, 6.0, head=1.0, rim=0.3)
    runoff = motifs.streaks(size, size, rng, 40, 1.0, 0.15)
    blotch = motifs.grime(size, size, rng, 2, 0.55, 0.8)
    concrete.blend(lip, (0.64, 0.65, 0.67), 0.4)
    concrete.blend(runoff, (0.26, 0.26, 0.25), 0.55)
    concrete.blend(blotch, (0.33, 0.31, 0.27), 0.5)
    concrete.blend(groove, (0.13, 0.13, 0.14), 0.85)
    concrete.blend(ties, (0.10, 0.10, 0.11), 0.9)
    return concrete.image(), specular_map(base.map(lambda v: 0.08 + 0.08 * v), [(0.3, runoff), (0.02, groove)])


def block(size=512):
    """Painted steel cladding of the obstacle blocks, one 5 x 5 panel per tile,
    with a small cyan status lamp and rust running down from the joints."""
    rng = random.Random(303)
    base = fld.fbm(size, size, 4, 4, rng)
    steel = Layer.tinted(base, (0.42, 0.49, 0.53), (0.55, 0.62, 0.66))
    # Shallow vertical corrugation: a soft shade every 64 pixels (0.6 units).
    ribs = fld.from_rows(size, size, lambda y: [0.5 + 0.5 * math.cos(2 * math.pi * x / 64) for x in range(size)])
    steel.shade(ribs, 0.9, 1.06)
    groove, lip = motifs.seams(size, size, [0], [0], groove=3.5, soft=2.5, lip=5.0)
    frame_groove, frame_lip = motifs.seams(size, size, [40, size - 40], [40, size - 40], groove=1.5, soft=2.0,
                                           lip=2.0)
    wear = fld.contrast(fld.fbm(size, size, 8, 3, rng), 0.5, 0.8).combine(lip, lambda w, l: min(1.0, w * 1.5 * l))
    rust = motifs.streaks(size, size, rng, 28, 0.9, 0.0, threshold=0.6)
    bolts = constant(size, size, 0.0)
    motifs.bolt_heads(bolts, [(x, y) for x in (20, size - 20) for y in range(20, size, 94)], 6.0)
    lamp = constant(size, size, 0.0)
    fld.stamp_rect(lamp, 400, 60, 470, 74, lambda old, x, y: 1.0)
    halo = constant(size, size, 0.0)
    fld.stamp_rect(halo, 392, 52, 478, 82, lambda old, x, y: 0.35)
    steel.blend(frame_lip, (0.45, 0.5, 0.52), 0.35)
    steel.blend(frame_groove, (0.12, 0.14, 0.15), 0.6)
    steel.blend(lip, (0.52, 0.54, 0.55), 0.45)
    steel.blend(wear, (0.6, 0.6, 0.58), 0.7)
    steel.blend(rust, (0.40, 0.24, 0.13), 0.7)
    steel.blend(groove, (0.08, 0.09, 0.1), 0.9)
    steel.blend(bolts, (0.55, 0.58, 0.6), 0.8)
    steel.blend(halo, (0.05, 0.08, 0.09), 1.0)
    steel.blend(lamp, (0.55, 0.95, 1.0), 1.0)
    specular = base.map(lambda v: 0.3 + 0.1 * v)
    return steel.image(), specular_map(specular, [(0.75, wear), (0.05, rust), (0.03, groove), (0.9, lamp)])


def trim(width=512, height=128):
    """The base band along walls and blocks: a dark kick plate with a glowing
    cyan strip and wide hazard stripes at the foot."""
    rng = random.Random(404)
    base = fld.fbm(width, height, 4, 3, rng)
    plate = Layer.tinted(base, (0.2, 0.21, 0.23), (0.3, 0.31, 0.33))
    groove, lip = motifs.seams(width, height, [0, width // 2], [], groove=2.0, soft=2.0, lip=3.0)

    def strip_row(y):
        d = abs(y - 44.0)
        core = 1.0 if d < 4.0 else max(0.0, 1.0 - (d - 4.0) / 3.0)
        return [core] * width

    def halo_row(y):
        d = abs(y - 44.0)
        return [max(0.0, 1.0 - d / 14.0) ** 2] * width

    strip = fld.from_rows(width, height, strip_row)
    halo = fld.from_rows(width, height, halo_row)

    def hazard_row(y):
        if y < 96:
            return [0.0] * width
        return [1.0 if ((x + y) % 64) < 32 else 0.0 for x in range(width)]

    hazard = fld.from_rows(width, height, hazard_row)
    band = fld.from_rows(width, height, lambda y: [1.0 if y >= 96 else (max(0.0, (y - 92) / 4.0))] * width)
    dirt = motifs.grime(width, height, rng, 4, 0.45, 0.8)
    plate.blend(band, (0.08, 0.08, 0.08), 1.0)
    plate.blend(hazard, (0.80, 0.62, 0.12), 0.9)
    plate.blend(lip, (0.32, 0.33, 0.35), 0.5)
    plate.blend(groove, (0.05, 0.05, 0.06), 0.9)
    plate.blend(halo, (0.1, 0.45, 0.55), 0.8)
    plate.blend(strip, (0.6, 0.98, 1.0), 1.0)
    plate.blend(dirt, (0.23, 0.18, 0.12), 0.55)
    specular = base.map(lambda v: 0.45 + 0.1 * v)
    return plate.image(), specular_map(specular, [(0.25, hazard), (0.1, dirt), (0.02, groove), (1.0, strip)])


def _polar(size, extent):
    """Radius (0 at the centre, 1 at `extent` pixels) and angle of every pixel."""
    c = size / 2.0
    radius, angle = [], []
    for y in range(size):
        dy = y + 0.5 - c
        for x in range(size):
            dx = x + 0.5 - c
            radius.append(math.hypot(dx, dy) / extent)
            angle.append(math.atan2(dy, dx))
    return radius, angle


def _band(radius, r0, r1, soft):
    """1 between radii r0 and r1, fading over `soft` outside."""
    out = []
    for r in radius:
        d = max(r0 - r, r - r1)
        out.append(1.0 if d <= 0 else max(0.0, 1.0 - d / soft))
    return out


def pad(size=512):
    """Top view of a corner beacon pad: metal disc with radial plates, a blue
    light ring round the emitter and a hazard ring at the edge."""
    rng = random.Random(505)
    radius, angle = _polar(size, size / 2.0)
    base = fld.fbm(size, size, 4, 3, rng)
    metal = Layer.tinted(base, (0.26, 0.27, 0.30), (0.36, 0.37, 0.40))
    f = lambda values: fld.Field(size, size, values)
    light_ring = f(_band(radius, 0.30, 0.37, 0.03))
    dark_ring = f(_band(radius, 0.22, 0.42, 0.02))
    hazard = f([m * (1.0 if (a * 16 / math.pi) % 2 < 1 else 0.0)
                for m, a in zip(_band(radius, 0.84, 0.92, 0.01), angle)])
    hazard_band = f(_band(radius, 0.84, 0.92, 0.01))
    rim = f(_band(radius, 0.93, 2.0, 0.01))
    # Eight radial joints between the deck plates.
    joints = f([max(0.0, 1.0 - abs(((a + math.pi / 8) % (math.pi / 4)) - math.pi / 8) * r * size / 2 / 3.0)
                if 0.42 < r < 0.84 else 0.0 for r, a in zip(radius, angle)])
    bolts = constant(size, size, 0.0)
    c = size / 2.0
    motifs.bolt_heads(bolts, [(c + 0.63 * c * math.cos(k * math.pi / 4 + math.pi / 8),
                               c + 0.63 * c * math.sin(k * math.pi / 4 + math.pi / 8)) for k in range(8)], 9.0)
    dirt = motifs.grime(size, size, rng, 3, 0.5, 0.8)
    metal.blend(dark_ring, (0.07, 0.08, 0.1), 1.0)
    metal.blend(hazard_band, (0.08, 0.08, 0.08), 1.0)
    metal.blend(hazard, (0.85, 0.65, 0.12), 0.9)
    metal.blend(rim, (0.18, 0.19, 0.21), 1.0)
    metal.blend(joints, (0.1, 0.1, 0.12), 0.8)
    metal.blend(bolts, (0.6, 0.62, 0.65), 0.8)
    metal.blend(dirt, (0.25, 0.2, 0.13), 0.5)
    metal.blend(light_ring, (0.45, 0.7, 1.0), 1.0)
    return metal.image(), specular_map(base.map(lambda v: 0.45 + 0.15 * v), [(0.15, dirt), (1.0, light_ring)])


def hatch(size=256):
    """Top view of a spawn hatch: two door leaves with red warning chevrons
    pointing along +v (the builder turns +v towards the arena's centre)."""
    rng = random.Random(606)
    base = fld.fbm(size, size, 4, 3, rng)
    metal = Layer.tinted(base, (0.2, 0.2, 0.22), (0.29, 0.29, 0.31))
    c = size / 2.0
    door_seam = fld.from_rows(size, size, lambda y: [max(0.0, 1.0 - abs(x + 0.5 - c) / 2.5) for x in range(size)])

    def chevron_row(y):
        row = []
        for x in range(size):
            # The tips lead towards the image top (+v).
            t = (y - abs(x + 0.5 - c) * 0.8) % 56
            inside = abs(x + 0.5 - c) < 70 and 40 < y < 216
            row.append(1.0 if inside and t < 22 else 0.0)
        return row

    chevrons = fld.from_rows(size, size, chevron_row)
    radius, _ = _polar(size, c)
    rim = fld.Field(size, size, _band(radius, 0.88, 2.0, 0.02))
    lights = constant(size, size, 0.0)
    motifs.bolt_heads(lights, [(c + 0.78 * c * math.cos(k * math.pi / 4), c + 0.78 * c * math.sin(k * math.pi / 4))
                               for k in range(8)], 7.0, head=1.0, rim=0.5)
    dirt = motifs.grime(size, size, rng, 3, 0.5, 0.8)
    metal.blend(chevrons, (0.75, 0.16, 0.08), 0.9)
    metal.blend(door_seam, (0.05, 0.05, 0.05), 1.0)
    metal.blend(rim, (0.12, 0.12, 0.13), 1.0)
    metal.blend(dirt, (0.24, 0.19, 0.12), 0.5)
    metal.blend(lights, (1.0, 0.35, 0.2), 1.0)
    return metal.image(), specular_map(base.map(lambda v: 0.4 + 0.1 * v), [(0.1, dirt), (0.9, lights)])


def glow(size=64, colour=(0.7, 0.88, 1.0), edge=(0.35, 0.6, 1.0)):
    """A lamp lens: bright in the middle, its own colour at the border."""
    radius, _ = _polar(size, size / 2.0)
    t = fld.Field(size, size, [min(1.0, r) ** 2 for r in radius])
    light = Layer.tinted(t, colour, edge)
    return light.image(), grey_image(constant(size, size, 0.3))
