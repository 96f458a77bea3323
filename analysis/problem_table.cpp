// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a problem's table on several threads, and writes, reads and answers from it.
#include "analysis/problem_table.h"
#include "analysis/table_checksum.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>

#include "analysis/dense_levels.h"
#include "analysis/on_threads.h"
#include "analysis/solver.h"
#include "files/files.h"

namespace brix::analysis {
namespace {

// The file's first word; read() refuses any file whose first word differs, before it looks at the
// rest.
constexpr std::uint64_t kMagic = 0x3142525058495242ull;  // "BRIXPRB1" read as a little-endian word
// The second word of the file. read() refuses a file whose second word is not this number, so a
// change to the layout below needs a new number here.
constexpr std::uint64_t kFormat = 1;
// The head is magic, format, start, goal hole plus one, and the file's whole length in words
// (checksum included), in that order.
constexpr std::size_t kHeadWords = 5;
// One level for each peg count, from 0 pegs to a full board, so a level's index is its peg count.
constexpr std::size_t kLevels = kHoleCount + 1;
// Each level has two head words: its number of positions, and the number of bit words it stores (0
// when the level is empty).
constexpr std::size_t kLevelWords = 2;
// The body (each non-empty level's bits, then its values) starts right after the head and the
// level table. The checksum follows the body as the last word.
constexpr std::size_t kBodyStart = kHeadWords + kLevels * kLevelWords;
// A stored value of 0 means the goal can still be reached. Any other value is the fewest pegs the
// position can end with.
constexpr int kGoalValue = 0;
// The largest 4-bit value. It stands for 15 or more pegs, and find() reports no count for it.
constexpr int kEscape = 15;
// A level's positions are counted ahead in blocks of this many words, so a position's place
// among them is one look-up and at most as many word counts.
constexpr std::size_t kBlockWords = 8;
// The threads take turns over chunks of this many positions of a level (an even number, so no
// two threads write into the same byte of values).
constexpr std::uint64_t kChunk = 4096;

// Values are 4 bits each, 16 to a word, rounded up: 33 positions take (33 + 15) / 16 = 3 words.
std::uint64_t valueWords(std::uint64_t count) { return (count + 15) / 16; }

}  // namespace

// One peg count's positions. `bits` has one bit per rank of the start's class, set for each
// reached key. `valueAt` holds their values, packed in the order of the set bits. Both point into
// `dense` and `values` while built, or into words_ after read().
struct ProblemTable::Level {
    std::unique_ptr<detail::DenseLevel> dense;  // the bits, while built; else only the ranking
    const std::uint64_t* bits = nullptr;
    std::size_t bitWords = 0;
    std::vector<std::uint64_t> values;           // while built; else in words_
    const std::uint64_t* valueAt = nullptr;
    std::vector<std::uint32_t> before;           // positions before each block of words
    std::uint64_t count = 0;

