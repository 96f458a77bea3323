#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A shipped problem played to its goal on a real X display: Brix Problems opened with P on the clean board, Plus
chosen and played with the mouse along the line brix-analyze finds, the "Solved" box read as a screen reader reads it,
and the solved mark found in the journal while the best score stays as it was."""

import argparse
import os
import re
import sqlite3
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus_e2e import AccessibilityBus, SessionBus
from brix_desktop import (CLEAN_TITLE, GREY, HOLES, MENU_PLAY_CLEAN, MENU_TITLE, RED, Failure, clean_hole_centre,
                          end_program, hole_at, hole_name, log, poll, run_test)
from journal_e2e import analyze

PROBLEMS_TITLE = "Brix Problems"
SOLVED_TITLE = "Solved"
PROBLEM_NAME = "Plus"
PROBLEM_ID = "shape-plus"
# The shape as the problems list draws it, top row first.
PLUS = "  .../  .o./...o.../.ooooo./...o.../  .o./  ..."
GOAL = "D4"
BOARD_TITLE = f"Brix Problem: {PROBLEM_NAME}, 9 pegs to one peg in {GOAL}"
BEST_SCORE = b"Ada Scored %~%7\r\n"
# Roles of the problems list, whose many cells a search for a button need not look through.
LISTS = {"tree table", "tree", "table", "list"}
CELLS = {"table cell", "tree item", "list item", "cell"}


def pegs_of(picture):
    """The holes holding pegs in a board picture, rows from the top (row 7) down."""
    pegs = set()
    for i, row in enumerate(picture.split("/")):
        for c, mark in enumerate(row):
            if mark == "o":
                pegs.add((c, 7 - i))
    return pegs


def solving_line(tool):
    """The jumps brix-analyze plays from the shape to its goal, as (from, to) hole names."""
    result = subprocess.run([tool, "solve", PLUS, "--finish", GOAL], capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"brix-analyze solve ended with {result.returncode}: {result.stderr.strip()}")
    line = re.findall(r"^\s*\d+\.\s+([A-G]\d)-([A-G]\d)\s*$", result.stdout, re.MULTILINE)
    if len(line) != len(pegs_of(PLUS)) - 1:
        raise Failure(f"brix-analyze solve gives no full line for {PROBLEM_NAME}:\n{result.stdout}")
    return line


def bus_objects(bus, title, skip=()):
    """The objects of the program's window of that title, one by one in the bus's order, as (name, role, bus name,
    path), not looking inside those whose role is in skip; nothing while the window is not there. Each object costs
    a few bus questions, so a search stops at what it wants."""
    for name, path in bus.applications():
        if bus.text(name, path, "Name") != "Brix":
            continue
        for window_name, window_path in bus.children(name, path):
            if bus.text(window_name, window_path, "Name") != title:
                continue
            pending = bus.children(window_name, window_path)
            while pending:
                child_name, child_path = pending.pop(0)
                role = bus.role(child_name, child_path)
                yield bus.text(child_name, child_path, "Name"), role, child_name, child_path
                if role not in skip:
                    pending = bus.children(child_name, child_path) + pending
            return


def centre_on_screen(bus, name, path):
    x, y, w, h = (int(v) for v in re.search(r"\((-?\d+), (-?\d+), (-?\d+), (-?\d+)\)", bus.call(
        name, path, "org.a11y.atspi.Component.GetExtents", "0")).groups())
    return x + w // 2, y + h // 2


def click_named(display, bus, title, text, roles, skip=()):
    """Clicks the middle of the object of the window that the bus names so, in one of the roles."""
    def find():
        for name, role, bus_name, path in bus_objects(bus, title, skip):
            if name == text and role in roles:
                return bus_name, path
        return None

    where = poll(f"\"{text}\" in \"{title}\" on the accessibility bus", find, timeout=30, interval=0.5)
    display.click(*centre_on_screen(bus, *where))
    log(f"clicked \"{text}\" in \"{title}\"")


def shows(display, origin, pegs):
    display.park_mouse()
    shot = display.screenshot()
    wrong = []
    for hole in HOLES:
        x, y = clean_hole_centre(*hole)
        seen = shot.pixel(origin[0] + x, origin[1] + y)
        if seen != (RED if hole in pegs else GREY):
            wrong.append(f"{hole_name(*hole)} is {seen}")
    return not wrong


def test(display, program, artifacts, tool):
    line = solving_line(tool)
    log(f"brix-analyze solves {PROBLEM_NAME} by {' '.join(f'{a}-{b}' for a, b in line)}")
    with open(program.path("bestscore.ini"), "wb") as f:
        f.write(BEST_SCORE)
    session = SessionBus()
    try:
        bus = AccessibilityBus(session)
        program.start(display, extra_env={"DBUS_SESSION_BUS_ADDRESS": session.address,
                                          "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        menu = display.wait_window(MENU_TITLE)
        mx, my, _, _ = display.geometry(menu)
        display.click(mx + MENU_PLAY_CLEAN[0], my + MENU_PLAY_CLEAN[1])
        board = display.wait_window(CLEAN_TITLE)
        display.xdotool("windowfocus", "--sync", board)
        display.key("p")
        display.wait_window(PROBLEMS_TITLE)

        click_named(display, bus, PROBLEMS_TITLE, PROBLEM_NAME, CELLS)
        click_named(display, bus, PROBLEMS_TITLE, "Play on the clean board", {"push button"}, skip=LISTS)
        board = display.wait_window(BOARD_TITLE)
        origin = display.geometry(board)[:2]
        pegs = pegs_of(PLUS)
        poll(f"the board to show {PROBLEM_NAME}'s start", lambda: shows(display, origin, pegs), timeout=30,
             interval=0.1)
        log(f"the clean board, titled \"{BOARD_TITLE}\", shows {PROBLEM_NAME}'s start")

        for step, (frm, to) in enumerate(line, 1):
            for name in (frm, to):
                x, y = clean_hole_centre(*hole_at(name))
                display.click(origin[0] + x, origin[1] + y)
            (fc, fr), (tc, tr) = hole_at(frm), hole_at(to)
            pegs = (pegs - {(fc, fr), ((fc + tc) // 2, (fr + tr) // 2)}) | {(tc, tr)}
            # The last jump brings up the box, over the board.
            if step < len(line):
                poll(f"jump {step}, {frm}-{to}", lambda: shows(display, origin, pegs), timeout=30, interval=0.1)
        if pegs != {hole_at(GOAL)}:
            raise Failure(f"the line leaves pegs in {sorted(hole_name(*h) for h in pegs)}, not one in {GOAL}")

        box = display.wait_window(SOLVED_TITLE)
        expected = f"Solved: {PROBLEM_NAME}, one peg in {GOAL} in {len(line)} jumps."
        texts = []

        def says():
            nonlocal texts
            texts = [name for name, role, *_ in bus_objects(bus, SOLVED_TITLE) if role == "label"]
            return expected in texts

        try:
            poll("the box's text on the accessibility bus", says, timeout=30, interval=0.5)
        except Failure:
            raise Failure(f"the \"{SOLVED_TITLE}\" box says {texts}, not \"{expected}\"")
        log(f"the \"{SOLVED_TITLE}\" box says \"{expected}\"")
        display.park_mouse()
        shot = os.path.join(artifacts, "solved.png")
        display.screenshot().save_png(shot)
        log(f"saved {shot}")
        display.xdotool("windowfocus", "--sync", box)
        display.key("Return")
        display.wait_gone(SOLVED_TITLE)
        poll("the board to show the one peg left", lambda: shows(display, origin, pegs), timeout=30, interval=0.1)
        log(f"played the {len(line)} jumps; the board shows one peg, in {GOAL}")

        # The list marks the problem solved at once, in the row after the problem's name.
        row = []
        for name, role, *_ in bus_objects(bus, PROBLEMS_TITLE):
            if role in CELLS:
                row = [name] if name == PROBLEM_NAME else row + [name] if row else []
                if len(row) == 4:
                    break
        if "✓ Solved" not in row:
            raise Failure(f"the problems list's row of {PROBLEM_NAME} reads {row}, with no solved mark")
        log(f"the problems list's row of {PROBLEM_NAME} reads {row}")
        display.close_window(board)
        display.wait_gone(BOARD_TITLE)
        problems = display.windows(PROBLEMS_TITLE)
        if problems:
            display.close_window(problems[0])
            display.wait_gone(PROBLEMS_TITLE)
        end_program(display, program)
    finally:
        session.stop()

    if program.read("bestscore.ini") != BEST_SCORE:
        raise Failure(f"solving a problem touched the best score: bestscore.ini holds {program.read('bestscore.ini')!r}")
    journal = program.path("journal.sqlite")
    with sqlite3.connect(f"file:{journal}?mode=ro", uri=True) as db:
        marks = db.execute("SELECT problem, line FROM solved").fetchall()
    want = [(PROBLEM_ID, " ".join(f"{a}-{b}" for a, b in line))]
    if marks != want:
        raise Failure(f"the journal's solved marks are {marks}, not {want}")
    # A problem's game is none of the journal's games: they start from the standard start.
    if analyze(tool, journal) != (0, 0):
        raise Failure(f"brix-analyze counts {analyze(tool, journal)} games played and finished, not (0, 0)")
    log(f"the journal marks {PROBLEM_ID} solved by the line played, brix-analyze counts no game, and bestscore.ini "
        "is as it was")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--analyze", required=True, help="the built brix-analyze")
    own, rest = parser.parse_known_args()
    sys.exit(run_test("problem", lambda display, program, artifacts: test(display, program, artifacts, own.analyze),
                      argv=rest))
