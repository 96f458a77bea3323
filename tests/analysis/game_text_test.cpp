// SPDX-License-Identifier: GPL-3.0-or-later
// Games as numbered jumps: written, read back, and refused with a reason.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "analysis/game_text.h"
#include "analysis/position_text.h"
#include "analysis/solver.h"
#include "tests/support/game_examples.h"

using namespace brix;
using namespace brix::analysis;
using brix::testing::kPlusGame;
using brix::testing::plusStart;

TEST(GameText, AWrittenGameReadsBackToTheSameJumpsAndPosition) {
    Solver solver;
    const std::vector<int> line = solver.bestLine(startingPegs());
    ASSERT_EQ(line.size(), 31u);
    const std::string text = gameText(line);
    // The first text line is "   1. ", the first five characters of the jump's text and a newline,
    // 6 + 5 + 1 = 12 characters, so substr(0, 12) is that whole line.
    EXPECT_EQ(text.substr(0, 12), "   1. " + jumpText(line[0]).substr(0, 5) + "\n");
    const ParsedGame game = parseGame(text);
    ASSERT_TRUE(game.ok) << game.error;
    EXPECT_EQ(game.jumps, line);
    // Read back, the winning line leaves the single peg that centreOnly stands for.
    EXPECT_EQ(game.position, centreOnly());
}

TEST(GameText, NumbersAndBlankLinesAreOptional) {
    // Surrounding spaces, blank lines, a CRLF ending and missing numbers are all accepted; three
    // jumps from the standard start take three pegs, so 32 − 3 = 29 remain.
    const ParsedGame game = parseGame("\n  D2-D4  \n\n2. D5-D3\r\nD7-D5\n");
    ASSERT_TRUE(game.ok) << game.error;
    EXPECT_EQ(game.jumps.size(), 3u);
    EXPECT_EQ(pegCount(game.position), 29);
}

TEST(GameText, BadGamesAreRefusedWithTheLineAndTheReason) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "the text holds no jump"},
        {"\n \n", "the text holds no jump"},
        {"1. D2-D4\n3. D5-D3", "line 2: jump 3 is not jump 2"},
        {"1 D2-D4", "line 1: a number is followed by a dot"},
        {"1. D2 D4", "line 1: a jump is written as its two holes"},
        {"1. A7-A5", "line 1: 'A7-A5' names no hole"},
        {"1. D1-D4", "line 1: D1-D4 is no jump"},
        {brix::testing::kJumpTakenTwice.text, brix::testing::kJumpTakenTwice.error},
    };
    // rfind with position 0 only tests that the error begins with the expected text, so the
    // message may go on past it; an empty text and one of blank lines both count as holding no
    // jump.
    for (const auto& c : cases) {
        const ParsedGame game = parseGame(c.text);
        EXPECT_FALSE(game.ok) << c.text;
        EXPECT_EQ(game.error.rfind(c.error, 0), 0u) << c.text << " -> " << game.error;
    }
}

TEST(GameText, AGameOfItsOwnStartAndGoalIsWrittenAndReadBack) {
    const ParsedGame plus = parseGame(kPlusGame);
    ASSERT_TRUE(plus.ok) << plus.error;
    // The example's start is plusStart, and its goal is one peg in the centre hole.
    EXPECT_EQ(plus.start, plusStart());
    ASSERT_TRUE(plus.goal);
    EXPECT_EQ(*plus.goal, Goal::in(centreHole()));
    ASSERT_EQ(plus.jumps.size(), 2u);
    // Writing the parsed start, goal and jumps gives back the example text character for
    // character.
    EXPECT_EQ(gameText(plus.start, *plus.goal, plus.jumps), kPlusGame);
    Pegs p = plusStart();
    for (int id : plus.jumps) p = afterJump(p, id);
    EXPECT_EQ(plus.position, p);

    // Every goal reads back, and a game of no jumps yet is its start.
    for (const Goal goal : {Goal::anywhere(), Goal::in(*holeFromName("A2")), Goal::in(*holeFromName("G3"))}) {
        // With no jumps the text still carries start and goal, and the parsed position is the
        // start itself.
        const ParsedGame none = parseGame(gameText(plusStart(), goal, {}));
        ASSERT_TRUE(none.ok) << none.error;
        EXPECT_EQ(none.goal, goal);
        EXPECT_EQ(none.position, plusStart());
        EXPECT_TRUE(none.jumps.empty());
    }
}

TEST(GameText, TheStartAndGoalMayBeWrittenShortOrLeftOut) {
    // The one-line form of the plus start, used in the first two cases; the third case writes the
    // seven rows separated by slashes.
    const std::string plusLine = positionLine(plusStart());
    const struct {
        std::string text;
        Pegs start;
        std::optional<Goal> goal;
    } cases[] = {
        {"Start: " + plusLine + "\nC4-A2", plusStart(), std::nullopt},
        {"Start: " + plusLine, plusStart(), std::nullopt},
        {"Start:   .../  .o./...o.../.ooooo./...o.../  .o./  ...\nGoal: anywhere\n1. C4-A2\n", plusStart(),
         Goal::anywhere()},
        {"Goal: D4\r\n   1. D2-D4\r\n", startingPegs(), Goal::in(centreHole())},
        {"\n\nGoal: one peg anywhere\nD2-D4\nD5-D3", startingPegs(), Goal::anywhere()},
        {"   1. D2-D4\n", startingPegs(), std::nullopt},
    };
    for (const auto& c : cases) {
        const ParsedGame game = parseGame(c.text);
        ASSERT_TRUE(game.ok) << c.text << " -> " << game.error;
        EXPECT_EQ(game.start, c.start) << c.text;
        EXPECT_EQ(game.goal, c.goal) << c.text;
        // In these cases a colon appears only in a Start: or Goal: header, so
        // beginsWithStartOrGoal must be true exactly when the text holds one.
        EXPECT_EQ(beginsWithStartOrGoal(c.text), c.text.find(':') != std::string::npos) << c.text;
    }
}

TEST(GameText, BadStartsAndGoalsAreRefusedWithTheLineAndTheReason) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"Start:\n  ...\n  .o.\n", "line 1: \"Start:\" is followed by the 7 rows"},
        {"Start: oooo\n1. D2-D4", "line 1: the start: a position line has 33 characters"},
        {"Start:\n  ...\n  .o.\n...o...\n.oxooo.\n...o...\n  .o.\n  ...\n", "line 1: the start: row 4 of the picture"},
        {"Goal: D9\n1. D2-D4", "line 1: 'D9' is no goal"},
        {"Goal: one peg near D4\n1. D2-D4", "line 1: 'one peg near D4' is no goal"},
        {"1. D2-D4\nGoal: D4", "line 2: the goal comes once, before the jumps"},
        {"Goal: D4\nStart: ooooooooooooooooooooooooooooooooo", "line 2: the start comes once"},
        {"1. C4-A2", "line 1: C4-A2 is not possible from the standard start (a game of another start begins with"},
        {"Start: ooooooooooooooooooooooooooooooooo\n1. D2-D4", "line 2: D2-D4 is not possible from the game's start"},
    };
    // As above, each refusal is matched on its beginning only; without a Start: line the standard
    // start is assumed, so C4-A2 is refused against it.
    for (const auto& c : cases) {
        const ParsedGame game = parseGame(c.text);
        EXPECT_FALSE(game.ok) << c.text;
        EXPECT_EQ(game.error.rfind(c.error, 0), 0u) << c.text << " -> " << game.error;
    }
}
