// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of canonical positions as dense bitsets, one per peg count: a position's bit is its rank
// among the positions with as many pegs and the same class.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "analysis/bitboard.h"

namespace brix::analysis::detail {

// Ranks positions within (peg count, class). The class (positionClass in solver.h) never changes
// under jumps and splits the positions of each peg count into 16 parts, so a level of the
// standard start, all of whose images share its class, needs a sixteenth of the bits that all
// positions of that peg count would: at most 72.9 million bits, 8.7 MiB, for 17 pegs.
//
// The class is linear: the class of two disjoint parts combined is the exclusive or of their
// classes. So the board splits into a low half (holes 0..15) and a high half (16..32), each
// subset of a half is numbered within (its peg count, its class), and the positions of one
// (peg count, class) are laid out in blocks by the low half's peg count and class, each block
// low rank major and high rank minor.
class Ranking {
public:
    static constexpr int kLowHoles = 16;
    static constexpr int kHighHoles = kHoleCount - kLowHoles;
    static const Ranking& get();

    // A half's entry: its rank within its group in the low 16 bits, above them the group
    // (pegs * 16 + class) for the low half and the class for the high half; one load each.
    std::uint32_t low(Pegs low) const { return low_[static_cast<std::size_t>(low)]; }
    std::uint32_t high(Pegs high) const { return high_[static_cast<std::size_t>(high)]; }
    int lowGroup(Pegs low) const { return static_cast<int>(low_[static_cast<std::size_t>(low)] >> 16); }
    // Fetches a position's two entries ahead of their use: the tables outgrow the nearer caches.
    void prefetch(Pegs p) const {
        __builtin_prefetch(low_.data() + (p & ((Pegs{1} << kLowHoles) - 1)));
        __builtin_prefetch(high_.data() + (p >> kLowHoles));
    }
    int highClass(Pegs high) const { return static_cast<int>(high_[static_cast<std::size_t>(high)] >> 16); }
    std::uint32_t lowCount(int pegs, int cls) const { return lowCount_[static_cast<std::size_t>(pegs * 16 + cls)]; }
    std::uint32_t highCount(int pegs, int cls) const { return highCount_[static_cast<std::size_t>(pegs * 16 + cls)]; }
    // The subsets of a half in one group, in rank order.
    const std::uint16_t* lowList(int pegs, int cls) const { return lowList_.data() + lowStart_[static_cast<std::size_t>(pegs * 16 + cls)]; }
    const std::uint32_t* highList(int pegs, int cls) const { return highList_.data() + highStart_[static_cast<std::size_t>(pegs * 16 + cls)]; }

private:
    Ranking();
    std::vector<std::uint32_t> low_, high_;
    std::vector<std::uint16_t> lowList_;
    std::vector<std::uint32_t> highList_;
    std::array<std::uint32_t, 17 * 16> lowCount_{}, lowStart_{};
    std::array<std::uint32_t, 18 * 16> highCount_{}, highStart_{};
};

// The positions of one peg count and one class, as a bitset over their ranks.
class DenseLevel {
public:
    // Without bits, the level only ranks positions (index() and positionAt()).
    DenseLevel(int pegs, int cls, bool withBits = true);

    std::uint64_t index(Pegs p) const {
        const Ranking& r = *ranking_;
        const std::uint32_t low = r.low(p & ((Pegs{1} << Ranking::kLowHoles) - 1));
        const std::uint32_t high = r.high(p >> Ranking::kLowHoles);
        const std::size_t g = low >> 16;
        return offset_[g] + std::uint64_t{low & 0xffff} * stride_[g] + (high & 0xffff);
    }
    void insert(Pegs p) {
        const std::uint64_t i = index(p);
        bits_.get()[i >> 6] |= std::uint64_t{1} << (i & 63);
    }
    bool contains(Pegs p) const {
        const std::uint64_t i = index(p);
        return bits_.get()[i >> 6] >> (i & 63) & 1;
    }
    void prefetch(Pegs p) const { __builtin_prefetch(bits_.get() + (index(p) >> 6)); }
    // The word and bit of a position, for looking up many positions after prefetching them all.
    std::uint64_t* word(Pegs p, std::uint64_t& bit) {
        const std::uint64_t i = index(p);
        bit = std::uint64_t{1} << (i & 63);
        return bits_.get() + (i >> 6);
    }
    std::size_t memoryBytes() const { return words_ * sizeof(std::uint64_t); }
    // The bits themselves, words_ of them, for a table that keeps or stores the level whole.
    std::uint64_t* data() { return bits_.get(); }
    const std::uint64_t* data() const { return bits_.get(); }
    std::size_t wordCount() const { return words_; }
    std::uint64_t count() const;
    // How many ranks the level has: every index() is below it.
    std::uint64_t ranks() const { return ranks_; }
    // The position of a rank: the inverse of index().
    Pegs positionAt(std::uint64_t i) const;
    // Drops the bits, keeping the ranking (index() and positionAt() still work).
    void releaseBits() {
        bits_.reset();
        words_ = 0;
    }

