// SPDX-License-Identifier: GPL-3.0-or-later
// Follows one game on a board and hands each change to the journal: the line, the help taken, how it ended.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/game_session.h"
#include "journal/journal.h"

namespace brix::journal {

// Hears the notices of a board's game session and hands the game's whole record to the journal
// after every change that alters it (the journal writes it on its own thread). The notice says
// everything: the line, the help used so far and how the game stands; nothing is worked out here.
class GameRecorder {
public:
    // A new game on this board, started now.
    GameRecorder(Journal& journal, BoardKind board);
    // A game from the journal, played on from where it stood.
    GameRecorder(Journal& journal, std::int64_t id, GameRecord game);
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // The game on the board changed. Once finished, a game stays as it was: its board closing
    // after the game end, or anything after, changes nothing.
    void changed(const analysis::GameChange& change);

    const GameRecord& game() const { return game_; }
    Journal::Handle handle() const { return handle_; }

private:
    void write();

    Journal& journal_;
    Journal::Handle handle_;
    GameRecord game_;
};

}  // namespace brix::journal
