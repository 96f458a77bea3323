// SPDX-License-Identifier: GPL-3.0-or-later
// The figures over a handful of games: what counts as finished, perfect, helped, and how runs are counted.
#include <gtest/gtest.h>

#include "journal/statistics.h"

namespace brix::journal {
namespace {

GameSummary game(Outcome outcome, int pegs, std::optional<Hole> last = std::nullopt, bool helped = false,
                 BoardKind board = cleanBoard()) {
    GameSummary g;
    g.outcome = outcome;
    g.pegsLeft = pegs;
    g.lastPeg = last;
    g.helped = helped;
    g.board = std::move(board);
    return g;
}

const Hole kD4 = centreHole();
const Hole kA1 = *holeFromName("A1");

TEST(Statistics, CountsFinishedPerfectAndOnePegElsewhereWithAndWithoutHelp) {
    const std::vector<GameSummary> games{
        game(Outcome::Finished, 1, kD4),              // perfect, unaided
        game(Outcome::Finished, 1, kA1),              // one peg elsewhere, unaided
        game(Outcome::Finished, 1, kD4, true),        // perfect with a hint
        game(Outcome::Finished, 4),                   // finished with four
        game(Outcome::Abandoned, 20),                 // left mid-game
        game(Outcome::Playing, 30, std::nullopt, true),
    };
    const Statistics s = computeStatistics(games);
    EXPECT_EQ(s.all, (Tally{6, 4, 2, 1}));
    EXPECT_EQ(s.unaided, (Tally{4, 3, 1, 1}));
    ASSERT_TRUE(s.averagePegsLeft);
    EXPECT_DOUBLE_EQ(*s.averagePegsLeft, (1 + 1 + 1 + 4) / 4.0);
    EXPECT_EQ(s.bestPegsLeft, 1);
    EXPECT_EQ(s.finishesByPegs[1], 3);
    EXPECT_EQ(s.finishesByPegs[4], 1);
    EXPECT_EQ(s.finishesByPegs[20], 0);  // unfinished games are no finishes
}

TEST(Statistics, NothingFinishedLeavesNoAverageAndNoBest) {
    const std::vector<GameSummary> games{game(Outcome::Abandoned, 12)};
    const Statistics s = computeStatistics(games);
    EXPECT_EQ(s.all.played, 1);
    EXPECT_FALSE(s.averagePegsLeft);
    EXPECT_FALSE(s.bestPegsLeft);
    EXPECT_EQ(s.longestOnePegRun, 0);
    EXPECT_TRUE(s.recentPegsLeft.empty());
}

TEST(Statistics, TheLongestRunCountsFinishesWithOnePegInARowAndSkipsUnfinishedGames) {
    struct Case {
        const char* name;
        std::vector<GameSummary> games;
        int run;
    };
    const std::vector<Case> cases{
        {"three in a row", {game(Outcome::Finished, 1, kD4), game(Outcome::Finished, 1, kA1), game(Outcome::Finished, 1, kD4)}, 3},
        {"a two-peg finish breaks it",
         {game(Outcome::Finished, 1, kD4), game(Outcome::Finished, 2), game(Outcome::Finished, 1, kD4),
          game(Outcome::Finished, 1, kD4)},
         2},
        {"an abandoned game neither breaks nor extends it",
         {game(Outcome::Finished, 1, kD4), game(Outcome::Abandoned, 1, kD4), game(Outcome::Finished, 1, kD4)}, 2},
        {"the last run is the longest",
         {game(Outcome::Finished, 3), game(Outcome::Finished, 1, kA1), game(Outcome::Finished, 1, kA1)}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(computeStatistics(c.games).longestOnePegRun, c.run) << c.name;
}

TEST(Statistics, OneBoardsFiguresLeaveTheOthersOut) {
    const std::vector<GameSummary> games{
        game(Outcome::Finished, 1, kD4, false, skinBoard("Walnut")),
        game(Outcome::Finished, 5, std::nullopt, false, cleanBoard()),
        game(Outcome::Finished, 2, std::nullopt, false, skinBoard("Slate")),
        game(Outcome::Abandoned, 9, std::nullopt, false, skinBoard("Walnut")),
    };
    const Statistics walnut = computeStatistics(games, skinBoard("Walnut"));
    EXPECT_EQ(walnut.all, (Tally{2, 1, 1, 0}));
    EXPECT_EQ(computeStatistics(games, cleanBoard()).bestPegsLeft, 5);
    // A skin named "Clean" is still a skin.
    EXPECT_EQ(computeStatistics(games, skinBoard("Clean")).all.played, 0);
}

TEST(Statistics, TheLineChartTakesTheLastFinishedGamesOldestFirst) {
    std::vector<GameSummary> games;
    for (int i = 0; i < 60; ++i) games.push_back(game(Outcome::Finished, 1 + i % 9));
    games.push_back(game(Outcome::Abandoned, 30));
    const Statistics s = computeStatistics(games, std::nullopt, 50);
    ASSERT_EQ(s.recentPegsLeft.size(), 50u);
    EXPECT_EQ(s.recentPegsLeft.front(), 1 + 10 % 9);
    EXPECT_EQ(s.recentPegsLeft.back(), 1 + 59 % 9);
}

TEST(Statistics, TheTextNamesEveryFigure) {
    const std::vector<GameSummary> games{game(Outcome::Finished, 1, kD4), game(Outcome::Finished, 3, std::nullopt, true)};
    const std::string text = statisticsText(computeStatistics(games));
    for (const char* expected : {"Games played                      2                1",
                                 "One peg in D4 (perfect)           1                1", "Average pegs left: 2.00",
                                 "Best pegs left: 1", "Longest run of one-peg finishes: 1", "   3 pegs        1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(GameRecord, PegsLeftAndTheLastPegFollowFromTheLine) {
    GameRecord g;
    EXPECT_EQ(g.pegsLeft(), 32);
    EXPECT_FALSE(g.lastPeg());
    g.line = {0, 1, 2};
    EXPECT_EQ(g.pegsLeft(), 29);
}

}  // namespace
}  // namespace brix::journal
