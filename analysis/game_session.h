// SPDX-License-Identifier: GPL-3.0-or-later
// The game on one board: which game it is, its line, the help used and how it ends, told as one notice per change.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/problems.h"
#include "rules/game.h"

namespace brix::analysis {

// Which game a board holds.
enum class GameOrigin {
    New,        // the standard game, begun on this board
    Replayed,   // a past game shown along its line; the first jump off it makes it a new game
    Continued,  // a game from the journal, played on as the same game
    Problem,    // a problem: its own start and goal
};

// How the game stands or ended.
enum class GameEnd {
    Playing,   // a jump is left (or a peg is picked up over one)
    Finished,  // the standard game: no jump left, with pegsLeft() pegs
    Solved,    // a problem: its goal reached
    Stuck,     // a problem: no jump left short of its goal
    Left,      // the board closed with a jump still left
};

// What one change was.
enum class ChangeKind {
    Began,          // a game was set on the board (new, replayed, continued, a problem, a start)
    Played,         // a click made a jump
    Undone,         // one jump taken back
    Redone,         // one jump played again from the redo line
    Restarted,      // every jump taken back in one step
    WentBack,       // a go-to that took jumps back
    WentForward,    // a go-to that only played kept jumps again
    LineSet,        // only the jumps redo would play changed
    HintShown,      // a hint jump was shown on the board
    SolutionShown,  // the coach showed the way to the goal
    Ended,          // the standard game's end ran: the score is settled
    Closed,         // the board closed
};

// Whether the board may stand somewhere new after a change of this kind: a jump, a step
// through the history, a new game, the redo line. A hint, the solution, the end and the close
// move nothing.
bool movesThePosition(ChangeKind kind);

// The help a game has had.
struct HelpUsed {
    int undos = 0;  // each change that took jumps back counts once
    int hints = 0;
    bool solutionShown = false;
    friend bool operator==(const HelpUsed&, const HelpUsed&) = default;
};

// One notice, sent after every change: everything a listener needs to know about it, so that
// no listener has to work anything out again.
struct GameChange {
    ChangeKind kind = ChangeKind::Began;
    GameOrigin origin = GameOrigin::New;
    // This change made the game a new one of the player's own (a replayed game left its line):
    // whoever keeps games begins one here, its line the one below.
    bool ownGameBegan = false;
    std::vector<int> line;  // the jumps played, from the game's start
    bool jumpLeft = true;   // counting a picked-up peg as down
    GameEnd end = GameEnd::Playing;
    HelpUsed help;
    bool record = false;    // the game's end wrote a new best score
};

// The one owner of the game on a board. The board draws its model and calls these for
// everything the player does; the board's listeners (the journal, the coach) hear the notices.
class GameSession {
public:
    using Listener = std::function<void(const GameChange&)>;

    GameSession() = default;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    // The rules' model; the board draws it and runs its ticks, the count and the arrows. Every
    // change of the line goes through the session.
    GameModel& game() { return game_; }
    const GameModel& game() const { return game_; }

    // --- Which game ---------------------------------------------------------------------
    // The standard game's starting layout, written as the menu's buttons write it.
    void beginNew();
    // A past game: the standard start with its line ready for redo.
    void beginReplay(const std::vector<int>& line);
    // A past game played on: its line played through the history (undo takes it back jump by
    // jump), the help it had already used carried on.
    void beginContinued(const std::vector<int>& line, const HelpUsed& help);
    // A problem: its start (undo and restart go back to it) and its goal.
    void beginProblem(const Problem& problem);
    // Any position, nothing played; the game stays the kind it was.
    void startFrom(Pegs pegs);

    // --- Played -------------------------------------------------------------------------
    std::optional<int> click(Hole hole);
    bool undo();
    bool redo();
    bool restart();
    bool goTo(std::size_t jumps);
    void setRedoLine(const std::vector<int>& line);
    // A hint on the board; it counts as help when it fits the board.
    bool showHint(int moveId);
    void noteSolutionShown();
    // The standard game's end has run; `record` when it wrote a new best score.
    void finish(bool record);
    // The board closed.
    void close();

    // --- Read ---------------------------------------------------------------------------
    GameOrigin origin() const { return origin_; }
    const std::optional<Problem>& problem() const { return problem_; }
    // The goal played toward; none for the standard game (one peg, in D4 at best).
    std::optional<Goal> goal() const;
    const std::vector<int>& line() const { return game_.history().done(); }
    const HelpUsed& help() const { return help_; }
    bool jumpLeft() const { return game_.anyJump(); }
    int pegsLeft() const { return game_.CountPegs(); }
    GameEnd end() const;
    // The notice of a change of this kind, as the game stands now. A Closed notice says Left
    // for a game with a jump left: the journal keeps it so when a problem takes the board.
    GameChange notice(ChangeKind kind) const;
    // Called when the scan finds no jump left: the end to tell the player now, once per
    // position. Nothing for a past game shown along its line (its end was settled when it was
    // played) or for an end already told.
    std::optional<GameEnd> endToTell();

private:
    void begin(GameOrigin origin);
    // `tookBack` when the change took jumps back, which counts as one undo.
    void tell(ChangeKind kind, bool tookBack = false);

    GameModel game_;
    GameOrigin origin_ = GameOrigin::New;
    std::optional<Problem> problem_;
    std::vector<int> replayLine_;
    HelpUsed help_;
    bool record_ = false;
    bool ended_ = false;   // the standard game's end has run
    bool closed_ = false;
    bool endTold_ = false;
    Listener listener_;
};

}  // namespace brix::analysis
