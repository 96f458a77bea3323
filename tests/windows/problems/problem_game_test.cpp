// SPDX-License-Identifier: GPL-3.0-or-later
// A problem played on either board as the player meets it: opened from the problems window, its start and title, its own end boxes, the journal's mark, the record left alone, the hint and coach after its goal.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <chrono>

#include "tests/support/window_test_support.h"
#include "tests/windows/problems/problem_fixture.h"
#include "analysis/game_text.h"
#include "analysis/goal.h"
#include "analysis/position_text.h"
#include "analysis/problems.h"
#include "journal/journal.h"
#include "journal/store.h"
#include "windows/coach/coach_window.h"
#include "windows/problems/problems_window.h"

using namespace brix;
using namespace brix::test;

namespace {

const QByteArray kRecord("Nobody Scored %~%32\r\n");

// A line from the problem's start that throws its goal away with the first jump and then plays
// on until no jump is left.
std::vector<int> losingLine(const analysis::Problem& problem) {
    analysis::GoalSolver solver(problem.goal);
    const std::vector<int> keeping = *solver.keepingJumps(problem.start);
    std::vector<int> line;
    analysis::Pegs p = problem.start;
    for (const int id : analysis::possibleJumps(p))
        if (std::find(keeping.begin(), keeping.end(), id) == keeping.end()) {
            line.push_back(id);
            p = analysis::afterJump(p, id);
            break;
        }
    if (line.empty()) qFatal("every first jump of %s keeps its goal", problem.id.c_str());
    for (std::vector<int> jumps; !(jumps = analysis::possibleJumps(p)).empty(); p = analysis::afterJump(p, jumps[0]))
        line.push_back(jumps[0]);
    return line;
}

}  // namespace

class ProblemGameTest : public QObject {
    Q_OBJECT
private slots:
    void aProblemOpensOnEachBoardWithItsStartAndTitle_data() { addBothBoards(); }
    void aProblemOpensOnEachBoardWithItsStartAndTitle() {
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoardWindow& standard = openBoard(folder, kind);
        const QString designedTitle = standard.windowTitle();
        const analysis::Problem& plus = shipped("shape-plus");
        BoardWindow& board = openProblem(folder, standard, kind, plus);
        QCOMPARE(&board, &standard);  // the same kind of board, now with the problem
        QCOMPARE(board.windowTitle(), QStringLiteral("Brix Problem: Plus, 9 pegs to one peg in D4"));
        QCOMPARE(board.game().pegs(), plus.start);
        QCOMPARE(board.countText(), std::string("9"));
        QVERIFY(!folder.forms().menu().isVisible());

        // Undo and restart go back to the problem's start, never to the standard one.
        const std::vector<int> line = *analysis::GoalSolver(plus.goal).keepingJumps(plus.start);
        play(board, {line[0]});
        QVERIFY(board.game().pegs() != plus.start);
        QVERIFY(board.undo());
        QCOMPARE(board.game().pegs(), plus.start);
        QVERIFY(!board.undo());
        play(board, {line[0]});
        QVERIFY(board.restart());
        QCOMPARE(board.game().pegs(), plus.start);

        // Back to the standard game: the designed title and the standard start.
        board.writeStartingLayout();
        QCOMPARE(board.windowTitle(), designedTitle);
        QCOMPARE(board.game().pegs(), brix::startingPegs());
        QVERIFY(!board.problem());
    }

