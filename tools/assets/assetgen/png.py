"""Minimal PNG encoder: 8-bit grey, RGB or RGBA, no ancillary chunks (no time
stamps), so the same pixels always give the same bytes."""

import struct
import zlib

_COLOUR_TYPES = {1: 0, 3: 2, 4: 6}  # channels -> PNG colour type
_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filter_sub(row, bpp):
    return row[:bpp] + bytes([(a - b) & 0xFF for a, b in zip(row[bpp:], row)])


def _filter_up(row, prev):
    return bytes([(a - b) & 0xFF for a, b in zip(row, prev)])


def _filter_average(row, prev, bpp):
    left = bytes(bpp) + row[:-bpp]
    return bytes([(r - ((a + b) >> 1)) & 0xFF for r, a, b in zip(row, left, prev)])


# The usual heuristic picks the filter whose residuals, read as signed bytes,
# have the smallest sum; this table turns each byte into that magnitude.
_MAGNITUDE = bytes(b if b < 128 else 256 - b for b in range(256))


def _cost(filtered):
    return sum(filtered.translate(_MAGNITUDE))


def _filtered_rows(pixels, width, height, channels):
    stride = width * channels
    prev = bytes(stride)
    out = bytearray()
    for y in range(height):
        row = pixels[y * stride:(y + 1) * stride]
        candidates = [(0, row), (1, _filter_sub(row, channels)), (2, _filter_up(row, prev))]
        if y > 0:
            candidates.append((3, _filter_average(row, prev, channels)))
        kind, data = min(candidates, key=lambda c: _cost(c[1]))
        out.append(kind)
        out += data
        prev = row
    return bytes(out)


def encode_png(width, height, channels, pixels):
    """pixels: bytes, rows top to bottom, `channels` bytes per pixel."""
    if channels not in _COLOUR_TYPES:
        raise ValueError("PNG channels must be 1, 3 or 4")
    if len(pixels) != width * height * channels:
        raise ValueError("pixel data does not match the image size")
    header = struct.pack(">IIBBBBB", width, height, 8, _COLOUR_TYPES[channels], 0, 0, 0)
    # zlib's default level: the best levels take ten times longer for a few
    # per cent, and the asset tree is well inside its size budget.
    data = zlib.compress(_filtered_rows(bytes(pixels), width, height, channels), 6)
    return _SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) + _chunk(b"IEND", b"")


def write_png(path, width, height, channels, pixels):
    with open(path, "wb") as f:
        f.write(encode_png(width, height, channels, pixels))
