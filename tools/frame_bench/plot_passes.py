"""Draws where the frame goes in the heaviest state: for each window size a
bar for the game's frame at each render quality, split into the passes, from
the medians that frame_bench writes with --csv. Python standard library only;
writes a PNG.

    python3 tools/frame_bench/plot_passes.py frame_bench.csv docs/frame_passes.png
"""

import csv
import os
import sys

# The asset generator's PNG encoder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
from assetgen.png import write_png  # noqa: E402

# The bar segments, in frame order: (label, colour, the benchmark's passes).
SEGMENTS = [
    ("CPU SIDE", (90, 90, 90), ["physics", "spawn+recycle", "particle update", "hud strings"]),
    ("SHADOW", (70, 110, 190), ["shadow"]),
    ("SCENE", (90, 170, 110), ["scene: begin", "scene: arena", "scene: enemies", "scene: weapon",
                               "scene: pickups", "scene: hud"]),
    ("PARTICLES", (230, 150, 40), ["scene: particles"]),
    ("BLOOM", (200, 70, 70), ["blur"]),
    ("COMPOSITE", (150, 90, 180), ["composite"]),
]
QUALITIES = [("high", "HIGH"), ("medium", "MEDIUM"), ("low", "LOW")]
SIDE = "heaviest.game"

WIDTH, HEIGHT = 1000, 620
BACKGROUND, INK, GRID = (255, 255, 255), (30, 30, 30), (225, 225, 225)
LEFT, RIGHT, TOP = 190, 90, 90
BAR, BAR_GAP, GROUP_GAP = 34, 8, 36
SCALE = 2  # font pixels per glyph pixel

# A 5 x 7 pixel font for the characters the chart uses.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    ",": ["00000", "00000", "00000", "00000", "01100", "00100", "01000"],
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(BACKGROUND * (width * height))

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, int(x0)), min(self.width, int(x1))
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            start = (y * self.width + x0) * 3
            self.pixels[start:start + (x1 - x0) * 3] = bytes(colour) * (x1 - x0)

    def text(self, x, y, words, colour=INK):
        for ch in words.upper():
            for row, bits in enumerate(FONT.get(ch, FONT[" "])):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * SCALE, y + row * SCALE, x + (col + 1) * SCALE,
                                  y + (row + 1) * SCALE, colour)
            x += 6 * SCALE

    def write_png(self, path):
        write_png(path, self.width, self.height, 3, self.pixels)


def text_width(words):
    return len(words) * 6 * SCALE


def read_medians(path):
    """{size: {quality: {pass: ms}}} for the game's frames in the heaviest
    state, in the order the sizes appear."""
    medians = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            if row["side"] == SIDE:
                medians.setdefault(row["size"], {}).setdefault(row["quality"], {})[row["pass"]] = float(row["ms"])
    return medians


def segment_times(passes):
    return [sum(passes.get(name, 0.0) for name in names) for _, _, names in SEGMENTS]


def axis(medians):
    """The ms at the plot's right end and the step between grid lines."""
    largest = max(qualities.get(q, {}).get("frame", 0.0) for qualities in medians.values() for q, _ in QUALITIES)
    step = next((s for s in (10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000) if largest / s <= 8), 5000)
    return step * (int(largest // step) + 1), step


def draw(medians):
    canvas = Canvas(WIDTH, HEIGHT)
    canvas.text(LEFT, 24, "TIME PER PASS, MS (MEDIANS), HEAVIEST STATE")
    span, step = axis(medians)

    def to_x(ms):
        return LEFT + ms / span * (WIDTH - LEFT - RIGHT)

    bars = len(QUALITIES)
    bottom = TOP + len(medians) * (bars * BAR + (bars - 1) * BAR_GAP + GROUP_GAP) - GROUP_GAP
    for tick in range(0, int(span) + 1, step):
        canvas.rect(to_x(tick), TOP - 10, to_x(tick) + 1, bottom + 10, GRID)
        canvas.text(to_x(tick) - text_width(str(tick)) // 2, bottom + 18, str(tick))
    y = TOP
    for size, qualities in medians.items():
        canvas.text(16, y + BAR - 7, size)
        for quality, label in QUALITIES:
            passes = qualities.get(quality, {})
            canvas.text(LEFT - text_width(label) - 12, y + BAR // 2 - 7, label)
            start = 0.0
            for (_, colour, _), ms in zip(SEGMENTS, segment_times(passes)):
                canvas.rect(to_x(start), y, to_x(start + ms), y + BAR, colour)
                start += ms
            canvas.text(to_x(start) + 8, y + BAR // 2 - 7, "%.0f" % passes.get("frame", 0.0))
            y += BAR + BAR_GAP
        y += GROUP_GAP - BAR_GAP
    legend_x, legend_y = LEFT, HEIGHT - 44
    for label, colour, _ in SEGMENTS:
        canvas.rect(legend_x, legend_y, legend_x + 16, legend_y + 16, colour)
        canvas.text(legend_x + 22, legend_y + 1, label)
        legend_x += 22 + text_width(label) + 24
    return canvas


def main(csv_path, png_path):
    draw(read_medians(csv_path)).write_png(png_path)
    print("wrote " + png_path)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
