// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's engine with a goal on every question: each answer says which goal it is about, follows that goal, and a question for a newer goal drops the older one's figures.
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include "analysis/goal.h"
#include "analysis/problems.h"
#include "windows/coach/coach_engine.h"

using namespace brix;

namespace {

using OptGoal = std::optional<analysis::Goal>;

analysis::Goal in(const char* hole) { return analysis::Goal::in(*holeFromName(hole)); }

bool keeps(analysis::Goal goal, analysis::Pegs p, int id) {
    analysis::GoalSolver solver(goal);
    return solver.canReach(analysis::afterJump(p, id)).value_or(false);
}

}  // namespace

class CoachGoalTest : public QObject {
    Q_OBJECT
private slots:
    // One position, three questions: the standard game's, and two goals that want different
    // first jumps. Each hint comes back with the goal it was asked for and keeps that goal.
    void eachHintFollowsTheGoalItWasAskedFor() {
        CoachEngine engine;
        QSignalSpy hints(&engine, &CoachEngine::hintReady);
        // From the standard start after D2-D4 a peg can still end in D1, but the jumps that keep
        // D1 are not all those that keep D4.
        const analysis::Pegs p = analysis::afterJump(brix::startingPegs(), analysis::possibleJumps(brix::startingPegs())[0]);
        const std::vector<OptGoal> goals = {std::nullopt, in("D1"), analysis::Goal::anywhere()};
        for (const OptGoal& goal : goals) engine.askHint(p, goal);
        QTRY_COMPARE(hints.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QList<QVariant>& answer = hints.at(i);
            QCOMPARE(answer.at(0).value<std::uint64_t>(), p);
            const auto goal = answer.at(2).value<OptGoal>();
            QCOMPARE(goal, goals[static_cast<std::size_t>(i)]);
            const auto hint = answer.at(1).value<std::optional<analysis::CoachHint>>();
            QVERIFY(hint);
            QCOMPARE(hint->keeps, analysis::CoachHint::Keeps::Goal);
            QVERIFY(keeps(goal.value_or(in("D4")), p, hint->jump));
        }
    }

    // A position the standard start never reaches, with a goal that cannot be met from it: the
    // figure the coach shows as the goal's says so, and the one-peg figure is still about any hole.
    void theFiguresOfAProblemPositionAreAboutItsGoal() {
        CoachEngine engine;
        QSignalSpy figures(&engine, &CoachEngine::figuresReady);
        const analysis::Problem& problem = *analysis::findProblem("vacancy-E3-E6");
        // C4 is of another class than E6's: out of reach from the start, though one peg is not.
        const OptGoal c4 = in("C4");
        engine.askFigures(problem.start, c4);
        const auto complete = [&] {
            return !figures.isEmpty() && figures.last().at(1).value<analysis::CoachFigures>().jumpsKeepingOne.has_value();
        };
        QTRY_VERIFY(complete());
        const auto f = figures.last().at(1).value<analysis::CoachFigures>();
        QCOMPARE(figures.last().at(2).value<OptGoal>(), c4);
        QCOMPARE(f.goal, std::optional<bool>(false));
        QCOMPARE(f.onePeg, std::optional<bool>(true));
        QCOMPARE(f.bestFinish, std::optional<int>(1));
    }

    // The same position asked for under a new goal: every figure that follows is about the new
    // goal; what was being worked out for the old one is dropped.
    void aNewGoalDropsTheFiguresOfTheOldOne() {
        CoachEngine engine;
        QSignalSpy figures(&engine, &CoachEngine::figuresReady);
        const analysis::Problem& problem = *analysis::findProblem("vacancy-C1-F2");  // a long search
        engine.askFigures(problem.start, problem.goal);
        const OptGoal anywhere = analysis::Goal::anywhere();
        engine.askFigures(problem.start, anywhere);
        const auto complete = [&] {
            return !figures.isEmpty() && figures.last().at(2).value<OptGoal>() == anywhere &&
                   figures.last().at(1).value<analysis::CoachFigures>().jumpsKeepingOne.has_value();
        };
        QVERIFY(QTest::qWaitFor(complete, 60000));
        bool newer = false;
        for (const QList<QVariant>& answer : figures) {
            const auto goal = answer.at(2).value<OptGoal>();
            if (goal == anywhere) newer = true;
            else QVERIFY2(!newer, "an answer for the old goal came after the new goal's");
            // The old goal's search never got to its last figures.
            if (goal != anywhere) QVERIFY(!answer.at(1).value<analysis::CoachFigures>().jumpsKeepingOne);
        }
    }
};

QTEST_MAIN(CoachGoalTest)
#include "coach_goal_test.moc"
