// SPDX-License-Identifier: GPL-3.0-or-later
// Both boards played without a mouse: the cursor's walk over the cross, Space and Enter as clicks, Escape, Tab, and whole games.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

#include "tests/support/window_test_support.h"
#include "windows/board/keyboard_cursor.h"

using namespace brix;
using namespace brix::test;

namespace {

QWidget* ring(BoardWindow& board) { return board.findChild<QWidget*>(QStringLiteral("KeyboardCursor")); }

// The ring is drawn, around the control of the hole the cursor is on.
bool ringAround(BoardWindow& board, const QString& name) {
    QWidget* r = ring(board);
    QWidget* control = board.holeControl(hole(name));
    if (!r || !r->isVisible()) return false;
    const QRect holeRect(control->mapTo(&board, QPoint(0, 0)), control->size());
    return r->geometry().contains(holeRect) && r->geometry().center() == holeRect.center();
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;

private slots:
    void init() {
        folder = std::make_unique<ProgramFolder>();
        prepareBothBoards(*folder);
    }
    void cleanup() { folder.reset(); }

    void theArrowKeysWalkTheCrossAndStopAtItsEdge_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("end");
        const int up = Qt::Key_Up, down = Qt::Key_Down, left = Qt::Key_Left, right = Qt::Key_Right;
        QTest::newRow("centre up") << "D4" << up << "D5";
        QTest::newRow("centre left") << "D4" << left << "C4";
        QTest::newRow("centre right") << "D4" << right << "E4";
        QTest::newRow("centre down") << "D4" << down << "D3";
        QTest::newRow("from an arm into the middle row") << "C5" << left << "B3";
        QTest::newRow("along the left arm") << "A2" << right << "B2";
        QTest::newRow("top of the left arm: a corner above") << "A3" << up << "A3";
        QTest::newRow("left end of the middle row") << "A2" << left << "A2";
        QTest::newRow("top arm, a corner to the left") << "C7" << left << "C7";
        QTest::newRow("top arm, its top") << "D7" << up << "D7";
        QTest::newRow("bottom arm, a corner to the right") << "E1" << right << "E1";
        QTest::newRow("bottom arm, its bottom") << "D1" << down << "D1";
        QTest::newRow("right arm, a corner below") << "F1" << down << "F1";
        QTest::newRow("right end of the middle row") << "G2" << right << "G2";
        QTest::newRow("up the right arm") << "G1" << up << "G2";
        QTest::newRow("out of the bottom arm") << "C3" << down << "C2";
    }
    void theArrowKeysWalkTheCrossAndStopAtItsEdge() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, end);
        BoardWindow& board = openBoard(*folder, BoardKind::Clean);
        walkTo(board, start);
        pressKey(board, static_cast<Qt::Key>(key));
        QCOMPARE(QString::fromLatin1(holeName(board.keyboardCursor()->hole()).data(), 2), end);
        QVERIFY(ringAround(board, end));
        // Walking moves nothing on the board.
        for (Hole h = 0; h < kHoleCount; ++h) QCOMPARE(board.cellState(h), startingState(h));
    }

    void theCursorShowsOnlyOnceAKeyIsUsedAndTheMouseHidesIt_data() { addBothBoards(); }
    void theCursorShowsOnlyOnceAKeyIsUsedAndTheMouseHidesIt() {
        QFETCH(BoardKind, kind);
        BoardWindow& board = openBoard(*folder, kind);
        QVERIFY(ring(board));
        QVERIFY(!ring(board)->isVisible());
        // The first arrow shows it where it is, on the centre.
        pressKey(board, Qt::Key_Left);
        QVERIFY(ringAround(board, QStringLiteral("D4")));
        pressKey(board, Qt::Key_Down);
        QVERIFY(ringAround(board, QStringLiteral("D3")));
        pressKey(board, Qt::Key_Up);  // back on D4, the hole B2 can jump into
        QVERIFY(ringAround(board, QStringLiteral("D4")));

        // A click on a hole hides it and acts once, as without a keyboard.
        QWidget* b2 = board.holeControl(hole(QStringLiteral("B2")));
        if (kind == BoardKind::Clean)
            QTest::mouseClick(b2, Qt::LeftButton, Qt::NoModifier, b2->rect().center());
        else
            clickOnScreen(b2);
        QVERIFY(!ring(board)->isVisible());
        QCOMPARE(holeState(board, QStringLiteral("B2")), QStringLiteral("Selected"));
        QCOMPARE(board.values().SelectedCell, std::string("B2"));

        // Space does nothing to the holes while the cursor is hidden: pressed on D4 it would jump
        // B2 over C4 into D4. The next arrow brings the cursor back where it was.
        QStringList before;
        for (Hole h = 0; h < kHoleCount; ++h) before << holeState(board, QString::fromLatin1(holeName(h).data(), 2));
        pressKey(board, Qt::Key_Space);
        QStringList after;
        for (Hole h = 0; h < kHoleCount; ++h) after << holeState(board, QString::fromLatin1(holeName(h).data(), 2));
        QCOMPARE(after, before);
        QCOMPARE(board.values().SelectState, 1);
        QVERIFY(!ring(board)->isVisible());
        pressKey(board, Qt::Key_Right);
        QVERIFY(ringAround(board, QStringLiteral("D4")));
    }

    void spaceAndEnterClickTheHoleUnderTheCursor_data() { addBothBoards(); }
    void spaceAndEnterClickTheHoleUnderTheCursor() {
        QFETCH(BoardKind, kind);
        BoardWindow& board = openBoard(*folder, kind);
        QWidget* focusAtStart = QApplication::focusWidget();
        walkTo(board, QStringLiteral("D2"));
        pressKey(board, Qt::Key_Space);
        QCOMPARE(holeState(board, QStringLiteral("D2")), QStringLiteral("Selected"));
        QCOMPARE(board.values().SelectState, 1);
        // Over a peg that is not picked up: nothing changes, as with a click.
        walkTo(board, QStringLiteral("B2"));
        pressKey(board, Qt::Key_Return);
        QCOMPARE(holeState(board, QStringLiteral("B2")), QStringLiteral("Peg"));
        QCOMPARE(holeState(board, QStringLiteral("D2")), QStringLiteral("Selected"));
        walkTo(board, QStringLiteral("D4"));
        pressKey(board, Qt::Key_Enter);
        QCOMPARE(holeState(board, QStringLiteral("D2")), QStringLiteral("Empty"));
        QCOMPARE(holeState(board, QStringLiteral("D3")), QStringLiteral("Empty"));
        QCOMPARE(holeState(board, QStringLiteral("D4")), QStringLiteral("Peg"));
        QCOMPARE(board.values().SelectState, 0);

        // The focus is where a click would have put it: the clean board keeps it on "Show All
        // Moves", the skin board hands it to the background after every press.
        auto* skin = qobject_cast<frmBoardTemplate*>(&board);
        QCOMPARE(QApplication::focusWidget(), skin ? static_cast<QWidget*>(skin->TransPicBox1) : focusAtStart);
        // Nothing was typed into the skin board's digit box: the count tick still owns it.
        if (skin) QTRY_COMPARE(skin->Text2->text(), QStringLiteral("1"));
        // Enter did not press "Show All Moves" while the cursor had it.
        QCOMPARE(board.values().HintsOff, 1);
    }

    void escapePutsThePickedUpPegBack_data() { addBothBoards(); }
    void escapePutsThePickedUpPegBack() {
        QFETCH(BoardKind, kind);
        BoardWindow& board = openBoard(*folder, kind);
        walkTo(board, QStringLiteral("F2"));
        pressKey(board, Qt::Key_Space);
        QCOMPARE(holeState(board, QStringLiteral("F2")), QStringLiteral("Selected"));
        // Wherever the cursor is.
        walkTo(board, QStringLiteral("C6"));
        pressKey(board, Qt::Key_Escape);
        QCOMPARE(holeState(board, QStringLiteral("F2")), QStringLiteral("Peg"));
        QCOMPARE(board.values().SelectState, 0);
        QVERIFY(ringAround(board, QStringLiteral("C6")));
        // With nothing picked up Escape hides the cursor and changes no hole.
        pressKey(board, Qt::Key_Escape);
        QVERIFY(!ring(board)->isVisible());
        for (Hole h = 0; h < kHoleCount; ++h) QCOMPARE(board.cellState(h), startingState(h));

        // A peg picked up with the mouse goes back with Escape too.
        QWidget* e4 = board.holeControl(hole(QStringLiteral("E4")));
        if (kind == BoardKind::Clean)
            QTest::mouseClick(e4, Qt::LeftButton, Qt::NoModifier, e4->rect().center());
        else
            clickOnScreen(e4);
        QCOMPARE(holeState(board, QStringLiteral("E4")), QStringLiteral("Selected"));
        pressKey(board, Qt::Key_Escape);
        QCOMPARE(holeState(board, QStringLiteral("E4")), QStringLiteral("Peg"));
    }

    void onTheCleanBoardTabAndEscapeHandSpaceAndEnterBackToShowAllMoves() {
        auto& board = static_cast<frmBoard1&>(openBoard(*folder, BoardKind::Clean));
        QCOMPARE(QApplication::focusWidget(), board.Command1);
        // Before any arrow key, Enter presses the focused button, as it always has.
        pressKey(board, Qt::Key_Return);
        QCOMPARE(board.values().HintsOff, 0);

        walkTo(board, QStringLiteral("D6"));
        pressKey(board, Qt::Key_Tab);
        QVERIFY(!ring(board)->isVisible());
        QCOMPARE(QApplication::focusWidget(), board.Command1);
        pressKey(board, Qt::Key_Space);
        QCOMPARE(board.values().HintsOff, 1);
        QCOMPARE(holeState(board, QStringLiteral("D6")), QStringLiteral("Peg"));

        walkTo(board, QStringLiteral("D6"));
        pressKey(board, Qt::Key_Escape);
        pressKey(board, Qt::Key_Enter);
        QCOMPARE(board.values().HintsOff, 0);
        QCOMPARE(holeState(board, QStringLiteral("D6")), QStringLiteral("Peg"));
    }

    void aWholeGameIsPlayedToItsEndWithKeysOnly_data() { addBothBoards(); }
    void aWholeGameIsPlayedToItsEndWithKeysOnly() {
        QFETCH(BoardKind, kind);
        BoardWindow& board = openBoard(*folder, kind);
        QPointer<BoardWindow> alive(&board);
        BoxAnswerer boxes;
        // The name box that comes up at the end is answered with keys as well.
        boxes.then([](QWidget* box) {
            // Typed into the box's name field, which has the box's focus.
            auto* field = box->findChild<QLineEdit*>();
            if (!field) {
                box->close();
                return;
            }
            QTest::keyClicks(field, QStringLiteral("Kay"));
            QTest::keyClick(field, Qt::Key_Return);
        });

        // Space and Enter take turns.
        bool space = true;
        for (const QString& h : kShortGame) {
            walkTo(board, h);
            pressKey(board, space ? Qt::Key_Space : Qt::Key_Return);
            space = !space;
        }
        QTRY_VERIFY(!alive);
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].kind, QStringLiteral("input"));
        QCOMPARE(folder->bestScore(), std::optional<QByteArray>("Kay Scored %~%26\r\n"));
        QTRY_VERIFY(folder->forms().menu().isVisible());
        QCOMPARE(folder->forms().menu().bestscore->text(), QStringLiteral("Kay Scored 26"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
