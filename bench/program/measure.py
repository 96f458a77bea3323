#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the real Brix program under an Xvfb of its own, beside a minimal Qt Widgets window, and prints a table.

Start-up, resident memory, idle CPU with each board open, click to repaint and skin load. Window maps are seen as
MapNotify events on the root window, pixels are read straight from the X server (XGetImage of one pixel) and timed
clicks go through XTest, all over one Xlib connection held by this script, so no helper process sits in a timing.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
from brix_desktop import (BLUE, CLEAN_TITLE, MENU_PLAY_CLEAN, MENU_PLAY_SKIN, MENU_TITLE, RED, SKIN_TITLE,  # noqa: E402
                          Display, Failure, Program, die_with_parent, clean_hole_centre, hole_at, log,
                          nearest_solid, read_bmp, skin_hole_origin)

MINIMAL_TITLE = "Minimal Qt Window"
RUNS = 5
IDLE_SECONDS = 10.0
CLICKS = 20
FRAME_MS = 1000 / 60


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XProbe:
    """One Xlib connection: map events of top-level windows, single pixels, and clicks through XTest."""

    def __init__(self, display_name):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        vp, ul, c_int = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
        x11.XOpenDisplay.restype, x11.XOpenDisplay.argtypes = vp, [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype, x11.XDefaultRootWindow.argtypes = ul, [vp]
        x11.XSelectInput.argtypes = [vp, ul, ctypes.c_long]
        x11.XConnectionNumber.argtypes = [vp]
        x11.XPending.argtypes = [vp]
        x11.XNextEvent.argtypes = [vp, ctypes.POINTER(XEvent)]
        x11.XFetchName.argtypes = [vp, ul, ctypes.POINTER(ctypes.c_char_p)]
        x11.XFree.argtypes = [vp]
        x11.XGetImage.restype = vp
        x11.XGetImage.argtypes = [vp, ul, c_int, c_int, ctypes.c_uint, ctypes.c_uint, ul, c_int]
        x11.XGetPixel.restype, x11.XGetPixel.argtypes = ul, [vp, c_int, c_int]
        x11.XDestroyImage.argtypes = [vp]
        x11.XFlush.argtypes = [vp]
        x11.XSync.argtypes = [vp, c_int]
        x11.XCloseDisplay.argtypes = [vp]
        xtst.XTestFakeMotionEvent.argtypes = [vp, c_int, c_int, c_int, ul]
        xtst.XTestFakeButtonEvent.argtypes = [vp, ctypes.c_uint, c_int, ul]
        # A window that is gone by the time its name is asked for must not end this script.
        handler_type = ctypes.CFUNCTYPE(c_int, vp, vp)
        self._ignore_errors = handler_type(lambda dpy, error: 0)
        x11.XSetErrorHandler(self._ignore_errors)
        self.x11, self.xtst = x11, xtst
        self.dpy = x11.XOpenDisplay(display_name.encode())
        if not self.dpy:
            raise Failure(f"cannot open display {display_name}")
        self.root = x11.XDefaultRootWindow(self.dpy)
        x11.XSelectInput(self.dpy, self.root, 1 << 19)  # SubstructureNotifyMask: maps of top-level windows
        x11.XSync(self.dpy, 0)
        self.fd = x11.XConnectionNumber(self.dpy)

    def close(self):
        self.x11.XCloseDisplay(self.dpy)

    def _name(self, window):
        name = ctypes.c_char_p()
        if self.x11.XFetchName(self.dpy, window, ctypes.byref(name)) and name.value is not None:
            text = name.value.decode(errors="replace")
            self.x11.XFree(ctypes.cast(name, ctypes.c_void_p))
            return text
        return None

    def drain(self):
        event = XEvent()
        while self.x11.XPending(self.dpy):
            self.x11.XNextEvent(self.dpy, ctypes.byref(event))

    def wait_mapped(self, title, timeout=20.0):
        """The moment the X server reported a top-level window with this title mapped."""
        event = XEvent()
        deadline = time.monotonic() + timeout
        while True:
            while self.x11.XPending(self.dpy):
                self.x11.XNextEvent(self.dpy, ctypes.byref(event))
                seen = time.monotonic()
                if event.type == 19:  # MapNotify; the mapped window lies at byte 40 of the event
                    window = ctypes.c_ulong.from_buffer(event, 40).value
                    if self._name(window) == title:
                        return seen
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f'"{title}" was not mapped within {timeout:.0f} s')
            select.select([self.fd], [], [], min(left, 0.05))

    def pixel(self, x, y):
        image = self.x11.XGetImage(self.dpy, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            raise Failure(f"cannot read the pixel at {x},{y}")
        value = self.x11.XGetPixel(image, 0, 0)
        self.x11.XDestroyImage(image)
        return (value >> 16) & 255, (value >> 8) & 255, value & 255

    def wait_pixel(self, x, y, accept, timeout=5.0):
        """Reads the pixel again and again; the moment it is accepted, and the colour."""
        deadline = time.monotonic() + timeout
        self.slowest_read = 0.0
        while True:
            asked = time.monotonic()
            colour = self.pixel(x, y)
            now = time.monotonic()
            self.slowest_read = max(self.slowest_read, now - asked)
            if accept(colour):
                return now, colour
            if now > deadline:
                raise Failure(f"the pixel at {x},{y} stayed {colour}")
            # A breath between reads, so this loop does not take a core from the program or the server.
            time.sleep(0.0002)

    def click(self, x, y):
        """A left click at a screen point; returns the moment the events left for the server."""
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        sent = time.monotonic()
        self.x11.XFlush(self.dpy)
        return sent


# ---------------------------------------------------------------- the process

def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise Failure(f"no VmRSS for pid {pid}")


def cpu_ticks(pid):
    """utime + stime of the process, in clock ticks."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def cpu_ns(pid):
    """Time on a CPU of all the process's threads, in nanoseconds (the scheduler's own count)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except OSError:
            pass
    return total


