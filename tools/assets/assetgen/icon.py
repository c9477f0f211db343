"""The application icon: an enemy plate in an orange crosshair on a dark
disc, 256 x 256 RGBA. Shapes are signed distances, edges anti-aliased over
one pixel."""

import math

from .paint import Image

SIZE = 256


def _cover(d):
    """Coverage of a pixel whose centre lies d pixels outside a shape's edge."""
    return 0.0 if d >= 0.5 else (1.0 if d <= -0.5 else 0.5 - d)


def _ellipse(x, y, cx, cy, rx, ry):
    # Distance scaled by the smaller radius: close enough for one-pixel edges.
    return (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * min(rx, ry)


def _shapes(x, y):
    """Back to front: (coverage, colour) of every shape at pixel centre (x, y)."""
    c = SIZE / 2.0
    r = math.hypot(x - c, y - c)
    angle = math.atan2(y - c, x - c)
    out = [(_cover(r - 122.0), (0.05, 0.07, 0.12))]
    # Crosshair: a ring broken at the four ticks, and the ticks themselves.
    gap = min(abs(math.sin(angle)), abs(math.cos(angle))) * r
    out.append((_cover(abs(r - 108.0) - 5.0) * _cover(9.0 - gap), (1.0, 0.55, 0.1)))
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        along = (x - c) * dx + (y - c) * dy
        across = abs((x - c) * dy - (y - c) * dx)
        out.append((_cover(across - 4.0) * _cover(84.0 - along) * _cover(along - 118.0), (1.0, 0.55, 0.1)))
    # The plate: dome, body, livery band, rim lights and the eye slit.
    cy = c + 14.0
    dome = _ellipse(x, y, c, cy - 18.0, 38.0, 34.0)
    out.append((_cover(max(dome, y - (cy - 10.0))), (0.12, 0.16, 0.24)))
    out.append((_cover(max(_ellipse(x, y, c, cy - 30.0, 30.0, 6.0), -1.0)), (1.0, 0.62, 0.25)))
    out.append((_cover(_ellipse(x, y, c, cy, 86.0, 22.0)), (0.62, 0.64, 0.68)))
    out.append((_cover(max(_ellipse(x, y, c, cy - 3.0, 70.0, 12.0), abs(y - (cy - 4.0)) - 6.0)),
                (0.62, 0.1, 0.08)))
    out.append((_cover(abs(y - (cy + 10.0)) - 2.0) * _cover(_ellipse(x, y, c, cy, 86.0, 22.0)),
                (0.25, 0.26, 0.3)))
    for k in range(-3, 4):
        out.append((_cover(math.hypot(x - (c + 24.0 * k), y - (cy + 1.0)) - 4.5), (1.0, 0.5, 0.12)))
    return out


def icon():
    pixels = bytearray()
    for py in range(SIZE):
        for px in range(SIZE):
            rgb, alpha = [0.0, 0.0, 0.0], 0.0
            for a, colour in _shapes(px + 0.5, py + 0.5):
                if a > 0.0:
                    # Straight-alpha "over" compositing.
                    new_alpha = a + alpha * (1.0 - a)
                    rgb = [(c * a + o * alpha * (1.0 - a)) / new_alpha for c, o in zip(colour, rgb)]
                    alpha = new_alpha
            pixels += bytes(int(v * 255.0 + 0.5) for v in rgb + [alpha])
    return Image(SIZE, SIZE, 4, bytes(pixels))
