// SPDX-License-Identifier: GPL-3.0-or-later
// The click, the scan, the count, the history and the hint, each telling the observer what it changed.
#include "rules/game.h"

namespace brix {

GameModel GameModel::starting() {
    GameModel game;
    game.load();
    game.writeStartingLayout();
    return game;
}

void GameModel::setCellState(Hole h, CellState s) {
    holes_.at(static_cast<std::size_t>(h)) = s;
    if (observer_) observer_->holeWritten(h, s);
}

Pegs GameModel::pegs() const {
    Pegs p = 0;
    for (Hole h = 0; h < kHoleCount; ++h)
        if (is(h, CellState::Peg) || is(h, CellState::Selected)) p |= holeBit(h);
    return p;
}

bool GameModel::anyJump() const {
    const Pegs p = pegs();
    for (const Move& m : allMoves())
        if (canJump(p, m)) return true;
    return false;
}

std::optional<Hole> GameModel::pickedUp() const {
    if (values_.SelectState != 1) return std::nullopt;
    return holeFromName(values_.SelectedCell);
}

void GameModel::load() {
    values_.HintsOff = 1;
    values_.SelectState = 0;
}

void GameModel::writeStartingLayout() {
    for (Hole h = 0; h < kHoleCount; ++h) setCellState(h, startingState(h));
}

bool GameModel::fits(const Move& m) const {
    return jumpFits(m, [this](Hole h) { return is(h, CellState::Peg); },
                    [this](Hole h) { return is(h, CellState::Empty); });
}

std::optional<int> GameModel::click(Hole x) {
    endHint();  // the peg a hint picked up stays up, so a click on the landing hole jumps
    const std::size_t before = history_.done().size();
    designedClick(x);
    if (history_.done().size() == before) return std::nullopt;
    tell(HistoryChange::Played);
    return history_.done().back();
}

void GameModel::designedClick(Hole x) {
    // Each step sees what the previous one left; SelectState 2 marks that this click has
    // acted, so a peg that just landed is not picked up and a peg just put back stays down.
    if (is(x, CellState::Empty) && values_.SelectState == 1) {
        for (int id : movesInto(x)) {
            const Move& m = allMoves()[static_cast<std::size_t>(id)];
            if (is(m.over, CellState::Peg) && values_.SelectedCell == holeName(m.from)) {
                setCellState(m.from, CellState::Empty);
                setCellState(m.over, CellState::Empty);
                setCellState(x, CellState::Peg);
                values_.SelectState = 2;
                history_.played(id);
            }
        }
    }
    if (is(x, CellState::Selected) && values_.SelectState == 1) {
        setCellState(x, CellState::Peg);
        values_.SelectState = 2;
    }
    if (is(x, CellState::Peg) && values_.SelectState == 0) {
        setCellState(x, CellState::Selected);
        values_.SelectState = 1;
        values_.SelectedCell = std::string(holeName(x));
    }
    if (values_.SelectState == 2) values_.SelectState = 0;
}

bool GameModel::scanTick() {
    values_.MovesFound = 0;
    // A picked-up peg is not a Peg, so no jump from it or over it counts while it is up.
    for (int id : scanOrder()) {
        const bool possible = fits(allMoves()[static_cast<std::size_t>(id)]);
        scanned_[static_cast<std::size_t>(id)] = possible;
        if (possible) ++values_.MovesFound;
    }
    if (values_.HintsOff == 1) scanned_.fill(false);
    showArrows();
    return values_.MovesFound == 0 && values_.SelectState == 0;
}

void GameModel::toggleHints() {
    endHint();
    if (values_.HintsOff == 0) {
        values_.HintsOff = 1;  // the next tick hides them
        return;
    }
    values_.HintsOff = 0;
    scanned_.fill(false);  // the next tick shows the possible ones
    showArrows();
}

int GameModel::CountPegs() const {
    int count = 0;
    for (Hole h = 0; h < kHoleCount; ++h)
        if (is(h, CellState::Peg) || is(h, CellState::Selected)) ++count;
    return count;
}

void GameModel::countTick() { setCountText(std::to_string(CountPegs())); }

void GameModel::setCountText(std::string_view text) {
    if (text == countText_) return;
    countText_ = std::string(text);
    if (observer_) observer_->countWritten(countText_);
}

void GameModel::showArrows() {
    for (const Move& m : allMoves()) {
        const auto id = static_cast<std::size_t>(moveId(m.array, m.index));
        const bool wanted = hint_ ? static_cast<std::size_t>(*hint_) == id : scanned_[id];
        if (shown_[id] == wanted) continue;
        shown_[id] = wanted;
        if (observer_) observer_->arrowChanged(m.array, m.index, wanted);
    }
}

void GameModel::tell(HistoryChange change) {
    if (observer_) observer_->historyChanged(change);
}

bool GameModel::putDown() {
    const std::optional<Hole> hole = pickedUp();
    if (values_.SelectState != 1) return false;
    values_.SelectState = 0;
    if (!hole || !is(*hole, CellState::Selected)) return false;
    setCellState(*hole, CellState::Peg);
    return true;
}

// The three holes of a jump as they stand after it, or before it when it is taken back,
// written landing hole first.
void GameModel::place(const Move& m, bool played) {
    const CellState gone = played ? CellState::Empty : CellState::Peg;
    setCellState(m.to, played ? CellState::Peg : CellState::Empty);
    setCellState(m.over, gone);
    setCellState(m.from, gone);
}

bool GameModel::undoOne() {
    const std::optional<int> id = history_.lastPlayed();
    if (!id) return false;
    place(allMoves()[static_cast<std::size_t>(*id)], false);
    history_.undone();
    return true;
}

bool GameModel::redoOne() {
    const std::optional<int> id = history_.nextRedo();
    if (!id) return false;
    const Move& m = allMoves()[static_cast<std::size_t>(*id)];
    // A kept jump always fits the board it was taken back from; a line set from outside may not.
    if (!fits(m)) {
        history_.setRedoLine({});
        tell(HistoryChange::LineSet);
        return false;
    }
    place(m, true);
    history_.redone();
    return true;
}

bool GameModel::undo() {
    endHint();
    if (!history_.canUndo()) return false;
    putDown();
    undoOne();
    tell(HistoryChange::Stepped);
    return true;
}

bool GameModel::redo() {
    endHint();
    if (!history_.canRedo()) return false;
    putDown();
    if (!redoOne()) return false;
    tell(HistoryChange::Stepped);
    return true;
}

bool GameModel::restart() {
    endHint();
    bool changed = putDown();
    while (undoOne()) changed = true;
    if (changed) tell(HistoryChange::Stepped);
    return changed;
}

bool GameModel::goTo(std::size_t jumps) {
    endHint();
    if (jumps > history_.done().size() + history_.redoLine().size()) return false;
    bool changed = putDown();
    while (history_.done().size() > jumps && undoOne()) changed = true;
    while (history_.done().size() < jumps && redoOne()) changed = true;
    if (changed) tell(HistoryChange::Stepped);
    return changed;
}

void GameModel::setRedoLine(const std::vector<int>& line) {
    history_.setRedoLine(line);
    tell(HistoryChange::LineSet);
}

void GameModel::startFrom(Pegs pegs) {
    endHint();
    values_.SelectState = 0;
    for (Hole h = 0; h < kHoleCount; ++h) setCellState(h, (pegs >> h & 1) ? CellState::Peg : CellState::Empty);
    history_.clear();
    tell(HistoryChange::Started);
}

bool GameModel::showHint(int moveId) {
    endHint();
    if (moveId < 0 || moveId >= kMoveCount) return false;
    putDown();  // the hint picks up its own peg
    const Move& m = allMoves()[static_cast<std::size_t>(moveId)];
    if (!fits(m)) return false;
    // Picked up as a click picks it up, so the click on the landing hole is the jump itself.
    designedClick(m.from);
    hint_ = moveId;
    showArrows();
    return true;
}

void GameModel::endHint() {
    if (!hint_) return;
    hint_.reset();
    showArrows();
}

std::pair<std::string, std::string> SplitCount(std::string_view countText) {
    if (countText.size() == 2) return {std::string(1, countText[0]), std::string(1, countText[1])};
    return {"0", std::string(countText.substr(0, 1))};
}

}  // namespace brix
