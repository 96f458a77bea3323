// SPDX-License-Identifier: GPL-3.0-or-later
// The depth-first solver with its memory of decided positions.
#include "analysis/solver.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace brix::analysis {
namespace {

struct ClassMasks {
    // Holes by (column + row) mod 3 and by (column - row) mod 3, measured from D4.
    std::array<Pegs, 3> sum{};
    std::array<Pegs, 3> difference{};
};

constexpr ClassMasks makeClassMasks() {
    ClassMasks m;
    const GridPoint c = gridPoint(kCentreHole);
    for (Hole h = 0; h < kHoleCount; ++h) {
        const GridPoint p = gridPoint(h);
        const int x = p.column - c.column;
        const int y = p.row - c.row;
        m.sum[static_cast<std::size_t>(((x + y) % 3 + 3) % 3)] |= holeBit(h);
        m.difference[static_cast<std::size_t>(((x - y) % 3 + 3) % 3)] |= holeBit(h);
    }
    return m;
}

constexpr ClassMasks kClassMasks = makeClassMasks();

// The holes an even number of steps from D4 both across and down: B2, D2, D4, D6 and F2. A jump
// that lands on one of them starts or passes over another, so once none of them holds a peg none
// ever will again, and the position cannot end in D4.
constexpr Pegs makeCentreFeeders() {
    const GridPoint c = gridPoint(kCentreHole);
    Pegs feeders = 0;
    for (Hole h = 0; h < kHoleCount; ++h) {
        const GridPoint p = gridPoint(h);
        if ((p.column - c.column) % 2 == 0 && (p.row - c.row) % 2 == 0) feeders |= holeBit(h);
    }
    return feeders;
}

constexpr Pegs kCentreFeeders = makeCentreFeeders();
constexpr Pegs kCentreBit = holeBit(kCentreHole);

int squaredDistance(Hole h) {
    const GridPoint p = gridPoint(h);
    const GridPoint c = gridPoint(centreHole());
    return (p.column - c.column) * (p.column - c.column) + (p.row - c.row) * (p.row - c.row);
}

// The smallest number of pegs the class of p allows to remain.
int classLowerBound(Pegs p) {
    const int cls = positionClass(p);
    for (Hole h = 0; h < kHoleCount; ++h)
        if (positionClass(holeBit(h)) == cls) return 1;
    return 2;
}

// The jumps in the order the centre search tries them, each with what it needs and the images
// of its three holes, so a child's images are its parent's toggled. The order: jumping holes in
// name order, and from each hole the jumps along its column before those along its row. It
// finds the standard start's line after 1,217 positions, where trying the jumps that carry
// pegs farthest towards the centre first visits 38,375.
struct OrderedMove {
    Pegs need = 0;  // the jumping peg and the peg jumped over
    Pegs to = 0;    // the landing hole, which must be empty
    std::array<Pegs, kSymmetryCount> images{};
    int id = 0;
};

constexpr std::array<OrderedMove, kMoveCount> makeCentreOrder() {
    std::array<OrderedMove, kMoveCount> order{};
    std::size_t n = 0;
    for (Hole h = 0; h < kHoleCount; ++h)
        for (const ArrowArray a : {ArrowArray::AU, ArrowArray::AD, ArrowArray::AR, ArrowArray::AL})
            for (int id = 0; id < kMoveCount; ++id) {
                const Move& m = kMoves[static_cast<std::size_t>(id)];
                if (m.from != h || m.array != a) continue;
                OrderedMove& o = order[n++];
                o.need = holeBit(m.from) | holeBit(m.over);
                o.to = holeBit(m.to);
                for (int s = 0; s < kSymmetryCount; ++s) o.images[static_cast<std::size_t>(s)] = kGeometry.moveImages(id)[s];
                o.id = id;
            }
    return order;
}

constexpr auto kCentreOrder = makeCentreOrder();

inline Pegs smallest(const Pegs* im) {
    const Pegs a = std::min(im[0], im[1]);
    const Pegs b = std::min(im[2], im[3]);
    const Pegs c = std::min(im[4], im[5]);
    const Pegs d = std::min(im[6], im[7]);
    return std::min(std::min(a, b), std::min(c, d));
}

// Positions with this many pegs or fewer are answered from the endgame table.
constexpr int kEndgamePegs = 7;

// Every position of few pegs that can end in D4: the complements of the first levels reachable
// from the standard start (a position can end in D4 exactly when its complement is reachable),
// which are only a few hundred positions. Built once per process, when first needed.
const detail::KeyTable& endgameTable() {
    static const detail::KeyTable table = [] {
        detail::KeyTable endgame;
        std::vector<Pegs> level{canonical(startingPegs())};
        for (int pegs = pegCount(startingPegs()); pegs >= kHoleCount - kEndgamePegs; --pegs) {
            detail::KeyTable next(level.size() * 8);
            std::vector<Pegs> children;
            for (const Pegs q : level) {
                endgame.insert(canonical(~q & kBoardMask));
                if (pegs == kHoleCount - kEndgamePegs) continue;
                for (const int id : possibleJumps(q))
                    if (const Pegs c = canonical(afterJump(q, id)); next.insert(c)) children.push_back(c);
            }
            level.swap(children);
        }
        return endgame;
    }();
    return table;
}

// The depth-first search for one line to D4 that remembers only the positions it has failed
// from: no table is built before it starts, and the winning jump of each position on the way
// is written down as the search returns, so the line needs no second search. It gives up after
// visiting `budget` positions (aborted()).
class CentreSearch {
public:
    CentreSearch(Pegs feeders, std::size_t budget)
        : feeders_(feeders), budget_(budget), slots_(1u << 10, 0), mask_((1u << 10) - 1) {}

