// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo, restart, the hint and the right-click menu on both boards, as a player meets them.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "rules/history.h"
#include "tests/support/window_test_support.h"
#include "windows/coach/coach_engine.h"
#include "windows/coach/coach_window.h"

using namespace brix;
using namespace brix::test;

namespace {

// Each pair is a peg's hole and its landing hole, played in order.
// `historyRestoresWhatThePlayerSaw` snapshots the board after each one.
const QList<QPair<QString, QString>> kJumps{{"B2", "D4"}, {"E4", "C4"}, {"G2", "E4"}, {"D2", "D4"}};

}  // namespace

class PlayAssistTest : public QObject {
    Q_OBJECT
private slots:
    void historyRestoresWhatThePlayerSaw_data() {
        QTest::addColumn<BoardKind>("kind");
        // Keys pressed after the four jumps, and how many jumps the board then shows.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("jumpsShown");
        for (BoardKind kind : kBothBoards) {
            // Captures `kind` by reference, so each call adds a row named "clean: …" or "skin: …"
            // for the current loop pass.
            const auto row = [&](const char* name, const char* keys, int shown) {
                QTest::newRow(qPrintable(nameOf(kind) + ": " + name)) << kind << QString::fromLatin1(keys) << shown;
            };
            row("one undo", "u", 3);
            // Five undos after four jumps: the fifth finds nothing to undo and the board stays at
            // the start.
            row("every undo and one more", "uuuuu", 0);
            row("undo, redo with Ctrl+Y", "uy", 4);
            // Two undos leave two jumps; Ctrl+Shift+Z redoes one, giving 3.
            row("undo twice, redo with Ctrl+Shift+Z", "uuZ", 3);
            row("restart", "r", 0);
            // Restart, then three redos give 3 jumps shown, so restart keeps the jumps available
            // for redo.
            row("restart, then redo jump by jump", "ryyy", 3);
            // Undo gives 3, the first redo 4, and the two further redos change nothing.
            row("redo past the end changes nothing", "uyyy", 4);
            // `p` clicks A1 to pick a peg up before the undo; the slot later checks that
            // `SelectState` is back to 0.
            row("a picked-up peg goes down before the undo", "pu", 3);
        }
    }
    void historyRestoresWhatThePlayerSaw() {
        QFETCH(BoardKind, kind);
        QFETCH(QString, keys);
        QFETCH(int, jumpsShown);
        PlayedBoard b(kind);
        // Hints are toggled before the first snapshot, so every entry of `seen` includes the
        // arrows.
        b.toggleHints();  // the arrows are part of what must come back
        // `seen[n]` is the board after n jumps: `seen[0]` is the start and `seen[4]` follows all
        // four jumps.
        QStringList seen{b.seen()};
        for (const auto& [from, to] : kJumps) {
            b.jump(from, to);
            seen << b.seen();
        }
        for (QChar k : keys) {
            if (k == 'u') b.key(Qt::Key_Z, Qt::ControlModifier);
            else if (k == 'y') b.key(Qt::Key_Y, Qt::ControlModifier);
            else if (k == 'Z') b.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else if (k == 'r') b.key(Qt::Key_R, Qt::ControlModifier);
            else if (k == 'p') b.clickHole(QStringLiteral("A1"));
        }
        QCOMPARE(b.seen(), seen[jumpsShown]);
        QVERIFY(b.window->isVisible());
        // A `SelectState` of 0 means no peg is left picked up, whatever keys were pressed.
        QCOMPARE(b.window->values().SelectState, 0);
    }

