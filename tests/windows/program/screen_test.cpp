// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the screen this run was given: placed wholly on it (at their designed places when they fit), and on a scaled screen drawn sharp.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QTest>

#include "tests/support/window_test_support.h"
#include "analysis/solver.h"
#include "journal/journal.h"
#include "layout/screen_place.h"
#include "windows/coach/coach_window.h"
#include "windows/controls/TransPicBox.h"
#include "windows/controls/pictures.h"
#include "windows/help/help_window.h"
#include "windows/problems/problems_window.h"
#include "windows/statistics/charts.h"
#include "windows/statistics/statistics_window.h"

using namespace brix;
using namespace brix::test;

namespace {

enum class Which { Menu, Clean, Skin };

QMargins frameMargins(const QWidget& window) {
    const QRect client = window.geometry(), frame = window.frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The places in the tables below are worked out by hand for three of the screens; the other
// screens are checked by what must hold on every screen.
bool placesWorkedOutForThisScreen() {
    const QString screen = QGuiApplication::primaryScreen()->name();
    return screen == QLatin1String("desktop") || screen == QLatin1String("small") || screen == QLatin1String("scaled");
}

// The row's value for the screen this run was given, which the screen's name tells.
template <typename T = QRect>
T expectedOnThisScreen() {
    const QString screen = QGuiApplication::primaryScreen()->name();
    const QByteArray column = "on" + screen.left(1).toUpper().toLatin1() + screen.mid(1).toLatin1();
    const T* expected = static_cast<T*>(QTest::qData(column.constData(), qMetaTypeId<T>()));
    if (!expected) qFatal("no expected place on the screen %s", qPrintable(screen));
    return *expected;
}

// Where the coach's frame lies: its top, and where one of its side edges is (the right edge as
// one past its last pixel).
enum class Edge { Left, Right };
struct CoachPlace {
    Edge edge = Edge::Left;
    int at = 0;
    int top = 0;
    bool narrowed = false;  // made narrower to go beside the board, its lines wrapped
};

QString describe(const QWidget& w) {
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(&w)) text = l->text().left(40);
    else if (auto* g = qobject_cast<const QGroupBox*>(&w)) text = g->title();
    const QRect r = w.geometry();
    return QStringLiteral("%1 %2 \"%3\" at %4,%5 %6x%7")
        .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), text)
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What a layout owes the controls it places in `parent`: each visible control lies inside it,
// none overlaps another, and each has at least the size it asks for (a wrapped text the height
// it needs at its width). A group box is a control that holds controls of its own; a scroll
// area's page may be larger than the area where its scroll bar reaches the rest.
void collectLayoutFaults(const QWidget& parent, QStringList& faults) {
    QList<const QWidget*> controls;
    for (const QObject* o : parent.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isWindow() && w->isVisible()) controls << w;
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget& c = *controls[i];
        if (!parent.rect().contains(c.geometry())) faults << QStringLiteral("outside its %1: %2").arg(describe(parent), describe(c));
        QSize least = c.minimumSizeHint().expandedTo(c.minimumSize());
        if (c.hasHeightForWidth()) least.setHeight(std::max(least.height(), c.heightForWidth(c.width())));
        if (c.width() < least.width() || c.height() < least.height())
            faults << QStringLiteral("squeezed below %1x%2: %3").arg(least.width()).arg(least.height()).arg(describe(c));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (c.geometry().intersects(controls[j]->geometry()))
                faults << QStringLiteral("overlap: %1 and %2").arg(describe(c), describe(*controls[j]));
        if (const auto* scroll = qobject_cast<const QScrollArea*>(&c)) {
            const QWidget* page = scroll->widget();
            const QWidget* view = scroll->viewport();
            if (page->height() > view->height() &&
                (!scroll->verticalScrollBar()->isVisible() ||
                 scroll->verticalScrollBar()->maximum() < page->height() - view->height()))
                faults << QStringLiteral("the foot of the page cannot be reached: %1").arg(describe(c));
            if (page->width() > view->width() &&
                (!scroll->horizontalScrollBar()->isVisible() ||
                 scroll->horizontalScrollBar()->maximum() < page->width() - view->width()))
                faults << QStringLiteral("the right of the page cannot be reached: %1").arg(describe(c));
            collectLayoutFaults(*page, faults);
        } else if (qobject_cast<const QGroupBox*>(&c)) {
            collectLayoutFaults(c, faults);
        }
    }
}

