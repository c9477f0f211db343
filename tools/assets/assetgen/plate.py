"""The enemy plate: a flying saucer about 0.75 in radius whose body is centred
at local y = 0.5, so that at the game's scale of 2 it sits where the shot test
puts the enemy's centre (height 1). Local +z is its heading: the glowing eye
slit in the dome looks that way; orange lights ring the rim, set in a band
of light of its own that the bloom spreads into a halo."""

import math

from . import geometry as geo
from . import plate_textures as tex
from .mesh import MeshObject
from .objfile import Material

SEGMENTS = 32
TEXTURES = {"hull": tex.hull, "dome": tex.dome, "eye": tex.eye_glow, "edge": tex.edge_glow}
RIM_LIGHT_EVERY = 4  # one lit segment in four round the rim

UNDERSIDE = [(0.0, 0.33), (0.14, 0.335), (0.28, 0.35), (0.45, 0.385), (0.6, 0.43), (0.7, 0.46), (0.75, 0.48)]
RIM = [(0.75, 0.48), (0.75, 0.56)]
TOP = [(0.75, 0.56), (0.7, 0.58), (0.56, 0.605), (0.4, 0.627), (0.28, 0.64)]
# Light of their own (the material's Ke, times its texture): the hull a
# little, so a plate in shadow still reads; the edge band and the lights past
# white, where the bloom takes them.
HULL_GLOW = (0.5, 0.5, 0.5)
EDGE_GLOW = (2.5, 2.5, 2.5)
LIGHT_GLOW = (5.0, 5.0, 5.0)
DOME = [(0.28, 0.64), (0.265, 0.68), (0.235, 0.725), (0.18, 0.77), (0.1, 0.8), (0.0, 0.812)]


def materials():
    def m(name, stem, shininess, emission=(0.0, 0.0, 0.0)):
        return Material(name, f"{stem}_diffuse.png", f"{stem}_specular.png", shininess, emission=emission)

    return [m("Hull", "hull", 48.0, HULL_GLOW), m("Dome", "dome", 96.0), m("Light", "eye", 4.0, LIGHT_GLOW),
            m("Edge", "edge", 4.0, EDGE_GLOW)]


def _hull_uv(profile, v_range):
    """Maps a profile part onto its v range in the hull texture, eight panels round."""
    total = sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(profile, profile[1:]))

    def uv(turn, arc, p):
        return (turn * tex.HULL_PANELS, v_range[0] + (v_range[1] - v_range[0]) * arc / total)

    return uv


def _eye_segment(j):
    """Dome segments that face +z: the lathe's segment j spans angles j..j+1
    times 2 pi / SEGMENTS, measured from +z towards +x."""
    centre = (j + 0.5) / SEGMENTS
    return min(centre, 1.0 - centre) < 0.09


def objects():
    obj = MeshObject("Saucer")
    # Segment boundaries fall on +z, so the eye spans as many segments on
    # either side of the heading.
    geo.lathe(obj, "Hull", UNDERSIDE, SEGMENTS, _hull_uv(UNDERSIDE, tex.UNDERSIDE_V))
    rim_light = lambda i, j: "Light" if j % RIM_LIGHT_EVERY == 0 else "Edge"
    geo.lathe(obj, rim_light, RIM, SEGMENTS, _hull_uv(RIM, (0.0, 1.0)))
    geo.lathe(obj, "Hull", TOP, SEGMENTS, _hull_uv(TOP, tex.TOP_V))
    eye = lambda i, j: "Light" if i in (1, 2) and _eye_segment(j) else "Dome"
    geo.lathe(obj, eye, DOME, SEGMENTS, lambda turn, arc, p: (turn * 4, arc * 4))
    return [obj]
