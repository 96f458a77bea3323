// SPDX-License-Identifier: GPL-3.0-or-later
// The table of positions that can still reach their finish: a small start checked against plain
// searches, and the real table of the standard start against the solver.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "analysis/centre_table.h"
#include "analysis/dense_levels.h"
#include "analysis/position_text.h"
#include "analysis/solver.h"
#include "brute_force.h"

using namespace brix::analysis;

namespace {

// 22 pegs: the board cut into 11 lines of three holes, two pegs and a gap in each, so eleven
// jumps that never meet turn it into its own complement. Without symmetry, and with a table
// of about two thousand positions, small enough to build under the sanitizers.
Pegs tiledStart() {
    const ParsedPosition p = parsePosition("  oo./  .oo/.o.ooo./oooo.oo/o.oo..o/  oo./  .oo");
    EXPECT_TRUE(p.ok) << p.error;
    return p.position;
}

// Whether p reaches one of the targets in the jumps it has to spare: a plain search.
bool reachesAny(Pegs p, const std::set<Pegs>& targets, int targetPegs, std::map<Pegs, bool>& memo) {
    if (brix::analysis::pegCount(p) == targetPegs) return targets.count(p) > 0;
    if (auto it = memo.find(p); it != memo.end()) return it->second;
    bool can = false;
    for (Pegs c : brute::children(p))
        if (reachesAny(c, targets, targetPegs, memo)) {
            can = true;
            break;
        }
    memo[p] = can;
    return can;
}

}  // namespace

TEST(CentreTable, ASmallStartsTableAgreesWithAPlainSearchNearItsFinish) {
    const Pegs start = tiledStart();
    ASSERT_EQ(pegCount(start), 22);
    ASSERT_EQ(orbitSize(start), 8);
    const CentreTable table = CentreTable::buildFor(start);
    std::set<Pegs> finishes;
    for (Pegs image : brute::orbit(start)) finishes.insert(~image & kBoardMask);

    // A position can reach the finish exactly when its complement can, so the levels pair up.
    for (int n = 11; n <= 22; ++n) {
        EXPECT_EQ(table.sizeAt(n), table.sizeAt(33 - n)) << n;
        EXPECT_GT(table.sizeAt(n), 0u) << n;
    }
    EXPECT_EQ(table.sizeAt(22), 1u);
    EXPECT_TRUE(table.canFinish(start));
    EXPECT_TRUE(table.canFinish(~start & kBoardMask));

    // Random games from the start, half of them keeping to the table's winning jumps. Every
    // position met is reachable, and from 14 pegs down a plain search decides the question.
    std::mt19937_64 rng(8);
    std::map<Pegs, bool> memo;
    int checked = 0, winnable = 0;
    for (int game = 0; game < 200; ++game) {
        Pegs p = start;
        while (pegCount(p) > 11) {
            const std::vector<int> jumps = possibleJumps(p);
            if (jumps.empty()) break;
            const std::vector<int> winning = table.winningJumps(p);
            std::vector<int> expected;
            for (int id : jumps)
                if (table.canFinish(afterJump(p, id))) expected.push_back(id);
            EXPECT_EQ(winning, expected);
            EXPECT_EQ(table.canFinish(p), !winning.empty());
            if (pegCount(p) <= 14) {
                SCOPED_TRACE(positionLine(p));
                const bool can = reachesAny(p, finishes, 11, memo);
                EXPECT_EQ(table.canFinish(p), can);
                ++checked;
                winnable += can;
            }
            const bool keep = game % 2 == 0 && !winning.empty();
            p = afterJump(p, keep ? winning[rng() % winning.size()] : jumps[rng() % jumps.size()]);
        }
    }
    EXPECT_GT(checked, 200);
    EXPECT_GT(winnable, 50);
    EXPECT_GT(checked - winnable, 50);
}

TEST(CentreTable, TakesOnlyStartsOfSeventeenPegsOrMore) {
    EXPECT_THROW(CentreTable::buildFor(centreOnly()), std::invalid_argument);
    EXPECT_THROW(CentreTable::buildFor(kBoardMask), std::invalid_argument);
    EXPECT_THROW(CentreTable::buildFor(startingPegs() | (Pegs{1} << 40)), std::invalid_argument);
}

// A stop asked for before the build, or while it runs on another thread, ends it with no table:
// a closing program must not wait for a second-long build, nor leave it running past its end.
TEST(CentreTable, AStopAskedForBeforeOrDuringTheBuildEndsItWithoutATable) {
    std::stop_source before;
    before.request_stop();
    EXPECT_FALSE(CentreTable::build(before.get_token()).has_value());

    std::stop_source during;
    std::atomic<bool> started{false};
    std::optional<CentreTable> built;
    std::thread builder([&] {
        started = true;
        built = CentreTable::build(during.get_token());
    });
    while (!started) std::this_thread::yield();
    during.request_stop();
    builder.join();
    EXPECT_FALSE(built.has_value());

    // Not stopped: the same call builds the table whole.
    const auto small = CentreTable::buildFor(tiledStart(), std::stop_source{}.get_token());
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->size(), CentreTable::buildFor(tiledStart()).size());
}

