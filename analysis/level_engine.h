// SPDX-License-Identifier: GPL-3.0-or-later
// The breadth-first machinery behind the counts: one peg count at a time, positions up to symmetry.
//
// A level is every canonical position with the same number of pegs. Each child is met about
// eight times while a level is built, so where the set lives decides the speed: a table of a
// whole level is far larger than the caches and every meeting would be a trip to memory.
// The holes fall into four classes by the parity of their column and row (measured from D4): a
// jump leaves its peg in its class and takes one peg from the class of the hole it passes
// over. A level therefore splits into grades, the peg counts of the four classes, and the
// children of one grade come from at most four parent grades. Each parent is expanded once;
// its children are staged per grade in plain sequential buffers, and a grade is deduplicated in
// a table of its own, a small fraction of the level, as soon as its last parent grade is done.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "analysis/bitboard.h"

namespace brix::analysis::detail {

using u128 = unsigned __int128;

// A record holds either a bare key or, with counts, the key in the top 33 bits and the count in
// the low 95: comparing keys never needs the count, and 0 is free to mark an empty slot since
// no level of the board is empty.
template <bool Counted>
struct Slot;

template <>
struct Slot<false> {
    using Rec = std::uint64_t;
    static Bits key(Rec r) { return r; }
    static u128 count(Rec) { return 0; }
    static Rec make(Bits k, u128) { return k; }
    static void add(Rec&, u128) {}
};

template <>
struct Slot<true> {
    using Rec = u128;
    static constexpr int kCountBits = 128 - kHoleCount;
    static constexpr u128 kCountMask = (u128{1} << kCountBits) - 1;
    static Bits key(Rec r) { return static_cast<Bits>(r >> kCountBits); }
    static u128 count(Rec r) { return r & kCountMask; }
    static Rec make(Bits k, u128 c) { return (u128{k} << kCountBits) | c; }
    static void add(Rec& r, u128 c) {
        const Bits k = key(r);
        r += c;
        if (key(r) != k) throw std::overflow_error("a game count outgrew 95 bits");
    }
};

// The four parity classes and the grades built on them.
class Grading {
public:
    static const Grading& get();

    // Class 0: even column and row offsets from D4; 1: even column, odd row; 2: odd column, even
    // row; 3: both odd. Turning the board swaps classes 1 and 2, so a grade keeps those two
    // counts as an unordered pair and is the same for all images of a position.
    Bits classMask(int c) const { return mask_[static_cast<std::size_t>(c)]; }
    int gradeCount() const { return gradeCount_; }

    std::array<int, 4> counts(Bits p) const {
        return {pegCount(p & mask_[0]), pegCount(p & mask_[1]), pegCount(p & mask_[2]), pegCount(p & mask_[3])};
    }
    int grade(const std::array<int, 4>& c) const {
        const int lo = std::min(c[1], c[2]);
        const int hi = std::max(c[1], c[2]);
        return ((c[0] * (size_[3] + 1) + c[3]) * (size_[1] + 1) + lo) * (size_[1] + 1) + hi;
    }
    int gradeOf(Bits p) const { return grade(counts(p)); }
    // The grade of a complement.
    int complementGrade(int g) const {
        const auto c = decode(g);
        return grade({size_[0] - c[0], size_[1] - c[1], size_[2] - c[2], size_[3] - c[3]});
    }
    // Counts of a grade, with the pair as (smaller, larger).
    std::array<int, 4> decode(int g) const {
        const int side = size_[1] + 1;
        const int hi = g % side;
        g /= side;
        const int lo = g % side;
        g /= side;
        const int c3 = g % (size_[3] + 1);
        const int c0 = g / (size_[3] + 1);
        return {c0, lo, hi, c3};
    }
    // The grades whose positions can jump into grade g: one more peg in one class.
    std::vector<int> parentGrades(int g) const;
    // The grades a position of grade g can jump into.
    std::vector<int> childGrades(int g) const;

