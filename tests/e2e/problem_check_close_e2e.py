#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program closed while the engine checks the player's own problem ends at once, and ends cleanly."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus_e2e import AccessibilityBus, SessionBus
from brix_desktop import MENU_TITLE, Failure, log, poll, run_test
from early_close_e2e import SANITIZER_MARKS
from problem_e2e import LISTS, PROBLEMS_TITLE, bus_objects, centre_on_screen

# The hardest single vacancy, B3, with its peg to finish in B1: the engine needs seconds for it, longer than the
# program may take to end.
START = "  ooo/  ooo/ooooooo/ooooooo/o.ooooo/  ooo/  ooo"
GOAL = "B1"
CHECKING = "Checking…"
# Far below a check let run to its end in a loaded sanitizer build, far above a stopped one.
EXIT_WITHIN = 10.0
ROUNDS = 2


def open_problems_from_the_menu(display):
    """The menu window's right-click menu; its second entry, Problems, taken with the keyboard."""
    menu = display.wait_window(MENU_TITLE)
    mx, my, _, _ = display.geometry(menu)
    at = (mx + 10, my + 10)  # the window's own background, clear of its controls

    def popup():
        out = display.xdotool("search", "--onlyvisible", "--class", "^Brix$", check=False)
        for wid in (int(w) for w in out.split()):
            x, y, _, _ = display.geometry(wid)
            if wid != menu and abs(x - at[0]) <= 4 and abs(y - at[1]) <= 4:
                return wid
        return None

    display.click(*at, button=3)
    poll("the menu window's right-click menu", popup, timeout=10)
    display.key("Down", "Down", "Return")
    poll("the right-click menu to close", lambda: popup() is None, timeout=5)
    return menu, display.wait_window(PROBLEMS_TITLE)


def own_problem_controls(bus):
    """The bus objects of the start's box, the goal's box, the Check button and the verdict below it."""
    def find():
        objects = list(bus_objects(bus, PROBLEMS_TITLE, skip=LISTS))
        texts = [o for o in objects if o[1] == "text"]
        check = [i for i, o in enumerate(objects) if o[0] == "Check" and o[1] == "push button"]
        verdict = [o for o in objects[check[0] + 1:] if o[1] == "label"] if check else []
        if len(texts) < 2 or not verdict:
            return None
        return texts[0], texts[1], objects[check[0]], verdict[0]

    return poll("the own problem's controls on the accessibility bus", find, timeout=30, interval=0.5)


def type_into(display, bus, control, text):
    display.click(*centre_on_screen(bus, *control[2:]))
    display.key("ctrl+a", "BackSpace")
    display.xdotool("type", "--delay", "20", text)


def test(display, program, artifacts):
    session = SessionBus()
    try:
        bus = AccessibilityBus(session)
        for round_ in range(1, ROUNDS + 1):
            program.start(display, extra_env={"DBUS_SESSION_BUS_ADDRESS": session.address,
                                              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
            menu, _ = open_problems_from_the_menu(display)
            start, goal, check, verdict = own_problem_controls(bus)
            type_into(display, bus, start, START)
            type_into(display, bus, goal, GOAL)
            display.click(*centre_on_screen(bus, *check[2:]))
            said = bus.text(*verdict[2:], "Name")
            if said != CHECKING:
                raise Failure(f"round {round_}: after Check the verdict reads \"{said}\", not \"{CHECKING}\"")
            display.close_window(menu)
            closed = time.monotonic()
            try:
                code = program.process.wait(EXIT_WITHIN)
            except Exception:
                raise Failure(f"round {round_}: the program was still running {EXIT_WITHIN:.0f} s after its menu "
                              "closed during a problem's check")
            took = time.monotonic() - closed
            program.output.flush()
            with open(os.path.join(program.artifacts, "program-output.txt")) as f:
                output = f.read()
            marks = [m for m in SANITIZER_MARKS if m in output]
            if code != 0 or marks:
                raise Failure(f"round {round_}: the program ended with exit code {code}"
                              + (f" and reported {marks}" if marks else ""))
            log(f"round {round_}: closed while the engine checked the problem, the program ended with exit code 0 "
                f"{took:.2f} s later")
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(run_test("problem_check_close", test))
