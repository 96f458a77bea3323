// Positions of the cross board as 33-bit masks: the jumps and the board's eight symmetries on them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/board.h"

namespace brix::analysis {

// Bit h is set when hole h (name order, as in rules/board.h) holds a peg.
using Bits = std::uint64_t;

inline constexpr Bits kBoardMask = (Bits{1} << kHoleCount) - 1;
inline constexpr int kSymmetryCount = 8;

constexpr Bits holeBit(Hole h) { return Bits{1} << h; }
inline int pegCount(Bits p) { return __builtin_popcountll(p); }

// The starting layout of the rules core, and the finish everyone aims for: one peg in D4.
Bits standardStart();
Bits centreOnly();

// Every image of a position under the board's symmetries; image 0 is the position itself.
using Images = std::array<Bits, kSymmetryCount>;

// Tables derived once from the rules core's hole geometry and move list, laid out for speed.
class Geometry {
public:
    static const Geometry& get();

    Bits moveBits(int id) const { return moveBits_[static_cast<std::size_t>(id)]; }
    // The images of a jump's three holes, in the same order as the images of a position,
    // so a child's images are its parent's images with these toggled.
    const Bits* moveImages(int id) const { return moveImages_[static_cast<std::size_t>(id)].data(); }

    Bits transform(int symmetry, Bits p) const {
        const auto& t = bytes_[static_cast<std::size_t>(symmetry)];
        return t[0][p & 0xff] | t[1][(p >> 8) & 0xff] | t[2][(p >> 16) & 0xff] | t[3][(p >> 24) & 0xff] |
               t[4][(p >> 32) & 0xff];
    }
    void images(Bits p, Images& out) const {
        out[0] = p;
        for (int s = 1; s < kSymmetryCount; ++s) out[static_cast<std::size_t>(s)] = transform(s, p);
    }

    // The jumps of a position as four from-hole masks. Jumps along a column are plain shifts in
    // name order; jumps along a row are the column jumps of the image that turns rows into
    // columns, so that image is passed in as well (images[kTurn]).
    struct JumpMasks {
        std::array<Bits, 4> from;
        bool any() const { return (from[0] | from[1] | from[2] | from[3]) != 0; }
    };
    static constexpr int kTurn = 4;  // the symmetry that swaps rows and columns
    JumpMasks jumps(Bits p, Bits turned) const {
        const Bits e = ~p & kBoardMask;
        const Bits te = ~turned & kBoardMask;
        return {{p & (p >> 1) & (e >> 2) & upFrom_, p & (p << 1) & (e << 2) & downFrom_,
                 turned & (turned >> 1) & (te >> 2) & upFrom_, turned & (turned << 1) & (te << 2) & downFrom_}};
    }
    // Calls visit(group, hole) for every jump in the masks: group by group, each group's from
    // holes in ascending order of its frame.
    template <typename Visit>
    static void forEachJump(const JumpMasks& jm, Visit visit) {
        for (int group = 0; group < 4; ++group) {
            Bits m = jm.from[static_cast<std::size_t>(group)];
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

private:
    Geometry();

    std::array<Bits, kMoveCount> moveBits_{};
    alignas(64) std::array<std::array<Bits, kSymmetryCount>, kMoveCount> moveImages_{};
    std::array<std::array<std::array<Bits, 256>, 5>, kSymmetryCount> bytes_{};
    Bits upFrom_ = 0;
    Bits downFrom_ = 0;
    std::array<std::array<std::int8_t, kHoleCount>, 4> jumpIds_{};
};

Images imagesOf(Bits p);
// The smallest image: one representative for all eight images of a position.
Bits canonical(Bits p);
// How many different positions the eight images are: 1, 2, 4 or 8.
int orbitSize(Bits p);
// The symmetry that maps grid point (x, y), measured from D4, to its image.
GridPoint transformPoint(int symmetry, GridPoint p);

bool canJump(Bits p, int moveId);
Bits applyJump(Bits p, int moveId);
// The possible jumps of a position in the order of the move table.
std::vector<int> possibleJumps(Bits p);
// "D6-D4": the jumping peg's hole and its landing hole.
std::string jumpText(int moveId);

}  // namespace brix::analysis
