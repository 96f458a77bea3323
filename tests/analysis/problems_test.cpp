// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped problems (every one soluble, its solution clicked through to its goal, its group as measured) and the check of a typed-in problem.
#include <gtest/gtest.h>

#include <set>

#include "analysis/position_text.h"
#include "analysis/problems.h"
#include "analysis/solver.h"
#include "rules/game.h"

using namespace brix::analysis;

namespace {

brix::Hole hole(const char* name) { return *brix::holeFromName(name); }

Pegs picture(const char* text) {
    const ParsedPosition parsed = parsePosition(text);
    EXPECT_TRUE(parsed.ok) << text << ": " << parsed.error;
    return parsed.position;
}

// Plays the line as a player would, clicking the jumping peg and then the landing hole on a
// board set to the start, and returns what the rules leave on the board.
Pegs clickThrough(Pegs start, const std::vector<int>& line) {
    brix::GameModel board;
    board.load();
    board.startFrom(start);
    for (const int id : line) {
        const brix::Move& m = brix::allMoves()[static_cast<std::size_t>(id)];
        board.click(m.from);
        board.click(m.to);
        EXPECT_EQ(board.cellState(m.to), brix::CellState::Peg) << jumpText(id) << " was not taken";
    }
    Pegs end = 0;
    for (brix::Hole h = 0; h < brix::kHoleCount; ++h)
        if (board.cellState(h) == brix::CellState::Peg) end |= holeBit(h);
    return end;
}

bool isShape(const Problem& p) { return p.id.rfind("shape-", 0) == 0; }

void provesAndMeasures(const Problem& p) {
    SCOPED_TRACE(p.id);
    GoalSolver solver(p.goal);
    ASSERT_EQ(solver.canReach(p.start), true);
    EXPECT_EQ(static_cast<long>(solver.positionsVisited()), p.effort) << "the measured effort has changed";
    EXPECT_EQ(p.difficulty, difficultyOf(p.effort));
    const std::vector<int> line = solver.line(p.start);
    EXPECT_EQ(static_cast<int>(line.size()), pegCount(p.start) - 1);
    EXPECT_TRUE(p.goal.reachedBy(clickThrough(p.start, line))) << positionPicture(clickThrough(p.start, line));
}

}  // namespace

TEST(ShippedProblems, AreTheClassicShapesAndEverySingleVacancyWithEveryFinishItsClassAllows) {
    std::set<std::string> ids, names;
    std::set<std::pair<brix::Hole, brix::Hole>> vacancies;
    int shapes = 0;
    for (const Problem& p : shippedProblems()) {
        EXPECT_TRUE(ids.insert(p.id).second) << p.id;
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        EXPECT_EQ(findProblem(p.id), &p);
        ASSERT_FALSE(p.goal.isAnywhere()) << p.id;
        if (isShape(p)) {
            ++shapes;
            continue;
        }
        ASSERT_EQ(pegCount(p.start), 32) << p.id;
        const brix::Hole vacancy = __builtin_ctzll(~p.start & kBoardMask);
        vacancies.insert({vacancy, p.goal.hole});
        const std::string v(brix::holeName(vacancy)), f(brix::holeName(p.goal.hole));
        EXPECT_EQ(p.name, vacancy == p.goal.hole ? "Complement " + v : v + " to " + f);
    }
    EXPECT_EQ(shapes, 8);
    for (const char* name : {"Cross", "Plus", "Fireplace", "Arrow", "Pyramid", "Diamond", "Double arrow"})
        EXPECT_TRUE(names.count(name)) << name;

    // Every pair that the position class allows, and no other.
    std::set<std::pair<brix::Hole, brix::Hole>> allowed;
    for (brix::Hole v = 0; v < brix::kHoleCount; ++v)
        for (brix::Hole f = 0; f < brix::kHoleCount; ++f)
            if (positionClass(kBoardMask & ~holeBit(v)) == positionClass(holeBit(f))) allowed.insert({v, f});
    EXPECT_EQ(vacancies, allowed);
    EXPECT_EQ(allowed.size(), 125u);
    for (brix::Hole v = 0; v < brix::kHoleCount; ++v) EXPECT_TRUE(allowed.count({v, v})) << "complement " << v;
    EXPECT_EQ(findProblem("no-such-problem"), nullptr);
}

