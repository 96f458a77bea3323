// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard, screen-reader and placement tests share: starting either board and walking the keyboard cursor.
#pragma once

#include <QString>
#include <QStringList>
#include <QMetaType>

#include "tests/support/window_test_support.h"
#include "windows/board/board_window.h"

namespace brix::test {

enum class BoardKind { Clean, Skin };
// The data column "kind" with a row for each board.
void addBothBoards();

// Writes the reset best score and one test skin "Wood" with its listing into the folder.
void prepareBothBoards(ProgramFolder& folder);
// Starts the menu and opens the board as its button does, shown and exposed.
BoardWindow& openBoard(ProgramFolder& folder, BoardKind kind);

// One key press, sent where the window system sends it: to the control that has the focus.
void pressKey(BoardWindow& board, Qt::Key key);
// The arrow keys that walk the shown cursor from where it is to the hole, along the cross.
QList<Qt::Key> keysTo(Hole from, Hole to);
// Shows the cursor when it is hidden and walks it to the hole.
void walkTo(BoardWindow& board, const QString& hole);

Hole hole(const QString& name);
// "Peg", "Empty", "Selected" or "none".
QString stateOf(const BoardWindow& board, const QString& hole);

}  // namespace brix::test

Q_DECLARE_METATYPE(brix::test::BoardKind)