    bool run(Pegs p, std::vector<int>& line) {
        Pegs im[kSymmetryCount];
        const Images all = imagesByHoles(p);
        for (int s = 0; s < kSymmetryCount; ++s) im[s] = all[static_cast<std::size_t>(s)];
        line_ = &line;
        line.clear();
        const bool ok = search(im, pegCount(p));
        std::reverse(line.begin(), line.end());
        return ok && !aborted_;
    }
    bool aborted() const { return aborted_; }

private:
    bool search(const Pegs* im, int pegs) {
        const Pegs p = im[0];
        if (pegs == 1) return p == centreOnly_;
        if ((p & feeders_) == 0) return false;
        if (++visited_ > budget_) {
            aborted_ = true;
            return false;
        }
        const Pegs key = smallest(im);
        if (failed(key)) return false;
        const Pegs empty = ~p;
        for (const OrderedMove& m : kCentreOrder) {
            if ((p & m.need) != m.need || (empty & m.to) == 0) continue;
            Pegs child[kSymmetryCount];
            for (int s = 0; s < kSymmetryCount; ++s) child[s] = im[s] ^ m.images[s];
            if (search(child, pegs - 1)) {
                line_->push_back(m.id);
                return true;
            }
            if (aborted_) return false;
        }
        fail(key);
        return false;
    }
    std::size_t slotOf(Pegs key) const { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & mask_; }
    bool failed(Pegs key) const {
        for (std::size_t i = slotOf(key);; i = (i + 1) & mask_) {
            if (slots_[i] == 0) return false;
            if (slots_[i] == key) return true;
        }
    }
    void fail(Pegs key) {
        if ((used_ + 1) * 2 > slots_.size()) {
            std::vector<Pegs> old(slots_.size() * 2, 0);
            old.swap(slots_);
            mask_ = slots_.size() - 1;
            used_ = 0;
            for (const Pegs k : old)
                if (k) fail(k);
        }
        std::size_t i = slotOf(key);
        while (slots_[i] != 0) i = (i + 1) & mask_;
        slots_[i] = key;
        ++used_;
    }

    Pegs feeders_;
    std::size_t budget_;
    std::size_t visited_ = 0;
    bool aborted_ = false;
    Pegs centreOnly_ = kCentreBit;
    std::vector<Pegs> slots_;
    std::size_t mask_;
    std::size_t used_ = 0;
    std::vector<int>* line_ = nullptr;
};

enum class Quick { found, none, gaveUp };

// Most positions that can finish find their line within a few thousand positions (the standard
// start after 1,217), sooner than the solver's tables could be built. A search that runs longer
// gives up, and the solver, with its endgame table and its memory of decided positions, answers.
Quick quickCentreLine(Pegs p, std::vector<int>& line) {
    line.clear();
    if (pegCount(p) <= 1 || (p & kCentreFeeders) == 0 || positionClass(p) != positionClass(kCentreBit)) return Quick::none;
    constexpr std::size_t kBudget = 20000;
    CentreSearch search(kCentreFeeders, kBudget);
    if (search.run(p, line)) return Quick::found;
    line.clear();
    return search.aborted() ? Quick::gaveUp : Quick::none;
}

}  // namespace

std::vector<int> centreLine(Pegs p) {
    std::vector<int> line;
    if (quickCentreLine(p, line) != Quick::gaveUp) return line;
    Solver solver;
    if (solver.canEndInCentre(p)) line = solver.walkToCentre(p);
    return line;
}

BRIX_POPCOUNT_CLONES int positionClass(Pegs p) {
    const ClassMasks& m = kClassMasks;
    auto parity = [&](Pegs mask) { return pegCount(p & mask) & 1; };
    return (parity(m.sum[0]) ^ parity(m.sum[1])) | (parity(m.sum[1]) ^ parity(m.sum[2])) << 1 |
           (parity(m.difference[0]) ^ parity(m.difference[1])) << 2 | (parity(m.difference[1]) ^ parity(m.difference[2])) << 3;
}

