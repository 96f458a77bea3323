// SPDX-License-Identifier: GPL-3.0-or-later
// Follows one game on a board and hands each change to the journal: the line, the help taken, how it ended.
#pragma once

#include <cstdint>
#include <vector>

#include "journal/journal.h"

namespace brix::journal {

// A board tells it what happened; it keeps the game's record and hands the whole record to the
// journal after every change (the journal writes it on its own thread). An undo is any step
// that takes jumps back: Ctrl+Z, a restart, a click back in the coach's list.
class GameRecorder {
public:
    // A new game on this board, started now.
    GameRecorder(Journal& journal, BoardKind board);
    // A game from the journal, played on from where it stood.
    GameRecorder(Journal& journal, std::int64_t id, GameRecord game);
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // The jumps on the board now, after a jump, an undo, a redo or a restart.
    void lineChanged(const std::vector<int>& line);
    void hintShown();
    void solutionShown();
    // No jump is left; `record` when the game end wrote a new best score.
    void finished(bool record);
    // The board closed: a game with jumps left is abandoned, and can be continued; one
    // without is finished.
    void closed();

    const GameRecord& game() const { return game_; }
    Journal::Handle handle() const { return handle_; }

private:
    void changed();

    Journal& journal_;
    Journal::Handle handle_;
    GameRecord game_;
};

}  // namespace brix::journal
