// SPDX-License-Identifier: GPL-3.0-or-later
// Runs each change of a board's game through its model and tells one notice of what it was and where the game stands.
#include "analysis/game_session.h"

#include <algorithm>

namespace brix::analysis {

// Only the hint, solution, end and close notices leave the board where it was. The default case
// makes every other kind count as a move: Began, Played, Undone, Redone, Restarted, WentBack,
// WentForward and LineSet. For those kinds, tell() checks a replay against its line and clears the
// told end.
bool movesThePosition(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::HintShown:
        case ChangeKind::SolutionShown:
        case ChangeKind::Ended:
        case ChangeKind::Closed: return false;
        default: return true;
    }
}

// Resets what belongs to one game but leaves the model alone. Each begin method then writes its
// own position and sends Began. A kept problem is kept only for the Problem origin, which
// overwrites it at once. The help is cleared here, so beginContinued has to set its help
// afterwards.
void GameSession::begin(GameOrigin origin) {
    origin_ = origin;
    if (origin != GameOrigin::Problem) problem_.reset();
    replayLine_.clear();
    help_ = {};
    record_ = ended_ = closed_ = endTold_ = false;
}

void GameSession::beginNew() {
    begin(GameOrigin::New);
    game_.writeStartingLayout();
    tell(ChangeKind::Began);
}

// The line is kept twice: as the redo line the player steps along, and in replayLine_, against
// which tell() checks each later line.
void GameSession::beginReplay(const std::vector<int>& line) {
    begin(GameOrigin::Replayed);
    replayLine_ = line;
    game_.writeStartingLayout();
    game_.setRedoLine(line);
    tell(ChangeKind::Began);
}

void GameSession::beginContinued(const std::vector<int>& line, const HelpUsed& help) {
    begin(GameOrigin::Continued);
    help_ = help;
    game_.writeStartingLayout();
    game_.setRedoLine(line);
    // Plays the whole kept line through the history, so undo can step back jump by jump. Only
    // Began is told, not WentForward.
    game_.goTo(line.size());
    tell(ChangeKind::Began);
}

void GameSession::beginProblem(const Problem& problem) {
    begin(GameOrigin::Problem);
    problem_ = problem;
    game_.startFrom(problem.start);
    tell(ChangeKind::Began);
}

// The origin, problem and help stay as they were; only the position and its history are new.
void GameSession::startFrom(Pegs pegs) {
    game_.startFrom(pegs);
    tell(ChangeKind::Began);
}

std::optional<int> GameSession::click(Hole hole) {
    const std::optional<int> jump = game_.click(hole);
    if (jump) tell(ChangeKind::Played);
    return jump;
}

bool GameSession::undo() {
    if (!game_.undo()) return false;
    tell(ChangeKind::Undone, true);
    return true;
}

bool GameSession::redo() {
    // A failed redo may still drop the redo line. Its length is noted first so that case can still
    // send a LineSet notice.
    const std::size_t kept = game_.history().redoLine().size();
    if (game_.redo()) {
        tell(ChangeKind::Redone);
        return true;
    }
    // A kept jump that no longer fits drops the redo line.
    if (game_.history().redoLine().size() != kept) tell(ChangeKind::LineSet);
    return false;
}

bool GameSession::restart() {
    const std::size_t before = line().size();
    if (!game_.restart()) return false;
    // The change counts as an undo only when the line really got shorter.
    tell(ChangeKind::Restarted, line().size() < before);
    return true;
}

bool GameSession::goTo(std::size_t jumps) {
    const std::size_t before = line().size();
    const std::size_t kept = game_.history().redoLine().size();
    if (game_.goTo(jumps)) {
        // The direction comes from the line's length. From 5 jumps, goTo(2) leaves 2 jumps: that
        // is WentBack, and one undo. goTo(7) along kept jumps is WentForward, with no undo.
        const bool back = line().size() < before;
        tell(back ? ChangeKind::WentBack : ChangeKind::WentForward, back);
        return true;
    }
    if (game_.history().redoLine().size() != kept) tell(ChangeKind::LineSet);
    return false;
}

void GameSession::setRedoLine(const std::vector<int>& line) {
    game_.setRedoLine(line);
    tell(ChangeKind::LineSet);
}

bool GameSession::showHint(int moveId) {
    if (!game_.showHint(moveId)) return false;
    ++help_.hints;
    tell(ChangeKind::HintShown);
    return true;
}

void GameSession::noteSolutionShown() {
    // A second call changes nothing and sends no notice, so the solution counts at most once per
    // game.
    if (help_.solutionShown) return;
    help_.solutionShown = true;
    tell(ChangeKind::SolutionShown);
}

void GameSession::finish(bool record) {
    ended_ = true;
    record_ = record;
    tell(ChangeKind::Ended);
}

void GameSession::close() {
    closed_ = true;
    tell(ChangeKind::Closed);
}

std::optional<Goal> GameSession::goal() const {
    if (!problem_) return std::nullopt;
    return problem_->goal;
}

// The order of checks matters. A finished standard game stays Finished. A jump left means Playing,
// or Left once the board is closed. With no jump left, a problem is Solved or Stuck by its goal,
// and the standard game is Finished even before finish() has run.
GameEnd GameSession::end() const {
    if (ended_) return GameEnd::Finished;
    if (jumpLeft()) return closed_ ? GameEnd::Left : GameEnd::Playing;
    if (problem_) return problem_->goal.reachedBy(game_.pegs()) ? GameEnd::Solved : GameEnd::Stuck;
    return GameEnd::Finished;
}

std::optional<GameEnd> GameSession::endToTell() {
    // endTold_ is cleared by tell() on every change that moves the position, so each new position
    // can tell its end once.
    if (origin_ == GameOrigin::Replayed || endTold_) return std::nullopt;
    const GameEnd e = end();
    if (e == GameEnd::Playing) return std::nullopt;
    endTold_ = true;
    return e;
}

void GameSession::tell(ChangeKind kind, bool tookBack) {
    bool ownGameBegan = false;
    if (origin_ == GameOrigin::Replayed && movesThePosition(kind)) {
        const std::vector<int>& done = line();
        // The game stays on the replay while the jumps played are a prefix of the kept line. With
        // a line of 3, 7, 9: undoing to 3 stays on it, but playing 4 first leaves it.
        const bool onLine =
            done.size() <= replayLine_.size() && std::equal(done.begin(), done.end(), replayLine_.begin());
        if (!onLine) {
            // From here on it is the player's own game, with none of the help the replay had.
            origin_ = GameOrigin::New;
            replayLine_.clear();
            help_ = {};
            ownGameBegan = true;
        }
    }
    if (tookBack) ++help_.undos;
    if (movesThePosition(kind)) endTold_ = false;
    // The session's own state is kept up to date even when no listener is set.
    if (!listener_) return;
    GameChange change = notice(kind);
    change.ownGameBegan = ownGameBegan;
    listener_(change);
}

GameChange GameSession::notice(ChangeKind kind) const {
    GameChange change;
    change.kind = kind;
    change.origin = origin_;
    change.line = line();
    change.jumpLeft = jumpLeft();
    change.end = end();
    // Matters when a Closed notice is built before close() has set closed_, since end() alone
    // would still say Playing then.
    if (kind == ChangeKind::Closed && change.end == GameEnd::Playing) change.end = GameEnd::Left;
    change.help = help_;
    change.record = record_;
    return change;
}

}  // namespace brix::analysis
