// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against plain searches, and its lines played out by clicking through the rules core.
#include <gtest/gtest.h>

#include <random>

#include "analysis/solver.h"
#include "brute_force.h"
#include "small_positions.h"
#include "rules/game.h"

using namespace brix::analysis;

namespace {

brix::GameModel boardOf(Pegs p) {
    brix::GameModel b;
    b.load();
    b.startFrom(p);
    return b;
}

Pegs bitsOf(const brix::GameModel& b) {
    Pegs p = 0;
    for (brix::Hole h = 0; h < brix::kHoleCount; ++h)
        if (b.cellState(h) == brix::CellState::Peg) p |= holeBit(h);
    return p;
}

// Plays every jump as a player would, clicking the jumping peg and then the landing hole, and
// returns the board the rules leave behind.
Pegs replayByClicks(Pegs start, const std::vector<int>& jumps) {
    brix::GameModel board = boardOf(start);
    const brix::GameValues& values = board.values();
    Pegs expected = start;
    for (int id : jumps) {
        const brix::Move& m = brix::allMoves()[static_cast<std::size_t>(id)];
        board.click(m.from);
        EXPECT_EQ(board.cellState(m.from), brix::CellState::Selected) << jumpText(id);
        board.click(m.to);
        EXPECT_EQ(values.SelectState, 0) << jumpText(id) << " was not taken";
        expected = afterJump(expected, id);
        EXPECT_EQ(bitsOf(board), expected) << jumpText(id);
    }
    EXPECT_EQ(board.CountPegs(), pegCount(expected));
    return bitsOf(board);
}

}  // namespace

TEST(Solver, TheStandardStartEndsWithOnePegInD4WhenItsLineIsClickedThrough) {
    Solver solver;
    EXPECT_EQ(solver.fewestPegs(startingPegs()), 1);
    EXPECT_TRUE(solver.canEndInCentre(startingPegs()));
    const std::vector<int> line = solver.bestLine(startingPegs());
    ASSERT_EQ(line.size(), 31u);
    EXPECT_EQ(replayByClicks(startingPegs(), line), centreOnly());
}

TEST(Solver, AgreesWithAPlainSearchOnFewestPegsAndFinishesInD4) {
    Solver solver;
    std::map<Pegs, int> fewest;
    std::map<Pegs, bool> centre;
    int withCentre = 0, withoutOnePeg = 0;
    for (Pegs p : brute::smallPositions()) {
        SCOPED_TRACE(p);
        const int best = brute::fewestPegs(p, fewest);
        const bool inCentre = brute::canEndAt(p, centreOnly(), centre);
        EXPECT_EQ(solver.fewestPegs(p), best);
        EXPECT_EQ(solver.canEndWithOnePeg(p), best == 1);
        EXPECT_EQ(solver.canEndInCentre(p), inCentre);
        withCentre += inCentre;
        withoutOnePeg += best > 1;

        // The best line reaches the fewest pegs, in D4 when it can, and clicks through.
        const std::vector<int> line = solver.bestLine(p);
        const Pegs end = replayByClicks(p, line);
        EXPECT_EQ(pegCount(end), best);
        EXPECT_TRUE(possibleJumps(end).empty());
        if (inCentre) {
            EXPECT_EQ(end, centreOnly());
        }
    }
    // The sample is worth something only if it has both kinds.
    EXPECT_GT(withCentre, 5);
    EXPECT_GT(withoutOnePeg, 5);
}

