// SPDX-License-Identifier: GPL-3.0-or-later
// The clean board as a player meets it: its layout, clicks on holes, the hint arrows, closing it.
#include <QEvent>
#include <QFontInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/window_test_support.h"
#include "windows/controls/picture_box.h"

using namespace brix;
using namespace brix::test;

namespace {

// Counts paint events of a window and all its controls.
class PaintCounter : public QObject {
public:
    // The filter goes on the window and on each child widget that exists at this moment; controls
    // made later are not counted, so the counter is built only once the board has settled.
    explicit PaintCounter(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
    }
    // Raised by eventFilter for each Paint event; a test reads it after a wait to learn whether
    // anything was redrawn.
    int paints = 0;

protected:
    // Returning false lets every paint event still reach its widget, so the filter only counts and
    // never stops drawing.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Waits until the timer has fired `ticks` more times, its slot having run for each.
// A sleeping timer has nothing left to do: its next tick would change nothing.
void waitTicks(BoardTimer* timer, int ticks) {
    // The spy is attached before the wait, so only ticks after this call count. QTRY_VERIFY keeps
    // processing events until enough timeouts are seen or the timer reports asleep, and fails the
    // case on its timeout otherwise. For example, waitTicks(Checker, 1) just after a click returns
    // once one more scan has run.
    QSignalSpy spy(timer, &BoardTimer::timeout);
    QTRY_VERIFY(spy.count() >= ticks || timer->asleep());
}

}  // namespace

// Each case builds a fresh ProgramFolder holding the reset record, starts the menu and reaches the
// clean board only by clicking the menu's Command1.
class CleanBoardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;

    // Clicks Command1 and fetches the clean board from the forms registry. If no board opened,
    // qFatal ends the whole run, because every later check would dereference it.
    frmBoard1& playCleanStyle() {
        frmMenu& menu = folder->forms().menu();
        clickControl(menu.Command1);
        frmBoard1* board = folder->forms().cleanBoardIfOpen();
        if (!board) qFatal("Play Clean Style opened no board");
        return *board;
    }

private slots:
    // The folder is made anew for each case, so no board, record or timer state carries over
    // between cases.
    void init() {
        folder = std::make_unique<ProgramFolder>();
        // The record file is seeded before the menu starts, so the menu reads a known record.
        folder->setBestScore(QByteArray("Nobody Scored %~%32\r\n"));
        folder->startMenu();
    }
    // Resetting the folder tears down its forms and files before the next init.
    void cleanup() { folder.reset(); }

    void theWindowIsAFixedBoxWithOnlyACloseButtonAtItsPlace() {
        frmBoard1& board = playCleanStyle();
        QCOMPARE(board.windowTitle(), QStringLiteral("Brix Play"));
        QCOMPARE(board.geometry(), QRect(587, 525, 345, 345));  // client area at 8805, 7875 twips
        // Equal minimum and maximum sizes pin the window at 345 by 345, so it cannot be resized.
        QCOMPARE(board.minimumSize(), QSize(345, 345));
        QCOMPARE(board.maximumSize(), QSize(345, 345));
        const Qt::WindowFlags flags = board.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(board.palette().color(QPalette::Window), QColor(Qt::white));
        // The program's icon: 32 by 32 pixels in at most 16 colours.
        const QImage icon = board.windowIcon().pixmap(QSize(32, 32)).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QSet<QRgb> colours;
        // A set keeps one entry per distinct RGB value across all 1024 pixels, so its size is the
        // number of colours used.
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }

    // Rows give an object name and its geometry in board pixels: holes and reference discs are 24
    // by 24, arrows 8 by 8. Hole columns step 48 pixels from x=16: A at 16, C at 112, D at 160, E
    // at 208, G at 304.
    void eachControlStandsWhereItBelongs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("hole A1") << "A1" << QRect(16, 208, 24, 24);
        QTest::newRow("hole D4") << "D4" << QRect(160, 160, 24, 24);
        QTest::newRow("hole C7") << "C7" << QRect(112, 16, 24, 24);
        QTest::newRow("hole E1") << "E1" << QRect(208, 304, 24, 24);
        QTest::newRow("hole G3") << "G3" << QRect(304, 112, 24, 24);
        QTest::newRow("right arrow 0, from A3") << "AR_0" << QRect(40, 120, 8, 8);
        QTest::newRow("left arrow 0, from G3") << "AL_0" << QRect(296, 120, 8, 8);
        QTest::newRow("up arrow 0, from C1") << "AU_0" << QRect(120, 296, 8, 8);
        QTest::newRow("down arrow 0, from C7") << "AD_0" << QRect(120, 40, 8, 8);
        QTest::newRow("down arrow 18, from E3") << "AD_18" << QRect(216, 232, 8, 8);
        QTest::newRow("PegRed") << "PegRed" << QRect(16, 304, 24, 24);
        QTest::newRow("PegBlue") << "PegBlue" << QRect(48, 304, 24, 24);
        QTest::newRow("PegEmpty") << "PegEmpty" << QRect(80, 304, 24, 24);
        QTest::newRow("Show All Moves") << "Command1" << QRect(256, 32, 73, 33);
        QTest::newRow("Count_text") << "Count_text" << QRect(56, 32, 33, 35);
        QTest::newRow("Pegs Left") << "Label2" << QRect(16, 32, 41, 33);
    }
    // findChild searches all descendants by object name; QVERIFY2 prints the missing name before
    // the geometry check could dereference null.
    void eachControlStandsWhereItBelongs() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        frmBoard1& board = playCleanStyle();
        auto* control = board.findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
    }

    void theControlsShowTheirTextsFontsAndTimers() {
        frmBoard1& board = playCleanStyle();
        QCOMPARE(board.Command1->text(), QStringLiteral("Show All Moves"));
        QCOMPARE(board.Label2->text(), QStringLiteral("Pegs  Left"));
        QCOMPARE(board.Label1->text(), QStringLiteral("Brix"));
        QCOMPARE(board.Label1->pos(), QPoint(256, 264));
        QCOMPARE(board.Count_text->text(), QStringLiteral("32"));
        // The count field is disabled and read-only, so the peg count cannot be typed over.
        QVERIFY(!board.Count_text->isEnabled());
        QVERIFY(board.Count_text->isReadOnly());

        // QFont reports the family that was requested, whether or not it is installed; the matched
        // font is checked below.
        QCOMPARE(board.Count_text->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(board.Count_text->font().pointSizeF(), 18.0);
        QCOMPARE(board.Label2->font().pointSizeF(), 9.75);
        QVERIFY(board.Label2->font().bold());
        QCOMPARE(board.Label1->font().family(), QStringLiteral("Microsoft Sans Serif"));
        QCOMPARE(board.Label1->font().pointSizeF(), 26.25);
        QVERIFY(board.Label1->font().bold());
        // The named families are missing here; an installed stand-in takes their place.
        const QStringList standIns{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        // QFontInfo gives the font actually matched on this system, and the failure message prints
        // it.
        QVERIFY2(standIns.contains(QFontInfo(board.Label1->font()).family()),
                 qPrintable(QFontInfo(board.Label1->font()).family()));
        QVERIFY(standIns.contains(QFontInfo(board.Count_text->font()).family()));

        QCOMPARE(board.Checker->objectName(), QStringLiteral("Checker"));
        // Checker ticks every 10 ms and count_timer every 5 ms, both precise timers and both
        // already running when the board appears.
        QCOMPARE(board.Checker->interval(), 10);
        QCOMPARE(board.Checker->timerType(), Qt::PreciseTimer);
        QVERIFY(board.Checker->isActive());
        QCOMPARE(board.count_timer->objectName(), QStringLiteral("count_timer"));
        QCOMPARE(board.count_timer->interval(), 5);
        QCOMPARE(board.count_timer->timerType(), Qt::PreciseTimer);
        QVERIFY(board.count_timer->isActive());
    }

    // Each reference disc is a 48 by 48 picture, with its colour at the centre and white in the
    // corner; each arrow is 16 by 16.
    void thePicturesAreTheDiscsAndArrowsOfTheDesign() {
        frmBoard1& board = playCleanStyle();
        const std::pair<const char*, QColor> discs[] = {
            {"PegRed", QColor(255, 0, 0)}, {"PegBlue", QColor(0, 102, 255)}, {"PegEmpty", QColor(212, 212, 212)}};
        for (const auto& [name, colour] : discs) {
            const QImage image = board.findChild<PictureBox*>(QString::fromLatin1(name))->picture()->toImage();
            QCOMPARE(image.size(), QSize(48, 48));
            QCOMPARE(image.pixelColor(24, 24), colour);
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        }
        // Base along the back edge, tip at the middle of the front edge.
        const std::tuple<const char*, QPoint, QPoint> arrows[] = {
            {"AR_0", QPoint(0, 8), QPoint(15, 0)},
            {"AL_0", QPoint(15, 8), QPoint(0, 0)},
            {"AU_0", QPoint(8, 15), QPoint(0, 0)},
            {"AD_0", QPoint(8, 0), QPoint(0, 15)},
        };
        // Each row names one pixel expected green and one expected white. For AR_0, green (0,8) is
        // the middle of the left edge and white (15,0) is a corner beside the tip.
        for (const auto& [name, green, white] : arrows) {
            const QImage image = board.findChild<PictureBox*>(QString::fromLatin1(name))->picture()->toImage();
            QCOMPARE(image.size(), QSize(16, 16));
            QCOMPARE(image.pixelColor(green), QColor(0, 210, 0));
            QCOMPARE(image.pixelColor(white), QColor(Qt::white));
        }
        // The 19 arrows of an array share one picture.
        QCOMPARE(board.AR[0]->picture().get(), board.AR[18]->picture().get());
        // These compare pointers, not pixels: the AR and AL arrays each share their own picture
        // object.
        QVERIFY(board.AR[0]->picture().get() != board.AL[0]->picture().get());
    }

    void playCleanStyleShowsThirtyTwoPegsNoArrowsAndHidesTheMenu() {
        frmBoard1& board = playCleanStyle();
        frmMenu& menu = folder->forms().menu();
        QVERIFY(board.isVisible());
        QVERIFY(menu.isHidden());
        // Visits every hole index. holeName gives two characters, and the object name is built
        // from exactly those; only D4 starts empty.
        for (Hole h = 0; h < kHoleCount; ++h) {
            const QString name = QString::fromLatin1(holeName(h).data(), 2);
            QCOMPARE(holeState(board, name), name == QStringLiteral("D4") ? QStringLiteral("Empty") : QStringLiteral("Peg"));
        }
        // Waits until the first scan has counted four moves. Only then does an empty arrow list
        // show that hints start off, rather than that nothing has been computed yet.
        QTRY_COMPARE(board.values().MovesFound, 4);  // the scan has run
        QCOMPARE(visibleArrows(board), QStringList());
        QCOMPARE(board.Count_text->text(), QStringLiteral("32"));
        QVERIFY(board.PegRed->isHidden());
        QVERIFY(board.PegBlue->isHidden());
        QVERIFY(board.PegEmpty->isHidden());
        // Show All Moves holds keyboard focus when the board opens.
        QCOMPARE(board.focusWidget(), board.Command1);
    }

    void showAllMovesShowsTheFourArrowsIntoTheCentreWithinOneTickAndHidesThemAgain() {
        frmBoard1& board = playCleanStyle();
        const QStringList intoTheCentre{QStringLiteral("AD_4"), QStringLiteral("AL_4"), QStringLiteral("AR_4"),
                                        QStringLiteral("AU_4")};
        // The first wait lets a scan finish before the click, so the click's effect is measured
        // from a settled board. The second wait shows the arrows appear within one Checker tick.
        waitTicks(board.Checker, 1);
        clickControl(board.Command1);
        waitTicks(board.Checker, 1);
        QCOMPARE(visibleArrows(board), intoTheCentre);
        QCOMPARE(board.AR[4]->geometry(), QRect(88, 168, 8, 8));  // from B2, against its right edge

        // A picked-up peg does not jump in the scan: its arrow goes until it is put back.
        clickHoles(board, {QStringLiteral("D2")});
        // With D2 picked up, AU_4 is the arrow that goes.
        waitTicks(board.Checker, 1);
        QCOMPARE(visibleArrows(board),
                 (QStringList{QStringLiteral("AD_4"), QStringLiteral("AL_4"), QStringLiteral("AR_4")}));
        clickHoles(board, {QStringLiteral("D2")});
        waitTicks(board.Checker, 1);
        QCOMPARE(visibleArrows(board), intoTheCentre);

        // A second click turns hints off, and one tick later no arrow shows.
        clickControl(board.Command1);
        waitTicks(board.Checker, 1);
        QCOMPARE(visibleArrows(board), QStringList());
    }

    void clicksPickUpPutBackAndJumpAndTheCountFollows() {
        frmBoard1& board = playCleanStyle();
        clickHoles(board, {QStringLiteral("D2")});
        QCOMPARE(holeState(board, QStringLiteral("D2")), QStringLiteral("Selected"));
        clickHoles(board, {QStringLiteral("D2")});
        QCOMPARE(holeState(board, QStringLiteral("D2")), QStringLiteral("Peg"));
        clickHoles(board, {QStringLiteral("D2"), QStringLiteral("B2")});  // another peg: nothing happens
        QCOMPARE(holeState(board, QStringLiteral("D2")), QStringLiteral("Selected"));
        QCOMPARE(holeState(board, QStringLiteral("B2")), QStringLiteral("Peg"));
        // Lets count_timer run at least once, so the count reflects the selection; a picked-up peg
        // still counts, so it stays 32.
        waitTicks(board.count_timer, 1);
        QCOMPARE(board.Count_text->text(), QStringLiteral("32"));  // the picked-up peg counts

        // The jump from D2 over D3 into D4 empties both holes, fills D4 and clears SelectState.
        // The count drops to 31 only when count_timer catches up, hence the polling compare.
        clickHoles(board, {QStringLiteral("D4")});
        QCOMPARE(holeState(board, QStringLiteral("D2")), QStringLiteral("Empty"));
        QCOMPARE(holeState(board, QStringLiteral("D3")), QStringLiteral("Empty"));
        QCOMPARE(holeState(board, QStringLiteral("D4")), QStringLiteral("Peg"));
        QCOMPARE(board.values().SelectState, 0);
        QTRY_COMPARE(board.Count_text->text(), QStringLiteral("31"));
    }

    // With hints showing, a click on an arrow and a click on the Pegs Left label leave no
    // selection, and B2 keeps its peg.
    void aClickOnAnArrowOrAReferencePictureChangesNothing() {
        frmBoard1& board = playCleanStyle();
        clickControl(board.Command1);
        waitTicks(board.Checker, 1);
        clickControl(board.AR[4]);
        clickControl(board.Label2);
        QCOMPARE(board.values().SelectState, 0);
        QCOMPARE(holeState(board, QStringLiteral("B2")), QStringLiteral("Peg"));
    }

    void closingTheBoardMidGameBringsTheMenuBackAndTheNextGameStartsFresh() {
        // BoxAnswerer records every box that comes up; the last check expects none, so closing
        // mid-game must ask nothing.
        BoxAnswerer boxes;
        frmBoard1& first = playCleanStyle();
        clickControl(first.Command1);
        clickHoles(first, {QStringLiteral("D2"), QStringLiteral("D4"), QStringLiteral("B3")});  // a jump, a peg up
        // close() returning true means the board accepted being closed.
        QVERIFY(first.close());
        frmMenu& menu = folder->forms().menu();
        QVERIFY(menu.isVisible());
        // The board is gone only after further events are processed, hence the polling wait.
        QTRY_VERIFY(folder->forms().cleanBoardIfOpen() == nullptr);  // destroyed with its state
        // The file still holds the reset record, so an abandoned game writes no score.
        QCOMPARE(folder->bestScore(), std::optional<QByteArray>("Nobody Scored %~%32\r\n"));

        frmBoard1& next = playCleanStyle();
        QVERIFY(menu.isHidden());
        // SelectState 0 and HintsOff 1 show the new board takes over neither the first board's
        // picked-up peg nor its hints.
        QCOMPARE(next.values().SelectState, 0);
        QCOMPARE(next.values().HintsOff, 1);
        QCOMPARE(holeState(next, QStringLiteral("B3")), QStringLiteral("Peg"));
        QCOMPARE(holeState(next, QStringLiteral("D2")), QStringLiteral("Peg"));
        QCOMPARE(holeState(next, QStringLiteral("D4")), QStringLiteral("Empty"));
        // Two ticks, so that at least one scan has run fully on the new board before the check
        // that no arrows show.
        waitTicks(next.Checker, 2);
        QCOMPARE(visibleArrows(next), QStringList());
        QCOMPARE(next.Count_text->text(), QStringLiteral("32"));
        QCOMPARE(boxes.seen().size(), 0);
    }

    // The 5 and 10 ms timers rewrite an unchanged board all the time; that must draw nothing.
    void anIdleBoardRepaintsNothing_data() {
        // Each row's label tells what every tick keeps rewriting while the board stands still.
        QTest::addColumn<bool>("hintsOn");
        QTest::newRow("arrows hidden: each tick finds the moves, then hides their arrows") << false;
        QTest::newRow("arrows shown: each tick shows the same arrows again") << true;
    }
    void anIdleBoardRepaintsNothing() {
        QFETCH(bool, hintsOn);
        frmBoard1& board = playCleanStyle();
        if (hintsOn) clickControl(board.Command1);
        // Three ticks first, so the opening scan and any arrows it shows are drawn before counting
        // starts.
        waitTicks(board.Checker, 3);
        PaintCounter counter(board);
        // Twenty more Checker ticks, about 200 ms at 10 ms each, must bring no paint event to the
        // window or any of its controls.
        waitTicks(board.Checker, 20);
        QCOMPARE(counter.paints, 0);

        // A real change must be counted, which shows that the zero above did not come from a
        // filter that sees nothing.
        clickHoles(board, {QStringLiteral("D2")});  // a change is drawn
        QTRY_VERIFY(counter.paints > 0);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, with init before and
// cleanup after each case.
QTEST_MAIN(CleanBoardTest)
#include "clean_board_test.moc"
