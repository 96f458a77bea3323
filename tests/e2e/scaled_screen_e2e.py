#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""At a scale factor of 2 on a 1280 x 1024 screen every window, the coach and Brix Help too, opens wholly on the screen;
screenshots of each to look at."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brix_desktop import (CLEAN_TITLE, HOLES, MENU_PLAY_CLEAN, MENU_PLAY_SKIN, MENU_TITLE, SKIN_TITLE, Board, Failure,
                          end_program, hole_name, log, run_test, skin_hole_origin)
from skin_game_e2e import Skin

COACH_TITLE = "Brix Coach"

SCREEN = (1280, 1024)
SCALE = 2
HELP_TITLE = "Brix Help"


def check_on_screen(display, wid, what):
    x, y, w, h = display.geometry(wid)
    if x < 0 or y < 0 or x + w > SCREEN[0] or y + h > SCREEN[1]:
        raise Failure(f"the {what} lies at {x},{y} size {w}x{h}, partly off the {SCREEN[0]}x{SCREEN[1]} screen")
    log(f"the {what} lies wholly on the screen at {x},{y} size {w}x{h}")
    return x, y, w, h


def look_at_board(display, artifacts, title, what, picture, check=None):
    """Checks the board that is coming up, shows its keyboard cursor, keeps a screenshot, opens the coach beside it
    and closes it again (so that it does not come back with the next board), and closes the board; check(shot, x, y)
    lists what the screenshot shows wrong."""
    board = display.wait_window(title)
    x, y, w, h = check_on_screen(display, board, what)
    display.park_mouse()
    if check:
        display.wait_for_screen(f"the {what}'s pictures", lambda shot: check(shot, x, y))
    display.xdotool("windowfocus", "--sync", board)
    display.key("Left", "Left")
    display.screenshot().crop(x, y, w, h).save_png(os.path.join(artifacts, picture))

    # Where the screen has no room beside the board the coach is moved onto it, over the board if need be.
    display.key("c")
    coach = display.wait_window(COACH_TITLE)
    cx, cy, cw, ch = check_on_screen(display, coach, f"coach beside the {what}")
    display.park_mouse()
    display.screenshot().crop(cx, cy, cw, ch).save_png(os.path.join(artifacts, "coach-" + picture))
    display.xdotool("windowfocus", "--sync", board)
    display.key("c")
    display.wait_gone(COACH_TITLE)

    display.close_window(board)
    display.wait_gone(title)


def skin_mismatches(shot, x, y, skin):
    """Holes of the starting layout that do not show the skin's own peg or empty hole, each bitmap pixel a block of
    SCALE x SCALE screen pixels."""
    wrong = []
    pegs = Board().pegs
    for hole in HOLES:
        left, top = skin_hole_origin(*hole)
        state = "peg" if hole in pegs else "empty"
        seen = shot.pixel(x + SCALE * (left + skin.hole_probe[0]), y + SCALE * (top + skin.hole_probe[1]))
        if seen != skin.colours[state]:
            wrong.append(f"{hole_name(*hole)} shows {seen}, not {skin.name}'s {state} colour {skin.colours[state]}")
    return wrong


def test(display, program, artifacts):
    names = program.skins()
    if not names:
        raise Failure("no skins are staged in the program folder")
    # The last skin of the list, so that the pick is a real choice: nothing is picked until the player picks.
    index = len(names) - 1
    skin = Skin(program.path("Skins"), names[index])

    program.start(display, scale=SCALE)
    menu = display.wait_window(MENU_TITLE)
    mx, my, mw, mh = check_on_screen(display, menu, "menu")
    if (mw, mh) != (345 * SCALE, 386 * SCALE):
        raise Failure(f"the menu is {mw}x{mh}, not twice its designed size")
    display.park_mouse()
    display.screenshot().crop(mx, my, mw, mh).save_png(os.path.join(artifacts, "scaled-menu.png"))

    # F1 brings Brix Help: shrunk to the screen's free area and placed wholly on it, still wide
    # enough for its key table.
    display.xdotool("windowfocus", "--sync", menu)
    display.key("F1")
    guide = display.wait_window(HELP_TITLE)
    hx, hy, hw, hh = check_on_screen(display, guide, "help window")
    if hw < 560 * SCALE or hh < 400 * SCALE:
        raise Failure(f"the help window is {hw}x{hh}, too small to read at a scale of {SCALE}")
    display.park_mouse()
    display.screenshot().crop(hx, hy, hw, hh).save_png(os.path.join(artifacts, "scaled-help.png"))
    display.close_window(guide)
    display.wait_gone(HELP_TITLE)

    # The clean board's place lies below the menu's right half: at this scale that is off the screen.
    display.click(mx + SCALE * MENU_PLAY_CLEAN[0], my + SCALE * MENU_PLAY_CLEAN[1])
    look_at_board(display, artifacts, CLEAN_TITLE, "clean board", "scaled-clean.png")

    menu = display.wait_window(MENU_TITLE)
    mx, my, _, _ = check_on_screen(display, menu, "menu, shown again")
    # The drop-down is opened by a click and walked with keys; its place scales with the menu. The board must then
    # show the pictures of the skin picked.
    display.pick_skin(menu, index, len(names), scale=SCALE)
    display.click(mx + SCALE * MENU_PLAY_SKIN[0], my + SCALE * MENU_PLAY_SKIN[1])
    look_at_board(display, artifacts, SKIN_TITLE, "skin board", "scaled-skin.png",
                  check=lambda shot, x, y: skin_mismatches(shot, x, y, skin))
    log(f"the skin board shows the pictures of {skin.name}, the skin picked")

    end_program(display, program)


if __name__ == "__main__":
    sys.exit(run_test("scaled-screen", test, screen=SCREEN))
