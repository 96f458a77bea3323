#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game journal on a real X display: a game on each board, the program closed and started again, Statistics
read as a screen reader reads it, a past game replayed beside the coach and an unfinished one played on, and the
journal read by brix-analyze."""

import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus_e2e import AccessibilityBus, SessionBus
from brix_desktop import (CLEAN_TITLE, MENU_PLAY_SKIN, MENU_TITLE, SKIN_TITLE, Board, Failure, end_program, hole_at,
                          log, poll, run_test, skin_hole_origin)
from coach_e2e import COACH_TITLE, clean_view, keys, save_beside, skin_view
from game_end_e2e import DEAD_END, NAME_BOX, STANDS_BOX, play_to_the_end
from skin_game_e2e import Skin

STATISTICS_TITLE = "Brix Statistics"
JOURNAL = "journal.sqlite"
# Below the 26 pegs the clean game ends with, so its end says the best score stands and writes nothing.
BEST_SCORE = b"Ada Scored %~%5\r\n"
# Above them, as after the player cleared the score: the replayed game, redone to its end, must not claim it.
BEATEN_SCORE = b"Ada Scored %~%30\r\n"
SKIN_JUMPS = [("D2", "D4"), ("B1", "D3")]
LIST_NAME = "Past games, newest first"
CHART_NAMES = ("Finished games by pegs left", "Pegs left in the last finished game")
COLUMNS = 5  # date, board, pegs left, outcome, help


def boards_along(jumps):
    """The pegs at the start and after each jump."""
    board = Board()
    boards = [set(board.pegs)]
    for frm, to in jumps:
        board.jump(hole_at(frm), hole_at(to))
        boards.append(set(board.pegs))
    return boards


def analyze(tool, journal):
    """What brix-analyze says of the journal: (games played, games finished), both for all games."""
    result = subprocess.run([tool, "journal", journal], capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"brix-analyze journal ended with {result.returncode}: {result.stderr.strip()}")
    figures = {}
    for label in ("Games played", "Games finished"):
        found = re.search(rf"^{label}\s+(\d+)\s+(\d+)$", result.stdout, re.MULTILINE)
        if not found:
            raise Failure(f"brix-analyze journal prints no \"{label}\" line:\n{result.stdout}")
        figures[label] = int(found.group(1))
    return figures["Games played"], figures["Games finished"]


# ---------------------------------------------------------------- what the bus says

# Each bus question is a gdbus call: the places are asked only of what is clicked or looked at, and the children
# only of what can have any.
PLACED = {"cell", "table cell", "filler"}
LEAVES = {"label", "push button", "cell", "table cell", "column header", "row header", "list item", "combo box"}


def window_objects(bus, title):
    """Every object of the program's window of that title, in the bus's order, as (name, role, extents on the
    screen, bus name, path); None while the window is not there, or while a list refilled under the walk took away
    an object it was asking about."""
    try:
        return walk_window(bus, title)
    except Failure as failure:
        log(f"the walk over \"{title}\" is tried again: {failure}")
        return None


def walk_window(bus, title):
    for name, path in bus.applications():
        if bus.text(name, path, "Name") != "Brix":
            continue
        for window_name, window_path in bus.children(name, path):
            if bus.text(window_name, window_path, "Name") != title:
                continue
            found, pending = [], bus.children(window_name, window_path)
            while pending:
                child_name, child_path = pending.pop(0)
                role = bus.role(child_name, child_path)
                extents = None
                if role in PLACED:
                    extents = tuple(int(v) for v in re.search(
                        r"\((-?\d+), (-?\d+), (-?\d+), (-?\d+)\)",
                        bus.call(child_name, child_path, "org.a11y.atspi.Component.GetExtents", "0")).groups())
                found.append((bus.text(child_name, child_path, "Name"), role, extents, child_name, child_path))
                if role not in LEAVES:
                    pending = bus.children(child_name, child_path) + pending
            return found
    return None


class StatisticsView:
    """The Statistics window as the bus gives it: the figures by their row titles, the listed games, the charts and
    the button that opens the chosen game."""

    def __init__(self, objects):
        self.figures = {}
        for i, (name, role, *_) in enumerate(objects):
            # A figure is the label that follows its row's title.
            if role == "label" and i + 1 < len(objects) and objects[i + 1][1] == "label":
                self.figures.setdefault(name, objects[i + 1][0])
        self.cells = [(name, extents) for name, role, extents, *_ in objects if role in ("cell", "table cell")]
        self.rows = [[name for name, _ in self.cells[r:r + COLUMNS]] for r in range(0, len(self.cells), COLUMNS)]
        self.charts = {name: extents for name, role, extents, *_ in objects if name in CHART_NAMES}
        self.has_list = any(name == LIST_NAME and role == "table" for name, role, *_ in objects)
        buttons = [(name, where) for name, role, _, *where in objects if role == "push button" and name != "Export…"]
        self.open_button, self.open_button_at = buttons[0] if buttons else (None, None)

    def cell(self, row, column):
        return self.cells[row * COLUMNS + column][1]


def read_statistics(bus, games):
    """Waits until the window lists the games and returns what it shows."""
    view = None

    def listed():
        nonlocal view
        objects = window_objects(bus, STATISTICS_TITLE)
        view = StatisticsView(objects) if objects else None
        return view is not None and len(view.rows) == games

    try:
        poll(f"Statistics to list {games} games", listed, timeout=20, interval=0.3)
    except Failure:
        raise Failure(f"Statistics lists {view.rows if view else 'nothing'}")
    return view


def coach_list(bus):
    """The coach's list of the game: its start and jumps as the bus names them, without the marks below them."""
    objects = window_objects(bus, COACH_TITLE) or []
    return [name for name, role, *_ in objects if role == "list item" and (name == "Start" or name[:1].isdigit())]


