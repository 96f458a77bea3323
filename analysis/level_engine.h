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
// its children are staged per grade in plain sequential buffers, and a grade is deduplicated as
// soon as its last parent grade is done. A grade is still far larger than the processor's
// second-level cache, so its children are staged in pieces chosen by a hash of their keys,
// each small enough for a table that stays in that cache while it is filled.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/bitboard.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brix::analysis::detail {

using u128 = unsigned __int128;

// What a level keeps beside each key: nothing when only positions are counted, else the number
// of jump sequences that reach the position, in 64 bits while the level's total allows, in 128
// below that.
struct NoCount {};
template <class Count>
inline constexpr bool kCounted = !std::is_same_v<Count, NoCount>;

// A key in 32 bits: the level's peg count tells whether the last hole holds a peg. A canonical
// key is the smallest of its images, so its low 32 bits are never all empty (a lone peg in the
// last hole has its image in the first), and 0 is free to mark an empty slot.
static_assert(kHoleCount == 33, "keys keep 32 holes and imply the last");
inline std::uint32_t shortKey(Pegs key) { return static_cast<std::uint32_t>(key); }
inline Pegs fullKey(std::uint32_t key, int pegs) { return Pegs{key} | static_cast<Pegs>(pegs - pegCount(key)) << 32; }

// The four parity classes and the grades built on them.
class Grading {
public:
    static const Grading& get();

    // Class 0: even column and row offsets from D4; 1: even column, odd row; 2: odd column, even
    // row; 3: both odd. Turning the board swaps classes 1 and 2, so a grade keeps those two
    // counts as an unordered pair and is the same for all images of a position.
    Pegs classMask(int c) const { return mask_[static_cast<std::size_t>(c)]; }
    int gradeCount() const { return gradeCount_; }

    std::array<int, 4> counts(Pegs p) const {
        return {pegCount(p & mask_[0]), pegCount(p & mask_[1]), pegCount(p & mask_[2]), pegCount(p & mask_[3])};
    }
    int grade(const std::array<int, 4>& c) const {
        const int lo = std::min(c[1], c[2]);
        const int hi = std::max(c[1], c[2]);
        return ((c[0] * (size_[3] + 1) + c[3]) * (size_[1] + 1) + lo) * (size_[1] + 1) + hi;
    }
    int gradeOf(Pegs p) const { return grade(counts(p)); }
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
    std::array<Pegs, 4> mask_{};
    std::array<int, 4> size_{};
    int gradeCount_ = 0;
    std::array<std::array<std::uint8_t, kHoleCount>, 4> overClass_{};
};

// Fixed-size blocks for everything a count holds: the two levels it works between and the
// children it has staged. Fresh memory is slow to touch the first time, and the levels and the
// staging grow and shrink in turn, so every block goes back to the pool as soon as it is read
// and is taken again, still in the cache, by whatever is written next.
class BlockPool {
public:
    static constexpr std::size_t kBytes = std::size_t{1} << 15;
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

// A level's positions as records in a chain of pool blocks: runs of one grade each (a grade's
// runs follow one another), a run's records all of one width: the key, then the count in as
// few bytes as the run's largest count needs. A record is written whole, with the next
// overwriting what lies beyond its width, and starts a new block when that whole write would
// not fit.
template <class Count>
class Tape {
public:
    static constexpr std::size_t kKeyBytes = sizeof(std::uint32_t);
    static constexpr std::size_t kCountBytes = kCounted<Count> ? sizeof(Count) : 0;
    struct Run {
        int grade;
        std::uint32_t width;
        std::size_t count;
        std::size_t block;   // where its first record goes, unless that block has no room left
        std::size_t offset;
    };

    int pegs() const { return pegs_; }
    std::size_t size() const { return size_; }
    std::size_t gradeSize(int g) const { return gradeSize_[static_cast<std::size_t>(g)]; }
    const std::vector<Run>& runs() const { return runs_; }
    // The runs of grade g are [first, last).
    std::pair<std::size_t, std::size_t> gradeRuns(int g) const {
        return {gradeFirst_[static_cast<std::size_t>(g)], gradeLast_[static_cast<std::size_t>(g)]};
    }
    std::size_t blockCount() const { return blocks_.size(); }