    void aNewJumpDropsTheRedoList() {
        for (BoardKind kind : kBothBoards) {
            PlayedBoard b(kind);
            b.jump("B2", "D4");
            b.jump("E4", "C4");
            b.key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(b.window->game().history().canRedo());
            // C6 into C4 differs from the undone E4 into C4, and it clears the redo list.
            b.jump("C6", "C4");  // not what redo would play
            const QString after = b.seen();
            QVERIFY(!b.window->game().history().canRedo());
            b.key(Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(b.seen(), after);
            b.key(Qt::Key_Z, Qt::ControlModifier);
            // The undo takes back only C6 into C4: C6 and C5 regain pegs and C4 empties, while B2
            // into D4 remains.
            QCOMPARE(b.state("C6"), QStringLiteral("Peg"));
            QCOMPARE(b.state("C5"), QStringLiteral("Peg"));
            QCOMPARE(b.state("C4"), QStringLiteral("Empty"));
        }
    }

    // Thirteen jumps leave one jump, A3 over A2 into A1; with A3 picked up the scan finds none, yet
    // the game goes on. An undo from there puts the peg down, takes the last jump back, and the
    // game still goes on; redone, and the last jump played, the scan ends the game as ever.
    void anUndoFromAFinishedLookingPositionKeepsTheGameGoing() {
        // Twenty-six hole names read as thirteen from–to pairs.
        const QStringList thirteen{"D2", "D4", "D5", "D3", "B2", "D4", "D3", "D5", "D6", "D4", "E4", "C4", "B3",
                                   "D5", "F1", "D3", "E5", "C5", "G2", "E4", "G3", "E5", "C3", "E3", "A1", "C3"};
        for (BoardKind kind : kBothBoards) {
            PlayedBoard b(kind);
            for (int i = 0; i + 1 < thirteen.size(); i += 2) b.jump(thirteen[i], thirteen[i + 1]);
            b.clickHole(QStringLiteral("A3"));
            QVERIFY(b.settle());
            // `MovesFound` is `int16_t`, so the expected value is cast to match `QCOMPARE`'s
            // types.
            QCOMPARE(b.window->values().MovesFound, std::int16_t{0});
            // The `Checker` timer still running shows the game was not ended by the empty scan.
            QVERIFY(b.window->Checker->isActive());
            b.key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(b.settle());
            QVERIFY(b.window->isVisible());
            QVERIFY(b.window->Checker->isActive());
            QVERIFY(b.window->values().MovesFound > 1);
            // After the undo, twelve jumps remain: 32 pegs minus 12 leaves 20.
            QCOMPARE(b.window->countText(), std::string("20"));

            b.key(Qt::Key_Y, Qt::ControlModifier);
            QVERIFY(b.settle());
            QVERIFY(b.window->isVisible());
            // Redone to thirteen jumps, only A3 into A1 is left, so the scan finds exactly one
            // move.
            QCOMPARE(b.window->values().MovesFound, std::int16_t{1});
            BoxAnswerer answerer;
            answerer.then(BoxAnswerer::typeAndOk(QStringLiteral("Ann")));
            QPointer<BoardWindow> window(b.window);
            b.jump(QStringLiteral("A3"), QStringLiteral("A1"));
            // Waits up to 5000 ms for the window to be deleted or hidden.
            QVERIFY(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 5000));
            QCOMPARE(answerer.seen().size(), 1);
            QCOMPARE(answerer.seen()[0].title, QStringLiteral("No Moves Left!"));
        }
    }

