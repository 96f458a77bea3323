// Where the menu and both boards open on the screen this run was given: at their designed places when they fit, else moved the least needed to lie wholly on it.
#include <QScreen>
#include <QTest>

#include "board_access_support.h"
#include "rules/screen_place.h"

using namespace brix;
using namespace brix::test;

namespace {

enum class Which { Menu, Clean, Skin };

layout::Rect fromQRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

Q_DECLARE_METATYPE(Which)

class ScreenPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d logical pixels at a scale of %g, available %dx%d", screen->geometry().width(),
              screen->geometry().height(), screen->devicePixelRatio(), screen->availableGeometry().width(),
              screen->availableGeometry().height());
    }

    void eachWindowOpensWhollyOnTheScreenMovedTheLeastNeeded_data() {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QRect>("designed");  // client area, in logical pixels
        QTest::newRow("menu") << Which::Menu << QRect(614, 159, 345, 386);
        QTest::newRow("clean board") << Which::Clean << QRect(587, 525, 345, 345);
        QTest::newRow("skin board") << Which::Skin << QRect(450, 252, 424, 424);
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
        // Where the rule puts the designed place, given the frame this platform gave the window.
        const layout::FrameMargins margins{client.left() - frame.left(), client.top() - frame.top(),
                                           frame.right() - client.right(), frame.bottom() - client.bottom()};
        const layout::Rect expected = layout::placeInside(fromQRect(designed), margins, fromQRect(area));
        QCOMPARE(client, QRect(expected.left, expected.top, expected.width, expected.height));
        // Where the designed place fits, that is where the window is.
        if (area.contains(designed.marginsAdded(QMargins(margins.left, margins.top, margins.right, margins.bottom))))
            QCOMPARE(client, designed);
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
};

QTEST_MAIN(ScreenPlaceTest)
#include "screen_place_test.moc"
