// SPDX-License-Identifier: GPL-3.0-or-later
// The skin board as the player meets it: its layout and stacking, a skin load, clicks, hints, digits, the drag, the exit and a whole game.
#include <QFile>
#include <QTest>
#include <QWindow>

#include "tests/support/window_test_support.h"
#include "windows/board/frmBoardTemplate.h"
#include "windows/menu/frmMenu.h"

using namespace brix;
using namespace brix::test;

namespace {

// Turns a widget's pixel geometry into twips at 15 per pixel, so it can be compared with the
// layout's own figures. For example, a 24-pixel hole becomes 360 twips, and the 424-pixel window
// becomes 6360.
QRect twips(const QWidget* w) {
    return QRect(w->x() * 15, w->y() * 15, w->width() * 15, w->height() * 15);
}

// Looks up a control by object name. A missing name aborts the run with its name instead of
// handing a null pointer to the comparison.
TransPicBox* control(frmBoardTemplate& board, const QString& name) {
    auto* c = board.findChild<TransPicBox*>(name);
    if (!c) qFatal("no control %s", qPrintable(name));
    return c;
}

// Builds the board as a new game has it, in hole order and in the same "name=State" strings the
// tests compare against. Every hole holds a peg except the centre hole, which is empty.
QStringList startingStates() {
    QStringList states;
    for (Hole h = 0; h < kHoleCount; ++h)
        states << QString::fromLatin1(holeName(h).data(), 2) + (h == centreHole() ? "=Empty" : "=Peg");
    return states;
}

}  // namespace

class SkinBoardTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the form as loaded, before any skin or showing has changed sizes. The window and all
    // of its controls are measured in twips.
    void theWindowIsBorderlessAndEveryControlStandsAtItsPlace() {
        ProgramFolder folder;
        frmBoardTemplate& board = folder.forms().skinBoard();
        QVERIFY(board.windowFlags().testFlag(Qt::FramelessWindowHint));
        // In pixels this is the window at 450,252 and 424 pixels square.
        QCOMPARE(twips(&board), QRect(6750, 3780, 6360, 6360));

        // Each expected place is in twips. Several of them lie outside the 6360-twip window on
        // purpose: PegEmpty, PegRed and PegBlue sit at y 7080 (472 pixels), and the NBR digits at
        // x 6840 (456 pixels).
        const struct {
            const char* name;
            QRect place;
        } places[] = {
            {"TransPicBox1", {600, 600, 5175, 5175}},   {"TransPicBox2", {0, 0, 6375, 6375}},
            {"TransPicBox3", {5925, 150, 315, 315}},    {"TransPicBox4", {3195, 5805, 2145, 570}},
            {"TransPicBox5", {4320, 960, 1335, 930}},   {"TransPicBox6", {600, 105, 2520, 435}},
            {"A1", {840, 3720, 360, 360}},              {"D4", {3000, 3000, 360, 360}},
            {"G3", {5160, 2280, 360, 360}},             {"C7", {2280, 840, 360, 360}},
            {"E1", {3720, 5160, 360, 360}},             {"PegEmpty", {3840, 7080, 360, 360}},
            {"PegRed", {2880, 7080, 360, 360}},         {"PegBlue", {3360, 7080, 360, 360}},
            {"AR_2", {1200, 3840, 120, 120}},           {"AU_6", {960, 3600, 120, 120}},
            {"AL_18", {2160, 3840, 120, 120}},          {"AD_6", {960, 2640, 120, 120}},
            {"AR_4", {1920, 3120, 120, 120}},           {"AL_4", {4320, 3120, 120, 120}},
            {"AU_4", {3120, 4320, 120, 120}},           {"AD_4", {3120, 1920, 120, 120}},
            {"NBR_0", {6840, 120, 210, 435}},           {"NBR_9", {6840, 3360, 210, 435}},
            {"Count1", {5160, 5880, 210, 435}},         {"Count2", {5400, 5880, 210, 435}},
        };
        for (const auto& p : places) QCOMPARE(twips(control(board, QString::fromLatin1(p.name))), p.place);
        // The count box and both digit boxes start at x 7560, which is 504 pixels, so they are
        // also off the 424-pixel window.
        QCOMPARE(twips(board.Count_text), QRect(7560, 2040, 510, 510));
        QCOMPARE(twips(board.Text1), QRect(7560, 2640, 255, 495));
        QCOMPARE(twips(board.Text2), QRect(7800, 2640, 255, 495));
        QCOMPARE(board.Count_text->text(), QStringLiteral("32"));
        // The count box holds the number of pegs left but is disabled.
        QVERIFY(!board.Count_text->isEnabled());

        // Read from the layout: the defaults, the background opaque, the border dragging.
        for (TransPicBox* c : board.findChildren<TransPicBox*>()) {
            // Only TransPicBox1 paints its background. Every other control has BackStyle 0.
            QCOMPARE(c->BackStyle(), c == board.TransPicBox1 ? 1 : 0);
            QVERIFY(c->AutoSize());
            // Only the border picture, TransPicBox2, moves the window when dragged.
            QCOMPARE(c->IsFormMovable(), c == board.TransPicBox2);
        }
        // The scan timer runs every 100 ms and the count timer every 50 ms. Both are already
        // running before the window is shown.
        QCOMPARE(board.Checker->interval(), 100);
        QCOMPARE(board.count_timer->interval(), 50);
        QCOMPARE(board.Checker->timerType(), Qt::PreciseTimer);
        QVERIFY(board.Checker->isActive());
        QVERIFY(board.count_timer->isActive());
        // A new board starts with hints off and no peg picked up.
        QCOMPARE(board.values().HintsOff, 1);
        QCOMPARE(board.values().SelectState, 0);
    }

    void controlsLieAboveTheBorderAndTheBorderAboveTheBackground() {
        ProgramFolder folder;
        frmBoardTemplate& board = folder.forms().skinBoard();
        // Later among the siblings is higher in the stack.
        QList<QWidget*> stack;
        // Collects only widget children, in the order Qt keeps them. A later position means the
        // widget is painted above the earlier ones.
        for (QObject* child : board.children())
            if (auto* w = qobject_cast<QWidget*>(child)) stack << w;
        // Gives a control's position in that stack. An unknown name stops the run, so a renamed
        // control cannot pass unnoticed.
        const auto level = [&](const QString& name) {
            for (int i = 0; i < stack.size(); ++i)
                if (stack[i]->objectName() == name) return i;
            qFatal("no control %s", qPrintable(name));
        };
        // From the top down.
        const QStringList topDown{"Text2",  "NBR_0", "TransPicBox6", "TransPicBox5", "TransPicBox4", "TransPicBox3",
                                  "AU_0",   "AR_0",  "AL_0",         "AD_0",         "D4",           "AR_7",
                                  "NBR_1",  "NBR_8", "Count1",       "Count2",       "TransPicBox2", "TransPicBox1",
                                  "NBR_9"};
        // Compares each neighbouring pair in the list, so one failure names the two controls that
        // are out of order. NBR_9 has to end up even below the opaque background.
        for (int i = 0; i + 1 < topDown.size(); ++i)
            QVERIFY2(level(topDown[i]) > level(topDown[i + 1]), qPrintable(topDown[i] + " over " + topDown[i + 1]));
        // Every one of the kHoleCount holes must lie above the border, or the border would take
        // the clicks meant for them.
        for (Hole h = 0; h < kHoleCount; ++h)
            QVERIFY(level(QString::fromLatin1(holeName(h).data(), 2)) > level(QStringLiteral("TransPicBox2")));
    }

    void aSkinLoadShowsTheStartingLayoutInTheSkinsPictures() {
        ProgramFolder folder;
        // Every test from here on shows the board. BoxAnswerer records each message box that
        // appears, and the empty checks at the end prove no box came up.
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        // openBoard returns the base form. For BoardKind::Skin that form is a frmBoardTemplate.
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        frmMenu& menu = folder.forms().menu();

        QVERIFY(board.isVisible());
        QVERIFY(!menu.isVisible());
        QCOMPARE(board.windowTitle(), QStringLiteral("Brix: The Game"));
        QCOMPARE(boardStates(board), startingStates());
        // Showing the window picked nothing up and toggled nothing.
        QCOMPARE(board.values().SelectState, 0);
        QCOMPARE(board.values().HintsOff, 1);
        QVERIFY(visibleArrows(board).isEmpty());

        // Every arrow shows its direction's one picture; each control took its bitmap's size.
        for (ArrowArray a : kArrowArrays)
            for (int i = 0; i < kArrowsPerArray; ++i)
                QCOMPARE(board.arrows(a)[i]->Picture().get(), board.arrows(a)[0]->Picture().get());
        QVERIFY(board.AD[0]->Picture() != board.AU[0]->Picture());
        // These are the bitmaps' sizes, not the layout's. The border was 6375 twips (425 pixels)
        // in the layout and is now 424. TransPicBox5 changed size but, as the next check shows,
        // kept its top-left corner.
        QCOMPARE(board.TransPicBox2->size(), QSize(424, 424));
        QCOMPARE(board.TransPicBox5->size(), QSize(89, 62));
        QCOMPARE(board.Holes[0]->size(), QSize(24, 24));
        QCOMPARE(twips(board.TransPicBox5).topLeft(), QPoint(4320, 960));

        // The zero digit was loaded three times, as three pictures.
        QVERIFY(board.Count1->Picture() && board.Count2->Picture() && board.NBR[0]->Picture());
        QVERIFY(board.Count1->Picture() != board.Count2->Picture());
        QVERIFY(board.Count1->Picture() != board.NBR[0]->Picture());
        QVERIFY(board.Count2->Picture() != board.NBR[0]->Picture());

        // The reference pictures, the digit bitmaps and the text boxes are never seen.
        const QRect inside = board.rect();
        for (QWidget* hidden : QList<QWidget*>{board.PegEmpty, board.PegRed, board.PegBlue, board.Count_text,
                                               board.Text1, board.Text2})
            QVERIFY(!inside.intersects(hidden->geometry()));
        for (TransPicBox* digit : board.NBR) QVERIFY(!inside.intersects(digit->geometry()));

        // The first count shows 32 in the skin's digits.
        QTRY_COMPARE(board.Count1->Picture(), board.NBR[3]->Picture());
        QCOMPARE(board.Count2->Picture(), board.NBR[2]->Picture());
        QCOMPARE(board.Text1->text(), QStringLiteral("3"));
        QCOMPARE(board.Text2->text(), QStringLiteral("2"));
        QVERIFY(boxes.seen().isEmpty());
    }

    void keysTypedIntoTheHiddenDigitBoxesAreOverwrittenAtTheNextCountTick() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        // Waiting for the units box to read 2 ensures the count tick has run at least once.
        QTRY_COMPARE(board.Text2->text(), QStringLiteral("2"));
        // Showing the window put the focus on Text2, so the player's keys land there.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(board.Text2));

        // Types into whatever has the focus, which the previous check showed is Text2. Text1 gets
        // a key directly.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("75"));
        QTest::keyClicks(board.Text1, QStringLiteral("x"));
        // Each count tick writes the count's digits back into both boxes. The typed keys
        // disappear, and the pictures and the board stay as they were.
        QTRY_COMPARE(board.Text2->text(), QStringLiteral("2"));
        QTRY_COMPARE(board.Text1->text(), QStringLiteral("3"));
        QCOMPARE(board.Count1->Picture(), board.NBR[3]->Picture());
        QCOMPARE(board.Count2->Picture(), board.NBR[2]->Picture());
        QCOMPARE(boardStates(board), startingStates());
        QVERIFY(boxes.seen().isEmpty());
    }

    void eachClickOnAHoleActsOnceAndTheFocusGoesBackToTheBackground() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));

        const QStringList expected{"Selected", "Peg", "Selected"};
        // A single click alternates: first it picks the peg up, the second click puts it back, the
        // third picks it up again. After each click the focus returns to TransPicBox1.
        for (const QString& want : expected) {
            clickHoles(board, {QStringLiteral("D2")});
            QCOMPARE(holeState(board, QStringLiteral("D2")), want);
            QCOMPARE(board.focusWidget(), board.TransPicBox1);
        }
        // The board remembers which hole holds the picked-up peg, by name.
        QCOMPARE(board.values().SelectedCell, std::string("D2"));

        clickHoles(board, {QStringLiteral("D4")});  // D2 over D3 into D4
        QCOMPARE(holeState(board, QStringLiteral("D2")), QStringLiteral("Empty"));
        QCOMPARE(holeState(board, QStringLiteral("D3")), QStringLiteral("Empty"));
        QCOMPARE(holeState(board, QStringLiteral("D4")), QStringLiteral("Peg"));
        QCOMPARE(board.values().SelectState, 0);
        // The count box follows the jump at once, and the units picture follows at the next count
        // tick: 32 becomes 31, so the units digit moves from 2 to 1 while the tens digit stays 3.
        QTRY_COMPARE(board.Count_text->text(), QStringLiteral("31"));
        QTRY_COMPARE(board.Count2->Picture(), board.NBR[1]->Picture());
        QCOMPARE(board.Count1->Picture(), board.NBR[3]->Picture());
        QVERIFY(boxes.seen().isEmpty());
    }

    void clicksOnAnythingButAHoleOrAButtonChangeNothing() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        // A peg is picked up first, so a stray click that put it back or moved it would show in
        // the states.
        clickHoles(board, {QStringLiteral("B2")});  // a peg picked up, to see it stays so
        const QStringList before = boardStates(board);

        const QPoint elsewhere[] = {
            {20, 200},                                         // the border
            {100, 100},                                        // the background between holes
            board.TransPicBox6->geometry().center(),           // the title
            board.TransPicBox4->geometry().center(),           // the pegs-left picture
            board.Count1->geometry().center(),                 // a digit
            board.Holes[0]->geometry().topLeft() + QPoint(1, 1),  // a hole's see-through corner
        };
        for (const QPoint at : elsewhere) clickWindowAt(board, at);
        QCOMPARE(boardStates(board), before);
        // After all six clicks the peg is still picked up and the hints are still off.
        QCOMPARE(board.values().SelectState, 1);
        QCOMPARE(board.values().HintsOff, 1);

        // An arrow too, once the hints show it.
        clickOnScreen(board.TransPicBox5);
        clickHoles(board, {QStringLiteral("B2")});  // put back: the arrows count again
        // Arrows show only when no peg is picked up, so the test waits until the scan has shown
        // AR_4 again.
        QTRY_VERIFY(!board.AR[4]->isHidden());
        // Clicking a shown arrow must not move a peg. The board stays exactly as it started.
        clickOnScreen(board.AR[4]);
        QCOMPARE(boardStates(board), startingStates());
        QCOMPARE(board.values().SelectState, 0);

        // And the next click on a hole acts as ever.
        clickHoles(board, {QStringLiteral("B2"), QStringLiteral("D4")});
        QCOMPARE(holeState(board, QStringLiteral("C4")), QStringLiteral("Empty"));
        QVERIFY(boxes.seen().isEmpty());
    }

    void theShowMovesButtonShowsThePossibleJumpsAtTheNextTickAndHidesThemAgain() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));

        // The first click turns hints on and hands the focus back to the background.
        clickOnScreen(board.TransPicBox5);
        QCOMPARE(board.focusWidget(), board.TransPicBox1);
        QCOMPARE(board.values().HintsOff, 0);
        // The arrows appear only once the scan timer ticks. At the start they are exactly the four
        // arrows at index 4, one per direction.
        QTRY_COMPARE(visibleArrows(board), (QStringList{"AD_4", "AL_4", "AR_4", "AU_4"}));
        QCOMPARE(twips(board.AR[4]).topLeft(), QPoint(1920, 3120));
        QCOMPARE(twips(board.AD[4]).topLeft(), QPoint(3120, 1920));

        // A second click turns the hints off again, and the next tick hides every arrow.
        clickOnScreen(board.TransPicBox5);
        QCOMPARE(board.values().HintsOff, 1);
        QTRY_VERIFY(visibleArrows(board).isEmpty());
    }

    void draggingTheBorderMovesTheWindowAndADragOnAHoleDoesNot() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        QWindow* window = board.windowHandle();
        const QPoint start = board.pos();

        // Pixel 20 lies inside the border band: the background TransPicBox1 only starts at 600
        // twips, which is 40 pixels.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 200));
        QTest::mouseMove(window, QPoint(40, 180));
        // Moving the mouse alone does not move the window. The window jumps only on release, by
        // release minus press: (50-20, 170-200) = (30,-30).
        QCOMPARE(board.pos(), start);
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(50, 170));
        QTRY_COMPARE(board.pos(), start + QPoint(30, -30));

        // Holes[0] is the control named A1, as the state check below reads it.
        const QPoint hole = board.Holes[0]->geometry().center();
        QTest::mousePress(window, Qt::LeftButton, {}, hole);
        QTest::mouseMove(window, hole + QPoint(20, 20));
        QTest::mouseRelease(window, Qt::LeftButton, {}, hole + QPoint(30, 30));
        QCOMPARE(holeState(board, QStringLiteral("A1")), QStringLiteral("Selected"));  // the press acted once
        // One more drag on the border: the window ends up moved by the two border drags alone, so
        // the drag on the hole moved it nowhere, not even late.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 200));
        QTest::mouseMove(window, QPoint(25, 205));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(30, 210));
        // The second drag adds (30-20, 210-200) = (10,10) to the earlier (30,-30), giving
        // (40,-20). Any movement left over from the hole drag would change this total.
        QTRY_COMPARE(board.pos(), start + QPoint(40, -20));
        QCOMPARE(holeState(board, QStringLiteral("A1")), QStringLiteral("Selected"));
    }

    // Every count tick gives both digit controls their digit's picture again; a digit that stays
    // the same picture object repaints nothing. A key typed into the hidden units box wakes the
    // count tick, which puts the box right in the same tick as it gives the digits, so each key
    // put right is one more tick seen on an idle board.
    void anIdleBoardGivesTheDigitsEveryTickButRepaintsNone() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        QTRY_COMPARE(board.Count1->Picture(), board.NBR[3]->Picture());
        // Waits until the scan has settled, so no pending change repaints the digits during the
        // count.
        QTRY_VERIFY(boardAtRest(board));
        // Flushes any paints already queued, so the watcher below counts only the paints the ticks
        // cause.
        QVERIFY(paintsCaughtUp(*board.TransPicBox6));  // whatever showing the board asked for is painted

        PaintWatcher digits;
        digits.watch(board.Count1);
        digits.watch(board.Count2);
        // Each key wakes the count timer, and waiting for the box to read 2 again ensures the tick
        // has run. That makes eight ticks in all.
        for (int tick = 0; tick < 8; ++tick) {
            QTest::keyClicks(board.Text2, QStringLiteral("7"));
            QTRY_COMPARE(board.Text2->text(), QStringLiteral("2"));
        }
        QVERIFY(paintsCaughtUp(*board.TransPicBox6));
        // The pictures were handed over again on every tick, but they were the same objects, so
        // neither digit control repainted.
        QCOMPARE(digits.paints(board.Count1), 0);
        QCOMPARE(digits.paints(board.Count2), 0);
        QCOMPARE(board.Count1->Picture(), board.NBR[3]->Picture());
        QCOMPARE(board.Count2->Picture(), board.NBR[2]->Picture());

        // A jump changes the units digit, which is repainted, and leaves the tens digit alone.
        clickHoles(board, {QStringLiteral("D2"), QStringLiteral("D4")});
        // The units digit moves from 2 to 1 and must paint at least once. The tens digit, still 3,
        // stays unpainted.
        QTRY_COMPARE(board.Count2->Picture(), board.NBR[1]->Picture());
        QTRY_VERIFY(digits.paints(board.Count2) > 0);
        QVERIFY(paintsCaughtUp(*board.TransPicBox6));
        QCOMPARE(digits.paints(board.Count1), 0);
        QVERIFY(boxes.seen().isEmpty());
    }

    void exitWithAPegPickedUpBringsTheMenuBackAndTheNextGameStartsFresh() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        // Turns the hints on and then picks up a peg. The checks after the restart show that
        // neither state survives into a new game.
        clickOnScreen(board.TransPicBox5);
        clickHoles(board, {QStringLiteral("D2")});
        QCOMPARE(board.values().SelectState, 1);

        // TransPicBox3 is the exit button. Clicking it closes the board even with a peg picked up,
        // and brings the menu back.
        clickOnScreen(board.TransPicBox3);
        QTRY_VERIFY(!folder.forms().skinBoardIfOpen());
        frmMenu& menu = folder.forms().menu();
        QVERIFY(menu.isVisible());
        // Leaving this way still writes the record line, with 32 pegs left.
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>("Nobody Scored %~%32\r\n"));

        // Played again: loaded afresh, nothing picked up, hints off.
        menu.Command4->click();
        frmBoardTemplate* again = folder.forms().skinBoardIfOpen();
        QVERIFY(again);
        QCOMPARE(boardStates(*again), startingStates());
        QCOMPARE(again->values().SelectState, 0);
        QCOMPARE(again->values().HintsOff, 1);
        QVERIFY(again->Checker->isActive());
        QTRY_VERIFY(boardAtRest(*again));  // the scan has ticked with hints off
        QVERIFY(visibleArrows(*again).isEmpty());
        QVERIFY(boxes.seen().isEmpty());
    }

    void closedAnyOtherWayTheBoardStillBringsTheMenuBack() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        // close() goes through the same close handling a window manager would trigger.
        board.close();  // as a window manager's close key would
        QTRY_VERIFY(!folder.forms().skinBoardIfOpen());
        QVERIFY(folder.forms().menu().isVisible());
        QVERIFY(boxes.seen().isEmpty());
    }

    void aWholeGameOnTheSkinBoardEndsInTheNameBoxAndBringsTheMenuBack() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoxAnswerer boxes;
        // Answers the single name box that the end of the game brings up.
        boxes.then(BoxAnswerer::typeAndOk(QStringLiteral("Skinner")));
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        // A guarded pointer, because a finished game deletes the board form.
        QPointer<frmBoardTemplate> watch(&board);

        clickHoles(board, kShortGame);
        QTRY_VERIFY(!watch);
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].kind, QStringLiteral("input"));
        QCOMPARE(boxes.seen()[0].title, QStringLiteral("No Moves Left!"));
        frmMenu& menu = folder.forms().menu();
        QVERIFY(menu.isVisible());
        // The menu shows the record as plain text. The stored line puts %~% between the name part
        // and the score, and ends with CR LF.
        QCOMPARE(menu.bestscore->text(), QStringLiteral("Skinner Scored 26"));
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>("Skinner Scored %~%26\r\n"));
    }

    void aGameThatDoesNotBeatTheBestScoreSaysSoAndKeepsTheRecord() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        // A stored record of 1, which the short game does not beat.
        folder.setBestScore(QByteArray("Ace Scored %~%1\r\n"));
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        frmBoardTemplate& board = static_cast<frmBoardTemplate&>(openBoard(folder, BoardKind::Skin));
        QPointer<frmBoardTemplate> watch(&board);

        clickHoles(board, kShortGame);
        QTRY_VERIFY(!watch);
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].title, QStringLiteral("No More Moves"));
        // The box that says the record stands uses the critical icon and is answered with OK.
        QCOMPARE(boxes.seen()[0].icon, QMessageBox::Critical);
        QVERIFY(folder.forms().menu().isVisible());
        // The stored record is left exactly as it was.
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>("Ace Scored %~%1\r\n"));
    }
};

// Builds a test program that runs every private slot above in turn.
QTEST_MAIN(SkinBoardTest)
#include "skin_board_test.moc"
