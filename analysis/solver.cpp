// The depth-first solver with its memory of decided positions.
#include "analysis/solver.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace brix::analysis {
namespace {

struct ClassMasks {
    // Holes by (column + row) mod 3 and by (column - row) mod 3, measured from D4.
    std::array<Bits, 3> sum{};
    std::array<Bits, 3> difference{};
    ClassMasks() {
        const GridPoint c = gridPoint(centreHole());
        for (Hole h = 0; h < kHoleCount; ++h) {
            const GridPoint p = gridPoint(h);
            const int x = p.column - c.column;
            const int y = p.row - c.row;
            sum[static_cast<std::size_t>(((x + y) % 3 + 3) % 3)] |= holeBit(h);
            difference[static_cast<std::size_t>(((x - y) % 3 + 3) % 3)] |= holeBit(h);
        }
    }
};

const ClassMasks& classMasks() {
    static const ClassMasks masks;
    return masks;
}

// The holes an even number of steps from D4 both across and down: B2, D2, D4, D6 and F2. A jump
// that lands on one of them starts or passes over another, so once none of them holds a peg none
// ever will again, and the position cannot end in D4.
Bits centreFeeders() {
    const GridPoint c = gridPoint(centreHole());
    Bits feeders = 0;
    for (Hole h = 0; h < kHoleCount; ++h) {
        const GridPoint p = gridPoint(h);
        if ((p.column - c.column) % 2 == 0 && (p.row - c.row) % 2 == 0) feeders |= holeBit(h);
    }
    return feeders;
}

int squaredDistance(Hole h) {
    const GridPoint p = gridPoint(h);
    const GridPoint c = gridPoint(centreHole());
    return (p.column - c.column) * (p.column - c.column) + (p.row - c.row) * (p.row - c.row);
}

// The smallest number of pegs the class of p allows to remain.
int classLowerBound(Bits p) {
    const int cls = positionClass(p);
    for (Hole h = 0; h < kHoleCount; ++h)
        if (positionClass(holeBit(h)) == cls) return 1;
    return 2;
}

}  // namespace

int positionClass(Bits p) {
    const ClassMasks& m = classMasks();
    auto parity = [&](Bits mask) { return pegCount(p & mask) & 1; };
    return (parity(m.sum[0]) ^ parity(m.sum[1])) | (parity(m.sum[1]) ^ parity(m.sum[2])) << 1 |
           (parity(m.difference[0]) ^ parity(m.difference[1])) << 2 | (parity(m.difference[1]) ^ parity(m.difference[2])) << 3;
}

Solver::Solver() : centre_(1 << 14), rank_(kMoveCount), feeders_(centreFeeders()) {
    std::vector<int> order(kMoveCount);
    std::iota(order.begin(), order.end(), 0);
    auto gain = [](int id) {
        const Move& m = allMoves()[static_cast<std::size_t>(id)];
        return squaredDistance(m.from) + squaredDistance(m.over) - squaredDistance(m.to);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return gain(a) > gain(b); });
    for (int i = 0; i < kMoveCount; ++i) rank_[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = i;
}

int Solver::orderedJumps(Bits p, const Images& im, int* out) const {
    const Geometry& geo = Geometry::get();
    const Geometry::JumpMasks jm = geo.jumps(p, im[Geometry::kTurn]);
    int n = 0;
    Geometry::forEachJump(jm, [&](int group, int f) {
        const int id = geo.jumpId(group, f);
        // Insertion into the short list, by rank.
        int i = n++;
        while (i > 0 && rank_[static_cast<std::size_t>(out[i - 1])] > rank_[static_cast<std::size_t>(id)]) {
            out[i] = out[i - 1];
            --i;
        }
        out[i] = id;
    });
    return n;
}

// A child's images are its parent's with the jump's holes toggled, which is cheaper than
// turning the child itself eight ways.
static Images childImages(const Images& im, int id) {
    const Bits* mi = Geometry::get().moveImages(id);
    Images child;
    for (int s = 0; s < kSymmetryCount; ++s) child[static_cast<std::size_t>(s)] = im[static_cast<std::size_t>(s)] ^ mi[s];
    return child;
}