# ---------------------------------------------------------------- pictures

def drawn_fraction(image):
    """The share of the picture's pixels that are not its most common colour: 0 for a blank area."""
    counts = {}
    for i in range(0, len(image.data), 3):
        colour = image.data[i:i + 3]
        counts[colour] = counts.get(colour, 0) + 1
    return 1 - max(counts.values()) / (image.width * image.height)


def save_window(display, wid, path):
    display.park_mouse()
    x, y, w, h = display.geometry(wid)
    display.screenshot().crop(x, y, w, h).save_png(path)
    log(f"saved {path}")


# ---------------------------------------------------------------- the test

def first_start(display, program, skin, skins):
    """The clean game played to its end and a skin game left after two jumps; the program closed."""
    program.start(display)
    left = play_to_the_end(display)
    box = display.wait_window(STANDS_BOX)
    display.xdotool("windowfocus", "--sync", box)
    display.key("Return")
    display.wait_gone(CLEAN_TITLE)
    log(f"the clean game ended with {left} pegs left")

    menu = display.wait_window(MENU_TITLE)
    display.pick_skin(menu, skins.index(skin.name), len(skins))
    mx, my, _, _ = display.geometry(menu)
    display.click(mx + MENU_PLAY_SKIN[0], my + MENU_PLAY_SKIN[1])
    window = display.wait_window(SKIN_TITLE)
    origin = display.geometry(window)[:2]
    boards = boards_along(SKIN_JUMPS)
    display.wait_for_screen(f"the starting layout in the {skin.name} skin",
                            lambda shot: [] if skin_view(shot, origin, skin)[:2] == (boards[0], set()) else ["not yet"])
    for frm, to in SKIN_JUMPS:
        for name in (frm, to):
            left, top = skin_hole_origin(*hole_at(name))
            display.click(origin[0] + left + skin.hole_click[0], origin[1] + top + skin.hole_click[1])
    display.wait_for_screen(f"{len(SKIN_JUMPS)} jumps on the {skin.name} board",
                            lambda shot: [] if skin_view(shot, origin, skin)[:2] == (boards[-1], set()) else ["not yet"])
    display.close_window(window)
    display.wait_gone(SKIN_TITLE)
    log(f"{len(SKIN_JUMPS)} jumps played on the {skin.name} board, which was closed mid-game")
    end_program(display, program)


