"""Recurring surface details for the painters: panel seams with a worn lip,
bolt heads, run-off streaks and soft grime. All of them are medium-scale and
soft-edged on purpose: the game samples model textures without mipmaps, so fine
high-contrast detail would shimmer at a distance."""

from . import field as fld


def seams(width, height, xs, ys, groove=2.5, soft=2.0, lip=4.0):
    """Masks for panel joints at pixel columns xs and rows ys: the dark groove
    and the lighter worn lip beside it."""
    g = fld.grid_lines(width, height, xs, ys, groove, soft)
    wide = fld.grid_lines(width, height, xs, ys, groove + soft + lip, lip)
    return g, wide.combine(g, lambda w, k: max(0.0, w - k))


def bolt_heads(field, positions, radius, head=1.0, rim=0.0):
    """Round heads: `head` in the middle, fading to `rim` at the edge."""
    for cx, cy in positions:
        fld.stamp(field, cx, cy, radius, lambda old, d: max(old, head + (rim - head) * d * d))


def streaks(width, height, rng, columns, strength_top=1.0, strength_bottom=0.0, threshold=0.55):
    """Vertical run-off streaks that hang from the top row and fade towards the
    bottom (image rows run top to bottom)."""
    n = fld.value_noise(width, height, columns, 2, rng)
    mask = fld.contrast(n, threshold, 1.0)
    fade = [strength_top + (strength_bottom - strength_top) * (y / (height - 1)) for y in range(height)]
    return fld.Field(width, height, [v * fade[i // width] for i, v in enumerate(mask.values)])


def grime(width, height, rng, cells, low, high, octaves=4):
    """Soft blotches in [0, 1]: fractal noise pushed through a contrast window."""
    return fld.contrast(fld.fbm(width, height, cells, octaves, rng), low, high)


def corners_inset(x0, y0, x1, y1, inset):
    return [(x0 + inset, y0 + inset), (x1 - inset, y0 + inset), (x0 + inset, y1 - inset), (x1 - inset, y1 - inset)]
