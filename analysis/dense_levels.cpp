// SPDX-License-Identifier: GPL-3.0-or-later
// The rank tables of the two halves of the board, and the layout of a dense level.
#include "analysis/dense_levels.h"

#include <new>

#include "analysis/solver.h"

namespace brix::analysis::detail {

// Ranks every subset of each half of the board within its group (peg count * 16 + class), and
// lists each group's subsets in rising order so that a rank turns back into a subset.
Ranking::Ranking()
    : low_(std::size_t{1} << kLowHoles), high_(std::size_t{1} << kHighHoles), lowList_(std::size_t{1} << kLowHoles),
      highList_(std::size_t{1} << kHighHoles) {
    // Counting sort of each half's subsets by group: ranks follow the subsets' own order.
    std::array<std::uint32_t, 17 * 16> lowNext{};
    // low_[a] keeps a's whole group above bit 16 and, below it, the number of earlier subsets in
    // that group.
    for (Pegs a = 0; a < (Pegs{1} << kLowHoles); ++a) {
        const int g = pegCount(a) * 16 + positionClass(a);
        low_[a] = static_cast<std::uint32_t>(g) << 16 | lowCount_[static_cast<std::size_t>(g)]++;
    }
    // Prefix sums: lowStart_[g] is where group g begins in lowList_.
    for (std::size_t g = 1; g < lowStart_.size(); ++g) lowStart_[g] = lowStart_[g - 1] + lowCount_[g - 1];
    lowNext = lowStart_;
    for (Pegs a = 0; a < (Pegs{1} << kLowHoles); ++a) lowList_[lowNext[low_[a] >> 16]++] = static_cast<std::uint16_t>(a);

    std::vector<std::uint16_t> highGroup(std::size_t{1} << kHighHoles);
    for (Pegs b = 0; b < (Pegs{1} << kHighHoles); ++b) {
        // A high subset's class is taken at its place on the board, shifted above the low holes.
        // high_ keeps only that class and the rank; the group goes to highGroup for the listing.
        const int cls = positionClass(b << kLowHoles);
        const int g = pegCount(b) * 16 + cls;
        highGroup[b] = static_cast<std::uint16_t>(g);
        high_[b] = static_cast<std::uint32_t>(cls) << 16 | highCount_[static_cast<std::size_t>(g)]++;
    }
    for (std::size_t g = 1; g < highStart_.size(); ++g) highStart_[g] = highStart_[g - 1] + highCount_[g - 1];
    std::array<std::uint32_t, 18 * 16> highNext = highStart_;
    for (Pegs b = 0; b < (Pegs{1} << kHighHoles); ++b) highList_[highNext[highGroup[b]]++] = static_cast<std::uint32_t>(b);
}

// Built on first use; C++ runs a local static's initialisation once, even across threads.
const Ranking& Ranking::get() {
    static const Ranking ranking;
    return ranking;
}

DenseLevel::DenseLevel(int pegs, int cls, bool withBits) : ranking_(&Ranking::get()), pegs_(pegs), cls_(cls) {
    std::uint64_t total = 0;
    for (int k = 0; k <= Ranking::kLowHoles; ++k) {
        if (pegs - k < 0 || pegs - k > Ranking::kHighHoles) continue;
        for (int cl = 0; cl < 16; ++cl) {
            const auto g = static_cast<std::size_t>(k * 16 + cl);
            offset_[g] = total;
            // A low half of class cl pairs with high halves of class cls ^ cl and pegs - k pegs.
            // Each low subset gets a row of stride_ ranks, so block g spans lowCount * stride
            // ranks from offset_.
            stride_[g] = ranking_->highCount(pegs - k, cls ^ cl);
            total += std::uint64_t{ranking_->lowCount(k, cl)} * stride_[g];
        }
    }
    ranks_ = total;
    if (withBits) {
        // One word more than the ranks fill: 128 ranks take 3 words. calloc starts every bit
        // cleared.
        words_ = total / 64 + 1;
        bits_.reset(static_cast<std::uint64_t*>(std::calloc(words_, sizeof(std::uint64_t))));
        if (!bits_) throw std::bad_alloc();
    }
}

Pegs DenseLevel::positionAt(std::uint64_t i) const {
    for (int k = 0; k <= Ranking::kLowHoles; ++k) {
        if (pegs_ - k < 0 || pegs_ - k > Ranking::kHighHoles) continue;
        for (int cl = 0; cl < 16; ++cl) {
            const auto g = static_cast<std::size_t>(k * 16 + cl);
            const std::uint64_t size = std::uint64_t{ranking_->lowCount(k, cl)} * stride_[g];
            // Blocks are found by a linear scan; an index past every block gives the empty board.
            if (i < offset_[g] || i >= offset_[g] + size) continue;
            const std::uint64_t rel = i - offset_[g];
            // rel = low rank * stride + high rank: with stride 5, rel 7 is low subset 1 and high
            // subset 2.
            return Pegs{ranking_->lowList(k, cl)[rel / stride_[g]]} |
                   Pegs{ranking_->highList(pegs_ - k, cls_ ^ cl)[rel % stride_[g]]} << Ranking::kLowHoles;
        }
    }
    return 0;
}

std::uint64_t DenseLevel::count() const {
    std::uint64_t n = 0;
    for (std::size_t w = 0; w < words_; ++w) n += static_cast<std::uint64_t>(__builtin_popcountll(bits_.get()[w]));
    return n;
}

DenseLevel* DenseLevelSet::makeLevel(int cls) {
    // The lock and the recheck of owned_ make two threads racing on a missing class build only one
    // level.
    std::lock_guard lock(making_);
    auto& l = owned_[static_cast<std::size_t>(cls)];
    if (!l) {
        l = std::make_unique<DenseLevel>(pegs_, cls);
        // The release store pairs with insert's acquire load, so a thread that sees the pointer
        // also sees the finished level.
        levels_[static_cast<std::size_t>(cls)].store(l.get(), std::memory_order_release);
    }
    return l.get();
}

void DenseLevelSet::insert(Pegs p) {
    const int cls = classOf(p);
    DenseLevel* l = levels_[static_cast<std::size_t>(cls)].load(std::memory_order_acquire);
    // Only the first insert of a class takes the lock; later ones read the pointer alone.
    if (!l) l = makeLevel(cls);
    l->insert(p);
}

std::size_t DenseLevelSet::memoryBytes() const {
    std::size_t n = 0;
    for (const auto& l : owned_)
        if (l) n += l->memoryBytes();
    return n;
}

}  // namespace brix::analysis::detail