// The real table: a few seconds to build, far more under the sanitizers, which the small start
// above covers.
TEST(CentreTable, TheStandardStartsTableAgreesWithTheSolver) {
    const CentreTable table = CentreTable::build();
    std::uint64_t total = 0;
    for (int n = 1; n <= 32; ++n) {
        EXPECT_EQ(table.sizeAt(n), table.sizeAt(33 - n)) << n;
        total += table.sizeAt(n);
    }
    EXPECT_EQ(table.size(), total);
    EXPECT_EQ(table.sizeAt(32), 1u);
    EXPECT_EQ(table.sizeAt(1), 1u);
    EXPECT_TRUE(table.canFinish(startingPegs()));
    EXPECT_TRUE(table.canFinish(centreOnly()));
    EXPECT_FALSE(table.canFinish(holeBit(0)));

    // Every jump of a solution keeps D4 within reach.
    Solver solver;
    Pegs p = startingPegs();
    for (int id : solver.bestLine(p)) {
        const std::vector<int> winning = table.winningJumps(p);
        EXPECT_NE(std::find(winning.begin(), winning.end(), id), winning.end()) << jumpText(id);
        p = afterJump(p, id);
        EXPECT_TRUE(table.canFinish(p));
    }
    EXPECT_EQ(p, centreOnly());
    EXPECT_TRUE(table.winningJumps(centreOnly()).empty());

    // Random games, half keeping to winning jumps; the solver decides small positions quickly.
    std::mt19937_64 rng(21);
    int winnable = 0, lost = 0;
    for (int game = 0; game < 30; ++game) {
        p = startingPegs();
        for (auto jumps = possibleJumps(p); !jumps.empty(); jumps = possibleJumps(p)) {
            if (pegCount(p) <= 13) {
                SCOPED_TRACE(positionLine(p));
                const bool can = solver.canEndInCentre(p);
                EXPECT_EQ(table.canFinish(p), can);
                std::vector<int> expected;
                for (int id : jumps)
                    if (solver.canEndInCentre(afterJump(p, id))) expected.push_back(id);
                EXPECT_EQ(table.winningJumps(p), expected);
                (can ? winnable : lost) += 1;
            }
            const std::vector<int> winning = table.winningJumps(p);
            const bool keep = game % 2 == 0 && !winning.empty();
            p = afterJump(p, keep ? winning[rng() % winning.size()] : jumps[rng() % jumps.size()]);
        }
        // A finished game that ends anywhere but D4 has no way left to D4.
        EXPECT_EQ(table.canFinish(p), p == centreOnly());
    }
    EXPECT_GT(winnable, 50);
    EXPECT_GT(lost, 50);
}

// The threads share the parents out and set the next level's bits together: however many
// there are, every level comes out the same (1,679,072 positions in all, the published total).
TEST(CentreTable, OneThreadOrSeveralBuildTheSameTable) {
    const std::optional<CentreTable> alone = CentreTable::buildFor(startingPegs(), {}, 1);
    ASSERT_TRUE(alone.has_value());
    EXPECT_EQ(alone->size(), 1679072u);
    for (const unsigned threads : {2u, 3u}) {
        SCOPED_TRACE(threads);
        const std::optional<CentreTable> shared = CentreTable::buildFor(startingPegs(), {}, threads);
        ASSERT_TRUE(shared.has_value());
        for (int n = 1; n <= 32; ++n) EXPECT_EQ(shared->sizeAt(n), alone->sizeAt(n)) << n;
        EXPECT_EQ(shared->size(), alone->size());
    }
}

// The same for a start without symmetry, whose levels hold several classes made as the threads
// meet them; small enough for the sanitizers.
TEST(CentreTable, OneThreadOrSeveralBuildTheSameTableForAStartWithoutSymmetry) {
    const std::optional<CentreTable> tiled = CentreTable::buildFor(tiledStart(), {}, 1);
    const std::optional<CentreTable> tiledShared = CentreTable::buildFor(tiledStart(), {}, 3);
    ASSERT_TRUE(tiled && tiledShared);
    for (int n = 1; n <= 32; ++n) EXPECT_EQ(tiledShared->sizeAt(n), tiled->sizeAt(n)) << n;
}

// A stop asked for while both cores build ends every thread, and the build, without a table.
TEST(CentreTable, AStopReachesEveryThreadOfTheBuild) {
    std::stop_source during;
    std::atomic<bool> started{false};
    std::optional<CentreTable> built;
    std::thread builder([&] {
        started = true;
        built = CentreTable::buildFor(startingPegs(), during.get_token(), 2);
    });
    while (!started) std::this_thread::yield();
    during.request_stop();
    builder.join();
    EXPECT_FALSE(built.has_value());
}

TEST(DenseLevels, EveryPositionHasItsOwnBitAndComesBackOut) {
    // All positions of three pegs, whatever their class, and a random sample of fifteen.
    for (const int pegs : {3, 15}) {
        detail::DenseLevelSet set(pegs);
        std::set<Pegs> inserted;
        std::mt19937_64 rng(static_cast<std::uint64_t>(pegs));
        if (pegs == 3) {
            for (int a = 0; a < brix::kHoleCount; ++a)
                for (int b = a + 1; b < brix::kHoleCount; ++b)
                    for (int c = b + 1; c < brix::kHoleCount; ++c) inserted.insert(holeBit(a) | holeBit(b) | holeBit(c));
        } else {
            while (inserted.size() < 20000) {
                Pegs p = 0;
                while (pegCount(p) < pegs) p |= holeBit(static_cast<int>(rng() % brix::kHoleCount));
                inserted.insert(p);
            }
        }
        for (const Pegs p : inserted) set.insert(p);
        std::set<Pegs> out;
        set.forEach([&](Pegs p) { EXPECT_TRUE(out.insert(p).second) << p; });
        EXPECT_EQ(out, inserted) << pegs;
        for (int i = 0; i < 2000; ++i) {
            Pegs p = 0;
            while (pegCount(p) < pegs) p |= holeBit(static_cast<int>(rng() % brix::kHoleCount));
            EXPECT_EQ(set.contains(p), inserted.count(p) == 1) << p;
        }
    }
}
