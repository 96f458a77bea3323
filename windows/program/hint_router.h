// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's way from a board's H to the coach's engine, and the engine's answer back to that board and the coach.
#pragma once

#include <QPointer>
#include <cstdint>
#include <optional>

#include "analysis/coach.h"
#include "analysis/goal.h"

namespace brix {

class BoardWindow;
class Forms;

// H works with the coach window never made: the question goes to the engine, and its answer to
// the board that asked if that board still stands where it stood, for the same goal.
class HintRouter {
public:
    explicit HintRouter(Forms& forms) : forms_(forms) {}
    HintRouter(const HintRouter&) = delete;
    HintRouter& operator=(const HintRouter&) = delete;

    // H or the board's menu: the engine is asked about the board's position and goal.
    void ask(BoardWindow& board);
    // The engine's answer about `position` toward `goal`.
    void answered(std::uint64_t position, const std::optional<analysis::CoachHint>& hint,
                  const std::optional<analysis::Goal>& goal);

private:
    Forms& forms_;
    QPointer<BoardWindow> asker_;
    std::uint64_t position_ = 0;
    std::optional<analysis::Goal> goal_;
};

}  // namespace brix
