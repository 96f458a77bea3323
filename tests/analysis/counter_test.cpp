// SPDX-License-Identifier: GPL-3.0-or-later
// The level counts against a plain breadth-first search over raw positions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "analysis/counter.h"
#include "analysis/solver.h"
#include "brute_force.h"

using namespace brix::analysis;

namespace {

// A start of 12 pegs on the way of a solution from the standard start: asymmetric, with
// finishes in D4 among its descendants and many dead ends.
Pegs smallStart() {
    Pegs p = startingPegs();
    Solver solver;
    for (int id : solver.bestLine(p)) {
        if (pegCount(p) == 12) break;
        p = afterJump(p, id);
    }
    return p;
}

struct Expected {
    std::uint64_t positions = 0, positionsRaw = 0, deadEnds = 0, deadEndsRaw = 0, centre = 0, centreRaw = 0;
    brute::Count games = 0;
};

// Figures per peg count: positions reachable from any image of the start, and games from the start itself.
std::map<int, Expected> bruteFigures(Pegs start, int stopAt, bool centre) {
    const std::set<Pegs> images = brute::orbit(start);
    const brute::Levels all = brute::breadthFirst({images.begin(), images.end()}, stopAt);
    const brute::Levels own = brute::breadthFirst({start}, stopAt);
    std::map<Pegs, bool> memo;
    std::map<int, Expected> out;
    for (const auto& [pegs, level] : all.paths) {
        Expected& e = out[pegs];
        std::set<Pegs> canonical;
        for (const auto& [p, n] : level) {
            canonical.insert(brute::smallestImage(p));
            ++e.positionsRaw;
            const bool dead = brute::children(p).empty();
            if (dead) ++e.deadEndsRaw;
            if (centre && brute::canEndAt(p, centreOnly(), memo)) ++e.centreRaw;
        }
        e.positions = canonical.size();
        for (Pegs c : canonical) {
            if (brute::children(c).empty()) ++e.deadEnds;
            if (centre && brute::canEndAt(c, centreOnly(), memo)) ++e.centre;
        }
        if (own.paths.count(pegs))
            for (const auto& [p, n] : own.paths.at(pegs))
                if (brute::children(p).empty()) e.games += n;
    }
    return out;
}

void expectLevels(const CountReport& r, const std::map<int, Expected>& expected, bool centre) {
    for (const LevelCount& lc : r.levels) {
        SCOPED_TRACE("pegs " + std::to_string(lc.pegs));
        ASSERT_TRUE(expected.count(lc.pegs));
        const Expected& e = expected.at(lc.pegs);
        EXPECT_EQ(lc.positions, e.positions);
        EXPECT_EQ(lc.positionsRaw, e.positionsRaw);
        EXPECT_EQ(lc.deadEnds, e.deadEnds);
        EXPECT_EQ(lc.deadEndsRaw, e.deadEndsRaw);
        EXPECT_EQ(toDecimal(lc.games), toDecimal(e.games));
        if (centre) {
            EXPECT_TRUE(lc.centreKnown);
            EXPECT_EQ(lc.centre, e.centre);
            EXPECT_EQ(lc.centreRaw, e.centreRaw);
        }
    }
}

}  // namespace

TEST(Counter, TheFirstLevelsOfTheStandardStartMatchAPlainSearch) {
    CountOptions options;
    options.stopAtPegs = 25;
    const CountReport r = countPositions(options);
    ASSERT_EQ(r.levels.size(), 8u);
    expectLevels(r, bruteFigures(startingPegs(), 25, false), false);
    // Whether a position can end in D4 needs the levels below, which a partial count lacks.
    for (const LevelCount& lc : r.levels) EXPECT_FALSE(lc.centreKnown);
    EXPECT_FALSE(r.centreKnown);
    // Games that finish early: the first dead ends appear at 26 pegs.
    EXPECT_EQ(toDecimal(r.level(26)->games), "32");
}