int Solver::fewest(const Images& im, int lowerBound) {
    const Bits p = im[0];
    const Bits key = *std::min_element(im.begin(), im.end());
    if (const std::uint8_t known = fewest_.find(key)) return known;
    int jumps[kMoveCount];
    const int n = orderedJumps(p, im, jumps);
    int best = pegCount(p);
    for (int i = 0; i < n && best > lowerBound; ++i) best = std::min(best, fewest(childImages(im, jumps[i]), lowerBound));
    fewest_.set(key, static_cast<std::uint8_t>(best));
    return best;
}

// Positions with this many pegs or fewer are answered from the endgame table.
constexpr int kEndgamePegs = 7;

void Solver::buildEndgame() {
    // A position can end in D4 exactly when its complement is reachable from the standard start.
    std::vector<Bits> level{canonical(standardStart())};
    for (int pegs = pegCount(standardStart()); pegs >= kHoleCount - kEndgamePegs; --pegs) {
        detail::KeyTable next(level.size() * 8);
        std::vector<Bits> children;
        for (const Bits q : level) {
            endgame_.insert(canonical(~q & kBoardMask));
            if (pegs == kHoleCount - kEndgamePegs) continue;
            for (const int id : possibleJumps(q))
                if (const Bits c = canonical(applyJump(q, id)); next.insert(c)) children.push_back(c);
        }
        level.swap(children);
    }
    haveEndgame_ = true;
}

bool Solver::centre(const Images& im) {
    const Bits p = im[0];
    const Bits key = *std::min_element(im.begin(), im.end());
    if (pegCount(p) <= kEndgamePegs) return endgame_.contains(key);
    if (const std::uint8_t known = centre_.find(key)) return known == 1;
    // A position known to keep two pegs or more cannot end with one in D4.
    if (fewest_.size() > 0)
        if (const std::uint8_t known = fewest_.find(key); known > 1) return false;
    int jumps[kMoveCount];
    const int n = orderedJumps(p, im, jumps);
    bool can = false;
    const Geometry& geo = Geometry::get();
    for (int i = 0; i < n && !can; ++i)
        if ((p ^ geo.moveBits(jumps[i])) & feeders_) can = centre(childImages(im, jumps[i]));
    centre_.set(key, can ? 1 : 2);
    return can;
}

int Solver::fewestPegs(Bits p) {
    if (p == 0) return 0;
    return fewest(imagesOf(p), classLowerBound(p));
}

bool Solver::canEndInCentre(Bits p) {
    if ((p & feeders_) == 0) return false;
    if (positionClass(p) != positionClass(centreOnly())) return false;
    if (!haveEndgame_) buildEndgame();
    return centre(imagesOf(p));
}

std::vector<int> Solver::bestLine(Bits p) {
    const Geometry& geo = Geometry::get();
    std::vector<int> line;
    int jumps[kMoveCount];
    if (canEndInCentre(p)) {
        while (pegCount(p) > 1) {
            const int n = orderedJumps(p, imagesOf(p), jumps);
            for (int i = 0; i < n; ++i) {
                const Bits child = p ^ geo.moveBits(jumps[i]);
                if (canEndInCentre(child)) {
                    line.push_back(jumps[i]);
                    p = child;
                    break;
                }
            }
        }
        return line;
    }
    const int target = fewestPegs(p);
    for (;;) {
        const int n = orderedJumps(p, imagesOf(p), jumps);
        int i = 0;
        while (i < n && fewestPegs(p ^ geo.moveBits(jumps[i])) != target) ++i;
        if (i == n) return line;
        line.push_back(jumps[i]);
        p ^= geo.moveBits(jumps[i]);
    }
}

std::vector<JumpVerdict> Solver::judgeJumps(Bits p) {
    std::vector<JumpVerdict> verdicts;
    const int best = fewestPegs(p);
    for (const int id : possibleJumps(p)) {
        const Bits child = applyJump(p, id);
        JumpVerdict v;
        v.move = id;
        v.fewestPegs = fewestPegs(child);
        v.keepsBest = v.fewestPegs == best;
        v.onePeg = v.fewestPegs == 1;
        v.centre = canEndInCentre(child);
        verdicts.push_back(v);
    }
    return verdicts;
}

}  // namespace brix::analysis
