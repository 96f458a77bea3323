// SPDX-License-Identifier: GPL-3.0-or-later
// The level-by-level count from a start, with the complement test for finishes in D4.
#include "analysis/counter.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "analysis/level_engine.h"

namespace brix::analysis {
namespace {

using detail::BlockPool;
using detail::Grading;
using detail::NoCount;
using detail::Tape;
using detail::PieceTable;
using detail::Spread;
using detail::u128;

// The keys of some levels of the standard start, kept to answer "is this complement reachable".
struct Oracle {
    std::vector<Tape<NoCount>> levels = std::vector<Tape<NoCount>>(kHoleCount + 1);
    std::vector<bool> present = std::vector<bool>(kHoleCount + 1, false);
};

// The complement key and orbit size of a position: the complement's smallest image is the
// complement of the largest image, and a complement has as many images as its position.
struct Complement {
    Pegs key;
    int orbit;
};
Complement complementOf(Pegs q) {
    Images im;
    Geometry::get().images(q, im);
    Pegs most = 0;
    int fixed = 0;
    for (Pegs b : im) {
        most = std::max(most, b);
        fixed += b == q;
    }
    return {~most & kBoardMask, kSymmetryCount / fixed};
}

// For one child level: the complements of an oracle level, looked up grade by grade and piece by
// piece while each piece's table is at hand. The complements of the oracle's grade g all fall
// in the child grade whose class counts are the rest of each class, so a child grade needs one
// grade of the oracle, spread into the same pieces as the children.
struct Probe {
    const Tape<NoCount>* upper = nullptr;
    std::vector<std::uint64_t> made;     // orbit << 32 | complement's short key, in oracle order
    std::vector<std::uint64_t> entries;  // the same by piece
    std::vector<std::size_t> begin;      // piece p's entries are [begin[p], begin[p + 1])
    std::uint64_t found = 0;
    std::uint64_t foundRaw = 0;

    BRIX_POPCOUNT_CLONES void grade(int childGrade, Spread spread) {
        begin.assign(spread.pieces + std::size_t{1}, 0);
        entries.clear();
        if (!upper) return;
        const int g = Grading::get().complementGrade(childGrade);
        const auto [first, last] = upper->gradeRuns(g);
        made.clear();
        for (std::size_t r = first; r < last; ++r)
            upper->readRun(r, [&](std::uint32_t q, NoCount) __attribute__((always_inline)) {
                const Complement c = complementOf(detail::fullKey(q, upper->pegs()));
                const std::uint32_t key = detail::shortKey(c.key);
                made.push_back(static_cast<std::uint64_t>(c.orbit) << 32 | key);
                ++begin[spread.piece(key) + std::size_t{1}];
            });
        for (std::size_t p = 1; p < begin.size(); ++p) begin[p] += begin[p - 1];
        entries.resize(made.size());
        std::vector<std::size_t> next(begin.begin(), begin.end() - 1);
        for (const std::uint64_t e : made) entries[next[spread.piece(static_cast<std::uint32_t>(e))]++] = e;
    }
    template <class Count>
    void piece(std::uint32_t p, const PieceTable<Count>& table) {
        for (std::size_t i = begin[p]; i < begin[p + 1]; ++i)
            if (table.contains(static_cast<std::uint32_t>(entries[i]))) {
                ++found;
                foundRaw += entries[i] >> 32;
            }
    }
    std::size_t memoryBytes() const { return (made.capacity() + entries.capacity()) * sizeof(std::uint64_t); }
};

struct Counting {
    int top;
    int stopAt;
    Oracle* oracle;    // the levels the complements are looked for in, or none
    bool ownOracle;    // the oracle is this count's own upper half
    bool storeAll;     // keep every level in storeInto, not only the upper half
    Oracle* storeInto;
    CountReport& report;
    const std::function<void(int)>& progress;
    BlockPool& pool;  // shared with the oracle's levels: every block is reused where it is next needed

