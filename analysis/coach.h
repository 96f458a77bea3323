// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's questions about one position, answered one at a time so a newer position can cut them short.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/bitboard.h"
#include "analysis/centre_table.h"
#include "analysis/goal.h"
#include "analysis/problem_table.h"
#include "analysis/solved_table.h"
#include "analysis/solver.h"

namespace brix::analysis {

// What the coach shows of a position. Each answer is empty until it is known.
struct CoachFigures {
    int pegs = 0;
    int jumpsNow = 0;
    std::optional<bool> goal;           // one peg in D4, or in the followed goal, can still be reached
    std::optional<bool> onePeg;         // one peg anywhere can still be reached
    std::optional<int> bestFinish;      // the fewest pegs that can be reached
    std::optional<int> jumpsKeepingOne; // how many of the jumps now keep a one-peg finish
};

// What a hint shows: the jump, and which finish it keeps.
struct CoachHint {
    enum class Keeps { Goal, OnePeg, Fewest };  // Goal: one peg in D4, or the followed goal
    int jump = -1;
    Keeps keeps = Keeps::Fewest;
    int fewestPegs = 0;  // the fewest pegs the position can end with
};

// Where a game lost its finishes: the number of the jump (1 for the first) after which one peg
// in D4, or any finish with one peg, could no longer be reached. Empty while it still can be,
// and when the game's start could not reach it either.
struct GameMarks {
    std::optional<std::size_t> goalLost;
    std::optional<std::size_t> onePegLost;
    bool operator==(const GameMarks&) const = default;
};

// Owns the solver and, once given, the tables; one thread at a time. The solved table answers
// every question about a position a game from the standard start can reach at once; the
// centre table, where the solved one could not be read, answers the centre question for those.
// The solver answers the rest and remembers what it decided, up to a memory cap past which it
// starts afresh.
class Coach {
public:
    // Checked between questions. The solver's tables double as they fill, so with 48 MiB its memo
    // stays at 64 MiB or below (96 MiB while a table is rebuilt) unless one question alone needs more.
    explicit Coach(std::size_t solverMemoryCap = std::size_t{48} << 20);

    // The table is built elsewhere (it takes seconds) and handed over when it stands. From then
    // on every position asked about must be one a game from the standard start can reach, as
    // every position on a board is: the table knows no others.
    void setCentreTable(std::shared_ptr<const CentreTable> table) { table_ = std::move(table); }
    bool hasCentreTable() const { return table_ != nullptr; }
    // Every position the table holds is answered from it; any other goes to the solver.
    void setSolvedTable(std::shared_ptr<const SolvedTable> table) { solved_ = std::move(table); }
    bool hasSolvedTable() const { return solved_ != nullptr; }

    // A game with a goal of its own (a problem): from now on "the centre" in the figures and the
    // hint means that goal and the positions come from any start: the solved table still answers
    // those it holds, the goal solver the rest. No goal goes back to the standard game.
    void followGoal(std::optional<Goal> goal);
    std::optional<Goal> followedGoal() const { return goal_; }
    // The table of the problem played: while its goal is followed, every position its start
    // reaches is answered from it. Let go (its memory with it) when another goal is followed.
    void setProblemTable(std::shared_ptr<const ProblemTable> table);
    bool hasProblemTable() const { return problem_ != nullptr; }

    // Fills in the figures of p one by one, calling `step` after each answer; when `step`
    // returns false, or `stillWanted` (asked between the solver's questions) does, the rest is
    // left unanswered.
    CoachFigures figures(Pegs p, const std::function<bool(const CoachFigures&)>& step,
                         const std::function<bool()>& stillWanted = [] { return true; });

    // One jump that keeps the best finish: one peg in D4 where that can still be reached,
    // else one peg anywhere, else the fewest pegs. Nothing when no jump is left.
    std::optional<CoachHint> hint(Pegs p) { return hint(p, {}).value_or(std::nullopt); }
    // The same, given up (the outer nothing) once `stillWanted` returns false.
    std::optional<std::optional<CoachHint>> hint(Pegs p, const std::function<bool()>& stillWanted);

    // A line of jumps to the best finish, in D4 where the position allows it.
    std::vector<int> solution(Pegs p) { return solution(p, {}).value_or(std::vector<int>{}); }
    // The same, given up (nothing) once `stillWanted` returns false.
    std::optional<std::vector<int>> solution(Pegs p, const std::function<bool()>& stillWanted);

    // Where the game of these jumps from `start` lost its finishes. Once lost, a finish never
    // comes back, so a halving search asks about a few positions only where no table answers.
    GameMarks marks(Pegs start, const std::vector<int>& jumps);

    std::size_t memoryBytes() const;

private:
    // Each answers nothing when stillWanted gave the search up.
    std::optional<bool> canEndInCentre(Pegs p, const std::function<bool()>& stillWanted);
    // The centre, or the followed goal.
    std::optional<bool> reachesGoal(Pegs p, const std::function<bool()>& stillWanted);
    std::optional<bool> endsWithOnePeg(Pegs p, const std::function<bool()>& stillWanted);
    std::optional<int> fewestPegs(Pegs p, const std::function<bool()>& stillWanted);
    std::optional<PositionValue> fromTable(Pegs p) const { return solved_ ? solved_->find(p) : std::nullopt; }
    std::optional<ProblemValue> fromProblem(Pegs p) const { return problem_ ? problem_->find(p) : std::nullopt; }
    void capMemory();

    std::size_t cap_;
    std::unique_ptr<Solver> solver_;
    std::shared_ptr<const CentreTable> table_;
    std::shared_ptr<const SolvedTable> solved_;
    std::optional<Goal> goal_;
    std::shared_ptr<const ProblemTable> problem_;
    std::unique_ptr<GoalSolver> goalSolver_;  // for a goal in a named hole
    std::unique_ptr<GoalSolver> anywhere_;    // one peg anywhere, while a goal is followed
};

}  // namespace brix::analysis
