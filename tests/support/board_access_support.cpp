// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a board from a fresh program folder, and driving the keyboard cursor with real key events.
#include "tests/support/board_access_support.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <deque>
#include <map>

#include "tests/support/skin_test_support.h"
#include "windows/board/keyboard_cursor.h"

namespace brix::test {

void addBothBoards() {
    QTest::addColumn<BoardKind>("kind");
    QTest::newRow("clean board") << BoardKind::Clean;
    QTest::newRow("skin board") << BoardKind::Skin;
}

void prepareBothBoards(ProgramFolder& folder) {
    folder.setBestScore(QByteArray("Nobody Scored %~%32\r\n"));
    writeTestSkin(folder.file(QStringLiteral("Skins")), QStringLiteral("Wood"));
    QFile listing(folder.file(QStringLiteral("SkinsList.txt")));
    if (!listing.open(QIODevice::WriteOnly)) qFatal("cannot write the listing");
}

BoardWindow& openBoard(ProgramFolder& folder, BoardKind kind) {
    frmMenu& menu = folder.startMenu();
    BoardWindow* board = nullptr;
    if (kind == BoardKind::Clean) {
        menu.Command1->click();
        board = folder.forms().cleanBoardIfOpen();
    } else {
        if (!QTest::qWaitFor([&] { return menu.Command4->isEnabled(); })) qFatal("the skins never came");
        menu.SkinsList->setCurrentIndex(menu.SkinsList->findText(QStringLiteral("Wood")));
        menu.Command4->click();
        board = folder.forms().skinBoardIfOpen();
    }
    if (!board || !QTest::qWaitForWindowExposed(board)) qFatal("the board did not come up");
    board->activateWindow();
    if (!QTest::qWaitForWindowActive(board)) qFatal("the board did not become the active window");
    return *board;
}

void pressKey(BoardWindow& board, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &board) qFatal("the board has no control with the focus");
    QTest::keyClick(target, key);
}

QList<Qt::Key> keysTo(Hole from, Hole to) {
    // Breadth first over the holes, one arrow key per step.
    const std::pair<ArrowArray, Qt::Key> steps[] = {
        {ArrowArray::AR, Qt::Key_Right}, {ArrowArray::AL, Qt::Key_Left},
        {ArrowArray::AU, Qt::Key_Up}, {ArrowArray::AD, Qt::Key_Down}};
    std::map<Hole, std::pair<Hole, Qt::Key>> cameFrom;
    std::deque<Hole> queue{from};
    cameFrom[from] = {from, Qt::Key_unknown};
    while (!queue.empty()) {
        const Hole at = queue.front();
        queue.pop_front();
        for (const auto& [direction, key] : steps) {
            const Hole next = cursorStep(at, direction);
            if (cameFrom.count(next)) continue;
            cameFrom[next] = {at, key};
            queue.push_back(next);
        }
    }
    QList<Qt::Key> keys;
    for (Hole at = to; at != from; at = cameFrom.at(at).first) keys.prepend(cameFrom.at(at).second);
    return keys;
}

void walkTo(BoardWindow& board, const QString& name) {
    KeyboardCursor* cursor = board.keyboardCursor();
    if (!cursor->isShown()) pressKey(board, Qt::Key_Up);  // the first arrow only shows it
    for (Qt::Key key : keysTo(cursor->hole(), hole(name))) pressKey(board, key);
    if (cursor->hole() != hole(name)) qFatal("the cursor did not reach %s", qPrintable(name));
}

Hole hole(const QString& name) {
    const auto h = holeFromName(name.toStdString());
    if (!h) qFatal("no hole %s", qPrintable(name));
    return *h;
}

QString stateOf(const BoardWindow& board, const QString& name) {
    const std::optional<CellState> s = board.cellState(hole(name));
    if (!s) return QStringLiteral("none");
    switch (*s) {
        case CellState::Empty: return QStringLiteral("Empty");
        case CellState::Peg: return QStringLiteral("Peg");
        case CellState::Selected: break;
    }
    return QStringLiteral("Selected");
}

}  // namespace brix::test
