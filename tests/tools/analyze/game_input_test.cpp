// SPDX-License-Identifier: GPL-3.0-or-later
// brix-analyze given a game instead of a position: the position it leads to, and the goal it names.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "analysis/game_text.h"
#include "analysis/position_text.h"
#include "tests/support/game_examples.h"
#include "tools/analyze/cli.h"

using namespace brix;
using namespace brix::analysis;
using brix::testing::kPlusGame;

TEST(GameText, BrixAnalyzeTakesAGameForThePositionItLeadsTo) {
    const std::string game = "   1. D2-D4\n   2. D5-D3\n";
    std::istringstream in(game);
    std::ostringstream fromGame, err;
    EXPECT_EQ(runCommandLine({"moves", "-"}, in, fromGame, err), 0) << err.str();

    Pegs p = startingPegs();
    for (int id : parseGame(game).jumps) p = afterJump(p, id);
    std::istringstream noInput;
    std::ostringstream fromPosition;
    EXPECT_EQ(runCommandLine({"moves", positionLine(p)}, noInput, fromPosition, err), 0);
    EXPECT_EQ(fromGame.str(), fromPosition.str());

    std::istringstream bad(brix::testing::kJumpTakenTwice.text);
    std::ostringstream out, badErr;
    EXPECT_EQ(runCommandLine({"solve", "-"}, bad, out, badErr), 1);
    EXPECT_NE(badErr.str().find(std::string("bad game: ") + brix::testing::kJumpTakenTwice.error), std::string::npos) << badErr.str();
}

// brix-analyze reads a game with its start and goal from standard input: the position is the one
// after its last jump, and the goal it names is the one asked about, as --finish would.
TEST(GameText, BrixAnalyzeTakesAGameWithItsStartAndItsGoal) {
    const ParsedGame plus = parseGame(kPlusGame);
    ASSERT_TRUE(plus.ok) << plus.error;
    for (const char* command : {"moves", "solve"}) {
        std::istringstream in(kPlusGame);
        std::ostringstream fromGame, err;
        EXPECT_EQ(runCommandLine({command, "-"}, in, fromGame, err), 0) << err.str();
        std::istringstream noInput;
        std::ostringstream fromPosition;
        EXPECT_EQ(runCommandLine({command, positionLine(plus.position), "--finish", "D4"}, noInput, fromPosition, err), 0);
        EXPECT_EQ(fromGame.str(), fromPosition.str()) << command;
    }
    // --finish given on the command line wins over the game's goal.
    std::istringstream in(kPlusGame);
    std::ostringstream withFinish, err;
    EXPECT_EQ(runCommandLine({"moves", "-", "--finish", "anywhere"}, in, withFinish, err), 0) << err.str();
    EXPECT_EQ(withFinish.str().find("One peg in D4"), std::string::npos) << withFinish.str();
}
