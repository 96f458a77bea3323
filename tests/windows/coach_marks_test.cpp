// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's marks on the game list, a finished game kept in the open coach, and nothing read before the coach or a hint is wanted.
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QtTest>

#include "tests/windows/window_test_support.h"
#include "windows/coach/coach_engine.h"
#include "windows/coach/coach_window.h"
#include "windows/menu/frmMenu.h"
#include "windows/board/play_assist.h"

using namespace brix;
using namespace brix::test;

namespace {

frmBoard1& startCleanGame(ProgramFolder& folder) {
    (folder.forms().menuIfOpen() ? *folder.forms().menuIfOpen() : folder.startMenu()).Command1->click();
    frmBoard1* board = folder.forms().board1IfOpen();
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

}  // namespace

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