    void clear(BlockPool& pool, int pegs, int grades) {
        release(pool);
        pegs_ = pegs;
        size_ = 0;
        runs_.clear();
        gradeSize_.assign(static_cast<std::size_t>(grades), 0);
        gradeFirst_.assign(static_cast<std::size_t>(grades), 0);
        gradeLast_.assign(static_cast<std::size_t>(grades), 0);
    }
    // Starts a run of records whose counts take `countBytes` bytes.
    void beginRun(BlockPool& pool, int grade, std::size_t countBytes) {
        if (blocks_.empty()) {
            blocks_.push_back(pool.take());
            offset_ = 0;
        }
        const auto g = static_cast<std::size_t>(grade);
        if (gradeLast_[g] == 0) gradeFirst_[g] = runs_.size();
        gradeLast_[g] = runs_.size() + 1;
        runs_.push_back(Run{grade, static_cast<std::uint32_t>(kKeyBytes + countBytes), 0, blocks_.size() - 1, offset_});
    }
    void put(BlockPool& pool, std::uint32_t key, const Count& n) {
        Run& run = runs_.back();
        if (offset_ + kKeyBytes + kCountBytes > BlockPool::kBytes) {
            blocks_.push_back(pool.take());
            offset_ = 0;
        }
        unsigned char* at = blocks_.back() + offset_;
        std::memcpy(at, &key, kKeyBytes);
        if constexpr (kCounted<Count>) std::memcpy(at + kKeyBytes, &n, sizeof n);
        offset_ += run.width;
        ++run.count;
        ++size_;
        ++gradeSize_[static_cast<std::size_t>(run.grade)];
    }
    // The bytes a run's counts take, and the mask that keeps only them.
    static Count maskOf(std::uint32_t width) {
        if constexpr (kCounted<Count>) {
            const std::size_t bytes = width - kKeyBytes;
            return bytes >= sizeof(Count) ? ~Count{0} : (Count{1} << (8 * bytes)) - 1;
        } else {
            return NoCount{};
        }
    }
    static std::size_t bytesFor(const Count& most) {
        std::size_t bytes = 1;
        if constexpr (kCounted<Count>)
            while (bytes < sizeof(Count) && (most >> (8 * bytes)) != 0) ++bytes;
        return bytes;
    }

    // Calls f(key, count) for every record of run r, and left(b) as it moves on to block b, so
    // that a reader can hand back the blocks before it.
    // Inlined, with the callers' lambdas, into the searches that are built twice.
    template <class F, class Left>
    [[gnu::always_inline]] void readRun(std::size_t r, F&& f, Left&& left) const {
        const Run& run = runs_[r];
        std::size_t b = run.block;
        std::size_t o = run.offset;
        const Count mask = maskOf(run.width);
        for (std::size_t i = 0; i < run.count; ++i) {
            if (o + kKeyBytes + kCountBytes > BlockPool::kBytes) {
                ++b;
                o = 0;
                left(b);
            }
            const unsigned char* at = blocks_[b] + o;
            std::uint32_t key;
            std::memcpy(&key, at, kKeyBytes);
            if constexpr (kCounted<Count>) {
                Count n;
                std::memcpy(&n, at + kKeyBytes, sizeof n);
                f(key, static_cast<Count>(n & mask));
            } else {
                f(key, NoCount{});
            }
            o += run.width;
        }
    }
    template <class F>
    [[gnu::always_inline]] void readRun(std::size_t r, F&& f) const {
        readRun(r, f, [](std::size_t) {});
    }
    template <class F>
    [[gnu::always_inline]] void forEach(F&& f) const {
        for (std::size_t r = 0; r < runs_.size(); ++r) readRun(r, f);
    }
    // Hands block b back to the pool, once nothing in it will be read again.
    void giveBack(BlockPool& pool, std::size_t b) {
        if (blocks_[b]) pool.give(blocks_[b]);
        blocks_[b] = nullptr;
    }
    void release(BlockPool& pool) {
        for (std::size_t b = 0; b < blocks_.size(); ++b) giveBack(pool, b);
        blocks_.clear();
        offset_ = 0;
    }

private:
    int pegs_ = 0;
    std::size_t size_ = 0;
    std::vector<unsigned char*> blocks_;
    std::size_t offset_ = 0;
    std::vector<Run> runs_;
    std::vector<std::size_t> gradeSize_, gradeFirst_, gradeLast_;
};

// Where a key of a grade goes: which piece, and where in that piece's table, both from one
// multiplicative hash (the piece from its high part, the slot from what is left).
struct Spread {
    std::uint32_t pieces = 1;
    static std::uint32_t hash(std::uint32_t key) {
        return static_cast<std::uint32_t>((std::uint64_t{key} * 0x9E3779B97F4A7C15ull) >> 32);
    }
    std::uint32_t piece(std::uint32_t key) const { return static_cast<std::uint32_t>((std::uint64_t{hash(key)} * pieces) >> 32); }
    std::uint32_t within(std::uint32_t key) const { return static_cast<std::uint32_t>(std::uint64_t{hash(key)} * pieces); }
};

// Open addressing with linear probing, keys and counts side by side, over reused buffers: one
// piece of a grade at a time.
template <class Count>
class PieceTable {
public:
    void reset(std::size_t expected, Spread spread) {
        spread_ = spread;
        int bits = 10;
        while ((std::size_t{1} << bits) * 3 < expected * 4) ++bits;
        open(bits);
    }
    std::size_t size() const { return used_; }
    std::size_t memoryBytes() const { return keys_.capacity() * sizeof(std::uint32_t) + counts_.capacity() * sizeof(Count); }
    void prefetch(std::uint32_t key) const { __builtin_prefetch(keys_.data() + slotOf(key), 1); }

