// SPDX-License-Identifier: GPL-3.0-or-later
// The goal solver: a memo of decided positions, cheap refusals, and an endgame table per goal hole.
#include "analysis/goal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>

#include "analysis/solver.h"

namespace brix::analysis {
namespace {

// Positions with this many pegs or fewer are answered from the endgame table.
constexpr int kEndgamePegs = 7;

// The positions the first rounds of a search may visit; every third round may visit twice as many.
constexpr std::size_t kFirstBudget = 5000;
constexpr int kRoundsPerDoubling = 3;

// How often the stop flag is looked at, in positions visited.
constexpr std::size_t kStopCheckEvery = 1024;

int stepsBetween(Hole a, Hole b) {
    const GridPoint p = gridPoint(a);
    const GridPoint q = gridPoint(b);
    return std::abs(p.column - q.column) + std::abs(p.row - q.row);
}

Pegs evenStepsFrom(Hole goal) {
    const GridPoint g = gridPoint(goal);
    Pegs out = 0;
    for (Hole h = 0; h < kHoleCount; ++h) {
        const GridPoint p = gridPoint(h);
        if ((p.column - g.column) % 2 == 0 && (p.row - g.row) % 2 == 0) out |= holeBit(h);
    }
    return out;
}

// A peg k steps from the goal's hole weighs s^k, where s = (sqrt 5 - 1) / 2, so s^(k+2) + s^(k+1)
// = s^k: a jump towards the hole keeps the total, any other jump lowers it. A position that weighs
// less than a lone peg in the hole (1) can never become one.
bool tooLight(Pegs p, Hole goal) {
    const double s = (std::sqrt(5.0) - 1.0) / 2.0;
    double total = 0;
    for (Hole h = 0; h < kHoleCount; ++h)
        if (p >> h & 1) total += std::pow(s, stepsBetween(h, goal));
    // Rounding could make an exact 1 look lighter; only a clear shortfall counts.
    return total < 1.0 - 1e-9;
}

std::string holeText(Hole h) { return std::string(holeName(h)); }

}  // namespace

std::string goalText(Goal g) { return g.isAnywhere() ? "one peg anywhere" : "one peg in " + holeText(g.hole); }

std::optional<Goal> parseGoal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (text == "anywhere") return Goal::anywhere();
    if (const auto h = holeFromName(text)) return Goal::in(*h);
    return std::nullopt;
}

Refusal quickRefusalKind(Pegs p, Goal g) {
    if (p == 0) return Refusal::NoPeg;
    if (g.reachedBy(p)) return Refusal::None;
    if (possibleJumps(p).empty()) return Refusal::NoJump;
    const int cls = positionClass(p);
    if (g.isAnywhere()) {
        for (Hole h = 0; h < kHoleCount; ++h)
            if (positionClass(holeBit(h)) == cls) return Refusal::None;
        return Refusal::NoSinglePegOfClass;
    }
    if (positionClass(holeBit(g.hole)) != cls) return Refusal::HoleOfOtherClass;
    if ((p & evenStepsFrom(g.hole)) == 0) return Refusal::NoPegOnEvenSteps;
    if (tooLight(p, g.hole)) return Refusal::TooLight;
    return Refusal::None;
}

std::string refusalText(Refusal why, Goal g) {
    const std::string hole = g.isAnywhere() ? std::string() : holeText(g.hole);
    switch (why) {
    case Refusal::None: return "";
    case Refusal::NoPeg: return "The board has no peg.";
    case Refusal::AlreadyReached: return "The start is already the goal: there is nothing to play.";
    case Refusal::NoJump: return "No jump is possible, and the board is not " + goalText(g) + ".";
    case Refusal::NoSinglePegOfClass:
        return "At least two pegs always remain: no jump changes the position class (which of the board's "
               "diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this "
               "start's class.";
    case Refusal::HoleOfOtherClass:
        return "One peg can never end in " + hole + ": no jump changes the position class (which of the board's "
               "diagonal lines, taken three apart, hold an odd number of pegs), and a peg in " + hole +
               " is of another class than this start.";
    case Refusal::NoPegOnEvenSteps:
        return "No peg stands an even number of steps from " + hole + " both across and up, and no jump "
               "ever puts one there again, so no peg can land in " + hole + ".";
    case Refusal::TooLight:
        return "The pegs stand too far from " + hole + ": weighing each peg 0.618 to the power of its steps "
               "from " + hole + ", no jump makes the total grow, and this start weighs less than one peg in " +
               hole + ".";
    case Refusal::NoWayFound:
        return "The engine tried every way of playing this start: none ends with " + goalText(g) + ".";
    }
    return "";
}

