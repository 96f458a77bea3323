// Builds the table of positions that can still reach the finish, from the forward levels of the start.
#include "analysis/centre_table.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "analysis/dense_levels.h"
#include "analysis/level_engine.h"

namespace brix::analysis {
namespace {
#ifdef BRIX_TRACE
static void trace(const char* what) {
    FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    long rss = 0, hwm = 0;
    while (std::fgets(line, sizeof line, f)) {
        std::sscanf(line, "VmRSS: %ld", &rss);
        std::sscanf(line, "VmHWM: %ld", &hwm);
    }
    std::fclose(f);
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    std::fprintf(stderr, "%-12s cpu %.3f rss %.1f hwm %.1f\n", what, t.tv_sec + t.tv_nsec * 1e-9, rss / 1024.0, hwm / 1024.0);
}
#else
static void trace(const char*) {}
#endif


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
    // 17: the complements of its positions have 16 pegs, so the two halves meet there.
    constexpr int kMeet = (kHoleCount + 1) / 2;
    const int top = pegCount(start);
    if ((start & ~kBoardMask) != 0 || top < kMeet || top == kHoleCount)
        throw std::invalid_argument("a start for the table has 17 to 32 pegs on the board");
    CentreTable table;

    // The forward levels from the start down to the meeting level, all kept, as dense bitsets:
    // a child is one bit written, with no table to probe and none to rebuild per level. Parents
    // go in batches: every child's word of a batch is prefetched before any is written, so the
    // trips to memory overlap.
    using Place = detail::DenseLevelSet::Place;
    constexpr std::size_t kBatch = 64;
    std::vector<Bits> batch;
    batch.reserve(kBatch);
    std::vector<Place> places;
    places.reserve(kBatch * kMoveCount);
    auto inBatches = [&](const detail::DenseLevelSet& level, auto&& onBatch) {
        level.forEach([&](Bits p) {
            batch.push_back(p);
            if (batch.size() == kBatch) {
                onBatch();
                batch.clear();
            }
        });
        if (!batch.empty()) onBatch();
        batch.clear();
    };

    trace("start");
    std::vector<std::unique_ptr<detail::DenseLevelSet>> forward(kHoleCount + 1);
    forward[static_cast<std::size_t>(top)] = std::make_unique<detail::DenseLevelSet>(top);
    forward[static_cast<std::size_t>(top)]->insert(canonical(start));
    for (int n = top; n > kMeet; --n) {
        auto next = std::make_unique<detail::DenseLevelSet>(n - 1);
        inBatches(*forward[static_cast<std::size_t>(n)], [&] {
            places.clear();
            for (const Bits p : batch) {
                Images im;
                geo.images(p, im);
                const Geometry::JumpMasks jm = geo.jumps(p, im[Geometry::kTurn]);
                Geometry::forEachJump(jm, [&](int group, int f) {
                    places.push_back(next->place(detail::childKey(im, geo.moveImages(geo.jumpId(group, f))), true));
                });
            }
            for (const Place& at : places) *at.word |= at.bit;
        });
        forward[static_cast<std::size_t>(n - 1)] = std::move(next);
    }
    trace("forward");

    // Meeting: a position q of 17 pegs can reach the finish when one of its jumps leads to the
    // complement of a reachable position of 17 pegs.
    std::vector<std::vector<Bits>> levels(kHoleCount + 1);
    {
        detail::DenseLevelSet& meet = *forward[kMeet];
        std::vector<std::uint8_t> jumpsOf;
        inBatches(meet, [&] {
            places.clear();
            jumpsOf.clear();
            for (const Bits q : batch) {
                Images im;
                geo.images(q, im);
                const Geometry::JumpMasks jm = geo.jumps(q, im[Geometry::kTurn]);
                const std::size_t before = places.size();
                Geometry::forEachJump(jm, [&](int group, int f) {
                    places.push_back(meet.place(complementOfChild(im, geo.moveImages(geo.jumpId(group, f))), false));
                });
                jumpsOf.push_back(static_cast<std::uint8_t>(places.size() - before));
            }
            std::size_t at = 0;
            for (std::size_t i = 0; i < batch.size(); ++i) {
                bool winnable = false;
                for (std::size_t j = 0; j < jumpsOf[i]; ++j, ++at)
                    winnable = winnable || (places[at].word && (*places[at].word & places[at].bit));
                if (winnable) levels[kMeet].push_back(batch[i]);
            }
        });
        forward[kMeet].reset();
    }
    trace("meet");
    // The complements of the winnable positions of 17 pegs are the winnable positions of 16.
    for (const Bits q : levels[kMeet]) levels[kMeet - 1].push_back(complementKey(imagesOf(q)));
    // Until the end, where they come back as the complements of those of 16.
    std::vector<Bits>().swap(levels[kMeet]);

    // Below: the children of winnable positions whose complements are reachable, each taken
    // once: only the children that pass go through a table of those already found, which stays
    // the size of the level.
    std::vector<Bits> children;
    for (int n = kMeet - 2; n >= kHoleCount - top; --n) {
        std::unique_ptr<detail::DenseLevelSet> reachable = std::move(forward[static_cast<std::size_t>(kHoleCount - n)]);
        const std::vector<Bits>& above = levels[static_cast<std::size_t>(n) + 1];
        std::vector<Bits>& found = levels[static_cast<std::size_t>(n)];
        detail::KeyTable seen(above.size());
        for (std::size_t first = 0; first < above.size(); first += kBatch) {
            places.clear();
            children.clear();
            for (std::size_t i = first; i < std::min(above.size(), first + kBatch); ++i) {
                const Bits q = above[i];
                Images im;
                geo.images(q, im);
                const Geometry::JumpMasks jm = geo.jumps(q, im[Geometry::kTurn]);
                Geometry::forEachJump(jm, [&](int group, int f) {
                    const Bits* mi = geo.moveImages(geo.jumpId(group, f));
                    children.push_back(detail::childKey(im, mi));
                    places.push_back(reachable->place(complementOfChild(im, mi), false));
                });
            }
            for (std::size_t j = 0; j < children.size(); ++j)
                if (places[j].word && (*places[j].word & places[j].bit) && seen.insert(children[j]))
                    found.push_back(children[j]);
        }
    }
    forward.clear();
    trace("down");
    // Above: the complements of the winnable positions below.
    for (int n = kMeet; n <= top; ++n)
        for (const Bits q : levels[static_cast<std::size_t>(kHoleCount - n)]) levels[static_cast<std::size_t>(n)].push_back(complementKey(imagesOf(q)));

    std::size_t total = 0;
    for (const auto& level : levels) total += level.size();
    table.keys_.reserve(total);
    for (int n = 1; n <= kHoleCount; ++n) {
        table.perLevel_[static_cast<std::size_t>(n)] = levels[static_cast<std::size_t>(n)].size();
        for (const Bits k : levels[static_cast<std::size_t>(n)]) table.keys_.insert(k);
        std::vector<Bits>().swap(levels[static_cast<std::size_t>(n)]);
    }
    trace("table");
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
