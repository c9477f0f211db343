"""Grey-scale float images ("fields") for the texture painters: a flat,
row-major list of floats with its size. Everything tiles: noise and stamps wrap
at the edges, so the textures repeat without seams."""

import math


class Field:
    def __init__(self, width, height, values=None):
        self.width = width
        self.height = height
        self.values = values if values is not None else [0.0] * (width * height)

    def map(self, fn):
        return Field(self.width, self.height, [fn(v) for v in self.values])

    def combine(self, other, fn):
        return Field(self.width, self.height, [fn(a, b) for a, b in zip(self.values, other.values)])


def from_rows(width, height, fn):
    """A field built a row at a time: fn(y) returns the list of that row's
    values. The fast path for patterns made of 1-D profiles."""
    values = []
    for y in range(height):
        values.extend(fn(y))
    return Field(width, height, values)


def _smooth(t):
    return t * t * (3.0 - 2.0 * t)


def _axis_weights(size, cells):
    """For every pixel along one axis: the two grid cells it lies between and
    the smoothed weight of the second."""
    lo, hi, w = [], [], []
    for p in range(size):
        g = p * cells / size
        i = int(g)
        lo.append(i % cells)
        hi.append((i + 1) % cells)
        w.append(_smooth(g - i))
    return lo, hi, w


def value_noise(width, height, cells_x, cells_y, rng):
    """Tileable value noise in [0, 1] with cells_x by cells_y lattice cells."""
    grid = [[rng.random() for _ in range(cells_x)] for _ in range(cells_y)]
    xl, xh, xw = _axis_weights(width, cells_x)
    rows = [[g[a] + (g[b] - g[a]) * t for a, b, t in zip(xl, xh, xw)] for g in grid]
    yl, yh, yw = _axis_weights(height, cells_y)
    values = []
    for a, b, t in zip(yl, yh, yw):
        ra, rb = rows[a], rows[b]
        values.extend([p + (q - p) * t for p, q in zip(ra, rb)])
    return Field(width, height, values)


def fbm(width, height, cells, octaves, rng, gain=0.5):
    """Fractal noise in [0, 1]: octaves of value noise from `cells` lattice cells
    across the image, each twice as fine and `gain` times as strong."""
    total = [0.0] * (width * height)
    amplitude, norm = 1.0, 0.0
    for octave in range(octaves):
        n = cells << octave
        layer = value_noise(width, height, n, n * height // width or 1, rng).values
        total = [t + v * amplitude for t, v in zip(total, layer)]
        norm += amplitude
        amplitude *= gain
    return Field(width, height, [t / norm for t in total])


def contrast(field, low, high):
    """Remaps [low, high] to [0, 1], clamped: turns soft noise into blotches."""
    scale = 1.0 / (high - low)
    return Field(field.width, field.height,
                 [0.0 if v <= low else (1.0 if v >= high else (v - low) * scale) for v in field.values])


def line_profile(size, positions, half_width, softness):
    """1-D mask along one axis: 1 on lines at `positions` (pixels, wrapping),
    fading to 0 over `softness` pixels beyond `half_width`."""
    profile = [0.0] * size
    for p in range(size):
        nearest = min(min(abs(p + 0.5 - c) % size, size - abs(p + 0.5 - c) % size) for c in positions)
        if nearest <= half_width:
            profile[p] = 1.0
        elif softness > 0 and nearest < half_width + softness:
            profile[p] = 1.0 - _smooth((nearest - half_width) / softness)
    return profile


def grid_lines(width, height, xs, ys, half_width, softness):
    """Mask of vertical lines at xs and horizontal lines at ys."""
    col = line_profile(width, xs, half_width, softness) if xs else [0.0] * width
    row = line_profile(height, ys, half_width, softness) if ys else [0.0] * height
    return from_rows(width, height, lambda y: [max(c, row[y]) for c in col])


def stamp(field, cx, cy, radius, fn):
    """Calls fn(old_value, distance / radius) for every pixel within `radius` of
    (cx, cy), wrapping at the edges, and stores the result."""
    w, h, v = field.width, field.height, field.values
    r = int(math.ceil(radius))
    for dy in range(-r, r + 1):
        y = int(math.floor(cy)) + dy
        for dx in range(-r, r + 1):
            x = int(math.floor(cx)) + dx
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / radius
            if d < 1.0:
                i = (y % h) * w + (x % w)
                v[i] = fn(v[i], d)


def stamp_rect(field, x0, y0, x1, y1, fn):
    """Calls fn(old_value, x, y) for every pixel of the rectangle [x0, x1) x [y0, y1)
    (wrapping), storing the result."""
    w, h, v = field.width, field.height, field.values
    for y in range(int(y0), int(y1)):
        base = (y % h) * w
        for x in range(int(x0), int(x1)):
            i = base + (x % w)
            v[i] = fn(v[i], x, y)


def to_bytes(channels):
    """Interleaves float fields in [0, 1] into 8-bit pixel bytes."""
    clamp = [0 if v <= 0.0 else (255 if v >= 1.0 else int(v * 255.0 + 0.5)) for ch in channels for v in ch.values]
    n = len(channels[0].values)
    k = len(channels)
    out = bytearray(n * k)
    for c in range(k):
        out[c::k] = bytes(clamp[c * n:(c + 1) * n])
    return bytes(out)
