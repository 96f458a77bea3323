// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one game's record as the board reports its changes.
#include "journal/game_recorder.h"

#include <algorithm>

#include "analysis/bitboard.h"

namespace brix::journal {

GameRecorder::GameRecorder(Journal& journal, BoardKind board) : journal_(journal), handle_(journal.newGame()) {
    game_.board = std::move(board);
    game_.started = nowMs();
}

GameRecorder::GameRecorder(Journal& journal, std::int64_t id, GameRecord game)
    : journal_(journal), handle_(journal.continueGame(id, game.line, game.ended)), game_(std::move(game)) {
    game_.outcome = Outcome::Playing;
    changed();
}

void GameRecorder::changed() {
    game_.ended = nowMs();
    journal_.record(handle_, game_);
}

void GameRecorder::lineChanged(const std::vector<int>& line) {
    if (line == game_.line || game_.outcome == Outcome::Finished) return;
    const bool extends = line.size() > game_.line.size() && std::equal(game_.line.begin(), game_.line.end(), line.begin());
    if (!extends) ++game_.undos;
    game_.line = line;
    changed();
}

void GameRecorder::hintShown() {
    if (game_.outcome == Outcome::Finished) return;
    ++game_.hints;
    changed();
}

void GameRecorder::solutionShown() {
    if (game_.solutionShown || game_.outcome == Outcome::Finished) return;
    game_.solutionShown = true;
    changed();
}

void GameRecorder::finished(bool record) {
    game_.outcome = Outcome::Finished;
    game_.record = record;
    changed();
}

void GameRecorder::closed() {
    if (game_.outcome == Outcome::Finished) return;
    // A board closed with no jump left was finished, whichever way it went (its game end,
    // or its close box in the moment before the game end came).
    analysis::Bits p = analysis::standardStart();
    for (int id : game_.line) p = analysis::applyJump(p, id);
    game_.outcome = analysis::possibleJumps(p).empty() ? Outcome::Finished : Outcome::Abandoned;
    changed();
}

}  // namespace brix::journal