    // Played along the engine's line, the problem reaches its goal: our own box says so, the
    // board stays open, the journal keeps the mark (read back by a window made afresh, as after a
    // restart), and the record file is not touched.
    void reachingTheGoalSaysSolvedAndMarksItInTheJournal_data() { addBothBoards(); }
    void reachingTheGoalSaysSolvedAndMarksItInTheJournal() {
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        const std::filesystem::path journalFile = journal::journalPath(folder.path());
        folder.forms().keepJournalIn(journalFile);
        const analysis::Problem& plus = shipped("shape-plus");
        BoardWindow& board = openProblem(folder, openBoard(folder, kind), kind, plus);

        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        const std::vector<int> line = analysis::GoalSolver(plus.goal).line(plus.start);
        QCOMPARE(line.size(), std::size_t{8});
        play(board, line);
        QTRY_COMPARE(boxes.seen().size(), 1);
        const SeenBox& box = boxes.seen().first();
        QCOMPARE(box.kind, QStringLiteral("message"));
        QCOMPARE(box.title, QStringLiteral("Solved"));
        // Fireplace, the next of its level, unsolved: the box offers it (closed here).
        QCOMPARE(box.text, QStringLiteral("Solved: Plus, one peg in D4 in 8 jumps. Next unsolved problem: Fireplace."));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Close));
        QCOMPARE(box.parent, &board);
        QTRY_VERIFY(boardAtRest(board));
        QCOMPARE(boxes.seen().size(), 1);  // one box for one end, however often the scan ticks
        QVERIFY(board.isVisible());
        QVERIFY(!folder.forms().menu().isVisible());
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>(kRecord));

        // The window that is open shows the mark at once.
        ProblemsWindow* window = folder.forms().problemsIfMade();
        auto* list = window->findChild<QTreeWidget*>(QStringLiteral("problemList"));
        QCOMPARE(itemOf(list, QStringLiteral("Plus"))->text(3), QStringLiteral("✓ Solved"));
        QCOMPARE(itemOf(list, QStringLiteral("Plus"))->text(4), QString::number(analysis::moveCount(line)));

        // The journal wrote it; a program started afresh reads it back.
        QVERIFY(folder.forms().journal()->flush(std::chrono::seconds(10)));
        Forms restarted(folder.path());
        restarted.keepJournalIn(journalFile);
        restarted.showProblems();
        auto* freshList = restarted.problemsIfMade()->findChild<QTreeWidget*>(QStringLiteral("problemList"));
        QCOMPARE(itemOf(freshList, QStringLiteral("Plus"))->text(3), QStringLiteral("✓ Solved"));
        QCOMPARE(itemOf(freshList, QStringLiteral("Plus"))->text(4), QString::number(analysis::moveCount(line)));
        // No game of the journal's: the problem was not recorded as one.
        journal::Store store(journalFile, journal::Store::Options{std::chrono::milliseconds(250), true});
        QVERIFY(!store.open());
        std::vector<journal::GameSummary> games;
        QVERIFY(!store.readSummaries(games));
        QVERIFY(games.empty());
        QVERIFY(itemOf(freshList, QStringLiteral("Cross"))->text(3).isEmpty());
    }

    // No jump left short of the goal: our own box, the board open for an undo, and no game end.
    void runningOutOfJumpsSaysSoAndLeavesTheRecordAlone_data() { addBothBoards(); }
    void runningOutOfJumpsSaysSoAndLeavesTheRecordAlone() {
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        const analysis::Problem& cross = shipped("shape-cross");
        BoardWindow& board = openProblem(folder, openBoard(folder, kind), kind, cross);
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        const std::vector<int> line = losingLine(cross);
        play(board, line);
        QTRY_COMPARE(boxes.seen().size(), 1);
        const SeenBox& box = boxes.seen().first();
        const int left = analysis::pegCount(board.game().pegs());
        QCOMPARE(box.title, QStringLiteral("No Jump Left"));
        QCOMPARE(box.text, QStringLiteral("No jump is left, with %1 pegs on the board: the goal, one peg in D4, was not "
                                          "reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.")
                               .arg(left));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QTRY_VERIFY(boardAtRest(board));
        QCOMPARE(boxes.seen().size(), 1);
        QVERIFY(board.isVisible());
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>(kRecord));

        // The player undoes and plays the same last jump again: the end is told again.
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        QVERIFY(board.undo());
        play(board, {line.back()});
        QTRY_COMPARE(boxes.seen().size(), 2);
        QCOMPARE(boxes.seen().last().title, QStringLiteral("No Jump Left"));
        QCOMPARE(folder.bestScore(), std::optional<QByteArray>(kRecord));
    }

    // A position the standard start cannot reach, with a goal other than the centre: H shows a
    // jump that keeps the problem's goal, and the coach's figure is about that goal.
    void theHintAndTheCoachFollowTheProblemsGoal() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        const analysis::Problem& problem = shipped("vacancy-E3-E6");
        BoardWindow& board = openProblem(folder, openBoard(folder, BoardKind::Clean), BoardKind::Clean, problem);
        analysis::GoalSolver solver(problem.goal);
        analysis::Pegs p = problem.start;
        for (int i = 0; i < 25; ++i) {
            pressKey(board, Qt::Key_H);
            QTRY_VERIFY(board.game().shownHint().has_value());
            const int id = *board.game().shownHint();
            const std::vector<int> keeping = *solver.keepingJumps(p);
            QVERIFY2(std::find(keeping.begin(), keeping.end(), id) != keeping.end(), analysis::jumpText(id).c_str());
            board.pressHole(allMoves()[static_cast<std::size_t>(id)].to);  // the hint picked its peg up
            p = analysis::afterJump(p, id);
            QCOMPARE(board.game().pegs(), p);
        }

        pressKey(board, Qt::Key_C);
        CoachWindow* coach = folder.forms().coachIfMade();
        QVERIFY(coach);
        QTRY_VERIFY(coach->isVisible());
        QTRY_COMPARE(coach->findChild<QLabel*>(QStringLiteral("centre"))->text(),
                     QStringLiteral("Goal: one peg in E6 — still possible"));
        // A jump that loses the goal: the coach says so.
        const std::vector<int> keeping = *solver.keepingJumps(p);
        for (const int id : analysis::possibleJumps(p))
            if (std::find(keeping.begin(), keeping.end(), id) == keeping.end()) {
                play(board, {id});
                break;
            }
        QTRY_COMPARE(coach->findChild<QLabel*>(QStringLiteral("centre"))->text(),
                     QStringLiteral("Goal: one peg in E6 — no longer possible"));
    }

    // P and the right-click menus of both boards and of the menu window offer the problems.
    void theRightClickMenusOfferTheProblems() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        const auto entry = [](QWidget* owner, const char* menuName) -> QAction* {
            QMenu* menu = nullptr;
            if (!QTest::qWaitFor([&] { return (menu = owner->findChild<QMenu*>(QString::fromLatin1(menuName))); }))
                return nullptr;
            QAction* action = menu->findChild<QAction*>(QStringLiteral("actionProblems"));
            menu->close();
            return action;
        };
        frmMenu& menu = folder.startMenu();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        emit menu.customContextMenuRequested(QPoint(10, 10));
        QAction* fromMenu = entry(&menu, "menuWindowMenu");
        QVERIFY(fromMenu);
        QCOMPARE(fromMenu->text(), QStringLiteral("Problems"));
        fromMenu->trigger();
        QVERIFY(folder.forms().problemsIfMade());
        QTRY_VERIFY(folder.forms().problemsIfMade()->isVisible());
        folder.forms().problemsIfMade()->close();

        BoardWindow& board = openBoard(folder, BoardKind::Clean);
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), board.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&board, &click);
        QAction* fromBoard = entry(&board, "boardMenu");
        QVERIFY(fromBoard);
        QCOMPARE(fromBoard->text(), QStringLiteral("Problems\tP"));
        fromBoard->trigger();
        QTRY_VERIFY(folder.forms().problemsIfMade()->isVisible());
    }

    // One board at a time: a problem opened on the other kind of board closes the open one first,
    // and its game is kept in the journal as it stood. Closing the problem's board then brings
    // the menu back, with no board left playing behind it.
    void aProblemOnTheOtherBoardClosesTheOpenOneFirst_data() { addBothBoards(); }
    void aProblemOnTheOtherBoardClosesTheOpenOneFirst() {
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        const std::filesystem::path journalFile = journal::journalPath(folder.path());
        folder.forms().keepJournalIn(journalFile);
        BoardWindow& first = openBoard(folder, kind);
        const analysis::Pegs afterOne = analysis::afterJump(brix::startingPegs(), analysis::possibleJumps(brix::startingPegs())[0]);
        play(first, {analysis::possibleJumps(brix::startingPegs())[0], analysis::possibleJumps(afterOne)[0]});
        QCOMPARE(first.game().history().done().size(), 2u);
        frmMenu& menu = folder.forms().menu();
        QVERIFY(QTest::qWaitFor([&] { return menu.Command4->isEnabled(); }));
        menu.SkinsList->setCurrentIndex(menu.SkinsList->findText(QStringLiteral("Wood")));

        QPointer<BoardWindow> firstBoard(&first);
        const BoardKind other = kind == BoardKind::Clean ? BoardKind::Skin : BoardKind::Clean;
        BoardWindow& board = openProblem(folder, first, other, shipped("shape-plus"));
        QTRY_VERIFY(!firstBoard);
        QCOMPARE(folder.forms().openBoards(), std::vector<BoardWindow*>{&board});
        QCOMPARE(board.game().pegs(), shipped("shape-plus").start);
        QVERIFY(!menu.isVisible());

        QVERIFY(folder.forms().journal()->flush(std::chrono::seconds(10)));
        {
            journal::Store store(journalFile, journal::Store::Options{std::chrono::milliseconds(250), true});
            QVERIFY(!store.open());
            std::vector<journal::GameSummary> games;
            QVERIFY(!store.readSummaries(games));
            QCOMPARE(games.size(), std::size_t{1});
            QCOMPARE(games[0].pegsLeft, 30);
            QVERIFY(!games[0].finished());
            QCOMPARE(games[0].board.skin, kind == BoardKind::Skin);
        }

        board.close();
        QTRY_VERIFY(menu.isVisible());
        QTRY_VERIFY(folder.forms().openBoards().empty());
    }

    // "Copy game" on a problem copies its start and goal before the jumps: the real brix-analyze
    // reads it from standard input and finds the position on the board, about the problem's goal.
    void copyGameOnAProblemIsReadByBrixAnalyze() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        const analysis::Problem& plus = shipped("shape-plus");
        BoardWindow& board = openProblem(folder, openBoard(folder, BoardKind::Clean), BoardKind::Clean, plus);
        const std::vector<int> line = analysis::GoalSolver(plus.goal).line(plus.start);
        const std::vector<int> two(line.begin(), line.begin() + 2);
        play(board, two);
        pressKey(board, Qt::Key_C);
        CoachWindow* coach = folder.forms().coachIfMade();
        QVERIFY(coach);
        QTRY_VERIFY(coach->isVisible());
        QGuiApplication::clipboard()->clear();
        coach->findChild<QPushButton*>(QStringLiteral("copyGame"))->click();
        const QString text = QGuiApplication::clipboard()->text();
        QCOMPARE(text, QString::fromStdString(analysis::gameText(plus.start, plus.goal, two)));
        QVERIFY2(text.startsWith(QStringLiteral("Start:\n  ...\n  .o.\n...o...\n.ooooo.\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nGoal: one peg in D4\n   1. ")), qPrintable(text));

        const auto analyze = [](const QStringList& args, const QByteArray& input) {
            QProcess tool;
            tool.start(QStringLiteral(BRIX_ANALYZE), args);
            if (!tool.waitForStarted(30000)) qFatal("brix-analyze did not start");
            tool.write(input);
            tool.closeWriteChannel();
            if (!tool.waitForFinished(120000)) qFatal("brix-analyze did not finish");
            return std::make_pair(tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()) +
                                                       QString::fromUtf8(tool.readAllStandardError()));
        };
        const auto [status, fromGame] = analyze({QStringLiteral("moves"), QStringLiteral("-")}, text.toUtf8());
        QVERIFY2(status == 0, qPrintable(fromGame));
        const QString position = QString::fromStdString(analysis::positionLine(board.game().pegs()));
        const auto [positionStatus, fromPosition] =
            analyze({QStringLiteral("moves"), position, QStringLiteral("--finish"), QStringLiteral("D4")}, {});
        QCOMPARE(positionStatus, 0);
        QCOMPARE(fromGame, fromPosition);
        QVERIFY2(fromGame.contains(QStringLiteral("One peg in D4")), qPrintable(fromGame));

        // Played on to its goal, the board stays open and the coach says the goal was reached.
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        play(board, std::vector<int>(line.begin() + 2, line.end()));
        QTRY_COMPARE(boxes.seen().size(), 1);
        QTRY_COMPARE(coach->findChild<QLabel*>(QStringLiteral("centre"))->text(),
                     QStringLiteral("Goal: one peg in D4 — reached"));
        QCOMPARE(coach->findChild<QLabel*>(QStringLiteral("keeping"))->text(),
                 QStringLiteral("No jump is left: the game is over."));
    }

    // A skin that cannot be read: the menu's own box, over the problems window, and no board.
    void aSkinThatCannotLoadIsSaidAndOpensNothing() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        frmMenu& menu = folder.startMenu();
        QVERIFY(QTest::qWaitFor([&] { return menu.Command4->isEnabled(); }));
        menu.SkinsList->setCurrentIndex(menu.SkinsList->findText(QStringLiteral("Wood")));
        QVERIFY(QFile::remove(folder.file(QStringLiteral("Skins/Wood/pegred.bmp"))));
        BoxAnswerer boxes;
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        folder.forms().showProblems();
        ProblemsWindow* window = folder.forms().problemsIfMade();
        window->findChild<QTreeWidget*>(QStringLiteral("problemList"))
            ->setCurrentItem(itemOf(window->findChild<QTreeWidget*>(QStringLiteral("problemList")), QStringLiteral("Plus")));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("playSkin")), Qt::LeftButton);
        QTRY_COMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen().first().title, QStringLiteral("Something Is Wrong"));
        QVERIFY(boxes.seen().first().text.startsWith(QStringLiteral("The skin 'Wood' cannot be loaded")));
        QCOMPARE(boxes.seen().first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.seen().first().parent, window);
        QVERIFY(!folder.forms().skinBoardIfOpen());
        QVERIFY(menu.isVisible());
    }
};

QTEST_MAIN(ProblemGameTest)
#include "problem_game_test.moc"