    void theRightClickMenuOffersWhatCanActAndClicksNothing() {
        for (BoardKind kind : kBothBoards) {
            PlayedBoard b(kind);
            const QString start = b.seen();
            b.rightClick(QStringLiteral("D2"));
            QMenu* menu = b.menu();
            QVERIFY(menu);
            // A right click opens the menu without picking up D2.
            QCOMPARE(b.seen(), start);  // D2 was not picked up
            QStringList items;
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) items << a->text() + (a->isEnabled() ? "" : " (off)");
            // At the start there is nothing to undo, redo or restart, so those three are off.
            QCOMPARE(items, (QStringList{"Undo\tCtrl+Z (off)", "Redo\tCtrl+Shift+Z (off)", "Restart\tCtrl+R (off)",
                                         "Hint\tH", "Coach\tC", "View", "Statistics\tS", "Problems\tP", "Help\tF1", "About Brix"}));
            menu->close();

            b.jump("B2", "D4");
            const QString afterJump = b.seen();
            b.rightClick(QStringLiteral("D4"));
            menu = b.menu();
            QVERIFY(menu);
            QCOMPARE(b.seen(), afterJump);
            // Found by object name, so the lookup does not depend on the shortcut text.
            QAction* undo = menu->findChild<QAction*>(QStringLiteral("actionUndo"));
            QVERIFY(undo && undo->isEnabled());
            undo->trigger();
            menu->close();
            QCOMPARE(b.seen(), start);
        }
    }

    void theHintPicksUpOnePegAndShowsOnlyItsArrow() {
        for (BoardKind kind : kBothBoards) {
            PlayedBoard b(kind);
            b.toggleHints();  // four arrows show at the start
            QVERIFY(b.settle());
            QCOMPARE(b.arrows().size(), 4);
            b.key(Qt::Key_H);
            // Allows up to 20 s, since the hint may come from a search rather than a table.
            QVERIFY(QTest::qWaitFor([&] { return b.window->game().shownHint().has_value(); }, 20000));
            QVERIFY(b.settle());
            // `shownHint` holds an index into `allMoves`, cast to `size_t` for the lookup.
            const Move& m = allMoves()[static_cast<std::size_t>(*b.window->game().shownHint())];
            const QString from = QString::fromLatin1(holeName(m.from).data(), 2);
            const QString to = QString::fromLatin1(holeName(m.to).data(), 2);
            QCOMPARE(b.state(from), QStringLiteral("Selected"));
            QCOMPARE(b.arrows(),
                     QStringList{QString::fromLatin1(arrowArrayName(m.array).data(), 2) + "_" + QString::number(m.index)});
            // The next click is the jump itself and ends the hint.
            b.clickHole(to);
            QVERIFY(b.settle());
            QCOMPARE(b.state(to), QStringLiteral("Peg"));
            QVERIFY(!b.window->game().shownHint());
            // After one jump from the full board, 31 pegs remain.
            QCOMPARE(b.window->countText(), std::string("31"));
            // With the hint gone, every move the scan found shows its arrow again.
            QCOMPARE(b.arrows().size(), int(b.window->values().MovesFound));
        }
    }

    // From a few starting points, hints alone play the game to one peg.
    void hintsAloneFinishWithOnePeg_data() {
        QTest::addColumn<BoardKind>("kind");
        QTest::addColumn<QStringList>("opening");
        QTest::newRow("clean, from the start") << BoardKind::Clean << QStringList{};
        QTest::newRow("skin, after two jumps") << BoardKind::Skin << QStringList{"D2", "D4", "D5", "D3"};
        QTest::newRow("clean, after a side opening") << BoardKind::Clean << QStringList{"B2", "D4", "E4", "C4"};
    }
    void hintsAloneFinishWithOnePeg() {
        QFETCH(BoardKind, kind);
        QFETCH(QStringList, opening);
        PlayedBoard b(kind);
        for (int i = 0; i + 1 < opening.size(); i += 2) b.jump(opening[i], opening[i + 1]);
        BoxAnswerer answerer;
        answerer.then(BoxAnswerer::typeAndOk(QStringLiteral("Hinted")));
        QPointer<BoardWindow> window(b.window);
        // 31 caps the loop, the most jumps a 32-peg game can have. It stops early once the final
        // jump closes the window.
        for (int jumps = 0; window && jumps < 31; ++jumps) {
            window->requestHint();
            // The solved table answers at once; a search under the sanitizers takes seconds.
            QVERIFY2(QTest::qWaitFor([&] { return !window || window->game().shownHint().has_value(); }, 60000),
                     qPrintable(QStringLiteral("no hint came after %1 jumps").arg(jumps)));
            if (!window) break;
            const Move& m = allMoves()[static_cast<std::size_t>(*window->game().shownHint())];
            // The hint already picked up the from-peg, so one click on the landing hole makes the
            // jump.
            b.clickHole(QString::fromLatin1(holeName(m.to).data(), 2));
        }
        QVERIFY(QTest::qWaitFor([&] { return !answerer.seen().isEmpty(); }, 5000));
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("No Moves Left!"));
        QCOMPARE(b.folder.bestScore(), std::optional<QByteArray>("Hinted Scored %~%1\r\n"));
    }
};

QTEST_MAIN(PlayAssistTest)
#include "play_assist_test.moc"
