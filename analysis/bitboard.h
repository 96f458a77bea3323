// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of the cross board as 33-bit masks: the jumps and the board's eight symmetries on them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/board.h"

namespace brix::analysis {

// Bit h is set when hole h (name order, as in rules/board.h) holds a peg.
using brix::Pegs;
using brix::holeBit;
// The rules' jumps by the 76-entry table (a Move) and the analysis' by table index share their names.
using brix::afterJump;
using brix::canJump;
using brix::startingPegs;

inline constexpr Pegs kBoardMask = (Pegs{1} << kHoleCount) - 1;
inline constexpr int kSymmetryCount = 8;

// The searches that count pegs in their inner loops are built twice, once with the processor's
// own population count (POPCNT) and once for the processors every amd64 system has, and the
// copy this processor runs is chosen once, when the program starts. Everything a function so
// marked inlines (pegCount above all) is built into both copies.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(BRIX_NO_POPCOUNT_CLONES)
#define BRIX_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define BRIX_POPCOUNT_CLONES
#endif

// The centre table's and the count's searches are built a third time for the processors with
// BMI2 and AVX2 (x86-64-v3): their jump loops clear and find bits (BLSR, TZCNT) and shift by
// variable amounts (SHLX) in one instruction each.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(BRIX_NO_POPCOUNT_CLONES)
#define BRIX_BMI2_CLONES __attribute__((target_clones("arch=x86-64-v3", "popcnt", "default")))
#else
#define BRIX_BMI2_CLONES
#endif

constexpr int pegCount(Pegs p) { return __builtin_popcountll(p); }

// The finish everyone aims for: one peg in D4 (the starting layout is the rules core's startingPegs).
Pegs centreOnly();

// Every image of a position under the board's symmetries; image 0 is the position itself.
using Images = std::array<Pegs, kSymmetryCount>;

namespace detail {

// The symmetry that maps grid point (x, y), measured from D4, to its image.
constexpr GridPoint transformPoint(int symmetry, GridPoint p) {
    const GridPoint c = gridPoint(kCentreHole);
    int x = p.column - c.column;
    int y = p.row - c.row;
    if (symmetry & 4) {
        const int t = x;
        x = y;
        y = t;
    }
    if (symmetry & 1) x = -x;
    if (symmetry & 2) y = -y;
    return {x + c.column, y + c.row};
}

}  // namespace detail

// Tables derived from the rules' hole geometry and move table, laid out for speed, all built at
// compile time.
class Geometry {
public:
    static const Geometry& get();

    constexpr Pegs moveBits(int id) const { return moveBits_[static_cast<std::size_t>(id)]; }
    // The images of a jump's three holes, in the same order as the images of a position,
    // so a child's images are its parent's images with these toggled.
    constexpr const Pegs* moveImages(int id) const { return moveImages_[static_cast<std::size_t>(id)].data(); }
    // Where each symmetry takes each hole.
    constexpr Hole imageOf(int symmetry, Hole h) const {
        return image_[static_cast<std::size_t>(symmetry)][static_cast<std::size_t>(h)];
    }

    constexpr Pegs transform(int symmetry, Pegs p) const {
        const auto& t = bytes_[static_cast<std::size_t>(symmetry)];
        return t[0][p & 0xff] | t[1][(p >> 8) & 0xff] | t[2][(p >> 16) & 0xff] | t[3][(p >> 24) & 0xff] |
               t[4][(p >> 32) & 0xff];
    }
    void images(Pegs p, Images& out) const {
        out[0] = p;
        for (int s = 1; s < kSymmetryCount; ++s) out[static_cast<std::size_t>(s)] = transform(s, p);
    }

    // The jumps of a position as four from-hole masks. Jumps along a column are plain shifts in
    // name order; jumps along a row are the column jumps of the image that turns rows into
    // columns, so that image is passed in as well (images[kTurn]).
    struct JumpMasks {
        std::array<Pegs, 4> from;
        bool any() const { return (from[0] | from[1] | from[2] | from[3]) != 0; }
    };
    static constexpr int kTurn = 4;  // the symmetry that swaps rows and columns
    JumpMasks jumps(Pegs p, Pegs turned) const {
        const Pegs e = ~p & kBoardMask;
        const Pegs te = ~turned & kBoardMask;
        return {{p & (p >> 1) & (e >> 2) & upFrom_, p & (p << 1) & (e << 2) & downFrom_,
                 turned & (turned >> 1) & (te >> 2) & upFrom_, turned & (turned << 1) & (te << 2) & downFrom_}};
    }
    // Calls visit(group, hole) for every jump in the masks: group by group, each group's from
    // holes in ascending order of its frame.
    template <typename Visit>
    static void forEachJump(const JumpMasks& jm, Visit visit) {
        for (int group = 0; group < 4; ++group) {
            Pegs m = jm.from[static_cast<std::size_t>(group)];
            while (m) {
                const int hole = __builtin_ctzll(m);
                m &= m - 1;
                visit(group, hole);
            }
        }
    }
    // The move id of a bit found in jumps(): group 0..3 as in JumpMasks, hole in that group's frame.
    int jumpId(int group, int hole) const {
        return jumpIds_[static_cast<std::size_t>(group)][static_cast<std::size_t>(hole)];
    }

