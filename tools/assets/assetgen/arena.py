"""The arena model: deck floor at y = 0, walls standing at x, z = +-34 facing
inwards, the four obstacle blocks exactly where the game's collision boxes are,
a blue beacon pad under each corner light and a hatch at each spawn point."""

import math

from . import arena_textures as tex
from . import geometry as geo
from . import vec
from .mesh import MeshObject
from .objfile import Material

HALF = 34.0           # walls stand at +-34
WALL_HEIGHT = 20.0
WALL_THICKNESS = 1.0  # solid walls, so they cast shadows however the light pass culls
TRIM_HEIGHT = 1.0
BLOCK_HEIGHT = 20.0

# Obstacle blocks: (centre x, centre z, x extent, z extent), as the game's collision boxes.
BLOCKS = [
    (-15.0, -14.2, 20.5, 21.0),
    (13.7, -14.5, 20.5, 20.5),
    (13.5, 14.5, 20.5, 20.5),
    (-18.5, 14.6, 13.4, 21.0),
]
LIGHTS = [(-28.5, -28.5), (-28.5, 28.5), (28.5, -28.5), (28.5, 28.5)]  # the blue point lights, at height 1
SPAWNS = [(0.0, 28.5), (28.5, 0.0), (0.0, -28.5), (-28.5, 0.0)]

BEACON_RADIUS = 1.6
HATCH_RADIUS = 2.0

TEXTURES = {
    "floor": tex.floor, "wall": tex.wall, "block": tex.block, "trim": tex.trim,
    "beacon": tex.pad, "hatch": tex.hatch, "lamp": tex.glow,
}


def materials():
    def m(name, stem, shininess, specular=(0.5, 0.5, 0.5)):
        return Material(name, f"{stem}_diffuse.png", f"{stem}_specular.png", shininess, specular=specular)

    return [m("Floor", "floor", 24.0), m("Wall", "wall", 8.0), m("Block", "block", 32.0),
            m("Trim", "trim", 48.0), m("Beacon", "beacon", 48.0), m("Hatch", "hatch", 32.0),
            m("Lamp", "lamp", 8.0)]


def floor():
    obj = MeshObject("Floor")
    geo.top_face(obj, "Floor", (-HALF, 0.0, -HALF), (HALF, 0.0, HALF), 0.0, 4.0, (tex.FLOOR_TILE,) * 2)
    return obj


def _banded_side(obj, lo, hi, normal, main_material, cells, uv_scale):
    """A side with the glowing trim band at its foot and `main_material` above."""
    trim_scale = (tex.TRIM_SIZE[0], tex.TRIM_SIZE[1])
    geo.side_face(obj, "Trim", lo, hi, normal, cells, trim_scale, (0.0, TRIM_HEIGHT))
    geo.side_face(obj, main_material, lo, hi, normal, cells, uv_scale, (TRIM_HEIGHT, hi[1]))


def wall(name, axis, sign):
    """The wall on the `sign` side of `axis` (0 = x, 2 = z): its inner face at
    sign * 34 spans the arena, its slab reaches one unit outwards."""
    obj = MeshObject(name)
    inward = [0.0, 0.0, 0.0]
    inward[axis] = -sign
    inward = tuple(inward)
    other = 2 - axis
    inner_lo, inner_hi = [0.0, 0.0, 0.0], [0.0, WALL_HEIGHT, 0.0]
    inner_lo[other], inner_hi[other] = -HALF, HALF
    near, far = sign * HALF, sign * (HALF + WALL_THICKNESS)
    inner_lo[axis], inner_hi[axis] = min(near, far), max(near, far)
    _banded_side(obj, tuple(inner_lo), tuple(inner_hi), inward, "Wall", 4.0, (tex.WALL_TILE,) * 2)
    # The slab's outside, top and ends are never seen from inside; they only
    # close the solid for the shadow pass.
    slab_lo, slab_hi = list(inner_lo), list(inner_hi)
    slab_lo[other], slab_hi[other] = -HALF - WALL_THICKNESS, HALF + WALL_THICKNESS
    outward = vec.scale(inward, -1.0)
    geo.side_face(obj, "Wall", tuple(slab_lo), tuple(slab_hi), outward, 100.0, (tex.WALL_TILE,) * 2)
    geo.top_face(obj, "Wall", tuple(slab_lo), tuple(slab_hi), WALL_HEIGHT, 100.0, (tex.WALL_TILE,) * 2)
    return obj


