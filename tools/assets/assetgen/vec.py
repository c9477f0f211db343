"""Small 3-D vector helpers on plain tuples."""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    return scale(a, 1.0 / n) if n > 0 else (0.0, 0.0, 0.0)


def rotate_y(a, angle):
    """Turns a about the y axis; positive angles turn +x towards -z."""
    c, s = math.cos(angle), math.sin(angle)
    return (c * a[0] + s * a[2], a[1], -s * a[0] + c * a[2])


def rotate_x(a, angle):
    """Turns a about the x axis; positive angles turn +y towards +z."""
    c, s = math.cos(angle), math.sin(angle)
    return (a[0], c * a[1] - s * a[2], s * a[1] + c * a[2])
