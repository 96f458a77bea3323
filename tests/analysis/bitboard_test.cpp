// SPDX-License-Identifier: GPL-3.0-or-later
// Jumps and symmetries on bit masks against the rules core's move list and grid.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "analysis/bitboard.h"
#include "analysis/level_engine.h"
#include "brute_force.h"

using namespace brix::analysis;

namespace {

// Positions with every peg count, drawn from a fixed seed.
std::vector<Pegs> samplePositions() {
    std::mt19937_64 rng(7);
    std::vector<Pegs> out{startingPegs(), centreOnly(), kBoardMask, holeBit(0), holeBit(32)};
    for (int i = 0; i < 400; ++i) {
        const int keep = 1 + static_cast<int>(rng() % 32);
        Pegs p = 0;
        while (pegCount(p) < keep) p |= holeBit(static_cast<int>(rng() % brix::kHoleCount));
        out.push_back(p);
    }
    return out;
}

}  // namespace

TEST(Bitboard, StartAndCentreComeFromTheRulesCore) {
    EXPECT_EQ(pegCount(startingPegs()), 32);
    EXPECT_EQ(startingPegs() | centreOnly(), kBoardMask);
    EXPECT_EQ(centreOnly(), holeBit(*brix::holeFromName("D4")));
}

TEST(Bitboard, TheFastJumpMasksFindExactlyTheJumpsOfTheMoveTable) {
    const Geometry& geo = Geometry::get();
    for (Pegs p : samplePositions()) {
        std::set<Pegs> fast;
        const Images im = imagesOf(p);
        const Geometry::JumpMasks jm = geo.jumps(p, im[Geometry::kTurn]);
        for (int group = 0; group < 4; ++group)
            for (Pegs m = jm.from[static_cast<std::size_t>(group)]; m; m &= m - 1) {
                const int id = geo.jumpId(group, __builtin_ctzll(m));
                ASSERT_GE(id, 0);
                EXPECT_TRUE(canJump(p, id)) << jumpText(id);
                fast.insert(afterJump(p, id));
            }
        const std::vector<Pegs> slow = brute::children(p);
        EXPECT_EQ(fast, std::set<Pegs>(slow.begin(), slow.end()));
        EXPECT_EQ(possibleJumps(p).size(), slow.size());
    }
}

TEST(Bitboard, ImagesAndCanonicalFormsAgreeWithTurningTheGrid) {
    for (Pegs p : samplePositions()) {
        const std::set<Pegs> orbit = brute::orbit(p);
        const Images im = imagesOf(p);
        EXPECT_EQ(std::set<Pegs>(im.begin(), im.end()), orbit);
        EXPECT_EQ(canonical(p), *orbit.begin());
        EXPECT_EQ(orbitSize(p), static_cast<int>(orbit.size()));
        for (Pegs image : orbit) EXPECT_EQ(canonical(image), canonical(p));
    }
    EXPECT_EQ(orbitSize(startingPegs()), 1);
    EXPECT_EQ(orbitSize(holeBit(*brix::holeFromName("A1"))), 8);
    EXPECT_EQ(orbitSize(holeBit(*brix::holeFromName("D1"))), 4);
}

TEST(Bitboard, AChildsKeyFromItsParentsImagesIsItsCanonicalForm) {
    const Geometry& geo = Geometry::get();
    for (Pegs p : samplePositions()) {
        const Images im = imagesOf(p);
        for (int id : possibleJumps(p))
            EXPECT_EQ(detail::childKey(im, geo.moveImages(id)), canonical(afterJump(p, id))) << jumpText(id);
    }
}

TEST(Bitboard, GradesDependOnlyOnThePositionUpToSymmetryAndJumpsMoveThemByOneClass) {
    const detail::Grading& grading = detail::Grading::get();
    for (Pegs p : samplePositions()) {
        for (Pegs image : imagesOf(p)) EXPECT_EQ(grading.gradeOf(image), grading.gradeOf(p));
        const auto children = grading.childGrades(grading.gradeOf(p));
        for (int id : possibleJumps(p)) {
            const int g = grading.gradeOf(afterJump(p, id));
            EXPECT_NE(std::find(children.begin(), children.end(), g), children.end());
            const auto parents = grading.parentGrades(g);
            EXPECT_NE(std::find(parents.begin(), parents.end(), grading.gradeOf(p)), parents.end());
        }
        const auto c = grading.decode(grading.gradeOf(p));
        EXPECT_EQ(c[0] + c[1] + c[2] + c[3], pegCount(p));
        EXPECT_EQ(grading.gradeOf(~p & kBoardMask), grading.complementGrade(grading.gradeOf(p)));
    }
}

TEST(Bitboard, JumpsReadAsFromAndLandingHole) {
    const auto d6 = *brix::holeFromName("D6");
    const auto d4 = *brix::holeFromName("D4");
    for (int id = 0; id < brix::kMoveCount; ++id) {
        const brix::Move& m = brix::allMoves()[static_cast<std::size_t>(id)];
        if (m.from == d6 && m.to == d4) {
            EXPECT_EQ(jumpText(id), "D6-D4");
        }
    }
    EXPECT_EQ(jumpText(brix::moveId(brix::ArrowArray::AR, 2)), "A1-C3");
}

// The symmetry tables against a walk over the holes.
TEST(Bitboard, TheSymmetryTablesAgreeWithTheHoles) {
    for (Pegs p : {startingPegs(), Pegs{0x123456789}, Pegs{0x1f0f0f0f0} & kBoardMask})
        EXPECT_EQ(imagesByHoles(p), imagesOf(p));
    for (int s = 0; s < kSymmetryCount; ++s)
        for (brix::Hole h = 0; h < brix::kHoleCount; ++h)
            EXPECT_EQ(holeBit(kGeometry.imageOf(s, h)), kGeometry.transform(s, holeBit(h)));
}
