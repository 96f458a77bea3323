// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo, restart and the recording of a click's jump, on the game model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/game.h"

using namespace brix;

namespace {

Hole H(const char* name) { return *holeFromName(name); }

std::string picture(const GameModel& board) {
    std::string s;
    for (Hole h = 0; h < kHoleCount; ++h) {
        const auto c = board.cellState(h);
        s += !c ? '?' : *c == CellState::Peg ? 'o' : *c == CellState::Empty ? '.' : '*';
    }
    return s;
}

class HistoryTest : public ::testing::Test {
protected:
    GameModel board = GameModel::starting();
    const GameValues& values = board.values();
    const JumpHistory& history = board.history();

    std::optional<int> click(const char* name) { return board.click(H(name)); }
    void jump(const char* from, const char* to) {
        click(from);
        ASSERT_TRUE(click(to)) << from << "-" << to;
    }
    std::string jumps(const std::vector<int>& ids) const {
        std::string s;
        for (int id : ids) {
            const Move& m = allMoves()[static_cast<std::size_t>(id)];
            s += std::string(s.empty() ? "" : " ") + std::string(holeName(m.from)) + "-" + std::string(holeName(m.to));
        }
        return s;
    }
};

}  // namespace

TEST_F(HistoryTest, OnlyJumpsAreRecorded) {
    EXPECT_FALSE(click("D2"));  // picked up
    EXPECT_FALSE(click("D2"));  // put back
    EXPECT_FALSE(click("C4"));  // picked up
    EXPECT_FALSE(click("A3"));  // another peg while one is up
    EXPECT_FALSE(click("E4"));  // a peg, not a hole to land in
    EXPECT_FALSE(click("C4"));  // put back
    EXPECT_FALSE(click("D4"));  // empty, nothing up
    EXPECT_TRUE(history.done().empty());
    jump("D2", "D4");
    EXPECT_EQ(jumps(history.done()), "D2-D4");
}

TEST_F(HistoryTest, UndoAndRedoRestoreTheExactBoardBothWays) {
    const std::vector<std::pair<const char*, const char*>> game{{"B2", "D4"}, {"E4", "C4"}, {"G2", "E4"}, {"D2", "D4"}};
    std::vector<std::string> seen{picture(board)};
    for (auto [from, to] : game) {
        jump(from, to);
        seen.push_back(picture(board));
    }
    for (std::size_t i = game.size(); i > 0; --i) {
        ASSERT_TRUE(board.undo());
        EXPECT_EQ(picture(board), seen[i - 1]) << "after undoing jump " << i;
    }
    EXPECT_FALSE(board.undo());  // nothing left: no change
    EXPECT_EQ(picture(board), seen[0]);
    for (std::size_t i = 1; i <= game.size(); ++i) {
        ASSERT_TRUE(board.redo());
        EXPECT_EQ(picture(board), seen[i]) << "after redoing jump " << i;
    }
    EXPECT_FALSE(board.redo());
}

TEST_F(HistoryTest, APickedUpPegGoesDownBeforeUndoAndRedo) {
    jump("D2", "D4");
    click("B2");  // picked up
    ASSERT_EQ(values.SelectState, 1);
    board.undo();
    EXPECT_EQ(values.SelectState, 0);
    EXPECT_EQ(picture(board), picture(GameModel::starting()));  // no blue peg left anywhere

    click("F2");
    board.redo();
    EXPECT_EQ(values.SelectState, 0);
    EXPECT_EQ(board.cellState(H("F2")), CellState::Peg);
    EXPECT_EQ(board.cellState(H("D4")), CellState::Peg);
}

TEST_F(HistoryTest, ANewJumpDropsTheRedoLineButTheSameJumpKeepsIt) {
    jump("B2", "D4");
    jump("E4", "C4");
    jump("G2", "E4");
    board.undo();
    board.undo();
    EXPECT_EQ(jumps(history.redoLine()), "E4-C4 G2-E4");

    jump("E4", "C4");  // what redo would have played: the rest stays
    EXPECT_EQ(jumps(history.redoLine()), "G2-E4");

    jump("E6", "E4");  // something else: the rest goes
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(jumps(history.done()), "B2-D4 E4-C4 E6-E4");
}

TEST_F(HistoryTest, RestartIsOneStepThatRedoesJumpByJump) {
    jump("B2", "D4");
    jump("E4", "C4");
    const std::string afterTwo = picture(board);
    click("A1");
    EXPECT_TRUE(board.restart());
    EXPECT_EQ(picture(board), picture(GameModel::starting()));
    EXPECT_EQ(values.SelectState, 0);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(jumps(history.redoLine()), "B2-D4 E4-C4");
    board.redo();
    board.redo();
    EXPECT_EQ(picture(board), afterTwo);

    GameModel fresh = GameModel::starting();
    EXPECT_FALSE(fresh.restart());  // nothing to take back at the start
}

TEST_F(HistoryTest, GoToMovesAlongTheWholeLine) {
    jump("B2", "D4");
    jump("E4", "C4");
    jump("G2", "E4");
    const std::string afterThree = picture(board);
    EXPECT_TRUE(board.goTo(1));
    EXPECT_EQ(history.done().size(), 1u);
    EXPECT_EQ(history.redoLine().size(), 2u);
    EXPECT_TRUE(board.goTo(3));
    EXPECT_EQ(picture(board), afterThree);
    EXPECT_FALSE(board.goTo(4));  // past the end: nothing moves
    EXPECT_FALSE(board.goTo(3));  // already there
    EXPECT_EQ(picture(board), afterThree);
}

TEST_F(HistoryTest, ALineSetFromOutsideStopsWhereItNoLongerFits) {
    // D2-D4, then a jump that needs a peg on D4's far side that is not there.
    board.setRedoLine({*jumpBetween(H("D2"), H("D4")), *jumpBetween(H("D2"), H("D4"))});
    EXPECT_TRUE(board.redo());
    const std::string afterOne = picture(board);
    EXPECT_FALSE(board.redo());
    EXPECT_EQ(picture(board), afterOne);
    EXPECT_FALSE(history.canRedo());
}
