// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window beside the clean board: its figures, the game list, copying, a solution, and never waiting.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "analysis/bitboard.h"
#include "analysis/game_text.h"
#include "analysis/position_text.h"
#include "analysis/problems.h"
#include "tests/support/marking_translator.h"
#include "tests/support/window_test_support.h"
#include "windows/coach/coach_engine.h"
#include "windows/coach/coach_window.h"

using namespace brix;
using namespace brix::test;

namespace {

frmBoard1& startCleanGame(ProgramFolder& folder) {
    folder.setBestScore(kResetBestScore);
    return static_cast<frmBoard1&>(openBoard(folder, BoardKind::Clean));
}

void key(QWidget& board, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(board.focusWidget() ? board.focusWidget() : &board, k, mods);
}

void play(frmBoard1& board, const QStringList& holes) { clickHoles(board, holes); }

// The six figure lines, once none of them is waiting for the engine.
QStringList figures(CoachWindow& coach) {
    QStringList lines;
    const auto read = [&] {
        lines.clear();
        for (const char* name : {"pegsLeft", "jumpsNow", "centre", "onePeg", "bestFinish", "keeping"})
            lines << coach.findChild<QLabel*>(QString::fromLatin1(name))->text();
        return !lines.join('\n').contains(QStringLiteral("…"));
    };
    if (!QTest::qWaitFor(read, 60000)) qWarning("the figures never filled in");
    return lines;
}

QStringList listed(CoachWindow& coach) {
    QStringList lines;
    auto* list = coach.findChild<QListWidget*>(QStringLiteral("gameList"));
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

CoachWindow& openCoach(ProgramFolder& folder, frmBoard1& board) {
    key(board, Qt::Key_C);
    CoachWindow* coach = folder.forms().coachIfMade();
    if (!coach || !QTest::qWaitForWindowExposed(coach)) qFatal("the coach did not come up");
    return *coach;
}

// A position no game reaches (a peg more than a game position, so of another class): no one peg
// in D4 is known at once, but its best finish takes the solver seconds of searching, which it
// does in one go.
const std::uint64_t kLongSearch = [] {
    const analysis::ParsedPosition p = analysis::parsePosition("oooooooooooooo.o.oooo..ooooo.oooo");
    if (!p.ok) qFatal("%s", p.error.c_str());
    return p.position;
}();

// Asks the engine about that position and returns once it is in the search: it has answered
// that no one peg in D4 is possible and not yet the best finish.
void keepBusy(CoachEngine& engine, const QSignalSpy& answers) {
    engine.askFigures(kLongSearch);
    const bool searching = QTest::qWaitFor([&] {
        for (const QList<QVariant>& answer : answers)
            if (answer.at(0).value<std::uint64_t>() == kLongSearch &&
                answer.at(1).value<analysis::CoachFigures>().goal.has_value())
                return true;
        return false;
    }, 60000);
    if (!searching) qFatal("the engine never started on the long search");
    for (const QList<QVariant>& answer : answers)
        if (answer.at(0).value<std::uint64_t>() == kLongSearch && answer.at(1).value<analysis::CoachFigures>().bestFinish)
            qFatal("the long search was over before anything else was asked: it needs a slower position");
}

const QStringList kThirteen{"D2", "D4", "D5", "D3", "B2", "D4", "D3", "D5", "D6", "D4", "E4", "C4", "B3",
                            "D5", "F1", "D3", "E5", "C5", "G2", "E4", "G3", "E5", "C3", "E3", "A1", "C3"};

}  // namespace

class CoachTest : public QObject {
    Q_OBJECT
private slots:
    void theCoachOpensBesideTheBoardWithItsTitleAndClosesWithC() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        QCOMPARE(coach.windowTitle(), QStringLiteral("Brix Coach"));
        QVERIFY(!coach.isModal());
        QVERIFY(coach.frameGeometry().left() > board.frameGeometry().right() ||
                coach.frameGeometry().right() < board.frameGeometry().left());
        key(board, Qt::Key_C);
        QVERIFY(!coach.isVisible());
        key(board, Qt::Key_C);
        QVERIFY(coach.isVisible());
    }

