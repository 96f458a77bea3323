// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears on a board: each hole's name and state, the pegs left and the hint toggle's state.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "rules/board.h"

namespace brix {

// "D4, empty", "B2, peg", "C4, picked up".
QString holeSpokenName(Hole hole, CellState state);
// "32 pegs left", "1 peg left".
QString pegsLeftSpokenName(const QString& count);

// Makes the control a hole as assistive tools see it: a button bearing its hole's name (its
// state follows with setHoleState) whose press action is `press`, the board's own click on it.
void makeAccessibleHole(QWidget& control, Hole hole, std::function<void()> press);
// A name that only changes when the state does, so a screen reader hears real changes only.
void setHoleState(QWidget& control, Hole hole, CellState state);

// The hole the keyboard cursor is on reads as the focused one, and a screen reader is told it
// moved there as it would be told of a focus change.
void setUnderKeyboardCursor(QWidget& control, bool under);

// The hint toggle keeps its caption as its name and says in its description what it shows.
void setHintToggleState(QWidget& control, bool hintsShown);

}  // namespace brix