    static constexpr Geometry build() { return Geometry(); }

private:
    constexpr Geometry();

    std::array<std::array<Hole, kHoleCount>, kSymmetryCount> image_{};
    std::array<Pegs, kMoveCount> moveBits_{};
    alignas(64) std::array<std::array<Pegs, kSymmetryCount>, kMoveCount> moveImages_{};
    std::array<std::array<std::array<Pegs, 256>, 5>, kSymmetryCount> bytes_{};
    Pegs upFrom_ = 0;
    Pegs downFrom_ = 0;
    std::array<std::array<std::int8_t, kHoleCount>, 4> jumpIds_{};
};

constexpr Geometry::Geometry() {
    for (int s = 0; s < kSymmetryCount; ++s)
        for (Hole h = 0; h < kHoleCount; ++h) {
            const std::optional<Hole> to = holeAt(detail::transformPoint(s, gridPoint(h)));
            if (!to) throw "a symmetry maps a hole off the board";
            image_[static_cast<std::size_t>(s)][static_cast<std::size_t>(h)] = *to;
        }
    for (int s = 0; s < kSymmetryCount; ++s)
        for (int byte = 0; byte < 5; ++byte)
            for (int v = 0; v < 256; ++v) {
                Pegs out = 0;
                for (int b = 0; b < 8; ++b) {
                    const int h = byte * 8 + b;
                    if ((v >> b & 1) && h < kHoleCount)
                        out |= holeBit(image_[static_cast<std::size_t>(s)][static_cast<std::size_t>(h)]);
                }
                bytes_[static_cast<std::size_t>(s)][static_cast<std::size_t>(byte)][static_cast<std::size_t>(v)] = out;
            }

    for (auto& group : jumpIds_)
        for (auto& id : group) id = -1;
    for (int id = 0; id < kMoveCount; ++id) {
        const Move& m = kMoves[static_cast<std::size_t>(id)];
        const Pegs bits = holeBit(m.from) | holeBit(m.over) | holeBit(m.to);
        moveBits_[static_cast<std::size_t>(id)] = bits;
        for (int s = 0; s < kSymmetryCount; ++s)
            moveImages_[static_cast<std::size_t>(id)][static_cast<std::size_t>(s)] = transform(s, bits);

        // Name order climbs each column, so a jump along a column moves two steps in the order.
        const bool up = m.over == m.from + 1 && m.to == m.from + 2;
        const bool down = m.over == m.from - 1 && m.to == m.from - 2;
        if (m.array == ArrowArray::AU || m.array == ArrowArray::AD) {
            if (!(up || down)) throw "a column jump that skips in name order";
            (up ? upFrom_ : downFrom_) |= holeBit(m.from);
            jumpIds_[up ? 0 : 1][static_cast<std::size_t>(m.from)] = static_cast<std::int8_t>(id);
        }
    }
    // Row jumps, seen in the turned image, are column jumps there.
    const auto& turn = image_[kTurn];
    for (int id = 0; id < kMoveCount; ++id) {
        const Move& m = kMoves[static_cast<std::size_t>(id)];
        if (m.array == ArrowArray::AU || m.array == ArrowArray::AD) continue;
        const Hole from = turn[static_cast<std::size_t>(m.from)];
        const Hole to = turn[static_cast<std::size_t>(m.to)];
        const bool up = to == from + 2;
        if (!up && to != from - 2) throw "the turned board does not turn rows into columns";
        jumpIds_[up ? 2 : 3][static_cast<std::size_t>(from)] = static_cast<std::int8_t>(id);
    }
    // Every column jump of the turned image must be a row jump of the board itself.
    for (Hole h = 0; h < kHoleCount; ++h) {
        if ((upFrom_ >> h & 1) && jumpIds_[2][static_cast<std::size_t>(h)] < 0)
            throw "turned column jump without a row jump";
        if ((downFrom_ >> h & 1) && jumpIds_[3][static_cast<std::size_t>(h)] < 0)
            throw "turned column jump without a row jump";
    }
}

inline constexpr Geometry kGeometry = Geometry::build();
inline const Geometry& Geometry::get() { return kGeometry; }

// The images of a position by walking its holes: no table lookups, for a one-off use.
constexpr Images imagesByHoles(Pegs p) {
    Images out{};
    for (int s = 0; s < kSymmetryCount; ++s) {
        Pegs q = 0;
        for (Hole h = 0; h < kHoleCount; ++h)
            if (p >> h & 1) q |= holeBit(kGeometry.imageOf(s, h));
        out[static_cast<std::size_t>(s)] = q;
    }
    return out;
}

Images imagesOf(Pegs p);
// The smallest image: one representative for all eight images of a position.
Pegs canonical(Pegs p);
// How many different positions the eight images are: 1, 2, 4 or 8.
int orbitSize(Pegs p);
// The symmetry that maps grid point (x, y), measured from D4, to its image.
GridPoint transformPoint(int symmetry, GridPoint p);

bool canJump(Pegs p, int moveId);
Pegs afterJump(Pegs p, int moveId);
// The possible jumps of a position in the order of the move table.
std::vector<int> possibleJumps(Pegs p);
// "D6-D4": the jumping peg's hole and its landing hole.
std::string jumpText(int moveId);

}  // namespace brix::analysis
