// SPDX-License-Identifier: GPL-3.0-or-later
// A problem's progress as the player meets it on either board: the goal ringed and named on the board, solved with or without help and the best line kept, the next unsolved problem offered, and the coach's marks on a problem's game.
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <chrono>
#include <functional>

#include "analysis/goal.h"
#include "analysis/problems.h"
#include "tests/support/window_test_support.h"
#include "tests/windows/problems/problem_fixture.h"
#include "journal/journal.h"
#include "journal/store.h"
#include "windows/coach/coach_window.h"
#include "windows/controls/pictures.h"
#include "windows/problems/problems_window.h"

using namespace brix;
using namespace brix::test;

namespace {

QTreeWidget* problemList(ProgramFolder& folder) {
    return folder.forms().problems().findChild<QTreeWidget*>(QStringLiteral("problemList"));
}

// Every line from the start to the goal (a small problem's: Plus has a handful).
std::vector<std::vector<int>> everySolution(analysis::Pegs start, analysis::Goal goal) {
    std::vector<std::vector<int>> out;
    std::vector<int> line;
    std::function<void(analysis::Pegs)> walk = [&](analysis::Pegs p) {
        if (goal.reachedBy(p)) out.push_back(line);
        for (const int id : analysis::possibleJumps(p)) {
            line.push_back(id);
            walk(analysis::afterJump(p, id));
            line.pop_back();
        }
    };
    walk(start);
    return out;
}

std::vector<journal::SolvedProblem> solvedInJournal(ProgramFolder& folder) {
    if (!folder.forms().journal()->flush(std::chrono::seconds(10))) qFatal("the journal did not write");
    std::vector<journal::SolvedProblem> solved;
    if (journal::readSolvedProblems(journal::journalPath(folder.path()), solved)) qFatal("the journal cannot be read");
    return solved;
}

// The colour of the goal's ring, allowing for the edge's blending.
bool isRing(QColor c) {
    return std::abs(c.red() - kGoalRingColour.red()) < 40 && std::abs(c.green() - kGoalRingColour.green()) < 40 &&
           std::abs(c.blue() - kGoalRingColour.blue()) < 40;
}

}  // namespace

class ProblemProgressTest : public QObject {
    Q_OBJECT
private slots:
    // While a problem is played its goal hole is ringed in the board's own picture and a label
    // names the problem and its goal; a click on the goal hole still reaches the hole; back to
    // the standard game, the board is pixel for pixel as it was before.
    void theGoalIsRingedAndNamedOnEachBoardWhileAProblemIsPlayed_data() { addBothBoards(); }
    void theGoalIsRingedAndNamedOnEachBoardWhileAProblemIsPlayed() {
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        BoardWindow& standard = openBoard(folder, kind);
        QVERIFY(!standard.goalMark() || !standard.goalMark()->isVisible());
        QVERIFY(!standard.findChild<QLabel*>(QStringLiteral("problemLabel")));
        QTRY_VERIFY(boardAtRest(standard));
        const QImage designed = standard.grab().toImage();

        const analysis::Problem& problem = shipped("vacancy-E3-E6");
        BoardWindow& board = openProblem(folder, standard, kind, problem);
        QWidget* ring = board.findChild<QWidget*>(QStringLiteral("goalMark"));
        QVERIFY(ring && ring->isVisible());
        QWidget* goalHole = board.holeControl(problem.goal.hole);
        QCOMPARE(ring->geometry().center(), goalHole->geometry().center());
        QVERIFY(ring->geometry().contains(goalHole->geometry()));

        // In the board's picture: the ring's colour just outside the hole's picture on each side,
        // and none of it at another hole.
        const QImage shown = board.grab().toImage();
        const QRect goalPlace = goalHole->geometry();
        const int dpr = qRound(board.devicePixelRatioF());
        const auto at = [&](QPoint p) { return shown.pixelColor(p * dpr); };
        const QPoint left(goalPlace.left() - 2, goalPlace.center().y());
        QVERIFY2(isRing(at(left)), qPrintable(at(left).name()));
        QVERIFY(isRing(at({goalPlace.right() + 2, goalPlace.center().y()})));
        QVERIFY(isRing(at({goalPlace.center().x(), goalPlace.top() - 2})));
        QVERIFY(isRing(at({goalPlace.center().x(), goalPlace.bottom() + 2})));
        const QRect other = board.holeControl(hole(QStringLiteral("E3")))->geometry();
        QVERIFY(!isRing(at({other.left() - 2, other.center().y()})));

        // A click at the goal hole's place goes through the ring to the hole, and one on the
        // ring itself to whatever lies under it.
        QCOMPARE(board.childAt(goalPlace.center()), goalHole);
        QVERIFY(board.childAt(left) != ring);

        // The label names the problem and its goal, whole, on the window and clear of the holes.
        auto* label = board.findChild<QLabel*>(QStringLiteral("problemLabel"));
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("E3 to E6 · Goal: one peg in E6"));
        QVERIFY(board.rect().contains(label->geometry()));
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        for (Hole h = 0; h < kHoleCount; ++h) QVERIFY(!label->geometry().intersects(board.holeControl(h)->geometry()));
        for (const char* control : {"Count_text", "Command1", "TransPicBox3", "TransPicBox4", "TransPicBox5"}) {
            QWidget* w = board.findChild<QWidget*>(QString::fromLatin1(control), Qt::FindDirectChildrenOnly);
            if (w && w->isVisible()) QVERIFY2(!label->geometry().intersects(w->geometry()), control);
        }

