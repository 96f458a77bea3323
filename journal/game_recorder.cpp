// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one game's record as the board's session tells its changes.
#include "journal/game_recorder.h"

namespace brix::journal {

GameRecorder::GameRecorder(Journal& journal, BoardKind board) : journal_(journal), handle_(journal.newGame()) {
    game_.board = std::move(board);
    game_.started = nowMs();
}

GameRecorder::GameRecorder(Journal& journal, std::int64_t id, GameRecord game)
    : journal_(journal), handle_(journal.continueGame(id, game.line, game.ended)), game_(std::move(game)) {
    game_.outcome = Outcome::Playing;
    write();
}

void GameRecorder::write() {
    game_.ended = nowMs();
    journal_.record(handle_, game_);
}

void GameRecorder::changed(const analysis::GameChange& change) {
    if (game_.outcome == Outcome::Finished) return;
    switch (change.kind) {
        case analysis::ChangeKind::Began:
        case analysis::ChangeKind::LineSet: return;  // nothing the record holds has changed
        case analysis::ChangeKind::Ended:
            game_.outcome = Outcome::Finished;
            game_.record = change.record;
            break;
        case analysis::ChangeKind::Closed:
            // A board closed with no jump left was finished, whichever way it went (its game
            // end, or its close box in the moment before the game end came).
            game_.outcome = change.end == analysis::GameEnd::Left ? Outcome::Abandoned : Outcome::Finished;
            break;
        default: break;
    }
    game_.line = change.line;
    game_.undos = change.help.undos;
    game_.hints = change.help.hints;
    game_.solutionShown = change.help.solutionShown;
    write();
}

}  // namespace brix::journal
