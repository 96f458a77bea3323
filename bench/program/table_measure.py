#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures what the coach's table costs the real program: nothing after the first paint while the coach is never
opened, and the resident memory at its peak through a whole game played with the coach open.

Run after a normal build:  python3 bench/program/table_measure.py --build build
"""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from measure import XProbe, cpu_ns, rss_kib, start_to_window  # noqa: E402
from coach_measure import COACH_TITLE, keys_sender, peak_kib  # noqa: E402
from brix_desktop import (CLEAN_TITLE, MENU_PLAY_CLEAN, MENU_TITLE, Display, Failure, Program,  # noqa: E402
                          clean_hole_centre, hole_at, log)

# A whole game: the centre kept down to two pegs, then one peg in D1 (31 jumps).
GAME = ("B2 D4 E4 C4 D6 D4 F3 D5 G2 E4 E7 E5 D4 F2 F1 F3 D3 F1 B1 D3 G1 E3 E2 E4 C7 E7 C1 C3 E4 E6 G3 E5 D5 F3 "
        "E1 C1 C4 C2 C1 C3 C6 C4 E7 E5 D3 B1 A3 C5 F3 D5 A1 A3 D5 B3 A3 C5 C5 C3 B1 D3 D3 D1").split()


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--quiet-seconds", type=float, default=5.0, help="how long to watch the idle program")
    args = parser.parse_args()
    exe = os.path.join(args.build, "program", "brix")
    program = Program(exe, os.path.join(args.build, "program"), os.path.join(args.build, "bench", "program", "artifacts"))
    display = Display()
    probe = XProbe(display.name)
    process = None
    try:
        runtime = os.path.join(program.folder, ".runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(display.env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        process, _, painted = start_to_window(probe, [program.exe], env, MENU_TITLE, (614 + 5, 159 + 5))
        pid = process.pid
        # The start with the coach never opened: the processor time the program takes after its first paint.
        cpu0 = cpu_ns(pid)
        time.sleep(args.quiet_seconds)
        menu_cpu, menu_rss, menu_peak = (cpu_ns(pid) - cpu0) / 1e6, rss_kib(pid), peak_kib(pid)

        menu = display.wait_window(MENU_TITLE)
        mx, my, _, _ = display.geometry(menu)
        probe.click(mx + MENU_PLAY_CLEAN[0], my + MENU_PLAY_CLEAN[1])
        board = display.wait_window(CLEAN_TITLE)
        ox, oy, _, _ = display.geometry(board)

        def jump(i):
            for name in GAME[2 * i:2 * i + 2]:
                x, y = clean_hole_centre(*hole_at(name))
                probe.click(ox + x, oy + y)
                time.sleep(0.15)

        for i in range(3):  # a game begun with the coach closed: still nothing read
            jump(i)
        cpu0 = cpu_ns(pid)
        time.sleep(args.quiet_seconds)
        board_cpu, board_rss = (cpu_ns(pid) - cpu0) / 1e6, rss_kib(pid)

        send = keys_sender(probe)
        display.xdotool("windowfocus", "--sync", board, check=False)
        opened = time.monotonic()
        send("c")
        display.wait_window(COACH_TITLE)
        coach_cpu0 = cpu_ns(pid)
        samples = []
        for i in range(3, len(GAME) // 2 - 1):  # the rest but the last jump, whose game end opens a box
            jump(i)
            samples.append(rss_kib(pid))
        time.sleep(1.0)
        game_cpu = (cpu_ns(pid) - coach_cpu0) / 1e6
        game_rss, game_peak = rss_kib(pid), peak_kib(pid)

        print(f"load average {os.getloadavg()[0]:.2f}")
        print(f"start, coach never opened: menu painted after {painted:.0f} ms; then {menu_cpu:.1f} ms of processor "
              f"time in {args.quiet_seconds:.0f} s; resident {mib(menu_rss)}, peak {mib(menu_peak)}")
        print(f"clean game, three jumps, coach closed: {board_cpu:.1f} ms of processor time in "
              f"{args.quiet_seconds:.0f} s; resident {mib(board_rss)}")
        print(f"coach open, {len(samples)} more jumps in {time.monotonic() - opened:.0f} s: resident at most "
              f"{mib(max(samples))}, now {mib(game_rss)}, peak of the whole run {mib(game_peak)}; "
              f"{game_cpu:.0f} ms of processor time")
        return 0
    except Failure as failure:
        log(f"FAILED: {failure}")
        return 1
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait(5)
        probe.close()
        display.stop()
        program.remove()


if __name__ == "__main__":
    sys.exit(main())