        // Another problem moves the ring to its goal; one peg anywhere has no hole to ring.
        analysis::Problem anywhere = shipped("shape-plus");
        anywhere.goal = analysis::Goal::anywhere();
        board.playProblem(anywhere);
        QVERIFY(!ring->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Plus · Goal: one peg anywhere"));
        board.playProblem(shipped("shape-plus"));
        QVERIFY(ring->isVisible());
        QCOMPARE(ring->geometry().center(), board.holeControl(centreHole())->geometry().center());

        // The standard game again: nothing of the problem shows.
        board.writeStartingLayout();
        QVERIFY(!ring->isVisible());
        QVERIFY(!label->isVisible());
        QTRY_VERIFY(boardAtRest(board));
        const QImage after = board.grab().toImage();
        QCOMPARE(after, designed);
    }

    // Solved with the coach's solution replayed, the problem is marked lighter as solved with
    // help; solved by the player it gets the full mark; the journal keeps the best line (the
    // fewest moves), and a worse solve later changes nothing.
    void helpIsMarkedAndTheBestLineIsKept_data() { addBothBoards(); }
    void helpIsMarkedAndTheBestLineIsKept() {
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        folder.forms().keepJournalIn(journal::journalPath(folder.path()));
        const analysis::Problem& plus = shipped("shape-plus");
        std::vector<std::vector<int>> lines = everySolution(plus.start, plus.goal);
        std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
            return analysis::moveCount(a) < analysis::moveCount(b);
        });
        const std::vector<int> fewest = lines.front();
        const std::vector<int> most = lines.back();
        QVERIFY(analysis::moveCount(fewest) < analysis::moveCount(most));
        BoardWindow& board = openProblem(folder, openBoard(folder, kind), kind, plus);
        BoxAnswerer boxes;

        // The coach's solution, stepped through with redo.
        pressKey(board, Qt::Key_C);
        CoachWindow* coach = folder.forms().coachIfMade();
        QVERIFY(coach);
        QTRY_VERIFY(coach->isVisible());
        QTest::mouseClick(coach->findChild<QPushButton*>(QStringLiteral("showSolution")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(board.session().help().solutionShown, 30000);
        boxes.then(BoxAnswerer::press(QMessageBox::Close));
        for (int i = 0; i < 8; ++i) QVERIFY(board.redo());
        QTRY_COMPARE(boxes.seen().size(), 1);
        QTreeWidget* list = problemList(folder);
        QTreeWidgetItem* row = itemOf(list, QStringLiteral("Plus"));
        QCOMPARE(row->text(3), QStringLiteral("✓ With help"));
        QCOMPARE(row->foreground(3).color(), list->palette().color(QPalette::Disabled, QPalette::Text));
        std::vector<journal::SolvedProblem> solved = solvedInJournal(folder);
        QCOMPARE(solved.size(), std::size_t{1});
        QVERIFY(solved[0].helped);
        const std::int64_t firstSolved = solved[0].solvedAt;

        // Solved without help, along the line of the most moves: the full mark and that line.
        // The help of the solution stays with this game, so the player starts it afresh.
        board.playProblem(plus);
        boxes.then(BoxAnswerer::press(QMessageBox::Close));
        play(board, most);
        QTRY_COMPARE(boxes.seen().size(), 2);
        row = itemOf(list, QStringLiteral("Plus"));
        QCOMPARE(row->text(3), QStringLiteral("✓ Solved"));
        QCOMPARE(row->text(4), QString::number(analysis::moveCount(most)));
        solved = solvedInJournal(folder);
        QVERIFY(!solved[0].helped);
        QCOMPARE(solved[0].line, most);
        QCOMPARE(solved[0].solvedAt, firstSolved);  // when it was first solved

        // Fewer moves replace it; more moves, or help, later on do not.
        board.playProblem(plus);
        boxes.then(BoxAnswerer::press(QMessageBox::Close));
        play(board, fewest);
        QTRY_COMPARE(boxes.seen().size(), 3);
        board.playProblem(plus);
        boxes.then(BoxAnswerer::press(QMessageBox::Close));
        play(board, most);
        QTRY_COMPARE(boxes.seen().size(), 4);
        board.playProblem(plus);
        board.solutionShown();
        boxes.then(BoxAnswerer::press(QMessageBox::Close));
        play(board, fewest);
        QTRY_COMPARE(boxes.seen().size(), 5);
        row = itemOf(list, QStringLiteral("Plus"));
        QCOMPARE(row->text(3), QStringLiteral("✓ Solved"));
        QCOMPARE(row->text(4), QString::number(analysis::moveCount(fewest)));
        solved = solvedInJournal(folder);
        QCOMPARE(solved[0].line, fewest);
        QVERIFY(!solved[0].helped);

        // A program started afresh reads the same marks back, and the level counts it.
        Forms restarted(folder.path());
        restarted.keepJournalIn(journal::journalPath(folder.path()));
        restarted.showProblems();
        QTreeWidget* fresh = restarted.problemsIfMade()->findChild<QTreeWidget*>(QStringLiteral("problemList"));
        QCOMPARE(itemOf(fresh, QStringLiteral("Plus"))->text(3), QStringLiteral("✓ Solved"));
        QCOMPARE(itemOf(fresh, QStringLiteral("Plus"))->text(4), QString::number(analysis::moveCount(fewest)));
        QCOMPARE(fresh->topLevelItem(0)->text(3), QStringLiteral("1 of %1 solved").arg(fresh->topLevelItem(0)->childCount()));
    }

    // After a solve the box offers the next problem of the level the player has not solved,
    // passing over those solved already; its button plays it on the same board.
    void theSolvedBoxOffersTheNextUnsolvedProblemOfTheLevel_data() { addBothBoards(); }
    void theSolvedBoxOffersTheNextUnsolvedProblemOfTheLevel() {
        QFETCH(BoardKind, kind);
        ProgramFolder folder;
        prepareBothBoards(folder);
        const std::filesystem::path file = journal::journalPath(folder.path());
        folder.forms().keepJournalIn(file);
        // Fireplace, the next in the list after Plus, was solved in an earlier session.
        const analysis::Problem& fireplace = shipped("shape-fireplace");
        folder.forms().journal()->markSolved(fireplace.id, analysis::GoalSolver(fireplace.goal).line(fireplace.start));
        QVERIFY(folder.forms().journal()->flush(std::chrono::seconds(10)));

        const analysis::Problem& plus = shipped("shape-plus");
        BoardWindow& board = openProblem(folder, openBoard(folder, kind), kind, plus);
        const analysis::Problem& arrow = shipped("shape-arrow");
        BoxAnswerer boxes;
        QPointer<QPushButton> offered;
        boxes.then(BoxAnswerer::checkThen(
            [&](QWidget* box) { offered = box->findChild<QPushButton*>(QStringLiteral("playNextProblem")); },
            [](QWidget* box) { box->findChild<QPushButton*>(QStringLiteral("playNextProblem"))->click(); }));
        play(board, analysis::GoalSolver(plus.goal).line(plus.start));
        QTRY_COMPARE(boxes.seen().size(), 1);
        const SeenBox& box = boxes.seen().first();
        QCOMPARE(box.title, QStringLiteral("Solved"));
        QCOMPARE(box.text, QStringLiteral("Solved: Plus, one peg in D4 in 8 jumps. Next unsolved problem: Arrow."));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Close));
        QCOMPARE(box.parent, &board);
        QTRY_VERIFY(board.problem() && board.problem()->id == arrow.id);
        QCOMPARE(board.game().pegs(), arrow.start);
        QCOMPARE(board.windowTitle(), problemWindowTitle(arrow));
        QCOMPARE(board.findChild<QLabel*>(QStringLiteral("problemLabel"))->text(), QStringLiteral("Arrow · Goal: one peg in D4"));
        QVERIFY(board.isVisible());

        // With every other problem of the level solved, the box offers none.
        std::map<std::string, ProblemRecord> records;
        for (const analysis::Problem& p : analysis::shippedProblems())
            if (p.difficulty == arrow.difficulty && p.id != arrow.id) records[p.id] = ProblemRecord{true, 3};
        folder.forms().problems().setRecords(records);
        boxes.then(BoxAnswerer::press(QMessageBox::Ok));
        play(board, analysis::GoalSolver(arrow.goal).line(arrow.start));
        QTRY_COMPARE(boxes.seen().size(), 2);
        QCOMPARE(boxes.seen().last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!boxes.seen().last().text.contains(QStringLiteral("Next")));
    }

    // The coach marks where a problem's game lost its goal, and later its last one-peg finish,
    // in words about the goal; a click on the mark takes the board back to before that jump.
    void theCoachMarksWhereAProblemsGoalWasLost() {
        ProgramFolder folder;
        prepareBothBoards(folder);
        // Plus, to a goal where some first jump loses the goal but keeps a one-peg finish.
        const analysis::Problem& plus = shipped("shape-plus");
        analysis::Problem problem = plus;
        int losing = -1;
        for (Hole g = 0; g < kHoleCount && losing < 0; ++g) {
            analysis::GoalSolver goal(analysis::Goal::in(g));
            analysis::GoalSolver anywhere(analysis::Goal::anywhere());
            if (!goal.canReach(plus.start).value_or(false)) continue;
            for (const int id : analysis::possibleJumps(plus.start)) {
                const analysis::Pegs after = analysis::afterJump(plus.start, id);
                if (!goal.canReach(after).value_or(true) && anywhere.canReach(after).value_or(false)) {
                    problem.goal = analysis::Goal::in(g);
                    losing = id;
                    break;
                }
            }
        }
        QVERIFY(losing >= 0);
        BoardWindow& board = openBoard(folder, BoardKind::Clean);
        board.playProblem(problem);
        pressKey(board, Qt::Key_C);
        CoachWindow* coach = folder.forms().coachIfMade();
        QVERIFY(coach);
        QTRY_VERIFY(coach->isVisible());
        const QString goalSaid = QString::fromStdString(analysis::goalText(problem.goal));
        QTRY_COMPARE(coach->findChild<QLabel*>(QStringLiteral("centre"))->text(),
                     QStringLiteral("Goal: %1 — still possible").arg(goalSaid));

        // The losing jump, then on along a line that keeps a one-peg finish for one more jump.
        play(board, {losing});
        analysis::GoalSolver anywhere(analysis::Goal::anywhere());
        const analysis::Pegs after = analysis::afterJump(problem.start, losing);
        const int keeping = *anywhere.keepingJump(after);
        play(board, {keeping});
        auto* list = coach->findChild<QListWidget*>(QStringLiteral("gameList"));
        const auto markRow = [&](const QString& kind) {
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->data(CoachWindow::kMarkRole).toString() == kind) return i;
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(markRow(QStringLiteral("goalLost")) >= 0, 30000);
        const int row = markRow(QStringLiteral("goalLost"));
        QCOMPARE(row, 2);  // below the first jump
        QCOMPARE(list->item(row)->text(), QStringLiteral("    ↑ the goal was lost here"));
        QCOMPARE(markRow(QStringLiteral("centreLost")), -1);
        QCOMPARE(markRow(QStringLiteral("onePegLost")), -1);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
        QTRY_COMPARE(board.game().history().done().size(), std::size_t{0});
        QCOMPARE(board.game().pegs(), problem.start);
        QVERIFY(board.problem().has_value());
    }
};

QTEST_MAIN(ProblemProgressTest)
#include "problem_progress_test.moc"
