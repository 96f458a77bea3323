// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the table of best finishes level by level, and writes, reads and answers from its compact form.
#include "analysis/solved_table.h"
#include "analysis/table_checksum.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <limits>
#include <string>
#include <memory>
#include <stdexcept>

#include "analysis/dense_levels.h"
#include "analysis/level_engine.h"
#include "analysis/solver.h"
#include "files/files.h"

namespace brix::analysis {
namespace {

// The file: these words, each level's four figures, the lists level by level, and a checksum.
// Words are in the byte order of the machine that wrote them; another order fails the magic.
constexpr std::uint64_t kMagic = 0x31564c5358495242ull;  // "BRIXSLV1" read as a little-endian word
constexpr std::uint64_t kFormat = 1;
constexpr std::size_t kHeadWords = 4;
constexpr std::size_t kLevelWords = 4;
constexpr std::size_t kLevels = kHoleCount + 1;
constexpr std::size_t kListsStart = kHeadWords + kLevels * kLevelWords;

// A value of 0 says one peg in D4; above it, the fewest pegs. Four bits hold it; 15 says "15 or
// more, see the rare list": a few hundred positions (a dead end of 26 pegs is reachable), each
// a word of peg count, place in its level and value.
constexpr int kCentreValue = 0;
constexpr int kEscape = 15;

struct Sizes {
    std::uint64_t lowWords = 0, highWords = 0, sampleWords = 0, valueWords = 0, buckets = 0;
    std::uint64_t total() const { return lowWords + highWords + sampleWords + valueWords; }
};

Sizes sizesOf(std::uint64_t ranks, std::uint64_t count, int lowBits) {
    Sizes s;
    if (count == 0) return s;
    s.buckets = ((ranks - 1) >> lowBits) + 1;
    s.lowWords = (count * static_cast<std::uint64_t>(lowBits) + 63) / 64;
    s.highWords = (count + s.buckets + 63) / 64;
    s.sampleWords = ((s.buckets + 63) / 64 + 1) / 2;
    s.valueWords = ((count + 1) / 2 + 7) / 8;
    return s;
}

// The low bits are what log2(universe / count) says: the high part then costs two bits or less
// a position.
int lowBitsFor(std::uint64_t ranks, std::uint64_t count) {
    if (count == 0 || ranks <= count) return 0;
    return 63 - __builtin_clzll(ranks / count);
}

// One level's Elias-Fano lists, written as the ranks arrive in ascending order.
struct LevelWriter {
    std::uint64_t ranks = 0;
    int lowBits = 0;
    Sizes sizes;
    std::vector<std::uint64_t> low, high, samples, values;
    std::uint64_t count = 0;
    std::uint64_t centre = 0;
    std::uint64_t nextSample = 0;  // the bucket whose first element is sampled next

    LevelWriter(std::uint64_t universe, std::uint64_t expected)
        : ranks(universe), lowBits(lowBitsFor(universe, expected)), sizes(sizesOf(universe, expected, lowBits)),
          low(sizes.lowWords), high(sizes.highWords), samples(sizes.sampleWords * 2), values(sizes.valueWords) {}

