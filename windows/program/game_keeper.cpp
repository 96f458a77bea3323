// SPDX-License-Identifier: GPL-3.0-or-later
// Hands each board's game notices to the journal game that board holds.
#include "windows/program/game_keeper.h"

#include "windows/board/board_window.h"

namespace brix {

GameKeeper::GameKeeper(std::function<journal::Journal*()> journal) : journal_(std::move(journal)) {}

void GameKeeper::follow(BoardWindow& board) {
    // The connection has the board as its context, so it ends when the board is destroyed; the
    // lambda keeps the board's address to find its entry in games_.
    QObject::connect(&board, &BoardWindow::gameChanged, &board,
                     [this, b = &board](const analysis::GameChange& change) { changed(*b, change); });
}

void GameKeeper::beginGame(BoardWindow& board, journal::BoardKind kind) {
    BoardGame& game = games_[&board];
    // Resetting the entry drops any recorder the board held, so an earlier game on it gets no
    // further notices.
    game = BoardGame{};
    game.kind = std::move(kind);
    // Without a journal the entry has no recorder; changed() tries again once a notice says the
    // board's own game began.
    if (journal::Journal* j = journal_()) game.recorder = std::make_unique<journal::GameRecorder>(*j, game.kind);
}

void GameKeeper::replayGame(BoardWindow& board, const journal::GameRecord& game) {
    board.replayGame(game.line);
    BoardGame& entry = games_[&board];
    // No recorder: stepping along the replayed line records nothing, until a notice with
    // ownGameBegan makes one of the game's kind.
    entry = BoardGame{};
    entry.kind = game.board;
}

void GameKeeper::continueGame(BoardWindow& board, std::int64_t id, const journal::GameRecord& game) {
    board.continueGame(game.line, {game.undos, game.hints, game.solutionShown});
    BoardGame& entry = games_[&board];
    entry = BoardGame{};
    entry.kind = game.board;
    // Built from the past game's id and record, so notices go on to that journal game, not a new
    // one.
    if (journal::Journal* j = journal_()) entry.recorder = std::make_unique<journal::GameRecorder>(*j, id, game);
}

void GameKeeper::setAside(BoardWindow& board) {
    const auto it = games_.find(&board);
    if (it == games_.end()) return;
    // The recorder hears a Closed notice from the board's session before the entry goes.
    if (it->second.recorder) it->second.recorder->changed(board.session().notice(analysis::ChangeKind::Closed));
    games_.erase(it);
}

bool GameKeeper::holds(const BoardWindow& board, std::int64_t id) const {
    const auto it = games_.find(&board);
    if (it == games_.end() || !it->second.recorder) return false;
    journal::Journal* j = journal_();
    // The recorder's handle is turned into the journal's id to compare with `id`.
    return j && j->idOf(it->second.recorder->handle()) == id;
}

void GameKeeper::changed(const BoardWindow& board, const analysis::GameChange& change) {
    const auto it = games_.find(&board);
    // A board never begun, or already set aside, is ignored.
    if (it == games_.end()) return;
    BoardGame& game = it->second;
    if (!game.recorder && change.ownGameBegan) {
        if (journal::Journal* j = journal_()) game.recorder = std::make_unique<journal::GameRecorder>(*j, game.kind);
    }
    if (game.recorder) game.recorder->changed(change);
    // However the board goes, its game is kept as it stands: finished, or left to be played on.
    if (change.kind == analysis::ChangeKind::Closed) games_.erase(it);
}

}  // namespace brix