    // The class of the hole passed over by the jump from hole f of a jump group.
    int overClass(int group, int f) const {
        return overClass_[static_cast<std::size_t>(group)][static_cast<std::size_t>(f)];
    }

private:
    Grading();
    std::array<Bits, 4> mask_{};
    std::array<int, 4> size_{};
    int gradeCount_ = 0;
    std::array<std::array<std::uint8_t, kHoleCount>, 4> overClass_{};
};

// A level: records grouped by grade.
template <bool Counted>
struct Level {
    using Rec = typename Slot<Counted>::Rec;
    std::vector<Rec> recs;
    std::vector<std::size_t> first;  // recs of grade g are [first[g], first[g] + count[g])
    std::vector<std::size_t> count;

    std::size_t size() const { return recs.size(); }
    std::size_t gradeSize(int g) const { return count[static_cast<std::size_t>(g)]; }
    const Rec* gradeData(int g) const { return recs.data() + first[static_cast<std::size_t>(g)]; }
    void clear(int grades) {
        recs.clear();
        first.assign(static_cast<std::size_t>(grades), 0);
        count.assign(static_cast<std::size_t>(grades), 0);
    }
    // Appends the records of one grade (for a first level).
    void addGrade(int g, const Rec* data, std::size_t n) {
        first[static_cast<std::size_t>(g)] = recs.size();
        count[static_cast<std::size_t>(g)] = n;
        recs.insert(recs.end(), data, data + n);
    }
};

// Open addressing with linear probing over a reused buffer; one grade at a time.
template <bool Counted>
class GradeTable {
public:
    using S = Slot<Counted>;
    using Rec = typename S::Rec;

    void reset(std::size_t expected) {
        std::size_t cap = 1024;
        while (cap * 3 < expected * 4) cap *= 2;
        open(cap);
    }
    std::size_t size() const { return used_; }
    std::size_t capacity() const { return cap_; }
    std::size_t memoryBytes() const { return slots_.capacity() * sizeof(Rec); }

    void prefetch(Bits key) const { __builtin_prefetch(slots_.data() + slotOf(key), 1); }

    void insert(Bits key, u128 count) {
        if ((used_ + 1) * 4 > cap_ * 3) grow();
        std::size_t i = slotOf(key);
        for (;;) {
            Rec& r = slots_[i];
            if (r == Rec{0}) {
                r = S::make(key, count);
                ++used_;
                return;
            }
            if (S::key(r) == key) {
                S::add(r, count);
                return;
            }
            i = (i + 1) & (cap_ - 1);
        }
    }

    bool contains(Bits key) const {
        std::size_t i = slotOf(key);
        for (;;) {
            const Rec r = slots_[i];
            if (r == Rec{0}) return false;
            if (S::key(r) == key) return true;
            i = (i + 1) & (cap_ - 1);
        }
    }

