#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Undo, redo, the hint and the coach on a real X display: keys and clicks on both boards, the coach's figures as a screen
reader reads them, screenshots of the coach beside each board."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus_e2e import AccessibilityBus, SessionBus
from brix_desktop import (ARROWS, BLUE, CLEAN_TITLE, GREEN, HOLES, MENU_PLAY_CLEAN, MENU_PLAY_SKIN, MENU_TITLE, RED,
                          SKIN_TITLE, Board, Failure, clean_arrow_centre, clean_hole_centre, hole_at, hole_name, log,
                          poll, run_test, skin_hole_origin)
from skin_game_e2e import ArrowProbes, Skin

COACH_TITLE = "Brix Coach"
JUMPS = [("D2", "D4"), ("B1", "D3"), ("E3", "C3")]
# The coach's figures after the first two jumps, as brix-analyze works them out.
AFTER_TWO_JUMPS = ["Pegs left: 30", "Jumps possible now: 5", "One peg in the centre: still possible",
                   "One peg anywhere: still possible", "Best finish from here: 1 peg",
                   "Jumps that keep a one-peg finish: 5 of 5"]
FIGURE_STARTS = [line.split(":")[0] + ":" for line in AFTER_TWO_JUMPS]


def clean_view(shot, origin):
    """What the clean board shows: (pegs, the picked-up hole or None, arrows shown)."""
    pegs, picked, arrows = set(), None, set()
    for hole in HOLES:
        x, y = clean_hole_centre(*hole)
        colour = shot.pixel(origin[0] + x, origin[1] + y)
        if colour in (RED, BLUE):
            pegs.add(hole)
        if colour == BLUE:
            picked = hole
    for hole, d in ARROWS:
        x, y = clean_arrow_centre(*hole, d)
        if shot.pixel(origin[0] + x, origin[1] + y) == GREEN:
            arrows.add((hole, d))
    return pegs, picked, arrows


def skin_view(shot, origin, skin, probes=None):
    """What the skin board shows: (pegs, the picked-up holes, arrows shown), told by the skin's own colours; the
    arrows only where probes tell where to look."""
    pegs, picked = set(), set()
    for hole in HOLES:
        left, top = skin_hole_origin(*hole)
        colour = shot.pixel(origin[0] + left + skin.hole_probe[0], origin[1] + top + skin.hole_probe[1])
        if colour in (skin.colours["peg"], skin.colours["picked"]):
            pegs.add(hole)
        if colour == skin.colours["picked"]:
            picked.add(hole)
    arrows = {key for key, (x, y, _, shown) in (probes.points.items() if probes else ())
              if shot.pixel(origin[0] + x, origin[1] + y) == shown}
    return pegs, picked, arrows


def coach_figures(bus):
    """The coach's figure lines as the accessibility bus names them, in the window's order; None before it is there."""
    for name, path in bus.applications():
        if bus.text(name, path, "Name") != "Brix":
            continue
        for window_name, window_path in bus.children(name, path):
            if bus.text(window_name, window_path, "Name") != COACH_TITLE:
                continue
            lines = []
            pending = bus.children(window_name, window_path)
            while pending:
                child_name, child_path = pending.pop(0)
                text = bus.text(child_name, child_path, "Name")
                if any(text.startswith(start) for start in FIGURE_STARTS):
                    lines.append(text)
                pending += bus.children(child_name, child_path)
            return lines
    return None


def wait_for_figures(bus, what, expected):
    """Waits until the coach shows every figure of the position (none still "…") and checks them."""
    shown = []

    def filled_in():
        nonlocal shown
        shown = coach_figures(bus) or []
        return len(shown) == len(expected) and not any("…" in line for line in shown)

    try:
        poll(f"the coach's figures {what} to fill in", filled_in, timeout=60, interval=0.3)
    except Failure:
        raise Failure(f"the coach shows {shown}")
    if shown != expected:
        raise Failure(f"the coach's figures {what} are {shown}, not {expected}")
    log(f"the coach's figures {what}: {'; '.join(shown)}")


def save_beside(display, board_window, coach_window, path):
    """Saves the part of the screen that holds the board and the coach."""
    bx, by, bw, bh = display.geometry(board_window)
    cx, cy, cw, ch = display.geometry(coach_window)
    if cx < bx + bw and bx < cx + cw and cy < by + bh and by < cy + ch:
        raise Failure(f"the coach at {cx},{cy} {cw}x{ch} lies over the board at {bx},{by} {bw}x{bh}")
    left, top = min(bx, cx) - 8, min(by, cy) - 8
    right, bottom = max(bx + bw, cx + cw) + 8, max(by + bh, cy + ch) + 8
    display.park_mouse()
    display.screenshot().crop(left, top, right - left, bottom - top).save_png(path)
    log(f"saved {path}")


def keys(display, window, *names):
    display.xdotool("windowfocus", "--sync", window, check=False)
    display.key(*names)


