// SPDX-License-Identifier: GPL-3.0-or-later
// A game followed from the board's reports to the file: undos, hints, the solution, the finish and an abandoned game played on.
#include "journal/game_recorder.h"
#include "journal_test_support.h"
#include "tests/support/temp_folder.h"

namespace brix::journal::testing {
namespace {

TEST(GameRecorder, KeepsWhatTheBoardReportsAsItIsPlayed) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    {
        Journal journal(file);
        GameRecorder game(journal, skinBoard("Slate"));
        std::vector<int> line;
        for (std::size_t i = 0; i < 8; ++i) {
            line.push_back(win[i]);
            game.lineChanged(line);
        }
        game.lineChanged({win.begin(), win.begin() + 6});   // two Ctrl+Z: one undo each
        game.lineChanged({win.begin(), win.begin() + 5});
        game.lineChanged({win.begin(), win.begin() + 6});   // a redo is no undo
        game.lineChanged({});                               // a restart is one
        game.lineChanged({win.begin(), win.begin() + 6});   // a click forward in the coach's list
        game.hintShown();
        game.solutionShown();
        game.solutionShown();
        game.lineChanged(win);
        game.finished(true);
        game.closed();  // the board closes after its game end; the game stays finished
        ASSERT_TRUE(journal.flush(10s));
    }
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    const GameRecord& g = games[0].second;
    EXPECT_EQ(g.line, win);
    EXPECT_EQ(g.undos, 3);
    EXPECT_EQ(g.hints, 1);
    EXPECT_TRUE(g.solutionShown);
    EXPECT_EQ(g.outcome, Outcome::Finished);
    EXPECT_TRUE(g.record);
    EXPECT_EQ(g.board, skinBoard("Slate"));
    EXPECT_GE(g.ended, g.started);
}

TEST(GameRecorder, AnAbandonedGamePlayedOnInTheNextRunIsOneGame) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    {
        Journal journal(file);
        GameRecorder game(journal, cleanBoard());
        game.lineChanged({win.begin(), win.begin() + 12});
        game.closed();
        ASSERT_TRUE(journal.flush(10s));
    }
    auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].second.outcome, Outcome::Abandoned);
    {
        Journal journal(file);
        GameRecorder game(journal, games[0].first, games[0].second);
        ASSERT_TRUE(journal.flush(10s));
        EXPECT_EQ(readBack(file)[0].second.outcome, Outcome::Playing);
        game.lineChanged(win);
        game.finished(false);
        ASSERT_TRUE(journal.flush(10s));
    }
    games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].second.line, win);
    EXPECT_EQ(games[0].second.outcome, Outcome::Finished);
    EXPECT_EQ(games[0].second.undos, 0);
}

TEST(GameRecorder, ABoardClosedWithNoJumpLeftFinishedItsGame) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    {
        Journal journal(file);
        GameRecorder game(journal, cleanBoard());
        game.lineChanged(winningLine());
        game.closed();
        ASSERT_TRUE(journal.flush(10s));
    }
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].second.outcome, Outcome::Finished);
    EXPECT_FALSE(games[0].second.record);
}

}  // namespace
}  // namespace brix::journal::testing
