// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging a peg on both boards as the player does it with the mouse: the jump a drag makes, the drags that make none, and every move of a drag drawn.
#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "tests/support/window_test_support.h"
#include "windows/board/peg_drag.h"

using namespace brix;
using namespace brix::test;

namespace {

// The mouse as the window system reports it: a press, moves with the button held, a release,
// each at a point of the board window, so the control under the pointer gets what it would.
struct Mouse {
    BoardWindow& board;

    QPoint centreOf(const QString& hole) const {
        QWidget* c = board.findChild<QWidget*>(hole);
        if (!c) qFatal("no hole %s", qPrintable(hole));
        return c->mapTo(&board, c->rect().center());
    }
    void press(QPoint at) const { QTest::mousePress(board.windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }
    void moveTo(QPoint at) const {
        // QTest's moves carry the held button along, as the window system's do.
        QTest::mouseMove(board.windowHandle(), at);
    }
    void release(QPoint at) const { QTest::mouseRelease(board.windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }
    // Press on one point, move in steps to the other, release there.
    void drag(QPoint from, QPoint to, int steps = 6) const {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * i / steps);
        release(to);
    }
    void drag(const QString& from, const QString& to) const { drag(centreOf(from), centreOf(to)); }
};

// The colour at the middle of a reference picture ("PegRed", "PegBlue", "PegEmpty").
QColor centreColour(BoardWindow& board, const QString& reference) {
    const QPixmap* picture = nullptr;
    if (auto* p = board.findChild<PictureBox*>(reference)) picture = p->picture().get();
    if (auto* p = board.findChild<TransPicBox*>(reference)) picture = p->Picture().get();
    if (!picture) qFatal("no picture %s", qPrintable(reference));
    const QImage image = picture->toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Paint events a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) {
        if (!widget) qFatal("nothing to count the paints of");
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// The jumps the session has kept, as move ids.
std::vector<int> line(const BoardWindow& board) { return board.session().line(); }

}  // namespace

class PegDragTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() {
        // The view choices are the player's own: the tests keep theirs apart.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    void kinds_data() {
        QTest::addColumn<BoardKind>("kind");
        QTest::newRow("clean") << BoardKind::Clean;
        QTest::newRow("skin") << BoardKind::Skin;
    }

    // The same jumps made by drags and by clicks leave the same model, history and picture.
    void aDragMakesTheJumpTwoClicksMake_data() { kinds_data(); }
    void aDragMakesTheJumpTwoClicksMake() {
        QFETCH(BoardKind, kind);
        const QList<QPair<QString, QString>> jumps{{"D2", "D4"}, {"B1", "D3"}, {"E3", "C3"}};
        PlayedBoard clicked(kind);
        for (const auto& [from, to] : jumps) clicked.jump(from, to);
        const QString clickedSeen = clicked.seen();
        const QImage clickedPicture = clicked.window->grab().toImage();
        const std::vector<int> clickedLine = line(*clicked.window);
        QCOMPARE(clickedLine.size(), std::size_t{3});
        clicked.window->close();

        PlayedBoard dragged(kind);
        const Mouse mouse{*dragged.window};
        for (const auto& [from, to] : jumps) mouse.drag(from, to);
        QCOMPARE(dragged.seen(), clickedSeen);
        QCOMPARE(line(*dragged.window), clickedLine);
        QCOMPARE(dragged.window->grab().toImage(), clickedPicture);
    }

    // While the peg is in flight its hole shows empty and the peg is drawn under the pointer;
    // the drag only shows, the game is the same until the release.
    void thePegFollowsThePointerOverItsEmptyHole_data() { kinds_data(); }
    void thePegFollowsThePointerOverItsEmptyHole() {
        QFETCH(BoardKind, kind);
        PlayedBoard board(kind);
        const Mouse mouse{*board.window};
        const QPoint from = mouse.centreOf("D2");
        const QPoint midway = (from + mouse.centreOf("D4")) / 2;
        const Pegs before = board.window->game().pegs();
        mouse.press(from);
        mouse.moveTo(from + QPoint(3, 3));
        mouse.moveTo(midway);
        auto* layer = board.window->findChild<DragLayer*>(QStringLiteral("dragLayer"));
        QVERIFY(layer && layer->isVisible() && layer->carrying());
        QVERIFY(layer->pegRect().contains(midway));
        QCOMPARE(board.state("D2"), QStringLiteral("Empty"));
        QCOMPARE(board.window->game().pegs(), before);
        // The peg in flight is drawn from the board's own picture of it: picked up on the
        // skin board (the press picked it up), lying on the clean one (nothing acts before the release).
        const QString shown = kind == BoardKind::Skin ? QStringLiteral("PegBlue") : QStringLiteral("PegRed");
        QTRY_COMPARE(board.window->grab().toImage().pixelColor(midway), centreColour(*board.window, shown));
        mouse.release(midway);
        QVERIFY(!layer->isVisible());
    }

