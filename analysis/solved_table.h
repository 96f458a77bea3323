// SPDX-License-Identifier: GPL-3.0-or-later
// Every position reachable from a start with its best finish, in a compact index that is written to and read from one file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/bitboard.h"

namespace brix::analysis {

namespace detail {
class DenseLevel;
}

// What a position can still reach.
struct PositionValue {
    int fewestPegs = 0;   // the fewest pegs it can end with
    bool centre = false;  // it can still end with one peg in D4
    bool operator==(const PositionValue&) const = default;
};

// The positions reachable from a start (up to symmetry), one level per peg count. Each level is
// the sorted list of the positions' ranks among all positions of that peg count and class (see
// dense_levels.h), stored as an Elias-Fano list: the low bits of each rank packed, the high bits
// as unary gaps with a pointer to every 64th bucket. Beside it, four bits per position: 0 when
// one peg in D4 can still be reached, else the fewest pegs it can end with (from 15 on, in a
// short list of its own).
//
// It is built by walking the levels forward from the start as dense bitsets, then once backward
// from the fewest pegs up: a position's outcome comes from its children's, all on the level
// below. The standard start's table is generated when the program is built and read from its
// file; the program never builds it.
class SolvedTable {
public:
    static constexpr const char* kFileName = "brix-solved.table";

    SolvedTable();
    ~SolvedTable();
    SolvedTable(SolvedTable&&) noexcept;
    SolvedTable& operator=(SolvedTable&&) noexcept;

    // Every position reachable from the start or one of its images; start has 2 to 32 pegs.
    static SolvedTable buildFor(Pegs start);
    static SolvedTable build() { return buildFor(startingPegs()); }

    // A table read back from its file, or nothing, with the reason in `error`, when the file is
    // missing, cut short, too long or damaged, or more than this machine can hold. It never
    // throws, and it reads past the head only a file whose length the head accounts for.
    //
    // The whole file's checksum is checked before the table is used. With `verified`, a small
    // file of the tables whose checksums were found right (each by its device, inode, size,
    // modification and change times and checksum word), a table listed there is used without
    // reading it all again, and one checked now is added to it: a known file's first answer
    // reads only the pages it needs.
    static std::optional<SolvedTable> read(const std::filesystem::path& file, std::string& error,
                                           const std::filesystem::path& verified = {});
    // Replaces the file with the table whole (see files::writeFile).
    bool write(const std::filesystem::path& file, std::string& error) const;

    Pegs start() const { return start_; }
    // The outcome of any image of a reachable position; nothing for a position the start cannot reach.
    std::optional<PositionValue> find(Pegs p) const;
    bool contains(Pegs p) const { return find(p).has_value(); }

    std::uint64_t size() const;
    std::uint64_t sizeAt(int pegs) const;
    // How many of a level's positions can still end with one peg in D4.
    std::uint64_t centreAt(int pegs) const;
    // A level's i-th position (canonical) in the table's order, i < sizeAt(pegs): for sampling.
    Pegs positionAt(int pegs, std::uint64_t i) const;
    PositionValue outcomeAt(int pegs, std::uint64_t i) const;

    // The bytes the table holds: its file's size, and its size in memory but for a few kilobytes.
    std::size_t memoryBytes() const { return words_.size() * sizeof(std::uint64_t); }

private:
    struct Level {
        std::uint64_t ranks = 0;   // the universe: ranks of all positions of this peg count and class
        std::uint64_t count = 0;   // positions in the table
        std::uint64_t centre = 0;  // of them, those that can end in D4
        int lowBits = 0;
        std::uint64_t buckets = 0;
        const std::uint64_t* low = nullptr;
        const std::uint64_t* high = nullptr;
        const std::uint64_t* samples = nullptr;  // two 32-bit pointers a word
        const unsigned char* values = nullptr;

        std::optional<std::uint64_t> find(std::uint64_t rank) const;
        std::uint64_t lowAt(std::uint64_t e) const;
        std::uint64_t rankAt(std::uint64_t e) const;
        int valueAt(std::uint64_t e) const { return values[e >> 1] >> ((e & 1) * 4) & 15; }
    };

    static std::optional<SolvedTable> readWhole(const std::filesystem::path& file, std::string& error,
                                                const std::filesystem::path& verified);
    // Points the levels into words_, checking every size against the words there are.
    // Without `checksum`, the whole file's checksum is taken as found right already.
    bool attach(std::string& error, bool checksum = true);

    Pegs start_ = 0;
    int class_ = 0;
    // The file's contents (header, then each level's lists): a table read from its file is the
    // file mapped into memory, shared with every program that maps it; a built one owns them.
    std::span<const std::uint64_t> words_;
    std::vector<std::uint64_t> built_;
    std::shared_ptr<const std::uint64_t> mapped_;
    std::array<Level, kHoleCount + 1> levels_{};
    std::span<const std::uint64_t> rare_;  // the outcomes too large for four bits
    std::array<std::unique_ptr<detail::DenseLevel>, kHoleCount + 1> rankings_;
};

}  // namespace brix::analysis
