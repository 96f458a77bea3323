# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop for driving the real Brix program: Xvfb, a fresh program folder, xdotool, screenshots and the board geometry."""

import contextlib
import ctypes
import ctypes.util
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SCREEN_W, SCREEN_H = 1600, 1200
TIME_LIMIT = 240  # seconds for one test, below the runner's limit

MENU_TITLE = "Brix Menu"
CLEAN_TITLE = "Brix Play"
SKIN_TITLE = "Brix: The Game"

# Where the windows put their client areas on the screen, in pixels (twips / 15).
MENU_AT = (614, 159)
CLEAN_AT = (587, 525)
SKIN_AT = (450, 252)
SKIN_SIZE = (424, 424)

# Menu controls: centres relative to the client area.
MENU_PLAY_CLEAN = (52 + 241 // 2, 72 + 41 // 2)   # "Play Clean Style", 780,1080 3615x615 twips
MENU_SKINS_LIST = (52 + 241 // 2, 144 + 21 // 2)  # the skin drop-down, 780,2160 3615x315 twips
MENU_PLAY_SKIN = (52 + 241 // 2, 168 + 41 // 2)   # "Play Skin Style", 780,2520 3615x615 twips
CLEAN_SHOW_MOVES = (256 + 73 // 2, 32 + 33 // 2)  # "Show All Moves", 3840,480 1095x495 twips

# The clean board's pictures.
RED = (255, 0, 0)
BLUE = (0, 102, 255)
GREY = (212, 212, 212)
GREEN = (0, 210, 0)
WHITE = (255, 255, 255)


class Failure(Exception):
    """A check that did not hold; the message says what was expected and what was seen."""


def log(message):
    print(f"[{time.strftime('%H:%M:%S')}] {message}", flush=True)


def poll(what, probe, timeout=10.0, interval=0.05):
    """Calls probe until it returns something truthy and returns that; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


# ---------------------------------------------------------------- the board

COLUMNS = "ABCDEFG"


def is_hole(c, r):
    return 0 <= c <= 6 and 1 <= r <= 7 and (2 <= c <= 4 or 3 <= r <= 5)


HOLES = [(c, r) for c in range(7) for r in range(1, 8) if is_hole(c, r)]

# Direction name -> grid step; the names are the hint-arrow arrays.
DIRECTIONS = {"AR": (1, 0), "AL": (-1, 0), "AU": (0, 1), "AD": (0, -1)}


# Every arrow place: a hole and a direction with a hole to jump over and one to land in (76 in all).
ARROWS = [((c, r), d) for (c, r) in HOLES for d, (dc, dr) in DIRECTIONS.items() if is_hole(c + 2 * dc, r + 2 * dr)]


def hole_name(c, r):
    lowest = 1 if 2 <= c <= 4 else 3
    return f"{COLUMNS[c]}{r - lowest + 1}"


def hole_at(name):
    c = COLUMNS.index(name[0])
    lowest = 1 if 2 <= c <= 4 else 3
    r = int(name[1:]) + lowest - 1
    if not is_hole(c, r):
        raise ValueError(name)
    return c, r


class Board:
    """The game as the player sees it: which holes hold pegs."""

    def __init__(self):
        self.pegs = {h for h in HOLES if h != (3, 4)}

    def jump(self, frm, to):
        (fc, fr), (tc, tr) = frm, to
        over = ((fc + tc) // 2, (fr + tr) // 2)
        if not (frm in self.pegs and over in self.pegs and to not in self.pegs
                and abs(fc - tc) + abs(fr - tr) == 2 and (fc == tc or fr == tr)):
            raise ValueError(f"no jump from {hole_name(*frm)} to {hole_name(*to)}")
        self.pegs -= {frm, over}
        self.pegs.add(to)

    def moves(self):
        """Every jump possible now, as (from hole, direction name)."""
        found = []
        for (c, r) in HOLES:
            for name, (dc, dr) in DIRECTIONS.items():
                over, to = (c + dc, r + dr), (c + 2 * dc, r + 2 * dr)
                if (c, r) in self.pegs and over in self.pegs and is_hole(*to) and to not in self.pegs:
                    found.append(((c, r), name))
        return found


def clean_hole_centre(c, r):
    """Client-area pixel at the centre of a clean board hole."""
    return 16 + 48 * c + 12, 304 - 48 * (r - 1) + 12


def clean_arrow_centre(c, r, direction):
    """Client-area pixel at the centre of the hint arrow of the jump from hole (c, r)."""
    left, top = 16 + 48 * c, 304 - 48 * (r - 1)
    offset = {"AR": (24, 8), "AL": (-8, 8), "AU": (8, -8), "AD": (8, 24)}[direction]
    return left + offset[0] + 4, top + offset[1] + 4


def skin_hole_origin(c, r):
    """Window pixel of the top-left corner of a skin board hole."""
    return 56 + 48 * c, 392 - 48 * r


# ---------------------------------------------------------------- pictures

class Image:
    """An RGB picture held in memory, 3 bytes a pixel, rows top down."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise Failure(f"pixel {x},{y} lies outside the {self.width}x{self.height} picture")
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, x, y, w, h):
        rows = [self.data[((y + j) * self.width + x) * 3:((y + j) * self.width + x + w) * 3] for j in range(h)]
        return Image(w, h, b"".join(rows))

    def save_png(self, path):
        raw = b"".join(b"\0" + self.data[y * self.width * 3:(y + 1) * self.width * 3] for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6))
                    + chunk(b"IEND", b""))


def parse_ppm(blob):
    """Reads a binary PPM (P6, 8-bit) as ImageMagick's import writes it."""
    fields, at = [], 0
    while len(fields) < 4:
        while blob[at:at + 1].isspace():
            at += 1
        if blob[at:at + 1] == b"#":
            at = blob.index(b"\n", at) + 1
            continue
        end = at
        while not blob[end:end + 1].isspace():
            end += 1
        fields.append(blob[at:end])
        at = end
    at += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure(f"unexpected screenshot format {fields[0]!r} maxval {fields[3]!r}")
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, blob[at:at + width * height * 3])


