"""Shape builders that add faces to a MeshObject: tessellated rectangles and
boxes with texture coordinates in world units, surfaces of revolution and
extruded outlines. Every face carries normals and texture coordinates."""

import math

from . import vec
from .mesh import Corner

UP = (0.0, 1.0, 0.0)


def rectangle(obj, material, origin, right, up, size_u, size_v, cells, uv_scale, uv_offset=(0.0, 0.0)):
    """A flat rectangle from `origin` spanning size_u along the unit vector
    `right` and size_v along `up`, facing cross(right, up). It is split into
    cells of about `cells` units so per-vertex lighting still sees the lights;
    texture coordinates are (offset + distance) / uv_scale along each axis."""
    normal = vec.normalize(vec.cross(right, up))
    nu = max(1, int(math.ceil(size_u / cells - 1e-9)))
    nv = max(1, int(math.ceil(size_v / cells - 1e-9)))

    def corner(i, j):
        s, t = size_u * i / nu, size_v * j / nv
        p = vec.add(origin, vec.add(vec.scale(right, s), vec.scale(up, t)))
        uv = ((uv_offset[0] + s) / uv_scale[0], (uv_offset[1] + t) / uv_scale[1])
        return Corner(p, normal, uv)

    for j in range(nv):
        for i in range(nu):
            quad = [corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)]
            obj.add_polygon(material, quad, normal)


def side_face(obj, material, lo, hi, normal, cells, uv_scale, y_range=None):
    """One vertical side of the box lo..hi whose outside is `normal` (an axis
    direction, pointing in or out); u runs left to right as seen from the side
    the normal points to, v runs up from y_range[0]."""
    y0, y1 = y_range if y_range else (lo[1], hi[1])
    right = vec.cross(UP, normal)
    # The plane sits on the box side the normal points to, or the opposite side
    # for inward-facing walls (a negative normal component picks the low side).
    axis = 0 if normal[0] != 0 else 2
    plane = hi[axis] if normal[axis] > 0 else lo[axis]
    start = [0.0, y0, 0.0]
    start[axis] = plane
    other = 2 - axis
    start[other] = lo[other] if right[other] > 0 else hi[other]
    width = hi[other] - lo[other]
    rectangle(obj, material, tuple(start), right, UP, width, y1 - y0, cells, uv_scale, (0.0, y0))


def top_face(obj, material, lo, hi, y, cells, uv_scale, facing_up=True):
    """A horizontal rectangle at height y over the x and z range of lo..hi; the
    texture is laid out in world x and z so neighbouring pieces line up."""
    right, up = ((1.0, 0.0, 0.0), (0.0, 0.0, -1.0)) if facing_up else ((1.0, 0.0, 0.0), (0.0, 0.0, 1.0))
    origin = (lo[0], y, hi[2] if facing_up else lo[2])
    offset = (lo[0], -hi[2] if facing_up else lo[2])
    rectangle(obj, material, origin, right, up, hi[0] - lo[0], hi[2] - lo[2], cells, uv_scale, offset)


def _profile_normals(profile):
    """Outward normals of a revolution profile [(r, y)] traced from the bottom
    of the axis round to the top: each segment's normal is (dy, -dr); a point
    takes the mean of its segments, and points on the axis point straight along it."""
    seg = []
    for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
        n = vec.normalize((y1 - y0, -(r1 - r0), 0.0))
        seg.append((n[0], n[1]))
    normals = []
    for i, (r, _) in enumerate(profile):
        parts = [seg[k] for k in (i - 1, i) if 0 <= k < len(seg)]
        n = vec.normalize((sum(p[0] for p in parts), sum(p[1] for p in parts), 0.0))
        if r == 0.0:
            n = (0.0, 1.0 if n[1] >= 0 else -1.0, 0.0)
        normals.append((n[0], n[1]))
    return normals


