#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shipped problems played to their goals on a real X display, one on each board: Brix Problems opened with P on the
clean board, Plus chosen and played with the mouse along the line brix-analyze finds, its goal hole ringed on the
screen, the "Solved" box read as a screen reader reads it, the solved mark in the list; then Fireplace on the skin
board the same way; and both solved marks found in the journal, with their moves, while the best score stays as it
was."""

import argparse
import os
import re
import sqlite3
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus_e2e import AccessibilityBus, SessionBus
from brix_desktop import (CLEAN_TITLE, GREY, HOLES, MENU_PLAY_CLEAN, MENU_TITLE, RED, Failure, clean_hole_centre,
                          end_program, hole_at, hole_name, log, poll, run_test, skin_hole_origin)
from journal_e2e import analyze
from skin_game_e2e import Skin

PROBLEMS_TITLE = "Brix Problems"
SOLVED_TITLE = "Solved"
PROBLEM_NAME = "Plus"
PROBLEM_ID = "shape-plus"
# The shape as the problems list draws it, top row first.
PLUS = "  .../  .o./...o.../.ooooo./...o.../  .o./  ..."
GOAL = "D4"
BOARD_TITLE = f"Brix Problem: {PROBLEM_NAME}, 9 pegs to one peg in {GOAL}"
# The next problem of the level, which the "Solved" box offers, played on the skin board.
NEXT_NAME = "Fireplace"
NEXT_ID = "shape-fireplace"
FIREPLACE = "  ooo/  ooo/..ooo../..o.o../......./  .../  ..."
NEXT_TITLE = f"Brix Problem: {NEXT_NAME}, {FIREPLACE.count('o')} pegs to one peg in {GOAL}"
# The goal hole's ring, drawn just outside the hole's 24-pixel picture.
RING = (255, 170, 0)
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


def solving_line(tool, picture=PLUS, name=PROBLEM_NAME):
    """The jumps brix-analyze plays from the shape to its goal, as (from, to) hole names."""
    result = subprocess.run([tool, "solve", picture, "--finish", GOAL], capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"brix-analyze solve ended with {result.returncode}: {result.stderr.strip()}")
    line = re.findall(r"^\s*\d+\.\s+([A-G]\d)-([A-G]\d)\s*$", result.stdout, re.MULTILINE)
    if len(line) != len(pegs_of(picture)) - 1:
        raise Failure(f"brix-analyze solve gives no full line for {name}:\n{result.stdout}")
    return line


def move_count(line):
    """A peg's run of jumps, each from where the one before landed, is one move."""
    return sum(1 for i, (frm, _) in enumerate(line) if i == 0 or line[i - 1][1] != frm)


def ring_around(display, origin, left, top, what):
    """Polls for the goal's ring on the four sides of the 24-pixel hole whose corner is at (left, top)."""
    points = [(left - 2, top + 12), (left + 25, top + 12), (left + 12, top - 2), (left + 12, top + 25)]

    def ringed():
        display.park_mouse()
        shot = display.screenshot()
        return all(all(abs(a - b) < 40 for a, b in zip(shot.pixel(origin[0] + x, origin[1] + y), RING))
                   for x, y in points)

    poll(f"the goal's ring around {what}", ringed, timeout=30, interval=0.1)
    log(f"the goal's ring shows around {what}")