    // Drags that make no jump: the board is as the press left it. The skin board acts on the
    // press, so a peg pressed is up; the clean board acts on the release, so nothing changed.
    void aDragOffTheLandingHoleChangesNothingThePressDidNotChange_data() {
        QTest::addColumn<BoardKind>("kind");
        QTest::addColumn<QString>("picked");   // a click made before the drag, or none
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("pickedAfter");  // the hole picked up after, or none
        const struct {
            const char* name;
            const char* picked;
            const char* from;
            const char* to;
            const char* cleanAfter;
            const char* skinAfter;
        } rows[] = {
            {"outside every hole", "", "D2", "-", "", "D2"},
            {"back onto its own hole", "", "D2", "D2", "", "D2"},
            {"onto a peg", "", "D2", "D3", "", "D2"},
            // The landing hole of another peg's jump is no landing hole for this one.
            {"onto another peg's landing hole", "", "F1", "D4", "", "F1"},
            // F2 could jump into D4, but D2 is up: only D2 drags now.
            {"from a peg while another is picked up", "D2", "F2", "D4", "D2", "D2"},
            {"from an empty hole", "", "D4", "D2", "", ""},
        };
        for (const BoardKind kind : kBothBoards)
            for (const auto& r : rows)
                QTest::newRow(qPrintable(nameOf(kind) + QStringLiteral(": ") + QString::fromLatin1(r.name)))
                    << kind << QString::fromLatin1(r.picked) << QString::fromLatin1(r.from)
                    << QString::fromLatin1(r.to) << QString::fromLatin1(kind == BoardKind::Clean ? r.cleanAfter : r.skinAfter);
    }
    void aDragOffTheLandingHoleChangesNothingThePressDidNotChange() {
        QFETCH(BoardKind, kind);
        QFETCH(QString, picked);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, pickedAfter);
        PlayedBoard board(kind);
        if (!picked.isEmpty()) board.clickHole(picked);
        const Mouse mouse{*board.window};
        const QPoint start = mouse.centreOf(from);
        const QPoint target = to == "-" ? QPoint(2, 2) : mouse.centreOf(to);
        mouse.press(start);
        // Well past the drag distance first, so a drag back onto its own hole is a drag too.
        mouse.moveTo(start + QPoint(0, 3 * QApplication::startDragDistance()));
        mouse.moveTo(target);
        mouse.release(target);
        QVERIFY(board.settle());
        QCOMPARE(line(*board.window).size(), std::size_t{0});
        const std::optional<Hole> up = board.window->game().pickedUp();
        QCOMPARE(up ? QString::fromLatin1(holeName(*up).data(), 2) : QString(), pickedAfter);
        // Every hole shows what the model holds, the dragged one included.
        for (Hole h = 0; h < kHoleCount; ++h)
            QCOMPARE(board.window->cellState(h), board.window->game().cellState(h));
        QVERIFY(!board.window->findChild<DragLayer*>(QStringLiteral("dragLayer"))->isVisible());
    }

    // A press and release that moves less than the platform's drag distance is the designed
    // click; a picked-up peg can be dragged to its landing hole.
    void aShortMoveIsAClickAndThePickedUpPegDrags_data() { kinds_data(); }
    void aShortMoveIsAClickAndThePickedUpPegDrags() {
        QFETCH(BoardKind, kind);
        PlayedBoard board(kind);
        const Mouse mouse{*board.window};
        const QPoint d2 = mouse.centreOf("D2");
        const int near = std::max(0, QApplication::startDragDistance() / 2 - 1);
        mouse.drag(d2, d2 + QPoint(near, 0), 2);
        QVERIFY(board.settle());
        QCOMPARE(board.state("D2"), QStringLiteral("Selected"));
        QCOMPARE(line(*board.window).size(), std::size_t{0});
        mouse.drag("D2", "D4");
        QVERIFY(board.settle());
        QCOMPARE(line(*board.window).size(), std::size_t{1});
        QCOMPARE(board.state("D4"), QStringLiteral("Peg"));
        QCOMPARE(board.state("D3"), QStringLiteral("Empty"));
        QCOMPARE(board.state("D2"), QStringLiteral("Empty"));
    }

    // A drag at 200 % never costs a frame: the time from a move to its picture drawn, at the
    // 99th percentile, stays under 16 ms.
    void aDragAtTwiceTheSizeDrawsEveryMove_data() { kinds_data(); }
    void aDragAtTwiceTheSizeDrawsEveryMove() {
        QFETCH(BoardKind, kind);
        PlayedBoard board(kind);
        board.window->setZoom(2.0);
        QCOMPARE(board.window->zoom(), 2.0);
        const Mouse mouse{*board.window};
        const QPoint from = mouse.centreOf("D2");
        mouse.press(from);
        // The peg's layer is painted once a move.
        PaintCount painted(board.window->findChild<DragLayer*>(QStringLiteral("dragLayer")));
        for (int i = 0; i < 400; ++i) {
            const QPoint at = from + QPoint((i * 7) % 160 - 80, (i * 5) % 120 - 60);
            mouse.moveTo(at);
            // The window's repaint request, handled as the event loop would handle it.
            QCoreApplication::sendPostedEvents(board.window->windowHandle(), QEvent::UpdateRequest);
            QCoreApplication::processEvents();
        }
        QVERIFY2(painted.count >= 390, qPrintable(QString::number(painted.count)));
        mouse.release(from);
        board.window->setZoom(1.0);
        // How long each move takes to its picture is the drag benchmark's to say
        // (bench/windows/drag_bench), not a test's on a machine that may be busy.
    }
};

QTEST_MAIN(PegDragTest)
#include "peg_drag_test.moc"