TEST(Counter, ASmallStartCountsPositionsGamesAndCentreFinishesLikeAPlainSearch) {
    const Pegs start = smallStart();
    ASSERT_EQ(orbitSize(start), 8) << "the test wants a start without symmetry";
    CountOptions options;
    options.start = start;
    const CountReport r = countPositions(options);
    const auto expected = bruteFigures(start, 1, true);
    expectLevels(r, expected, true);

    std::uint64_t positions = 0, raw = 0, centre = 0;
    brute::Count games = 0;
    for (const auto& [pegs, e] : expected) {
        positions += e.positions;
        raw += e.positionsRaw;
        centre += e.centre;
        games += e.games;
    }
    EXPECT_EQ(r.positions, positions);
    EXPECT_EQ(r.positionsRaw, raw);
    EXPECT_TRUE(r.centreKnown);
    EXPECT_EQ(r.centre, centre);
    EXPECT_EQ(toDecimal(r.games), toDecimal(games));
    const brute::Levels own = brute::breadthFirst({start}, 1);
    const auto& last = own.paths.at(1);
    const brute::Count inCentre = last.count(centreOnly()) ? last.at(centreOnly()) : 0;
    EXPECT_GT(inCentre, 0u) << "the start should reach D4 somehow";
    EXPECT_EQ(toDecimal(r.centreGames), toDecimal(inCentre));
}

TEST(Counter, CountsWithoutGamesGiveTheSamePositions) {
    CountOptions with;
    with.start = smallStart();
    CountOptions without = with;
    without.games = false;
    const CountReport a = countPositions(with);
    const CountReport b = countPositions(without);
    ASSERT_EQ(a.levels.size(), b.levels.size());
    for (std::size_t i = 0; i < a.levels.size(); ++i) {
        EXPECT_EQ(a.levels[i].positions, b.levels[i].positions);
        EXPECT_EQ(a.levels[i].positionsRaw, b.levels[i].positionsRaw);
        EXPECT_EQ(a.levels[i].centre, b.levels[i].centre);
        EXPECT_EQ(b.levels[i].games, 0u);
    }
}

TEST(Counter, RejectsAnEmptyStartAndPegsOffTheBoard) {
    CountOptions empty;
    empty.start = 0;
    EXPECT_THROW(countPositions(empty), std::invalid_argument);
    CountOptions off;
    off.start = startingPegs() | (Pegs{1} << 40);
    EXPECT_THROW(countPositions(off), std::invalid_argument);
}

TEST(Counter, PrintsCountsBeyondSixtyFourBitsInDecimal) {
    EXPECT_EQ(toDecimal(0), "0");
    EXPECT_EQ(toDecimal(Count128{1} << 64), "18446744073709551616");
    EXPECT_EQ(toDecimal(Count128{1} << 100), "1267650600228229401496703205376");
    EXPECT_EQ(toDecimal(~Count128{0}), "340282366920938463463374607431768211455");
}

// The whole count from the standard start against the published figures. Counts pass 64 bits
// from ten pegs down, and a level's counts are kept in as few bytes as its largest needs, so
// this is the test of both; the per-level figures are the known ones at the ends and where the
// counts are widest. It runs in the sanitizer build too (about 18 s there, 6 s here).
TEST(Counter, TheStandardStartsFullCountMatchesThePublishedFigures) {
    const CountReport r = countPositions();
    EXPECT_EQ(r.positions, 23475688u);
    EXPECT_EQ(r.positionsRaw, 187636299u);
    EXPECT_TRUE(r.centreKnown);
    EXPECT_EQ(r.centre, 1679072u);
    EXPECT_EQ(r.centreRaw, 13428122u);
    EXPECT_EQ(toDecimal(r.games), "577116156815309849672");
    EXPECT_EQ(toDecimal(r.centreGames), "40861647040079968");
    struct Row {
        int pegs;
        std::uint64_t positions, centre;
        const char* games;
    };
    for (const Row& row : {Row{26, 719, 635, "32"}, Row{17, 2598215, 230230, "52363776"},
                           Row{15, 3626632, 204992, "36408754040"}, Row{5, 1917, 38, "135521776905015042336"},
                           Row{4, 348, 8, "210993770838107635688"}, Row{1, 2, 1, "81723294080159936"}}) {
        SCOPED_TRACE("pegs " + std::to_string(row.pegs));
        const LevelCount* lc = r.level(row.pegs);
        ASSERT_NE(lc, nullptr);
        EXPECT_EQ(lc->positions, row.positions);
        EXPECT_EQ(lc->centre, row.centre);
        EXPECT_EQ(toDecimal(lc->games), row.games);
    }
}
