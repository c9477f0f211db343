"""Renders quick previews of the generated models without a GPU: a tiny
software rasteriser with the game's camera (45 degrees, 16:9, near 0.1), its
sun and blue corner lights. For eyeballing the assets, not for tests.

    python3 tools/assets/preview.py [--assets DIR] [--out DIR]
"""

import argparse
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import vec  # noqa: E402
from assetgen.png import write_png  # noqa: E402

SUN_DIR = vec.normalize((-2.0, -5.0, -5.0))
POINT_LIGHTS = [(-28.5, 1.0, -28.5), (-28.5, 1.0, 28.5), (28.5, 1.0, -28.5), (28.5, 1.0, 28.5)]


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, _, colour, _, _, _ = struct.unpack(">IIBBBBB", body)
            channels = {0: 1, 2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                row[i] = (row[i] + a) & 255
            elif f == 2:
                row[i] = (row[i] + b) & 255
            elif f == 3:
                row[i] = (row[i] + ((a + b) >> 1)) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else (b if pb <= pc else c))) & 255
        rows.append(bytes(row))
        prev = row
    return width, height, channels, rows


class Model:
    def __init__(self, path):
        folder = os.path.dirname(path)
        v, vt, vn, self.faces, material = [], [], [], [], None
        mtl = {}
        for line in open(path):
            p = line.split()
            if not p:
                continue
            if p[0] == "mtllib":
                mtl = self._materials(os.path.join(folder, p[1]))
            elif p[0] == "v":
                v.append(tuple(map(float, p[1:4])))
            elif p[0] == "vt":
                vt.append((float(p[1]), 1.0 - float(p[2])))  # as the game's loader flips them
            elif p[0] == "vn":
                vn.append(tuple(map(float, p[1:4])))
            elif p[0] == "usemtl":
                material = mtl[p[1]]
            elif p[0] == "f":
                corners = []
                for ref in p[1:]:
                    a, b, c = (int(k) for k in ref.split("/"))
                    corners.append((v[a - 1], vt[b - 1], vn[c - 1]))
                self.faces.append((corners, material))

    @staticmethod
    def empty():
        m = Model.__new__(Model)
        m.faces = []
        return m

    @staticmethod
    def _materials(path):
        out, name = {}, None
        folder = os.path.dirname(path)
        for line in open(path):
            p = line.split()
            if p and p[0] == "newmtl":
                name = p[1]
            elif p and p[0] == "map_Kd":
                out[name] = read_png(os.path.join(folder, p[1]))
        return out


def sample(tex, u, v):
    w, h, ch, rows = tex
    x = int((u % 1.0) * w) % w
    y = int((v % 1.0) * h) % h
    row = rows[y]
    i = x * ch
    if ch == 1:
        return (row[i] / 255.0,) * 3
    return (row[i] / 255.0, row[i + 1] / 255.0, row[i + 2] / 255.0)


def shade(albedo, n, p, glow):
    light = 0.22 + 0.8 * max(0.0, -vec.dot(n, SUN_DIR))
    blue = 0.0
    for q in POINT_LIGHTS:
        d = vec.sub(q, p)
        dist = vec.length(d)
        lam = max(0.0, vec.dot(n, vec.scale(d, 1.0 / dist))) if dist > 0 else 1.0
        blue += lam / (1.0 + dist + 1.9 * dist * dist) * 8.0
    k = 1.6 if glow else 1.0
    return (albedo[0] * light * k, albedo[1] * (light + 0.2 * blue) * k, albedo[2] * (light + 0.8 * blue) * k)


class Camera:
    def __init__(self, eye, target, width, height):
        self.eye, self.width, self.height = eye, width, height
        self.f = vec.normalize(vec.sub(target, eye))
        self.r = vec.normalize(vec.cross(self.f, (0.0, 1.0, 0.0)))
        self.u = vec.cross(self.r, self.f)
        self.t = math.tan(math.radians(22.5))

    def view(self, p):
        d = vec.sub(p, self.eye)
        return (vec.dot(d, self.r), vec.dot(d, self.u), vec.dot(d, self.f))

    def screen(self, c):
        x = c[0] / (c[2] * self.t * 16 / 9)
        y = c[1] / (c[2] * self.t)
        return ((x + 1) * 0.5 * self.width, (1 - y) * 0.5 * self.height)


def clip_near(poly, near=0.1):
    out = []
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        ina, inb = a[0][2] >= near, b[0][2] >= near
        if ina:
            out.append(a)
        if ina != inb:
            t = (near - a[0][2]) / (b[0][2] - a[0][2])
            out.append(tuple(tuple(x + (y - x) * t for x, y in zip(pa, pb)) for pa, pb in zip(a, b)))
    return out