    void add(std::uint64_t rank, int value) {
        const std::uint64_t e = count++;
        const std::uint64_t bucket = rank >> lowBits;
        while (nextSample <= bucket && nextSample < sizes.buckets) {
            samples[nextSample / 64] = e;
            nextSample += 64;
        }
        if (lowBits > 0) {
            const std::uint64_t bits = rank & ((std::uint64_t{1} << lowBits) - 1);
            const std::uint64_t at = e * static_cast<std::uint64_t>(lowBits);
            low[at / 64] |= bits << (at % 64);
            if (at % 64 + static_cast<std::uint64_t>(lowBits) > 64) low[at / 64 + 1] |= bits >> (64 - at % 64);
        }
        const std::uint64_t h = bucket + e;
        high[h / 64] |= std::uint64_t{1} << (h % 64);
        values[e / 16] |= static_cast<std::uint64_t>(std::min(value, kEscape)) << (e % 16 * 4);
        if (value == kCentreValue) ++centre;
    }
    void finish() {
        while (nextSample < sizes.buckets) {
            samples[nextSample / 64] = count;
            nextSample += 64;
        }
    }
    // The samples, two to a word.
    std::vector<std::uint64_t> packedSamples() const {
        std::vector<std::uint64_t> out(sizes.sampleWords, 0);
        for (std::size_t j = 0; j < samples.size() && j / 2 < out.size(); ++j)
            out[j / 2] |= (samples[j] & 0xffffffffu) << (j % 2 * 32);
        return out;
    }
};

// What a table's head says of the rest of its file: where its lists end (the word there counts
// the rare list) and how long the rare list can be at most. Nothing, with the reason in `error`,
// when the head does not describe a table of this format; checked before anything past the head
// is read or any room is made for it, so a huge or sparse file costs no memory and no reading.
struct Layout {
    std::uint64_t listsEnd = 0;
    std::uint64_t rareAtMost = 0;
    std::array<std::unique_ptr<detail::DenseLevel>, kLevels> rankings;
};

std::optional<Layout> layoutOf(std::span<const std::uint64_t, kListsStart> head, std::string& error) {
    if (head[0] != kMagic) return error = "not a table of solved positions", std::nullopt;
    if (head[1] != kFormat) return error = "a table of another format", std::nullopt;
    const Pegs start = head[2];
    if ((start & ~kBoardMask) != 0) return error = "the table's start is not a position", std::nullopt;
    const int cls = positionClass(start);
    Layout layout;
    layout.listsEnd = kListsStart;
    for (std::size_t pegs = 0; pegs < kLevels; ++pegs) {
        const std::uint64_t* level = head.data() + kHeadWords + pegs * kLevelWords;
        const std::uint64_t ranks = level[0], count = level[1], centre = level[2], lowBits = level[3];
        if (lowBits > 40 || count > ranks || centre > count) return error = "the table's levels are damaged", std::nullopt;
        if (count == 0) continue;
        if (pegs == 0 || lowBits != static_cast<std::uint64_t>(lowBitsFor(ranks, count)))
            return error = "the table's levels are damaged", std::nullopt;
        auto ranking = std::make_unique<detail::DenseLevel>(static_cast<int>(pegs), cls, false);
        if (ranking->ranks() != ranks) return error = "the table ranks positions differently", std::nullopt;
        layout.rankings[pegs] = std::move(ranking);
        layout.listsEnd += sizesOf(ranks, count, static_cast<int>(lowBits)).total();
        // Only a position of 15 pegs or more can have 15 or more left at its best.
        if (pegs >= static_cast<std::size_t>(kEscape)) layout.rareAtMost += count;
    }
    return layout;
}

}  // namespace

SolvedTable::SolvedTable() = default;
SolvedTable::~SolvedTable() = default;
SolvedTable::SolvedTable(SolvedTable&&) noexcept = default;
SolvedTable& SolvedTable::operator=(SolvedTable&&) noexcept = default;

SolvedTable SolvedTable::buildFor(Pegs start) {
    const int top = pegCount(start);
    if ((start & ~kBoardMask) != 0 || top < 1 || top > kHoleCount)
        throw std::invalid_argument("a start for the solved table has 1 to 33 pegs on the board");
    // Every image of a reachable position is then reachable too, so the canonical positions
    // all share the start's class and one ranking serves each level.
    for (const Pegs image : imagesOf(start))
        if (image != start) throw std::invalid_argument("a start for the solved table is its own mirror image");
    const int cls = positionClass(start);
    const Geometry& geo = Geometry::get();

    // Forward: the reachable positions of each peg count as bits over their ranks. A batch of
    // parents' children is prefetched before any is written, so the trips to memory overlap.
    std::vector<std::unique_ptr<detail::DenseLevel>> dense(kLevels);
    dense[static_cast<std::size_t>(top)] = std::make_unique<detail::DenseLevel>(top, cls);
    dense[static_cast<std::size_t>(top)]->insert(canonical(start));
    constexpr std::size_t kBatch = 64;
    std::vector<Pegs> batch;
    batch.reserve(kBatch);
    auto inBatches = [&](const detail::DenseLevel& level, auto&& onBatch) {
        level.forEach([&](Pegs p) {
            batch.push_back(p);
            if (batch.size() == kBatch) {
                onBatch();
                batch.clear();
            }
        });
        if (!batch.empty()) onBatch();
        batch.clear();
    };
    std::vector<std::pair<std::uint64_t*, std::uint64_t>> places;
    for (int n = top; n > 1; --n) {
        auto next = std::make_unique<detail::DenseLevel>(n - 1, cls);
        inBatches(*dense[static_cast<std::size_t>(n)], [&] {
            places.clear();
            for (const Pegs p : batch) {
                Images im;
                geo.images(p, im);
                Geometry::forEachJump(geo.jumps(p, im[Geometry::kTurn]), [&](int group, int f) {
                    std::uint64_t bit = 0;
                    std::uint64_t* word = next->word(detail::childKey(im, geo.moveImages(geo.jumpId(group, f))), bit);
                    __builtin_prefetch(word, 1);
                    places.emplace_back(word, bit);
                });
            }
            for (const auto& [word, bit] : places) *word |= bit;
        });
        dense[static_cast<std::size_t>(n - 1)] = std::move(next);
    }

    // Backward: each level's outcomes, one byte per rank while the level above is worked out,
    // then packed into the lists.
    std::vector<LevelWriter> writers;
    writers.reserve(kLevels);
    std::vector<std::uint8_t> below, here;
    std::vector<std::uint64_t> childRanks;
    std::vector<std::uint8_t> jumpsOf;
    std::vector<std::uint64_t> rare;
    for (int n = 0; n <= kHoleCount; ++n) {
        const auto un = static_cast<std::size_t>(n);
        if (!dense[un]) {
            writers.emplace_back(0, 0);
            below.clear();
            continue;
        }
        const detail::DenseLevel& level = *dense[un];
        const detail::DenseLevel* lower = n > 1 ? dense[un - 1].get() : nullptr;
        here.assign(level.ranks(), 0);
        LevelWriter& out = writers.emplace_back(level.ranks(), level.count());
        inBatches(level, [&] {
            childRanks.clear();
            jumpsOf.clear();
            for (const Pegs p : batch) {
                Images im;
                geo.images(p, im);
                const std::size_t before = childRanks.size();
                if (lower)
                    Geometry::forEachJump(geo.jumps(p, im[Geometry::kTurn]), [&](int group, int f) {
                        const std::uint64_t r = lower->index(detail::childKey(im, geo.moveImages(geo.jumpId(group, f))));
                        __builtin_prefetch(below.data() + r);
                        childRanks.push_back(r);
                    });
                jumpsOf.push_back(static_cast<std::uint8_t>(childRanks.size() - before));
            }
            std::size_t at = 0;
            for (std::size_t i = 0; i < batch.size(); ++i) {
                int value = n == 1 ? (batch[i] == centreOnly() ? kCentreValue : 1) : n;
                for (std::size_t j = 0; j < jumpsOf[i]; ++j, ++at) {
                    const int child = below[childRanks[at]];
                    if (child == kCentreValue || value == kCentreValue) value = kCentreValue;
                    else value = std::min(value, child);
                }
                if (value >= kEscape) rare.push_back(static_cast<std::uint64_t>(n) << 56 | out.count << 8 | static_cast<std::uint64_t>(value));
                const std::uint64_t rank = level.index(batch[i]);
                here[rank] = static_cast<std::uint8_t>(value);
                out.add(rank, value);
            }
        });
        out.finish();
        below.swap(here);
        if (lower) dense[un - 1].reset();
    }
    std::vector<std::uint8_t>().swap(below);
    std::vector<std::uint8_t>().swap(here);
    dense.clear();

    SolvedTable table;
    table.start_ = start;
    table.class_ = cls;
    std::uint64_t total = kListsStart + 1 + 1 + rare.size();
    for (const LevelWriter& w : writers) total += w.sizes.total();
    std::vector<std::uint64_t>& words = table.built_;
    words.reserve(total);
    words = {kMagic, kFormat, start, total};
    for (const LevelWriter& w : writers)
        words.insert(words.end(), {w.ranks, w.count, w.centre, static_cast<std::uint64_t>(w.lowBits)});
    for (LevelWriter& w : writers) {
        words.insert(words.end(), w.low.begin(), w.low.end());
        words.insert(words.end(), w.high.begin(), w.high.end());
        const std::vector<std::uint64_t> samples = w.packedSamples();
        words.insert(words.end(), samples.begin(), samples.end());
        words.insert(words.end(), w.values.begin(), w.values.end());
        w = LevelWriter(0, 0);
    }
    words.push_back(rare.size());
    words.insert(words.end(), rare.begin(), rare.end());
    words.push_back(tableChecksum(words.data(), words.size()));
    table.words_ = words;
    std::string error;
    if (!table.attach(error)) throw std::logic_error("the table just built does not read back: " + error);
    return table;
}

bool SolvedTable::attach(std::string& error, bool checksum) {
    const std::size_t n = words_.size();
    if (n < kListsStart + 1) return error = "not a table of solved positions", false;
    std::optional<Layout> layout = layoutOf(std::span<const std::uint64_t, kListsStart>(words_.data(), kListsStart), error);
    if (!layout) return false;
    if (words_[3] != n) return error = "the table is cut short or too long", false;
    if (checksum && tableChecksum(words_.data(), n - 1) != words_[n - 1]) return error = "the table is damaged (its checksum differs)", false;
    start_ = words_[2];
    class_ = positionClass(start_);
    std::size_t at = kListsStart;
    for (std::size_t pegs = 0; pegs < kLevels; ++pegs) {
        const std::uint64_t* head = words_.data() + kHeadWords + pegs * kLevelWords;
        Level& l = levels_[pegs];
        l = Level{};
        l.ranks = head[0];
        l.count = head[1];
        l.centre = head[2];
        l.lowBits = static_cast<int>(head[3]);
        rankings_[pegs] = std::move(layout->rankings[pegs]);
        if (l.count == 0) continue;
        const Sizes s = sizesOf(l.ranks, l.count, l.lowBits);
        if (at + s.total() > n - 1) return error = "the table is cut short", false;
        l.buckets = s.buckets;
        l.low = words_.data() + at;
        l.high = l.low + s.lowWords;
        l.samples = l.high + s.highWords;
        l.values = reinterpret_cast<const unsigned char*>(l.samples + s.sampleWords);
        at += s.total();
    }
    if (at + 1 > n - 1 || at + 1 + words_[at] != n - 1 || words_[at] > layout->rareAtMost)
        return error = "the table's lists do not fill it", false;
    rare_ = std::span<const std::uint64_t>(words_.data() + at + 1, static_cast<std::size_t>(words_[at]));
    if (!std::is_sorted(rare_.begin(), rare_.end())) return error = "the table's rare list is damaged", false;
    return true;
}

namespace {

// The list of verified tables: one line per table file, newest last, a few kept.
constexpr std::size_t kVerifiedKept = 8;

std::vector<std::string> verifiedLines(const std::filesystem::path& list) {
    std::vector<std::string> lines;
    std::ifstream in(list);
    for (std::string line; lines.size() < 64 && std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

bool listsTable(const std::filesystem::path& list, const std::string& identity) {
    const std::vector<std::string> lines = verifiedLines(list);
    return std::find(lines.begin(), lines.end(), identity) != lines.end();
}

// Best effort: a list that cannot be written only means the next start checks the file again.
void rememberTable(const std::filesystem::path& list, const std::string& identity) {
    std::vector<std::string> lines = verifiedLines(list);
    lines.push_back(identity);
    const std::size_t from = lines.size() > kVerifiedKept ? lines.size() - kVerifiedKept : 0;
    std::string content;
    for (std::size_t i = from; i < lines.size(); ++i) content += lines[i] + '\n';
    std::error_code ec;
    std::filesystem::create_directories(list.parent_path(), ec);
    files::writeFile(list, content, files::Existing::Replace, files::Durability::Scratch);
}

}  // namespace

std::optional<SolvedTable> SolvedTable::read(const std::filesystem::path& file, std::string& error,
                                             const std::filesystem::path& verified) {
    try {
        return readWhole(file, error, verified);
    } catch (const std::exception& e) {
        // Room for the table that this machine cannot give, above all: the solver answers then.
        error = "cannot read " + file.string() + ": " + e.what();
        return std::nullopt;
    }
}

std::optional<SolvedTable> SolvedTable::readWhole(const std::filesystem::path& file, std::string& error,
                                                  const std::filesystem::path& verified) {
    // The file is mapped, not copied: the first answer reads only the pages it needs, and every
    // program that uses the table shares the same pages of the system's file cache. Mapping
    // needs the system's own calls, the one place the analysis goes beyond the standard library.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return error = "cannot open " + file.string(), std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    auto readWords = [&](std::uint64_t word, std::uint64_t* to, std::uint64_t count) {
        const auto want = static_cast<std::size_t>(count * kWord);
        return ::pread(fd, to, want, static_cast<off_t>(word * kWord)) == static_cast<ssize_t>(want);
    };
    // The length of what was opened, not of whatever the name may stand for by now.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return error = "cannot read " + file.string(), std::nullopt;
    const auto bytes = static_cast<std::uint64_t>(st.st_size);
    const std::uint64_t n = bytes / kWord;
    if (bytes % kWord != 0 || n < kListsStart + 2) return error = "not a table of solved positions: " + file.string(), std::nullopt;

    // The head says how long the whole file must be, to the word: any other length is refused
    // before the rest is looked at or mapped.
    std::array<std::uint64_t, kListsStart> head{};
    if (!readWords(0, head.data(), head.size())) return error = "cannot read " + file.string(), std::nullopt;
    const std::optional<Layout> layout = layoutOf(head, error);
    if (!layout) return error += ": " + file.string(), std::nullopt;
    std::uint64_t rare = 0;
    if (head[3] != n || layout->listsEnd + 2 > n || !readWords(layout->listsEnd, &rare, 1) ||
        rare > layout->rareAtMost || layout->listsEnd + 1 + rare + 1 != n)
        return error = "the table is cut short or too long: " + file.string(), std::nullopt;
    if (bytes > std::numeric_limits<std::size_t>::max()) return error = "the table is too large: " + file.string(), std::nullopt;

    void* at = ::mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) return error = "cannot read " + file.string(), std::nullopt;
    SolvedTable table;
    const auto length = static_cast<std::size_t>(bytes);
    table.mapped_ = std::shared_ptr<const std::uint64_t>(static_cast<const std::uint64_t*>(at), [length](const std::uint64_t* p) {
        ::munmap(const_cast<std::uint64_t*>(p), length);
    });
    table.words_ = std::span<const std::uint64_t>(table.mapped_.get(), static_cast<std::size_t>(n));
    const std::string identity = std::to_string(st.st_dev) + ' ' + std::to_string(st.st_ino) + ' ' + std::to_string(bytes) +
                                 ' ' + std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ' ' +
                                 std::to_string(st.st_ctim.tv_sec) + '.' + std::to_string(st.st_ctim.tv_nsec) + ' ' +
                                 std::to_string(table.words_[n - 1]);
    const bool known = !verified.empty() && listsTable(verified, identity);
    if (!table.attach(error, !known)) return error += ": " + file.string(), std::nullopt;
    if (!verified.empty() && !known) rememberTable(verified, identity);
    return table;
}

bool SolvedTable::write(const std::filesystem::path& file, std::string& error) const {
    const std::string_view bytes(reinterpret_cast<const char*>(words_.data()), words_.size() * sizeof(std::uint64_t));
    if (files::writeFile(file, bytes)) return true;
    error = "cannot write " + file.string();
    return false;
}

std::uint64_t SolvedTable::Level::lowAt(std::uint64_t e) const {
    if (lowBits == 0) return 0;
    const std::uint64_t at = e * static_cast<std::uint64_t>(lowBits);
    std::uint64_t bits = low[at / 64] >> (at % 64);
    if (at % 64 + static_cast<std::uint64_t>(lowBits) > 64) bits |= low[at / 64 + 1] << (64 - at % 64);
    return bits & ((std::uint64_t{1} << lowBits) - 1);
}

std::optional<std::uint64_t> SolvedTable::Level::find(std::uint64_t rank) const {
    if (count == 0 || rank >= ranks) return std::nullopt;
    const std::uint64_t bucket = rank >> lowBits;
    const std::uint64_t j = bucket / 64;
    std::uint64_t e = samples[j / 2] >> (j % 2 * 32) & 0xffffffffu;
    std::uint64_t pos = j * 64 + e;  // where bucket j * 64 starts among the high bits
    // Pass the zeros that end the buckets before this one, a word at a time.
    std::uint64_t skip = bucket - j * 64;
    while (skip > 0) {
        const std::uint64_t off = pos % 64;
        std::uint64_t zeros = ~high[pos / 64] >> off;
        const auto z = static_cast<std::uint64_t>(__builtin_popcountll(zeros));
        if (z < skip) {
            skip -= z;
            e += 64 - off - z;
            pos += 64 - off;
            continue;
        }
        for (std::uint64_t k = 1; k < skip; ++k) zeros &= zeros - 1;
        const auto t = static_cast<std::uint64_t>(__builtin_ctzll(zeros));
        e += t + 1 - skip;
        pos += t + 1;
        skip = 0;
    }
    const std::uint64_t want = rank & ((std::uint64_t{1} << lowBits) - 1);
    for (; high[pos / 64] >> (pos % 64) & 1; ++pos, ++e) {
        const std::uint64_t l = lowAt(e);
        if (l == want) return e;
        if (l > want) break;
    }
    return std::nullopt;
}

std::uint64_t SolvedTable::Level::rankAt(std::uint64_t e) const {
    // The e-th one among the high bits: its position less e is its bucket.
    std::uint64_t seen = 0;
    for (std::uint64_t w = 0;; ++w) {
        const auto ones = static_cast<std::uint64_t>(__builtin_popcountll(high[w]));
        if (seen + ones <= e) {
            seen += ones;
            continue;
        }
        std::uint64_t word = high[w];
        for (std::uint64_t k = seen; k < e; ++k) word &= word - 1;
        const std::uint64_t pos = w * 64 + static_cast<std::uint64_t>(__builtin_ctzll(word));
        return (pos - e) << lowBits | lowAt(e);
    }
}

std::optional<PositionValue> SolvedTable::find(Pegs p) const {
    const int pegs = pegCount(p);
    if ((p & ~kBoardMask) != 0 || pegs == 0) return std::nullopt;
    const Level& l = levels_[static_cast<std::size_t>(pegs)];
    if (l.count == 0 || positionClass(p) != class_) return std::nullopt;
    const auto e = l.find(rankings_[static_cast<std::size_t>(pegs)]->index(canonical(p)));
    if (!e) return std::nullopt;
    return outcomeAt(pegs, *e);
}

std::uint64_t SolvedTable::size() const {
    std::uint64_t n = 0;
    for (const Level& l : levels_) n += l.count;
    return n;
}

std::uint64_t SolvedTable::sizeAt(int pegs) const {
    return pegs < 0 || pegs > kHoleCount ? 0 : levels_[static_cast<std::size_t>(pegs)].count;
}

std::uint64_t SolvedTable::centreAt(int pegs) const {
    return pegs < 0 || pegs > kHoleCount ? 0 : levels_[static_cast<std::size_t>(pegs)].centre;
}

Pegs SolvedTable::positionAt(int pegs, std::uint64_t i) const {
    const auto at = static_cast<std::size_t>(pegs);
    return rankings_[at]->positionAt(levels_[at].rankAt(i));
}

PositionValue SolvedTable::outcomeAt(int pegs, std::uint64_t i) const {
    int v = levels_[static_cast<std::size_t>(pegs)].valueAt(i);
    if (v == kEscape) {
        const std::uint64_t key = static_cast<std::uint64_t>(pegs) << 56 | i << 8;
        const auto it = std::lower_bound(rare_.begin(), rare_.end(), key);
        if (it != rare_.end() && (*it & ~std::uint64_t{0xff}) == key) v = static_cast<int>(*it & 0xff);
    }
    return PositionValue{v == kCentreValue ? 1 : v, v == kCentreValue};
}

}  // namespace brix::analysis