TEST(ShippedProblems, EachGroupHasProblems) {
    int perGroup[kDifficultyCount] = {};
    for (const Problem& p : shippedProblems()) ++perGroup[static_cast<int>(p.difficulty)];
    for (int g = 0; g < kDifficultyCount; ++g) EXPECT_GT(perGroup[g], 10) << difficultyName(static_cast<Difficulty>(g));
    EXPECT_EQ(difficultyOf(kEasyEffort - 1), Difficulty::Easy);
    EXPECT_EQ(difficultyOf(kEasyEffort), Difficulty::Medium);
    EXPECT_EQ(difficultyOf(kMediumEffort), Difficulty::Hard);
}

// Every shipped problem, proven by the engine: about twenty seconds, far more under the
// sanitizers, where the shapes and the standard game's vacancy stand in for the rest.
TEST(ShippedProblems, EveryOneIsSolubleAndItsSolutionClicksThroughToItsGoal) {
    for (const Problem& p : shippedProblems()) provesAndMeasures(p);
}

TEST(ShippedProblems, TheShapesAndTheCentreVacancyAreSoluble) {
    for (const Problem& p : shippedProblems())
        if (isShape(p) || p.start == startingPegs()) provesAndMeasures(p);
    const Problem* standard = findProblem("vacancy-D4-D4");
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(searchEffort(standard->start, standard->goal), standard->effort);
}

TEST(TypedInProblem, KnownInsolubleGoalsAreRefusedWithTheReason) {
    struct Case {
        Pegs start;
        const char* goal;
        const char* reason;
    };
    const Case cases[] = {
        {startingPegs(), "C4", "position class"},
        // A single vacancy never ends next to its own hole.
        {kBoardMask & ~holeBit(hole("C1")), "D1", "position class"},
        // Of the right class, but no way of playing gets there: only the full search says so.
        {picture("  ooo/  .../o.oo.o./.....o./o...o../  o../  o.o"), "D4", "tried every way"},
        // The plain cross with arms of three: of the right class, and stuck at once.
        {picture("  .o./  .o./...o.../ooooooo/...o.../  .o./  .o."), "D4", "No jump is possible"},
        // The ring around D4: no peg on the holes that feed it.
        {picture("  .../  .../..ooo../..o.o../..ooo../  .../  ..."), "D4", "even number of steps"},
        {holeBit(hole("B2")), "B2", "already the goal"},
        {0, "anywhere", "no peg"},
    };
    for (const Case& c : cases) {
        const ProblemCheck check = checkProblem(c.start, *parseGoal(c.goal));
        EXPECT_EQ(check.verdict, ProblemCheck::Verdict::Insoluble) << positionPicture(c.start) << " to " << c.goal;
        EXPECT_NE(check.reason.find(c.reason), std::string::npos) << check.reason;
        EXPECT_TRUE(check.line.empty());
    }
}

TEST(TypedInProblem, ASolubleOneComesWithASolution) {
    const Pegs start = picture("  ooo/  ooo/ooooooo/ooo.ooo/......./  .../  ...");
    for (const char* goal : {"D5", "anywhere"}) {
        const ProblemCheck check = checkProblem(start, *parseGoal(goal));
        ASSERT_EQ(check.verdict, ProblemCheck::Verdict::Soluble) << goal;
        EXPECT_TRUE(parseGoal(goal)->reachedBy(clickThrough(start, check.line))) << goal;
    }
    // A search given up says nothing either way.
    const ProblemCheck stopped = checkProblem(kBoardMask & ~holeBit(hole("B1")), Goal::in(hole("B1")), [] { return false; });
    EXPECT_EQ(stopped.verdict, ProblemCheck::Verdict::Unknown);
}
