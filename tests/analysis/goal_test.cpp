// SPDX-License-Identifier: GPL-3.0-or-later
// The goal solver against a plain search, its refusals with their reasons, and the coach following a goal.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "analysis/coach.h"
#include "analysis/goal.h"
#include "analysis/position_text.h"
#include "analysis/solver.h"
#include "brute_force.h"

using namespace brix::analysis;

namespace {

Pegs picture(const char* text) {
    const ParsedPosition parsed = parsePosition(text);
    EXPECT_TRUE(parsed.ok) << text << ": " << parsed.error;
    return parsed.position;
}

brix::Hole hole(const char* name) { return *brix::holeFromName(name); }

// Every position reachable, raw, with no pruning, no symmetry and no table.
bool plainReach(Pegs p, Goal goal, std::map<Pegs, bool>& memo) {
    if (goal.reachedBy(p)) return true;
    if (const auto it = memo.find(p); it != memo.end()) return it->second;
    bool can = false;
    for (const Pegs c : brute::children(p))
        if ((can = plainReach(c, goal, memo))) break;
    memo[p] = can;
    return can;
}

// Positions of 4 to 12 pegs: random games from single vacancies, cut off at random.
std::vector<Pegs> smallPositions() {
    std::mt19937_64 random(21);
    std::vector<Pegs> out;
    for (int i = 0; i < 60; ++i) {
        Pegs p = kBoardMask & ~holeBit(static_cast<int>(random() % brix::kHoleCount));
        const int stopAt = 4 + i % 9;
        while (pegCount(p) > stopAt) {
            const std::vector<int> jumps = possibleJumps(p);
            if (jumps.empty()) break;
            p = afterJump(p, jumps[random() % jumps.size()]);
        }
        out.push_back(p);
    }
    return out;
}

void replaysToGoal(Pegs start, Goal goal, const std::vector<int>& line) {
    Pegs p = start;
    for (const int id : line) {
        ASSERT_TRUE(canJump(p, id)) << jumpText(id) << " from\n" << positionPicture(p);
        p = afterJump(p, id);
    }
    EXPECT_TRUE(goal.reachedBy(p)) << positionPicture(p);
}

}  // namespace

TEST(Goal, ReadsAHoleOrAnywhereAndNothingElse) {
    EXPECT_EQ(parseGoal("F3"), Goal::in(hole("F3")));
    EXPECT_EQ(parseGoal(" D4\n"), Goal::in(brix::centreHole()));
    EXPECT_EQ(parseGoal("anywhere"), Goal::anywhere());
    for (const char* bad : {"", "d4", "A4", "H1", "D44", "any"}) EXPECT_FALSE(parseGoal(bad)) << bad;
    EXPECT_EQ(goalText(Goal::in(hole("C7"))), "one peg in C7");
    EXPECT_EQ(goalText(Goal::anywhere()), "one peg anywhere");
}

TEST(GoalSolver, AgreesWithAPlainSearchForEveryHoleAndAnywhere) {
    const std::vector<Pegs> positions = smallPositions();
    for (brix::Hole h = -1; h < brix::kHoleCount; ++h) {
        const Goal goal = h < 0 ? Goal::anywhere() : Goal::in(h);
        GoalSolver solver(goal);
        std::map<Pegs, bool> memo;
        for (const Pegs p : positions) {
            const bool expected = plainReach(p, goal, memo);
            ASSERT_EQ(solver.canReach(p), expected) << goalText(goal) << "\n" << positionPicture(p);
            // The quick refusals are sound: they never turn down a position that can get there.
            if (expected) {
                EXPECT_EQ(quickRefusal(p, goal), "") << goalText(goal) << "\n" << positionPicture(p);
            }
            const std::vector<int> line = solver.line(p);
            if (expected && !goal.reachedBy(p)) replaysToGoal(p, goal, line);
            if (!expected) {
                EXPECT_TRUE(line.empty());
            }
        }
    }
}

TEST(GoalSolver, AgreesWithTheCentreSolverOnLargePositions) {
    std::mt19937_64 random(4);
    Solver solver;
    GoalSolver centre(Goal::in(brix::centreHole()));
    GoalSolver anywhere(Goal::anywhere());
    for (int game = 0; game < 12; ++game) {
        Pegs p = startingPegs();
        while (pegCount(p) > 12 + game % 6) {
            const std::vector<int> jumps = possibleJumps(p);
            if (jumps.empty()) break;
            p = afterJump(p, jumps[random() % jumps.size()]);
        }
        EXPECT_EQ(centre.canReach(p), solver.canEndInCentre(p)) << positionPicture(p);
        EXPECT_EQ(anywhere.canReach(p), solver.fewestPegs(p) == 1) << positionPicture(p);
    }
}

TEST(GoalSolver, KeepingJumpsAreExactlyTheJumpsAfterWhichTheGoalCanBeReached) {
    const Goal goal = Goal::in(hole("D7"));
    GoalSolver solver(goal);
    std::map<Pegs, bool> memo;
    const Pegs p = picture("  .o./  ooo/.ooooo./...o.../...o.../  .../  ...");
    std::vector<int> expected;
    for (const int id : possibleJumps(p))
        if (plainReach(afterJump(p, id), goal, memo)) expected.push_back(id);
    EXPECT_EQ(solver.keepingJumps(p), expected);
    const std::optional<int> one = solver.keepingJump(p);
    ASSERT_TRUE(one);
    EXPECT_NE(std::find(expected.begin(), expected.end(), *one), expected.end());
}

