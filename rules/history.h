// SPDX-License-Identifier: GPL-3.0-or-later
// The jumps of one game both ways: those played, and those an undo took back and a redo plays again.
#pragma once

#include <optional>
#include <vector>

namespace brix {

// Only jumps are steps: picking a peg up or putting it back is not. A record of move ids (as
// in moveId); the game model moves the pegs and keeps this in step.
class JumpHistory {
public:
    // A jump the player made. It drops what undos had kept for redoing, unless it is the very
    // jump that would have been redone next, which keeps the rest of that line.
    void played(int moveId);
    // The last jump played goes over to the redo side, the next one to redo back again.
    void undone();
    void redone();

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    std::optional<int> lastPlayed() const;
    std::optional<int> nextRedo() const;

    // The jumps played so far, first to last.
    const std::vector<int>& done() const { return done_; }
    // The jumps a redo would play, the next one first.
    std::vector<int> redoLine() const { return {undone_.rbegin(), undone_.rend()}; }
    // Puts a line of jumps, next one first, in place of what redo would play.
    void setRedoLine(const std::vector<int>& line) { undone_.assign(line.rbegin(), line.rend()); }
    void clear();

private:
    std::vector<int> done_;
    std::vector<int> undone_;  // the next jump to redo last
};

}  // namespace brix