    template <class F>
    void forEach(F&& f) const {
        for (std::size_t i = 0; i < cap_; ++i)
            if (slots_[i] != Rec{0}) f(slots_[i]);
    }

private:
    std::size_t slotOf(Bits key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void open(std::size_t cap) {
        cap_ = cap;
        shift_ = 64 - __builtin_ctzll(cap);
        if (slots_.size() < cap) slots_.resize(cap);
        std::fill(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(cap), Rec{0});
        used_ = 0;
    }
    // Growing copies through a kept buffer: fresh memory is slow to touch the first time.
    void grow() {
        scratch_.clear();
        for (std::size_t i = 0; i < cap_; ++i)
            if (slots_[i] != Rec{0}) scratch_.push_back(slots_[i]);
        open(cap_ * 2);
        for (const Rec r : scratch_) insert(S::key(r), S::count(r));
    }

    std::vector<Rec> slots_;
    std::vector<Rec> scratch_;
    std::size_t cap_ = 0;
    std::size_t used_ = 0;
    int shift_ = 64;
};

// What a position of a finished level contributes to the figures.
struct PositionInfo {
    Bits key;
    u128 count;
    int orbit;     // 1, 2, 4 or 8 positions
    bool deadEnd;  // no jump left
};

inline PositionInfo inspect(Bits p, u128 count) {
    const Geometry& geo = Geometry::get();
    Images im;
    geo.images(p, im);
    int fixed = 0;
    for (Bits b : im) fixed += b == p;
    return PositionInfo{p, count, kSymmetryCount / fixed, !geo.jumps(p, im[Geometry::kTurn]).any()};
}

// The canonical key of the child reached by a jump: the parent's images with the jump toggled.
inline Bits childKey(const Images& im, const Bits* mi) {
    const Bits a = std::min(im[0] ^ mi[0], im[1] ^ mi[1]);
    const Bits b = std::min(im[2] ^ mi[2], im[3] ^ mi[3]);
    const Bits c = std::min(im[4] ^ mi[4], im[5] ^ mi[5]);
    const Bits d = std::min(im[6] ^ mi[6], im[7] ^ mi[7]);
    return std::min(std::min(a, b), std::min(c, d));
}

// Fixed-size blocks for staging children, kept between levels: fresh memory is slow to touch
// the first time, and the staging of one level peaks well below the size of the level.
class BlockPool {
public:
    static constexpr std::size_t kBytes = std::size_t{1} << 16;
    unsigned char* take() {
        if (free_.empty()) {
            owned_.push_back(std::make_unique<unsigned char[]>(kBytes));
            return owned_.back().get();
        }
        unsigned char* b = free_.back();
        free_.pop_back();
        return b;
    }
    void give(unsigned char* b) { free_.push_back(b); }
    std::size_t memoryBytes() const { return owned_.size() * kBytes; }

private:
    std::vector<std::unique_ptr<unsigned char[]>> owned_;
    std::vector<unsigned char*> free_;
};

// The children staged for one grade of the next level, packed `Width` bytes each: a bare key
// needs five, a key with its parent's index eight.
template <std::size_t Width>
struct Staging {
    // An entry is written as eight bytes whose top ones the next entry overwrites, so a block
    // keeps eight bytes spare at its end.
    static constexpr std::size_t kPerBlock = (BlockPool::kBytes - 8) / Width;
    static constexpr std::uint64_t kMask = Width == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * Width)) - 1;

    std::vector<unsigned char*> blocks;
    std::size_t fill = kPerBlock;  // entries used in the last block
    std::size_t total = 0;
    int parentsLeft = 0;           // parent grades still to be expanded

    void push(BlockPool& pool, std::uint64_t entry) {
        if (fill == kPerBlock) {
            blocks.push_back(pool.take());
            fill = 0;
        }
        std::memcpy(blocks.back() + fill * Width, &entry, sizeof entry);
        ++fill;
        ++total;
    }
    static std::uint64_t read(const unsigned char* block, std::size_t i) {
        std::uint64_t e;
        std::memcpy(&e, block + i * Width, sizeof e);
        return e & kMask;
    }
    std::size_t count(std::size_t b) const { return b + 1 == blocks.size() ? fill : kPerBlock; }
    void release(BlockPool& pool) {
        for (unsigned char* b : blocks) pool.give(b);
        blocks.clear();
        fill = kPerBlock;
        total = 0;
    }
};

// A staged child is its key and, when counting, the index of its parent in the parent level,
// whose count it adds; children of one grade are staged in parent order, so those counts are
// read almost in sequence.
inline constexpr int kParentBits = 64 - kHoleCount;

// The order parent grades are expanded in; a child grade is finished as soon as its last parent
// grade is done, and this order keeps few child grades waiting at a time.
std::vector<int> expansionOrder(const std::vector<int>& grades);

