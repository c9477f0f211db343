"""The asset generator, run into a scratch folder, reproduces every committed
generated file byte for byte, and nothing committed is left over from an
older generator."""

import filecmp
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(ROOT, "tools", "assets", "generate.py")
GENERATED_DIRS = ["Objects", "Sounds", "Textures"]  # Config and Shader are written by hand


def files_below(folder):
    out = set()
    for base, _, names in os.walk(folder):
        out.update(os.path.relpath(os.path.join(base, n), folder) for n in names)
    return out


def main():
    # Without its source the generator keeps the committed font, which would
    # read here as a generated file gone missing.
    sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))
    from assetgen.font import FONT_SOURCE
    if not os.path.exists(FONT_SOURCE):
        print(f"{FONT_SOURCE} is missing: install fonts-dejavu-core (scripts/install-deps --test does)")
        return 1
    with tempfile.TemporaryDirectory(prefix="mudfray-assets-") as scratch:
        out, data = os.path.join(scratch, "Assets"), os.path.join(scratch, "data")
        start = time.monotonic()
        subprocess.run([sys.executable, GENERATOR, "--out", out, "--data", data], check=True)
        print(f"generator ran in {time.monotonic() - start:.1f} s")
        pairs = [(out, os.path.join(ROOT, "src", "Assets")), (data, os.path.join(ROOT, "data"))]
        problems = []
        for generated, committed in pairs:
            made = files_below(generated)
            for name in sorted(made):
                target = os.path.join(committed, name)
                if not os.path.exists(target):
                    problems.append(f"not committed: {target}")
                elif not filecmp.cmp(os.path.join(generated, name), target, shallow=False):
                    problems.append(f"differs from the generator's output: {target}")
            if generated == out:
                for sub in GENERATED_DIRS:
                    for name in sorted(files_below(os.path.join(committed, sub))):
                        if os.path.join(sub, name) not in made:
                            problems.append(f"committed but no longer generated: {os.path.join(committed, sub, name)}")
        for p in problems:
            print(p)
        print(f"{len(problems)} problem(s)")
        return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
