// SPDX-License-Identifier: GPL-3.0-or-later
// Counts of the positions reachable from a start, up to symmetry and without, and of the finished games.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/bitboard.h"

namespace brix::analysis {

// Game counts pass 2^64 long before the last peg: 5.8e20 finished games from the standard start.
using Count128 = unsigned __int128;

std::string toDecimal(Count128 value);

struct LevelCount {
    int pegs = 0;
    std::uint64_t positions = 0;     // up to the eight symmetries
    std::uint64_t positionsRaw = 0;  // without them: the sum of the orbit sizes
    std::uint64_t deadEnds = 0;      // positions without a jump, where a game finishes
    std::uint64_t deadEndsRaw = 0;
    bool centreKnown = false;        // false when the count stopped before it could tell
    std::uint64_t centre = 0;        // positions that can still end with one peg in D4
    std::uint64_t centreRaw = 0;
    Count128 games = 0;              // finished games that end with this many pegs
};

struct CountOptions {
    Pegs start = startingPegs();
    int stopAtPegs = 1;    // the last level counted; a higher value makes a quick partial count
    bool games = true;     // count jump sequences as well (needs 16 bytes more per position)
    bool centre = true;    // find which positions can still end in D4
    std::function<void(int pegs)> progress;  // called as each level is reached
};

struct CountReport {
    Pegs start = 0;
    std::vector<LevelCount> levels;  // from the start's peg count down to stopAtPegs
    std::uint64_t positions = 0;
    std::uint64_t positionsRaw = 0;
    bool centreKnown = false;
    std::uint64_t centre = 0;
    std::uint64_t centreRaw = 0;
    Count128 games = 0;
    Count128 centreGames = 0;   // finished games that end with one peg in D4
    std::size_t peakTableBytes = 0;  // the most the two levels and the buffers held at once

    const LevelCount* level(int pegs) const;
};

// Breadth first over the canonical positions, one peg count at a time. Raw figures come from
// the orbit sizes; for a start that is not symmetric they count the positions reachable from
// any image of the start. The centre column asks, for every reachable position, whether its
// complement is reachable from the standard start, which is exactly when it can end with one
// peg in D4 (a jump played backwards on the complement is a jump).
CountReport countPositions(const CountOptions& options = {});

}  // namespace brix::analysis