std::string quickRefusal(Pegs p, Goal g) { return refusalText(quickRefusalKind(p, g), g); }

GoalSolver::GoalSolver(Goal goal) : goal_(goal), memo_(1 << 12) {
    setOrder(0);
    if (goal.isAnywhere()) {
        for (int s = 0; s < kSymmetryCount; ++s) symmetries_.push_back(s);
        return;
    }
    goalBit_ = holeBit(goal.hole);
    feeders_ = evenStepsFrom(goal.hole);
    for (int s = 0; s < kSymmetryCount; ++s)
        if (kGeometry.imageOf(s, goal.hole) == goal.hole) symmetries_.push_back(s);
    // A position of k pegs can end in the hole exactly when its complement can be reached from the
    // board full but for that hole in k - 1 jumps (play the jumps backwards on the complement).
    std::vector<Pegs> level{kBoardMask & ~goalBit_};
    for (int pegs = kHoleCount - 1; pegs >= kHoleCount - kEndgamePegs; --pegs) {
        detail::KeyTable seen(level.size() * 8);
        std::vector<Pegs> next;
        for (const Pegs q : level) {
            endgame_.insert(~q & kBoardMask);
            if (pegs == kHoleCount - kEndgamePegs) continue;
            for (const int id : possibleJumps(q))
                if (const Pegs c = afterJump(q, id); seen.insert(c)) next.push_back(c);
        }
        level.swap(next);
    }
}

