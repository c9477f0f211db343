#!/usr/bin/env python3
"""Generates every asset file of Mudfray from code: the three models with
their textures, both sound packs, the HUD font copy and the application icon.
The output is the same, byte for byte, on every run.

    python3 tools/assets/generate.py [--out DIR] [--data DIR] [--only PART,...]

--out is the asset tree (default: src/Assets), --data the folder of the icon
(default: data). Parts: arena, weapon, plate, sounds, font, icon.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import arena, font, icon, plate, sounds, weapon  # noqa: E402
from assetgen.model_files import write_model_folder  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODELS = {
    "arena": ("Arena", "Arena1", arena, "Mudfray arena"),
    "weapon": ("Waffe", "Waffe", weapon, "Mudfray laser pistol"),
    "plate": ("Plate", "Plate", plate, "Mudfray enemy plate"),
}


def _model(out, part):
    folder, name, module, title = MODELS[part]
    triangles = write_model_folder(os.path.join(out, "Objects", folder), name, module.objects(),
                                   module.materials(), module.TEXTURES, title)
    return f"{triangles} triangles"


def _sounds(out, pack):
    sounds.write_pack(os.path.join(out, "Sounds"), pack)
    return f"{len(sounds.SOUNDS)} files"


def _font(out):
    written = font.copy_font(os.path.join(out, "Textures"))
    return "copied" if written else "fonts-dejavu-core is not installed: kept the committed copy"


def _icon(data):
    os.makedirs(data, exist_ok=True)
    icon.icon().save(os.path.join(data, "mudfray.png"))
    return "256 x 256"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "src", "Assets"))
    parser.add_argument("--data", default=os.path.join(ROOT, "data"))
    parser.add_argument("--only", default="", help="comma-separated parts to make")
    args = parser.parse_args()
    steps = [(part, lambda p=part: _model(args.out, p)) for part in MODELS]
    steps += [(f"sounds {pack}", lambda p=pack: _sounds(args.out, p)) for pack in sounds.PACKS]
    steps += [("font", lambda: _font(args.out)), ("icon", lambda: _icon(args.data))]
    wanted = set(filter(None, args.only.split(",")))
    start = time.monotonic()
    for name, step in steps:
        if wanted and name.split()[0] not in wanted:
            continue
        t = time.monotonic()
        result = step()
        print(f"{name}: {result} ({time.monotonic() - t:.1f} s)")
    print(f"done in {time.monotonic() - start:.1f} s")


if __name__ == "__main__":
    main()