TEST(Solver, JudgesEachJumpByWhatItKeepsWithinReach) {
    Solver solver;
    std::map<Pegs, int> fewest;
    std::map<Pegs, bool> centre;
    for (Pegs p : brute::smallPositions()) {
        SCOPED_TRACE(p);
        const std::vector<JumpVerdict> verdicts = solver.judgeJumps(p);
        const std::vector<int> jumps = possibleJumps(p);
        ASSERT_EQ(verdicts.size(), jumps.size());
        const int best = brute::fewestPegs(p, fewest);
        bool anyKeepsBest = false, anyCentre = false;
        for (std::size_t i = 0; i < jumps.size(); ++i) {
            const JumpVerdict& v = verdicts[i];
            const Pegs child = afterJump(p, jumps[i]);
            EXPECT_EQ(v.move, jumps[i]);
            EXPECT_EQ(v.fewestPegs, brute::fewestPegs(child, fewest));
            EXPECT_EQ(v.keepsBest, v.fewestPegs == best);
            EXPECT_EQ(v.onePeg, v.fewestPegs == 1);
            EXPECT_EQ(v.centre, brute::canEndAt(child, centreOnly(), centre));
            anyKeepsBest = anyKeepsBest || v.keepsBest;
            anyCentre = anyCentre || v.centre;
        }
        // A position that cannot end in D4 has no jump that keeps D4 within reach, and one
        // that can has at least one.
        EXPECT_EQ(anyCentre, !jumps.empty() && brute::canEndAt(p, centreOnly(), centre));
        EXPECT_EQ(anyKeepsBest, !jumps.empty());
    }
}

TEST(Solver, AStuckPositionHasNoJumpAndKeepsItsPegs) {
    Solver solver;
    // A1 and G3 are far apart: no jump, two pegs for good.
    const Pegs stuck = holeBit(*brix::holeFromName("A1")) | holeBit(*brix::holeFromName("G3"));
    EXPECT_TRUE(solver.judgeJumps(stuck).empty());
    EXPECT_TRUE(solver.bestLine(stuck).empty());
    EXPECT_EQ(solver.fewestPegs(stuck), 2);
    EXPECT_FALSE(solver.canEndInCentre(stuck));
    // One peg that is not in D4: the game is over, and not in the centre.
    EXPECT_EQ(solver.fewestPegs(holeBit(0)), 1);
    EXPECT_FALSE(solver.canEndInCentre(holeBit(0)));
    EXPECT_TRUE(solver.canEndInCentre(centreOnly()));
}

TEST(Solver, APositionsClassNeverChangesUnderJumps) {
    std::mt19937_64 rng(3);
    for (int game = 0; game < 50; ++game) {
        Pegs p = startingPegs();
        for (auto jumps = possibleJumps(p); !jumps.empty(); jumps = possibleJumps(p)) {
            const Pegs next = afterJump(p, jumps[rng() % jumps.size()]);
            ASSERT_EQ(positionClass(next), positionClass(p));
            p = next;
        }
    }
    // The start's class is the class of one peg in D4, so the class alone never rules it out.
    EXPECT_EQ(positionClass(startingPegs()), positionClass(centreOnly()));
}

TEST(Solver, TheCentreLineReachesD4ExactlyWhenAPlainSearchCan) {
    const std::vector<int> start = centreLine(startingPegs());
    ASSERT_EQ(start.size(), 31u);
    EXPECT_EQ(replayByClicks(startingPegs(), start), centreOnly());
    std::map<Pegs, bool> centre;
    for (Pegs p : brute::smallPositions()) {
        SCOPED_TRACE(p);
        const std::vector<int> line = centreLine(p);
        const bool inCentre = pegCount(p) > 1 && brute::canEndAt(p, centreOnly(), centre);
        EXPECT_EQ(!line.empty(), inCentre);
        if (!line.empty()) {
            EXPECT_EQ(replayByClicks(p, line), centreOnly());
        }
    }
    EXPECT_TRUE(centreLine(centreOnly()).empty());
}

TEST(Solver, ALongCentreSearchHandsOverToTheSolverAndStillGivesALine) {
    // With D1 empty the quick search gives up (the solver's tables answer instead); with A2 or
    // D4 empty it finds its line at once; with C1 empty there is none.
    for (const char* hole : {"D1", "A2", "D4", "C1"}) {
        SCOPED_TRACE(hole);
        const Pegs start = kBoardMask & ~holeBit(*brix::holeFromName(hole));
        Solver solver;
        const bool can = solver.canEndInCentre(start);
        const std::vector<int> line = centreLine(start);
        EXPECT_EQ(!line.empty(), can);
        if (can) {
            EXPECT_EQ(replayByClicks(start, line), centreOnly());
            EXPECT_EQ(replayByClicks(start, solver.bestLine(start)), centreOnly());
        }
    }
}