def wakeups(pid):
    with open(f"/proc/{pid}/status") as f:
        return sum(int(line.split()[1]) for line in f if "ctxt_switches" in line)


def idle_cpu(pid, seconds=IDLE_SECONDS):
    """CPU use while nobody touches the program, as % of one core, by /proc/<pid>/stat and by schedstat."""
    ticks0, ns0, wake0, t0 = cpu_ticks(pid), cpu_ns(pid), wakeups(pid), time.monotonic()
    time.sleep(seconds)
    ticks1, ns1, wake1, t1 = cpu_ticks(pid), cpu_ns(pid), wakeups(pid), time.monotonic()
    elapsed = t1 - t0
    by_stat = 100.0 * (ticks1 - ticks0) / os.sysconf("SC_CLK_TCK") / elapsed
    by_sched = 100.0 * (ns1 - ns0) / 1e9 / elapsed
    return by_stat, by_sched, (wake1 - wake0) / elapsed


def settle(seconds=1.0):
    time.sleep(seconds)


def ms(seconds):
    return seconds * 1000.0


# ---------------------------------------------------------------- the measurements

def start_to_window(probe, argv, env, title, paint_point, timeout=20.0):
    """Starts a program; the times to its window mapped and to its first paint at paint_point, in ms."""
    probe.drain()
    before = probe.pixel(*paint_point)
    started = time.monotonic()
    process = subprocess.Popen(argv, env=env, cwd="/", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=die_with_parent)
    try:
        mapped = probe.wait_mapped(title, timeout)
        painted, _ = probe.wait_pixel(*paint_point, lambda c: c != before, timeout)
        return process, ms(mapped - started), ms(painted - started)
    except Exception:
        process.kill()
        process.wait()
        raise


def end(display, process, title):
    """Closes the program's main window as its close box does and waits for the program to end."""
    out = display.xdotool("search", "--onlyvisible", "--name", f"^{title}$", check=False).split()
    if out:
        display.close_window(int(out[0]))
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def click_to_repaint(probe, point, colours, clicks=CLICKS, gap=0.45):
    """Clicks one spot again and again; each time, the ms until the pixel there shows the next expected colour.

    The gap between clicks stays above the double-click time, as a player's would."""
    times, stalled = [], 0
    for n in range(clicks):
        want = colours[n % len(colours)]
        sent = probe.click(*point)
        shown, _ = probe.wait_pixel(*point, lambda c, want=want: c == want)
        times.append(ms(shown - sent))
        # A slow click during which one single-pixel read itself took long: the server or the machine stalled.
        if times[-1] > FRAME_MS and ms(probe.slowest_read) > 5:
            stalled += 1
        time.sleep(gap)
    return times, stalled