// Where a search gets lost depends much on the order it tries the jumps in, and a different
// order often finds at once what another misses for millions of positions. So a search runs
// with a budget that doubles every few rounds, in a different order each round; what each round
// decided stays true for the next.
void GoalSolver::setOrder(int round) {
    const Hole target = goal_.isAnywhere() ? centreHole() : goal_.hole;
    const GridPoint t = gridPoint(target);
    auto squared = [&](Hole h) {
        const GridPoint p = gridPoint(h);
        return (p.column - t.column) * (p.column - t.column) + (p.row - t.row) * (p.row - t.row);
    };
    std::array<int, kMoveCount> order{};
    std::iota(order.begin(), order.end(), 0);
    const int kind = round % 4;
    if (kind == 3) {
        std::mt19937 random(static_cast<unsigned>(round));
        for (int i = kMoveCount - 1; i > 0; --i)
            std::swap(order[static_cast<std::size_t>(i)], order[random() % static_cast<unsigned>(i + 1)]);
    } else {
        auto key = [&](int id) {
            const Move& m = allMoves()[static_cast<std::size_t>(id)];
            switch (kind) {
            case 0: return -(squared(m.from) + squared(m.over));  // clear the far pegs first
            case 1: return squared(m.to) - squared(m.from) - squared(m.over);  // outside in
            default: return m.from * 4 + static_cast<int>(m.array);  // jumping holes in name order
            }
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    }
    for (int i = 0; i < kMoveCount; ++i) rank_[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = i;
}

Pegs GoalSolver::key(const Pegs* images) const {
    Pegs best = images[0];
    for (const int s : symmetries_) best = std::min(best, images[s]);
    return best;
}

bool GoalSolver::possibleAtAll(Pegs p) const { return quickRefusal(p, goal_).empty(); }

bool GoalSolver::search(const Pegs* im, int pegs) {
    const Pegs p = im[0];
    if (pegs == 1) return goal_.isAnywhere() || p == goalBit_;
    if (!goal_.isAnywhere()) {
        if ((p & feeders_) == 0) return false;
        if (pegs <= kEndgamePegs) return endgame_.contains(p);
    }
    const Pegs k = key(im);
    if (const std::uint8_t known = memo_.find(k)) return known == 1;
    ++visited_;
    if (++roundVisits_ > roundBudget_) outOfBudget_ = aborted_ = true;
    if (visited_ % kStopCheckEvery == 0 && stillWanted_ && *stillWanted_ && !(*stillWanted_)()) aborted_ = true;
    if (aborted_) return false;

    const Geometry& geo = Geometry::get();
    const Geometry::JumpMasks jm = geo.jumps(p, im[Geometry::kTurn]);
    int jumps[kMoveCount];
    int n = 0;
    Geometry::forEachJump(jm, [&](int group, int from) {
        const int id = geo.jumpId(group, from);
        int i = n++;
        while (i > 0 && rank_[static_cast<std::size_t>(jumps[i - 1])] > rank_[static_cast<std::size_t>(id)]) {
            jumps[i] = jumps[i - 1];
            --i;
        }
        jumps[i] = id;
    });
    bool can = false;
    for (int i = 0; i < n && !can && !aborted_; ++i) {
        const Pegs* mi = geo.moveImages(jumps[i]);
        Pegs child[kSymmetryCount];
        for (int s = 0; s < kSymmetryCount; ++s) child[s] = im[s] ^ mi[s];
        can = search(child, pegs - 1);
    }
    // A search cut short has decided nothing about this position.
    if (aborted_) return false;
    memo_.set(k, can ? 1 : 2);
    return can;
}

std::optional<bool> GoalSolver::canReach(Pegs p, const StillWanted& stillWanted) {
    if (goal_.reachedBy(p)) return true;
    if (!possibleAtAll(p)) return false;
    // A question no longer wanted starts no search at all.
    if (stillWanted && !stillWanted()) return std::nullopt;
    stillWanted_ = &stillWanted;
    const Images im = imagesOf(p);
    bool can = false;
    for (int round = 0;; ++round) {
        setOrder(round);
        roundBudget_ = kFirstBudget << std::min(round / kRoundsPerDoubling, 40);
        roundVisits_ = 0;
        aborted_ = outOfBudget_ = false;
        can = search(im.data(), pegCount(p));
        if (!outOfBudget_) break;
    }
    setOrder(0);
    stillWanted_ = nullptr;
    if (aborted_) return std::nullopt;
    return can;
}

std::optional<std::vector<int>> GoalSolver::keepingJumps(Pegs p, const StillWanted& stillWanted) {
    std::vector<int> out;
    for (const int id : possibleJumps(p)) {
        const std::optional<bool> can = canReach(afterJump(p, id), stillWanted);
        if (!can) return std::nullopt;
        if (*can) out.push_back(id);
    }
    return out;
}

bool GoalSolver::knownToReach(Pegs p) const {
    if (goal_.reachedBy(p)) return true;
    const int pegs = pegCount(p);
    if (pegs <= 1) return false;
    if (!goal_.isAnywhere() && pegs <= kEndgamePegs) return (p & feeders_) != 0 && endgame_.contains(p);
    const Images im = imagesOf(p);
    return memo_.find(key(im.data())) == 1;
}

std::optional<int> GoalSolver::keepingJump(Pegs p, const StillWanted& stillWanted) {
    const std::vector<int> jumps = possibleJumps(p);
    for (const int id : jumps)
        if (knownToReach(afterJump(p, id))) return id;
    for (const int id : jumps) {
        const std::optional<bool> can = canReach(afterJump(p, id), stillWanted);
        if (!can) return std::nullopt;
        if (*can) return id;
    }
    return -1;
}

std::vector<int> GoalSolver::line(Pegs p, const StillWanted& stillWanted) {
    std::vector<int> out;
    const std::optional<bool> can = canReach(p, stillWanted);
    if (!can || !*can) return out;
    while (!goal_.reachedBy(p)) {
        const std::optional<int> id = keepingJump(p, stillWanted);
        if (!id) return {};
        if (*id < 0) return {};  // cannot happen: a position that can reach the goal has a jump that keeps it
        out.push_back(*id);
        p = afterJump(p, *id);
    }
    return out;
}

}  // namespace brix::analysis
