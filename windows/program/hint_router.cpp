// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the coach's engine for a board's hint and shows the answer on that board, bringing the coach up when it has more to say.
#include "windows/program/hint_router.h"

#include "windows/board/board_window.h"
#include "windows/coach/coach_engine.h"
#include "windows/coach/coach_window.h"
#include "windows/program/forms.h"

namespace brix {

void HintRouter::ask(BoardWindow& board) {
    asker_ = &board;
    position_ = board.game().pegs();
    goal_ = board.goal();
    forms_.coachEngine().askHint(position_, goal_);
}

void HintRouter::answered(std::uint64_t position, const std::optional<analysis::CoachHint>& hint,
                          const std::optional<analysis::Goal>& goal) {
    BoardWindow* board = asker_.data();
    if (!board || position != position_ || position != board->game().pegs()) return;
    if (goal != goal_ || goal != board->goal()) return;  // asked for another goal
    asker_ = nullptr;
    // A hint shown is help the board's game has had; its session counts it.
    if (hint) board->showHint(hint->jump);
    // The coach says more about the hint; it is brought up only when that matters.
    const bool worthSaying = hint && hint->keeps == analysis::CoachHint::Keeps::Fewest;
    if (!forms_.coachIfMade() && !worthSaying) return;
    CoachWindow& c = forms_.coach();
    if (c.board() != board) return;
    if (c.hintShown(hint) && !c.isVisible()) forms_.showCoachBesideBoard();
}

}  // namespace brix
