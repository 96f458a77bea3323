// SPDX-License-Identifier: GPL-3.0-or-later
// Plain, slow references for the analysis tests: raw positions only, no symmetry, no tables.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "analysis/bitboard.h"
#include "rules/board.h"

namespace brute {

using brix::analysis::Pegs;
using Count = unsigned __int128;

// Jumps straight from the rules core's move list.
inline std::vector<Pegs> children(Pegs p) {
    std::vector<Pegs> out;
    for (const brix::Move& m : brix::allMoves()) {
        const Pegs f = Pegs{1} << m.from, o = Pegs{1} << m.over, t = Pegs{1} << m.to;
        if ((p & f) && (p & o) && !(p & t)) out.push_back(p ^ f ^ o ^ t);
    }
    return out;
}

// The images of a position, turning and mirroring grid points one hole at a time.
inline std::set<Pegs> orbit(Pegs p) {
    std::set<Pegs> images;
    for (int s = 0; s < 8; ++s) {
        Pegs image = 0;
        for (brix::Hole h = 0; h < brix::kHoleCount; ++h) {
            if (!(p >> h & 1)) continue;
            const brix::GridPoint g = brix::gridPoint(h);
            int x = g.column - 3, y = g.row - 4;
            if (s & 4) std::swap(x, y);
            if (s & 1) x = -x;
            if (s & 2) y = -y;
            image |= Pegs{1} << *brix::holeAt({x + 3, y + 4});
        }
        images.insert(image);
    }
    return images;
}

inline Pegs smallestImage(Pegs p) { return *orbit(p).begin(); }

// Every raw position per number of pegs, with the number of jump sequences reaching it.
struct Levels {
    std::map<int, std::map<Pegs, Count>> paths;
};

inline Levels breadthFirst(const std::vector<Pegs>& starts, int stopAtPegs) {
    Levels levels;
    int pegs = brix::analysis::pegCount(starts.front());
    for (Pegs s : starts) levels.paths[pegs][s] += 1;
    for (; pegs > stopAtPegs; --pegs) {
        auto& next = levels.paths[pegs - 1];
        for (const auto& [p, n] : levels.paths[pegs])
            for (Pegs c : children(p)) next[c] += n;
    }
    return levels;
}

// Whether the position can end with exactly the given single peg.
inline bool canEndAt(Pegs p, Pegs target, std::map<Pegs, bool>& memo) {
    if (brix::analysis::pegCount(p) == 1) return p == target;
    if (auto it = memo.find(p); it != memo.end()) return it->second;
    bool can = false;
    for (Pegs c : children(p))
        if (canEndAt(c, target, memo)) { can = true; break; }
    memo[p] = can;
    return can;
}

inline int fewestPegs(Pegs p, std::map<Pegs, int>& memo) {
    if (auto it = memo.find(p); it != memo.end()) return it->second;
    int best = brix::analysis::pegCount(p);
    for (Pegs c : children(p)) best = std::min(best, fewestPegs(c, memo));
    memo[p] = best;
    return best;
}

}  // namespace brute
