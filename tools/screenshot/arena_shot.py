"""Screenshot of the running game: starts the game binary at 1280 x 720 in a
scratch working directory under the current X display, lets it draw for a
few seconds, reads the window's pixels from the X server and writes a PNG.

    xvfb-run -a -s "-screen 0 1920x1080x24" \\
        python3 tools/screenshot/arena_shot.py build/mudfray docs/arena.png
"""

import ctypes
import os
import struct
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import game_harness as h  # noqa: E402

WIDTH, HEIGHT = 1280, 720
SETTLE_SECONDS = 2.0  # drawing time after the first frame report, so the picture is steady
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    # Only the leading fields of Xlib's XImage are read.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def grab_window(window_id):
    """The window's pixels as RGB rows, top row first."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    image = x11.XGetImage(display, int(window_id), 0, 0, WIDTH, HEIGHT, ALL_PLANES, Z_PIXMAP)
    if not image:
        raise RuntimeError("XGetImage failed")
    img = image.contents
    if img.bits_per_pixel != 32:
        raise RuntimeError(f"unexpected {img.bits_per_pixel} bits per pixel")
    raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
    rows = []
    for y in range(img.height):
        line = raw[y * img.bytes_per_line:y * img.bytes_per_line + 4 * img.width]
        rgb = bytearray(3 * img.width)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]  # BGRX in memory
        rows.append(bytes(rgb))
    x11.XCloseDisplay(display)
    return rows


def write_png(path, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", len(rows[0]) // 3, len(rows), 8, 2, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


def main(binary, output):
    with h.WorkDir(config=h.small_config(width=WIDTH, height=HEIGHT)) as work:
        game = h.Game(binary, work.path)
        try:
            if not game.wait_for_window(timeout=180):
                raise RuntimeError("no game window:\n" + game.output())
            if not game.wait_for_line(lambda line: line.endswith("ms/frame"), timeout=180):
                raise RuntimeError("the game does not draw:\n" + game.output())
            time.sleep(SETTLE_SECONDS)
            if game.proc.poll() is not None:
                raise RuntimeError("the game ended:\n" + game.output())
            rows = grab_window(game.window)
        finally:
            game.kill()
    write_png(output, rows)
    print(f"wrote {output}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