// Builds the next level. Each parent is visited once and `onParent` sees its figures. For each
// finished child grade, `onGrade(grade, table)` may look things up in its table before the
// records move into `children`.
template <bool Counted, class OnParent, class OnGrade>
BRIX_POPCOUNT_CLONES void buildChildren(const Level<Counted>& parents, Level<Counted>& children, GradeTable<Counted>& table,
                   BlockPool& pool, OnParent&& onParent, OnGrade&& onGrade) {
    using S = Slot<Counted>;
    using Rec = typename S::Rec;
    const Geometry& geo = Geometry::get();
    const Grading& grading = Grading::get();
    const auto grades = static_cast<std::size_t>(grading.gradeCount());
    children.clear(grading.gradeCount());
    // A level has at most about four times as many positions as the one before it. Reserving
    // that much only sets address space aside; it spares the copies of a growing vector.
    children.recs.reserve(parents.size() * 4 + 64);

    std::vector<int> populated;
    for (int g = 0; g < grading.gradeCount(); ++g)
        if (parents.gradeSize(g) > 0) populated.push_back(g);
    constexpr std::size_t kWidth = Counted ? 8 : (kHoleCount + 7) / 8;
    using Stage = Staging<kWidth>;
    std::vector<Stage> staging(grades);
    for (const int g : populated)
        for (const int c : grading.childGrades(g)) ++staging[static_cast<std::size_t>(c)].parentsLeft;

    auto finish = [&](int target) {
        Stage& st = staging[static_cast<std::size_t>(target)];
        if (st.total == 0) return;
        // Children meet each of their positions five times or more.
        table.reset(st.total / 5 + 1);
        constexpr std::size_t kAhead = 16;
        for (std::size_t b = 0; b < st.blocks.size(); ++b) {
            const unsigned char* block = st.blocks[b];
            const std::size_t n = st.count(b);
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t e = Stage::read(block, i);
                if constexpr (Counted) {
                    if (i + kAhead < n) table.prefetch(Stage::read(block, i + kAhead) >> kParentBits);
                    const auto parent = static_cast<std::size_t>(e & ((std::uint64_t{1} << kParentBits) - 1));
                    table.insert(e >> kParentBits, S::count(parents.recs[parent]));
                } else {
                    if (i + kAhead < n) table.prefetch(Stage::read(block, i + kAhead));
                    table.insert(e, 0);
                }
            }
        }
        st.release(pool);
        onGrade(target, table);
        children.first[static_cast<std::size_t>(target)] = children.recs.size();
        children.count[static_cast<std::size_t>(target)] = table.size();
        table.forEach([&](const Rec& r) { children.recs.push_back(r); });
    };

    for (const int g : expansionOrder(populated)) {
        // Where each class of jump leads from this grade: the grade loses a peg of that class.
        // The two classes that turning swaps depend on which of them holds more pegs.
        std::array<std::array<Stage*, 4>, 2> targets{};
        for (int swapped = 0; swapped < 2; ++swapped) {
            auto c = grading.decode(g);
            if (swapped) std::swap(c[1], c[2]);
            for (int cls = 0; cls < 4; ++cls) {
                if (c[static_cast<std::size_t>(cls)] == 0) continue;
                --c[static_cast<std::size_t>(cls)];
                targets[static_cast<std::size_t>(swapped)][static_cast<std::size_t>(cls)] =
                    &staging[static_cast<std::size_t>(grading.grade(c))];
                ++c[static_cast<std::size_t>(cls)];
            }
        }
        const Bits class1 = grading.classMask(1);
        const Bits class2 = grading.classMask(2);

        const std::size_t n = parents.gradeSize(g);
        const std::size_t base = parents.first[static_cast<std::size_t>(g)];
        for (std::size_t k = 0; k < n; ++k) {
            const Bits p = S::key(parents.recs[base + k]);
            Images im;
            geo.images(p, im);
            int fixed = 0;
            for (Bits b : im) fixed += b == p;
            const Geometry::JumpMasks jm = geo.jumps(p, im[Geometry::kTurn]);
            onParent(PositionInfo{p, S::count(parents.recs[base + k]), kSymmetryCount / fixed, !jm.any()});

            const auto& to = targets[pegCount(p & class1) > pegCount(p & class2) ? 1 : 0];
            const std::uint64_t tag = Counted ? base + k : 0;
            Geometry::forEachJump(jm, [&](int group, int f) {
                const Bits key = childKey(im, geo.moveImages(geo.jumpId(group, f)));
                to[static_cast<std::size_t>(grading.overClass(group, f))]->push(
                    pool, Counted ? key << kParentBits | tag : key);
            });
        }
        for (const int c : grading.childGrades(g))
            if (--staging[static_cast<std::size_t>(c)].parentsLeft == 0) finish(c);
    }
}

}  // namespace brix::analysis::detail