    [[gnu::always_inline]] void add(std::uint32_t key, const Count& n) {
        std::uint32_t i = slotOf(key);
        for (;;) {
            const std::uint32_t k = keys_[i];
            if (k == key) {
                if constexpr (kCounted<Count>) counts_[i] += n;
                return;
            }
            if (k == 0) break;
            i = (i + 1) & mask_;
        }
        keys_[i] = key;
        if constexpr (kCounted<Count>) counts_[i] = n;
        if (++used_ * 4 > mask_ * 3) grow();
    }
    bool contains(std::uint32_t key) const {
        std::uint32_t i = slotOf(key);
        for (;;) {
            const std::uint32_t k = keys_[i];
            if (k == key) return true;
            if (k == 0) return false;
            i = (i + 1) & mask_;
        }
    }
    // Moves the keys to the front of the table, ending its use as a table until the next reset,
    // and returns the largest count. Without a branch per slot: half the slots are empty, at
    // random.
    Count compact() {
        std::uint32_t j = 0;
        Count most{};
        for (std::uint32_t i = 0; i <= mask_; ++i) {
            const std::uint32_t k = keys_[i];
            keys_[j] = k;
            if constexpr (kCounted<Count>) {
                const Count n = counts_[i];
                counts_[j] = n;
                most = std::max(most, k != 0 ? n : Count{0});
            }
            j += k != 0;
        }
        return most;
    }
    // After compact(): calls f(key, count) for every key.
    template <class F>
    void forEachCompacted(F&& f) const {
        for (std::size_t i = 0; i < used_; ++i) {
            if constexpr (kCounted<Count>) f(keys_[i], counts_[i]);
            else f(keys_[i], NoCount{});
        }
    }

private:
    std::uint32_t slotOf(std::uint32_t key) const { return spread_.within(key) >> shift_; }
    void open(int bits) {
        const std::size_t cap = std::size_t{1} << bits;
        bits_ = bits;
        mask_ = static_cast<std::uint32_t>(cap - 1);
        shift_ = 32 - bits;
        if (keys_.size() < cap) {
            keys_.resize(cap);
            if constexpr (kCounted<Count>) counts_.resize(cap);
        }
        std::fill(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(cap), 0u);
        used_ = 0;
    }
    [[gnu::noinline]] void grow() {
        scratchKeys_.clear();
        scratchCounts_.clear();
        for (std::uint32_t i = 0; i <= mask_; ++i)
            if (keys_[i] != 0) {
                scratchKeys_.push_back(keys_[i]);
                if constexpr (kCounted<Count>) scratchCounts_.push_back(counts_[i]);
            }
        open(bits_ + 1);
        for (std::size_t j = 0; j < scratchKeys_.size(); ++j) {
            if constexpr (kCounted<Count>) add(scratchKeys_[j], scratchCounts_[j]);
            else add(scratchKeys_[j], NoCount{});
        }
    }

