"""The real binary with one damaged asset file at a time: each file the game
reads (the settings file, the sixteen shader files, the three models, a
material, a texture, the font and a sound) missing, empty, cut half-way,
replaced by random bytes, or a folder in its place. Every case starts the game
in its own working directory in a small window, lets it draw a few frames,
answers the wait that follows a shader file it cannot read, and ends it with a
real Escape: the file's own message and nothing else unexpected, "Dere",
status 0 and nothing on standard error (so no sanitizer report either).

CI runs a subset that damages every file once and uses every kind of damage
four times; `--full` (scripts/broken-assets) runs all of them. Cases run two
at a time, each game on an X server of its own, so that the pointer and the
keyboard focus are never shared."""

import os
import queue
import re
import sys
import threading
import unittest

import game_harness as h

FULL = "--full" in sys.argv
if FULL:
    sys.argv.remove("--full")
BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/mudfray"

WORKERS = 2
FRAMES = 3  # frame reports to wait for: at least this many play passes
GLYPH_COUNT = 128

ASSIMP_ERROR = re.compile(r"^ERROR::ASSIMP:: \S.*$")
BRIGHTNESS_WARNING = "Warning: uniform 'brightness' doesnt exist"
FONT_FAILURE = ["ERROR::FREETYPE: Failed to load font"] + ["ERROR::FREETYTPE: Failed to load Glyph"] * GLYPH_COUNT


class Asset:
    """One file the game reads, below src/Assets. `messages(damage)` gives the
    lines the damage may cause, as alternatives: the output must match one of
    them exactly (a cut file may still be one the loader accepts)."""

    def __init__(self, path, messages, sound=False):
        self.path = path
        self.folder = path.split("/")[0]
        self.messages = messages
        self.sound = sound


def settings_file(damage):
    return [[]]  # its message comes before the settings lines: see expected_header


def shader_file(name, programs=1):
    """A shader file's messages: its wait (when it cannot be read) and its
    compile failure come once for each of the `programs` that use it."""
    shader_path = f"src/Assets/Shader/{name}"
    # GameShader is the only program asked for a uniform by name: "brightness",
    # which its fragment stage declares. Without that stage the program has no
    # such uniform and the game warns. Without the vertex stage the driver may
    # still link the fragment stage alone, so the warning may or may not come.
    fragment_warnings = [[BRIGHTNESS_WARNING]] if name == "GameShader.frag" else [[]]
    warnings = fragment_warnings + ([[BRIGHTNESS_WARNING]] if name == "GameShader.vert" else [])

    def messages(damage):
        wait = [h.SHADER_WAIT_PREFIX + shader_path + h.SHADER_WAIT_SUFFIX] if damage in ("missing", "directory") else []
        failures = [(wait + [h.COMPILE_FAILURE]) * programs + warning for warning in warnings]
        if damage == "truncated":  # the first half may hold no statement cut short: no compile error
            return failures + warnings
        return failures
    return messages


def model_file(loads):
    def messages(damage):
        failure = [ASSIMP_ERROR] * loads
        return [failure, []] if damage in ("truncated", "random") else [failure]
    return messages


def material_file(damage):
    # A material file that cannot be had is done without; a damaged one may be
    # refused by the importer, and the model with it.
    return [[], [ASSIMP_ERROR]] if damage in ("truncated", "random") else [[]]


def texture_file(name):
    def messages(damage):
        failure = [f"Texture failed to load at path: {name}"]
        return [failure, []] if damage == "truncated" else [failure]
    return messages


def font_file(damage):
    return [FONT_FAILURE, []] if damage == "truncated" else [FONT_FAILURE]


def sound_file(damage):
    return [[]]  # a sound that cannot be played is passed over in silence


# The design's six programs, the fast bloom's two steps, the pause screen's
# dimming and the cues over play, which the games here build: they run at
# quality low, which reads every shader file.
SHADERS = [f"{program}.{stage}" for program in ("GameShader", "ParticleShader", "BloomShader", "Blur",
                                                "TextShader", "Depth") for stage in ("vert", "frag")] + [
    "ScreenQuad.vert", "BloomDown.frag", "BloomUp.frag", "Dim.frag", "Cues.frag"]
ASSETS = {asset.path: asset for asset in [
    Asset("Config/config.ini", settings_file),
    *[Asset(f"Shader/{name}", shader_file(name, programs=4 if name == "ScreenQuad.vert" else 1))
      for name in SHADERS],
    Asset("Objects/Arena/Arena1.obj", model_file(1)),
    Asset("Objects/Waffe/Waffe.obj", model_file(1)),  # one import for the weapon and the four pickups
    Asset("Objects/Plate/Plate.obj", model_file(1)),  # one import for every plate of the pool
    Asset("Objects/Arena/Arena1.mtl", material_file),
    Asset("Objects/Arena/floor_diffuse.png", texture_file("floor_diffuse.png")),
    Asset("Textures/consolab.ttf", font_file),
    Asset("Sounds/FX/SpielLoop.wav", sound_file, sound=True),  # the music that starts at once
]}