def title_in(lang, source):
    """A window title as the language's catalogue gives it (the English one when it has none)."""
    if not lang:
        return source
    import xml.etree.ElementTree as ET
    catalogue = os.path.join(HERE, "..", "..", "translations", f"brix_{lang}.ts")
    for message in ET.parse(catalogue).getroot().iter("message"):
        if message.findtext("source") == source and (message.findtext("translation") or ""):
            return message.findtext("translation")
    return source


def measure(build, runs, lang=None):
    # The start-up runs speak the language asked for; the rest of the measures run in English.
    menu_title = title_in(lang, MENU_TITLE)
    brix_exe = os.path.join(build, "program", "brix")
    minimal_exe = os.path.join(build, "bench", "program", "minimal_qt_window")
    for path in (brix_exe, minimal_exe):
        if not os.access(path, os.X_OK):
            raise Failure(f"{path} is not built: cmake --build {build}")
    results = {}
    program = Program(brix_exe, os.path.join(build, "program"), os.path.join(build, "bench", "program", "artifacts"))
    display = Display()
    probe = XProbe(display.name)
    try:
        runtime = os.path.join(program.folder, ".runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(display.env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        menu_point = (614 + 5, 159 + 5)  # both windows have their client area there

        # Start-up, alternating the two programs; the first run of each only warms the file cache.
        starts = {"brix": [], "minimal": []}
        for run in range(runs + 1):
            brix_argv = [program.exe] + (["--lang", lang] if lang else [])
            for key, argv, title in (("brix", brix_argv, menu_title), ("minimal", [minimal_exe], MINIMAL_TITLE)):
                process, mapped, painted = start_to_window(probe, argv, env, title, menu_point)
                settle(1.0)
                if run == runs:
                    results[f"rss_{key}"] = rss_kib(process.pid)
                    if key == "minimal":
                        results["cpu_minimal"] = idle_cpu(process.pid)
                if run > 0:
                    starts[key].append((mapped, painted))
                end(display, process, title)
        for key in starts:
            results[f"map_{key}"] = statistics.median(m for m, _ in starts[key])
            results[f"paint_{key}"] = statistics.median(p for _, p in starts[key])
            results[f"map_{key}_all"] = [m for m, _ in starts[key]]
        log(f"start to menu mapped, runs: brix {results['map_brix_all']}, minimal {results['map_minimal_all']}")

        # What ticking alone costs here: the minimal window with do-nothing timers at each board's intervals.
        for key, intervals in (("cpu_timers_clean", "10,5"), ("cpu_timers_skin", "100,50")):
            process, _, _ = start_to_window(probe, [minimal_exe, "--timers", intervals], env, MINIMAL_TITLE,
                                            menu_point)
            settle(1.0)
            results[key] = idle_cpu(process.pid)
            end(display, process, MINIMAL_TITLE)

        # One run of the program for the boards.
        process, _, _ = start_to_window(probe, [program.exe], env, MENU_TITLE, menu_point)
        pid = process.pid
        settle(1.0)
        results["rss_menu"] = rss_kib(pid)
        results["cpu_menu"] = idle_cpu(pid)
        menu = display.wait_window(MENU_TITLE)
        mx, my, _, _ = display.geometry(menu)

        # The clean board, opened several times.
        hole = clean_hole_centre(*hole_at("F2"))
        opens = []
        for run in range(runs):
            settle(0.5)
            menu = display.wait_window(MENU_TITLE)
            mx, my, _, _ = display.geometry(menu)
            probe.drain()
            sent = probe.click(mx + MENU_PLAY_CLEAN[0], my + MENU_PLAY_CLEAN[1])
            probe.wait_mapped(CLEAN_TITLE)
            board = display.wait_window(CLEAN_TITLE)
            cx, cy, _, _ = display.geometry(board)
            shown, _ = probe.wait_pixel(cx + hole[0], cy + hole[1], lambda c: c == RED)
            opens.append(ms(shown - sent))
            if run < runs - 1:
                display.close_window(board)
                display.wait_gone(CLEAN_TITLE)
        results["clean_show"] = statistics.median(opens)
        settle(1.0)
        results["rss_clean"] = rss_kib(pid)
        results["cpu_clean"] = idle_cpu(pid)
        results["click_clean"] = click_to_repaint(probe, (cx + hole[0], cy + hole[1]), [BLUE, RED])
        display.close_window(board)
        menu = display.wait_window(MENU_TITLE)

        # The skin board, loaded several times with the first shipped skin.
        skins = program.skins()
        if not skins:
            raise Failure("no skins are staged in the program folder")
        skin = skins[0]
        folder = program.path(os.path.join("Skins", skin))
        pegred, pegblue = read_bmp(os.path.join(folder, "pegred.bmp")), read_bmp(os.path.join(folder, "pegblue.bmp"))
        exit_bmp = read_bmp(os.path.join(folder, "exit.bmp"))
        probe_at = (pegred.width // 2, pegred.height // 2)
        red, blue = pegred.pixel(*probe_at), pegblue.pixel(*probe_at)
        exit_at = nearest_solid(exit_bmp, exit_bmp.width // 2, exit_bmp.height // 2)
        display.pick_skin(menu, 0, len(skins))
        loads = []
        for run in range(runs):
            settle(0.5)
            menu = display.wait_window(MENU_TITLE)
            mx, my, _, _ = display.geometry(menu)
            probe.drain()
            sent = probe.click(mx + MENU_PLAY_SKIN[0], my + MENU_PLAY_SKIN[1])
            mapped = probe.wait_mapped(SKIN_TITLE)
            window = display.wait_window(SKIN_TITLE)
            sx, sy, _, _ = display.geometry(window)
            left, top = skin_hole_origin(*hole_at("F2"))
            point = (sx + left + probe_at[0], sy + top + probe_at[1])
            shown, _ = probe.wait_pixel(*point, lambda c: c == red)
            loads.append((ms(mapped - sent), ms(shown - sent)))
            if run < runs - 1:
                display.click(sx + 395 + exit_at[0], sy + 10 + exit_at[1])
                display.wait_gone(SKIN_TITLE)
        results["skin_map"] = statistics.median(m for m, _ in loads)
        results["skin_show"] = statistics.median(s for _, s in loads)
        settle(1.0)
        results["rss_skin"] = rss_kib(pid)
        results["cpu_skin"] = idle_cpu(pid)
        results["click_skin"] = click_to_repaint(probe, point, [blue, red])
        results["skin"] = skin
        display.click(sx + 395 + exit_at[0], sy + 10 + exit_at[1])
        display.wait_window(MENU_TITLE)
        end(display, process, MENU_TITLE)
        return results
    finally:
        probe.close()
        display.stop()
        program.stop()
        program.remove()


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


def report(r, runs):
    def clicks(result):
        times, stalled = result
        slow = sum(t > FRAME_MS for t in times)
        return (f"median {statistics.median(times):.1f}, p90 {percentile(times, 0.9):.1f}, max {max(times):.1f} ms; "
                f"{slow} slow ({stalled} with a stalled server read)")

    def cpu(t):
        return f"{t[0]:.1f} % ({t[1]:.2f} %, {t[2]:.0f}/s)"

    ratio = r["map_brix"] / r["map_minimal"]
    rows = [
        ("Start to window mapped (median of %d)" % runs, f"{r['map_brix']:.1f} ms", f"{r['map_minimal']:.1f} ms",
         f"<= 1.1x minimal: {ratio:.2f}x", ratio <= 1.1),
        ("Start to window painted (median of %d)" % runs, f"{r['paint_brix']:.1f} ms", f"{r['paint_minimal']:.1f} ms",
         f"{r['paint_brix'] / r['paint_minimal']:.2f}x", None),
        ("Resident memory, menu (VmRSS)", f"{r['rss_menu'] / 1024:.1f} MiB", f"{r['rss_minimal'] / 1024:.1f} MiB", "", None),
        ("Resident memory, clean board open", f"{r['rss_clean'] / 1024:.1f} MiB", "", "", None),
        ("Resident memory, skin board open", f"{r['rss_skin'] / 1024:.1f} MiB", "", "", None),
        ("Idle CPU, menu, %.0f s" % IDLE_SECONDS, cpu(r["cpu_menu"]), cpu(r["cpu_minimal"]), "", None),
        ("Idle CPU, clean board, %.0f s" % IDLE_SECONDS, cpu(r["cpu_clean"]),
         "empty 10+5 ms timers: " + cpu(r["cpu_timers_clean"]), "<= 1 %",
         r["cpu_clean"][0] <= 1.0 and r["cpu_clean"][1] <= 1.0),
        ("Idle CPU, skin board, %.0f s" % IDLE_SECONDS, cpu(r["cpu_skin"]),
         "empty 100+50 ms timers: " + cpu(r["cpu_timers_skin"]), "<= 0.3 %",
         r["cpu_skin"][0] <= 0.3 and r["cpu_skin"][1] <= 0.3),
        ("Click on a hole to repainted, clean (%d)" % CLICKS, clicks(r["click_clean"]), "", "p90 <= 16.7 ms",
         percentile(r["click_clean"][0], 0.9) <= FRAME_MS),
        ("Click on a hole to repainted, skin (%d)" % CLICKS, clicks(r["click_skin"]), "", "p90 <= 16.7 ms",
         percentile(r["click_skin"][0], 0.9) <= FRAME_MS),
        ("Click 'Play Clean Style' to board painted (median of %d)" % runs, f"{r['clean_show']:.1f} ms", "", "",
         None),
        ("Click 'Play Skin Style' to board mapped (median of %d)" % runs, f"{r['skin_map']:.1f} ms", "", "", None),
        ("Click 'Play Skin Style' to board painted (median of %d)" % runs, f"{r['skin_show']:.1f} ms", "", "", None),
    ]
    head = ("Measure", "Brix", "Minimal Qt window", "Goal", "Met")
    table = [head] + [(a, b, c, d, "" if e is None else ("yes" if e else "NO")) for a, b, c, d, e in rows]
    widths = [max(len(row[i]) for row in table) for i in range(len(head))]
    for n, row in enumerate(table):
        print("  ".join(cell.ljust(widths[i]) for i, cell in enumerate(row)).rstrip())
        if n == 0:
            print("  ".join("-" * w for w in widths))
    print()
    print(f"Load average before and after: {r['load_before']} / {r['load_after']} on {os.cpu_count()} cores "
          "(other work on the machine shows up in every figure).")
    print(f"Skin loaded: {r['skin']}. Start-up runs (ms): brix {[round(x, 1) for x in r['map_brix_all']]}, "
          f"minimal {[round(x, 1) for x in r['map_minimal_all']]}.")
    print("Idle CPU, % of one core: utime+stime from /proc/<pid>/stat (10 ms ticks, so 0.1 % steps), in brackets the "
          "threads' time on a CPU from /proc/<pid>/task/*/schedstat and the context switches per second. The "
          "minimal window's idle figures come from runs of it with do-nothing precise timers at the board's "
          "intervals: the cost of the ticking alone on this machine.")
    print("Click to repaint: an XTest click sent, then one-pixel XGetImage reads of the hole's centre until it shows "
          "the new picture: the time until the new pixels are in the X server's framebuffer (Xvfb has no vertical "
          "refresh). A slow click counts as stalled when one of its one-pixel reads alone took over 5 ms.")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "..", "build"),
                        help="the build folder holding program/brix and bench/program/minimal_qt_window")
    parser.add_argument("--runs", type=int, default=RUNS, help="start-up and skin-load runs (median taken)")
    parser.add_argument("--lang", help="start Brix with --lang CODE, to measure the start-up with a translation loaded")
    args = parser.parse_args()
    try:
        load_before = open("/proc/loadavg").read().split()[0]
        results = measure(os.path.abspath(args.build), args.runs, args.lang)
        results["load_before"], results["load_after"] = load_before, open("/proc/loadavg").read().split()[0]
    except Failure as failure:
        print(f"measure.py: {failure}", file=sys.stderr)
        return 1
    report(results, args.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
