// SPDX-License-Identifier: GPL-3.0-or-later
// What the boards show of what happened, each on its own switch: off for a new player, kept, drawn, and never in the way of play.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/window_test_support.h"
#include "windows/board/play_marks.h"

using namespace brix;
using namespace brix::test;

namespace {

// Opens the right-click menu's View entries and toggles one; whether it was checked before.
bool toggleView(PlayedBoard& board, const char* name) {
    board.rightClick(QStringLiteral("D4"));
    QMenu* menu = board.menu();
    if (!menu) qFatal("no menu");
    QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
    if (!action) qFatal("no entry %s", name);
    const bool was = action->isChecked();
    QPointer<QMenu> open(menu);
    action->trigger();
    menu->close();
    if (!QTest::qWaitFor([&] { return open.isNull(); })) qFatal("the menu stayed");
    return was;
}

PlayMarks& marksOf(PlayedBoard& board) {
    auto* marks = board.window->findChild<PlayMarks*>(QStringLiteral("playMarks"));
    if (!marks) qFatal("no marks");
    return *marks;
}

// Timer events an animation gets over a span: once it has ended there are none.
class AnimationTicks : public QObject {
public:
    AnimationTicks() { qApp->installEventFilter(this); }
    ~AnimationTicks() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && (qobject_cast<PlayMarks*>(watched) ||
                                               QByteArray(watched->metaObject()->className()).contains("Animation")))
            ++count;
        return false;
    }
};

QRect placeOf(PlayedBoard& board, const QString& hole) {
    QWidget* c = board.control(hole);
    return QRect(c->mapTo(board.window, QPoint(0, 0)), c->size());
}

}  // namespace

class PlayMarksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> config_;

private slots:
    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    }

    void kinds_data() {
        QTest::addColumn<BoardKind>("kind");
        QTest::newRow("clean") << BoardKind::Clean;
        QTest::newRow("skin") << BoardKind::Skin;
    }

    // A new player meets the designed board: every switch off, nothing drawn over a jump. A
    // switch turned on stays on for the next game.
    void everySwitchIsOffUntilThePlayerTurnsItOnAndThenKept_data() { kinds_data(); }
    void everySwitchIsOffUntilThePlayerTurnsItOnAndThenKept() {
        QFETCH(BoardKind, kind);
        const char* switches[] = {"actionSeeLastJump", "actionSeeFlight", "actionSeeLanding", "actionSeeHintArrow"};
        {
            PlayedBoard board(kind);
            board.jump("D2", "D4");
            board.clickHole("B1");
            QVERIFY(board.settle());
            QVERIFY(!marksOf(board).isVisible());
            for (const char* name : switches) QVERIFY2(!toggleView(board, name), name);
            board.window->close();
        }
        PlayedBoard again(kind);
        for (const char* name : switches) QVERIFY2(toggleView(again, name), name);
        QVERIFY(!again.window->seeing(SeeWhat::Flight));
    }

    // The jump flies in well under 150 ms, a click during it completes it at once and acts as
    // ever, and once it has ended nothing wakes the program for it.
    void aJumpFliesBrieflyAClickCompletesItAndThenAllIsQuiet_data() { kinds_data(); }
    void aJumpFliesBrieflyAClickCompletesItAndThenAllIsQuiet() {
        QFETCH(BoardKind, kind);
        PlayedBoard board(kind);
        board.window->setSeeing(SeeWhat::Flight, true);
        board.window->setSeeing(SeeWhat::LastJump, true);
        PlayMarks& marks = marksOf(board);

        QSignalSpy started(&marks, &PlayMarks::animationStarted);
        board.jump("D2", "D4");
        QCOMPARE(started.count(), 1);
        board.clickHole("B1");  // at once, during the flight (unless a busy machine let it end)
        QVERIFY(!marks.animating());
        QCOMPARE(board.state("B1"), QStringLiteral("Selected"));

        board.clickHole("D3");  // B1 over C3 into D3
        QCOMPARE(board.state("D3"), QStringLiteral("Peg"));
        QCOMPARE(started.count(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!marks.animating(), 10000);
        QVERIFY(!marks.isVisible());
        AnimationTicks ticks;
        QTest::qWait(1000);
        QCOMPARE(ticks.count, 0);
    }

    // The picked-up peg's landing holes are marked, and only they.
    void thePickedUpPegsLandingHolesAreMarked_data() { kinds_data(); }
    void thePickedUpPegsLandingHolesAreMarked() {
        QFETCH(BoardKind, kind);
        PlayedBoard board(kind);
        board.clickHole("D2");
        QVERIFY(board.settle());
        const QImage plain = board.window->grab().toImage();
        board.window->setSeeing(SeeWhat::Landing, true);
        QVERIFY(marksOf(board).isVisible());
        const QImage marked = board.window->grab().toImage();
        const auto differs = [&](const QRect& place) {
            const QRect around = place.adjusted(-4, -4, 4, 4);
            return plain.copy(around) != marked.copy(around);
        };
        QVERIFY(differs(placeOf(board, "D4")));
        QVERIFY(!differs(placeOf(board, "F2")));
        QVERIFY(!differs(placeOf(board, "B1")));
        board.clickHole("D2");  // put back: no marks
        QVERIFY(!marksOf(board).isVisible());
    }

    // The hint's jump drawn as a large arrow across its holes, on its own switch.
    void theLargeHintArrowCrossesTheHintsHoles_data() { kinds_data(); }
    void theLargeHintArrowCrossesTheHintsHoles() {
        QFETCH(BoardKind, kind);
        PlayedBoard board(kind);
        board.window->setSeeing(SeeWhat::HintArrow, true);
        const std::optional<int> jump = jumpBetween(*holeFromName("D2"), *holeFromName("D4"));
        QVERIFY(jump);
        const QImage before = board.window->grab().toImage();
        QVERIFY(board.window->showHint(*jump));
        QVERIFY(marksOf(board).isVisible());
        const QImage shown = board.window->grab().toImage();
        // The shaft crosses the hole jumped over.
        const QPoint over = placeOf(board, "D3").center();
        QVERIFY(before.pixelColor(over) != shown.pixelColor(over));
        board.window->endHint();
        QVERIFY(!marksOf(board).isVisible());
    }
};

QTEST_MAIN(PlayMarksTest)
#include "play_marks_test.moc"
