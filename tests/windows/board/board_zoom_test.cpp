// SPDX-License-Identifier: GPL-3.0-or-later
// The board zoom on both boards: the keys and the View menu, the designed window back at 100 %, the screen's bound, the choice kept, the skin's pictures scaled.
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/window_test_support.h"
#include "windows/board/board_zoom.h"

using namespace brix;
using namespace brix::test;

namespace {

// The window and its frame within the free area of its screen.
bool withinScreen(const QWidget& window) {
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize free = window.screen()->availableGeometry().size();
    return window.width() + frame.width() <= free.width() && window.height() + frame.height() <= free.height();
}

// Opens the board's right-click menu, chooses the View entry and waits for the menu to go;
// the entry's text and whether it was checked when the menu came up.
struct ViewEntry {
    bool found = false;
    QString text;
    bool checked = false;
};
ViewEntry chooseView(PlayedBoard& board, const char* name) {
    board.rightClick(QStringLiteral("D4"));
    QMenu* menu = board.menu();
    if (!menu) return {};
    QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
    if (!action) return {};
    const ViewEntry seen{true, action->text(), action->isChecked()};
    QPointer<QMenu> open(menu);
    action->trigger();
    menu->close();
    if (!QTest::qWaitFor([&] { return open.isNull(); })) qFatal("the menu stayed");
    return seen;
}

}  // namespace

class BoardZoomTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> config_;

private slots:
    void init() {
        // Each case starts as a new player would, with no view choice kept.
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    }

    void kinds_data() {
        QTest::addColumn<BoardKind>("kind");
        QTest::addColumn<QSize>("designed");
        QTest::newRow("clean") << BoardKind::Clean << QSize(345, 345);
        QTest::newRow("skin") << BoardKind::Skin << QSize(424, 424);
    }

    // Ctrl+plus enlarges the whole window in both directions; Ctrl+0 gives back the designed
    // window, size and picture, pixel for pixel.
    void ctrlPlusEnlargesAndCtrlZeroGivesTheDesignedWindowBack_data() { kinds_data(); }
    void ctrlPlusEnlargesAndCtrlZeroGivesTheDesignedWindowBack() {
        QFETCH(BoardKind, kind);
        QFETCH(QSize, designed);
        PlayedBoard board(kind);
        board.jump("D2", "D4");
        QVERIFY(board.settle());
        QCOMPARE(board.window->size(), designed);
        const QImage before = board.window->grab().toImage();

        board.key(Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(board.window->width() >= designed.width() * 1.2);
        QVERIFY(board.window->height() >= designed.height() * 1.2);
        // Everything grew with it: a hole keeps its share of the window.
        QWidget* d4 = board.control("D4");
        QVERIFY(d4->width() >= 24 * 1.2);
        // So do the "Show All Moves" arrows, which read larger with the board.
        QWidget* arrow = board.window->findChild<QWidget*>(QStringLiteral("AR_0"));
        QVERIFY(arrow && arrow->width() >= 8 * 1.2);
        board.key(Qt::Key_Plus, Qt::ControlModifier);
        board.key(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(board.window->zoom(), 1.25);

        board.key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(board.window->size(), designed);
        QVERIFY(board.settle());
        QCOMPARE(board.window->grab().toImage(), before);
    }

    // The View menu's sizes, the screen's bound on them, and the choice kept for the next game.
    void theViewMenuSizesTheBoardWithinTheScreenAndTheChoiceIsKept_data() { kinds_data(); }
    void theViewMenuSizesTheBoardWithinTheScreenAndTheChoiceIsKept() {
        QFETCH(BoardKind, kind);
        QFETCH(QSize, designed);
        double kept = 0;
        {
            PlayedBoard board(kind);
            const ViewEntry twice = chooseView(board, "actionZoom200");
            QVERIFY(twice.found);
            QCOMPARE(twice.text, QStringLiteral("200 %"));
            QCOMPARE(board.window->size(), designed * 2);
            QVERIFY(withinScreen(*board.window));

            QVERIFY(chooseView(board, "actionZoomFit").found);
            QVERIFY(board.window->zoom() > 2.0);
            QVERIFY(withinScreen(*board.window));
            // No size beyond the screen, asked for however.
            board.window->setZoom(40.0);
            QVERIFY(withinScreen(*board.window));
            // Three times, or as near as the screen allows.
            kept = board.window->setZoom(3.0);
            QVERIFY(kept > 2.0);
            QCOMPARE(board.window->size(), designed * kept);
            board.window->close();
        }
        // The choice is the player's, kept per board in their configuration folder.
        QVERIFY(QFile::exists(viewSettingsFile()));
        QVERIFY(viewSettingsFile().startsWith(config_->path()));
        PlayedBoard again(kind);
        QCOMPARE(again.window->zoom(), kept);
        QCOMPARE(again.window->size(), designed * kept);
        if (kept == 3.0) QVERIFY(chooseView(again, "actionZoom300").checked);
    }

    // The skin's pictures at a zoom: whole factors double pixels; other factors keep the mask's
    // hard edges and smooth only the colours, so no see-through white shows inside the mask.
    void theSkinsPicturesScaleWithoutWhiteEdges_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("1.25") << 1.25;
    }
    void theSkinsPicturesScaleWithoutWhiteEdges() {
        QFETCH(double, zoom);
        QWidget parent;
        parent.resize(200, 200);
        auto* box = new TransPicBox(&parent);
        box->ReadProperties({});
        box->setAutoSize(true);
        const QImage picture = cornerPicture(QSize(24, 24), QColor(10, 120, 40), 5);
        box->setPicture(makePicture(QPixmap::fromImage(picture)));
        box->setZoom(zoom);
        const int side = static_cast<int>(std::lround(24 * zoom));
        QCOMPARE(box->size(), QSize(side, side));
        const QImage shot = box->grab().toImage();
        const QRegion mask = box->mask();
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(mask.contains(QPoint(side / 2, side / 2)));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (mask.contains(QPoint(x, y)))
                    QVERIFY2(shot.pixelColor(x, y) == QColor(10, 120, 40),
                             qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(shot.pixelColor(x, y).name())));
        if (zoom == 2.0) {
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x)
                    QCOMPARE(mask.contains(QPoint(2 * x + 1, 2 * y + 1)), picture.pixelColor(x, y) != QColor(Qt::white));
        }
    }
};

QTEST_MAIN(BoardZoomTest)
#include "board_zoom_test.moc"
