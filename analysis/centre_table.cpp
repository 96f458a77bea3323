// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the table of positions that can still reach the finish, from the forward levels of the start.
#include "analysis/centre_table.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <thread>

#include "analysis/dense_levels.h"
#include "analysis/level_engine.h"
#include "analysis/on_threads.h"

namespace brix::analysis {
namespace {


// The canonical key of a complement, from the images of the position: the complement's
// smallest image is the complement of the largest image.
Pegs complementKey(const Images& im) { return ~*std::max_element(im.begin(), im.end()) & kBoardMask; }


// A pagoda function: a weight per hole such that for every jump the weights of the jumping peg
// and the peg jumped over add up to at least the weight of the landing hole, so the total weight
// of a position never grows. A position whose total is below the finish's can never reach it, and
// the forward search drops it: it can be on no way to the finish, and only positions on such
// ways are ever looked up. The weights go by the holes' orbits under the board's symmetries, so
// every image of a position weighs the same; they were the best of all orbit weights from -2 to 2
// at pruning positions from random games:
//   -1 on the eight arm corners (A1, C7, ...), 0 on A2, D1, D7, G2, 1 on B1, C2, ... (the eight
//   holes beside the corners inside the arms), 1 on B2, D2, D6, F2, 0 on C3, C5, E3, E5, 1 on
//   C4, D3, D5, E4 and 2 on D4.
struct Pagoda {
    std::array<Pegs, 7> orbit{};
    std::array<int, 7> weight{-1, 0, 1, 1, 0, 1, 2};
    constexpr int of(Hole h) const {
        for (std::size_t o = 0; o < orbit.size(); ++o)
            if (orbit[o] >> h & 1) return weight[o];
        return 0;
    }
    int operator()(Pegs p) const {
        int total = 0;
        for (std::size_t o = 0; o < orbit.size(); ++o) total += weight[o] * pegCount(p & orbit[o]);
        return total;
    }
};

constexpr Pagoda makePagoda() {
    Pagoda pagoda;
    constexpr Hole kOf[7] = {/*A1*/ 0, /*A2*/ 1, /*B1*/ 3, /*B2*/ 4, /*C3*/ 8, /*C4*/ 9, /*D4*/ 16};
    for (std::size_t o = 0; o < 7; ++o)
        for (int s = 0; s < kSymmetryCount; ++s) pagoda.orbit[o] |= holeBit(kGeometry.imageOf(s, kOf[o]));
    return pagoda;
}

constexpr Pagoda kPagoda = makePagoda();

constexpr bool isPagoda(const Pagoda& pagoda) {
    Pegs all = 0;
    for (const Pegs o : pagoda.orbit) {
        if (all & o) return false;
        all |= o;
    }
    if (all != kBoardMask) return false;
    for (const Move& m : kMoves)
        if (pagoda.of(m.from) + pagoda.of(m.over) < pagoda.of(m.to)) return false;
    return true;
}
static_assert(isPagoda(kPagoda), "the weights must split the board into orbits and never grow under a jump");

// What each jump does to the weight.
constexpr std::array<int, kMoveCount> makePagodaChange() {
    std::array<int, kMoveCount> out{};
    for (int id = 0; id < kMoveCount; ++id) {
        const Move& m = kMoves[static_cast<std::size_t>(id)];
        out[static_cast<std::size_t>(id)] = kPagoda.of(m.to) - kPagoda.of(m.from) - kPagoda.of(m.over);
    }
    return out;
}
constexpr std::array<int, kMoveCount> kPagodaChange = makePagodaChange();
static_assert(kCentreHole == 16, "the pagoda's orbits are named by hole numbers");

}  // namespace

namespace {

// Thrown from deep inside the build's loops when a stop is asked for, and caught at its top.
struct BuildStopped {};

// Hands out the pieces of one pass, one at a time, to whichever thread asks first: pieces cost
// unequal time, so threads that take them in turn end together.
class Pieces {
public:
    explicit Pieces(std::size_t count, const std::atomic<bool>& abandon) : count_(count), abandon_(abandon) {}
    // The next piece's number, or false when none is left or the pass is given up.
    bool next(std::size_t& piece) {
        if (abandon_.load(std::memory_order_relaxed)) return false;
        piece = next_.fetch_add(1, std::memory_order_relaxed);
        return piece < count_;
    }

private:
    std::size_t count_;
    const std::atomic<bool>& abandon_;
    std::atomic<std::size_t> next_{0};
};

}  // namespace

unsigned CentreTable::defaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores, 1u, 2u);
}

