// SPDX-License-Identifier: GPL-3.0-or-later
// Both boards at rest: their timers stop waking the program, and every change wakes them to act as before.
#include <QFile>
#include <QTest>

#include "tests/support/window_test_support.h"
#include "windows/board/board_timer.h"
#include "windows/board/frmBoard1.h"
#include "windows/board/frmBoardTemplate.h"
#include "windows/menu/frmMenu.h"

using namespace brix;
using namespace brix::test;

namespace {

void click(BoardWindow& board, const QString& hole) { clickHoles(board, {hole}); }

// Converts the board's `std::string` count to a `QString`, so `QCOMPARE` and `QTRY_COMPARE` can
// match it against `QStringLiteral` values.
QString countShown(BoardWindow& board) { return QString::fromStdString(board.countText()); }

}  // namespace

class IdleBoardTest : public QObject {
    Q_OBJECT
private slots:
    // `addBothBoards` adds the `kind` column with one row per board kind. Each `_data` slot below
    // delegates here, so each test runs once on the clean board and once on the skin board.
    void boards_data() {
        addBothBoards();
    }

    void aBoardAtRestSleepsWithItsTimersStillOnAtTheirIntervals_data() { boards_data(); }
    void aBoardAtRestSleepsWithItsTimersStillOnAtTheirIntervals() {
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoardWindow& board = openBoard(folder, kind);
        // The intervals are read before the board settles, so the checks after rest prove that
        // sleeping neither stops the timers nor changes how often they fire.
        const int checkerInterval = board.Checker->interval();
        const int countInterval = board.count_timer->interval();

        // Polls with the event loop running until `boardAtRest` holds or the `QTRY` timeout fails
        // the test; the timers need that loop to reach rest at all.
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
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoardWindow& board = openBoard(folder, kind);
        QTRY_VERIFY(boardAtRest(board));

        click(board, QStringLiteral("D2"));
        click(board, QStringLiteral("D4"));
        // `QTRY` is needed because the count text is redrawn by the count timer on a later tick.
        // After one jump it drops from 32 to 31.
        QTRY_COMPARE(countShown(board), QStringLiteral("31"));
        QTRY_VERIFY(boardAtRest(board));
        QCOMPARE(board.values().MovesFound, 3);  // D5-D3, B3-D3 and F3-D3 after D2-D4

        // The hint toggle alone wakes the scan, which shows the three arrows.
        clickHintToggle(board);
        QTRY_VERIFY(boardAtRest(board));
        // The toggle alone flips `HintsOff` to 0. The scan it wakes still finds the same three
        // moves, so nothing but the hint setting changed.
        QCOMPARE(board.values().HintsOff, 0);
        QCOMPARE(board.values().MovesFound, 3);
    }

    void aDigitTypedIntoTheSkinBoardsHiddenBoxIsPutRightEvenAtRest() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        // The cast holds only because `BoardKind::Skin` opens a `frmBoardTemplate`; `Text2` exists
        // only on that form.
        auto& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        QTRY_VERIFY(boardAtRest(board));
        board.Text2->setText(QStringLiteral("7"));
        // The typed 7 is overwritten by a timer tick, not synchronously, hence `QTRY_COMPARE`. The
        // board then settles again.
        QTRY_COMPARE(board.Text2->text(), QStringLiteral("2"));
        QTRY_VERIFY(boardAtRest(board));
    }

    void aGameAtRestStillEndsWhenTheLastJumpIsMade() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        auto& board = static_cast<frmBoard1&>(openBoard(folder, BoardKind::Clean));
        // The `QPointer` turns null once the board window is deleted at game end, which the final
        // wait relies on.
        QPointer<frmBoard1> watched(&board);
        BoxAnswerer boxes;
        // The single name box at game end is answered by typing Ann and pressing OK.
        boxes.then(BoxAnswerer::typeAndOk(QStringLiteral("Ann")));
        for (const QString& hole : kShortGame) {
            QTRY_VERIFY(boardAtRest(board));  // every jump is made on a sleeping board
            clickHoles(board, {hole});
        }
        QTRY_VERIFY(watched.isNull());
        QCOMPARE(boxes.seen().size(), 1);
        // The stored best-score line is compared byte for byte, CR LF ending included.
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>("Ann Scored %~%26\r\n"));
    }
};

// `QTEST_MAIN` builds the application and runs each private slot. The `.moc` include supplies the
// `Q_OBJECT` code for a class declared in a `.cpp`.
QTEST_MAIN(IdleBoardTest)
#include "idle_board_test.moc"