    Spread spread_;
    std::vector<std::uint32_t> keys_;
    std::vector<Count> counts_;
    std::vector<std::uint32_t> scratchKeys_;
    std::vector<Count> scratchCounts_;
    std::uint32_t mask_ = 0;
    int bits_ = 0;
    int shift_ = 32;
    std::size_t used_ = 0;
};

// What a position of a finished level contributes to the figures.
struct PositionInfo {
    Pegs key;
    u128 count;
    int orbit;     // 1, 2, 4 or 8 positions
    bool deadEnd;  // no jump left
};

inline PositionInfo inspect(Pegs p, u128 count) {
    const Geometry& geo = Geometry::get();
    Images im;
    geo.images(p, im);
    int fixed = 0;
    for (Pegs b : im) fixed += b == p;
    return PositionInfo{p, count, kSymmetryCount / fixed, !geo.jumps(p, im[Geometry::kTurn]).any()};
}

// The canonical key of the child reached by a jump: the parent's images with the jump toggled.
inline Pegs childKey(const Images& im, const Pegs* mi) {
    const Pegs a = std::min(im[0] ^ mi[0], im[1] ^ mi[1]);
    const Pegs b = std::min(im[2] ^ mi[2], im[3] ^ mi[3]);
    const Pegs c = std::min(im[4] ^ mi[4], im[5] ^ mi[5]);
    const Pegs d = std::min(im[6] ^ mi[6], im[7] ^ mi[7]);
    return std::min(std::min(a, b), std::min(c, d));
}

// The children of one parent, made many millions of times a level. Masks of 33 bits are exact
// as doubles, and a legal jump adds its landing hole and takes away the two others, so each image
// of a child is its parent's image plus a number per jump and image; the smallest of the eight
// is then four packed additions and three packed minimums, which every amd64 processor has,
// where the masks themselves need eight exclusive ors and seven compares with their moves.
struct alignas(64) JumpDeltas {
    std::array<double, kSymmetryCount> d;
};
constexpr std::array<JumpDeltas, kMoveCount> makeJumpDeltas() {
    std::array<JumpDeltas, kMoveCount> out{};
    for (int id = 0; id < kMoveCount; ++id) {
        const Move& m = kMoves[static_cast<std::size_t>(id)];
        for (int s = 0; s < kSymmetryCount; ++s) {
            auto bit = [&](Hole h) { return static_cast<double>(holeBit(kGeometry.imageOf(s, h))); };
            out[static_cast<std::size_t>(id)].d[static_cast<std::size_t>(s)] = bit(m.to) - bit(m.from) - bit(m.over);
        }
    }
    return out;
}
inline constexpr std::array<JumpDeltas, kMoveCount> kJumpDeltas = makeJumpDeltas();

// Which jump and which class of hole it passes over, for each bit of a position's two jump
// words: the jumps along columns, up in bits 0..30 and down (from holes 2..32) in bits 33..63,
// then the same for the turned image, which are the jumps along rows. Two words instead of four
// masks halve the loop exits the processor cannot foresee.
struct JumpStep {
    std::uint8_t move = 0;
    std::uint8_t over = 0;
};
struct JumpSteps {
    std::array<std::array<JumpStep, 64>, 2> step{};
    static const JumpSteps& get();
    static std::array<std::uint64_t, 2> words(const Geometry::JumpMasks& jm) {
        return {jm.from[0] | jm.from[1] << 31, jm.from[2] | jm.from[3] << 31};
    }
};

#if defined(__SSE2__)
class ChildKeys {
public:
    explicit ChildKeys(const Images& im) {
        for (std::size_t i = 0; i < 4; ++i)
            v_[i] = _mm_set_pd(static_cast<double>(im[2 * i + 1]), static_cast<double>(im[2 * i]));
    }
    Pegs operator()(int move) const {
        const double* d = kJumpDeltas[static_cast<std::size_t>(move)].d.data();
        const __m128d a = _mm_add_pd(v_[0], _mm_load_pd(d));
        const __m128d b = _mm_add_pd(v_[1], _mm_load_pd(d + 2));
        const __m128d c = _mm_add_pd(v_[2], _mm_load_pd(d + 4));
        const __m128d e = _mm_add_pd(v_[3], _mm_load_pd(d + 6));
        const __m128d m = _mm_min_pd(_mm_min_pd(a, b), _mm_min_pd(c, e));
        return static_cast<Pegs>(_mm_cvtsd_si64(_mm_min_sd(m, _mm_unpackhi_pd(m, m))));
    }
    // The child's largest image: the complement of that is the canonical key of its complement.
    Pegs largest(int move) const {
        const double* d = kJumpDeltas[static_cast<std::size_t>(move)].d.data();
        const __m128d a = _mm_add_pd(v_[0], _mm_load_pd(d));
        const __m128d b = _mm_add_pd(v_[1], _mm_load_pd(d + 2));
        const __m128d c = _mm_add_pd(v_[2], _mm_load_pd(d + 4));
        const __m128d e = _mm_add_pd(v_[3], _mm_load_pd(d + 6));
        const __m128d m = _mm_max_pd(_mm_max_pd(a, b), _mm_max_pd(c, e));
        return static_cast<Pegs>(_mm_cvtsd_si64(_mm_max_sd(m, _mm_unpackhi_pd(m, m))));
    }

private:
    __m128d v_[4];
};
#else
class ChildKeys {
public:
    explicit ChildKeys(const Images& im) : im_(im) {}
    Pegs operator()(int move) const { return childKey(im_, Geometry::get().moveImages(move)); }
    Pegs largest(int move) const {
        const Pegs* mi = Geometry::get().moveImages(move);
        Pegs most = 0;
        for (int s = 0; s < kSymmetryCount; ++s) most = std::max(most, im_[static_cast<std::size_t>(s)] ^ mi[s]);
        return most;
    }

private:
    const Images& im_;
};
#endif

// The children staged for one piece of one grade of the next level, in the order they were
// made: each its key and, when counting, its parent's count, in as few bytes as the largest
// count of the parent level needs (`width` bytes in all), so a staged child never has to look
// its parent up again. An entry is written whole and the next one overwrites what lies beyond
// its width; a block keeps room for the last entry's whole write.
struct Piece {
    std::vector<unsigned char*> blocks;
    unsigned char* at = nullptr;
    unsigned char* end = nullptr;

