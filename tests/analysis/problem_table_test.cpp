// SPDX-License-Identifier: GPL-3.0-or-later
// A problem's table against the solvers on sampled positions, and its file read back, or refused when it is not the table asked for.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <thread>

#include "analysis/goal.h"
#include "analysis/position_text.h"
#include "analysis/problem_table.h"
#include "analysis/problems.h"
#include "analysis/solver.h"
#include "tests/support/temp_folder.h"

using namespace brix::analysis;

namespace {

// Starts of different sizes and symmetry: a shape with a mirror, a larger one, and a start of no
// symmetry at all with a goal off its axes, one peg anywhere for the last.
struct Case {
    const char* name;
    Pegs start;
    Goal goal;
};

std::vector<Case> cases() {
    return {
        {"arrow", findProblem("shape-arrow")->start, findProblem("shape-arrow")->goal},
        {"diamond", findProblem("shape-diamond")->start, findProblem("shape-diamond")->goal},
        {"lopsided", parsePosition("  .../  oo./.ooooo./oo.oooo/..oooo./  o.o/  .o.").position, Goal::in(*brix::holeFromName("C3"))},
        {"lopsided anywhere", parsePosition("  .../  oo./.ooooo./oo.oooo/..oooo./  o.o/  .o.").position, Goal::anywhere()},
    };
}

// The positions of random games from the start, each with all the images the table must know.
std::vector<Pegs> sampledGames(Pegs start, int games) {
    std::mt19937 random(27);
    std::vector<Pegs> out;
    for (int g = 0; g < games; ++g)
        for (Pegs p = start;;) {
            out.push_back(p);
            const std::vector<int> jumps = possibleJumps(p);
            if (jumps.empty()) break;
            p = afterJump(p, jumps[random() % jumps.size()]);
        }
    return out;
}

}  // namespace

// Every sampled position's value is what the goal solver and the fewest-pegs solver say, the
// table built on one thread or two; positions the start cannot reach are not in it.
TEST(ProblemTable, AgreesWithTheSolversOnSampledPositions) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.start, 0u);
        const auto one = ProblemTable::build(c.start, c.goal, 1);
        const auto two = ProblemTable::build(c.start, c.goal, 2);
        ASSERT_TRUE(one && two);
        EXPECT_EQ(one->size(), two->size());
        GoalSolver goalSolver(c.goal);
        Solver solver;
        for (const Pegs p : sampledGames(c.start, 40)) {
            SCOPED_TRACE(positionLine(p));
            const auto v = two->find(p);
            ASSERT_TRUE(v);
            EXPECT_EQ(v, one->find(p));
            EXPECT_EQ(v->goal, goalSolver.canReach(p).value());
            const int fewest = solver.fewestPegs(p);
            EXPECT_EQ(v->fewest, fewest < 15 ? std::optional<int>(fewest) : std::nullopt);
        }
        // A peg added where the start has none gives a position no game of it reaches.
        const Pegs outside = c.start | holeBit(static_cast<brix::Hole>(__builtin_ctzll(~c.start & kBoardMask)));
        EXPECT_FALSE(two->find(outside));
    }
}

// A table written and read back answers as the one built; a file of another problem, cut short,
// or with one bit changed anywhere is refused, never trusted.
TEST(ProblemTable, ItsFileReadsBackAndAnyOtherFileIsRefused) {
    brix::testing::TempFolder folder("problem-table-");
    const Case c = cases()[3];
    const auto built = ProblemTable::build(c.start, c.goal);
    ASSERT_TRUE(built);
    const std::filesystem::path file = folder.path() / "problem.table";
    std::string error;
    ASSERT_TRUE(built->write(file, error)) << error;
    const auto read = ProblemTable::read(file, c.start, c.goal, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->size(), built->size());
    for (const Pegs p : sampledGames(c.start, 20)) EXPECT_EQ(read->find(p), built->find(p)) << positionLine(p);

    EXPECT_FALSE(ProblemTable::read(file, c.start, Goal::in(*brix::holeFromName("C3")), error));
    EXPECT_FALSE(ProblemTable::read(file, c.start ^ holeBit(0), c.goal, error));
    EXPECT_FALSE(ProblemTable::read(folder.path() / "missing.table", c.start, c.goal, error));

    const auto size = std::filesystem::file_size(file);
    std::string bytes(size, '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
    auto refused = [&](const std::string& content, const char* what) {
        const std::filesystem::path bad = folder.path() / "bad.table";
        std::ofstream(bad, std::ios::binary | std::ios::trunc).write(content.data(), static_cast<std::streamsize>(content.size()));
        std::string why;
        EXPECT_FALSE(ProblemTable::read(bad, c.start, c.goal, why)) << what;
        EXPECT_FALSE(why.empty()) << what;
    };
    refused(bytes.substr(0, size - 8), "cut short");
    refused(bytes + std::string(8, '\0'), "too long");
    for (const std::size_t at : {std::size_t{0}, std::size_t{40}, size / 2, size - 9, size - 1}) {
        std::string flipped = bytes;
        flipped[at] = static_cast<char>(flipped[at] ^ 4);
        refused(flipped, "one bit changed");
    }
}

// Memory running out on any of the build's threads reaches the caller as std::bad_alloc, once the
// threads have ended, instead of ending the program. The standard start's levels are large enough
// for both threads to ask whether the table is still wanted within the first few.
TEST(ProblemTable, AnExceptionOnAnyOfTheBuildsThreadsReachesTheCaller) {
    const Pegs start = brix::startingPegs();
    const Goal goal = Goal::in(brix::kCentreHole);
    for (const bool onThisThread : {true, false}) {
        SCOPED_TRACE(onThisThread ? "thrown on the caller's thread" : "thrown on another thread");
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> asked{0};
        const auto stillWanted = [&] {
            ++asked;
            if ((std::this_thread::get_id() == caller) == onThisThread) throw std::bad_alloc();
            return true;
        };
        EXPECT_THROW(ProblemTable::build(start, goal, 2, stillWanted), std::bad_alloc);
        EXPECT_GT(asked.load(), 0);
    }
}