CI_CASES = [
    ("Config/config.ini", "directory"),
    ("Shader/GameShader.vert", "missing"),
    ("Shader/GameShader.frag", "truncated"),
    ("Shader/ParticleShader.vert", "random"),
    ("Shader/ParticleShader.frag", "empty"),
    ("Shader/BloomShader.vert", "directory"),
    ("Shader/BloomShader.frag", "missing"),
    ("Shader/Blur.vert", "empty"),
    ("Shader/Blur.frag", "random"),
    ("Shader/TextShader.vert", "truncated"),
    ("Shader/TextShader.frag", "missing"),
    ("Shader/Depth.vert", "empty"),
    ("Shader/Depth.frag", "missing"),
    ("Shader/ScreenQuad.vert", "missing"),
    ("Shader/BloomDown.frag", "random"),
    ("Shader/BloomUp.frag", "truncated"),
    ("Shader/Cues.frag", "random"),
    ("Objects/Arena/Arena1.obj", "random"),
    ("Objects/Waffe/Waffe.obj", "truncated"),
    ("Objects/Plate/Plate.obj", "directory"),
    ("Objects/Arena/Arena1.mtl", "directory"),
    ("Objects/Arena/floor_diffuse.png", "truncated"),
    ("Textures/consolab.ttf", "empty"),
    ("Sounds/FX/SpielLoop.wav", "random"),
]
ALL_CASES = [(path, damage) for path in ASSETS for damage in h.DAMAGES]


class Outcome:
    def __init__(self, game=None, code=None, error=None):
        self.game, self.code, self.error = game, code, error


def expected_header(asset, damage):
    """The settings lines and whether the settings error comes first."""
    if asset.folder != "Config":
        return h.settings_lines(sound=int(asset.sound)), False
    if damage == "truncated":
        # Half of the small settings file still holds the window size; the keys
        # cut off take their defaults, which are the values they had.
        return h.settings_lines(), False
    return h.settings_lines(height=1080, width=1920), damage in ("missing", "directory")


def run_case(asset, damage, display):
    config = h.small_config(sound=int(asset.sound), quality="low")
    with h.WorkDir(config=config, copy=() if asset.folder == "Config" else (asset.folder,)) as work:
        h.damage(os.path.join(work.assets, asset.path), damage)
        # A device that opens (even one that plays nowhere) makes the game decode the sounds.
        env = {"SDL_AUDIODRIVER": "dummy"} if asset.sound else None
        game = h.launch(BINARY, work.path, env=env, display=display, answer_waits=True)
        try:
            if game.window is None:
                return Outcome(game, error="no window")
            if not game.wait_for_frame_reports(FRAMES, timeout=300):
                return Outcome(game, error=f"fewer than {FRAMES} frame reports")
            return Outcome(game, code=game.hold_key_until_exit("Escape", timeout=120))
        finally:
            game.kill()


def run_all(cases):
    """Runs the cases on WORKERS private X servers; returns their outcomes."""
    todo = queue.Queue()
    for case in cases:
        todo.put(case)
    outcomes = {}

    def worker():
        with h.VirtualDisplay() as display:
            while True:
                try:
                    path, damage = todo.get_nowait()
                except queue.Empty:
                    return
                try:
                    outcomes[(path, damage)] = run_case(ASSETS[path], damage, display.name)
                except Exception as error:  # reported with the case, the others go on
                    outcomes[(path, damage)] = Outcome(error=repr(error))

    threads = [threading.Thread(target=worker) for _ in range(WORKERS)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return outcomes


class BrokenAssets(unittest.TestCase):
    def test_each_damaged_file_gets_its_message_and_the_game_goes_on(self):
        cases = ALL_CASES if FULL else CI_CASES
        outcomes = run_all(cases)
        print(f"{len(cases)} broken-asset cases run", file=sys.stderr)
        for path, damage in cases:
            with self.subTest(file=path, damage=damage):
                self.check(ASSETS[path], damage, outcomes[(path, damage)])

    def check(self, asset, damage, outcome):
        game = outcome.game
        output = game.output() if game else ""
        self.assertIsNone(outcome.error, output)
        self.assertEqual(outcome.code, 0, output)
        self.assertEqual(game.err_lines, [], "nothing on standard error, no sanitizer report")
        settings, settings_error = expected_header(asset, damage)
        problems = None
        for messages in asset.messages(damage):
            problems = h.output_problems(game.lines, settings, messages, settings_error=settings_error)
            if not problems:
                break
        self.assertEqual(problems, [], output)


if __name__ == "__main__":
    unittest.main()
