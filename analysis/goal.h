// SPDX-License-Identifier: GPL-3.0-or-later
// A game's goal (one peg in a named hole, or one peg anywhere) and the solver that answers for any start.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/bitboard.h"
#include "analysis/key_table.h"

namespace brix::analysis {

struct Goal {
    static constexpr Hole kAnywhere = -1;
    Hole hole = kAnywhere;

    static constexpr Goal anywhere() { return Goal{}; }
    static constexpr Goal in(Hole h) { return Goal{h}; }
    bool isAnywhere() const { return hole < 0; }
    // One peg left, in the goal's hole when it names one.
    bool reachedBy(Pegs p) const { return pegCount(p) == 1 && (isAnywhere() || p == holeBit(hole)); }
    friend bool operator==(Goal, Goal) = default;
};

// "one peg in D4" or "one peg anywhere".
std::string goalText(Goal g);
// Reads "D4" (a hole's name) or "anywhere"; nothing for any other text.
std::optional<Goal> parseGoal(std::string_view text);

// Why a start cannot be played to a goal. The first kinds are found without a search: no peg,
// the start already the goal, no jump left short of the goal, a position class no single peg
// (or the goal's hole) shares, no peg left on the holes an even number of steps from the goal's
// hole in both directions, or too little weight near the goal's hole (a resource count that no
// jump increases). The last is the search's: every way of playing the start was tried.
enum class Refusal { None, NoPeg, AlreadyReached, NoJump, NoSinglePegOfClass, HoleOfOtherClass, NoPegOnEvenSteps,
                     TooLight, NoWayFound };

// The refusals that need no search, for a start that is not the goal already (None when none
// of them rules the goal out).
Refusal quickRefusalKind(Pegs p, Goal g);
// A refusal as a sentence for people; empty for None.
std::string refusalText(Refusal why, Goal g);
// quickRefusalKind said as refusalText says it. Empty when none of them rules the goal out.
std::string quickRefusal(Pegs p, Goal g);

// Depth-first search over positions, with the board's symmetries that keep the goal's hole in
// place (all eight for one peg anywhere), remembering every position it has decided: a later
// question about a nearby position is then quick. The positions of a few pegs that can finish
// in the goal's hole come from a table of the first jumps played backwards from it.
class GoalSolver {
public:
    explicit GoalSolver(Goal goal);

    Goal goal() const { return goal_; }

    // Asked now and then during a search; when it returns false the search gives up.
    using StillWanted = std::function<bool()>;

    // Whether p can still reach the goal (true when p is the goal). A search given up answers
    // nothing; what it decided until then is kept.
    std::optional<bool> canReach(Pegs p, const StillWanted& stillWanted = {});
    // The jumps from p to the goal; empty when the goal is out of reach, already reached, or the
    // search was given up.
    std::vector<int> line(Pegs p, const StillWanted& stillWanted = {});
    // One jump that keeps the goal within reach; -1 when none does; nothing when the search was
    // given up. The jumps the last search found its way through are tried first.
    std::optional<int> keepingJump(Pegs p, const StillWanted& stillWanted = {});
    // The possible jumps of p (in the order of the move table) that keep the goal within reach;
    // nothing when the search was given up.
    std::optional<std::vector<int>> keepingJumps(Pegs p, const StillWanted& stillWanted = {});

    std::size_t positionsDecided() const { return memo_.size(); }
    std::size_t positionsVisited() const { return visited_; }
    std::size_t memoryBytes() const { return memo_.memoryBytes() + endgame_.memoryBytes(); }

private:
    bool search(const Pegs* images, int pegs);
    Pegs key(const Pegs* images) const;
    bool possibleAtAll(Pegs p) const;
    bool knownToReach(Pegs p) const;
    void setOrder(int round);

    Goal goal_;
    Pegs goalBit_ = 0;
    Pegs feeders_ = 0;  // the holes an even number of steps from the goal's hole both ways
    std::vector<int> symmetries_;  // those that keep the goal's hole in place
    detail::KeyTable memo_;        // key -> 1 can reach the goal, 2 cannot
    detail::KeyTable endgame_;     // positions of few pegs that can finish in the goal's hole
    const StillWanted* stillWanted_ = nullptr;
    std::array<int, kMoveCount> rank_{};  // per move id, its place in the trying order
    bool aborted_ = false;
    bool outOfBudget_ = false;
    std::size_t roundBudget_ = 0;
    std::size_t roundVisits_ = 0;
    std::size_t visited_ = 0;
};

}  // namespace brix::analysis
