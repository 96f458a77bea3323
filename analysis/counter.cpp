// SPDX-License-Identifier: GPL-3.0-or-later
// The level-by-level count from a start, with the complement test for finishes in D4.
#include "analysis/counter.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "analysis/level_engine.h"

namespace brix::analysis {
namespace {

using detail::GradeTable;
using detail::Grading;
using detail::Level;

// The keys of some levels of the standard start, kept to answer "is this complement reachable".
struct Oracle {
    std::vector<std::vector<Bits>> levels = std::vector<std::vector<Bits>>(kHoleCount + 1);
    std::vector<bool> present = std::vector<bool>(kHoleCount + 1, false);
};

// The complements of an oracle level, bucketed by grade, each with its orbit size.
struct Queries {
    std::vector<std::uint64_t> entries;  // key << 4 | orbit
    std::vector<std::size_t> begin;      // per grade

    BRIX_POPCOUNT_CLONES void build(const std::vector<Bits>& upper) {
        const Geometry& geo = Geometry::get();
        const Grading& grading = Grading::get();
        const auto grades = static_cast<std::size_t>(grading.gradeCount());
        std::vector<std::uint64_t> raw;
        raw.reserve(upper.size());
        std::vector<std::size_t> count(grades + 1, 0);
        std::vector<int> gradeOfEntry;
        gradeOfEntry.reserve(upper.size());
        for (Bits q : upper) {
            Images im;
            geo.images(q, im);
            Bits most = 0;
            int fixed = 0;
            for (Bits b : im) {
                most = std::max(most, b);
                fixed += b == q;
            }
            // The complement's smallest image is the complement of the largest image.
            const Bits key = ~most & kBoardMask;
            raw.push_back(key << 4 | static_cast<std::uint64_t>(kSymmetryCount / fixed));
            const int g = grading.gradeOf(key);
            gradeOfEntry.push_back(g);
            ++count[static_cast<std::size_t>(g) + 1];
        }
        begin.assign(grades + 1, 0);
        for (std::size_t g = 0; g < grades; ++g) begin[g + 1] = begin[g] + count[g + 1];
        entries.assign(raw.size(), 0);
        std::vector<std::size_t> next(begin.begin(), begin.end() - 1);
        for (std::size_t i = 0; i < raw.size(); ++i) entries[next[static_cast<std::size_t>(gradeOfEntry[i])]++] = raw[i];
    }

    template <bool Counted>
    void probe(int grade, const GradeTable<Counted>& table, std::uint64_t& found, std::uint64_t& foundRaw) const {
        for (std::size_t i = begin[static_cast<std::size_t>(grade)]; i < begin[static_cast<std::size_t>(grade) + 1]; ++i)
            if (table.contains(entries[i] >> 4)) {
                ++found;
                foundRaw += entries[i] & 15;
            }
    }
};

template <bool Counted>
BRIX_POPCOUNT_CLONES void run(Bits start, int stopAt, Oracle* oracle, bool ownOracle, bool storeAll, CountReport& report,
         Oracle* storeInto, const std::function<void(int)>& progress) {
    using S = detail::Slot<Counted>;
    const Grading& grading = Grading::get();
    const int top = pegCount(start);
    Level<Counted> parents;
    Level<Counted> children;
    GradeTable<Counted> table;
    detail::BlockPool pool;
    Queries queries;

    // The first level: the start alone, with one way to get there.
    const Bits first = canonical(start);
    parents.clear(grading.gradeCount());
    const typename S::Rec firstRec = S::make(first, 1);
    parents.addGrade(grading.gradeOf(first), &firstRec, 1);
    std::uint64_t firstCentre = 0;
    std::uint64_t firstCentreRaw = 0;
    bool firstCentreKnown = false;
    if (oracle) {
        const auto other = static_cast<std::size_t>(kHoleCount - top);
        if (oracle->present[other]) {
            firstCentreKnown = true;
            queries.build(oracle->levels[other]);
            table.reset(1);
            table.insert(first, 1);
            queries.probe(grading.gradeOf(first), table, firstCentre, firstCentreRaw);
        }
    }

    auto levelOf = [&](int n) -> LevelCount* {
        if (report.levels.empty()) return nullptr;
        return &report.levels[static_cast<std::size_t>(top - n)];
    };
    if (LevelCount* lc = levelOf(top); lc && firstCentreKnown) {
        lc->centreKnown = true;
        lc->centre = firstCentre;
        lc->centreRaw = firstCentreRaw;
    }

    for (int n = top; n >= stopAt; --n) {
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
            auto& keys = storeInto->levels[static_cast<std::size_t>(n)];
            keys.reserve(parents.size());
            for (const auto& r : parents.recs) keys.push_back(S::key(r));
            storeInto->present[static_cast<std::size_t>(n)] = true;
        }
        if (n == stopAt || n == 1) {
            // The last level: its own figures, without children.
            for (const auto& r : parents.recs) onParent(detail::inspect(S::key(r), S::count(r)));
            break;
        }

        // The complements to look for among the children, when the oracle knows their level.
        const int m = n - 1;
        const auto other = static_cast<std::size_t>(kHoleCount - m);
        const bool probing = oracle && levelOf(m) && oracle->present[other];
        if (probing) queries.build(oracle->levels[other]);
        std::uint64_t found = 0;
        std::uint64_t foundRaw = 0;
        detail::buildChildren(parents, children, table, pool, onParent, [&](int grade, const GradeTable<Counted>& t) {
            if (probing) queries.probe(grade, t, found, foundRaw);
        });
        report.peakTableBytes =
            std::max(report.peakTableBytes, (parents.recs.size() + children.recs.size()) * sizeof(typename S::Rec) +
                                                table.memoryBytes() + pool.memoryBytes() + queries.entries.size() * 8);
        if (probing) {
            LevelCount* lc = levelOf(m);
            lc->centreKnown = true;
            lc->centre = found;
            lc->centreRaw = foundRaw;
            if (ownOracle) {
                // The complement of a reachable position that can end in D4 is one too.
                LevelCount* mirror = levelOf(static_cast<int>(other));
                mirror->centreKnown = true;
                mirror->centre = found;
                mirror->centreRaw = foundRaw;
                std::vector<Bits>().swap(oracle->levels[other]);
                oracle->present[other] = false;
            }
        }
        std::swap(parents, children);
    }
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
    const Bits start = options.start;
    if ((start & ~kBoardMask) != 0) throw std::invalid_argument("the start has pegs off the board");
    const int top = pegCount(start);
    if (top == 0) throw std::invalid_argument("the start has no peg");
    const int stopAt = std::clamp(options.stopAtPegs, 1, top);

    CountReport report;
    report.start = start;
    for (int n = top; n >= stopAt; --n) report.levels.push_back(LevelCount{n});

    Oracle oracle;
    const bool standard = start == standardStart();
    if (options.centre && !standard) {
        // The standard start's levels whose complements are the levels of this count.
        CountReport scratch;
        run<false>(standardStart(), std::max(1, kHoleCount - top), nullptr, false, true, scratch, &oracle, {});
    }
    Oracle* use = options.centre ? &oracle : nullptr;
    Oracle* own = standard && options.centre ? &oracle : nullptr;
    if (options.games)
        run<true>(start, stopAt, use, standard, false, report, own, options.progress);
    else
        run<false>(start, stopAt, use, standard, false, report, own, options.progress);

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