CentreTable CentreTable::buildFor(Pegs start) { return *buildFor(start, std::stop_token{}); }

std::optional<CentreTable> CentreTable::buildFor(Pegs start, std::stop_token stop) {
    return buildFor(start, std::move(stop), defaultThreads());
}

BRIX_BMI2_CLONES std::optional<CentreTable> CentreTable::buildFor(Pegs start, std::stop_token stop, unsigned threads) try {
    threads = std::clamp(threads, 1u, 64u);
    std::atomic<bool> abandon{false};
    const auto checkStop = [&stop, &abandon] {
        if (stop.stop_requested() || abandon.load(std::memory_order_relaxed)) throw BuildStopped{};
    };
    // On the pass's threads a stop is not thrown: it is noted, every thread leaves its pass at
    // its next look, and checkStop throws once they have all ended, on this thread.
    const auto stopNoted = [&stop, &abandon] {
        if (stop.stop_requested()) abandon.store(true, std::memory_order_relaxed);
        return abandon.load(std::memory_order_relaxed);
    };
    const Geometry& geo = Geometry::get();
    // 17: the complements of its positions have 16 pegs, so the two halves meet there.
    constexpr int kMeet = (kHoleCount + 1) / 2;
    const int top = pegCount(start);
    if ((start & ~kBoardMask) != 0 || top < kMeet || top == kHoleCount)
        throw std::invalid_argument("a start for the table has 17 to 32 pegs on the board");
    CentreTable table;

    // The forward levels from the start down to the meeting level, all kept, as dense bitsets:
    // a child is one bit written, with no table to probe and none to rebuild per level. Parents
    // go in batches, and a batch's children in three steps so the trips to memory overlap: each
    // child's entries in the rank tables are fetched ahead, then its word, then the words are
    // written or read.
    //
    // Each pass shares its parents out among the threads in pieces (ranges of a level's words,
    // or of a list); the threads write the next level's one bitset together, by atomic OR, and
    // keep what they find in lists of their own.
    using Place = detail::DenseLevelSet::Place;
    const detail::JumpSteps& steps = detail::JumpSteps::get();
    constexpr std::size_t kBatch = 64;
    // At most 4,096 words (256K positions' bits) per piece, hundreds of pieces on the large
    // levels, and a small level still cut in a few hundred so every thread has its share.
    constexpr std::uint64_t kPieceWords = 4096;
    constexpr std::uint64_t kLeastPieceWords = 8;
    constexpr std::size_t kPieceParents = 1024;
    struct Scratch {
        std::vector<Pegs> batch, keys, children, found;
        std::vector<Place> places;
        std::vector<std::uint8_t> jumpsOf;
    };
    std::vector<Scratch> scratch(threads);
    for (Scratch& s : scratch) {
        s.batch.reserve(kBatch);
        s.keys.reserve(kBatch * kMoveCount);
        s.children.reserve(kBatch * kMoveCount);
        s.places.reserve(kBatch * kMoveCount);
    }
    // Calls onBatch(scratch) for the positions of each piece of a level, kBatch at a time, on
    // every thread.
    auto inBatches = [&](const detail::DenseLevelSet& level, auto&& onBatch) {
        const std::vector<detail::DenseLevelSet::Piece> pieces =
            level.pieces(std::clamp<std::uint64_t>(level.words() / 256, kLeastPieceWords, kPieceWords));
        Pieces dealer(pieces.size(), abandon);
        detail::onThreads(threads, abandon, [&](unsigned thread) {
            Scratch& s = scratch[thread];
            std::size_t piece = 0;
            while (dealer.next(piece)) {
                pieces[piece].forEach([&](Pegs p) {
                    s.batch.push_back(p);
                    if (s.batch.size() == kBatch) {
                        if (!stopNoted()) onBatch(s);
                        s.batch.clear();
                    }
                });
                if (!s.batch.empty() && !stopNoted()) onBatch(s);
                s.batch.clear();
            }
        });
        checkStop();
    };
    // Calls f(move, childOf) for each jump of p, childOf giving the child's images.
    // Inlined into the batches, which are built three times (BRIX_BMI2_CLONES), as is the pagoda.
    auto forEachChild = [&](Pegs p, auto&& f) __attribute__((always_inline)) {
        Images im;
        geo.images(p, im);
        const detail::ChildKeys childOf(im);
        const auto words = detail::JumpSteps::words(geo.jumps(p, im[Geometry::kTurn]));
        for (std::size_t w = 0; w < 2; ++w)
            for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
                f(steps.step[w][static_cast<std::size_t>(__builtin_ctzll(bits))].move, childOf);
    };
    // The complement's canonical key from the child's largest image.
    auto complementOfChild = [](const detail::ChildKeys& childOf, int move) __attribute__((always_inline)) { return ~childOf.largest(move) & kBoardMask; };

    std::vector<std::unique_ptr<detail::DenseLevelSet>> forward(kHoleCount + 1);
    forward[static_cast<std::size_t>(top)] = std::make_unique<detail::DenseLevelSet>(top);
    forward[static_cast<std::size_t>(top)]->insert(canonical(start));
    const int finishWeight = kPagoda(~start & kBoardMask);
    for (int n = top; n > kMeet; --n) {
        auto next = std::make_unique<detail::DenseLevelSet>(n - 1);
        // The pagoda's peg counts make this the inner loop: it is built three times like buildFor.
        inBatches(*forward[static_cast<std::size_t>(n)], [&](Scratch& s) BRIX_BMI2_CLONES {
            s.keys.clear();
            for (const Pegs p : s.batch) {
                // The weight is the same for every image, so a child's is its parent's plus
                // the jump's change, and a child too light is never made.
                const int floor = finishWeight - kPagoda(p);
                forEachChild(p, [&](int move, const detail::ChildKeys& childOf) __attribute__((always_inline)) {
                    if (kPagodaChange[static_cast<std::size_t>(move)] < floor) return;
                    const Pegs child = childOf(move);
                    next->prefetch(child);
                    s.keys.push_back(child);
                });
            }
            s.places.clear();
            for (const Pegs child : s.keys) s.places.push_back(next->place(child, true));
            if (threads == 1)
                for (const Place& at : s.places) *at.word |= at.bit;
            else
                for (const Place& at : s.places) detail::DenseLevelSet::setShared(at);
        });
        forward[static_cast<std::size_t>(n - 1)] = std::move(next);
    }

    // Meeting: a position q of 17 pegs can reach the finish when one of its jumps leads to the
    // complement of a reachable position of 17 pegs.
    std::vector<std::vector<Pegs>> levels(kHoleCount + 1);
    auto gather = [&](std::vector<Pegs>& into) {
        for (Scratch& s : scratch) {
            into.insert(into.end(), s.found.begin(), s.found.end());
            std::vector<Pegs>().swap(s.found);
        }
    };
    {
        detail::DenseLevelSet& meet = *forward[kMeet];
        inBatches(meet, [&](Scratch& s) BRIX_BMI2_CLONES {
            s.keys.clear();
            s.jumpsOf.clear();
            for (const Pegs q : s.batch) {
                const std::size_t before = s.keys.size();
                forEachChild(q, [&](int move, const detail::ChildKeys& childOf) __attribute__((always_inline)) {
                    const Pegs complement = complementOfChild(childOf, move);
                    meet.prefetch(complement);
                    s.keys.push_back(complement);
                });
                s.jumpsOf.push_back(static_cast<std::uint8_t>(s.keys.size() - before));
            }
            s.places.clear();
            for (const Pegs complement : s.keys) s.places.push_back(meet.place(complement, false));
            std::size_t at = 0;
            for (std::size_t i = 0; i < s.batch.size(); ++i) {
                bool winnable = false;
                for (std::size_t j = 0; j < s.jumpsOf[i]; ++j, ++at)
                    winnable = winnable || detail::DenseLevelSet::test(s.places[at]);
                if (winnable) s.found.push_back(s.batch[i]);
            }
        });
        gather(levels[kMeet]);
        forward[kMeet].reset();
    }
    // The complements of the winnable positions of 17 pegs are the winnable positions of 16.
    for (const Pegs q : levels[kMeet]) levels[kMeet - 1].push_back(complementKey(imagesOf(q)));
    // Until the end, where they come back as the complements of those of 16.
    std::vector<Pegs>().swap(levels[kMeet]);

    // Below: the children of winnable positions whose complements are reachable, each taken
    // once. Each thread keeps the children it finds in a table of its own, which stays the size
    // of its share of the level; a child two threads found is then kept from the first only.
    std::vector<detail::KeyTable> seenBy;
    for (int n = kMeet - 2; n >= kHoleCount - top; --n) {
        std::unique_ptr<detail::DenseLevelSet> reachable = std::move(forward[static_cast<std::size_t>(kHoleCount - n)]);
        const std::vector<Pegs>& above = levels[static_cast<std::size_t>(n) + 1];
        seenBy.clear();
        for (unsigned t = 0; t < threads; ++t) seenBy.emplace_back(above.size() / threads);
        Pieces dealer((above.size() + kPieceParents - 1) / kPieceParents, abandon);
        detail::onThreads(threads, abandon, [&](unsigned thread) {
            Scratch& s = scratch[thread];
            detail::KeyTable& seen = seenBy[thread];
            std::size_t piece = 0;
            while (dealer.next(piece)) {
                const std::size_t pieceEnd = std::min(above.size(), (piece + 1) * kPieceParents);
                for (std::size_t first = piece * kPieceParents; first < pieceEnd; first += kBatch) {
                    if (stopNoted()) return;
                    s.keys.clear();
                    s.children.clear();
                    for (std::size_t i = first; i < std::min(pieceEnd, first + kBatch); ++i)
                        forEachChild(above[i], [&](int move, const detail::ChildKeys& childOf) __attribute__((always_inline)) {
                            const Pegs complement = complementOfChild(childOf, move);
                            reachable->prefetch(complement);
                            s.keys.push_back(complement);
                            s.children.push_back(childOf(move));
                        });
                    s.places.clear();
                    for (const Pegs complement : s.keys) s.places.push_back(reachable->place(complement, false));
                    for (std::size_t j = 0; j < s.children.size(); ++j)
                        if (detail::DenseLevelSet::test(s.places[j]) && seen.insert(s.children[j])) s.found.push_back(s.children[j]);
                }
            }
        });
        checkStop();
        reachable.reset();
        std::vector<Pegs>& found = levels[static_cast<std::size_t>(n)];
        for (unsigned t = 0; t < threads; ++t) {
            for (const Pegs child : scratch[t].found) {
                bool earlier = false;
                for (unsigned u = 0; u < t && !earlier; ++u) earlier = seenBy[u].contains(child);
                if (!earlier) found.push_back(child);
            }
            scratch[t].found.clear();
        }
    }
    seenBy.clear();
    for (Scratch& s : scratch) std::vector<Pegs>().swap(s.found);
    forward.clear();
    // Above: the complements of the winnable positions below.
    for (int n = kMeet; n <= top; ++n)
        for (const Pegs q : levels[static_cast<std::size_t>(kHoleCount - n)]) levels[static_cast<std::size_t>(n)].push_back(complementKey(imagesOf(q)));

    std::size_t total = 0;
    for (const auto& level : levels) total += level.size();
    table.keys_.reserve(total);
    for (int n = 1; n <= kHoleCount; ++n) {
        checkStop();
        table.perLevel_[static_cast<std::size_t>(n)] = levels[static_cast<std::size_t>(n)].size();
        for (const Pegs k : levels[static_cast<std::size_t>(n)]) table.keys_.insert(k);
        std::vector<Pegs>().swap(levels[static_cast<std::size_t>(n)]);
    }
    return table;
} catch (const BuildStopped&) {
    return std::nullopt;
}

int CentreTable::winningJumps(Pegs p, int* out) const {
    const Geometry& geo = Geometry::get();
    Images im;
    geo.images(p, im);
    const Geometry::JumpMasks jm = geo.jumps(p, im[Geometry::kTurn]);
    int ids[kMoveCount];
    Pegs keys[kMoveCount];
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

std::vector<int> CentreTable::winningJumps(Pegs p) const {
    int ids[kMoveCount];
    const int n = winningJumps(p, ids);
    return {ids, ids + n};
}

}  // namespace brix::analysis