TEST(GoalSolver, GivesUpWhenNoLongerWantedAndAnswersLater) {
    const Pegs start = kBoardMask & ~holeBit(hole("C1"));
    GoalSolver solver(Goal::in(hole("C1")));
    int asked = 0;
    EXPECT_EQ(solver.canReach(start, [&] { return ++asked < 2; }), std::nullopt);
    EXPECT_GE(asked, 2);
    EXPECT_TRUE(solver.line(start, [] { return false; }).empty());
    EXPECT_EQ(solver.canReach(start), true);
}

// Each rule that refuses without a search, with a position that only it catches.
TEST(GoalRefusal, SaysWhyTheGoalIsOutOfReach) {
    struct Case {
        const char* position;
        const char* goal;
        const char* reason;
    };
    const Case cases[] = {
        // The standard start can end in D4, D1, D7, A2 and G2 only: C4 is of another class.
        {"  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo", "C4", "position class"},
        // A single vacancy can never end with its hole's neighbour.
        {"  ooo/  ooo/ooooooo/ooooooo/ooooooo/  ooo/  o.o", "E1", "position class"},
        {"  .../  .../......./o.o.o.o/......./  .../  ...", "anywhere", "No jump is possible"},
        // A jump is possible (A3 over B3), but no peg stands on B2, D2, D4, D6 or F2.
        {"  ..o/  .../oo...../......./.....o./  .../  ...", "D4", "even number of steps"},
        // Pegs on D5 and F3, which feed D1, but all of them far from it.
        {"  o../  .o./...o.o./......./..o..../  .../  ...", "D1", "too far"},
    };
    for (const Case& c : cases) {
        const std::string why = quickRefusal(picture(c.position), *parseGoal(c.goal));
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.position << " to " << c.goal << ": " << why;
    }
    EXPECT_EQ(quickRefusal(0, Goal::anywhere()), "The board has no peg.");
    EXPECT_EQ(quickRefusal(startingPegs(), Goal::in(brix::centreHole())), "");
}

TEST(CoachGoal, FollowsTheGoalOfAProblemAndNotTheStandardTable) {
    // A table for another start of 17 pegs knows nothing of the arrow (17 pegs as well): asked
    // about it, the table says no.
    const Pegs lantern = picture("  .../  .o./.ooooo./.ooooo./.ooooo./  .o./  ...");
    const Pegs arrow = picture("  .o./  ooo/.ooooo./...o.../...o.../  ooo/  ooo");
    const auto table = std::make_shared<const CentreTable>(CentreTable::buildFor(lantern));
    ASSERT_FALSE(table->canFinish(arrow));
    Coach coach;
    coach.setCentreTable(table);
    auto all = [](const CoachFigures&) { return true; };

    coach.followGoal(Goal::in(brix::centreHole()));
    const CoachFigures atCentre = coach.figures(arrow, all);
    EXPECT_EQ(atCentre.goal, true);
    EXPECT_EQ(atCentre.onePeg, true);

    GoalSolver d1(Goal::in(hole("D1")));
    coach.followGoal(Goal::in(hole("D1")));
    const CoachFigures inD1 = coach.figures(arrow, all);
    EXPECT_EQ(inD1.goal, d1.canReach(arrow));
    EXPECT_EQ(inD1.jumpsKeepingOne, static_cast<int>(GoalSolver(Goal::anywhere()).keepingJumps(arrow)->size()));

    // The hint keeps the goal, and the solution ends in it.
    const Pegs fireplace = picture("  ooo/  ooo/..ooo../..o.o../......./  .../  ...");
    const Goal a2 = Goal::in(hole("A2"));
    coach.followGoal(a2);
    const std::optional<CoachHint> hint = coach.hint(fireplace);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->keeps, CoachHint::Keeps::Goal);
    EXPECT_EQ(GoalSolver(a2).canReach(afterJump(fireplace, hint->jump)), true);
    replaysToGoal(fireplace, a2, coach.solution(fireplace));

    // One peg anywhere: the goal figure is the one-peg figure.
    coach.followGoal(Goal::anywhere());
    const CoachFigures anywhere = coach.figures(fireplace, all);
    EXPECT_EQ(anywhere.goal, true);
    EXPECT_EQ(anywhere.onePeg, true);

    // Back to the standard game: one peg in D4, from the table again.
    coach.followGoal(std::nullopt);
    EXPECT_EQ(coach.followedGoal(), std::nullopt);
    EXPECT_EQ(coach.figures(arrow, all).goal, false);
}

TEST(CoachGoal, AStoppedAnswerLeavesTheFigureOpen) {
    Coach coach;
    coach.followGoal(Goal::in(hole("B1")));
    const Pegs start = kBoardMask & ~holeBit(hole("B1"));
    const CoachFigures f = coach.figures(start, [](const CoachFigures&) { return true; }, [] { return false; });
    EXPECT_EQ(f.pegs, 32);
    EXPECT_FALSE(f.goal);
}