    // Known positions: the start, one jump from a dead end, and a position with a jump that throws the game away.
    void theFiguresOfKnownPositions_data() {
        QTest::addColumn<QStringList>("holes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the start") << QStringList{}
                                   << QStringList{"Pegs left: 32", "Jumps possible now: 4",
                                                  "One peg in the centre: still possible", "One peg anywhere: still possible",
                                                  "Best finish from here: 1 peg", "Jumps that keep a one-peg finish: 4 of 4"};
        QTest::newRow("one jump from the end, after which no jump is left")
            << kThirteen
            << QStringList{"Pegs left: 19", "Jumps possible now: 1", "One peg in the centre: no longer possible",
                           "One peg anywhere: no longer possible", "Best finish from here: 18 pegs",
                           "Jumps that keep a one-peg finish: 0 of 1"};
        // Two of the three jumps still lead to one peg in the centre; the third ends the game at 26.
        QTest::newRow("a short game one jump before its end")
            << kShortGame.mid(0, 10)
            << QStringList{"Pegs left: 27", "Jumps possible now: 3", "One peg in the centre: still possible",
                           "One peg anywhere: still possible", "Best finish from here: 1 peg",
                           "Jumps that keep a one-peg finish: 2 of 3"};
    }
    void theFiguresOfKnownPositions() {
        QFETCH(QStringList, holes);
        QFETCH(QStringList, expected);
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        play(board, holes);
        QCOMPARE(figures(coach), expected);
    }