    template <class Count>
    static std::size_t perBlock(std::size_t width) {
        return (BlockPool::kBytes - sizeof(std::uint32_t) - sizeof(Count)) / width;
    }
    template <class Count>
    void push(BlockPool& pool, std::size_t width, std::uint32_t key, const Count& n) {
        if (at == end) {
            at = pool.take();
            end = at + perBlock<Count>(width) * width;
            blocks.push_back(at);
        }
        std::memcpy(at, &key, sizeof key);
        if constexpr (kCounted<Count>) std::memcpy(at + sizeof key, &n, sizeof n);
        at += width;
    }
    // How many entries block b holds.
    template <class Count>
    std::size_t count(std::size_t b, std::size_t width) const {
        return b + 1 == blocks.size() ? static_cast<std::size_t>(at - blocks[b]) / width : perBlock<Count>(width);
    }
    template <class Count>
    std::size_t size(std::size_t width) const {
        return blocks.empty() ? 0 : (blocks.size() - 1) * perBlock<Count>(width) + count<Count>(blocks.size() - 1, width);
    }
    void release(BlockPool& pool) {
        for (unsigned char* b : blocks) pool.give(b);
        blocks.clear();
        at = end = nullptr;
    }
};

// How many children a piece is meant to hold: few enough that its table (about a quarter as
// many distinct keys, at most three quarters full) stays in the second-level cache.
inline constexpr std::size_t kPieceChildren = std::size_t{1} << 16;

// Builds the next level. Parents are expanded grade by grade in the order their grades were
// finished, which keeps few child grades waiting; each parent is visited once, `onParent` sees
// its figures, and each parent block goes back to the pool once it has been read. For each child
// grade, `onGrade(grade, spread)` is told how its keys are spread before its pieces are
// deduplicated, and `onPiece(grade, piece, table)` may look things up in each piece's table
// before its keys move into `children`.
template <class Count, class OnParent, class OnGrade, class OnPiece>
BRIX_POPCOUNT_CLONES void buildChildren(Tape<Count>& parents, Tape<Count>& children, PieceTable<Count>& table,
                                        BlockPool& pool, OnParent&& onParent, OnGrade&& onGrade, OnPiece&& onPiece) {
    constexpr bool kCounts = kCounted<Count>;
    struct Stage {
        std::vector<Piece> pieces;
        Spread spread;
        std::size_t expected = 0;
        int parentsLeft = 0;
    };
    const Geometry& geo = Geometry::get();
    const Grading& grading = Grading::get();
    const JumpSteps& steps = JumpSteps::get();
    const auto grades = static_cast<std::size_t>(grading.gradeCount());
    children.clear(pool, parents.pegs() - 1, grading.gradeCount());

    // A staged child is its key and its parent's count, in as many bytes as the widest run needs.
    std::size_t width = Tape<Count>::kKeyBytes;
    for (const auto& run : parents.runs()) width = std::max<std::size_t>(width, run.width);
    const Count countMask = Tape<Count>::maskOf(static_cast<std::uint32_t>(width));

    // The grades in the order of their runs.
    std::vector<int> order;
    for (const auto& run : parents.runs())
        if (order.empty() || order.back() != run.grade) order.push_back(run.grade);
    std::vector<Stage> staging(grades);
    // A parent has about nine jumps, into three or four child grades.
    for (const int g : order)
        for (const int c : grading.childGrades(g)) {
            Stage& st = staging[static_cast<std::size_t>(c)];
            ++st.parentsLeft;
            st.expected += parents.gradeSize(g) * 3;
        }
    for (Stage& st : staging)
        if (st.parentsLeft > 0) {
            st.spread.pieces = static_cast<std::uint32_t>(std::max<std::size_t>(1, (st.expected + kPieceChildren / 2) / kPieceChildren));
            st.pieces.resize(st.spread.pieces);
        }

    auto finish = [&](int target) {
        Stage& st = staging[static_cast<std::size_t>(target)];
        onGrade(target, st.spread);
        constexpr std::size_t kAhead = 16;
        for (std::uint32_t piece = 0; piece < st.spread.pieces; ++piece) {
            Piece& pc = st.pieces[piece];
            // Children meet each of their positions four times or more.
            table.reset(pc.size<Count>(width) / 4 + 1, st.spread);
            for (std::size_t b = 0; b < pc.blocks.size(); ++b) {
                const unsigned char* block = pc.blocks[b];
                const std::size_t n = pc.count<Count>(b, width);
                for (std::size_t i = 0; i < n; ++i) {
                    const unsigned char* e = block + i * width;
                    std::uint32_t key;
                    std::memcpy(&key, e, sizeof key);
                    if (i + kAhead < n) {
                        std::uint32_t ahead;
                        std::memcpy(&ahead, e + kAhead * width, sizeof ahead);
                        table.prefetch(ahead);
                    }
                    if constexpr (kCounts) {
                        Count c;
                        std::memcpy(&c, e + sizeof key, sizeof c);
                        table.add(key, c & countMask);
                    } else {
                        table.add(key, NoCount{});
                    }
                }
            }
            pc.release(pool);
            if (table.size() == 0) continue;
            onPiece(target, piece, table);
            const Count most = table.compact();
            children.beginRun(pool, target, Tape<Count>::bytesFor(most));
            table.forEachCompacted([&](std::uint32_t key, const Count& n) { children.put(pool, key, n); });
        }
        std::vector<Piece>().swap(st.pieces);
    };

    std::size_t released = 0;
    auto leave = [&](std::size_t block) {
        for (; released < block; ++released) parents.giveBack(pool, released);
    };
    std::size_t r = 0;
    for (const int g : order) {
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
        const Pegs class1 = grading.classMask(1);
        const Pegs class2 = grading.classMask(2);
        const int pegs = parents.pegs();

        for (; r < parents.runs().size() && parents.runs()[r].grade == g; ++r)
            parents.readRun(
                r,
                [&](std::uint32_t shortParent, const Count& count) __attribute__((always_inline)) {
                    const Pegs p = fullKey(shortParent, pegs);
                    Images im;
                    geo.images(p, im);
                    int fixed = 0;
                    for (Pegs b : im) fixed += b == p;
                    const Geometry::JumpMasks jm = geo.jumps(p, im[Geometry::kTurn]);
                    u128 wide = 0;
                    if constexpr (kCounts) wide = count;
                    onParent(PositionInfo{p, wide, kSymmetryCount / fixed, !jm.any()});

                    const auto& to = targets[pegCount(p & class1) > pegCount(p & class2) ? 1 : 0];
                    const ChildKeys childOf(im);
                    const auto words = JumpSteps::words(jm);
                    for (std::size_t w = 0; w < 2; ++w)
                        for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
                            const JumpStep step = steps.step[w][static_cast<std::size_t>(__builtin_ctzll(bits))];
                            const std::uint32_t key = shortKey(childOf(step.move));
                            Stage& st = *to[step.over];
                            st.pieces[st.spread.piece(key)].push(pool, width, key, count);
                        }
                },
                leave);
        // Every block before the next run's is read.
        if (r < parents.runs().size()) leave(parents.runs()[r].block);
        for (const int c : grading.childGrades(g))
            if (--staging[static_cast<std::size_t>(c)].parentsLeft == 0) finish(c);
    }
    parents.release(pool);
}

}  // namespace brix::analysis::detail
