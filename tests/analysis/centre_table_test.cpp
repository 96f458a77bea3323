// The table of positions that can still end in D4, against the solver along played games.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "analysis/centre_table.h"
#include "analysis/solver.h"

using namespace brix::analysis;

class CentreTableTest : public ::testing::Test {
protected:
    // Built once for all cases: it is the largest thing these tests make.
    static void SetUpTestSuite() { table_ = std::make_unique<CentreTable>(CentreTable::build()); }
    static void TearDownTestSuite() { table_.reset(); }
    static std::unique_ptr<CentreTable> table_;
};

std::unique_ptr<CentreTable> CentreTableTest::table_;

TEST_F(CentreTableTest, LevelsMirrorEachOtherFromTheStartToTheLastPeg) {
    // A position can end in D4 exactly when its complement can, so the levels pair up.
    std::uint64_t total = 0;
    for (int n = 1; n <= 32; ++n) {
        EXPECT_EQ(table_->sizeAt(n), table_->sizeAt(33 - n)) << n;
        total += table_->sizeAt(n);
    }
    EXPECT_EQ(table_->size(), total);
    EXPECT_EQ(table_->sizeAt(32), 1u);
    EXPECT_EQ(table_->sizeAt(1), 1u);
    EXPECT_TRUE(table_->canEndInCentre(standardStart()));
    EXPECT_TRUE(table_->canEndInCentre(centreOnly()));
    EXPECT_FALSE(table_->canEndInCentre(holeBit(0)));
}

TEST_F(CentreTableTest, EveryJumpOfASolutionKeepsTheCentreWithinReach) {
    Solver solver;
    Bits p = standardStart();
    for (int id : solver.bestLine(p)) {
        const std::vector<int> winning = table_->winningJumps(p);
        EXPECT_NE(std::find(winning.begin(), winning.end(), id), winning.end()) << jumpText(id);
        p = applyJump(p, id);
        EXPECT_TRUE(table_->canEndInCentre(p));
    }
    EXPECT_EQ(p, centreOnly());
    EXPECT_TRUE(table_->winningJumps(centreOnly()).empty());
}

TEST_F(CentreTableTest, AgreesWithTheSolverAlongRandomGames) {
    Solver solver;
    std::mt19937_64 rng(21);
    int winnable = 0, lost = 0;
    for (int game = 0; game < 30; ++game) {
        Bits p = standardStart();
        for (auto jumps = possibleJumps(p); !jumps.empty(); jumps = possibleJumps(p)) {
            // The solver decides small positions quickly whatever the answer.
            if (pegCount(p) <= 13) {
                SCOPED_TRACE(p);
                const bool can = solver.canEndInCentre(p);
                EXPECT_EQ(table_->canEndInCentre(p), can);
                std::vector<int> expected;
                for (int id : jumps)
                    if (solver.canEndInCentre(applyJump(p, id))) expected.push_back(id);
                EXPECT_EQ(table_->winningJumps(p), expected);
                (can ? winnable : lost) += 1;
            }
            // Half the games keep to winning jumps while they can, so both answers come up.
            const std::vector<int> winning = table_->winningJumps(p);
            const bool keepWinning = game % 2 == 0 && !winning.empty();
            p = applyJump(p, keepWinning ? winning[rng() % winning.size()] : jumps[rng() % jumps.size()]);
        }
        // A finished game that ends anywhere but D4 has no way left to D4.
        EXPECT_EQ(table_->canEndInCentre(p), p == centreOnly());
    }
    EXPECT_GT(winnable, 50);
    EXPECT_GT(lost, 50);
}
