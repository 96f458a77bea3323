// SPDX-License-Identifier: GPL-3.0-or-later
// A game followed from its board's session to the file: undos, hints, the solution, the finish and an abandoned game played on.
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
        FollowedSession board([&game](const analysis::GameChange& c) { game.changed(c); });
        analysis::GameSession& s = board.session;
        s.beginNew();
        for (std::size_t i = 0; i < 8; ++i) playJump(s, win[i]);
        s.undo();     // two Ctrl+Z: one undo each
        s.undo();
        s.redo();     // a redo is no undo
        s.restart();  // a restart is one
        s.goTo(6);    // a click forward in the coach's list
        // The hint picks up the next jump's peg: the click on its landing hole makes it.
        ASSERT_TRUE(s.showHint(win[6]));
        s.click(allMoves()[static_cast<std::size_t>(win[6])].to);
        s.noteSolutionShown();
        s.noteSolutionShown();
        for (std::size_t i = 7; i < win.size(); ++i) playJump(s, win[i]);
        s.finish(true);
        s.close();  // the board closes after its game end; the game stays finished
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
        FollowedSession board([&game](const analysis::GameChange& c) { game.changed(c); });
        board.session.beginNew();
        for (std::size_t i = 0; i < 12; ++i) playJump(board.session, win[i]);
        board.session.close();
        ASSERT_TRUE(journal.flush(10s));
    }
    auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].second.outcome, Outcome::Abandoned);
    {
        Journal journal(file);
        const GameRecord& left = games[0].second;
        GameRecorder game(journal, games[0].first, left);
        FollowedSession board([&game](const analysis::GameChange& c) { game.changed(c); });
        board.session.beginContinued(left.line, {left.undos, left.hints, left.solutionShown});
        ASSERT_TRUE(journal.flush(10s));
        EXPECT_EQ(readBack(file)[0].second.outcome, Outcome::Playing);
        for (std::size_t i = 12; i < win.size(); ++i) playJump(board.session, win[i]);
        board.session.finish(false);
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
        FollowedSession board([&game](const analysis::GameChange& c) { game.changed(c); });
        board.session.beginNew();
        for (int id : winningLine()) playJump(board.session, id);
        board.session.close();
        ASSERT_TRUE(journal.flush(10s));
    }
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].second.outcome, Outcome::Finished);
    EXPECT_FALSE(games[0].second.record);
}

}  // namespace
}  // namespace brix::journal::testing
