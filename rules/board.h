// SPDX-License-Identifier: GPL-3.0-or-later
// The cross board's geometry: hole names and grid points, the 76 jumps with their hint arrows, and the jump rule.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace brix {

// Holes are numbered 0..32 in name order (A1, A2, A3, B1, ..., G3); that number is
// what every table below uses, and the name is only for people and for SelectedCell.
using Hole = int;

inline constexpr int kHoleCount = 33;
inline constexpr int kMoveCount = 76;
inline constexpr int kArrowsPerArray = 19;
inline constexpr int kGridSize = 7;

enum class CellState : std::uint8_t { Empty, Peg, Selected };

// The direction a jumping peg travels, named after the hint-arrow control array.
enum class ArrowArray : std::uint8_t { AR, AL, AU, AD };
inline constexpr std::array<ArrowArray, 4> kArrowArrays{ArrowArray::AR, ArrowArray::AL,
                                                        ArrowArray::AU, ArrowArray::AD};
std::string_view arrowArrayName(ArrowArray a);

// Column 0 (A) .. 6 (G) from the left, row 1 (bottom) .. 7 (top).
struct GridPoint {
    int column = 0;
    int row = 0;
    friend constexpr bool operator==(GridPoint, GridPoint) = default;
};

constexpr bool isHolePoint(GridPoint p) {
    if (p.row < 1 || p.row > kGridSize || p.column < 0 || p.column >= kGridSize) return false;
    const bool middleColumn = p.column >= 2 && p.column <= 4;
    const bool middleRow = p.row >= 3 && p.row <= 5;
    return middleColumn || middleRow;
}

struct Move {
    Hole from;
    Hole over;
    Hole to;
    ArrowArray array;
    int index;  // 0..18 within its array
};

// Move ids: array * 19 + index, arrays in the order AR, AL, AU, AD.
constexpr int moveId(ArrowArray a, int index) { return static_cast<int>(a) * kArrowsPerArray + index; }

// The pegs of a position as a set: bit h for hole h.
using Pegs = std::uint64_t;
constexpr Pegs holeBit(Hole h) { return Pegs{1} << h; }

namespace board_tables {

// Name order is column by column, each column from the bottom up.
constexpr std::array<GridPoint, kHoleCount> makeHolePoints() {
    std::array<GridPoint, kHoleCount> points{};
    int n = 0;
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 1; r <= kGridSize; ++r)
            if (isHolePoint({c, r})) points[static_cast<std::size_t>(n++)] = {c, r};
    return points;
}

inline constexpr std::array<GridPoint, kHoleCount> kHolePoints = makeHolePoints();

constexpr std::optional<Hole> lookupHole(GridPoint p) {
    for (int h = 0; h < kHoleCount; ++h)
        if (kHolePoints[static_cast<std::size_t>(h)] == p) return h;
    return std::nullopt;
}

constexpr GridPoint stepOf(ArrowArray a) {
    switch (a) {
        case ArrowArray::AR: return {1, 0};
        case ArrowArray::AL: return {-1, 0};
        case ArrowArray::AU: return {0, 1};
        case ArrowArray::AD: return {0, -1};
    }
    return {0, 0};
}

// Arrow indices number the jumping holes of each direction: AR column by column from the
// left, AL from the right, each column top down; AU row by row from the bottom, AD from the
// top, each row left to right. That makes AL the mirror of AR and AD the mirror of AU.
constexpr std::array<Move, kMoveCount> makeMoves() {
    std::array<Move, kMoveCount> moves{};
    for (ArrowArray a : kArrowArrays) {
        const GridPoint d = stepOf(a);
        int index = 0;
        auto visit = [&](int c, int r) {
            const auto f = lookupHole({c, r});
            const auto o = lookupHole({c + d.column, r + d.row});
            const auto t = lookupHole({c + 2 * d.column, r + 2 * d.row});
            if (!f || !o || !t) return;
            moves[static_cast<std::size_t>(moveId(a, index))] = Move{*f, *o, *t, a, index};
            ++index;
        };
        const bool horizontal = a == ArrowArray::AR || a == ArrowArray::AL;
        for (int outer = 0; outer < kGridSize; ++outer) {
            for (int inner = 0; inner < kGridSize; ++inner) {
                if (horizontal) visit(a == ArrowArray::AR ? outer : kGridSize - 1 - outer, kGridSize - inner);
                else visit(inner, a == ArrowArray::AU ? outer + 1 : kGridSize - outer);
            }
        }
    }
    return moves;
}

}  // namespace board_tables

// The 76 jumps, indexed by move id: the one table every part of the program reads.
inline constexpr std::array<Move, kMoveCount> kMoves = board_tables::makeMoves();
// D4, hole 16 in name order.
inline constexpr Hole kCentreHole = *board_tables::lookupHole({3, 4});

constexpr GridPoint gridPoint(Hole h) { return board_tables::kHolePoints.at(static_cast<std::size_t>(h)); }
constexpr std::optional<Hole> holeAt(GridPoint p) { return board_tables::lookupHole(p); }
std::string_view holeName(Hole h);
// Exact, case-sensitive: "d4" is no hole.
std::optional<Hole> holeFromName(std::string_view name);
constexpr Hole centreHole() { return kCentreHole; }

constexpr std::optional<Hole> neighbour(Hole h, ArrowArray direction) {
    const GridPoint p = gridPoint(h);
    const GridPoint d = board_tables::stepOf(direction);
    return holeAt({p.column + d.column, p.row + d.row});
}

constexpr const std::array<Move, kMoveCount>& allMoves() { return kMoves; }
constexpr const Move& moveAt(ArrowArray a, int index) { return kMoves.at(static_cast<std::size_t>(moveId(a, index))); }

// The jump rule: the peg in `from` jumps the peg in `over` into the empty hole `to`.
// `peg` and `empty` say what a hole holds; on a board a picked-up peg is neither.
template <typename IsPeg, typename IsEmpty>
constexpr bool jumpFits(const Move& m, IsPeg peg, IsEmpty empty) {
    return peg(m.from) && peg(m.over) && empty(m.to);
}
constexpr bool canJump(Pegs pegs, const Move& m) {
    return jumpFits(m, [pegs](Hole h) { return (pegs >> h & 1) != 0; },
                    [pegs](Hole h) { return (pegs >> h & 1) == 0; });
}
// A jump made: its three holes change over.
constexpr Pegs afterJump(Pegs pegs, const Move& m) {
    return pegs ^ (holeBit(m.from) | holeBit(m.over) | holeBit(m.to));
}

// The moves landing in a hole, in the order a click tries them.
std::span<const int> movesInto(Hole h);
// The move id of the jump from one hole into another, if there is one.
std::optional<int> jumpBetween(Hole from, Hole to);

// The order the move scan visits the jumps: jumping holes in name order.
const std::array<int, kMoveCount>& scanOrder();

// The starting layout: a peg everywhere but the centre.
constexpr CellState startingState(Hole h) { return h == kCentreHole ? CellState::Empty : CellState::Peg; }
constexpr Pegs startingPegs() {
    Pegs p = 0;
    for (Hole h = 0; h < kHoleCount; ++h)
        if (startingState(h) == CellState::Peg) p |= holeBit(h);
    return p;
}

}  // namespace brix