def render(camera, placed, background=(0.0, 0.0, 0.02)):
    w, h = camera.width, camera.height
    colour = [background] * (w * h)
    depth = [1e30] * (w * h)
    for model, transform, glow in placed:
        for corners, tex in model.faces:
            world = [transform(p, n) for p, _, n in corners]
            poly = [(camera.view(wp), (uv[0], uv[1]), wn, wp) for (wp, wn), (_, uv, _) in zip(world, corners)]
            poly = clip_near(poly)
            for k in range(1, len(poly) - 1):
                _raster(camera, (poly[0], poly[k], poly[k + 1]), tex, glow, colour, depth)
    pixels = bytearray()
    for c in colour:
        pixels += bytes(min(255, int(255 * (x / (1 + x)) * 1.6)) for x in c)
    return pixels


def _raster(camera, tri, tex, glow, colour, depth):
    w, h = camera.width, camera.height
    s = [camera.screen(c[0]) for c in tri]
    area = (s[1][0] - s[0][0]) * (s[2][1] - s[0][1]) - (s[2][0] - s[0][0]) * (s[1][1] - s[0][1])
    if area >= 0:  # screen y runs down, so counter-clockwise fronts have negative area
        return
    x0, x1 = max(0, int(min(p[0] for p in s))), min(w - 1, int(max(p[0] for p in s)) + 1)
    y0, y1 = max(0, int(min(p[1] for p in s))), min(h - 1, int(max(p[1] for p in s)) + 1)
    inv_z = [1.0 / c[0][2] for c in tri]
    for y in range(y0, y1 + 1):
        py = y + 0.5
        for x in range(x0, x1 + 1):
            px = x + 0.5
            b0 = ((s[1][0] - px) * (s[2][1] - py) - (s[2][0] - px) * (s[1][1] - py)) / area
            b1 = ((s[2][0] - px) * (s[0][1] - py) - (s[0][0] - px) * (s[2][1] - py)) / area
            b2 = 1.0 - b0 - b1
            if b0 < 0 or b1 < 0 or b2 < 0:
                continue
            wz = b0 * inv_z[0] + b1 * inv_z[1] + b2 * inv_z[2]
            z = 1.0 / wz
            i = y * w + x
            if z >= depth[i]:
                continue
            depth[i] = z
            k = (b0 * inv_z[0] * z, b1 * inv_z[1] * z, b2 * inv_z[2] * z)
            u = sum(k[j] * tri[j][1][0] for j in range(3))
            v = sum(k[j] * tri[j][1][1] for j in range(3))
            n = vec.normalize(tuple(sum(k[j] * tri[j][2][a] for j in range(3)) for a in range(3)))
            p = tuple(sum(k[j] * tri[j][3][a] for j in range(3)) for a in range(3))
            albedo = sample(tex, u, v) if tex else (0.8, 0.8, 0.8)
            colour[i] = shade(albedo, n, p, glow)


def placement(position, yaw=0.0, scale=1.0, pitch=0.0):
    def transform(p, n):
        q = vec.rotate_y(vec.rotate_x(vec.scale(p, scale), pitch), yaw)
        return vec.add(q, position), vec.rotate_y(vec.rotate_x(n, pitch), yaw)

    return transform


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(root, "src", "Assets"))
    ap.add_argument("--out", default=".")
    ap.add_argument("--width", type=int, default=480)
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    obj = os.path.join(args.assets, "Objects")

    def load(*parts):
        path = os.path.join(obj, *parts)
        return Model(path) if os.path.exists(path) else Model.empty()

    arena = load("Arena", "Arena1.obj")
    weapon = load("Waffe", "Waffe.obj")
    plate = load("Plate", "Plate.obj")
    w = args.width
    h = w * 9 // 16
    eye = (0.0, 2.0, 6.0)
    gun = placement((eye[0] + 0.15, 1.82, eye[2]))
    shots = {
        "first_person": (Camera(eye, (0.0, 2.0, -10.0), w, h),
                         [(arena, placement((0, 0, 0)), False), (weapon, gun, False),
                          (plate, placement((0.0, 0.0, -6.0), yaw=0.0, scale=2.0), False)]),
        "overview": (Camera((40.0, 45.0, 55.0), (0.0, 0.0, 0.0), w, h), [(arena, placement((0, 0, 0)), False)]),
        "corner": (Camera((22.0, 2.0, 22.0), (28.5, 1.0, 28.5), w, h),
                   [(arena, placement((0, 0, 0)), False),
                    (weapon, placement((28.5, 1.25, 28.5), yaw=0.7, scale=2.5), True)]),
        "plate": (Camera((0.0, 2.0, 4.5), (0.0, 0.9, 0.0), w, h),
                  [(plate, placement((0.0, 0.0, 0.0), yaw=0.5, scale=2.0), False)]),
        "weapon": (Camera((-0.5, 0.25, -0.9), (0.0, 0.0, -0.4), w, h), [(weapon, placement((0, 0, 0)), False)]),
    }
    for name, (camera, placed) in shots.items():
        if args.only and name not in args.only.split(","):
            continue
        write_png(os.path.join(args.out, f"{name}.png"), w, h, 3, render(camera, placed))
        print(name)


if __name__ == "__main__":
    main()
