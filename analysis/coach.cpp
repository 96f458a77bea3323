// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's answers: the centre from the table where it stands, everything else from the solver.
#include "analysis/coach.h"

namespace brix::analysis {

Coach::Coach(std::size_t solverMemoryCap) : cap_(solverMemoryCap), solver_(std::make_unique<Solver>()) {}

std::size_t Coach::memoryBytes() const {
    return solver_->memoryBytes() + (table_ ? table_->memoryBytes() : 0) + (solved_ ? solved_->memoryBytes() : 0) +
           (goalSolver_ ? goalSolver_->memoryBytes() : 0) + (anywhere_ ? anywhere_->memoryBytes() : 0);
}

void Coach::capMemory() {
    if (solver_->memoryBytes() > cap_) solver_ = std::make_unique<Solver>();
    if (goalSolver_ && goalSolver_->memoryBytes() > cap_) goalSolver_ = std::make_unique<GoalSolver>(*goal_);
    if (anywhere_ && anywhere_->memoryBytes() > cap_) anywhere_ = std::make_unique<GoalSolver>(Goal::anywhere());
}

void Coach::followGoal(std::optional<Goal> goal) {
    if (goal == goal_) return;
    goal_ = goal;
    goalSolver_.reset();
    if (goal_ && !goal_->isAnywhere()) goalSolver_ = std::make_unique<GoalSolver>(*goal_);
    anywhere_.reset();
    if (goal_) anywhere_ = std::make_unique<GoalSolver>(Goal::anywhere());
}

std::optional<bool> Coach::endsWithOnePeg(Pegs p, const std::function<bool()>& stillWanted) {
    // In a problem the positions wander far from anything the standard game meets, where
    // ruling one peg out can take long: that search lets a newer position cut it short.
    if (const auto o = fromTable(p)) return o->fewestPegs == 1;
    if (anywhere_) return anywhere_->canReach(p, stillWanted);
    return fewestPegs(p) == 1;
}

std::optional<bool> Coach::reachesGoal(Pegs p, const std::function<bool()>& stillWanted) {
    if (!goal_) return canEndInCentre(p);
    if (goal_->isAnywhere()) return endsWithOnePeg(p, stillWanted);
    if (goal_->hole == centreHole())
        if (const auto o = fromTable(p)) return o->centre;
    return goalSolver_->canReach(p, stillWanted);
}

bool Coach::canEndInCentre(Pegs p) {
    if (const auto o = fromTable(p)) return o->centre;
    // The centre table answers false for a position the standard start cannot reach, which a
    // problem's positions may well be.
    if (table_ && !goal_) return table_->canFinish(p);
    return solver_->canEndInCentre(p);
}

int Coach::fewestPegs(Pegs p) {
    if (const auto o = fromTable(p)) return o->fewestPegs;
    if (table_ && !goal_ && table_->canFinish(p)) return 1;
    return solver_->fewestPegs(p);
}

CoachFigures Coach::figures(Pegs p, const std::function<bool(const CoachFigures&)>& step,
                             const std::function<bool()>& stillWanted) {
    capMemory();
    CoachFigures f;
    f.pegs = pegCount(p);
    const std::vector<int> jumps = possibleJumps(p);
    f.jumpsNow = static_cast<int>(jumps.size());
    if (!step(f) || !stillWanted()) return f;

    const std::optional<bool> goal = reachesGoal(p, stillWanted);
    if (!goal) return f;
    f.goal = *goal;
    if (!step(f)) return f;

    int fewest = 1;
    if (!*f.goal) {
        const std::optional<bool> one = endsWithOnePeg(p, stillWanted);
        if (!one) return f;
        fewest = *one ? 1 : fewestPegs(p);
    }
    f.onePeg = fewest == 1;
    f.bestFinish = fewest;
    if (!step(f)) return f;

    int keeping = 0;
    if (fewest == 1)  // a jump can keep a one-peg finish only where the position has one
        for (int id : jumps) {
            if (!stillWanted()) return f;
            const std::optional<bool> one = endsWithOnePeg(afterJump(p, id), stillWanted);
            if (!one) return f;
            keeping += *one;
        }
    f.jumpsKeepingOne = keeping;
    step(f);
    return f;
}

std::optional<CoachHint> Coach::hint(Pegs p) {
    capMemory();
    const std::vector<int> jumps = possibleJumps(p);
    if (jumps.empty()) return std::nullopt;
    CoachHint h;
    if (reachesGoal(p, {}).value_or(false)) {
        h.keeps = CoachHint::Keeps::Goal;
        h.fewestPegs = 1;
        if (GoalSolver* follow = goalSolver_ ? goalSolver_.get() : anywhere_.get())
            if (const std::optional<int> id = follow->keepingJump(p); id && *id >= 0) return h.jump = *id, h;
        for (int id : jumps)
            if (reachesGoal(afterJump(p, id), {}).value_or(false)) return h.jump = id, h;
    }
    h.fewestPegs = fewestPegs(p);
    h.keeps = h.fewestPegs == 1 ? CoachHint::Keeps::OnePeg : CoachHint::Keeps::Fewest;
    for (int id : jumps)
        if (fewestPegs(afterJump(p, id)) == h.fewestPegs) return h.jump = id, h;
    return std::nullopt;  // cannot happen: some jump keeps the fewest
}

std::vector<int> Coach::solution(Pegs p) {
    capMemory();
    if (goalSolver_)
        if (std::vector<int> line = goalSolver_->line(p); !line.empty()) return line;
    const auto from = goal_ ? std::nullopt : fromTable(p);
    if (!from) return solver_->bestLine(p);
    // Down the table: each jump keeps what the position before it could reach.
    std::vector<int> line;
    for (PositionValue want = *from;;) {
        int next = -1;
        for (const int id : possibleJumps(p))
            if (const auto o = fromTable(afterJump(p, id)); o && *o == want) {
                next = id;
                break;
            }
        if (next < 0) return line;
        line.push_back(next);
        p = afterJump(p, next);
    }
}

GameMarks Coach::marks(Pegs start, const std::vector<int>& jumps) {
    capMemory();
    std::vector<Pegs> at{start};
    for (const int id : jumps) at.push_back(afterJump(at.back(), id));
    // The first position that has lost what the start had; its jump is the one that lost it.
    auto firstLost = [&](auto&& holds) -> std::optional<std::size_t> {
        if (!holds(at.front()) || holds(at.back())) return std::nullopt;
        std::size_t kept = 0, lost = at.size() - 1;
        while (lost - kept > 1) {
            const std::size_t mid = (kept + lost) / 2;
            (holds(at[mid]) ? kept : lost) = mid;
        }
        return lost;
    };
    GameMarks m;
    m.goalLost = firstLost([&](Pegs p) { return canEndInCentre(p); });
    m.onePegLost = firstLost([&](Pegs p) { return fewestPegs(p) == 1; });
    return m;
}

}  // namespace brix::analysis
