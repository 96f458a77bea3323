// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's games as CSV: one row per game, the jumps in the form brix-analyze reads.
#pragma once

#include <cstdint>
#include <string>

#include "journal/game_record.h"
#include "journal/statistics.h"

namespace brix::journal {

// The first line, naming the columns, with its CR LF.
std::string csvHeader();
// One game's row with its CR LF. A field holding a comma, a quote or a line break is quoted,
// as RFC 4180 has it: the jumps field is the numbered list, one jump per line.
// With `figures` (the game as the list of games reads it), the pegs left and the last peg's
// hole are the list's, so that the two never tell a game differently.
std::string csvRow(std::int64_t id, const GameRecord& game, const GameSummary* figures = nullptr);

// "2026-12-13T17:05:00+01:00": a time in milliseconds since 1970, to the second, in the local
// zone (the one the Statistics window shows) with its offset from UTC.
std::string isoTime(std::int64_t ms);

}  // namespace brix::journal