    LevelCount* levelOf(int n) {
        if (report.levels.empty()) return nullptr;
        return &report.levels[static_cast<std::size_t>(top - n)];
    }

    template <class Count>
    BRIX_POPCOUNT_CLONES void descend(Tape<Count>& parents);
};

template <class Count>
BRIX_POPCOUNT_CLONES void Counting::descend(Tape<Count>& parents) {
    PieceTable<Count> table;
    Tape<Count> children;
    const int grades = Grading::get().gradeCount();
    for (int n = parents.pegs(); n >= stopAt; --n) {
        if constexpr (detail::kCounted<Count>) {
            // A child's count is the sum of its parents' counts, one per jump into it, so the
            // children's counts stay below the parents' total times the number of jumps.
            u128 total = 0;
            parents.forEach([&](std::uint32_t, const Count& c) { total += c; });
            if constexpr (std::is_same_v<Count, std::uint64_t>) {
                if (n > stopAt && n > 1 && total * kMoveCount > u128{~std::uint64_t{0}}) {
                    Tape<u128> wide;
                    wide.clear(pool, n, grades);
                    for (std::size_t r = 0; r < parents.runs().size(); ++r) {
                        wide.beginRun(pool, parents.runs()[r].grade, parents.runs()[r].width - Tape<Count>::kKeyBytes);
                        parents.readRun(r, [&](std::uint32_t key, const Count& c) { wide.put(pool, key, c); });
                    }
                    parents.release(pool);
                    children.release(pool);
                    descend(wide);
                    wide.release(pool);
                    return;
                }
            } else if (total >> 120 != 0) {
                throw std::overflow_error("a game count outgrew 128 bits");
            }
        }
        if (progress) progress(n);
        LevelCount* here = levelOf(n);
        if (here) here->positions = parents.size();
        auto onParent = [&](const detail::PositionInfo& info) {
            if (!here) return;
            here->positionsRaw += static_cast<std::uint64_t>(info.orbit);
            if (info.deadEnd) {
                ++here->deadEnds;
                here->deadEndsRaw += static_cast<std::uint64_t>(info.orbit);
                here->games += info.count;
                if (info.key == centreOnly()) report.centreGames += info.count;
            }
        };
        if (storeInto && (storeAll || (ownOracle && 2 * n > kHoleCount && kHoleCount - n >= stopAt))) {
            Tape<NoCount>& keep = storeInto->levels[static_cast<std::size_t>(n)];
            keep.clear(pool, n, grades);
            for (std::size_t r = 0; r < parents.runs().size(); ++r) {
                keep.beginRun(pool, parents.runs()[r].grade, 0);
                parents.readRun(r, [&](std::uint32_t key, const Count&) { keep.put(pool, key, NoCount{}); });
            }
            storeInto->present[static_cast<std::size_t>(n)] = true;
        }
        if (n == stopAt || n == 1) {
            // The last level: its own figures, without children.
            parents.forEach([&](std::uint32_t key, const Count& c) __attribute__((always_inline)) {
                u128 count = 0;
                if constexpr (detail::kCounted<Count>) count = c;
                onParent(detail::inspect(detail::fullKey(key, n), count));
            });
            break;
        }

        // The complements to look for among the children, when the oracle knows their level.
        const int m = n - 1;
        const auto other = static_cast<std::size_t>(kHoleCount - m);
        const bool probing = oracle && levelOf(m) && oracle->present[other];
        Probe probe;
        if (probing) probe.upper = &oracle->levels[other];
        detail::buildChildren(
            parents, children, table, pool, onParent, [&](int grade, Spread spread) { probe.grade(grade, spread); },
            [&](int, std::uint32_t piece, const PieceTable<Count>& t) { probe.piece(piece, t); });
        report.peakTableBytes = std::max(report.peakTableBytes, pool.memoryBytes() + table.memoryBytes() + probe.memoryBytes());
        if (probing) {
            LevelCount* lc = levelOf(m);
            lc->centreKnown = true;
            lc->centre = probe.found;
            lc->centreRaw = probe.foundRaw;
            if (ownOracle) {
                // The complement of a reachable position that can end in D4 is one too.
                LevelCount* mirror = levelOf(static_cast<int>(other));
                mirror->centreKnown = true;
                mirror->centre = probe.found;
                mirror->centreRaw = probe.foundRaw;
                oracle->levels[other].release(pool);
                oracle->present[other] = false;
            }
        }
        std::swap(parents, children);
    }
    children.release(pool);
}

template <class Count>
void run(Pegs start, int stopAt, Oracle* oracle, bool ownOracle, bool storeAll, CountReport& report, Oracle* storeInto,
         const std::function<void(int)>& progress, BlockPool& pool) {
    const Grading& grading = Grading::get();
    const int top = pegCount(start);
    Counting counting{top, stopAt, oracle, ownOracle, storeAll, storeInto, report, progress, pool};

    // The first level: the start alone, with one way to get there.
    const Pegs first = canonical(start);
    Tape<Count> level;
    level.clear(counting.pool, top, grading.gradeCount());
    level.beginRun(counting.pool, grading.gradeOf(first), 1);
    if constexpr (detail::kCounted<Count>) level.put(counting.pool, detail::shortKey(first), Count{1});
    else level.put(counting.pool, detail::shortKey(first), NoCount{});
    if (oracle && oracle->present[static_cast<std::size_t>(kHoleCount - top)]) {
        if (LevelCount* lc = counting.levelOf(top)) {
            // Whether the complement of the start is among the oracle's positions of its grade.
            const Tape<NoCount>& upper = oracle->levels[static_cast<std::size_t>(kHoleCount - top)];
            const Complement c = complementOf(first);
            bool found = false;
            upper.forEach([&](std::uint32_t q, NoCount) { found = found || q == detail::shortKey(c.key); });
            lc->centreKnown = true;
            lc->centre = found ? 1 : 0;
            lc->centreRaw = found ? static_cast<std::uint64_t>(c.orbit) : 0;
        }
    }
    counting.descend(level);
    level.release(counting.pool);
}

}  // namespace

std::string toDecimal(Count128 value) {
    if (value == 0) return "0";
    std::string digits;
    while (value > 0) {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

const LevelCount* CountReport::level(int pegs) const {
    for (const LevelCount& lc : levels)
        if (lc.pegs == pegs) return &lc;
    return nullptr;
}

CountReport countPositions(const CountOptions& options) {
    const Pegs start = options.start;
    if ((start & ~kBoardMask) != 0) throw std::invalid_argument("the start has pegs off the board");
    const int top = pegCount(start);
    if (top == 0) throw std::invalid_argument("the start has no peg");
    const int stopAt = std::clamp(options.stopAtPegs, 1, top);

    CountReport report;
    report.start = start;
    for (int n = top; n >= stopAt; --n) report.levels.push_back(LevelCount{n});

    BlockPool pool;
    Oracle oracle;
    const bool standard = start == startingPegs();
    if (options.centre && !standard) {
        // The standard start's levels whose complements are the levels of this count.
        CountReport scratch;
        run<NoCount>(startingPegs(), std::max(1, kHoleCount - top), nullptr, false, true, scratch, &oracle, {}, pool);
    }
    Oracle* use = options.centre ? &oracle : nullptr;
    Oracle* own = standard && options.centre ? &oracle : nullptr;
    if (options.games)
        run<std::uint64_t>(start, stopAt, use, standard, false, report, own, options.progress, pool);
    else
        run<NoCount>(start, stopAt, use, standard, false, report, own, options.progress, pool);

    report.centreKnown = options.centre;
    for (const LevelCount& lc : report.levels) {
        report.positions += lc.positions;
        report.positionsRaw += lc.positionsRaw;
        report.games += lc.games;
        report.centre += lc.centre;
        report.centreRaw += lc.centreRaw;
        report.centreKnown = report.centreKnown && lc.centreKnown;
    }
    return report;
}

}  // namespace brix::analysis