def open_statistics_from_the_menu(display):
    """A right-click on the menu window opens its menu; its first entry, Statistics, is taken with the keyboard."""
    menu = display.wait_window(MENU_TITLE)
    mx, my, _, _ = display.geometry(menu)
    at = (mx + 10, my + 10)  # the window's own background, clear of its controls

    def popup():
        out = display.xdotool("search", "--onlyvisible", "--class", "^Brix$", check=False)
        for wid in (int(w) for w in out.split()):
            x, y, w, h = display.geometry(wid)
            if wid != menu and abs(x - at[0]) <= 4 and abs(y - at[1]) <= 4:
                return wid
        return None

    display.click(*at, button=3)
    poll("the menu window's right-click menu", popup, timeout=10)
    display.key("Down", "Return")
    poll("the right-click menu to close", lambda: popup() is None, timeout=5)
    return display.wait_window(STATISTICS_TITLE)


def second_start(display, program, artifacts, skin, bus):
    program.start(display, extra_env={"DBUS_SESSION_BUS_ADDRESS": bus.session.address,
                                      "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    statistics = open_statistics_from_the_menu(display)
    view = read_statistics(bus, 2)
    want = {"Games played": "2", "Games finished": "1"}
    seen = {label: view.figures.get(label) for label in want}
    if seen != want:
        raise Failure(f"Statistics says {seen}, not {want}")
    # Newest first: the skin game left after two jumps, then the clean game ended with 26 pegs.
    shown = [row[1:4] for row in view.rows]
    want_rows = [[skin.name, "30", "Unfinished"], ["Clean", "26", "Finished"]]
    if shown != want_rows:
        raise Failure(f"Statistics lists {shown}, not {want_rows}")
    if not view.has_list:
        raise Failure(f"no list named \"{LIST_NAME}\" in Statistics")
    log(f"Statistics counts 2 games played and 1 finished and lists {shown}")

    display.park_mouse()
    shot = display.screenshot()
    for name in CHART_NAMES:
        if name not in view.charts:
            raise Failure(f"Statistics has no chart named \"{name}\"; it has {sorted(view.charts)}")
        x, y, w, h = view.charts[name]
        if w < 50 or h < 50:
            raise Failure(f"the chart \"{name}\" is {w}x{h} pixels")
        drawn = drawn_fraction(shot.crop(x, y, w, h))
        if drawn < 0.01:
            raise Failure(f"the chart \"{name}\" at {x},{y} {w}x{h} is blank: {drawn:.2%} of it drawn")
        log(f"the chart \"{name}\" is {w}x{h} pixels, {drawn:.1%} of it drawn")
    save_window(display, statistics, os.path.join(artifacts, "statistics.png"))

    # The skin game is unfinished, so it is played on; the clean game, one row down, is replayed.
    display.click(*centre(view.cell(0, 1)))
    wait_for_button(bus, view, "Continue Game")
    keys(display, statistics, "Down")
    wait_for_button(bus, view, "Replay in Coach")
    display.key("Return")
    display.wait_gone(STATISTICS_TITLE)
    replay(display, artifacts, bus)

    # S on the board opens Statistics again (a game-end box would be modal and take the key); the unfinished
    # game comes back where it stood.
    board_window = display.wait_window(CLEAN_TITLE)
    keys(display, board_window, "s")
    statistics = display.wait_window(STATISTICS_TITLE)
    ends = display.windows(NAME_BOX) + display.windows(STANDS_BOX)
    if ends:
        raise Failure(f"the replay's end brought up a game-end box: {ends}")
    view = read_statistics(bus, 2)
    if [row[1:4] for row in view.rows] != want_rows:
        raise Failure(f"after the replay Statistics lists {[row[1:4] for row in view.rows]}, not {want_rows}")
    display.click(*centre(view.cell(0, 1)))
    wait_for_button(bus, view, "Continue Game")
    display.key("Return")
    display.wait_gone(STATISTICS_TITLE)
    play_on(display, skin)
    end_program(display, program)


def wait_for_button(bus, view, text):
    """Waits until the button that opens the chosen game says what it will do with it."""
    poll(f"the open button to say \"{text}\"", lambda: bus.text(*view.open_button_at, "Name") == text, timeout=10)
    log(f"the chosen game's button says \"{text}\"")


def centre(extents):
    x, y, w, h = extents
    return x + w // 2, y + h // 2


def replay(display, artifacts, bus):
    """The finished clean game stands at its start beside the coach, and Ctrl+Y plays its jumps one by one."""
    board_window = display.wait_window(CLEAN_TITLE)
    coach = display.wait_window(COACH_TITLE)
    origin = display.geometry(board_window)[:2]
    boards = boards_along(DEAD_END)
    display.wait_for_screen("the replayed game at its start",
                            lambda shot: [] if clean_view(shot, origin)[0] == boards[0] else ["not yet"])
    line = ["Start"] + [f"{i + 1}. {frm}-{to}" for i, (frm, to) in enumerate(DEAD_END)]
    listed = []

    def coach_lists_the_line():
        nonlocal listed
        listed = coach_list(bus)
        return listed == line

    try:
        poll("the coach to list the game's jumps", coach_lists_the_line, timeout=20, interval=0.3)
    except Failure:
        raise Failure(f"the coach lists {listed}, not {line}")
    log(f"the replay stands at its start beside the coach, which lists {', '.join(line[1:])}")
    save_beside(display, board_window, coach, os.path.join(artifacts, "replay-start.png"))

    for step in range(1, len(DEAD_END) + 1):
        keys(display, board_window, "ctrl+y")
        display.wait_for_screen(f"Ctrl+Y to play jump {step} of the replay",
                                lambda shot: [] if clean_view(shot, origin)[0] == boards[step] else ["not yet"])
        if step == 3:
            save_beside(display, board_window, coach, os.path.join(artifacts, "replay-step-3.png"))
    log(f"Ctrl+Y played the game's {len(DEAD_END)} jumps one by one")
    save_beside(display, board_window, coach, os.path.join(artifacts, "replay-end.png"))


def play_on(display, skin):
    """The unfinished skin game is back where it stood, its jumps in the history for Ctrl+Z to take back."""
    window = display.wait_window(SKIN_TITLE)
    display.wait_gone(CLEAN_TITLE)
    origin = display.geometry(window)[:2]
    boards = boards_along(SKIN_JUMPS)
    display.wait_for_screen(f"the {skin.name} game where it stood",
                            lambda shot: [] if skin_view(shot, origin, skin)[:2] == (boards[-1], set()) else ["not yet"])
    keys(display, window, "ctrl+z")
    display.wait_for_screen("Ctrl+Z to take its last jump back",
                            lambda shot: [] if skin_view(shot, origin, skin)[:2] == (boards[-2], set()) else ["not yet"])
    log(f"the {skin.name} game came back where it stood and Ctrl+Z takes its last jump back")
    display.close_window(window)
    display.wait_gone(SKIN_TITLE)


def test(display, program, artifacts, tool):
    with open(program.path("bestscore.ini"), "wb") as f:
        f.write(BEST_SCORE)
    skins = program.skins()
    if not skins:
        raise Failure("no skins are staged in the program folder")
    skin = Skin(program.path("Skins"), skins[0])

    first_start(display, program, skin, skins)
    journal = program.path(JOURNAL)
    if not os.path.isfile(journal):
        raise Failure(f"there is no {JOURNAL} in the program folder: {sorted(os.listdir(program.folder))}")
    if analyze(tool, journal) != (2, 1):
        raise Failure(f"brix-analyze counts {analyze(tool, journal)} games played and finished, not (2, 1)")
    log(f"{JOURNAL} is there and brix-analyze counts 2 games played, 1 finished")

    with open(program.path("bestscore.ini"), "wb") as f:
        f.write(BEATEN_SCORE)
    session = SessionBus()
    try:
        second_start(display, program, artifacts, skin, AccessibilityBus(session))
    finally:
        session.stop()
    if program.read("bestscore.ini") != BEATEN_SCORE:
        raise Failure(f"the replayed game took the best score: bestscore.ini holds {program.read('bestscore.ini')!r}")
    # Stepping along a replayed game and playing on an unfinished one make no new games.
    if analyze(tool, journal) != (2, 1):
        raise Failure(f"after the replay brix-analyze counts {analyze(tool, journal)} games, not (2, 1)")
    log("after the replay and the game played on, brix-analyze still counts 2 games played, 1 finished")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--analyze", required=True, help="the built brix-analyze")
    own, rest = parser.parse_known_args()
    sys.exit(run_test("journal", lambda display, program, artifacts: test(display, program, artifacts, own.analyze),
                      argv=rest))