Solver::Solver() : rank_(kMoveCount), feeders_(kCentreFeeders) {
    std::vector<int> order(kMoveCount);
    std::iota(order.begin(), order.end(), 0);
    auto gain = [](int id) {
        const Move& m = allMoves()[static_cast<std::size_t>(id)];
        return squaredDistance(m.from) + squaredDistance(m.over) - squaredDistance(m.to);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return gain(a) > gain(b); });
    for (int i = 0; i < kMoveCount; ++i) rank_[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = i;
}

int Solver::orderedJumps(Pegs p, const Images& im, int* out) const {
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
    const Pegs* mi = Geometry::get().moveImages(id);
    Images child;
    for (int s = 0; s < kSymmetryCount; ++s) child[static_cast<std::size_t>(s)] = im[static_cast<std::size_t>(s)] ^ mi[s];
    return child;
}

int Solver::fewest(const Images& im, int lowerBound) {
    const Pegs p = im[0];
    const Pegs key = *std::min_element(im.begin(), im.end());
    if (const std::uint8_t known = fewest_.find(key)) return known;
    if (givenUp()) return lowerBound;
    int jumps[kMoveCount];
    const int n = orderedJumps(p, im, jumps);
    int best = pegCount(p);
    for (int i = 0; i < n && best > lowerBound && !aborted_; ++i)
        best = std::min(best, fewest(childImages(im, jumps[i]), lowerBound));
    // A search cut short has decided nothing about this position.
    if (aborted_) return lowerBound;
    fewest_.set(key, static_cast<std::uint8_t>(best));
    return best;
}

bool Solver::centre(const Images& im) {
    const Pegs p = im[0];
    const Pegs key = *std::min_element(im.begin(), im.end());
    if (pegCount(p) <= kEndgamePegs) return endgameTable().contains(key);
    if (const std::uint8_t known = centre_.find(key)) return known == 1;
    // A position known to keep two pegs or more cannot end with one in D4.
    if (fewest_.size() > 0)
        if (const std::uint8_t known = fewest_.find(key); known > 1) return false;
    if (givenUp()) return false;
    int jumps[kMoveCount];
    const int n = orderedJumps(p, im, jumps);
    bool can = false;
    const Geometry& geo = Geometry::get();
    for (int i = 0; i < n && !can && !aborted_; ++i)
        if ((p ^ geo.moveBits(jumps[i])) & feeders_) can = centre(childImages(im, jumps[i]));
    if (aborted_) return false;
    centre_.set(key, can ? 1 : 2);
    return can;
}

int Solver::fewestPegs(Pegs p) {
    if (p == 0) return 0;
    return fewest(imagesOf(p), classLowerBound(p));
}

bool Solver::canEndInCentre(Pegs p) {
    if ((p & feeders_) == 0) return false;
    if (positionClass(p) != positionClass(centreOnly())) return false;
    // Sized up front only when a search needs it: a solver asked for one line never does.
    if (centre_.size() == 0) centre_.reserve(1 << 14);
    return centre(imagesOf(p));
}

template <class F>
auto Solver::cancellable(const StillWanted& stillWanted, F&& search) -> std::optional<decltype(search())> {
    // Asked once before anything: a question no longer wanted starts no search at all.
    if (stillWanted && !stillWanted()) return std::nullopt;
    stillWanted_ = stillWanted ? &stillWanted : nullptr;
    visits_ = 0;
    aborted_ = false;
    const auto answer = search();
    stillWanted_ = nullptr;
    const bool gaveUp = aborted_;
    aborted_ = false;
    if (gaveUp) return std::nullopt;
    return answer;
}

std::optional<int> Solver::fewestPegs(Pegs p, const StillWanted& stillWanted) {
    return cancellable(stillWanted, [&] { return fewestPegs(p); });
}

std::optional<bool> Solver::canEndInCentre(Pegs p, const StillWanted& stillWanted) {
    return cancellable(stillWanted, [&] { return canEndInCentre(p); });
}

std::vector<int> Solver::walkToCentre(Pegs p) {
    const Geometry& geo = Geometry::get();
    std::vector<int> line;
    int jumps[kMoveCount];
    while (pegCount(p) > 1) {
        const int n = orderedJumps(p, imagesOf(p), jumps);
        for (int i = 0; i < n; ++i) {
            const Pegs child = p ^ geo.moveBits(jumps[i]);
            if (canEndInCentre(child)) {
                line.push_back(jumps[i]);
                p = child;
                break;
            }
        }
    }
    return line;
}

std::vector<int> Solver::bestLine(Pegs p) {
    const Geometry& geo = Geometry::get();
    std::vector<int> line;
    int jumps[kMoveCount];
    const Quick quick = quickCentreLine(p, line);
    if (quick == Quick::found) return line;
    if (quick == Quick::gaveUp && canEndInCentre(p)) return walkToCentre(p);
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

std::vector<JumpVerdict> Solver::judgeJumps(Pegs p) {
    std::vector<JumpVerdict> verdicts;
    const int best = fewestPegs(p);
    for (const int id : possibleJumps(p)) {
        const Pegs child = afterJump(p, id);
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
