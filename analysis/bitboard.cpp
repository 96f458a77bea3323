// Derives the bit tables of the jumps and symmetries from the rules core's holes and moves.
#include "analysis/bitboard.h"

#include <stdexcept>

namespace brix::analysis {

Bits standardStart() {
    Bits p = 0;
    for (Hole h = 0; h < kHoleCount; ++h)
        if (startingState(h) == CellState::Peg) p |= holeBit(h);
    return p;
}

Bits centreOnly() { return holeBit(centreHole()); }

GridPoint transformPoint(int symmetry, GridPoint p) {
    // Measured from the centre, the symmetries are the swaps and sign changes of the two axes.
    const GridPoint c = gridPoint(centreHole());
    int x = p.column - c.column;
    int y = p.row - c.row;
    if (symmetry & 4) std::swap(x, y);
    if (symmetry & 1) x = -x;
    if (symmetry & 2) y = -y;
    return {x + c.column, y + c.row};
}

Geometry::Geometry() {
    std::array<std::array<Hole, kHoleCount>, kSymmetryCount> image{};
    for (int s = 0; s < kSymmetryCount; ++s)
        for (Hole h = 0; h < kHoleCount; ++h) {
            const auto to = holeAt(transformPoint(s, gridPoint(h)));
            if (!to) throw std::logic_error("a symmetry maps a hole off the board");
            image[static_cast<std::size_t>(s)][static_cast<std::size_t>(h)] = *to;
        }
    for (int s = 0; s < kSymmetryCount; ++s)
        for (int byte = 0; byte < 5; ++byte)
            for (int v = 0; v < 256; ++v) {
                Bits out = 0;
                for (int b = 0; b < 8; ++b) {
                    const int h = byte * 8 + b;
                    if ((v >> b & 1) && h < kHoleCount)
                        out |= holeBit(image[static_cast<std::size_t>(s)][static_cast<std::size_t>(h)]);
                }
                bytes_[static_cast<std::size_t>(s)][static_cast<std::size_t>(byte)][static_cast<std::size_t>(v)] = out;
            }

    const auto& moves = allMoves();
    for (auto& group : jumpIds_) group.fill(-1);
    for (int id = 0; id < kMoveCount; ++id) {
        const Move& m = moves[static_cast<std::size_t>(id)];
        const Bits bits = holeBit(m.from) | holeBit(m.over) | holeBit(m.to);
        moveBits_[static_cast<std::size_t>(id)] = bits;
        for (int s = 0; s < kSymmetryCount; ++s) moveImages_[static_cast<std::size_t>(id)][static_cast<std::size_t>(s)] = transform(s, bits);

        // Name order climbs each column, so a jump along a column moves two steps in the order.
        const bool up = m.over == m.from + 1 && m.to == m.from + 2;
        const bool down = m.over == m.from - 1 && m.to == m.from - 2;
        if (m.array == ArrowArray::AU || m.array == ArrowArray::AD) {
            if (!(up || down)) throw std::logic_error("a column jump that skips in name order");
            (up ? upFrom_ : downFrom_) |= holeBit(m.from);
            jumpIds_[up ? 0 : 1][static_cast<std::size_t>(m.from)] = static_cast<std::int8_t>(id);
        }
    }
    // Row jumps, seen in the turned image, are column jumps there.
    const auto& turn = image[kTurn];
    for (int id = 0; id < kMoveCount; ++id) {
        const Move& m = moves[static_cast<std::size_t>(id)];
        if (m.array == ArrowArray::AU || m.array == ArrowArray::AD) continue;
        const Hole from = turn[static_cast<std::size_t>(m.from)];
        const Hole to = turn[static_cast<std::size_t>(m.to)];
        const bool up = to == from + 2;
        if (!up && to != from - 2) throw std::logic_error("the turned board does not turn rows into columns");
        jumpIds_[up ? 2 : 3][static_cast<std::size_t>(from)] = static_cast<std::int8_t>(id);
    }
    // Every column jump of the turned image must be a row jump of the board itself.
    for (Hole h = 0; h < kHoleCount; ++h) {
        if ((upFrom_ >> h & 1) && jumpIds_[2][static_cast<std::size_t>(h)] < 0)
            throw std::logic_error("turned column jump without a row jump");
        if ((downFrom_ >> h & 1) && jumpIds_[3][static_cast<std::size_t>(h)] < 0)
            throw std::logic_error("turned column jump without a row jump");
    }
}

const Geometry& Geometry::get() {
    static const Geometry geometry;
    return geometry;
}

Images imagesOf(Bits p) {
    Images out;
    Geometry::get().images(p, out);
    return out;
}

Bits canonical(Bits p) {
    const Images im = imagesOf(p);
    Bits best = im[0];
    for (Bits b : im) best = b < best ? b : best;
    return best;
}

int orbitSize(Bits p) {
    const Images im = imagesOf(p);
    int fixed = 0;
    for (Bits b : im) fixed += b == p;
    return kSymmetryCount / fixed;
}

bool canJump(Bits p, int moveId) {
    const Move& m = allMoves()[static_cast<std::size_t>(moveId)];
    return (p >> m.from & 1) && (p >> m.over & 1) && !(p >> m.to & 1);
}

Bits applyJump(Bits p, int moveId) { return p ^ Geometry::get().moveBits(moveId); }

std::vector<int> possibleJumps(Bits p) {
    std::vector<int> ids;
    for (int id = 0; id < kMoveCount; ++id)
        if (canJump(p, id)) ids.push_back(id);
    return ids;
}

std::string jumpText(int moveId) {
    const Move& m = allMoves()[static_cast<std::size_t>(moveId)];
    return std::string(holeName(m.from)) + "-" + std::string(holeName(m.to));
}

}  // namespace brix::analysis
