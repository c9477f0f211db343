#!/usr/bin/env python3
"""Compares two pictures of the same size (8-bit RGB or RGBA PNG files): per
channel, the mean difference and its 99th percentile and largest value, in
8-bit steps. With --side-by-side OUT, also writes the two next to each other
(the first on the left) as one PNG, cut to --crop X Y WIDTH HEIGHT when
given. Python's standard library only.

    python3 tools/pictures/compare_pictures.py a.png b.png [--side-by-side out.png [--crop 320 180 640 360]]
"""

import argparse
import struct
import sys
import zlib


def read_png(path):
    """The picture as (width, height, rows of RGB bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG file")
    pos, idat, width = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour not in (2, 6) or chunk[12] != 0:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
        elif kind == b"IDAT":
            idat += chunk
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - corner), 2, corner))[2]
                line[x] = (line[x] + nearest) & 255
        previous = line
        rgb = line if channels == 3 else bytearray(b for i, b in enumerate(line) if i % 4 != 3)
        rows.append(bytes(rgb))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def differences(first, second):
    """Per channel (r, g, b): (mean, 99th percentile, largest) of the differences."""
    counts = [[0] * 256 for _ in range(3)]
    for row_a, row_b in zip(first, second):
        for i, (a, b) in enumerate(zip(row_a, row_b)):
            counts[i % 3][abs(a - b)] += 1
    result = []
    for histogram in counts:
        total = sum(histogram)
        mean = sum(step * n for step, n in enumerate(histogram)) / total
        seen, percentile = 0, 0
        for step, n in enumerate(histogram):
            seen += n
            if seen >= 0.99 * total:
                percentile = step
                break
        largest = max(step for step, n in enumerate(histogram) if n)
        result.append((mean, percentile, largest))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("first")
    parser.add_argument("second")
    parser.add_argument("--side-by-side", metavar="OUT")
    parser.add_argument("--crop", nargs=4, type=int, metavar=("X", "Y", "WIDTH", "HEIGHT"))
    args = parser.parse_args()
    width, height, first = read_png(args.first)
    width_b, height_b, second = read_png(args.second)
    if (width, height) != (width_b, height_b):
        sys.exit(f"the pictures differ in size: {width}x{height} and {width_b}x{height_b}")
    for name, (mean, percentile, largest) in zip("rgb", differences(first, second)):
        print(f"{name}: mean {mean:.3f}, 99th percentile {percentile}, largest {largest} (8-bit steps)")
    if args.side_by_side:
        x, y, w, h = args.crop or (0, 0, width, height)
        rows = [a[3 * x:3 * (x + w)] + b[3 * x:3 * (x + w)] for a, b in zip(first[y:y + h], second[y:y + h])]
        write_png(args.side_by_side, 2 * w, h, rows)


if __name__ == "__main__":
    main()