def lathe(obj, material, profile, segments, uv_fn, centre=(0.0, 0.0, 0.0), phase=0.0):
    """Revolves a smooth profile [(r, y)] about the vertical axis through
    `centre`. uv_fn(turn_fraction, arc_length, position) gives the texture
    coordinate; start a new call for a hard edge. `material` is a name or a
    function (profile step, segment) -> name, for lights set into a surface."""
    pick = material if callable(material) else (lambda i, j: material)
    normals = _profile_normals(profile)
    arcs = [0.0]
    for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
        arcs.append(arcs[-1] + math.hypot(r1 - r0, y1 - y0))

    def corner(i, j):
        a = phase + 2.0 * math.pi * j / segments
        r, y = profile[i]
        nr, ny = normals[i]
        p = (centre[0] + r * math.sin(a), centre[1] + y, centre[2] + r * math.cos(a))
        n = (nr * math.sin(a), ny, nr * math.cos(a))
        return Corner(p, n, uv_fn(j / segments, arcs[i], p))

    for i in range(len(profile) - 1):
        for j in range(segments):
            a, b, c, d = corner(i, j), corner(i, j + 1), corner(i + 1, j + 1), corner(i + 1, j)
            facing = vec.normalize(vec.add(vec.add(a.normal, b.normal), vec.add(c.normal, d.normal)))
            for tri in ([a, b, c], [a, c, d]):
                if _area(tri) > 1e-12:
                    obj.add_triangle(pick(i, j), tri, facing)


def _area(tri):
    a, b, c = (k.position for k in tri)
    return vec.length(vec.cross(vec.sub(b, a), vec.sub(c, a)))


def box_uv(p, n, scale, offset=(0.0, 0.0)):
    """Texture coordinates by projection along the normal's main axis, in world
    units divided by `scale`; keeps the texel size the same on every side."""
    ax = max(range(3), key=lambda k: abs(n[k]))
    if ax == 0:
        u, v = (-p[2] if n[0] > 0 else p[2]), p[1]
    elif ax == 1:
        u, v = p[0], (-p[2] if n[1] > 0 else p[2])
    else:
        u, v = (p[0] if n[2] > 0 else -p[0]), p[1]
    return (offset[0] + u / scale, offset[1] + v / scale)


def prism(obj, material, outline, z0, z1, uv_scale, smooth=False, caps=(True, True), transform=None,
          uv_offset=(0.0, 0.0)):
    """Extrudes a convex outline [(x, y)] (any winding) from z0 to z1. Sides are
    flat-shaded unless `smooth`, which bends normals round the outline's centre
    (a cylinder). `transform` maps (position, normal) before texturing, so a
    part can be tilted or moved while its texture keeps the world scale."""
    place = transform or (lambda p, n: (p, n))
    cx = sum(p[0] for p in outline) / len(outline)
    cy = sum(p[1] for p in outline) / len(outline)

    def corner(p, n):
        p, n = place(p, n)
        return Corner(p, n, box_uv(p, n, uv_scale, uv_offset))

    for k in range(len(outline)):
        (xa, ya), (xb, yb) = outline[k], outline[(k + 1) % len(outline)]
        edge_n = vec.normalize((yb - ya, -(xb - xa), 0.0))
        if vec.dot(edge_n, ((xa + xb) / 2 - cx, (ya + yb) / 2 - cy, 0.0)) < 0:
            edge_n = vec.scale(edge_n, -1.0)
        na = vec.normalize((xa - cx, ya - cy, 0.0)) if smooth else edge_n
        nb = vec.normalize((xb - cx, yb - cy, 0.0)) if smooth else edge_n
        quad = [corner((xa, ya, z0), na), corner((xb, yb, z0), nb), corner((xb, yb, z1), nb),
                corner((xa, ya, z1), na)]
        _, facing = place((0.0, 0.0, 0.0), edge_n)
        obj.add_polygon(material, quad, facing)
    for z, wanted, enabled in ((z0, -1.0 if z0 < z1 else 1.0, caps[0]), (z1, 1.0 if z0 < z1 else -1.0, caps[1])):
        if enabled:
            n = (0.0, 0.0, wanted)
            cap = [corner((x, y, z), n) for x, y in outline]
            obj.add_polygon(material, cap, place((0.0, 0.0, 0.0), n)[1])