    // Calls f(position) for every position in the set, in rank order.
    template <class F>
    void forEach(F&& f) const {
        forEachIn(0, words_, f);
    }
    // The same for the positions whose bits lie in words [wordBegin, wordEnd): the set cut in
    // pieces that threads can share out.
    template <class F>
    void forEachIn(std::uint64_t wordBegin, std::uint64_t wordEnd, F&& f) const {
        const Ranking& r = *ranking_;
        const std::uint64_t from = wordBegin << 6;
        const std::uint64_t to = wordEnd << 6;
        for (int k = 0; k <= Ranking::kLowHoles; ++k) {
            if (pegs_ - k < 0 || pegs_ - k > Ranking::kHighHoles) continue;
            for (int cl = 0; cl < 16; ++cl) {
                const auto g = static_cast<std::size_t>(k * 16 + cl);
                const std::uint64_t stride = stride_[g];
                const std::uint64_t size = std::uint64_t{r.lowCount(k, cl)} * stride;
                if (size == 0) continue;
                const std::uint16_t* lows = r.lowList(k, cl);
                const std::uint32_t* highs = r.highList(pegs_ - k, cls_ ^ cl);
                const std::uint64_t begin = offset_[g];
                const std::uint64_t first = std::max(begin, from);
                const std::uint64_t end = std::min(begin + size, to);
                if (first >= end) continue;
                std::uint64_t w = first >> 6;
                std::uint64_t word = bits_.get()[w] & (~std::uint64_t{0} << (first & 63));
                for (;;) {
                    while (word) {
                        const std::uint64_t i = (w << 6 | static_cast<std::uint64_t>(__builtin_ctzll(word)));
                        word &= word - 1;
                        if (i >= end) break;
                        // A block holds fewer than 2^32 positions: a 32-bit division is cheaper.
                        const auto rel = static_cast<std::uint32_t>(i - begin);
                        const auto s32 = static_cast<std::uint32_t>(stride);
                        f(Pegs{lows[rel / s32]} | Pegs{highs[rel % s32]} << Ranking::kLowHoles);
                    }
                    if (++w > (end - 1) >> 6) break;
                    word = bits_.get()[w];
                }
            }
        }
    }
    std::uint64_t words() const { return words_; }

private:
    const Ranking* ranking_;
    int pegs_;
    int cls_;
    std::array<std::uint64_t, 17 * 16> offset_{};
    std::array<std::uint64_t, 17 * 16> stride_{};
    std::uint64_t ranks_ = 0;
    // Zeroed by the allocator (calloc): fresh memory from the system is zero already, so a
    // large level costs no pass of its own before its first bits are set.
    struct Free {
        void operator()(std::uint64_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint64_t[], Free> bits_;
    std::size_t words_ = 0;
};

// Dense levels of every class that occurs, made as they are first needed. Threads may place
// positions in one set at once: a level is made once, under a lock, and a bit is set with an
// atomic OR (setShared).
class DenseLevelSet {
public:
    explicit DenseLevelSet(int pegs) : ranking_(&Ranking::get()), pegs_(pegs) {}
    void insert(Pegs p);
    bool contains(Pegs p) const {
        const DenseLevel* l = level(classOf(p));
        return l && l->contains(p);
    }
    template <class F>
    void forEach(F&& f) const {
        for (int cls = 0; cls < 16; ++cls)
            if (const DenseLevel* l = level(cls)) l->forEach(f);
    }
    // The set cut into pieces of about `words` words of bits each, in rank order, for threads
    // to take one at a time.
    struct Piece {
        const DenseLevel* level;
        std::uint64_t wordBegin, wordEnd;
        template <class F>
        void forEach(F&& f) const {
            level->forEachIn(wordBegin, wordEnd, f);
        }
    };
    std::uint64_t words() const {
        std::uint64_t n = 0;
        for (int cls = 0; cls < 16; ++cls)
            if (const DenseLevel* l = level(cls)) n += l->words();
        return n;
    }
    std::vector<Piece> pieces(std::uint64_t words) const {
        std::vector<Piece> out;
        for (int cls = 0; cls < 16; ++cls)
            if (const DenseLevel* l = level(cls))
                for (std::uint64_t w = 0; w < l->words(); w += words) out.push_back({l, w, std::min(l->words(), w + words)});
        return out;
    }
    std::size_t memoryBytes() const;
    int classOf(Pegs p) const {
        return (ranking_->lowGroup(p & 0xffff) & 15) ^ ranking_->highClass(p >> Ranking::kLowHoles);
    }

    // Where a position's bit lives: its word, prefetched, and the bit in it. With `make`, a
    // missing class gets its level; without, a missing class gives nullptr (the position is not
    // in the set).
    struct Place {
        std::uint64_t* word;
        std::uint64_t bit;
    };
    [[gnu::always_inline]] Place place(Pegs p, bool make) {
        const int cls = classOf(p);
        DenseLevel* l = levels_[static_cast<std::size_t>(cls)].load(std::memory_order_acquire);
        if (!l) {
            if (!make) return {nullptr, 0};
            l = makeLevel(cls);
        }
        Place at;
        at.word = l->word(p, at.bit);
        __builtin_prefetch(at.word, 1);
        return at;
    }
    // Whether a placed bit is set, and setting it, where other threads may set bits of the same
    // word at the same time. set() tells whether the bit was new.
    static bool test(const Place& at) {
        return at.word && (std::atomic_ref<std::uint64_t>(*at.word).load(std::memory_order_relaxed) & at.bit);
    }
    static void setShared(const Place& at) {
        std::atomic_ref<std::uint64_t> w(*at.word);
        // Most children are made more than once: a read first spares the locked write.
        if (!(w.load(std::memory_order_relaxed) & at.bit)) w.fetch_or(at.bit, std::memory_order_relaxed);
    }
    // Fetches the rank tables' entries of a position ahead of place().
    void prefetch(Pegs p) const { ranking_->prefetch(p); }

private:
    const DenseLevel* level(int cls) const { return levels_[static_cast<std::size_t>(cls)].load(std::memory_order_acquire); }
    [[gnu::noinline]] DenseLevel* makeLevel(int cls);
    const Ranking* ranking_;
    int pegs_;
    std::mutex making_;
    std::array<std::unique_ptr<DenseLevel>, 16> owned_;
    std::array<std::atomic<DenseLevel*>, 16> levels_{};
};

}  // namespace brix::analysis::detail
