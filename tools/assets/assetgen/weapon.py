"""The laser pistol, held in first person and shown enlarged as the ammo
pickup. Local -z is forward, +x right, +y up. The game puts the origin 0.15 to
the right of and about 0.18 below the eye, at the eye's own depth, so
everything lies well in front of the origin (the near plane is 0.1) and the
muzzle ends just short of where the shots start, 0.8 ahead."""

import math

from . import geometry as geo
from . import vec
from . import weapon_textures as tex
from .mesh import MeshObject
from .objfile import Material

TEXTURES = {"gunmetal": tex.gunmetal, "accent": tex.accent, "grip": tex.grip, "energy": tex.energy}
GRIP_TILT = math.radians(16)  # the grip leans back towards the hand


def materials():
    def m(name, stem, shininess):
        return Material(name, f"{stem}_diffuse.png", f"{stem}_specular.png", shininess)

    return [m("Body", "gunmetal", 64.0), m("Accent", "accent", 32.0), m("Grip", "grip", 8.0),
            m("Glow", "energy", 4.0)]


def _chamfered(x0, x1, y0, y1, top, bottom):
    """Outline of a bar with cut corners: `top` and `bottom` are the cut sizes."""
    return [(x0 + bottom, y0), (x1 - bottom, y0), (x1, y0 + bottom), (x1, y1 - top), (x1 - top, y1),
            (x0 + top, y1), (x0, y1 - top), (x0, y0 + bottom)]


def _circle(radius, cy, sides=12):
    return [(radius * math.cos(2 * math.pi * k / sides), cy + radius * math.sin(2 * math.pi * k / sides))
            for k in range(sides)]


def _bar(obj, material, x0, x1, y0, y1, z0, z1):
    geo.prism(obj, material, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)], z0, z1, tex.WEAPON_TILE)


def _barrel(obj):
    geo.prism(obj, "Body", _circle(0.017, 0.012), -0.64, -0.725, tex.WEAPON_TILE, smooth=True, caps=(False, False))
    geo.prism(obj, "Glow", _circle(0.021, 0.012), -0.72, -0.745, tex.WEAPON_TILE, smooth=True)
    for z in (-0.66, -0.685):
        geo.prism(obj, "Glow", _circle(0.025, 0.012), z, z - 0.01, tex.WEAPON_TILE, smooth=True)


def _slide(obj):
    geo.prism(obj, "Body", _chamfered(-0.032, 0.032, -0.025, 0.055, 0.012, 0.005), -0.14, -0.6, tex.WEAPON_TILE)
    geo.prism(obj, "Accent", _chamfered(-0.037, 0.037, -0.032, 0.061, 0.014, 0.006), -0.56, -0.64,
              tex.WEAPON_TILE)
    # Energy strips: along both flanks and down the top, proud of the surface by a hair.
    for x0, x1 in ((-0.0335, -0.031), (0.031, 0.0335)):
        _bar(obj, "Glow", x0, x1, 0.012, 0.024, -0.22, -0.54)
    _bar(obj, "Glow", -0.006, 0.006, 0.054, 0.0565, -0.24, -0.5)
    for x0, x1 in ((-0.019, -0.008), (0.008, 0.019)):
        _bar(obj, "Body", x0, x1, 0.05, 0.073, -0.145, -0.165)
    _bar(obj, "Accent", -0.004, 0.004, 0.058, 0.075, -0.57, -0.585)


def _underside(obj):
    _bar(obj, "Accent", -0.024, 0.024, -0.058, -0.02, -0.36, -0.56)
    for x0, x1 in ((-0.0255, -0.023), (0.023, 0.0255)):
        _bar(obj, "Glow", x0, x1, -0.048, -0.036, -0.39, -0.53)
    _bar(obj, "Body", -0.008, 0.008, -0.077, -0.067, -0.2, -0.345)
    _bar(obj, "Body", -0.008, 0.008, -0.077, -0.02, -0.335, -0.35)
    _bar(obj, "Accent", -0.005, 0.005, -0.06, -0.02, -0.285, -0.296)


def _grip(obj):
    """A bar leaning back from under the slide: built along +z, then turned so
    its length runs down and back."""
    top = (0.0, -0.01, -0.25)

    def place(p, n):
        turn = lambda a: vec.rotate_x(a, math.pi / 2 - GRIP_TILT)
        return vec.add(turn(p), top), turn(n)

    section = _chamfered(-0.026, 0.026, 0.0, 0.078, 0.01, 0.01)
    geo.prism(obj, "Grip", section, 0.0, 0.16, tex.WEAPON_TILE, transform=place)
    geo.prism(obj, "Accent", _chamfered(-0.028, 0.028, -0.004, 0.082, 0.01, 0.01), 0.155, 0.175,
              tex.WEAPON_TILE, transform=place)


def objects():
    obj = MeshObject("Pistol")
    _slide(obj)
    _barrel(obj)
    _underside(obj)
    _grip(obj)
    return [obj]
