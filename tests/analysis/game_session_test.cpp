// SPDX-License-Identifier: GPL-3.0-or-later
// The game on one board: the notice each change sends, the help it counts, and how each kind of game ends.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "analysis/game_session.h"
#include "analysis/solver.h"

namespace brix::analysis {
namespace {

// Solved once and kept in a function-local static, so all tests here share one line; the tests
// below play it from the standard start to a one-peg finish.
const std::vector<int>& winningLine() {
    static const std::vector<int> line = Solver().bestLine(startingPegs());
    return line;
}

// Looks up a problem by id; an unknown id fails the test, with the id in the message.
const Problem& shipped(const char* id) {
    const Problem* p = findProblem(id);
    EXPECT_NE(p, nullptr) << id;
    return *p;
}

// One jump as the player makes it: the peg picked up, then the landing hole.
void play(GameSession& session, int moveId) {
    // The first click's result goes unchecked; only the landing click must report this jump's id.
    // ASSERT_EQ returns only from this helper, so after a failed jump the calling test carries on.
    const Move& m = allMoves()[static_cast<std::size_t>(moveId)];
    session.click(m.from);
    ASSERT_EQ(session.click(m.to), std::optional<int>(moveId));
}

void play(GameSession& session, const std::vector<int>& line) {
    for (int id : line) play(session, id);
}

// A session with a listener that keeps every notice.
struct Heard {
    // The listener is set after load, so only notices of changes made after loading are kept.
    Heard() {
        session.game().load();
        session.setListener([this](const GameChange& c) { notices.push_back(c); });
    }
    // Empties the list as it returns it, so each step sees only the notices of its own action.
    std::vector<GameChange> take() { return std::exchange(notices, {}); }
    GameSession session;
    std::vector<GameChange> notices;
};

TEST(GameSession, EachChangeIsToldOnceWithItsKindLineAndHelp) {
    Heard h;
    GameSession& s = h.session;
    s.beginNew();
    h.take();
    const std::vector<int>& win = winningLine();
    // The first jump possible after three jumps of the winning line: the hint step below is taken
    // at exactly that position.
    const int aHint = possibleJumps(afterJump(afterJump(afterJump(startingPegs(), win[0]), win[1]), win[2]))[0];

    struct Step {
        const char* what;
        std::function<void()> act;
        std::optional<ChangeKind> kind;  // none: nothing is told
        std::size_t line;
        // The first field counts undos: one undo gives 1, going back two jumps with goTo(1) adds
        // just one, and a restart from three jumps adds one more, for 3. The second counts hints,
        // and the third says whether the solution was shown.
        HelpUsed help;
    };
    const Step steps[] = {
        {"a peg picked up and put back", [&] { s.click(allMoves()[static_cast<std::size_t>(win[0])].from);
                                               s.click(allMoves()[static_cast<std::size_t>(win[0])].from); },
         std::nullopt, 0, {}},
        {"a jump", [&] { play(s, win[0]); }, ChangeKind::Played, 1, {}},
        {"another", [&] { play(s, win[1]); }, ChangeKind::Played, 2, {}},
        {"and another", [&] { play(s, win[2]); }, ChangeKind::Played, 3, {}},
        {"Ctrl+Z", [&] { s.undo(); }, ChangeKind::Undone, 2, {1, 0, false}},
        {"a redo is no undo", [&] { s.redo(); }, ChangeKind::Redone, 3, {1, 0, false}},
        {"a redo with nothing kept", [&] { s.redo(); }, std::nullopt, 3, {1, 0, false}},
        {"back in the coach's list", [&] { s.goTo(1); }, ChangeKind::WentBack, 1, {2, 0, false}},
        {"forward in the coach's list", [&] { s.goTo(3); }, ChangeKind::WentForward, 3, {2, 0, false}},
        {"a restart takes every jump back at once", [&] { s.restart(); }, ChangeKind::Restarted, 0, {3, 0, false}},
        {"a restart with nothing played", [&] { s.restart(); }, std::nullopt, 0, {3, 0, false}},
        {"the redo line replaced", [&] { s.setRedoLine(win); }, ChangeKind::LineSet, 0, {3, 0, false}},
        {"back along it", [&] { s.goTo(3); }, ChangeKind::WentForward, 3, {3, 0, false}},
        {"a hint that fits", [&] { EXPECT_TRUE(s.showHint(aHint)); }, ChangeKind::HintShown, 3, {3, 1, false}},
        {"a hint that does not", [&] { EXPECT_FALSE(s.showHint(win[0])); }, std::nullopt, 3, {3, 1, false}},
        {"the solution", [&] { s.noteSolutionShown(); }, ChangeKind::SolutionShown, 3, {3, 1, true}},
        {"the solution again", [&] { s.noteSolutionShown(); }, std::nullopt, 3, {3, 1, true}},
    };
    // Each step sends no notice or exactly one, which must carry the session's line, a jump left,
    // a game still playing and the new-game origin; line length and help are checked either way.
    for (const Step& step : steps) {
        step.act();
        const std::vector<GameChange> told = h.take();
        if (!step.kind) {
            EXPECT_TRUE(told.empty()) << step.what;
        } else {
            ASSERT_EQ(told.size(), 1u) << step.what;
            EXPECT_EQ(told[0].kind, *step.kind) << step.what;
            EXPECT_EQ(told[0].line, s.line()) << step.what;
            EXPECT_TRUE(told[0].jumpLeft) << step.what;
            EXPECT_EQ(told[0].end, GameEnd::Playing) << step.what;
            EXPECT_EQ(told[0].origin, GameOrigin::New) << step.what;
        }
        EXPECT_EQ(s.line().size(), step.line) << step.what;
        EXPECT_EQ(s.help(), step.help) << step.what;
    }
}

TEST(GameSession, TheStandardGameFinishesOnceAndIsLeftWhenClosedWithAJumpLeft) {
    Heard h;
    GameSession& s = h.session;
    s.beginNew();
    const std::vector<int>& win = winningLine();
    play(s, {win.begin(), win.end() - 1});
    EXPECT_EQ(s.endToTell(), std::nullopt);  // a jump is left
    play(s, win.back());
    EXPECT_FALSE(h.notices.back().jumpLeft);
    EXPECT_EQ(h.notices.back().end, GameEnd::Finished);
    EXPECT_EQ(s.pegsLeft(), 1);
    EXPECT_EQ(s.endToTell(), GameEnd::Finished);
    EXPECT_EQ(s.endToTell(), std::nullopt);  // told once per position
    s.undo();
    s.redo();
    EXPECT_EQ(s.endToTell(), GameEnd::Finished);  // a new arrival at the end is told again

    h.take();
    // Ending sends a single Ended notice, whose record flag carries the true passed here.
    s.finish(true);
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_EQ(h.notices[0].kind, ChangeKind::Ended);
    EXPECT_TRUE(h.notices[0].record);
    s.close();
    EXPECT_EQ(h.notices.back().kind, ChangeKind::Closed);
    EXPECT_EQ(h.notices.back().end, GameEnd::Finished);

    // Closed after five jumps with jumps still left, a session ends as Left rather than Finished.
    GameSession other;
    other.beginNew();
    play(other, {win.begin(), win.begin() + 5});
    other.close();
    EXPECT_EQ(other.end(), GameEnd::Left);
}

TEST(GameSession, AProblemEndsSolvedAtItsGoalAndStuckShortOfIt) {
    const Problem& plus = shipped("shape-plus");
    const std::vector<int> solution = GoalSolver(plus.goal).line(plus.start);
    // The first jump each time, until none is left: this line misses the goal.
    std::vector<int> stuck;
    for (Pegs p = plus.start; !possibleJumps(p).empty(); p = afterJump(p, possibleJumps(p)[0]))
        stuck.push_back(possibleJumps(p)[0]);

    struct Case {
        const char* what;
        const std::vector<int>& line;
        GameEnd end;
    };
    // Each case uses a fresh session: beginProblem sends one Began notice of a problem origin and
    // sets the problem's start and goal; after the line the end is told once.
    for (const Case& c : {Case{"solved", solution, GameEnd::Solved}, Case{"stuck", stuck, GameEnd::Stuck}}) {
        Heard h;
        GameSession& s = h.session;
        s.beginProblem(plus);
        ASSERT_EQ(h.notices.size(), 1u);
        EXPECT_EQ(h.notices[0].kind, ChangeKind::Began);
        EXPECT_EQ(h.notices[0].origin, GameOrigin::Problem);
        EXPECT_EQ(s.goal(), plus.goal);
        EXPECT_EQ(s.game().pegs(), plus.start);
        play(s, c.line);
        EXPECT_EQ(s.end(), c.end) << c.what;
        EXPECT_EQ(s.endToTell(), c.end) << c.what;
        EXPECT_EQ(s.endToTell(), std::nullopt) << c.what;
        s.restart();  // back to the problem's start, not the standard one
        EXPECT_EQ(s.game().pegs(), plus.start) << c.what;
        EXPECT_EQ(s.end(), GameEnd::Playing) << c.what;
    }
    // The if with an initializer only scopes p, replaying the stuck line to confirm it misses the
    // goal; otherwise the Stuck case would prove nothing.
    if (Pegs p = plus.start; true) {
        for (int id : stuck) p = afterJump(p, id);
        ASSERT_FALSE(plus.goal.reachedBy(p));  // the stuck line really misses
    }

    GameSession s;
    s.beginProblem(plus);
    s.beginNew();  // the standard game again: no goal
    EXPECT_EQ(s.problem(), std::nullopt);
    EXPECT_EQ(s.goal(), std::nullopt);
    EXPECT_EQ(s.game().pegs(), startingPegs());
}

TEST(GameSession, AReplayedGameTellsNoEndAndBecomesTheOwnGameOffItsLine) {
    Heard h;
    GameSession& s = h.session;
    const std::vector<int>& win = winningLine();
    // A replay starts at the standard start, with the whole line kept for redo.
    s.beginReplay(win);
    EXPECT_EQ(s.origin(), GameOrigin::Replayed);
    EXPECT_EQ(s.game().pegs(), startingPegs());
    EXPECT_EQ(s.game().history().redoLine(), win);

    s.goTo(win.size());
    EXPECT_EQ(s.end(), GameEnd::Finished);
    EXPECT_EQ(s.endToTell(), std::nullopt);  // settled when it was played
    s.goTo(2);  // taking jumps back along the line
    // Going back from the end to two jumps counts as one undo.
    EXPECT_EQ(s.help().undos, 1);
    h.take();

    // A jump the line does not make: from here on it is a game of the player's own.
    int off = -1;
    // Any possible jump other than the line's next one; the loop keeps the last such id, and -1
    // stays only if none exists.
    for (int id : possibleJumps(s.game().pegs()))
        if (id != win[2]) off = id;
    ASSERT_GE(off, 0);
    play(s, off);
    // One notice: the player's own game begins as a new game, its line the two replayed jumps and
    // the new one.
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_TRUE(h.notices[0].ownGameBegan);
    EXPECT_EQ(h.notices[0].origin, GameOrigin::New);
    EXPECT_EQ(h.notices[0].line, (std::vector<int>{win[0], win[1], off}));
    EXPECT_EQ(h.notices[0].help, HelpUsed{});  // the replay's steps are not its help
    // The undo's notice lacks the ownGameBegan flag, and the origin stays New instead of going
    // back to Replayed.
    s.undo();
    EXPECT_FALSE(h.notices.back().ownGameBegan);
    EXPECT_EQ(s.origin(), GameOrigin::New);
}

TEST(GameSession, AContinuedGameStandsWhereItWasLeftWithItsHelp) {
    Heard h;
    GameSession& s = h.session;
    const std::vector<int>& win = winningLine();
    const std::vector<int> half(win.begin(), win.begin() + 12);
    // Continues after the first twelve jumps of the winning line, with two undos and one hint
    // already counted as help.
    s.beginContinued(half, {2, 1, false});
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_EQ(h.notices[0].kind, ChangeKind::Began);
    EXPECT_EQ(h.notices[0].origin, GameOrigin::Continued);
    EXPECT_EQ(s.line(), half);
    EXPECT_TRUE(s.undo());  // the line was played through the history
    // The undo adds to the carried help: two undos become three, and the hint count stays at one.
    EXPECT_EQ(s.help(), (HelpUsed{3, 1, false}));
    s.redo();
    // After the redo the line stands at twelve jumps again, and jumps 13 onward finish the game.
    play(s, {win.begin() + 12, win.end()});
    EXPECT_EQ(s.endToTell(), GameEnd::Finished);
}

}  // namespace
}  // namespace brix::analysis
