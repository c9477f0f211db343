"""Runs the real game binary in a scratch working directory under the current
X display and drives it with real input through xdotool."""

import ctypes
import os
import queue
import random
import re
import shutil
import struct
import subprocess
import tempfile
import threading
import time
import zlib

SOURCE_DIR = os.environ.get(
    "MUDFRAY_SOURCE_DIR",
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
ASSETS = os.path.join(SOURCE_DIR, "src", "Assets")


def small_config(width=320, height=180, sound=0, sweetfx=0, fullscreen=0, brightness="1.0", quality=None,
                 controls=""):
    """The [window] section for these values; a [graphics] section with the
    quality when one is given (else auto chooses); a [controls] section with
    the pointer's own motion (raw mouse input off) and the lines `controls`.
    The tests count the game's passes by the pointer it puts back at the
    window's centre after each move, which GLFW does not do while it reads
    raw motion (window_cursor_test moves the mouse with raw motion on)."""
    return (f"[window]\nheight = {height}\nwidth = {width}\nrefresh_rate = 60\n"
            f"fullscreen = {fullscreen}\nbrightness = {brightness}\n"
            f"sound = {sound}\nsweetFX = {sweetfx}\n"
            + (f"[graphics]\nquality = {quality}\n" if quality else "")
            + "[controls]\nraw_mouse = 0\n" + controls)


class WorkDir:
    """A temporary working directory holding src/Assets: every asset folder is
    linked to the repository's, except Config, which holds the given text (or
    nothing at all when config is None). `copy` lists asset folders that are
    copied instead of linked, so a test may damage files in them."""

    def __init__(self, config=None, copy=()):
        self.path = tempfile.mkdtemp(prefix="mudfray-e2e-")
        self.assets = os.path.join(self.path, "src", "Assets")
        os.makedirs(os.path.join(self.assets, "Config"))
        for name in sorted(os.listdir(ASSETS)):
            if name == "Config":
                continue
            source = os.path.join(ASSETS, name)
            target = os.path.join(self.assets, name)
            if name in copy:
                shutil.copytree(source, target)
            else:
                os.symlink(source, target)
        if config is not None:
            with open(os.path.join(self.assets, "Config", "config.ini"), "w") as f:
                f.write(config)

    def cleanup(self):
        shutil.rmtree(self.path, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.cleanup()


# The line with which the game reports a shader file it cannot read; it then
# waits for one character on standard input.
SHADER_WAIT_PREFIX = "Impossible to open "
SHADER_WAIT_SUFFIX = ". Are you in the right directory ? Don't forget to read the FAQ !"

DAMAGES = ("missing", "empty", "truncated", "random", "directory")


def damage(path, how, seed=10):
    """Damages one asset file in place: removes it ("missing"), empties it,
    cuts it half-way ("truncated"), replaces it by as many random bytes from a
    fixed seed ("random"), or puts an empty directory in its place."""
    with open(path, "rb") as f:
        data = f.read()
    os.remove(path)
    if how == "missing":
        return
    if how == "directory":
        os.mkdir(path)
        return
    contents = {"empty": b"",
                "truncated": data[:len(data) // 2],
                "random": random.Random(seed).randbytes(len(data))}[how]
    with open(path, "wb") as f:
        f.write(contents)


def mount_small_disk(test, path, size="64k"):
    """A tmpfs of `size` at `path` for a unittest case `test`, unmounted at
    its clean-up; skips the case where mounting is not allowed."""
    if os.geteuid() != 0:
        test.skipTest("a small tmpfs needs root to mount: run as root to check this")
    os.makedirs(path, exist_ok=True)
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", path],
                            capture_output=True, text=True)
    if result.returncode != 0:
        test.skipTest(f"this machine does not allow mounting a tmpfs: {result.stderr.strip()}")
    test.addCleanup(subprocess.run, ["umount", "-l", path], check=False)


def mount_small_block_disk(test, path, image, size="256k", block=1024):
    """An ext2 file system of `size` in the file `image`, with blocks of
    `block` bytes (a tmpfs gives a file a whole page of 4 KiB at once),
    loop-mounted at `path` for a unittest case `test` and unmounted at its
    clean-up; skips the case where that is not allowed."""
    if os.geteuid() != 0:
        test.skipTest("a loop-mounted disk needs root: run as root to check this")
    with open(image, "wb") as f:
        f.truncate(parse_size(size))
    made = subprocess.run(["mkfs.ext2", "-q", "-F", "-b", str(block), "-N", "16", "-m", "0", image],
                          capture_output=True, text=True)
    if made.returncode != 0:
        test.skipTest(f"mkfs.ext2 cannot make the disk: {made.stderr.strip()}")
    os.makedirs(path, exist_ok=True)
    result = subprocess.run(["mount", "-o", "loop", image, path], capture_output=True, text=True)
    if result.returncode != 0:
        test.skipTest(f"this machine does not allow loop-mounting a disk: {result.stderr.strip()}")
    test.addCleanup(subprocess.run, ["umount", "-d", path], check=False)


def parse_size(size):
    units = {"k": 1024, "m": 1024 * 1024}
    return int(size[:-1]) * units[size[-1].lower()] if size[-1].isalpha() else int(size)


def fill_disk(path, leave):
    """Fills the file system of folder `path` with one file, then gives back
    `leave` bytes of it: about that much is free then (the file system rounds
    to its blocks, and may free a block of its own bookkeeping with them)."""
    filler = os.path.join(path, "filler")
    # A kibibyte at a time: a larger write can be refused whole while
    # smaller ones still fit.
    with open(filler, "wb", buffering=0) as f:
        try:
            while f.write(b"\0" * 1024):
                pass
        except OSError:  # no space left
            pass
    size = os.path.getsize(filler)
    with open(filler, "r+b") as f:
        f.truncate(max(0, size - leave))


# Demos, as docs/demo-format.md lays them out: read here on their own, so
# that a test can cut a demo at a second and the layout is checked twice.
DEMO_HEADER_FIXED = 8 + 2 + 1  # magic, version, the game version's length
DEMO_PASS_TURN_BYTES = {0: 0, 1: 4, 2: 8}
DEMO_WALK_BIT = 1 << 10  # format 2: a stick's walk, two f32, after the turn
DEMO_FIRST_VERSION_WITH_TOKEN = 3  # a run token's length and bytes end the header


def demo_header_end(data):
    """The offset where the header of the demo in `data` ends: after the seed
    and the mouse settings, and in format 3 the run token."""
    at = DEMO_HEADER_FIXED + data[10] + 8 + 4 + 1
    if struct.unpack_from("<H", data, 8)[0] >= DEMO_FIRST_VERSION_WITH_TOKEN:
        at += 1 + data[at]
    return at


def demo_run_token(data):
    """The run token in the header of the demo in `data`, "" for none."""
    end = demo_header_end(data)
    if struct.unpack_from("<H", data, 8)[0] < DEMO_FIRST_VERSION_WITH_TOKEN:
        return ""
    length = data[DEMO_HEADER_FIXED + data[10] + 8 + 4 + 1]
    return data[end - length:end].decode("ascii")


def demo_pass_bytes(word):
    """The bytes of a pass with this first word, the word included."""
    return 2 + 4 + DEMO_PASS_TURN_BYTES[(word >> 8) & 3] + (8 if word & DEMO_WALK_BIT else 0)


def demo_second_ends(data):
    """The offsets where each second of the demo in `data` ends."""
    at = demo_header_end(data)
    ends = []
    while at < len(data):
        count = struct.unpack_from("<I", data, at)[0]
        at += 4
        for _ in range(count):
            at += demo_pass_bytes(struct.unpack_from("<H", data, at)[0])
        at += 7 * 4
        ends.append(at)
    return ends


def demo_pass_keys(data):
    """The key word of every pass of the demo in `data`, in order: bit 0 is
    the forward action (docs/demo-format.md)."""
    at = demo_header_end(data)
    words = []
    while at < len(data):
        count = struct.unpack_from("<I", data, at)[0]
        at += 4
        for _ in range(count):
            word = struct.unpack_from("<H", data, at)[0]
            words.append(word & 0xFF)
            at += demo_pass_bytes(word)
        at += 7 * 4
    return words


def write_demo_seconds(source, seconds, target):
    """The first `seconds` seconds of the demo `source`, as a demo at `target`."""
    with open(source, "rb") as f:
        data = f.read()
    with open(target, "wb") as f:
        f.write(data[:demo_second_ends(data)[seconds - 1]])


class VirtualDisplay:
    """A private Xvfb server, so that a game can have the pointer and the
    keyboard focus to itself while other games run on other servers."""

    def __init__(self, width=1920, height=1080):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", f"{width}x{height}x24"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as ready:
            number = ready.readline().strip()  # written once the server accepts clients
        if not number:
            self.close()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


FRAME_REPORT = re.compile(r"^\d+\.\d{6} ms/frame$")
# The spawn interval on every ramp (a float in the stream's short form) and the
# ammunition count after a pickup.
PLAIN_NUMBER = re.compile(r"^\d+(\.\d+)?$")
SETTINGS_ERROR = "ERROR: Failed to load 'src/Assets/Config/config.ini'. Using default values instead."
SETTINGS_LABELS = ("Window height: ", "Window width: ", "FPS: ", "Fullscreen: ", "Brightness: ", "Sound:  ",
                   "SweetFX: ")
COMPILE_FAILURE = "failed to compile"
# The summary of a game that ended, for scripts, and a line about the best
# scores' file when it could not be read or written.
GAME_OVER = re.compile(r"^Game over: score -?\d+, time \d+\.\d s, plates \d+, accuracy \d+\.\d%$")
BEST_SCORES_PROBLEM = re.compile(r"^Best scores: .+$")
# What quality auto chose for the renderer, once at start-up (no [graphics]
# quality in the settings file).
GRAPHICS_LINE = re.compile(r'^Graphics: ".*" (draws in software|is a graphics processor), so quality is '
                           r'(low|high); set quality \(low, medium or high\) in the \[graphics\] section of '
                           r'the settings file to choose$')


def settings_lines(height=180, width=320, fps=60, fullscreen=0, brightness=1, sound=0, sweetfx=0):
    """The seven lines the game prints for these settings."""
    values = (height, width, fps, fullscreen, brightness, sound, sweetfx)
    return [label + str(value) for label, value in zip(SETTINGS_LABELS, values)]


def output_problems(lines, settings, messages=(), sound_folder="src/Assets/Sounds/FX/", settings_error=False,
                    replaced=()):
    """Compares the game's standard output with what the game is designed to
    print: "Loading settings...", the settings error when expected, the lines
    for the `replaced` option values, the seven `settings` lines, then the
    sound folder once, the quality auto chose at most once, `messages` in this
    order (each an exact line or a compiled pattern), frame reports, spawn
    intervals, ammunition counts and games' summaries (and the best scores'
    lines) in any number, and "Dere" last. The driver's log
    after "failed to compile" is the driver's text: it must be there, and its
    lines, up to the blank line that ends it, are taken as they come. Returns
    the problems found, empty if none."""
    head = ["Loading settings..."] + ([SETTINGS_ERROR] if settings_error else []) + list(replaced) + list(settings)
    problems = []
    if lines[:len(head)] != head:
        problems.append(f"start-up lines {lines[:len(head)]} are not {head}")
    if not lines or lines[-1] != "Dere":
        problems.append("the last line is not Dere")
    expected = list(messages)
    folder_seen = False
    graphics_seen = False
    log_lines = None  # while a driver's log is read: how many of its lines came
    for line in lines[len(head):-1]:
        if log_lines is not None:
            if line:
                log_lines += 1
                continue
            if log_lines == 0:
                problems.append(f"no driver's log after {COMPILE_FAILURE!r}")
            log_lines = None
            continue
        if expected and _matches(expected[0], line):
            if line == COMPILE_FAILURE:
                log_lines = 0
            expected.pop(0)
        elif line == sound_folder and not folder_seen:
            folder_seen = True
        elif GRAPHICS_LINE.match(line) and not graphics_seen:
            graphics_seen = True
        elif not (FRAME_REPORT.match(line) or PLAIN_NUMBER.match(line) or GAME_OVER.match(line)
                  or BEST_SCORES_PROBLEM.match(line)):
            problems.append(f"unexpected line {line!r}")
    if not folder_seen:
        problems.append(f"no sound folder line {sound_folder!r}")
    problems += [f"missing line {_describe(m)}" for m in expected]
    return problems


def _matches(expected, line):
    return expected.match(line) is not None if isinstance(expected, re.Pattern) else expected == line


def _describe(expected):
    return f"/{expected.pattern}/" if isinstance(expected, re.Pattern) else repr(expected)


# A small quarantine for the sanitizer build during a soak (see soak_environment).
SOAK_ASAN_QUARANTINE_MB = 4


def soak_environment():
    """Sound on needs a device; without a real one the dummy driver mixes in
    silence. The sanitizer build keeps freed memory in quarantine (256 MB by
    default) to catch late uses: filling it would read as growth, so a small
    one keeps the measurement about the game."""
    env = {"SDL_AUDIODRIVER": os.environ.get("SDL_AUDIODRIVER", "dummy")}
    asan = os.environ.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + f"quarantine_size_mb={SOAK_ASAN_QUARANTINE_MB}"
    return env


def resident_kib(pid):
    """The process's resident memory (VmRSS) in KiB, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def window_manager_ready(display, timeout=60):
    """Waits until a window manager on `display` says it can activate windows."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        supported = subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True, text=True,
                                   env=_display_env(display)).stdout
        if "_NET_ACTIVE_WINDOW" in supported:
            return True
        time.sleep(0.1)
    return False


def start_window_manager(test, display):
    """openbox on `display` (a VirtualDisplay's name) for a unittest case, ended
    at its clean-up; True once it manages windows. On a loaded machine openbox
    can take a while, and a window minimised or activated before it manages
    them stays as it was."""
    manager = subprocess.Popen(["openbox"], env=_display_env(display), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    test.addCleanup(manager.wait)
    test.addCleanup(manager.terminate)
    return window_manager_ready(display)


def _display_env(display):
    """The environment for a client of `display`; None keeps the current one."""
    return None if display is None else dict(os.environ, DISPLAY=display)


def xdotool(*args, check=True, display=None):
    """Runs xdotool on the current X display, or on `display` when given."""
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=30,
                            env=_display_env(display))
    if check and result.returncode != 0:
        raise RuntimeError(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
    return result.stdout.strip()


def wait_for_display(timeout=30, display=None):
    """Waits until the X server answers; a fresh Xvfb may still be starting."""
    env = _display_env(display)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, env=env).returncode == 0:
            return True
        time.sleep(0.1)
    return False


def launch(binary, workdir, env=None, timeout=180, attempts=3, **options):
    """Starts the game and waits for its window. A virtual X server that is
    busy can refuse a new client for a moment; the game then reports that the
    window system failed, and it is started again (the refusal is the X
    server's, not the game's). Returns the game, with `window` None if it never
    showed one. `options` go to Game."""
    for attempt in range(attempts):
        game = Game(binary, workdir, env, **options)
        if game.wait_for_window(timeout=timeout) or not game.display_refused() or attempt == attempts - 1:
            return game
        game.kill()
        time.sleep(2.0)
    return game


def start_playing(test, binary, workdir, reports=1, **options):
    """The game launched for a unittest case `test`: killed at the case's
    clean-up, with its window shown and `reports` frame reports printed (the
    first ones come at once, catching up with the start-up); the case fails
    with the game's output otherwise. `options` go to launch."""
    game = launch(binary, workdir, **options)
    test.addCleanup(game.kill)
    test.assertIsNotNone(game.window, game.output())
    test.assertTrue(game.wait_for_frame_reports(reports), game.output())
    return game


def window_position(window, display=None):
    out = xdotool("getwindowgeometry", window, display=display)
    for line in out.splitlines():
        line = line.strip()
        if line.startswith("Position:"):
            x, y = line.split()[1].split(",")
            return int(x), int(y)
    raise RuntimeError(out)


class Game:
    """The game process with its standard output collected line by line.
    `display` runs it on another X server than the current one (see
    VirtualDisplay). With `answer_waits`, every "Impossible to open" line (a
    shader file the game could not read, after which it waits for one
    character) is answered with a line end on its standard input. `args` go
    to the program (the game takes none; the soak player takes its minutes)."""

    def __init__(self, binary, workdir, env=None, display=None, answer_waits=False, args=()):
        self.display = display
        self.answer_waits = answer_waits
        self._window_at = None
        wait_for_display(display=display)
        full_env = dict(os.environ)
        if display is not None:
            full_env["DISPLAY"] = display
        full_env.update(env or {})
        self.proc = subprocess.Popen([os.path.abspath(binary), *map(str, args)], cwd=workdir, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     env=full_env, text=True, bufsize=1)
        self.lines = []
        self.err_lines = []
        self._new = queue.Queue()
        self._readers = [
            threading.Thread(target=self._pump, args=(self.proc.stdout, self.lines, True), daemon=True),
            threading.Thread(target=self._pump, args=(self.proc.stderr, self.err_lines, False), daemon=True),
        ]
        for r in self._readers:
            r.start()
        self.window = None

    def _pump(self, stream, sink, notify):
        for line in stream:
            sink.append(line.rstrip("\n"))
            if notify and self.answer_waits and line.startswith(SHADER_WAIT_PREFIX):
                self._answer_wait()
            if notify:
                self._new.put(line)

    def _answer_wait(self):
        try:
            self.proc.stdin.write("\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, ValueError):
            pass  # the game is gone; its exit status tells the rest

    def xdotool(self, *args, check=True):
        return xdotool(*args, check=check, display=self.display)

    def wait_for_line(self, predicate, timeout):
        """Waits until a stdout line satisfies predicate; returns it or None."""
        deadline = time.monotonic() + timeout
        seen = 0
        while time.monotonic() < deadline:
            while seen < len(self.lines):
                if predicate(self.lines[seen]):
                    return self.lines[seen]
                seen += 1
            if self.proc.poll() is not None and seen >= len(self.lines):
                time.sleep(0.1)
                if seen >= len(self.lines):
                    return None
            try:
                self._new.get(timeout=0.1)
            except queue.Empty:
                pass
        return None

    def display_refused(self):
        """The game could not reach the X server: it says so and waits for Enter."""
        return "Failed to initialize GLFW" in self.err_lines

    def wait_for_window(self, timeout=120, title="Mudfray"):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None or self.display_refused():
                return None
            found = self.xdotool("search", "--onlyvisible", "--name", f"^{title}$", check=False)
            if found:
                self.window = found.split()[0]
                return self.window
            time.sleep(0.2)
        return None

    def geometry(self):
        out = self.xdotool("getwindowgeometry", self.window)
        for line in out.splitlines():
            line = line.strip()
            if line.startswith("Geometry:"):
                w, h = line.split()[1].split("x")
                return int(w), int(h)
        raise RuntimeError(out)

    def pointer(self):
        """The pointer's position within the game's window."""
        pos = dict(line.split("=") for line in self.xdotool("getmouselocation", "--shell").splitlines())
        if self._window_at is None:  # the tests never move the window
            self._window_at = window_position(self.window, self.display)
        return int(pos["X"]) - self._window_at[0], int(pos["Y"]) - self._window_at[1]

    def turn(self, dx, dy=0, timeout=30):
        """One mouse movement of (dx, dy) pixels from the window's centre. The
        game has read it once the pointer is back at the centre, as it is
        after every event poll during play: True then; False if that does not
        happen within `timeout` seconds (the end screen gives the pointer
        back to the desktop and leaves it where it is)."""
        width, height = self.geometry()
        centre = (width // 2, height // 2)
        self.xdotool("mousemove", "--window", self.window, "--", centre[0] + dx, centre[1] + dy)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.proc.poll() is None:
            if self.pointer() == centre:
                return True
            time.sleep(0.01)
        return False

    def wait_passes(self, count, timeout=60):
        """Waits until the play step has run `count` more times, each seen as
        the pointer put back after a one-pixel nudge (alternately right and
        left, so the view ends where it was). True then."""
        for i in range(count):
            if not self.turn(1 if i % 2 == 0 else -1, timeout=timeout):
                return False
        return True

    def grab(self):
        width, height = self.geometry()
        return grab_window(self.window, width, height, self.display)

    def frame_reports(self):
        return [float(line.split()[0]) for line in list(self.lines) if line.endswith(" ms/frame")]

    def wait_for_frame_reports(self, count, timeout=180):
        """Waits until the game has printed `count` frame-time reports (one a second of play)."""
        return self.wait_for_line(lambda _line: len(self.frame_reports()) >= count, timeout) is not None

    def wait_until_caught_up(self, timeout=180):
        """Waits for the first frame report that is not the frame timer
        catching up with the start-up (those read 1000.000000, one a pass);
        returns its frame time in seconds, or None."""
        line = self.wait_for_line(lambda l: FRAME_REPORT.match(l) and l != "1000.000000 ms/frame", timeout)
        return float(line.split()[0]) / 1000.0 if line else None

    def focus(self):
        self.xdotool("windowfocus", "--sync", self.window, check=False)

    def focus_for_play(self):
        """Gives the window the focus once play has begun, and waits for two
        play passes after it: the first pass with the focus drops the mouse's
        movement (so taking the focus back never turns the view), and a turn
        made before it would be lost. Each pass is seen as the pointer put
        back after a one-pixel nudge; the view may end a milliradian off.
        True once done."""
        # The first pass's report: before it, a nudge can be put back by the
        # first pass's own centring, with the focus not yet taken.
        if not self.wait_for_frame_reports(1):
            return False
        self.focus()
        return self.wait_passes(2)

    def hold_key_until_exit(self, key, timeout=60, attempt=3):
        """Holds a key down until the game has ended, so the press spans whole
        frames; presses again now and then, in case focus was not yet there
        or the game was paused (Escape in the pause menu first plays on)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.focus()
            self.xdotool("keydown", key)
            try:
                code = self.wait_exit(min(attempt, max(0.1, deadline - time.monotonic())))
            finally:
                self.xdotool("keyup", key, check=False)
            if code is not None:
                return code
        return None

    def hold_key(self, key, seconds):
        self.hold_keys([key], seconds)

    def hold_keys(self, keys, seconds):
        """Holds the keys down together for `seconds`, pressed in order and let
        go in reverse."""
        self.focus()
        for key in keys:
            self.xdotool("keydown", key)
        time.sleep(seconds)
        for key in reversed(keys):
            self.xdotool("keyup", key)

    def wait_exit(self, timeout):
        try:
            code = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
        for r in self._readers:
            r.join(timeout=5)
        return code

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        for r in self._readers:
            r.join(timeout=5)
        for stream in (self.proc.stdin, self.proc.stdout, self.proc.stderr):
            stream.close()

    def output(self):
        """Everything the game wrote so far, for failure messages."""
        text = "\n".join(self.lines)
        if self.err_lines:
            text += "\n[stderr]\n" + "\n".join(self.err_lines)
        return text


def quadrants_lit_share(picture):
    """The share of lit pixels in each quarter of the picture."""
    half_w, half_h = picture.width // 2, picture.height // 2
    shares = []
    for left, top in ((0, 0), (half_w, 0), (0, half_h), (half_w, half_h)):
        count = picture.count(lit, left, top, left + half_w, top + half_h)
        shares.append(count / (half_w * half_h))
    return shares


def lit(r, g, b):
    """Brighter than the clear colour and the darkest shadows: a pixel of the
    arena, as opposed to the dark of nothing drawn."""
    return r + g + b > 60


class _XImage(ctypes.Structure):
    # Only the leading fields of Xlib's XImage are read.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Picture:
    """RGB pixels of a window, rows top first."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        row = self.rows[y]
        return row[3 * x], row[3 * x + 1], row[3 * x + 2]

    def count(self, predicate, left=0, top=0, right=None, bottom=None):
        """Pixels within [left, right) x [top, bottom) for which predicate(r, g, b) holds."""
        right = self.width if right is None else min(right, self.width)
        bottom = self.height if bottom is None else min(bottom, self.height)
        n = 0
        for y in range(max(0, top), bottom):
            row = self.rows[y]
            for x in range(max(0, left), right):
                if predicate(row[3 * x], row[3 * x + 1], row[3 * x + 2]):
                    n += 1
        return n

    def write_png(self, path):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        pixels = zlib.compress(b"".join(b"\0" + row for row in self.rows), 9)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


# Xlib's own error handler ends the process; a window that is not shown (yet)
# makes XGetImage fail, and that should be the test's failure, with its story.
_X_ERROR_HANDLER_TYPE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_x_error_handler = _X_ERROR_HANDLER_TYPE(lambda _display, _event: 0)


def grab_window(window_id, width, height, display_name=None):
    """The window's pixels as the X server holds them."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XSetErrorHandler.argtypes = [_X_ERROR_HANDLER_TYPE]
    x11.XSetErrorHandler.restype = ctypes.c_void_p
    x11.XSetErrorHandler(_x_error_handler)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.POINTER(_XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(display_name.encode() if display_name else None)
    if not display:
        raise RuntimeError("no X display")
    z_pixmap, all_planes = 2, 0xFFFFFFFF
    image = x11.XGetImage(display, int(window_id), 0, 0, width, height, all_planes, z_pixmap)
    if not image:
        x11.XCloseDisplay(display)
        raise RuntimeError("XGetImage failed (is the window shown, and wholly on the screen?)")
    img = image.contents
    if img.bits_per_pixel != 32:
        raise RuntimeError(f"unexpected {img.bits_per_pixel} bits per pixel")
    width, height = img.width, img.height
    raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
    rows = []
    for y in range(img.height):
        line = raw[y * img.bytes_per_line:y * img.bytes_per_line + 4 * img.width]
        rgb = bytearray(3 * img.width)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]  # BGRX in memory
        rows.append(bytes(rgb))
    # What XDestroyImage (a macro) would do.
    x11.XFree(ctypes.cast(img.data, ctypes.c_void_p))
    x11.XFree(ctypes.cast(image, ctypes.c_void_p))
    x11.XCloseDisplay(display)
    return Picture(width, height, rows)