def read_bmp(path):
    """Reads an uncompressed 24- or 32-bit Windows bitmap."""
    with open(path, "rb") as f:
        blob = f.read()
    offset = struct.unpack_from("<I", blob, 10)[0]
    _, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", blob, 14)
    if bits not in (24, 32) or compression not in (0, 3):
        raise Failure(f"{path}: a {bits}-bit bitmap with compression {compression} is not read here")
    step = bits // 8
    stride = (width * step + 3) & ~3
    top_down = height < 0
    height = abs(height)
    data = bytearray()
    for y in range(height):
        row = offset + (y if top_down else height - 1 - y) * stride
        for x in range(width):
            b, g, r = blob[row + x * step:row + x * step + 3]
            data += bytes((r, g, b))
    return Image(width, height, bytes(data))


def nearest_solid(image, x, y):
    """The pixel of the picture nearest to (x, y) that is not the see-through white."""
    best = None
    for j in range(image.height):
        for i in range(image.width):
            if image.pixel(i, j) != WHITE:
                d = (i - x) ** 2 + (j - y) ** 2
                if best is None or d < best[0]:
                    best = (d, i, j)
    if best is None:
        raise Failure("the picture is see-through everywhere")
    return best[1], best[2]


def die_with_parent():
    """Run in a child before exec: the child gets SIGKILL when this script dies, however it dies."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL, 0, 0, 0)  # PR_SET_PDEATHSIG


# ---------------------------------------------------------------- the X display

class Display:
    """An Xvfb server of its own on the first free display number from 90, stopped on exit."""

    def __init__(self, first=90, tries=60, size=None):
        """size: the screen's width and height in pixels, SCREEN_W x SCREEN_H unless given."""
        self.process = None
        self.size = size or (SCREEN_W, SCREEN_H)
        for number in range(first, first + tries):
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            process = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp",
                 "-br", "-nocursor", "-noreset"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
            # The display is ours once its lock file names our server and its socket is there; when
            # another server took the number first, ours gives up and the next number is tried.
            deadline = time.monotonic() + 15
            while process.poll() is None and time.monotonic() < deadline:
                if self._lock_holder(number) == process.pid and os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    self.process, self.name = process, f":{number}"
                    break
                time.sleep(0.02)
            if self.process is not None:
                break
            with contextlib.suppress(Exception):
                process.kill()
                process.wait(5)
        if self.process is None:
            raise Failure("no free display for Xvfb between "
                          f":{first} and :{first + tries - 1}")
        self.env = dict(os.environ, DISPLAY=self.name)
        # Wait until the server answers.
        poll("Xvfb to answer", lambda: subprocess.run(["xdotool", "getmouselocation"], env=self.env,
                                                       capture_output=True).returncode == 0, timeout=10)
        log(f"Xvfb is up on {self.name}")

    @staticmethod
    def _lock_holder(number):
        try:
            with open(f"/tmp/.X{number}-lock") as f:
                return int(f.read().strip() or 0)
        except (OSError, ValueError):
            return None

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(5)
        self.process = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    # -- xdotool and friends

    def run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed ({result.returncode}): {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *map(str, args), check=check)

    def windows(self, title, visible=True):
        args = ["search"] + (["--onlyvisible"] if visible else []) + ["--name", f"^{title}$"]
        out = self.xdotool(*args, check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, title, timeout=20):
        def probe():
            found = self.windows(title)
            return found[0] if found else None
        wid = poll(f'the window "{title}" to show', probe, timeout)
        log(f'"{title}" is on screen (window {wid:#x}) at {self.geometry(wid)}')
        return wid

    def wait_gone(self, title, timeout=20):
        poll(f'the window "{title}" to go', lambda: not self.windows(title), timeout)
        log(f'"{title}" is gone from the screen')

    def geometry(self, wid):
        """The window's client area on the screen: x, y, width, height."""
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def mouse_at(self):
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def move_mouse(self, x, y):
        # xdotool's --sync waits for the pointer to move, which it never does when it is there already.
        if self.mouse_at() != (x, y):
            self.xdotool("mousemove", "--sync", x, y)

    def drag(self, frm, to, steps=8):
        """A left press at frm, the pointer moved in steps with the button held, and the release at to."""
        self.move_mouse(*frm)
        self.xdotool("mousedown", 1)
        for i in range(1, steps + 1):
            self.move_mouse(frm[0] + (to[0] - frm[0]) * i // steps, frm[1] + (to[1] - frm[1]) * i // steps)
        self.xdotool("mouseup", 1)

    def click(self, x, y, button=1):
        self.move_mouse(x, y)
        self.xdotool("click", button)

    def park_mouse(self):
        """Moves the pointer to the screen's corner, away from anything a screenshot looks at."""
        self.move_mouse(self.size[0] - 1, self.size[1] - 1)

    def key(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

    def pick_skin(self, menu, index, count, scale=1):
        """Opens the menu's skin drop-down with a click and picks the entry at index with the keyboard; scale is the
        program's scale factor, by which the menu's places grow."""
        mx, my, _, _ = self.geometry(menu)
        combo = (mx + scale * MENU_SKINS_LIST[0], my + scale * MENU_SKINS_LIST[1])

        def popup():
            # The drop-down's list is a window of its own over the control, without a title.
            out = self.xdotool("search", "--onlyvisible", "--class", "^Brix$", check=False)
            for wid in (int(w) for w in out.split()):
                if wid == menu:
                    continue
                x, y, w, h = self.geometry(wid)
                if x <= combo[0] < x + w and y <= combo[1] < y + h and h >= 10 * count:
                    return wid
            return None

        # The skin controls are enabled by a timer shortly after start: click until the list opens.
        def open_list():
            self.click(*combo)
            try:
                return poll("the skin list to open", popup, timeout=1.0)
            except Failure:
                return None

        poll("the skin drop-down to open", open_list, timeout=10, interval=0.2)
        self.key("Home", *(["Down"] * index), "Return")
        poll("the skin list to close", lambda: popup() is None, timeout=5)

    def screenshot(self):
        blob = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, check=True).stdout
        return parse_ppm(blob)

    def wait_for_screen(self, what, check, timeout=10):
        """Takes screenshots until check(shot) lists no mismatch; fails with the last ones listed."""
        last = []

        def probe():
            nonlocal last
            self.park_mouse()
            last = check(self.screenshot())
            return not last

        try:
            poll(what, probe, timeout, interval=0.1)
        except Failure as failure:
            raise Failure(f"{failure}; still wrong: {'; '.join(last[:8])}" + (" ..." if len(last) > 8 else ""))

    def tree(self):
        return self.run("xwininfo", "-root", "-tree", check=False)

    def close_window(self, wid):
        """Asks the window to close as a window manager does for its close box (WM_DELETE_WINDOW).

        Bare Xvfb has no window manager: xdotool's windowclose would destroy the X window behind the
        program's back, and a key like alt+F4 reaches nobody. The protocol message is what the close
        box sends, so the program runs its own close handling."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

        dpy = x11.XOpenDisplay(self.name.encode())
        if not dpy:
            raise Failure(f"cannot open display {self.name} to close window {wid:#x}")
        try:
            event = ClientMessage()
            event.type = 33  # ClientMessage
            event.window = wid
            event.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
            event.format = 32
            event.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
            event.data[1] = 0  # CurrentTime
            if not x11.XSendEvent(dpy, wid, 0, 0, ctypes.byref(event)):
                raise Failure(f"the close request to window {wid:#x} could not be sent")
            x11.XSync(dpy, 0)
        finally:
            x11.XCloseDisplay(dpy)


# ---------------------------------------------------------------- the program

class Program:
    """The built program copied into a fresh program folder of its own and started there."""

    def __init__(self, executable, staged_folder, artifacts, best_score=b"Nobody Scored %~%32\r\n"):
        self.folder = tempfile.mkdtemp(prefix="brix-e2e-")
        self.artifacts = artifacts
        self.exe = os.path.join(self.folder, os.path.basename(executable))
        shutil.copy2(executable, self.exe)
        shutil.copytree(os.path.join(staged_folder, "Skins"), os.path.join(self.folder, "Skins"))
        shutil.copy2(os.path.join(staged_folder, "SkinsList.txt"), os.path.join(self.folder, "SkinsList.txt"))
        if best_score is not None:
            with open(self.path("bestscore.ini"), "wb") as f:
                f.write(best_score)
        self.process = None
        self.output = None

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def skins(self):
        """The shipped skins as the drop-down lists them: folders holding SkinData.txt, sorted ignoring case."""
        root = self.path("Skins")
        names = [n for n in os.listdir(root) if os.path.isfile(os.path.join(root, n, "SkinData.txt"))]
        return sorted(names, key=str.lower)

    def start(self, display, scale=None, extra_env=None, scratch=None):
        """Starts the program on the display; scale sets Qt's scale factor (QT_SCALE_FACTOR) for this start,
        extra_env adds variables of the desktop it runs in (a session bus, say), and the runtime folder goes
        into scratch (the program folder unless given)."""
        os.makedirs(self.artifacts, exist_ok=True)
        runtime = os.path.join(scratch or self.folder, ".runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        # The player's view choices (the board zoom) live in a configuration folder of this start's own,
        # so none from the machine's user changes what the test sees.
        config = os.path.join(scratch or self.folder, ".config")
        os.makedirs(config, exist_ok=True)
        env = dict(display.env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config)
        # Places are checked in pixels, so no scaling from the caller's environment.
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
                     "QT_AUTO_SCREEN_SCALE_FACTOR"):
            env.pop(name, None)
        if scale is not None:
            env["QT_SCALE_FACTOR"] = str(scale)
        env.update(extra_env or {})
        self.output = open(os.path.join(self.artifacts, "program-output.txt"), "a")
        # Started from elsewhere on purpose: the program finds its files beside itself.
        self.process = subprocess.Popen([self.exe], cwd="/", env=env, stdout=self.output, stderr=subprocess.STDOUT,
                                        preexec_fn=die_with_parent)
        log(f"started {self.exe} (pid {self.process.pid})")

    def wait_exit(self, timeout=15):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program (pid {self.process.pid}) was still running {timeout} s after its menu closed")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait(5)
        if self.output:
            self.output.close()
            self.output = None

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def end_program(display, program):
    """Closes the menu as its close box does and checks that the program ends, and ends well."""
    display.close_window(display.wait_window(MENU_TITLE))
    code = program.wait_exit()
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")
    log("closing the menu ended the program")


def arguments(argv):
    """--program EXE --program-dir STAGED --artifacts DIR"""
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the built executable")
    parser.add_argument("--program-dir", required=True, help="the staged program folder with Skins and SkinsList.txt")
    parser.add_argument("--artifacts", required=True, help="where screenshots and the program's output go")
    return parser.parse_args(argv)


def report_failure(failure, display, program, artifacts):
    """Logs the failure with what shows it: a screenshot, the windows on the display, the program's output and files."""
    log(f"FAILED: {failure}")
    if display is not None and display.process is not None:
        with contextlib.suppress(Exception):
            shot = os.path.join(artifacts, "failure.png")
            display.screenshot().save_png(shot)
            log(f"screenshot of the screen at the failure: {shot}")
        log("windows on the display:\n" + display.tree())
    if program is None:
        return
    if program.output:
        program.output.flush()
    with contextlib.suppress(OSError):
        with open(os.path.join(artifacts, "program-output.txt")) as f:
            text = f.read().strip()
        if text:
            log("the program's output:\n" + text)
    with contextlib.suppress(OSError):
        log(f"program folder: {program.folder}: {sorted(os.listdir(program.folder))}")


def run_test(name, body, argv=None, screen=None):
    """Runs one end-to-end test on a display (of the screen size given, or the usual one) and in a program
    folder of its own; exits 0 or 1."""
    args = arguments(sys.argv[1:] if argv is None else argv)
    artifacts = os.path.join(args.artifacts, name)
    shutil.rmtree(artifacts, ignore_errors=True)
    os.makedirs(artifacts)
    program = Program(args.program, args.program_dir, artifacts)
    display = None

    def give_up(signum, frame):
        raise Failure(f"stopped by signal {signum}" + (" (the test's own time limit)" if signum == signal.SIGALRM else ""))

    # Ends with its clean-up in time, before a test runner's harder kill.
    signal.signal(signal.SIGTERM, give_up)
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(TIME_LIMIT)
    try:
        display = Display(size=screen)
        body(display, program, artifacts)
        log("PASSED")
        return 0
    except Failure as failure:
        report_failure(failure, display, program, artifacts)
        return 1
    finally:
        signal.alarm(0)
        program.stop()
        if display is not None:
            display.stop()
        program.remove()
