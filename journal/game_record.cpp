// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a journal game derives from its line, and the stored names of its outcomes.
#include "journal/game_record.h"

#include <chrono>

#include "analysis/bitboard.h"

namespace brix::journal {

std::string_view outcomeKey(Outcome o) {
    switch (o) {
        case Outcome::Playing: return "playing";
        case Outcome::Abandoned: return "abandoned";
        case Outcome::Finished: break;
    }
    // Reached for Finished and for any value outside the three, so every Outcome gets a stored
    // key.
    return "finished";
}

// Inverts outcomeKey by trying each outcome in turn; an unknown stored key gives nullopt rather
// than a default.
std::optional<Outcome> outcomeFromKey(std::string_view key) {
    for (Outcome o : {Outcome::Playing, Outcome::Abandoned, Outcome::Finished})
        if (outcomeKey(o) == key) return o;
    return std::nullopt;
}

// Playing and Abandoned both read "Unfinished", and record counts only for a finished game.
std::string_view outcomeWord(Outcome o, bool record) {
    if (o != Outcome::Finished) return "Unfinished";
    return record ? "Record" : "Finished";
}

std::string boardLabel(const BoardKind& board) { return board.skin ? board.skinName : std::string("Clean"); }

// Follows from the line's length alone: the start fills every hole but one, and each jump removes
// one peg. The jumps themselves are not checked.
int GameRecord::pegsLeft() const { return kHoleCount - 1 - static_cast<int>(line.size()); }

std::optional<Hole> GameRecord::lastPeg() const {
    if (pegsLeft() != 1) return std::nullopt;
    analysis::Pegs p = brix::startingPegs();
    // Only the ids' range is checked, not canJump. An id out of range means no last peg.
    for (int id : line) {
        if (id < 0 || id >= kMoveCount) return std::nullopt;
        p = analysis::afterJump(p, id);
    }
    // Compares the pegs with each single-hole bit, so a hole is found only when exactly one peg
    // stands.
    for (Hole h = 0; h < kHoleCount; ++h)
        if (p == analysis::holeBit(h)) return h;
    return std::nullopt;
}

// An empty line is playable. The first jump that is out of range or not possible where it stands
// makes the whole line unplayable.
bool lineIsPlayable(const std::vector<int>& line) {
    analysis::Pegs p = brix::startingPegs();
    for (int id : line) {
        if (id < 0 || id >= kMoveCount || !analysis::canJump(p, id)) return false;
        p = analysis::afterJump(p, id);
    }
    return true;
}

std::int64_t nowMs() {
    using namespace std::chrono;
    // Wall-clock time, on the same scale as started and ended. It can step back if the system
    // clock is set back.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace brix::journal
