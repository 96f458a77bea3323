// SPDX-License-Identifier: GPL-3.0-or-later
// Solves any position: the fewest pegs it can end with, whether it can end in D4, and how.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/bitboard.h"
#include "analysis/key_table.h"

namespace brix::analysis {

// The four invariant bits of a position: for each diagonal direction, how the parities of the
// peg counts on the three families of diagonals (taken three apart) relate. A jump flips all
// three parities of both directions, so the bits never change; one peg can only finish on a
// hole whose class is the class of the position.
int positionClass(Pegs p);

// A line of jumps from p to one peg in D4; empty when p cannot get there or already has one peg.
// Needs no Solver and keeps nothing: a depth-first search that remembers only the positions it
// failed from, the quickest way to one answer.
std::vector<int> centreLine(Pegs p);

struct JumpVerdict {
    int move = 0;
    int fewestPegs = 0;   // the fewest pegs the position after the jump can end with
    bool keepsBest = false;  // as few as the position before the jump can reach
    bool onePeg = false;     // can still end with one peg
    bool centre = false;     // can still end with one peg in D4
};

// Depth-first search over canonical positions, remembering every position it has decided, so
// later questions about nearby positions are quick. Jumps are tried outside-in: the jump that
// takes pegs farthest from the centre first.
class Solver {
public:
    Solver();

    // Asked now and then during a search; when it returns false the search gives up, answers
    // nothing, and keeps what it decided until then.
    using StillWanted = std::function<bool()>;

    int fewestPegs(Pegs p);
    bool canEndWithOnePeg(Pegs p) { return fewestPegs(p) == 1; }
    bool canEndInCentre(Pegs p);
    std::optional<int> fewestPegs(Pegs p, const StillWanted& stillWanted);
    std::optional<bool> canEndInCentre(Pegs p, const StillWanted& stillWanted);

    // A line of jumps to the best finish: one peg in D4 when the position allows it, otherwise
    // as few pegs as it allows. Empty when no jump is left.
    std::vector<int> bestLine(Pegs p);
    // Every possible jump, in the order of the move table, with what it keeps within reach.
    std::vector<JumpVerdict> judgeJumps(Pegs p);

    std::size_t positionsDecided() const { return fewest_.size() + centre_.size(); }
    std::size_t memoryBytes() const { return fewest_.memoryBytes() + centre_.memoryBytes(); }

private:
    friend std::vector<int> centreLine(Pegs p);
    // The line to D4 of a position that can get there, one jump at a time from the memo.
    std::vector<int> walkToCentre(Pegs p);
    int fewest(const Images& im, int lowerBound);
    bool centre(const Images& im);
    // The possible jumps of p in the order they are tried; returns how many.
    int orderedJumps(Pegs p, const Images& im, int* out) const;
    // True once the search in hand has been given up.
    bool givenUp() {
        if (stillWanted_ && ++visits_ % 1024 == 0 && !(*stillWanted_)()) aborted_ = true;
        return aborted_;
    }
    // Runs a search with stillWanted asked between positions; nothing when it was given up.
    template <class F>
    auto cancellable(const StillWanted& stillWanted, F&& search) -> std::optional<decltype(search())>;

    detail::KeyTable fewest_;  // canonical position -> fewest pegs
    detail::KeyTable centre_;  // canonical position -> 1 can end in D4, 2 cannot
    std::vector<int> rank_;    // per move id, its place in the trying order
    Pegs feeders_;             // a position with no peg on these cannot end in D4
    const StillWanted* stillWanted_ = nullptr;
    std::size_t visits_ = 0;
    bool aborted_ = false;
};

}  // namespace brix::analysis
