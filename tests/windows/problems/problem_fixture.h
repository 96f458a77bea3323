// SPDX-License-Identifier: GPL-3.0-or-later
// What the problem tests share: a shipped problem by its id, and a problem opened from Brix Problems on either board and played.
#pragma once

#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <vector>

#include "analysis/problems.h"
#include "rules/board.h"
#include "tests/support/window_test_support.h"
#include "windows/problems/problems_window.h"

namespace brix::test {

inline const analysis::Problem& shipped(const char* id) {
    const analysis::Problem* p = analysis::findProblem(id);
    if (!p) qFatal("no problem %s", id);
    return *p;
}

inline QTreeWidgetItem* itemOf(QTreeWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// P on the board, the problem picked in the window that comes up, and its button for the board
// of `kind`: the board that then shows the problem.
inline BoardWindow& openProblem(ProgramFolder& folder, BoardWindow& from, BoardKind kind, const analysis::Problem& problem) {
    pressKey(from, Qt::Key_P);
    ProblemsWindow* window = folder.forms().problemsIfMade();
    if (!window || !QTest::qWaitForWindowExposed(window)) qFatal("P brought up no problems window");
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("problemList"));
    QTreeWidgetItem* item = itemOf(list, QString::fromStdString(problem.name));
    if (!item) qFatal("the window does not list %s", problem.name.c_str());
    list->setCurrentItem(item);
    const char* button = kind == BoardKind::Clean ? "playClean" : "playSkin";
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    BoardWindow* board = kind == BoardKind::Clean ? static_cast<BoardWindow*>(folder.forms().cleanBoardIfOpen())
                                                  : folder.forms().skinBoardIfOpen();
    if (!board || !QTest::qWaitForWindowExposed(board)) qFatal("the problem's board did not come up");
    board->activateWindow();
    if (!QTest::qWaitForWindowActive(board)) qFatal("the problem's board did not become the active window");
    return *board;
}

inline void play(BoardWindow& board, const std::vector<int>& line) {
    for (const int id : line) {
        const Move& m = allMoves()[static_cast<std::size_t>(id)];
        board.pressHole(m.from);
        board.pressHole(m.to);
    }
}

}  // namespace brix::test
