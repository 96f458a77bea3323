// SPDX-License-Identifier: GPL-3.0-or-later
// Games written as a player would write them, for the tests that read games and the tool that takes them.
#pragma once

#include "analysis/position_text.h"
#include "rules/board.h"

namespace brix::testing {

// The Plus, played two jumps: its first jump is no jump of the standard start.
inline constexpr const char* kPlusGame =
    "Start:\n"
    "  ...\n"
    "  .o.\n"
    "...o...\n"
    ".ooooo.\n"
    "...o...\n"
    "  .o.\n"
    "  ...\n"
    "Goal: one peg in D4\n"
    "   1. C4-A2\n"
    "   2. E4-C4\n";

inline Pegs plusStart() { return analysis::parsePosition("  .../  .o./...o.../.ooooo./...o.../  .o./  ...").position; }

// A game of the standard start that takes one jump twice, refused at its second line.
struct BadGameExample {
    const char* text;
    const char* error;  // how the reason begins
};
inline constexpr BadGameExample kJumpTakenTwice = {"1. D2-D4\n2. D2-D4\n", "line 2: D2-D4 is not possible after the jumps before it"};

}  // namespace brix::testing