def jump_pegs(pegs, frm, to):
    (fc, fr), (tc, tr) = hole_at(frm), hole_at(to)
    return (pegs - {(fc, fr), ((fc + tc) // 2, (fr + tr) // 2)}) | {(tc, tr)}


def read_box(display, bus, expected):
    """Waits for the "Solved" box and its text on the accessibility bus; its window."""
    box = display.wait_window(SOLVED_TITLE)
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
    return box


def list_row(bus, name):
    """The problems list's row of the problem, its name first."""
    row = []
    for cell, role, *_ in bus_objects(bus, PROBLEMS_TITLE):
        if role in CELLS:
            row = [cell] if cell == name else row + [cell] if row else []
            if len(row) == 5:
                break
    return row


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


def clean_hole_origin(name):
    x, y = clean_hole_centre(*hole_at(name))
    return x - 12, y - 12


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
        # The skin board plays in the skin the menu has picked.
        display.pick_skin(menu, 0, len(program.skins()))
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

        ring_around(display, origin, *clean_hole_origin(GOAL), f"{GOAL} on the clean board")

        for step, (frm, to) in enumerate(line, 1):
            for name in (frm, to):
                x, y = clean_hole_centre(*hole_at(name))
                display.click(origin[0] + x, origin[1] + y)
            pegs = jump_pegs(pegs, frm, to)
            # The last jump brings up the box, over the board.
            if step < len(line):
                poll(f"jump {step}, {frm}-{to}", lambda: shows(display, origin, pegs), timeout=30, interval=0.1)
        if pegs != {hole_at(GOAL)}:
            raise Failure(f"the line leaves pegs in {sorted(hole_name(*h) for h in pegs)}, not one in {GOAL}")

        box = read_box(display, bus, f"Solved: {PROBLEM_NAME}, one peg in {GOAL} in {len(line)} jumps. "
                                     f"Next unsolved problem: {NEXT_NAME}.")
        display.park_mouse()
        shot = os.path.join(artifacts, "solved.png")
        display.screenshot().save_png(shot)
        log(f"saved {shot}")
        # The box offers the next problem; Escape closes it and stays.
        display.xdotool("windowfocus", "--sync", box)
        display.key("Escape")
        display.wait_gone(SOLVED_TITLE)
        poll("the board to show the one peg left", lambda: shows(display, origin, pegs), timeout=30, interval=0.1)
        log(f"played the {len(line)} jumps; the board shows one peg, in {GOAL}")

        # The list marks the problem solved at once, with its moves, in the row after the problem's name.
        row = list_row(bus, PROBLEM_NAME)
        if "✓ Solved" not in row or str(move_count(line)) not in row:
            raise Failure(f"the problems list's row of {PROBLEM_NAME} reads {row}, with no solved mark and "
                          f"{move_count(line)} moves")
        log(f"the problems list's row of {PROBLEM_NAME} reads {row}")

        # The next problem on the skin board, in the skin the menu has chosen.
        next_line = solving_line(tool, FIREPLACE, NEXT_NAME)
        problems = display.windows(PROBLEMS_TITLE)[0]
        display.xdotool("windowraise", problems)
        display.xdotool("windowfocus", "--sync", problems)
        click_named(display, bus, PROBLEMS_TITLE, NEXT_NAME, CELLS)
        click_named(display, bus, PROBLEMS_TITLE, "Play on the skin board", {"push button"}, skip=LISTS)
        display.wait_gone(BOARD_TITLE)  # one board at a time: the clean one goes
        skin_board = display.wait_window(NEXT_TITLE)
        skin_origin = display.geometry(skin_board)[:2]
        skin = Skin(program.path("Skins"), program.skins()[0])
        ring_around(display, skin_origin, *skin_hole_origin(*hole_at(GOAL)), f"{GOAL} on the skin board")

        def skin_hole_shows(shot, hole, state):
            left, top = skin_hole_origin(*hole)
            x, y = skin.hole_probe
            return shot.pixel(skin_origin[0] + left + x, skin_origin[1] + top + y) == skin.colours[state]

        pegs = pegs_of(FIREPLACE)
        for step, (frm, to) in enumerate(next_line, 1):
            for name in (frm, to):
                left, top = skin_hole_origin(*hole_at(name))
                display.click(skin_origin[0] + left + skin.hole_click[0], skin_origin[1] + top + skin.hole_click[1])
            pegs = jump_pegs(pegs, frm, to)
            if step < len(next_line):
                # The ring lies over the goal hole's corners: the other holes tell the jump.
                (fc, fr), (tc, tr) = hole_at(frm), hole_at(to)
                watched = [(h, "peg" if h in pegs else "empty") for h in
                           ((fc, fr), ((fc + tc) // 2, (fr + tr) // 2), (tc, tr)) if h != hole_at(GOAL)]

                def jumped():
                    display.park_mouse()
                    shot = display.screenshot()
                    return all(skin_hole_shows(shot, h, state) for h, state in watched)

                poll(f"skin board jump {step}, {frm}-{to}", jumped, timeout=30, interval=0.1)
        if pegs != {hole_at(GOAL)}:
            raise Failure(f"the line leaves pegs in {sorted(hole_name(*h) for h in pegs)}, not one in {GOAL}")
        box = read_box(display, bus, f"Solved: {NEXT_NAME}, one peg in {GOAL} in {len(next_line)} jumps. "
                                     "Next unsolved problem: Arrow.")
        display.xdotool("windowfocus", "--sync", box)
        display.key("Escape")
        display.wait_gone(SOLVED_TITLE)
        row = list_row(bus, NEXT_NAME)
        if "✓ Solved" not in row or str(move_count(next_line)) not in row:
            raise Failure(f"the problems list's row of {NEXT_NAME} reads {row}, with no solved mark and "
                          f"{move_count(next_line)} moves")
        log(f"the problems list's row of {NEXT_NAME} reads {row}")
        board = skin_board
        BOARD_GONE = NEXT_TITLE
        display.close_window(board)
        display.wait_gone(BOARD_GONE)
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
        marks = db.execute("SELECT problem, line, helped, moves FROM solved ORDER BY problem").fetchall()
    want = [(pid, " ".join(f"{a}-{b}" for a, b in played), 0, move_count(played))
            for pid, played in sorted([(PROBLEM_ID, line), (NEXT_ID, next_line)])]
    if marks != want:
        raise Failure(f"the journal's solved marks are {marks}, not {want}")
    # A problem's game is none of the journal's games: they start from the standard start.
    if analyze(tool, journal) != (0, 0):
        raise Failure(f"brix-analyze counts {analyze(tool, journal)} games played and finished, not (0, 0)")
    log(f"the journal marks {PROBLEM_ID} and {NEXT_ID} solved without help by the lines played, with their moves; "
        "brix-analyze counts no game, and bestscore.ini is as it was")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--analyze", required=True, help="the built brix-analyze")
    own, rest = parser.parse_known_args()
    sys.exit(run_test("problem", lambda display, program, artifacts: test(display, program, artifacts, own.analyze),
                      argv=rest))