QString layoutFaults(const QWidget& window) {
    QStringList faults;
    collectLayoutFaults(window, faults);
    return faults.join(QLatin1Char('\n'));
}

QString rectText(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The window lies wholly on the screen's free area, and its layout gives each control its room.
void checkFits(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QVERIFY2(area.contains(frame),
             qPrintable(QStringLiteral("%1's frame %2 is not inside the screen's %3")
                            .arg(window.windowTitle(), rectText(frame), rectText(area))));
    const QString faults = layoutFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(window.windowTitle() + QStringLiteral(": ") + faults));
}

// Opened from a board, the window is beside it, not over it, wherever one side has room for it.
void checkBeside(const QWidget& window, const QWidget& board) {
    const QRect area = window.screen()->availableGeometry();
    const QRect b = board.frameGeometry();
    const int frameWidth = window.frameGeometry().width() - window.width();
    const int least = window.minimumSizeHint().expandedTo(window.minimumSize()).width() + frameWidth;
    const bool room = b.left() - area.left() >= least || area.right() - b.right() >= least;
    if (room)
        QVERIFY2(!window.frameGeometry().intersects(b),
                 qPrintable(QStringLiteral("%1 at %2 covers the board at %3")
                                .arg(window.windowTitle(), rectText(window.frameGeometry()), rectText(b))));
}

enum class Opened { Coach, Statistics, Problems, Help };

// A journal whose last finished games left 1 to 6 pegs, which the line chart's axis has to label.
void writeJournal(ProgramFolder& folder) {
    const std::vector<int> line = analysis::Solver().bestLine(brix::startingPegs());
    journal::Journal j(journal::journalPath(folder.path()));
    std::int64_t started = 1'700'000'000'000;
    for (int pegs : {6, 1, 2, 5, 3, 1, 4, 2}) {
        journal::GameRecord g;
        g.started = started;
        g.ended = started + 1000;
        started += 100'000;
        g.board = journal::cleanBoard();
        g.line.assign(line.begin(), line.begin() + static_cast<long>(line.size()) + 1 - pegs);
        g.outcome = journal::Outcome::Finished;
        j.record(j.newGame(), g);
    }
    if (!j.flush(std::chrono::seconds(30))) qFatal("the journal was not written");
}

// The labels of the line chart's axis stand clear of each other, a quarter of a line apart at
// least, and each is inside the chart.
void checkAxisLabels(const RecentChart& chart) {
    const std::vector<RecentChart::AxisLabel> labels = chart.axisLabels();
    QVERIFY(!labels.empty());
    QCOMPARE(labels.front().pegs, 1);
    QStringList shown;
    for (const auto& l : labels) shown << QStringLiteral("%1 at %2").arg(l.pegs).arg(rectText(l.place));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QVERIFY2(chart.rect().contains(labels[i].place), qPrintable(shown.join(QStringLiteral(", "))));
        if (i > 0)
            QVERIFY2(labels[i].place.top() - labels[i - 1].place.bottom() > chart.fontMetrics().height() / 4 &&
                         labels[i].pegs > labels[i - 1].pegs,
                     qPrintable(QStringLiteral("chart %1x%2: ").arg(chart.width()).arg(chart.height()) +
                                shown.join(QStringLiteral(", "))));
    }
}

}  // namespace

Q_DECLARE_METATYPE(Which)
Q_DECLARE_METATYPE(Opened)
Q_DECLARE_METATYPE(CoachPlace)

class ScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d logical pixels at a scale of %g, available %dx%d", screen->geometry().width(),
              screen->geometry().height(), screen->devicePixelRatio(), screen->availableGeometry().width(),
              screen->availableGeometry().height());
    }

    // Where each window lands on each of the three screens the tests run on, worked out by hand:
    // the offscreen platform gives framed windows a frame of 2 pixels on every side, and
    // "desktop" is 1600 x 1200, "small" 800 x 600 and "scaled" 640 x 512 logical pixels (1280 x
    // 1024 at a scale of 2). A window that sticks out is pushed back just to the edge.
    void eachWindowOpensWhollyOnTheScreenMovedTheLeastNeeded_data() {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QRect>("designed");  // client area, in logical pixels
        QTest::addColumn<QRect>("onDesktop");
        QTest::addColumn<QRect>("onSmall");
        QTest::addColumn<QRect>("onScaled");
        QTest::newRow("menu") << Which::Menu << QRect(614, 159, 345, 386) << QRect(614, 159, 345, 386)
                              << QRect(453, 159, 345, 386) << QRect(293, 124, 345, 386);
        QTest::newRow("clean board") << Which::Clean << QRect(587, 525, 345, 345) << QRect(587, 525, 345, 345)
                                     << QRect(453, 253, 345, 345) << QRect(293, 165, 345, 345);
        QTest::newRow("skin board") << Which::Skin << QRect(450, 252, 424, 424) << QRect(450, 252, 424, 424)
                                    << QRect(376, 176, 424, 424) << QRect(216, 88, 424, 424);
    }
    void eachWindowOpensWhollyOnTheScreenMovedTheLeastNeeded() {
        if (!placesWorkedOutForThisScreen()) QSKIP("the places are worked out for the desktop, small and scaled screens");
        QFETCH(Which, which);
        QFETCH(QRect, designed);
        ProgramFolder folder;
        prepareBothBoards(folder);
        QWidget* window = &folder.startMenu();
        if (which != Which::Menu) window = &openBoard(folder, which == Which::Clean ? BoardKind::Clean : BoardKind::Skin);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        const QRect area = window->screen()->availableGeometry();
        const QRect client = window->geometry();
        const QRect frame = window->frameGeometry();
        QCOMPARE(client.size(), designed.size());
        QVERIFY2(area.contains(frame) || frame.width() > area.width() || frame.height() > area.height(),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 is not inside the screen's %5x%6")
                                .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                .arg(area.width()).arg(area.height())));
        QCOMPARE(client, expectedOnThisScreen());
        // Where the designed place fits, that is where the window is.
        if (area.contains(designed.marginsAdded(frameMargins(*window)))) QCOMPARE(client, designed);
    }

    // The coach (380 pixels high and as wide as its lines need, with a frame of 2) goes 8 pixels
    // beside the board, tops level: on its right where there is room, else on its left, else
    // where the least move brings it wholly onto the screen. Its width depends on the font, so
    // each place is the frame's top and the side edge that does not depend on it: on the
    // board's right its left edge, on the board's left its right edge. On the small and the
    // scaled screen the clean board has room on neither side: on its left the coach comes up 35
    // pixels (on its right it would have to move some 270). On the scaled screen the skin board
    // leaves some 57 pixels too few on its left and 270 on its right: narrowed, its lines
    // wrapped, it goes against the board's left edge, between it and the screen's.
    void theCoachOpensBesideTheBoardWhollyOnTheScreen_data() {
        QTest::addColumn<BoardKind>("kind");
        QTest::addColumn<CoachPlace>("onDesktop");
        QTest::addColumn<CoachPlace>("onSmall");
        QTest::addColumn<CoachPlace>("onScaled");
        QTest::newRow("clean board") << BoardKind::Clean << CoachPlace{Edge::Left, 942, 523}
                                     << CoachPlace{Edge::Right, 443, 216} << CoachPlace{Edge::Right, 283, 128};
        QTest::newRow("skin board") << BoardKind::Skin << CoachPlace{Edge::Left, 882, 252}
                                    << CoachPlace{Edge::Right, 368, 176} << CoachPlace{Edge::Right, 216, 88, true};
    }
    void theCoachOpensBesideTheBoardWhollyOnTheScreen() {
        if (!placesWorkedOutForThisScreen()) QSKIP("the places are worked out for the desktop, small and scaled screens");
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoardWindow& board = openBoard(folder, kind);
        pressKey(board, Qt::Key_C);
        CoachWindow* coach = folder.forms().coachIfMade();
        QVERIFY(coach);
        QVERIFY(QTest::qWaitForWindowExposed(coach));
        const CoachPlace expected = expectedOnThisScreen<CoachPlace>();
        const auto checkPlace = [&] {
            const QRect frame = coach->frameGeometry();
            const QRect area = coach->screen()->availableGeometry();
            QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("the coach's frame %1,%2 %3x%4 is not inside the "
                                                                     "screen's %5x%6")
                                                          .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                          .arg(frame.height()).arg(area.width()).arg(area.height())));
            if (expected.narrowed) QVERIFY2(coach->height() >= 380 && coach->width() < 250,
                                            qPrintable(QStringLiteral("%1x%2").arg(coach->width()).arg(coach->height())));
            else QCOMPARE(coach->height(), 380);
            QCOMPARE(frame.top(), expected.top);
            QCOMPARE(expected.edge == Edge::Left ? frame.left() : frame.right() + 1, expected.at);
        };
        checkPlace();

        // Its figures filled in, it is still there; hidden and shown again, it comes back there.
        QTRY_VERIFY_WITH_TIMEOUT(
            !coach->findChild<QLabel*>(QStringLiteral("keeping"))->text().contains(QStringLiteral("…")), 60000);
        checkPlace();
        const auto onBoard = [&board] {  // the coach may have the focus now
            QTest::keyClick(board.focusWidget() ? board.focusWidget() : &board, Qt::Key_C);
        };
        onBoard();
        QVERIFY(!coach->isVisible());
        onBoard();
        QVERIFY(QTest::qWaitForWindowExposed(coach));
        checkPlace();
    }

    // The windows the player opens beside the game, on every screen: wholly on its free area,
    // cut down to it where they must be, each control with its room, and beside the board they
    // were opened from wherever a side has room for them.
    void eachWindowFitsTheScreenWithRoomForEachControl_data() {
        QTest::addColumn<Opened>("opened");
        QTest::addColumn<bool>("fromBoard");
        QTest::addColumn<BoardKind>("kind");
        QTest::newRow("coach, clean board") << Opened::Coach << true << BoardKind::Clean;
        QTest::newRow("coach, skin board") << Opened::Coach << true << BoardKind::Skin;
        QTest::newRow("statistics, menu") << Opened::Statistics << false << BoardKind::Clean;
        QTest::newRow("statistics, clean board") << Opened::Statistics << true << BoardKind::Clean;
        QTest::newRow("statistics, skin board") << Opened::Statistics << true << BoardKind::Skin;
        QTest::newRow("problems, menu") << Opened::Problems << false << BoardKind::Clean;
        QTest::newRow("problems, skin board") << Opened::Problems << true << BoardKind::Skin;
        QTest::newRow("help, menu") << Opened::Help << false << BoardKind::Clean;
    }
    void eachWindowFitsTheScreenWithRoomForEachControl() {
        QFETCH(Opened, opened);
        QFETCH(bool, fromBoard);
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        if (opened == Opened::Statistics) writeJournal(folder);
        BoardWindow* board = fromBoard ? &openBoard(folder, kind) : nullptr;
        if (!board) QVERIFY(QTest::qWaitForWindowExposed(&folder.startMenu()));
        QWidget* window = nullptr;
        switch (opened) {
            case Opened::Coach:
                pressKey(*board, Qt::Key_C);
                window = folder.forms().coachIfMade();
                break;
            case Opened::Statistics:
                if (board) pressKey(*board, Qt::Key_S);
                else folder.forms().showStatistics();
                window = folder.forms().statisticsIfOpen();
                break;
            case Opened::Problems:
                if (board) pressKey(*board, Qt::Key_P);
                else folder.forms().showProblems();
                window = folder.forms().problemsIfMade();
                break;
            case Opened::Help:
                folder.forms().help().showHelp();
                window = folder.forms().help().helpWindow();
                break;
        }
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (opened == Opened::Coach)  // its figures in, with the widest lines they have
            QTRY_VERIFY_WITH_TIMEOUT(
                !window->findChild<QLabel*>(QStringLiteral("keeping"))->text().contains(QStringLiteral("…")), 60000);
        checkFits(*window);
        if (board) checkBeside(*window, *board);
        if (opened == Opened::Statistics) checkAxisLabels(*window->findChild<RecentChart*>());
        const QString shots = qEnvironmentVariable("BRIX_SCREEN_SHOTS");
        if (!shots.isEmpty())
            window->grab().save(QStringLiteral("%1/%2-%3.png")
                                    .arg(shots, QGuiApplication::primaryScreen()->name(),
                                         QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
    }

    // Narrowed beside the skin board on the scaled screen, the coach takes its width again
    // beside the clean board, where it has room for it.
    void aNarrowedCoachTakesItsWidthAgainBesideTheNextBoard() {
        if (QGuiApplication::primaryScreen()->name() != QLatin1String("scaled")) QSKIP("only on the scaled screen");
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoardWindow& skin = openBoard(folder, BoardKind::Skin);
        pressKey(skin, Qt::Key_C);
        CoachWindow* coach = folder.forms().coachIfMade();
        QVERIFY(coach);
        QVERIFY(QTest::qWaitForWindowExposed(coach));
        QVERIFY2(coach->width() < 250, qPrintable(QString::number(coach->width())));
        skin.close();
        QTRY_VERIFY(folder.forms().menuIfOpen() && folder.forms().menuIfOpen()->isVisible());
        folder.forms().menuIfOpen()->Command1->click();
        BoardWindow* clean = folder.forms().cleanBoardIfOpen();
        QVERIFY(clean);
        QVERIFY(QTest::qWaitForWindowExposed(coach));
        QVERIFY2(coach->width() >= 250, qPrintable(QString::number(coach->width())));
        checkFits(*coach);
        checkBeside(*coach, *clean);
    }

    // The verdict on the player's own problem may take several lines: the part below it moves
    // down, and nothing comes over the list.
    void theProblemsWindowMakesRoomForALongVerdict() {
        ProgramFolder folder;
        folder.startMenu();
        folder.forms().showProblems();
        ProblemsWindow* window = folder.forms().problemsIfMade();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A goal of another class than the start's is refused at once, at length.
        window->findChild<QLineEdit*>(QStringLiteral("typedGoal"))->setText(QStringLiteral("C4"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("checkTyped")), Qt::LeftButton);
        auto* verdict = window->findChild<QLabel*>(QStringLiteral("typedVerdict"));
        QVERIFY(verdict->text().startsWith(QStringLiteral("Refused")));
        QTRY_VERIFY(verdict->height() >= 2 * verdict->fontMetrics().lineSpacing());
        QTRY_VERIFY2(layoutFaults(*window).isEmpty(), qPrintable(layoutFaults(*window)));
        checkFits(*window);
        // The buttons under the verdict can be reached.
        auto* page = window->findChild<QScrollArea*>();
        QVERIFY(page);
        page->ensureWidgetVisible(window->findChild<QPushButton*>(QStringLiteral("playTypedSkin")));
        const QPushButton* last = window->findChild<QPushButton*>(QStringLiteral("playTypedSkin"));
        const QRect shown(last->mapTo(page->viewport(), QPoint(0, 0)), last->size());
        QVERIFY2(page->viewport()->rect().contains(shown), qPrintable(rectText(shown)));
        const QString shots = qEnvironmentVariable("BRIX_SCREEN_SHOTS");
        if (!shots.isEmpty())
            window->grab().save(QStringLiteral("%1/%2-long-verdict.png").arg(shots, QGuiApplication::primaryScreen()->name()));
    }

    // Brix Help opens wholly on the screen, shrunk to it where it must be, and keeps room to read.
    void theHelpOpensWhollyOnTheScreen() {
        ProgramFolder folder;
        folder.startMenu();
        folder.forms().help().showHelp();
        HelpWindow* help = folder.forms().help().helpWindow();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect area = help->screen()->availableGeometry();
        const QRect frame = help->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 is not inside the screen's %5x%6")
                                                      .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                      .arg(frame.height()).arg(area.width()).arg(area.height())));
        // Wide enough for the key table's three columns, tall enough for a good part of a section.
        QVERIFY2(help->width() >= 560 && help->height() >= 400,
                 qPrintable(QStringLiteral("%1x%2").arg(help->width()).arg(help->height())));
        // The text keeps the desktop's size in points, which a scale factor enlarges with the window.
        QCOMPARE(help->browser().font().pointSizeF(), QApplication::font().pointSizeF());
    }

    // What the rule is for: at a scale of 2 a 1280 x 1024 screen holds 640 x 512 logical pixels,
    // and the menu's designed place would put most of it off the screen.
    void atAScaleOfTwoTheMenuComesOntoASmallScreen() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen->devicePixelRatio() != 2.0) QSKIP("only on the scaled screen");
        ProgramFolder folder;
        frmMenu& menu = folder.startMenu();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(screen->availableGeometry().contains(menu.frameGeometry()));
        QVERIFY(menu.geometry().topLeft() != QPoint(614, 159));
        // Shown again after a game, it stays where it was put.
        const QPoint placed = menu.pos();
        menu.hide();
        menu.show();
        QCOMPARE(menu.pos(), placed);
    }

    void onAScaledScreenTheIconIsDrawnAtItsSize() {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2.0) QSKIP("only on the scaled screen");
        const QIcon icon = programIcon();
        const QImage sharp = icon.pixmap(QSize(32, 32), 2.0).toImage();
        QCOMPARE(sharp.size(), QSize(64, 64));
        // Not the 32-pixel drawing blown up: a dot's soft edge is one pixel wide, not two.
        const QImage blownUp = icon.pixmap(QSize(32, 32), 1.0).toImage().scaled(64, 64);
        QVERIFY(sharp.convertToFormat(QImage::Format_RGB32) != blownUp.convertToFormat(QImage::Format_RGB32));
        QSet<QRgb> colours;
        for (int y = 0; y < sharp.height(); ++y)
            for (int x = 0; x < sharp.width(); ++x) colours.insert(sharp.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }

    // A skin bitmap on a scaled screen shows each of its pixels as a block of its own colour,
    // with no blend of neighbours and none of the see-through colour at the kept edges.
    void onAScaledScreenSkinPicturesAreScaledWithoutBlending() {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2.0) QSKIP("only on the scaled screen");
        QPixmap checks(8, 8);
        checks.fill(Qt::white);  // the mask colour, see-through
        {
            QPainter p(&checks);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if ((x + y) % 2 == 0) p.fillRect(x, y, 1, 1, (x % 4 == 0) ? QColor(200, 30, 30) : QColor(20, 40, 220));
        }
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0, 160, 0));
        window.setPalette(palette);
        window.resize(40, 40);
        auto* control = new TransPicBox(&window);
        control->InitProperties();
        control->setPicture(makePicture(checks));
        control->move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage shown = window.grab(QRect(10, 10, 8, 8)).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor source = checks.toImage().pixelColor(x / 2, y / 2);
                // Where the bitmap is see-through the window behind shows.
                const QColor want = source == QColor(Qt::white) ? QColor(0, 160, 0) : source;
                QCOMPARE(shown.pixelColor(x, y), want);
            }
    }
};

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
