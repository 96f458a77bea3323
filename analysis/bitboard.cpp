// SPDX-License-Identifier: GPL-3.0-or-later
// The positions' one-off helpers: images, canonical forms, the jumps of a position.
#include "analysis/bitboard.h"

namespace brix::analysis {


Pegs centreOnly() { return holeBit(centreHole()); }

GridPoint transformPoint(int symmetry, GridPoint p) { return detail::transformPoint(symmetry, p); }

Images imagesOf(Pegs p) {
    Images out;
    Geometry::get().images(p, out);
    return out;
}

Pegs canonical(Pegs p) {
    const Images im = imagesOf(p);
    Pegs best = im[0];
    // Image 0 is p itself, so best starts as a real image; the minimum is the same for all eight
    // images of a position.
    for (Pegs b : im) best = b < best ? b : best;
    return best;
}

int orbitSize(Pegs p) {
    const Images im = imagesOf(p);
    int fixed = 0;
    for (Pegs b : im) fixed += b == p;
    // fixed is at least 1 because image 0 is p; for example, centreOnly is fixed by all eight
    // symmetries, so its orbit is 8/8 = 1.
    return kSymmetryCount / fixed;
}

bool canJump(Pegs p, int moveId) { return brix::canJump(p, kMoves[static_cast<std::size_t>(moveId)]); }

// XOR toggles the from, over and to holes, so the result is the child only when canJump(p, moveId)
// holds.
Pegs afterJump(Pegs p, int moveId) { return p ^ Geometry::get().moveBits(moveId); }

std::vector<int> possibleJumps(Pegs p) {
    std::vector<int> ids;
    // Ids ascend, so the jumps come out in move-table order.
    for (int id = 0; id < kMoveCount; ++id)
        if (canJump(p, id)) ids.push_back(id);
    return ids;
}

std::string jumpText(int moveId) {
    const Move& m = allMoves()[static_cast<std::size_t>(moveId)];
    return std::string(holeName(m.from)) + "-" + std::string(holeName(m.to));
}

}  // namespace brix::analysis
