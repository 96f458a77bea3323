// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a game's jumps, played and kept for redoing.
#include "rules/history.h"

namespace brix {

void JumpHistory::played(int moveId) {
    if (!undone_.empty() && undone_.back() == moveId) undone_.pop_back();
    else undone_.clear();
    done_.push_back(moveId);
}

void JumpHistory::undone() {
    if (done_.empty()) return;
    undone_.push_back(done_.back());
    done_.pop_back();
}

void JumpHistory::redone() {
    if (undone_.empty()) return;
    done_.push_back(undone_.back());
    undone_.pop_back();
}

std::optional<int> JumpHistory::lastPlayed() const {
    if (done_.empty()) return std::nullopt;
    return done_.back();
}

std::optional<int> JumpHistory::nextRedo() const {
    if (undone_.empty()) return std::nullopt;
    return undone_.back();
}

void JumpHistory::clear() {
    done_.clear();
    undone_.clear();
}

}  // namespace brix
