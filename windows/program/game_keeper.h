// SPDX-License-Identifier: GPL-3.0-or-later
// Which journal game each board holds: new games, replayed and continued ones, each board's notices handed to its recorder.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "analysis/game_session.h"
#include "journal/game_recorder.h"

namespace brix {

class BoardWindow;

// Keeps the journal's side of the game on each board. A board's session says what changed;
// the keeper only knows which journal game that board's game is, and hands the notice on.
class GameKeeper {
public:
    // `journal` opens the journal on first use; it gives null when no games are kept.
    explicit GameKeeper(std::function<journal::Journal*()> journal);
    GameKeeper(const GameKeeper&) = delete;
    GameKeeper& operator=(const GameKeeper&) = delete;

    // Hears the board's notices from now on; once per board, when it is made.
    void follow(BoardWindow& board);
    // A new game on the board begins: the journal follows it from its first jump.
    void beginGame(BoardWindow& board, journal::BoardKind kind);
    // A past game on the board, at its start with its line ready for redo: stepping along the
    // line makes no new game, the first jump off it does.
    void replayGame(BoardWindow& board, const journal::GameRecord& game);
    // A past game on the board where it was left, played on as the same game.
    void continueGame(BoardWindow& board, std::int64_t id, const journal::GameRecord& game);
    // The board's game is kept as it stands, and nothing more is recorded until the next one
    // (a problem is no game of the journal's: its games start from the standard start).
    void setAside(BoardWindow& board);
    // Whether the board holds the journal's game `id`.
    bool holds(const BoardWindow& board, std::int64_t id) const;

private:
    // What the journal keeps of the game on one board.
    struct BoardGame {
        journal::BoardKind kind;
        std::unique_ptr<journal::GameRecorder> recorder;  // none for a past game on its line
    };

    void changed(const BoardWindow& board, const analysis::GameChange& change);

    std::function<journal::Journal*()> journal_;
    std::map<const BoardWindow*, BoardGame> games_;
};

}  // namespace brix
