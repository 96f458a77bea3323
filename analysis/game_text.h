// SPDX-License-Identifier: GPL-3.0-or-later
// Games as text: the numbered jumps, one per line, as the solver prints a line, after the game's start and goal when it has its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/bitboard.h"
#include "analysis/goal.h"

namespace brix::analysis {

struct ParsedGame {
    bool ok = false;
    Pegs start = 0;            // the position before the first jump
    std::optional<Goal> goal;  // the goal the text names; none when it names none
    std::vector<int> jumps;    // move ids, first to last
    Pegs position = 0;         // after the last jump
    std::string error;         // why the text is no game, when it is not
};

// One jump per line, each "N. FROM-TO" (the number and its dot may be left out); every jump
// must be possible where it stands. Blank lines and spaces around a line are ignored. Before the
// first jump the text may give the game's start and its goal:
//   Start:             a line of its own, then the 7 rows of a board picture (as
//                      positionPicture writes it: the rows keep their leading spaces);
//   Start: POSITION    or the position on the same line, one space after the colon, as a
//                      33-character line or a picture on one line with '/' between the rows;
//   Goal: GOAL         "one peg in D4", "one peg anywhere", or just "D4" or "anywhere".
// Without a start the game begins at the standard start, and a text without any jump is no
// game; with one, a text of no jumps is the game before its first jump.
ParsedGame parseGame(std::string_view text);

// Whether the text begins as a game with its own start or goal does.
bool beginsWithStartOrGoal(std::string_view text);

// The numbered list that parseGame reads back: "   1. D2-D4", one line per jump.
std::string gameText(const std::vector<int>& jumps);
// The same, after "Start:" with the start's picture and "Goal: one peg in D4": a game that does
// not begin at the standard start, or plays for a goal of its own, reads back only with them.
std::string gameText(Pegs start, Goal goal, const std::vector<int>& jumps);

}  // namespace brix::analysis
