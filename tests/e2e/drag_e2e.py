#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pegs dragged on the clean board with the real pointer: a drag makes the jump two clicks make, a drag elsewhere
changes nothing, and a drag and clicks of the same jumps leave the same picture."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brix_desktop import (CLEAN_TITLE, MENU_PLAY_CLEAN, MENU_TITLE, Board, Failure, clean_hole_centre, end_program,
                          hole_at, log, run_test)
from clean_game_e2e import arrow_mismatches, board_mismatches

JUMPS = [("D2", "D4"), ("B1", "D3"), ("E3", "C3")]


def start_board(display):
    menu = display.wait_window(MENU_TITLE)
    mx, my, _, _ = display.geometry(menu)
    display.click(mx + MENU_PLAY_CLEAN[0], my + MENU_PLAY_CLEAN[1])
    window = display.wait_window(CLEAN_TITLE)
    origin = display.geometry(window)[:2]
    display.wait_for_screen("the starting layout", lambda shot: board_mismatches(shot, origin, Board()))
    return window, origin


def test(display, program, artifacts):
    program.start(display)

    def at(origin, name):
        x, y = clean_hole_centre(*hole_at(name))
        return origin[0] + x, origin[1] + y

    # The jumps made with clicks first, for the picture a drag must give.
    window, origin = start_board(display)
    board = Board()
    for frm, to in JUMPS:
        display.click(*at(origin, frm))
        display.click(*at(origin, to))
        board.jump(hole_at(frm), hole_at(to))
        display.wait_for_screen(f"the jump {frm} to {to} by clicks", lambda shot: board_mismatches(shot, origin, board))
    display.park_mouse()
    clicked = display.screenshot().crop(origin[0], origin[1], 345, 345)
    display.close_window(window)
    display.wait_gone(CLEAN_TITLE)

    window, origin = start_board(display)
    board = Board()
    # Dropped on a peg, no landing hole: the peg goes back and nothing is picked up.
    display.drag(at(origin, "D2"), at(origin, "D3"))
    display.wait_for_screen("D2 back in its hole, nothing picked up", lambda shot: board_mismatches(shot, origin, board))
    log("a drag onto a peg changed nothing")

    for frm, to in JUMPS:
        display.drag(at(origin, frm), at(origin, to))
        board.jump(hole_at(frm), hole_at(to))
        display.wait_for_screen(f"the jump {frm} to {to} by a drag",
                                lambda shot: board_mismatches(shot, origin, board) + arrow_mismatches(shot, origin, set()))
        log(f"dragged {frm} to {to}: {len(board.pegs)} pegs left")
    display.park_mouse()

    def same_picture(shot):
        dragged = shot.crop(origin[0], origin[1], 345, 345)
        return [] if dragged.data == clicked.data else ["the dragged board's picture differs from the clicked one's"]
    display.wait_for_screen("the same picture as the clicks gave", same_picture)
    log("the drags left the very picture the clicks left")

    display.close_window(window)
    display.wait_gone(CLEAN_TITLE)
    end_program(display, program)


if __name__ == "__main__":
    sys.exit(run_test("drag", test))
