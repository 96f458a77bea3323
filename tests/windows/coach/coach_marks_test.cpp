// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's marks on the game list, a finished game kept in the open coach, and nothing read before the coach or a hint is wanted.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "analysis/game_text.h"
#include "analysis/solver.h"

#include "tests/support/window_test_support.h"
#include "windows/coach/coach_engine.h"
#include "windows/coach/coach_window.h"
#include "windows/menu/frmMenu.h"
#include "windows/board/play_assist.h"

using namespace brix;
using namespace brix::test;

namespace {

frmBoard1& startCleanGame(ProgramFolder& folder) {
    (folder.forms().menuIfOpen() ? *folder.forms().menuIfOpen() : folder.startMenu()).Command1->click();
    frmBoard1* board = folder.forms().cleanBoardIfOpen();
    if (!board || !QTest::qWaitForWindowExposed(board)) qFatal("the clean board did not come up");
    return *board;
}

void key(QWidget& board, Qt::Key k) { QTest::keyClick(board.focusWidget() ? board.focusWidget() : &board, k); }

CoachWindow& openCoach(ProgramFolder& folder, frmBoard1& board) {
    key(board, Qt::Key_C);
    CoachWindow* coach = folder.forms().coachIfMade();
    if (!coach || !QTest::qWaitForWindowExposed(coach)) qFatal("the coach did not come up");
    return *coach;
}

QListWidget& gameList(CoachWindow& coach) { return *coach.findChild<QListWidget*>(QStringLiteral("gameList")); }

QStringList listed(CoachWindow& coach) {
    QStringList lines;
    for (int i = 0; i < gameList(coach).count(); ++i) lines << gameList(coach).item(i)->text();
    return lines;
}

// The list's mark lines as "row: kind".
QStringList marks(CoachWindow& coach) {
    QStringList out;
    for (int i = 0; i < gameList(coach).count(); ++i)
        if (const QString kind = gameList(coach).item(i)->data(CoachWindow::kMarkRole).toString(); !kind.isEmpty())
            out << QStringLiteral("%1: %2").arg(i).arg(kind);
    return out;
}

// Loses the centre, and every one-peg finish with it, at its eighth jump.
const QStringList kLostAtEight{"D6", "D4", "B3", "D5", "C3", "C5", "E3", "C3", "G1", "E3",
                               "F3", "F1", "D5", "B3", "E3", "G1", "C7", "C5", "E7", "C7"};
// Keeps the centre down to two pegs and ends with one peg in D1.
const QStringList kEndsInD1{"B2", "D4", "E4", "C4", "D6", "D4", "F3", "D5", "G2", "E4", "E7", "E5", "D4", "F2", "F1",
                            "F3", "D3", "F1", "B1", "D3", "G1", "E3", "E2", "E4", "C7", "E7", "C1", "C3", "E4", "E6",
                            "G3", "E5", "D5", "F3", "E1", "C1", "C4", "C2", "C1", "C3", "C6", "C4", "E7", "E5", "D3",
                            "B1", "A3", "C5", "F3", "D5", "A1", "A3", "D5", "B3", "A3", "C5", "C5", "C3", "B1", "D3",
                            "D3", "D1"};

// The six figure lines, once none of them is waiting for the engine.
QStringList figures(CoachWindow& coach) {
    QStringList lines;
    const auto read = [&] {
        lines.clear();
        for (const char* name : {"pegsLeft", "jumpsNow", "centre", "onePeg", "bestFinish", "keeping"})
            lines << coach.findChild<QLabel*>(QString::fromLatin1(name))->text();
        return !lines.join('\n').contains(QStringLiteral("…"));
    };
    if (!QTest::qWaitFor(read, 60000)) qWarning("the figures never filled in");
    return lines;
}

// The holes to click for a line of jumps: each jump's peg, then its landing hole.
QStringList holesOf(const std::vector<int>& line) {
    QStringList holes;
    for (const int id : line) {
        const Move& m = allMoves()[static_cast<std::size_t>(id)];
        holes << QString::fromLatin1(holeName(m.from).data(), 2) << QString::fromLatin1(holeName(m.to).data(), 2);
    }
    return holes;
}

// What a screen reader reads as the list's current line.
QString heardLine(QListWidget& list) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&list);
    QAccessibleInterface* line = reader ? reader->focusChild() : nullptr;
    return line ? line->text(QAccessible::Name) : QStringLiteral("(nothing)");
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class CoachMarksTest : public QObject {
    Q_OBJECT
private slots:
    void theJumpThatLostTheFinishIsMarkedAndItsMarkGoesBackToBeforeIt() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        clickHoles(board, kLostAtEight);
        // Row 0 is the start; the mark goes right below jump 8.
        QTRY_COMPARE(marks(coach), QStringList{QStringLiteral("9: centreLost onePegLost")});
        QCOMPARE(listed(coach).at(8), QStringLiteral("8. E3-G1"));
        QCOMPARE(listed(coach).at(9),
                 QStringLiteral("    ↑ the centre finish was lost here, and every one-peg finish with it"));
        QCOMPARE(listed(coach).size(), 1 + 10 + 1);

        QListWidget& list = gameList(coach);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(9)).center());
        QCOMPARE(board.game().history().done().size(), 7u);
        QCOMPARE(holeState(board, "E3"), QStringLiteral("Peg"));
        QCOMPARE(holeState(board, "G1"), QStringLiteral("Empty"));
        QTRY_COMPARE(coach.findChild<QLabel*>(QStringLiteral("centre"))->text(),
                     QStringLiteral("One peg in the centre: still possible"));
        // The rest stays listed for redo, and so does its mark.
        QCOMPARE(listed(coach).size(), 1 + 10 + 1);
        QCOMPARE(marks(coach), QStringList{QStringLiteral("9: centreLost onePegLost")});
        QCOMPARE(list.currentRow(), 7);
    }

    void aFinishedGameStaysInTheOpenCoachUntilTheNextGame() {
        ProgramFolder folder;
        folder.setBestScore(QByteArray("Nobody Scored %~%32\r\n"));
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        BoxAnswerer answerer;
        answerer.then(BoxAnswerer::typeAndOk(QStringLiteral("Marked")));
        QPointer<frmBoard1> window(&board);
        clickHoles(board, kEndsInD1);
        QTRY_VERIFY(!window || !window->isVisible());
        QTRY_VERIFY(coach.showsFinishedGame());
        QVERIFY(coach.isVisible());
        // Only the centre was lost, by the last jump, which left one peg in D1.
        QTRY_COMPARE(marks(coach), QStringList{QStringLiteral("32: centreLost")});
        QCOMPARE(listed(coach).at(31), QStringLiteral("31. D3-D1"));
        QTRY_COMPARE(coach.findChild<QLabel*>(QStringLiteral("pegsLeft"))->text(), QStringLiteral("Pegs left: 1"));

        // A click on the finished game's list changes nothing: its board is gone.
        QListWidget& list = gameList(coach);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(3)).center());
        QCOMPARE(listed(coach).size(), 1 + 31 + 1);

        frmBoard1& next = startCleanGame(folder);
        QTRY_VERIFY(!coach.showsFinishedGame());
        QTRY_COMPARE(listed(coach), QStringList{QStringLiteral("Start")});
        QCOMPARE(coach.board(), &next);
        QVERIFY(coach.isVisible());
    }

    // The keyboard walks the list as clicks do: each line it reaches takes the board there, a
    // mark's line too (the keys go on from it, not back to the jump above it), and a reader hears
    // the line.
    void theKeyboardTakesTheBoardAlongTheListAndAReaderHearsTheLine() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        clickHoles(board, kLostAtEight);
        QTRY_COMPARE(marks(coach), QStringList{QStringLiteral("9: centreLost onePegLost")});
        QListWidget& list = gameList(coach);
        QCOMPARE(list.currentRow(), 11);
        coach.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&coach));
        list.setFocus();

        // Rows: 0 the start, 1 to 8 the jumps up to the one that lost the finish, 9 its mark
        // (before jump 8), 10 and 11 jumps 9 and 10.
        const struct {
            Qt::Key key;
            int row;
            std::size_t jumps;
            const char* heard;
        } steps[] = {
            {Qt::Key_Up, 10, 9, "9. C7-C5"},
            {Qt::Key_Up, 9, 7, "the centre finish was lost here, and every one-peg finish with it"},
            {Qt::Key_Up, 8, 8, "8. E3-G1"},
            {Qt::Key_Down, 9, 7, "the centre finish was lost here, and every one-peg finish with it"},
            {Qt::Key_Down, 10, 9, "9. C7-C5"},
            {Qt::Key_Home, 0, 0, "Start"},
            {Qt::Key_Down, 1, 1, "1. D6-D4"},
            {Qt::Key_End, 11, 10, "10. E7-C7"},
            {Qt::Key_PageUp, -1, 0, nullptr},
        };
        for (const auto& step : steps) {
            QTest::keyClick(&list, step.key);
            if (step.row < 0) break;
            const QString where = QStringLiteral("after %1 to row %2").arg(QKeySequence(step.key).toString()).arg(step.row);
            QVERIFY2(QTest::qWaitFor([&] { return board.game().history().done().size() == step.jumps; }, 5000),
                     qPrintable(where));
            QTRY_VERIFY2(list.currentRow() == step.row && list.count() == 12, qPrintable(where));
            QCOMPARE(heardLine(list), QString::fromUtf8(step.heard));
        }
        // The line reached after a page up is where the board stands; Enter there keeps it.
        QTRY_VERIFY(list.currentItem());
        const std::size_t atPageUp = static_cast<std::size_t>(list.currentItem()->data(Qt::UserRole).toInt());
        QTRY_COMPARE(board.game().history().done().size(), atPageUp);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(board.game().history().done().size(), atPageUp);
        // The lines ahead, which redo plays, say so to a reader.
        QTRY_VERIFY(list.item(11)->data(Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("Redo")));
    }

    // A mark's line is longer than the coach is wide: it wraps onto more lines of the list, whole,
    // and the list never scrolls sideways.
    void aLongMarkWrapsWithinTheList() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        clickHoles(board, kLostAtEight);
        QTRY_COMPARE(marks(coach), QStringList{QStringLiteral("9: centreLost onePegLost")});
        QListWidget& list = gameList(coach);
        QListWidgetItem* mark = list.item(9);
        QTRY_VERIFY(list.visualItemRect(mark).height() >= 2 * list.fontMetrics().lineSpacing());
        const QRect place = list.visualItemRect(mark);
        QVERIFY2(place.right() <= list.viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(place.right()).arg(list.viewport()->width())));
        // The whole text, wrapped at the room the line has, fits in its height.
        const QRect needed = list.fontMetrics().boundingRect(QRect(0, 0, place.width() - 8, 1000), Qt::TextWordWrap,
                                                             mark->text());
        QVERIFY2(needed.height() <= place.height(), qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(place.height())));
        QVERIFY(!list.horizontalScrollBar()->isVisible());
        QCOMPARE(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // A jump's line stays one line.
        QVERIFY(list.visualItemRect(list.item(8)).height() < 2 * list.fontMetrics().lineSpacing());
    }

    // A game played to its end stays in the coach: its figures say what it reached and drop what
    // only a jump could change, "Copy game" still copies it, and a click on its list says how to
    // see it again, its board being gone.
    void aFinishedGameSaysWhatItReached_data() {
        QTest::addColumn<QStringList>("holes");
        QTest::addColumn<QStringList>("expected");
        const std::vector<int> perfect = analysis::Solver().bestLine(brix::startingPegs());
        QTest::newRow("one peg in the centre")
            << holesOf(perfect)
            << QStringList{"Pegs left: 1", "Jumps possible now: 0", "One peg in the centre: reached",
                           "One peg anywhere: reached", "Finished with 1 peg", "No jump is left: the game is over."};
        QTest::newRow("one peg in D1")
            << kEndsInD1
            << QStringList{"Pegs left: 1", "Jumps possible now: 0", "One peg in the centre: no longer possible",
                           "One peg anywhere: reached", "Finished with 1 peg", "No jump is left: the game is over."};
        QTest::newRow("a short game") << kShortGame
                                      << QStringList{"Pegs left: 26", "Jumps possible now: 0",
                                                     "One peg in the centre: no longer possible",
                                                     "One peg anywhere: no longer possible", "Finished with 26 pegs",
                                                     "No jump is left: the game is over."};
    }
    void aFinishedGameSaysWhatItReached() {
        QFETCH(QStringList, holes);
        QFETCH(QStringList, expected);
        ProgramFolder folder;
        folder.setBestScore(QByteArray("Nobody Scored %~%32\r\n"));
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        BoxAnswerer answerer;
        answerer.then(BoxAnswerer::typeAndOk(QStringLiteral("Reached")));
        QPointer<frmBoard1> window(&board);
        clickHoles(board, holes);
        const std::vector<int> played = board.game().history().done();
        const std::uint64_t end = board.game().pegs();
        QTRY_VERIFY(!window || !window->isVisible());
        QTRY_VERIFY(coach.showsFinishedGame());
        QCOMPARE(figures(coach), expected);

        auto* copy = coach.findChild<QPushButton*>(QStringLiteral("copyGame"));
        QVERIFY(copy->isEnabled());
        QGuiApplication::clipboard()->clear();
        copy->click();
        const analysis::ParsedGame game = analysis::parseGame(QGuiApplication::clipboard()->text().toStdString());
        QVERIFY2(game.ok, game.error.c_str());
        QCOMPARE(game.jumps, played);
        QCOMPARE(game.position, end);

        auto* note = coach.findChild<QLabel*>(QStringLiteral("note"));
        QVERIFY(!note->isVisible());
        QListWidget& list = gameList(coach);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(3)).center());
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("This game's board is closed. To step through it, open Brix Statistics (S "
                                              "on a board), choose the game and press \"Replay in Coach\"."));
    }

    void nothingIsReadBeforeTheCoachOrAHintIsWanted() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachEngine& engine = folder.forms().coachEngine();
        clickHoles(board, kLostAtEight.mid(0, 4));
        QCOMPARE(board.game().history().done().size(), 2u);
        // Two jumps played with no coach wanted: no coach window, and nothing asked of the engine.
        QVERIFY(!folder.forms().coachIfMade());
        QCOMPARE(engine.questionsAsked(), 0);
        QVERIFY(!engine.solvedTableReady());
        QCOMPARE(engine.memoryBytes(), 0u);

        key(board, Qt::Key_H);
        QTRY_VERIFY(engine.solvedTableReady());
        QTRY_VERIFY(board.game().shownHint().has_value());
        QVERIFY(!folder.forms().coachIfMade() || !folder.forms().coachIfMade()->isVisible());
    }
};

QTEST_MAIN(CoachMarksTest)
#include "coach_marks_test.moc"
