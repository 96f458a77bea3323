// SPDX-License-Identifier: GPL-3.0-or-later
// Every position reachable from the standard start that can still end with one peg in D4, for instant answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "analysis/bitboard.h"
#include "analysis/key_table.h"

namespace brix::analysis {

// Built by meeting in the middle. A position can end with one peg in D4 exactly when its
// complement is reachable from the standard start (play the jumps backwards on the complement),
// so the same forward levels answer both halves: the positions of 17 pegs that are reachable
// and have a jump to the complement of a reachable one are the winnable ones there, their
// complements are the winnable ones of 16 pegs, and the rest follow level by level.
//
// The same holds for any start with the complement of that start as the finish: buildFor makes
// the table of the positions reachable from the start (or one of its images) that can still
// reach the complement of the start (or of one of its images), for a start of 17 pegs or more.
// The finish of the standard start is one peg in D4.
class CentreTable {
public:
    static CentreTable build() { return buildFor(startingPegs()); }
    static CentreTable buildFor(Pegs start);
    // The same, given up within a few milliseconds of a stop being asked for: the build runs
    // for a second or more, and a program that is closing must not wait for it.
    static std::optional<CentreTable> build(std::stop_token stop) { return buildFor(startingPegs(), std::move(stop)); }
    static std::optional<CentreTable> buildFor(Pegs start, std::stop_token stop);
    // The same on `threads` threads (the calling one among them); the others use defaultThreads().
    static std::optional<CentreTable> buildFor(Pegs start, std::stop_token stop, unsigned threads);
    // Both cores of a two-core machine, or two of a larger one: the build is bound by memory.
    static unsigned defaultThreads();

    // Both questions are for positions reachable from the start; for any other position the
    // answer is false.
    bool canFinish(Pegs p) const { return keys_.contains(canonical(p)); }
    // The jumps (move ids, in the order of the move table) after which p can still reach the
    // finish; returns how many were written to `out`, which holds kMoveCount ids.
    int winningJumps(Pegs p, int* out) const;
    std::vector<int> winningJumps(Pegs p) const;

    std::uint64_t size() const { return keys_.size(); }
    std::uint64_t sizeAt(int pegs) const { return perLevel_.at(static_cast<std::size_t>(pegs)); }
    std::size_t memoryBytes() const { return keys_.memoryBytes(); }

private:
    detail::KeyTable keys_;
    std::array<std::uint64_t, kHoleCount + 1> perLevel_{};
};

}  // namespace brix::analysis