    // With no one-peg finish left the hint still shows the jump that keeps the best finish, and
    // says in the coach, opening it, that one peg is out of reach.
    void theHintSaysSoWhenNoOnePegFinishIsLeft() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        play(board, kThirteen);
        key(board, Qt::Key_H);
        QVERIFY(QTest::qWaitFor([&] { return board.game().shownHint().has_value(); }, 60000));
        CoachWindow* coach = folder.forms().coachIfMade();
        QVERIFY(coach);
        QTRY_VERIFY(coach->isVisible());
        auto* note = coach->findChild<QLabel*>(QStringLiteral("note"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Hint: no finish with one peg is left. The jump shown keeps the best "
                                              "finish from here, 18 pegs."));
        QCOMPARE(holeState(board, "A3"), QStringLiteral("Selected"));
    }

    // H is answered by the engine through the program's wiring: the hint shows on the board, and
    // a player who never opened the coach never has a coach window made.
    void aHintNeedsNoCoachWindow() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        key(board, Qt::Key_H);
        QVERIFY(QTest::qWaitFor([&] { return board.game().shownHint().has_value(); }, 60000));
        const Move& m = allMoves()[static_cast<std::size_t>(*board.game().shownHint())];
        QCOMPARE(holeState(board, QString::fromLatin1(holeName(m.from).data(), 2)), QStringLiteral("Selected"));
        QCOMPARE(holeName(m.to), std::string_view("D4"));  // the start's four jumps all land there
        QVERIFY(!folder.forms().coachIfMade());
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<CoachWindow*>(w));

        // The landing hole makes the jump, as with the coach open.
        clickHoles(board, {QStringLiteral("D4")});
        QVERIFY(!board.game().shownHint());
        QCOMPARE(board.game().history().done().size(), 1u);
        QVERIFY(!folder.forms().coachIfMade());
    }

    void theGameListTakesTheBoardToAnyPointAndKeepsTheRestForRedo() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        play(board, kShortGame.mid(0, 6));
        QTRY_COMPARE(listed(coach), (QStringList{"Start", "1. B2-D4", "2. E4-C4", "3. G2-E4"}));
        auto* list = coach.findChild<QListWidget*>(QStringLiteral("gameList"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(holeState(board, "B2"), QStringLiteral("Empty"));
        QCOMPARE(holeState(board, "E4"), QStringLiteral("Peg"));
        QCOMPARE(board.game().history().done().size(), 1u);
        QTRY_COMPARE(list->currentRow(), 1);
        QCOMPARE(listed(coach).size(), 4);  // the rest stays listed, for redo
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(3)).center());
        QCOMPARE(holeState(board, "F2"), QStringLiteral("Empty"));
        QCOMPARE(board.game().history().done().size(), 3u);
    }

    // The coach keeps one width whatever its lines say: a goal's longer line and a finished
    // game's lines come whole, and nothing moves under the pointer.
    void theCoachKeepsItsWidthWhateverItsLinesSay() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        figures(coach);
        const QRect place = coach.frameGeometry();
        const auto linesWhole = [&] {
            for (QLabel* label : coach.findChildren<QLabel*>()) {
                if (!label->isVisible()) continue;
                const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                                   : label->sizeHint().width() > label->width();
                if (cut) {
                    qWarning("cut: %s", qPrintable(label->text()));
                    return false;
                }
            }
            return true;
        };
        QVERIFY(linesWhole());
        auto* list = coach.findChild<QListWidget*>(QStringLiteral("gameList"));

        // Three pegs and one peg anywhere as the goal: one jump and the game is over with two.
        analysis::Problem stuck;
        stuck.id = "own";
        stuck.name = "Your problem";
        stuck.start = analysis::parsePosition("  .../  .../......./..oo..o/......./  .../  ...").position;
        stuck.goal = analysis::Goal::anywhere();
        board.playProblem(stuck);
        // The goal's line is the one longer than the coach is wide: it wraps, within room kept
        // for it whatever its figure says, so the list below it stays where it is.
        QTRY_COMPARE(figures(coach).at(2), QStringLiteral("Goal: one peg anywhere — no longer possible"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(coach.frameGeometry(), place);
        QVERIFY(linesWhole());
        auto* goal = coach.findChild<QLabel*>(QStringLiteral("centre"));
        QVERIFY(goal->minimumHeight() >= 2 * goal->fontMetrics().lineSpacing());
        const QRect listPlace = list->geometry();

        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        play(board, {"C4", "E4"});
        QTRY_COMPARE(boxes.seen().size(), 1);
        QTRY_COMPARE(figures(coach).at(4), QStringLiteral("Finished with 2 pegs"));
        QCOMPARE(figures(coach).at(2), QStringLiteral("Goal: one peg anywhere — no longer possible"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(coach.frameGeometry(), place);
        QVERIFY(linesWhole());
        QCOMPARE(list->geometry(), listPlace);
    }

    void copyGameGivesTextTheAnalysisReadsBack() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        play(board, kThirteen);
        coach.findChild<QPushButton*>(QStringLiteral("copyGame"))->click();
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY(text.startsWith(QStringLiteral("   1. D2-D4\n   2. D5-D3\n")));
        const analysis::ParsedGame game = analysis::parseGame(text.toStdString());
        QVERIFY2(game.ok, game.error.c_str());
        QCOMPARE(game.jumps, board.game().history().done());
        QCOMPARE(game.position, board.game().pegs());
    }

    void showASolutionFillsRedoWithAWayToOnePegInTheCentre() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        play(board, {"D2", "D4", "D5", "D3"});
        coach.findChild<QPushButton*>(QStringLiteral("showSolution"))->click();
        QVERIFY(QTest::qWaitFor([&] { return board.game().history().canRedo(); }, 60000));
        QCOMPARE(board.game().history().redoLine().size(), 29u);
        QTRY_COMPARE(listed(coach).size(), 1 + 2 + 29);
        BoxAnswerer answerer;
        answerer.then(BoxAnswerer::typeAndOk(QStringLiteral("Solved")));
        QPointer<frmBoard1> window(&board);
        for (int i = 0; i < 29 && window; ++i) key(board, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([&] { return !answerer.seen().isEmpty(); }, 5000));
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>("Solved Scored %~%1\r\n"));
    }

    // Jumps and undos while the engine is deep in a long search: each is handled at once (the
    // pegs left are shown before any answer; the figures that need the engine show "…" until
    // it answers), the long search is given up at the first jump rather than finished, the
    // figures shown are always the board's, and the last answer is about the last position.
    void theCoachNeverWaitsAndDropsAnswersAboutOldPositions() {
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        QCOMPARE(figures(coach).first(), QStringLiteral("Pegs left: 32"));
        CoachEngine& engine = folder.forms().coachEngine();
        QSignalSpy answers(&engine, &CoachEngine::figuresReady);
        keepBusy(engine, answers);

        answers.clear();
        const auto handledAtOnce = [&](int pegs) {
            // Shown as soon as the coach has had its turn after the board's change.
            QTRY_COMPARE(coach.findChild<QLabel*>("pegsLeft")->text(), QStringLiteral("Pegs left: %1").arg(pegs));
            QVERIFY(coach.findChild<QLabel*>("centre")->text().startsWith(QStringLiteral("One peg in the centre: ")));
        };
        for (int i = 0; i + 1 < kShortGame.size() - 2; i += 2) {
            play(board, {kShortGame[i], kShortGame[i + 1]});
            handledAtOnce(31 - i / 2);
        }
        for (int i = 0; i < 4; ++i) {
            key(board, Qt::Key_Z, Qt::ControlModifier);
            handledAtOnce(28 + i);
        }
        QCOMPARE(figures(coach), (QStringList{"Pegs left: 31", "Jumps possible now: 3",
                                              "One peg in the centre: still possible", "One peg anywhere: still possible",
                                              "Best finish from here: 1 peg", "Jumps that keep a one-peg finish: 3 of 3"}));
        const std::uint64_t last = board.game().pegs();
        QTRY_VERIFY(!answers.isEmpty() && answers.last().at(0).value<std::uint64_t>() == last);
        for (const QList<QVariant>& answer : answers)
            if (answer.at(0).value<std::uint64_t>() == kLongSearch)
                QVERIFY2(!answer.at(1).value<analysis::CoachFigures>().bestFinish, "the long search went on to its end");
    }

    // The engine on its own: while it is deep in a long search, eight newer positions are asked
    // for. The search for the old one stops at its next answer, and the asks wait in the queue,
    // where each drops the one before: only the last position is answered.
    void aNewPositionCancelsTheSearchForTheOldOne() {
        CoachEngine engine;
        QSignalSpy answers(&engine, &CoachEngine::figuresReady);
        keepBusy(engine, answers);

        std::uint64_t p = analysis::afterJump(brix::startingPegs(), analysis::possibleJumps(brix::startingPegs())[0]);
        std::vector<std::uint64_t> asked;
        for (int i = 0; i < 8; ++i) {
            engine.askFigures(p);
            asked.push_back(p);
            p = analysis::afterJump(p, analysis::possibleJumps(p).back());
        }
        const auto answeredInFull = [&] {
            return !answers.isEmpty() && answers.last().at(0).value<std::uint64_t>() == asked.back() &&
                   answers.last().at(1).value<analysis::CoachFigures>().jumpsKeepingOne.has_value();
        };
        QVERIFY(QTest::qWaitFor(answeredInFull, 120000));
        for (const QList<QVariant>& answer : answers) {
            const auto about = answer.at(0).value<std::uint64_t>();
            // The old search's next answer was never sent.
            if (about == kLongSearch) QVERIFY(!answer.at(1).value<analysis::CoachFigures>().bestFinish);
            else QCOMPARE(about, asked.back());
        }
    }

    // Under a translation that marks every text, the coach says nothing unmarked: its figures,
    // a problem's goal, the game list and its marks, the hint's and the solution's notes.
    void everyTextThePlayerMeetsGoesThroughTranslation() {
        test::MarkingTranslator marking;
        const auto noteSays = [](CoachWindow& coach, const QString& part) {
            auto* note = coach.findChild<QLabel*>(QStringLiteral("note"));
            return QTest::qWaitFor([&] { return note->isVisible() && note->text().contains(part); }, 60000);
        };
        {
            ProgramFolder folder;
            frmBoard1& board = startCleanGame(folder);
            CoachWindow& coach = openCoach(folder, board);
            figures(coach);
            BRIX_VERIFY_ALL_MARKED(coach);
            // A problem's goal, and a solution to the peg in its hole.
            board.playProblem(*analysis::findProblem("vacancy-E3-E6"));
            QTRY_VERIFY(figures(coach).at(2).contains(QStringLiteral("E6")));
            BRIX_VERIFY_ALL_MARKED(coach);
            coach.findChild<QPushButton*>(QStringLiteral("showSolution"))->click();
            QVERIFY(noteSays(coach, QStringLiteral("is ready")));
            QVERIFY(coach.findChild<QLabel*>(QStringLiteral("note"))->text().contains(QStringLiteral("E6")));
            BRIX_VERIFY_ALL_MARKED(coach);
        }
        ProgramFolder folder;
        frmBoard1& board = startCleanGame(folder);
        CoachWindow& coach = openCoach(folder, board);
        // A game that has lost both finishes: its marks in the list, a hint to the fewest pegs,
        // and the best line there.
        play(board, kThirteen);
        figures(coach);
        auto* list = coach.findChild<QListWidget*>(QStringLiteral("gameList"));
        QVERIFY(QTest::qWaitFor([&] {
            for (int i = 0; i < list->count(); ++i)
                if (!list->item(i)->data(CoachWindow::kMarkRole).toString().isEmpty()) return true;
            return false;
        }, 60000));
        BRIX_VERIFY_ALL_MARKED(coach);
        key(board, Qt::Key_H);
        QVERIFY(noteSays(coach, QStringLiteral("Hint")));
        BRIX_VERIFY_ALL_MARKED(coach);
        coach.findChild<QPushButton*>(QStringLiteral("showSolution"))->click();
        QVERIFY(noteSays(coach, QStringLiteral("is ready")));
        BRIX_VERIFY_ALL_MARKED(coach);
    }
};

QTEST_MAIN(CoachTest)
#include "coach_test.moc"
