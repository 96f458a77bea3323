// SPDX-License-Identifier: GPL-3.0-or-later
// Counts, averages and runs over the journal's games, and their text form.
#include "journal/statistics.h"

#include <algorithm>
#include <cstdio>

namespace brix::journal {

// Copies the fields the figures read, taking pegs left, the last peg's hole and whether help was
// had from the record's own methods rather than from stored fields.
GameSummary summaryOf(const GameRecord& game, std::int64_t id) {
    GameSummary s;
    s.id = id;
    s.started = game.started;
    s.board = game.board;
    s.pegsLeft = game.pegsLeft();
    s.lastPeg = game.lastPeg();
    s.outcome = game.outcome;
    s.record = game.record;
    s.helped = game.helped();
    return s;
}

namespace {

void count(Tally& t, const GameSummary& g) {
    ++t.played;
    // Every game counts as played; only finished games reach the other counts, and a one-peg
    // finish lands in exactly one of perfect or onePegElsewhere.
    if (!g.finished()) return;
    ++t.finished;
    if (g.perfect()) ++t.perfect;
    if (g.onePegElsewhere()) ++t.onePegElsewhere;
}

}  // namespace

Statistics computeStatistics(std::span<const GameSummary> games, const std::optional<BoardKind>& only,
                             std::size_t recent) {
    Statistics s;
    long long pegSum = 0;
    int run = 0;
    std::vector<int> finishedPegs;
    for (const GameSummary& g : games) {
        if (only && !(g.board == *only)) continue;
        count(s.all, g);
        if (!g.helped) count(s.unaided, g);
        // Unfinished games stop here, before `run` is touched, so they neither extend nor break a
        // run.
        if (!g.finished()) continue;
        pegSum += g.pegsLeft;
        // The first finished game seeds the minimum with its own value.
        s.bestPegsLeft = std::min(s.bestPegsLeft.value_or(g.pegsLeft), g.pegsLeft);
        if (g.pegsLeft >= 0 && g.pegsLeft < kHoleCount) ++s.finishesByPegs[static_cast<std::size_t>(g.pegsLeft)];
        // Finished games leaving 1, 1, 3, 1 pegs give runs 1, 2, 0, 1, so the longest is 2.
        run = g.pegsLeft == 1 ? run + 1 : 0;
        s.longestOnePegRun = std::max(s.longestOnePegRun, run);
        finishedPegs.push_back(g.pegsLeft);
    }
    // Averages over every finished game that passed the board filter, helped or not: finishes with
    // 1 and 3 pegs give 2.00.
    if (s.all.finished > 0) s.averagePegsLeft = static_cast<double>(pegSum) / s.all.finished;
    // With 60 finishes and `recent` at 50, `from` is 10 and the last 50 are kept; with 30
    // finishes, all are kept.
    const std::size_t from = finishedPegs.size() > recent ? finishedPegs.size() - recent : 0;
    s.recentPegsLeft.assign(finishedPegs.begin() + static_cast<std::ptrdiff_t>(from), finishedPegs.end());
    return s;
}

std::string statisticsText(const Statistics& s) {
    auto line = [](const char* label, int all, int unaided) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%-26s %8d %16d\n", label, all, unaided);
        return std::string(buffer);
    };
    std::string out;
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%-26s %8s %16s\n", "", "All", "Without help");
    out += buffer;
    out += line("Games played", s.all.played, s.unaided.played);
    out += line("Games finished", s.all.finished, s.unaided.finished);
    out += line("One peg in D4 (perfect)", s.all.perfect, s.unaided.perfect);
    out += line("One peg elsewhere", s.all.onePegElsewhere, s.unaided.onePegElsewhere);
    out += '\n';
    // An average exists only when some game finished, and then so does the best, so dereferencing
    // it is sound.
    if (s.averagePegsLeft) {
        std::snprintf(buffer, sizeof buffer, "Average pegs left: %.2f\n", *s.averagePegsLeft);
        out += buffer;
        out += "Best pegs left: " + std::to_string(*s.bestPegsLeft) + "\n";
    } else {
        out += "Average pegs left: none finished yet\nBest pegs left: none finished yet\n";
    }
    out += "Longest run of one-peg finishes: " + std::to_string(s.longestOnePegRun) + "\n";
    if (s.all.finished > 0) {
        out += "\nFinished games by pegs left:\n";
        for (std::size_t n = 0; n < s.finishesByPegs.size(); ++n) {
            if (s.finishesByPegs[n] == 0) continue;
            // "peg " carries a trailing space so the counts line up with the "pegs" rows.
            std::snprintf(buffer, sizeof buffer, "%4zu %s %8d\n", n, n == 1 ? "peg " : "pegs", s.finishesByPegs[n]);
            out += buffer;
        }
    }
    return out;
}

}  // namespace brix::journal
