// SPDX-License-Identifier: GPL-3.0-or-later
// The player's figures over the journal's games: counts, pegs left, runs of one-peg finishes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "journal/game_record.h"

namespace brix::journal {

// What the figures and the list of games need of a game, without its line.
struct GameSummary {
    std::int64_t id = 0;  // the journal's key for the game
    std::int64_t started = 0;
    BoardKind board;
    int pegsLeft = kHoleCount - 1;
    std::optional<Hole> lastPeg;
    Outcome outcome = Outcome::Playing;
    bool record = false;
    bool helped = false;  // a hint was taken or a solution shown

    bool finished() const { return outcome == Outcome::Finished; }
    // One peg in D4 at the finish.
    bool perfect() const { return finished() && pegsLeft == 1 && lastPeg == centreHole(); }
    bool onePegElsewhere() const { return finished() && pegsLeft == 1 && !perfect(); }
};

GameSummary summaryOf(const GameRecord& game, std::int64_t id);

struct Tally {
    int played = 0;
    int finished = 0;
    int perfect = 0;          // one peg in D4
    int onePegElsewhere = 0;  // one peg, not in D4
    friend bool operator==(const Tally&, const Tally&) = default;
};

inline constexpr std::size_t kRecentGames = 50;

struct Statistics {
    Tally all;
    Tally unaided;  // the games without a hint or a shown solution
    std::optional<double> averagePegsLeft;  // over the finished games
    std::optional<int> bestPegsLeft;
    // The most finished games in a row that ended with one peg; games left unfinished
    // between them neither extend nor break a run.
    int longestOnePegRun = 0;
    std::array<int, kHoleCount> finishesByPegs{};  // [n]: finished games with n pegs left
    std::vector<int> recentPegsLeft;  // the last finished games' pegs left, oldest first
};

// `games` oldest first. With a board given, only that board's games count.
Statistics computeStatistics(std::span<const GameSummary> games, const std::optional<BoardKind>& only = std::nullopt,
                             std::size_t recent = kRecentGames);

// The figures as lines of text, as brix-analyze prints them.
std::string statisticsText(const Statistics& s);

}  // namespace brix::journal
