// SPDX-License-Identifier: GPL-3.0-or-later
// The clean board's built-in pictures and the program icon, drawn by code.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include "rules/board.h"

namespace brix {

inline constexpr QColor kPegRedColour{255, 0, 0};
inline constexpr QColor kPegBlueColour{0, 102, 255};
inline constexpr QColor kPegEmptyColour{212, 212, 212};
inline constexpr QColor kArrowColour{0, 210, 0};
// A problem's goal hole: a ring of its own colour, neither a peg's nor an arrow's.
inline constexpr QColor kGoalRingColour{255, 170, 0};
inline constexpr QColor kGoalRingEdge{90, 50, 0};

// A 48 x 48 filled disc that fills the square, on white.
QPixmap discPicture(QColor colour);

// A 16 x 16 green triangle on white pointing the way the array's pegs jump: its base spans
// the whole back edge and its tip touches the middle of the front edge.
QPixmap arrowPicture(ArrowArray direction);

// The program's icon: a small cross board with pegs, 32 x 32, and drawn again at 64 x 64 for
// screens at a scale of 2.
QIcon programIcon();

}  // namespace brix