    // Fills `before` with the number of set bits ahead of each block of 8 words, and sets `count`.
    // Example: with 20 bit words there are 3 blocks; before[1] is the popcount of words 0 to 7. It
    // must run again whenever `bits` is pointed elsewhere.
    void countBlocks() {
        before.assign(bitWords / kBlockWords + 1, 0);
        std::uint64_t n = 0;
        for (std::size_t w = 0; w < bitWords; ++w) {
            if (w % kBlockWords == 0) before[w / kBlockWords] = static_cast<std::uint32_t>(n);
            n += static_cast<std::uint64_t>(__builtin_popcountll(bits[w]));
        }
        count = n;
    }
    // Word rank / 64, bit rank % 64. The bit is set only for keys the forward pass reached.
    bool has(std::uint64_t rank) const { return bits[rank >> 6] >> (rank & 63) & 1; }
    // The place of a position among the level's, in rank order.
    std::uint64_t place(std::uint64_t rank) const {
        // One look-up in `before`, then whole words up to w, then the bits below the rank in w.
        // Example: rank 130 is word 2, bit 2. It adds before[0], the popcounts of words 0 and 1,
        // and bits 0 and 1 of word 2. The place is only meaningful when has(rank) is true.
        const std::size_t w = rank >> 6;
        std::uint64_t n = before[w / kBlockWords];
        for (std::size_t i = w / kBlockWords * kBlockWords; i < w; ++i) n += static_cast<std::uint64_t>(__builtin_popcountll(bits[i]));
        return n + static_cast<std::uint64_t>(__builtin_popcountll(bits[w] & ((std::uint64_t{1} << (rank & 63)) - 1)));
    }
    // Entry e sits in word e / 16 at bit (e % 16) * 4. Example: entry 17 is the 4 bits at shift 4
    // of word 1.
    int value(std::uint64_t e) const { return static_cast<int>(valueAt[e / 16] >> (e % 16 * 4) & 15); }
};

// Defined here, where Level and DenseLevel are complete types, because the header declares them
// without defining them.
ProblemTable::ProblemTable() = default;
ProblemTable::~ProblemTable() = default;
// Moving a vector keeps its buffer, so the levels' pointers into words_ and into their own
// `values` stay valid in the moved-to table.
ProblemTable::ProblemTable(ProblemTable&&) noexcept = default;
ProblemTable& ProblemTable::operator=(ProblemTable&&) noexcept = default;

// The smallest image of p under the kept symmetries is the key, so positions that map onto one
// another share one bit and one value.
Pegs ProblemTable::key(Pegs p) const {
    const Images im = imagesOf(p);
    Pegs k = p;
    for (const int s : symmetries_) k = std::min(k, im[static_cast<std::size_t>(s)]);
    return k;
}

namespace {

// A symmetry is kept when it maps the start onto itself and, unless the goal may be anywhere, maps
// the goal's hole onto itself. Only under such a symmetry does a position's image answer the same
// problem.
std::vector<int> symmetriesKeeping(Pegs start, Goal goal) {
    std::vector<int> out;
    const Images im = imagesOf(start);
    for (int s = 0; s < kSymmetryCount; ++s)
        if (im[static_cast<std::size_t>(s)] == start && (goal.isAnywhere() || kGeometry.imageOf(s, goal.hole) == goal.hole))
            out.push_back(s);
    return out;
}

}  // namespace

// The forward pass finds every key on each level below the start. The backward pass then gives
// each key its value from its children's values. Both passes split each level between the threads
// in chunks, and either pass returns nothing as soon as the build is given up.
std::optional<ProblemTable> ProblemTable::build(Pegs start, Goal goal, int threads, const StillWanted& stillWanted) {
    const int top = pegCount(start);
    // Refuses a start with bits outside the board, or one with no peg at all.
    if ((start & ~kBoardMask) != 0 || top < 1) return std::nullopt;
    threads = std::max(1, threads);
    ProblemTable table;
    table.start_ = start;
    table.goal_ = goal;
    table.class_ = positionClass(start);
    table.symmetries_ = symmetriesKeeping(start, goal);
    table.levels_.resize(kLevels);
    const Geometry& geo = Geometry::get();
    // Shared by all threads and by onThreads. Once set, it stays set.
    std::atomic<bool> givenUp{false};
    // Asks stillWanted at most until one thread gets a false answer. After that every call returns
    // false without asking again.
    auto wanted = [&] {
        if (givenUp.load(std::memory_order_relaxed)) return false;
        if (stillWanted && !stillWanted()) givenUp = true;
        return !givenUp.load(std::memory_order_relaxed);
    };
    const std::vector<int>& sym = table.symmetries_;
    // The same key as key(), but it works from images already computed; im[0] is the position
    // itself.
    auto keyOf = [&](const Pegs* im) {
        Pegs k = im[0];
        for (const int s : sym) k = std::min(k, im[s]);
        return k;
    };
    auto levelAt = [&](int n) -> Level& { return table.levels_[static_cast<std::size_t>(n)]; };

    // Forward: each level's positions as bits over their ranks; the threads take turns over the
    // parents, and set their children's bits with atomic ors.
    levelAt(top).dense = std::make_unique<detail::DenseLevel>(top, table.class_);
    // The top level holds only the start's key. Each lower level is filled from the level above
    // it.
    levelAt(top).dense->insert(table.key(start));
    // Stops at the 2-peg level, whose children fill level 1. Level 0 is never built, and levels
    // above the start's count stay empty.
    for (int n = top; n > 1; --n) {
        auto next = std::make_unique<detail::DenseLevel>(n - 1, table.class_);
        const detail::DenseLevel& here = *levelAt(n).dense;
        detail::onThreads(static_cast<unsigned>(threads), givenUp, [&](unsigned t) {
            // A batch of children's words is fetched before any is written, so the trips to
            // memory overlap.
            std::vector<std::pair<std::uint64_t*, std::uint64_t>> places;
            // Enough room for 64 parents, each with every possible move.
            places.reserve(64 * kMoveCount);
            std::size_t parents = 0;
            // Sets the gathered bits. A bit already set is skipped without an atomic write, and
            // the bit is the same whichever thread sets it, so the order of writes does not
            // matter.
            auto flush = [&] {
                for (const auto& [word, bit] : places)
                    if (!(*word & bit)) __atomic_fetch_or(word, bit, __ATOMIC_RELAXED);
                places.clear();
                parents = 0;
            };
            std::uint64_t i = 0;
            here.forEach([&](Pegs p) {
                // Each thread walks the whole level but handles only its own chunks. With 2
                // threads, positions 0 to 4095 go to thread 0, positions 4096 to 8191 go to thread
                // 1, then thread 0 again.
                if ((i++ / kChunk) % static_cast<std::uint64_t>(threads) != static_cast<std::uint64_t>(t)) return;
                // i has already been incremented, so stillWanted is asked about once per chunk,
                // not once per position.
                if (i % kChunk == 0 && !wanted()) return;
                Images im;
                geo.images(p, im);
                Geometry::forEachJump(geo.jumps(p, im[Geometry::kTurn]), [&](int group, int f) {
                    const Pegs* mi = geo.moveImages(geo.jumpId(group, f));
                    Pegs child[kSymmetryCount];
                    // A child's image under each symmetry is the parent's image xored with the
                    // move's image, so no image is computed anew.
                    for (int s = 0; s < kSymmetryCount; ++s) child[s] = im[static_cast<std::size_t>(s)] ^ mi[s];
                    std::uint64_t bit = 0;
                    // Only the word's address and bit are found here; the word is prefetched for
                    // writing and set later, in flush.
                    std::uint64_t* word = next->word(keyOf(child), bit);
                    __builtin_prefetch(word, 1);
                    places.emplace_back(word, bit);
                });
                // Flushes after every 64 parents, and once more after the walk for the last
                // partial batch.
                if (++parents == 64) flush();
            });
            flush();
        });
        // A level given up is dropped whole, so no later step sees a partial level.
        if (givenUp) return std::nullopt;
        levelAt(n - 1).dense = std::move(next);
    }
    // Points each built level at its DenseLevel's words and counts its positions ahead in blocks.
    // The backward pass needs place(), which needs these counts.
    for (int n = 1; n <= top; ++n) {
        Level& l = levelAt(n);
        l.bits = l.dense->data();
        l.bitWords = l.dense->wordCount();
        l.countBlocks();
    }

    // Backward: from one peg up, each position's value from its children's on the level below.
    for (int n = 1; n <= top; ++n) {
        Level& l = levelAt(n);
        // One word more than the values take; write() stores only valueWords(count) words.
        l.values.assign(valueWords(l.count) + 1, 0);
        l.valueAt = l.values.data();
        // The 1-peg level has no level below it, and its values come from the goal alone.
        const Level* lower = n > 1 ? &levelAt(n - 1) : nullptr;
        const detail::DenseLevel& here = *l.dense;
        detail::onThreads(static_cast<unsigned>(threads), givenUp, [&](unsigned t) {
            std::uint64_t e = 0;
            here.forEach([&](Pegs p) {
                const std::uint64_t at = e++;
                // The same chunk split as the forward pass. Because kChunk is a multiple of 16,
                // each chunk fills 256 whole words of values.
                if ((at / kChunk) % static_cast<std::uint64_t>(threads) != static_cast<std::uint64_t>(t)) return;
                if (at % kChunk == 0 && !wanted()) return;
                // The value before any child is seen is the pegs the position ends with if it
                // makes no jump. A 1-peg position is 0 on the goal, else 1. A 20-peg position
                // starts at min(20, 15) = 15.
                int value = n == 1 ? (goal.reachedBy(p) ? kGoalValue : 1) : std::min(n, kEscape);
                if (lower) {
                    Images im;
                    geo.images(p, im);
                    Geometry::forEachJump(geo.jumps(p, im[Geometry::kTurn]), [&](int group, int f) {
                        // Once a child reaching the goal is found, no other child can change the
                        // value, so the remaining jumps are skipped.
                        if (value == kGoalValue) return;
                        const Pegs* mi = geo.moveImages(geo.jumpId(group, f));
                        Pegs child[kSymmetryCount];
                        for (int s = 0; s < kSymmetryCount; ++s) child[s] = im[static_cast<std::size_t>(s)] ^ mi[s];
                        // The child's key gives its rank, its rank gives its place among the lower
                        // level's set bits, and its place gives its 4-bit value. Every child was
                        // set in the forward pass, so its value is already there.
                        const int c = lower->value(lower->place(lower->dense->index(keyOf(child))));
                        // The goal wins over any peg count. Otherwise the smallest count is kept:
                        // children at 4 and 2 give 2.
                        value = c == kGoalValue ? kGoalValue : std::min(value, c);
                    });
                }
                // Each chunk's values fill whole bytes of their own.
                l.values[at / 16] |= static_cast<std::uint64_t>(value) << (at % 16 * 4);
            });
        });
        // Levels are valued from 1 peg up, so a level given up leaves the levels above it
        // unvalued.
        if (givenUp) return std::nullopt;
    }
    return table;
}

std::optional<ProblemValue> ProblemTable::find(Pegs p) const {
    const int n = pegCount(p);
    // A position with bits off the board, no peg, or more pegs than there are levels has no entry.
    if ((p & ~kBoardMask) != 0 || n == 0 || static_cast<std::size_t>(n) >= levels_.size()) return std::nullopt;
    const Level& l = levels_[static_cast<std::size_t>(n)];
    // The count test also covers levels that were never built and so have no `dense`. The class
    // test is needed because ranks exist only for the start's class.
    if (l.count == 0 || positionClass(p) != class_) return std::nullopt;
    const std::uint64_t rank = l.dense->index(key(p));
    if (!l.has(rank)) return std::nullopt;
    const int v = l.value(l.place(rank));
    ProblemValue out;
    out.goal = v == kGoalValue;
    // The goal is only ever reached with one peg, so the fewest is 1. A stored 15 leaves `fewest`
    // empty.
    if (v == kGoalValue) out.fewest = 1;
    else if (v < kEscape) out.fewest = v;
    return out;
}

std::uint64_t ProblemTable::size() const {
    std::uint64_t n = 0;
    for (const Level& l : levels_) n += l.count;
    return n;
}

std::size_t ProblemTable::memoryBytes() const {
    std::size_t n = words_.size() * sizeof(std::uint64_t);
    for (const Level& l : levels_) {
        if (l.dense) n += l.dense->memoryBytes();
        n += l.values.size() * sizeof(std::uint64_t) + l.before.size() * sizeof(std::uint32_t);
    }
    return n;
}

bool ProblemTable::write(const std::filesystem::path& file, std::string& error) const {
    // The fifth word, the total length, is filled in once the body's length is known.
    std::vector<std::uint64_t> out{kMagic, kFormat, start_, static_cast<std::uint64_t>(goal_.hole + 1), 0};
    // Empty levels store 0 bit words, as read() and attach() expect.
    for (const Level& l : levels_) out.insert(out.end(), {l.count, l.count ? l.bitWords : 0});
    for (const Level& l : levels_) {
        if (l.count == 0) continue;
        out.insert(out.end(), l.bits, l.bits + l.bitWords);
        out.insert(out.end(), l.valueAt, l.valueAt + valueWords(l.count));
    }
    // The count includes the checksum appended on the next line.
    out[4] = out.size() + 1;
    // The checksum covers every word before it, the total length included.
    out.push_back(tableChecksum(out.data(), out.size()));
    // The words are written as they lie in memory, so the file's byte order is the machine's.
    const std::string_view bytes(reinterpret_cast<const char*>(out.data()), out.size() * sizeof(std::uint64_t));
    if (files::writeFile(file, bytes)) return true;
    error = "cannot write " + file.string();
    return false;
}

std::optional<ProblemTable> ProblemTable::read(const std::filesystem::path& file, Pegs start, Goal goal, std::string& error) {
    try {
        std::ifstream in(file, std::ios::binary);
        // The comma operator sets `error` and then returns nothing.
        if (!in) return error = "cannot open " + file.string(), std::nullopt;
        const std::streamoff bytes = in.seekg(0, std::ios::end).tellg();
        constexpr auto kWord = static_cast<std::streamoff>(sizeof(std::uint64_t));
        // A file that is not a whole number of words, or is shorter than the head, the level table
        // and the checksum, is refused before anything is read.
        if (bytes < 0 || bytes % kWord != 0 || static_cast<std::uint64_t>(bytes / kWord) < kBodyStart + 1)
            return error = "not a problem's table: " + file.string(), std::nullopt;
        const auto n = static_cast<std::uint64_t>(bytes / kWord);
        std::array<std::uint64_t, kBodyStart> head{};
        // Reads only the head and the level table, kBodyStart words, to check the length before
        // room is made for the whole file.
        if (!in.seekg(0) || !in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(sizeof head)))
            return error = "cannot read " + file.string(), std::nullopt;
        if (head[0] != kMagic || head[1] != kFormat) return error = "not a problem's table: " + file.string(), std::nullopt;
        // The start and goal are stored as given, so a table serves only the exact problem it was
        // built for.
        if (head[2] != start || head[3] != static_cast<std::uint64_t>(goal.hole + 1))
            return error = "the table of another problem: " + file.string(), std::nullopt;
        // The head says how long the file must be, to the word, before any room is made for it.
        std::uint64_t expected = kBodyStart + 1;
        for (std::size_t pegs = 0; pegs < kLevels; ++pegs) {
            const std::uint64_t count = head[kHeadWords + pegs * kLevelWords], words = head[kHeadWords + pegs * kLevelWords + 1];
            if (count == 0) {
                if (words != 0) return error = "the table's levels are damaged: " + file.string(), std::nullopt;
                continue;
            }
            // A 0-peg level cannot be stored, because no position without a peg is ever reached.
            if (pegs == 0) return error = "the table's levels are damaged: " + file.string(), std::nullopt;
            const detail::DenseLevel ranking(static_cast<int>(pegs), positionClass(start), false);
            // The stored bit words must equal what the class's ranks need, ranks / 64 + 1, and no
            // level can hold more positions than there are ranks.
            if (words != ranking.ranks() / 64 + 1 || count > ranking.ranks())
                return error = "the table's levels are damaged: " + file.string(), std::nullopt;
            expected += words + valueWords(count);
        }
        // The length in the head and the length summed from the levels must both equal the file's
        // real length.
        if (head[4] != n || expected != n) return error = "the table is cut short or too long: " + file.string(), std::nullopt;
        ProblemTable table;
        table.words_.resize(static_cast<std::size_t>(n));
        if (!in.seekg(0) || !in.read(reinterpret_cast<char*>(table.words_.data()), static_cast<std::streamsize>(n * sizeof(std::uint64_t))))
            return error = "cannot read " + file.string(), std::nullopt;
        // The last word is checked against all the words before it.
        if (tableChecksum(table.words_.data(), n - 1) != table.words_[n - 1])
            return error = "the table is damaged (its checksum differs): " + file.string(), std::nullopt;
        table.start_ = start;
        table.goal_ = goal;
        table.class_ = positionClass(start);
        table.symmetries_ = symmetriesKeeping(start, goal);
        // attach() also checks that each level's stored count matches its set bits.
        if (!table.attach(error)) return error += ": " + file.string(), std::nullopt;
        return table;
    } catch (const std::exception& e) {
        error = "cannot read " + file.string() + ": " + e.what();
        return std::nullopt;
    }
}

bool ProblemTable::attach(std::string& error) {
    // Starts from empty levels, so no pointer from an earlier table remains.
    levels_.clear();
    levels_.resize(kLevels);
    std::size_t at = kBodyStart;
    for (std::size_t pegs = 0; pegs < kLevels; ++pegs) {
        // Walks the body in the order write() laid it out: each non-empty level's bits, then its
        // values.
        const std::uint64_t count = words_[kHeadWords + pegs * kLevelWords];
        if (count == 0) continue;
        Level& l = levels_[pegs];
        // Built with false, this DenseLevel is kept only for its ranking (index()); the bits come
        // from words_.
        l.dense = std::make_unique<detail::DenseLevel>(static_cast<int>(pegs), class_, false);
        l.bits = words_.data() + at;
        l.bitWords = static_cast<std::size_t>(words_[kHeadWords + pegs * kLevelWords + 1]);
        at += l.bitWords;
        l.valueAt = words_.data() + at;
        at += valueWords(count);
        l.countBlocks();
        // The recounted bits must match the count in the head; otherwise places and values would
        // not line up.
        if (l.count != count) return error = "the table's levels are damaged", false;
    }
    return true;
}

}  // namespace brix::analysis