def test(display, program, artifacts):
    session = SessionBus()
    try:
        bus = AccessibilityBus(session)
        # Qt speaks to the bus once assistive technology is on, as for a screen reader.
        program.start(display, extra_env={"DBUS_SESSION_BUS_ADDRESS": session.address,
                                          "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        play_both_boards(display, program, artifacts, bus)
    finally:
        session.stop()


def play_both_boards(display, program, artifacts, bus):
    menu = display.wait_window(MENU_TITLE)
    mx, my, _, _ = display.geometry(menu)
    display.click(mx + MENU_PLAY_CLEAN[0], my + MENU_PLAY_CLEAN[1])
    board_window = display.wait_window(CLEAN_TITLE)
    origin = display.geometry(board_window)[:2]

    board = Board()
    boards = [set(board.pegs)]
    for frm, to in JUMPS:
        for name in (frm, to):
            x, y = clean_hole_centre(*hole_at(name))
            display.click(origin[0] + x, origin[1] + y)
        board.jump(hole_at(frm), hole_at(to))
        boards.append(set(board.pegs))
    display.wait_for_screen("three jumps", lambda shot: [] if clean_view(shot, origin)[0] == boards[3] else ["not yet"])
    log("three jumps played with the mouse")

    keys(display, board_window, "ctrl+z")
    display.wait_for_screen("Ctrl+Z to take the last jump back",
                            lambda shot: [] if clean_view(shot, origin)[0] == boards[2] else ["not yet"])
    keys(display, board_window, "ctrl+z")
    display.wait_for_screen("a second Ctrl+Z", lambda shot: [] if clean_view(shot, origin)[0] == boards[1] else ["not yet"])
    keys(display, board_window, "ctrl+y")
    display.wait_for_screen("Ctrl+Y to play it again",
                            lambda shot: [] if clean_view(shot, origin)[0] == boards[2] else ["not yet"])
    log("Ctrl+Z twice and Ctrl+Y: the board follows")

    keys(display, board_window, "h")

    def hint_shown(shot):
        pegs, picked, arrows = clean_view(shot, origin)
        if pegs != boards[2] or picked is None or len(arrows) != 1:
            return [f"picked {picked}, arrows {sorted(arrows)}"]
        (hole, _), = arrows
        return [] if hole == picked else [f"the arrow starts at {hole_name(*hole)}, the peg picked up is {hole_name(*picked)}"]

    display.wait_for_screen("the hint: one peg picked up and its one arrow", hint_shown, timeout=60)
    pegs, picked, arrows = clean_view(display.screenshot(), origin)
    log(f"H shows a hint: {hole_name(*picked)} picked up, one arrow")

    keys(display, board_window, "c")
    coach = display.wait_window(COACH_TITLE)
    wait_for_figures(bus, "beside the clean board", AFTER_TWO_JUMPS)
    save_beside(display, board_window, coach, os.path.join(artifacts, "coach-clean.png"))

    display.close_window(board_window)
    display.wait_gone(CLEAN_TITLE)
    display.wait_gone(COACH_TITLE)
    menu = display.wait_window(MENU_TITLE)
    log("closing the board took the coach with it")

    # The skin board: the coach comes back by itself, since it was open when the last game ended.
    skins = program.skins()
    if not skins:
        raise Failure("no skins are staged in the program folder")
    skin = Skin(program.path("Skins"), skins[0])
    display.pick_skin(menu, 0, len(skins))
    mx, my, _, _ = display.geometry(menu)
    display.click(mx + MENU_PLAY_SKIN[0], my + MENU_PLAY_SKIN[1])
    skin_window = display.wait_window(SKIN_TITLE)
    sx, sy, _, _ = display.geometry(skin_window)
    origin = (sx, sy)
    coach = display.wait_window(COACH_TITLE)
    log("the coach came back beside the skin board")
    board = Board()
    display.wait_for_screen(f"the starting layout in the {skin.name} skin",
                            lambda shot: [] if skin_view(shot, origin, skin)[:2] == (board.pegs, set()) else ["not yet"])
    probes = ArrowProbes(display.screenshot(), origin, skin)
    for frm, to in JUMPS[:2]:
        for name in (frm, to):
            left, top = skin_hole_origin(*hole_at(name))
            display.click(sx + left + skin.hole_click[0], sy + top + skin.hole_click[1])
        board.jump(hole_at(frm), hole_at(to))
    display.wait_for_screen("two jumps on the skin board",
                            lambda shot: [] if skin_view(shot, origin, skin, probes)[:2] == (boards[2], set()) else ["not yet"])
    keys(display, skin_window, "ctrl+z")
    display.wait_for_screen("Ctrl+Z on the skin board",
                            lambda shot: [] if skin_view(shot, origin, skin, probes)[0] == boards[1] else ["not yet"])
    keys(display, skin_window, "ctrl+y", "h")

    def skin_hint_shown(shot):
        pegs, picked, arrows = skin_view(shot, origin, skin, probes)
        if pegs != boards[2] or len(picked) != 1 or len(arrows) != 1:
            return [f"{len(pegs)} pegs, picked {[hole_name(*h) for h in picked]}, arrows {sorted(arrows)}"]
        (hole, _), = arrows
        return [] if {hole} == picked else [f"the arrow starts at {hole_name(*hole)}, not at the peg picked up"]

    display.wait_for_screen("Ctrl+Y and H on the skin board: the two jumps and the hint's peg and arrow",
                            skin_hint_shown, timeout=60)
    log("on the skin board Ctrl+Z and Ctrl+Y follow the game and H shows a hint")
    wait_for_figures(bus, "beside the skin board", AFTER_TWO_JUMPS)
    save_beside(display, skin_window, coach, os.path.join(artifacts, "coach-skin.png"))

    keys(display, skin_window, "c")
    display.wait_gone(COACH_TITLE)
    log("C hides the coach again")


if __name__ == "__main__":
    sys.exit(run_test("coach", test))
