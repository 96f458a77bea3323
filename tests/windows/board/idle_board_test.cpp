// SPDX-License-Identifier: GPL-3.0-or-later
// Both boards at rest: their timers stop waking the program, and every change wakes them to act as before.
#include <QFile>
#include <QTest>

#include "tests/support/skin_test_support.h"
#include "tests/support/window_test_support.h"
#include "windows/board/board_timer.h"
#include "windows/board/frmBoard1.h"
#include "windows/board/frmBoardTemplate.h"
#include "windows/menu/frmMenu.h"

using namespace brix;
using namespace brix::test;

namespace {

// Opens the board of the given kind from the menu, as the player does.
BoardWindow& openBoard(ProgramFolder& folder, bool skin) {
    folder.setBestScore(QByteArray("Nobody Scored %~%32\r\n"));
    if (!skin) {
        frmMenu& menu = folder.startMenu();
        clickControl(menu.Command1);
        frmBoard1* board = folder.forms().cleanBoardIfOpen();
        if (!board || !QTest::qWaitForWindowExposed(board)) qFatal("the clean board did not come up");
        return *board;
    }
    return playTestSkin(folder);
}

void click(BoardWindow& board, const QString& hole) {
    if (auto* clean = qobject_cast<frmBoard1*>(&board))
        clickHoles(*clean, {hole});
    else
        clickHolesOnScreen(*qobject_cast<frmBoardTemplate*>(&board), {hole});
}

QString countShown(BoardWindow& board) { return QString::fromStdString(board.countText()); }

}  // namespace

class IdleBoardTest : public QObject {
    Q_OBJECT
private slots:
    void boards_data() {
        QTest::addColumn<bool>("skin");
        QTest::newRow("clean board") << false;
        QTest::newRow("skin board") << true;
    }

    void aBoardAtRestSleepsWithItsTimersStillOnAtTheirIntervals_data() { boards_data(); }
    void aBoardAtRestSleepsWithItsTimersStillOnAtTheirIntervals() {
        QFETCH(bool, skin);
        ProgramFolder folder;
        BoardWindow& board = openBoard(folder, skin);
        const int checkerInterval = board.Checker->interval();
        const int countInterval = board.count_timer->interval();

        QTRY_VERIFY(boardAtRest(board));
        QVERIFY(board.Checker->isActive());
        QVERIFY(board.count_timer->isActive());
        QCOMPARE(board.Checker->interval(), checkerInterval);
        QCOMPARE(board.count_timer->interval(), countInterval);
        QCOMPARE(board.values().MovesFound, 4);  // the scan ran before it slept
        QCOMPARE(countShown(board), QStringLiteral("32"));
    }

    void aJumpWakesTheScanAndTheCountWhichFollowItAndSleepAgain_data() { boards_data(); }
    void aJumpWakesTheScanAndTheCountWhichFollowItAndSleepAgain() {
        QFETCH(bool, skin);
        ProgramFolder folder;
        BoardWindow& board = openBoard(folder, skin);
        QTRY_VERIFY(boardAtRest(board));

        click(board, QStringLiteral("D2"));
        click(board, QStringLiteral("D4"));
        QTRY_COMPARE(countShown(board), QStringLiteral("31"));
        QTRY_VERIFY(boardAtRest(board));
        QCOMPARE(board.values().MovesFound, 3);  // D5-D3, B3-D3 and F3-D3 after D2-D4

        // The hint toggle alone wakes the scan, which shows the three arrows.
        if (auto* clean = qobject_cast<frmBoard1*>(&board))
            clickControl(clean->Command1);
        else
            clickOnScreen(qobject_cast<frmBoardTemplate*>(&board)->TransPicBox5);
        QTRY_VERIFY(boardAtRest(board));
        QCOMPARE(board.values().HintsOff, 0);
        QCOMPARE(board.values().MovesFound, 3);
    }

    void aDigitTypedIntoTheSkinBoardsHiddenBoxIsPutRightEvenAtRest() {
        ProgramFolder folder;
        auto& board = static_cast<frmBoardTemplate&>(openBoard(folder, true));
        QTRY_VERIFY(boardAtRest(board));
        board.Text2->setText(QStringLiteral("7"));
        QTRY_COMPARE(board.Text2->text(), QStringLiteral("2"));
        QTRY_VERIFY(boardAtRest(board));
    }

    void aGameAtRestStillEndsWhenTheLastJumpIsMade() {
        ProgramFolder folder;
        auto& board = static_cast<frmBoard1&>(openBoard(folder, false));
        QPointer<frmBoard1> watched(&board);
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::typeAndOk(QStringLiteral("Ann")));
        for (const QString& hole : kShortGame) {
            QTRY_VERIFY(boardAtRest(board));  // every jump is made on a sleeping board
            clickHoles(board, {hole});
        }
        QTRY_VERIFY(watched.isNull());
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>("Ann Scored %~%26\r\n"));
    }
};

QTEST_MAIN(IdleBoardTest)
#include "idle_board_test.moc"
