"""The rules library reaches nothing of GL, GLEW, GLFW, SDL or the mixer:
no header of theirs is in any of its files' compilations (the compiler's
own list of what each object read, beside it as OBJECT.d), none of its
objects asks for one of their symbols, and the verifier built from it
alone loads none of their libraries.

    test_rules_library.py --verifier PROGRAM --objects OBJECT..."""

import re
import subprocess
import sys
import unittest

# A header of the window system, GL or the sound library, by its path.
FOREIGN_HEADER = re.compile(r"/(GL|GLFW|SDL2)/[^/\s]+\.h\b|/(glew|glfw3|SDL|SDL_mixer)\.h\b")
FOREIGN_SYMBOL = re.compile(r"^(gl[A-Z_]|glew|__glew|glfw|SDL_|Mix_)")
FOREIGN_LIBRARY = re.compile(r"\blib(GL|GLEW|GLX|OpenGL|EGL|glfw|SDL2|SDL2_mixer|X11)\b[^\s]*\.so")

VERIFIER = None
OBJECTS = []


def headers_read(obj):
    with open(obj + ".d") as f:
        return f.read().replace("\\\n", " ").split()


def undefined_symbols(obj):
    out = subprocess.run(["nm", "--undefined-only", "--format=posix", obj], capture_output=True, text=True, check=True)
    return [line.split()[0] for line in out.stdout.splitlines() if line.strip()]


class RulesLibrary(unittest.TestCase):
    def test_every_rules_file_compiles_without_a_foreign_header(self):
        self.assertTrue(OBJECTS)
        reached = {obj: [h for h in headers_read(obj) if FOREIGN_HEADER.search(h)] for obj in OBJECTS}
        self.assertEqual({obj: hs for obj, hs in reached.items() if hs}, {})

    def test_no_rules_object_calls_gl_the_window_or_the_sound(self):
        asked = {obj: [s for s in undefined_symbols(obj) if FOREIGN_SYMBOL.match(s)] for obj in OBJECTS}
        self.assertEqual({obj: s for obj, s in asked.items() if s}, {})

    def test_the_verifier_loads_only_the_cpp_and_c_libraries(self):
        out = subprocess.run(["ldd", VERIFIER], capture_output=True, text=True, check=True).stdout
        self.assertEqual(FOREIGN_LIBRARY.findall(out), [], out)
        self.assertIn("libstdc++", out)


if __name__ == "__main__":
    args = sys.argv[1:]
    VERIFIER = args[args.index("--verifier") + 1]
    OBJECTS = args[args.index("--objects") + 1:]
    unittest.main(argv=sys.argv[:1])
