"""The layout of src/: no circle of files by includes (a file and its
header count as one) or by calls, and each folder includes only what
docs/design-notes.md's map allows it. The design's folders never reach into
the additions' folders, nor the additions into each other's.

The calls are read from the core library's object files, given after
--objects: a file that uses a symbol another file defines calls into it (or
reads its data). Without them only the includes are checked."""

import os
import re
import subprocess
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SRC = os.path.join(ROOT, "src")

# What each folder's files may include, beyond their own folder. "." is
# src/ itself: the entry point, the settings, the input tables, the window's
# globals, the frame timer, the main loop and the game flow, twelve files at
# most.
# The design's shared records and tables, and the actions the player's keys
# are bound to, which the rules read in place of the keys.
DESIGN_GLOBALS = {"./settings", "./input", "./screen", "controls/actions"}
ALLOWED = {
    ".": {"engine", "engine/render", "engine/physics", "game", "demo", "around_play", "menu", "gamepad", "screens",
          "controls", "play", "settings_file", "window", "board_client"},
    # The game as the score board's client: libcurl on threads of its own, the key, the outbox.
    "board_client": {".", "engine", "around_play", "menu/board_page_view"},
    "controls": {".", "gamepad"},
    "settings_file": {"engine"},
    "window": {"."},
    "play": {".", "engine", "engine/render", "engine/physics", "game", "controls"},
    "engine": {"engine/render"} | DESIGN_GLOBALS,
    "engine/render": {"engine"},
    "engine/physics": {"engine", "engine/render"} | DESIGN_GLOBALS,
    "game": {"engine", "engine/render", "engine/physics"} | DESIGN_GLOBALS,
    "demo": {".", "engine", "engine/render", "engine/physics", "game", "controls", "play", "settings_file"},
    "around_play": {".", "engine", "engine/render", "engine/physics", "game"},
    "menu": {".", "engine", "engine/render", "engine/physics", "game", "gamepad/pad_inputs", "controls",
             "settings_file"},
    "gamepad": {"engine"},
    # The score board: the rules' demo check and what it reads, never the game's picture or sound.
    "board": {"demo", "engine", "play", "settings_file", "game", "controls", "engine/physics", "engine/render"},
    "screens": {".", "engine", "engine/render", "engine/physics", "game", "demo", "around_play", "menu", "gamepad",
                "controls", "play", "settings_file", "window", "board_client"},
}


def units():
    """Every file of src/ as its unit (its path without the extension) and
    the units it includes."""
    graph = {}
    for base, _, names in os.walk(SRC):
        if os.path.relpath(base, SRC).split(os.sep)[0] == "Assets":
            continue
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(base, name)
            unit = os.path.splitext(os.path.relpath(path, SRC))[0]
            with open(path) as f:
                included = {os.path.splitext(i)[0] for i in re.findall(r'^#include "([^"]+)"', f.read(), re.M)}
            graph.setdefault(unit, set()).update(included - {unit})
    return graph


def calls(objects):
    """The units each object file's undefined symbols are defined in. Only
    strong definitions count: an inline function or a template is emitted
    in every file that uses it, and belongs to the header it is written in,
    whose include the include graph already has."""
    defined, used = {}, {}
    for path in objects:
        match = re.search(r"\.dir/src/(.+)\.cpp\.o$", path.replace(os.sep, "/"))
        if not match:
            continue
        unit = match.group(1)
        listing = subprocess.run(["nm", "-P", path], capture_output=True, text=True, check=True).stdout
        for line in listing.splitlines():
            fields = line.split()
            if len(fields) < 2:
                continue
            name, kind = fields[0], fields[1]
            if kind in "TDBR":
                defined[name] = unit
            elif kind == "U":
                used.setdefault(unit, set()).add(name)
    return {unit: {defined[n] for n in names if n in defined} - {unit} for unit, names in used.items()}


def member_functions(objects):
    """Each class of src/ with the member functions its object files define,
    by their signatures: an inline one counts once, wherever it is emitted.
    Templates, lambdas, operators, destructors (which the compiler writes
    where none is) and the libraries' classes are left out."""
    found = {}
    for path in objects:
        if not re.search(r"\.dir/src/.+\.cpp\.o$", path.replace(os.sep, "/")):
            continue
        listing = subprocess.run(["nm", "-C", "--defined-only", path], capture_output=True, text=True,
                                 check=True).stdout
        for line in listing.splitlines():
            fields = line.split(" ", 2)
            if len(fields) < 3 or fields[1] not in "TtWw":
                continue
            head = fields[2].split("(")[0]
            if "::" not in head or any(mark in head for mark in ("<", "{", "operator", "(", "~")):
                continue
            if head.startswith(("std::", "__gnu", "glm::")):
                continue
            signature = fields[2].split(" [clone")[0]  # a function's parts split off by the optimizer
            found.setdefault(head.rsplit("::", 1)[0], set()).add(signature)
    return found


def folder(unit):
    return os.path.dirname(unit) or "."


def circles(graph):
    """The strongly connected parts of more than one unit (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(graph.get(unit, ())):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            part = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                part.append(other)
                if other == unit:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


class SourceLayout(unittest.TestCase):
    def setUp(self):
        self.graph = units()

    def test_every_include_names_a_file_of_src(self):
        missing = [f"{u} -> {i}" for u, inc in self.graph.items() for i in inc if i not in self.graph]
        self.assertEqual(missing, [])

    def test_no_circle_of_files_by_includes(self):
        self.assertEqual(circles(self.graph), [])

    def test_no_circle_of_files_by_calls(self):
        """A header may be written across several files (a class's parts):
        including it is no call into them, so calls make a graph of their own."""
        if not OBJECTS:
            self.skipTest("no object files given (--objects)")
        self.assertEqual(circles(calls(OBJECTS)), [])

    def test_src_itself_holds_at_most_twelve_files(self):
        own = [unit for unit in self.graph if folder(unit) == "."]
        files = [name for name in os.listdir(SRC) if name.endswith((".h", ".cpp"))]
        self.assertLessEqual(len(files), 12, sorted(own))

    def test_no_class_has_more_than_25_member_functions(self):
        if not OBJECTS:
            self.skipTest("no object files given (--objects)")
        large = {name: len(functions) for name, functions in member_functions(OBJECTS).items()
                 if len(functions) > 25}
        self.assertEqual(large, {}, "classes to part")

    def test_each_folder_includes_only_what_it_may(self):
        self.assertEqual(set(ALLOWED), {folder(u) for u in self.graph}, "a folder without its line in the map")
        wrong = []
        for unit, included in sorted(self.graph.items()):
            own = folder(unit)
            for other in sorted(included):
                there = folder(other)
                if there == own or there in ALLOWED[own] or f"./{other}" in ALLOWED[own] or other in ALLOWED[own]:
                    continue
                wrong.append(f"{unit} -> {other}")
        self.assertEqual(wrong, [])


OBJECTS = []

if __name__ == "__main__":
    if "--objects" in sys.argv:
        at = sys.argv.index("--objects")
        OBJECTS, sys.argv = sys.argv[at + 1:], sys.argv[:at]
    unittest.main()