def block(index, cx, cz, size_x, size_z):
    obj = MeshObject(f"Box{index}")
    lo = (cx - size_x / 2, 0.0, cz - size_z / 2)
    hi = (cx + size_x / 2, BLOCK_HEIGHT, cz + size_z / 2)
    for normal in ((1.0, 0.0, 0.0), (-1.0, 0.0, 0.0), (0.0, 0.0, 1.0), (0.0, 0.0, -1.0)):
        width = size_z if normal[0] else size_x
        # Whole panels across each side: stretch the 5-unit panel a little.
        panel = width / max(1, round(width / tex.BLOCK_TILE))
        _banded_side(obj, lo, hi, normal, "Block", panel, (panel, tex.BLOCK_TILE))
    geo.top_face(obj, "Block", lo, hi, BLOCK_HEIGHT, tex.BLOCK_TILE, (tex.BLOCK_TILE,) * 2)
    return obj


def _planar_uv(cx, cz, size, up_dir=(0.0, 0.0, -1.0)):
    """Top-down texture coordinates centred on (cx, cz); the texture's +v points
    along `up_dir` on the ground."""
    right = vec.cross(up_dir, geo.UP)

    def uv(turn, arc, p):
        d = (p[0] - cx, 0.0, p[2] - cz)
        return (0.5 + vec.dot(d, right) / size, 0.5 + vec.dot(d, up_dir) / size)

    return uv


def beacon(index, cx, cz):
    """A low pad with a glowing ring and a lamp post under a corner light."""
    obj = MeshObject(f"Beacon{index}")
    centre = (cx, 0.0, cz)
    size = 2 * BEACON_RADIUS
    top = _planar_uv(cx, cz, size)
    geo.lathe(obj, "Beacon", [(BEACON_RADIUS, 0.0), (1.5, 0.1)], 24, top, centre)
    geo.lathe(obj, "Beacon", [(1.5, 0.1), (0.0, 0.1)], 24, top, centre)

    def post_uv(turn, arc, p):
        # The post's sides borrow the pad's dark ring.
        a = 2 * math.pi * turn
        return (0.5 + 0.26 * 0.5 * math.sin(a), 0.5 + 0.26 * 0.5 * math.cos(a))

    geo.lathe(obj, "Beacon", [(0.25, 0.1), (0.25, 0.3)], 16, post_uv, centre)
    lens = [(0.25, 0.3), (0.21, 0.36), (0.12, 0.395), (0.0, 0.41)]
    geo.lathe(obj, "Lamp", lens, 16, lambda turn, arc, p: (0.5 + 0.5 * (p[0] - cx) / 0.25,
                                                          0.5 - 0.5 * (p[2] - cz) / 0.25), centre)
    return obj


def hatch(index, cx, cz):
    """An octagonal spawn hatch whose chevrons point to the arena's centre."""
    obj = MeshObject(f"Hatch{index}")
    inward = vec.normalize((-cx, 0.0, -cz))
    uv = _planar_uv(cx, cz, 2 * HATCH_RADIUS, inward)
    centre = (cx, 0.0, cz)
    phase = math.pi / 8
    geo.lathe(obj, "Hatch", [(HATCH_RADIUS, 0.0), (HATCH_RADIUS - 0.1, 0.05)], 8, uv, centre, phase)
    geo.lathe(obj, "Hatch", [(HATCH_RADIUS - 0.1, 0.05), (0.0, 0.05)], 8, uv, centre, phase)
    return obj


def objects():
    out = [floor()]
    out += [wall("Wall_PosX", 0, 1.0), wall("Wall_NegX", 0, -1.0), wall("Wall_PosZ", 2, 1.0),
            wall("Wall_NegZ", 2, -1.0)]
    out += [block(i + 1, *b) for i, b in enumerate(BLOCKS)]
    out += [beacon(i + 1, x, z) for i, (x, z) in enumerate(LIGHTS)]
    out += [hatch(i + 1, x, z) for i, (x, z) in enumerate(SPAWNS)]
    return out
