// SPDX-License-Identifier: GPL-3.0-or-later
// Every position a problem's start can reach, with whether its goal can still be reached and the fewest pegs it can end with.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/bitboard.h"
#include "analysis/goal.h"

namespace brix::analysis {

namespace detail {
class DenseLevel;
}

// What a position of a problem can still reach.
struct ProblemValue {
    bool goal = false;           // the problem's goal
    std::optional<int> fewest;   // the fewest pegs it can end with; nothing when 15 or more
    bool operator==(const ProblemValue&) const = default;
};

// The positions a problem's start reaches, taken up to the board's symmetries that keep both the
// start and the goal's hole in place, one dense bitset per peg count over the ranks of the
// start's class (dense_levels.h), and four bits per position: 0 when the goal can still be
// reached, else the fewest pegs (15 for 15 or more). Built forward level by level from the start,
// then backward from one peg up, each level split between the threads.
class ProblemTable {
public:
    ProblemTable();
    ~ProblemTable();
    ProblemTable(ProblemTable&&) noexcept;
    ProblemTable& operator=(ProblemTable&&) noexcept;

    // Asked between pieces of work; when it returns false the build gives up and answers nothing.
    using StillWanted = std::function<bool()>;
    // Nothing when given up, or for a start without a peg. What a thread of the build throws
    // (std::bad_alloc, or what stillWanted throws) is thrown here once every thread has ended.
    static std::optional<ProblemTable> build(Pegs start, Goal goal, int threads = 2, const StillWanted& stillWanted = {});

    // A table read back from its file, or nothing with the reason in `error` when the file is
    // missing, of another start or goal, cut short, too long or damaged. Never throws.
    static std::optional<ProblemTable> read(const std::filesystem::path& file, Pegs start, Goal goal, std::string& error);
    // Replaces the file with the table whole.
    bool write(const std::filesystem::path& file, std::string& error) const;

    Pegs start() const { return start_; }
    Goal goal() const { return goal_; }
    // The value of a position the start reaches; nothing for any other.
    std::optional<ProblemValue> find(Pegs p) const;

    std::uint64_t size() const;
    std::size_t memoryBytes() const;

private:
    struct Level;
    Pegs key(Pegs p) const;
    // Points the levels into words_ and counts their bits; false when the words do not fit.
    bool attach(std::string& error);

    Pegs start_ = 0;
    Goal goal_;
    int class_ = 0;
    std::vector<int> symmetries_;      // those that keep the start and the goal's hole in place
    std::vector<std::uint64_t> words_;  // the file: head, each level's bits and values, checksum
    std::vector<Level> levels_;
};

}  // namespace brix::analysis
