// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the screen this run was given: placed wholly on it (at their designed places when they fit), and on a scaled screen drawn sharp.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QTextBrowser>
#include <QTest>

#include "board_access_support.h"
#include "rules/screen_place.h"
#include "windows/coach/coach_window.h"
#include "windows/controls/TransPicBox.h"
#include "windows/controls/pictures.h"
#include "windows/help/help_window.h"

using namespace brix;
using namespace brix::test;

namespace {

enum class Which { Menu, Clean, Skin };

QMargins frameMargins(const QWidget& window) {
    const QRect client = window.geometry(), frame = window.frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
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
};

}  // namespace

Q_DECLARE_METATYPE(Which)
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
    // leaves some 57 pixels too few on its left and 270 on its right: it goes to the left edge.
    void theCoachOpensBesideTheBoardWhollyOnTheScreen_data() {
        QTest::addColumn<BoardKind>("kind");
        QTest::addColumn<CoachPlace>("onDesktop");
        QTest::addColumn<CoachPlace>("onSmall");
        QTest::addColumn<CoachPlace>("onScaled");
        QTest::newRow("clean board") << BoardKind::Clean << CoachPlace{Edge::Left, 942, 523}
                                     << CoachPlace{Edge::Right, 443, 216} << CoachPlace{Edge::Right, 283, 128};
        QTest::newRow("skin board") << BoardKind::Skin << CoachPlace{Edge::Left, 882, 252}
                                    << CoachPlace{Edge::Right, 368, 176} << CoachPlace{Edge::Left, 0, 88};
    }
    void theCoachOpensBesideTheBoardWhollyOnTheScreen() {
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
            QCOMPARE(coach->height(), 380);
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
