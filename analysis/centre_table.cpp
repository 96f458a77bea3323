// Builds the table of positions that can still reach the finish, from the forward levels of the start.
#include "analysis/centre_table.h"

#include <algorithm>
#include <stdexcept>

#include "analysis/level_engine.h"

namespace brix::analysis {
namespace {

using detail::Grading;
using detail::Level;

// The canonical key of a complement, from the images of the position: the complement's
// smallest image is the complement of the largest image.
Bits complementKey(const Images& im) { return ~*std::max_element(im.begin(), im.end()) & kBoardMask; }

// The same for the child reached by a jump, from the parent's images and the jump's.
Bits complementOfChild(const Images& im, const Bits* mi) {
    Bits most = 0;
    for (int s = 0; s < kSymmetryCount; ++s) most = std::max(most, im[static_cast<std::size_t>(s)] ^ mi[s]);
    return ~most & kBoardMask;
}

}  // namespace

CentreTable CentreTable::buildFor(Bits start) {
    const Geometry& geo = Geometry::get();
    const Grading& grading = Grading::get();
    // 17: the complements of its positions have 16 pegs, so the two halves meet there.
    constexpr int kMeet = (kHoleCount + 1) / 2;
    const int top = pegCount(start);
    if ((start & ~kBoardMask) != 0 || top < kMeet || top == kHoleCount)
        throw std::invalid_argument("a start for the table has 17 to 32 pegs on the board");
    CentreTable table;

    // The forward levels from the start down to the meeting level, all kept.
    std::vector<Level<false>> forward(kHoleCount + 1);
    {
        detail::GradeTable<false> scratch;
        detail::BlockPool pool;
        const Bits first = canonical(start);
        forward[static_cast<std::size_t>(top)].clear(grading.gradeCount());
        forward[static_cast<std::size_t>(top)].addGrade(grading.gradeOf(first), &first, 1);
        for (int n = top; n > kMeet; --n) {
            detail::buildChildren(forward[static_cast<std::size_t>(n)], forward[static_cast<std::size_t>(n - 1)], scratch, pool,
                                  [](const detail::PositionInfo&) {}, [](int, const detail::GradeTable<false>&) {});
        }
    }

    // Meeting: a position q of 17 pegs can reach the finish when one of its jumps leads to the
    // complement of a reachable position y of 17 pegs. Turned around: for every reachable y and
    // every jump of y, the complement of the position after the jump is such a q, with the same
    // jump leading to the complement of y, whenever it is reachable itself. So each y is visited
    // once, and the positions of 17 pegs, held in one small table per grade, are marked as
    // they are found.
    std::vector<detail::KeyTable> reached(static_cast<std::size_t>(grading.gradeCount()));
    {
        const Level<false>& meet = forward[kMeet];
        for (int k = 0; k < grading.gradeCount(); ++k) {
            if (meet.gradeSize(k) == 0) continue;
            detail::KeyTable& t = reached[static_cast<std::size_t>(k)];
            t.reserve(meet.gradeSize(k));
            for (std::size_t i = 0; i < meet.gradeSize(k); ++i) t.insert(meet.gradeData(k)[i]);
        }
        forward[kMeet] = Level<false>();
    }
    constexpr std::uint8_t kWinnable = 2;
    for (int g = 0; g < grading.gradeCount(); ++g) {
        if (reached[static_cast<std::size_t>(g)].size() == 0) continue;
        // The grade of the complement after a jump over each class; the two classes that
        // turning swaps depend on which of them holds more pegs.
        std::array<std::array<detail::KeyTable*, 4>, 2> targets{};
        for (int swapped = 0; swapped < 2; ++swapped) {
            auto c = grading.decode(g);
            if (swapped) std::swap(c[1], c[2]);
            for (int cls = 0; cls < 4; ++cls) {
                if (c[static_cast<std::size_t>(cls)] == 0) continue;
                --c[static_cast<std::size_t>(cls)];
                targets[static_cast<std::size_t>(swapped)][static_cast<std::size_t>(cls)] =
                    &reached[static_cast<std::size_t>(grading.complementGrade(grading.grade(c)))];
                ++c[static_cast<std::size_t>(cls)];
            }
        }
        reached[static_cast<std::size_t>(g)].forEach([&](Bits y, std::uint8_t) {
            Images im;
            geo.images(y, im);
            const Geometry::JumpMasks jm = geo.jumps(y, im[Geometry::kTurn]);
            const auto& to = targets[pegCount(y & grading.classMask(1)) > pegCount(y & grading.classMask(2)) ? 1 : 0];
            // Every lookup of one position is started before any is waited for.
            Bits keys[kMoveCount];
            detail::KeyTable* tables[kMoveCount];
            int count = 0;
            Geometry::forEachJump(jm, [&](int group, int f) {
                keys[count] = complementOfChild(im, geo.moveImages(geo.jumpId(group, f)));
                tables[count] = to[static_cast<std::size_t>(grading.overClass(group, f))];
                tables[count]->prefetch(keys[count]);
                ++count;
            });
            // A mark never moves a key, so marking inside the walk over a table is safe.
            for (int j = 0; j < count; ++j)
                if (tables[j]->find(keys[j]) == 1) tables[j]->set(keys[j], kWinnable);
        });
    }

    std::vector<std::vector<Bits>> levels(kHoleCount + 1);
    for (const detail::KeyTable& t : reached)
        t.forEach([&](Bits key, std::uint8_t mark) {
            if (mark == kWinnable) levels[kMeet].push_back(key);
        });
    reached.clear();
    // The complements of the winnable positions of 17 pegs are the winnable positions of 16.
    for (const Bits q : levels[kMeet]) levels[kMeet - 1].push_back(complementKey(imagesOf(q)));

    // Below: the children of winnable positions whose complements are reachable, each child
    // taken once.
    for (int n = kMeet - 2; n >= kHoleCount - top; --n) {
        detail::KeyTable reachable;
        {
            Level<false>& upper = forward[static_cast<std::size_t>(kHoleCount - n)];
            reachable.reserve(upper.size());
            for (const Bits k : upper.recs) reachable.insert(k);
            upper = Level<false>();
        }
        const std::vector<Bits>& above = levels[static_cast<std::size_t>(n) + 1];
        detail::KeyTable seen(above.size() * 2);
        for (const Bits q : above) {
            Images im;
            geo.images(q, im);
            const Geometry::JumpMasks jm = geo.jumps(q, im[Geometry::kTurn]);
            Bits children[kMoveCount];
            Bits complements[kMoveCount];
            int count = 0;
            Geometry::forEachJump(jm, [&](int group, int f) {
                const Bits* mi = geo.moveImages(geo.jumpId(group, f));
                children[count] = detail::childKey(im, mi);
                complements[count] = complementOfChild(im, mi);
                reachable.prefetch(complements[count]);
                ++count;
            });
            for (int j = 0; j < count; ++j)
                if (seen.insert(children[j]) && reachable.contains(complements[j]))
                    levels[static_cast<std::size_t>(n)].push_back(children[j]);
        }
    }
    // Above: the complements of the winnable positions below.
    for (int n = kMeet + 1; n <= top; ++n)
        for (const Bits q : levels[static_cast<std::size_t>(kHoleCount - n)]) levels[static_cast<std::size_t>(n)].push_back(complementKey(imagesOf(q)));

    std::size_t total = 0;
    for (const auto& level : levels) total += level.size();
    table.keys_.reserve(total);
    for (int n = 1; n <= kHoleCount; ++n) {
        table.perLevel_[static_cast<std::size_t>(n)] = levels[static_cast<std::size_t>(n)].size();
        for (const Bits k : levels[static_cast<std::size_t>(n)]) table.keys_.insert(k);
    }
    return table;
}

int CentreTable::winningJumps(Bits p, int* out) const {
    const Geometry& geo = Geometry::get();
    Images im;
    geo.images(p, im);
    const Geometry::JumpMasks jm = geo.jumps(p, im[Geometry::kTurn]);
    int ids[kMoveCount];
    Bits keys[kMoveCount];
    int n = 0;
    Geometry::forEachJump(jm, [&](int group, int f) {
        ids[n] = geo.jumpId(group, f);
        keys[n] = detail::childKey(im, geo.moveImages(ids[n]));
        keys_.prefetch(keys[n]);
        ++n;
    });
    int found = 0;
    for (int i = 0; i < n; ++i)
        if (keys_.contains(keys[i])) out[found++] = ids[i];
    std::sort(out, out + found);
    return found;
}

std::vector<int> CentreTable::winningJumps(Bits p) const {
    int ids[kMoveCount];
    const int n = winningJumps(p, ids);
    return {ids, ids + n};
}

}  // namespace brix::analysis
