"""Colour layers for the texture painters: three Fields (red, green, blue) and
the few operations the painters combine (tint by a field, blend towards a
colour through a mask, shade), plus the image records the writer stores."""

from . import field as fld
from .png import write_png


class Image:
    """Pixel bytes ready for the PNG writer."""

    def __init__(self, width, height, channels, pixels):
        self.width, self.height, self.channels, self.pixels = width, height, channels, pixels

    def save(self, path):
        write_png(path, self.width, self.height, self.channels, self.pixels)


class Layer:
    def __init__(self, r, g, b):
        self.channels = [r, g, b]

    @property
    def width(self):
        return self.channels[0].width

    @property
    def height(self):
        return self.channels[0].height

    @staticmethod
    def solid(width, height, colour):
        return Layer(*(fld.Field(width, height, [c] * (width * height)) for c in colour))

    @staticmethod
    def tinted(t, low, high):
        """Each pixel between colour `low` (t = 0) and `high` (t = 1)."""
        return Layer(*(fld.Field(t.width, t.height, [a + (b - a) * v for v in t.values]) for a, b in zip(low, high)))

    def blend(self, mask, colour, strength=1.0):
        """Moves towards `colour` by mask * strength."""
        touched = [i for i, m in enumerate(mask.values) if m > 0.0]
        if len(touched) * 3 < len(mask.values):
            # Seams, bolts and lamps cover little of the image: visit only them.
            weights = [mask.values[i] * strength for i in touched]
            for k, c in enumerate(colour):
                v = self.channels[k].values
                for i, m in zip(touched, weights):
                    v[i] += (c - v[i]) * m
            return self
        weights = mask.values if strength == 1.0 else [m * strength for m in mask.values]
        for k, c in enumerate(colour):
            ch = self.channels[k]
            ch.values = [v + (c - v) * m for v, m in zip(ch.values, weights)]
        return self

    def shade(self, t, low, high):
        """Multiplies by low .. high following the field t."""
        factor = [low + (high - low) * v for v in t.values]
        for ch in self.channels:
            ch.values = [v * f for v, f in zip(ch.values, factor)]
        return self

    def glow(self, mask, colour):
        """Adds light: bright strips and lamps that the bloom picks up."""
        for k, c in enumerate(colour):
            ch = self.channels[k]
            ch.values = [v + c * m for v, m in zip(ch.values, mask.values)]
        return self

    def image(self):
        return Image(self.width, self.height, 3, fld.to_bytes(self.channels))


def grey_image(f):
    """A grey-scale map (specular), stored as one channel: the game reads it as
    grey in red, green and blue, from a quarter of an RGB texture's memory."""
    return Image(f.width, f.height, 1, fld.to_bytes([f]))


def mix(a, b, mask):
    """Field a where mask is 0, b where it is 1."""
    return fld.Field(a.width, a.height, [p + (q - p) * m for p, q, m in zip(a.values, b.values, mask.values)])


def constant(width, height, value):
    return fld.Field(width, height, [value] * (width * height))


def specular_map(base, coats):
    """A specular map: the field `base`, then each (value, mask) coat laid on in
    order, its value taking over where the mask is 1."""
    for value, mask in coats:
        base = mix(base, constant(base.width, base.height, value), mask)
    return grey_image(base)
