// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of up to 11 pegs on which the analysis is checked against the plain searches.
#pragma once

#include <random>
#include <vector>

#include "analysis/bitboard.h"
#include "analysis/solver.h"
#include "rules/board.h"

namespace brute {

using brix::analysis::Pegs;

// From random play, from a way to D4 (which random play almost never finds) and one random
// jump off that way: all reachable from the standard start. `rng` goes on to whatever follows.
inline std::vector<Pegs> smallPositionsOfGames(std::mt19937_64& rng) {
    using namespace brix::analysis;
    std::vector<Pegs> out;
    for (int game = 0; game < 40; ++game) {
        Pegs p = startingPegs();
        const int stopAt = 6 + game % 6;
        while (pegCount(p) > stopAt) {
            const auto jumps = possibleJumps(p);
            if (jumps.empty()) break;
            p = afterJump(p, jumps[rng() % jumps.size()]);
        }
        out.push_back(p);
    }
    // Positions on the solver's way to D4 only serve as questions; the answers come from
    // the plain search.
    Pegs p = startingPegs();
    for (int id : Solver().bestLine(p)) {
        p = afterJump(p, id);
        if (pegCount(p) > 11) continue;
        out.push_back(p);
        const auto jumps = possibleJumps(p);
        if (!jumps.empty()) out.push_back(afterJump(p, jumps[rng() % jumps.size()]));
    }
    return out;
}

inline std::vector<Pegs> smallPositionsOfGames() {
    std::mt19937_64 rng(11);
    return smallPositionsOfGames(rng);
}

// Those of the games and as many again made up at random, most of which no game reaches.
inline std::vector<Pegs> smallPositions() {
    std::mt19937_64 rng(11);
    std::vector<Pegs> out = smallPositionsOfGames(rng);
    for (int i = 0; i < 40; ++i) {
        Pegs p = 0;
        while (brix::analysis::pegCount(p) < 3 + i % 8)
            p |= brix::analysis::holeBit(static_cast<int>(rng() % brix::kHoleCount));
        out.push_back(p);
    }
    return out;
}

}  // namespace brute
