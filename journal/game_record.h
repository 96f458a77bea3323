// SPDX-License-Identifier: GPL-3.0-or-later
// One game as the journal keeps it: when, on which board, the line of jumps, the help used and how it ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/board.h"

namespace brix::journal {

// A game is in play while a board shows it (or when the program died under it), abandoned
// when its board closed with jumps still possible, finished when no jump was left.
enum class Outcome : std::uint8_t { Playing, Abandoned, Finished };

std::string_view outcomeKey(Outcome o);  // "playing", "abandoned", "finished", as stored
std::optional<Outcome> outcomeFromKey(std::string_view key);
// The word the list of games and its CSV show: "Unfinished", "Finished", or "Record" for a
// finish that set a new best score.
std::string_view outcomeWord(Outcome o, bool record);

// The clean board, or a skin board with the skin's name.
struct BoardKind {
    bool skin = false;
    std::string skinName;  // empty for the clean board
    friend bool operator==(const BoardKind&, const BoardKind&) = default;
};

inline BoardKind cleanBoard() { return {}; }
inline BoardKind skinBoard(std::string name) { return {true, std::move(name)}; }
// "Clean", or the skin's name.
std::string boardLabel(const BoardKind& board);

struct GameRecord {
    std::int64_t started = 0;  // milliseconds since 1970-01-01 UTC
    std::int64_t ended = 0;    // the last change; 0 before the first
    BoardKind board;
    std::vector<int> line;     // the jumps on the board, first to last (move ids)
    int undos = 0;
    int hints = 0;
    bool solutionShown = false;
    Outcome outcome = Outcome::Playing;
    bool record = false;       // the game end wrote a new best score

    // Figures that follow from the line: every jump takes one peg off the starting 32.
    int pegsLeft() const;
    // The hole of the one peg left, when one is left.
    std::optional<Hole> lastPeg() const;
    bool helped() const { return hints > 0 || solutionShown; }
};

// The line's jumps must each be possible where they stand, from the standard start.
bool lineIsPlayable(const std::vector<int>& line);

// Milliseconds since 1970-01-01 UTC, now.
std::int64_t nowMs();

}  // namespace brix::journal
