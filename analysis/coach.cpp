// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's answers: the centre from the table where it stands, everything else from the solver.
#include "analysis/coach.h"

namespace brix::analysis {

Coach::Coach(std::size_t solverMemoryCap) : cap_(solverMemoryCap), solver_(std::make_unique<Solver>()) {}

std::size_t Coach::memoryBytes() const {
    return solver_->memoryBytes() + (table_ ? table_->memoryBytes() : 0) + (problem_ ? problem_->memoryBytes() : 0) + (solved_ ? solved_->memoryBytes() : 0) +
           (goalSolver_ ? goalSolver_->memoryBytes() : 0) + (anywhere_ ? anywhere_->memoryBytes() : 0);
}

void Coach::capMemory() {
    if (solver_->memoryBytes() > cap_) solver_ = std::make_unique<Solver>();
    if (goalSolver_ && goalSolver_->memoryBytes() > cap_) goalSolver_ = std::make_unique<GoalSolver>(*goal_);
    if (anywhere_ && anywhere_->memoryBytes() > cap_) anywhere_ = std::make_unique<GoalSolver>(Goal::anywhere());
}

void Coach::setProblemTable(std::shared_ptr<const ProblemTable> table) {
    problem_ = table && goal_ == table->goal() ? std::move(table) : nullptr;
}

void Coach::followGoal(std::optional<Goal> goal) {
    if (goal == goal_) return;
    goal_ = goal;
    problem_.reset();
    goalSolver_.reset();
    if (goal_ && !goal_->isAnywhere()) goalSolver_ = std::make_unique<GoalSolver>(*goal_);
    anywhere_.reset();
    if (goal_) anywhere_ = std::make_unique<GoalSolver>(Goal::anywhere());
}

std::optional<bool> Coach::endsWithOnePeg(Pegs p, const std::function<bool()>& stillWanted) {
    // In a problem the positions wander far from anything the standard game meets, where
    // ruling one peg out can take long: that search lets a newer position cut it short.
    if (const auto o = fromTable(p)) return o->fewestPegs == 1;
    if (const auto o = fromProblem(p); o && o->fewest) return *o->fewest == 1;
    if (anywhere_) return anywhere_->canReach(p, stillWanted);
    const std::optional<int> fewest = fewestPegs(p, stillWanted);
    if (!fewest) return std::nullopt;
    return *fewest == 1;
}

std::optional<bool> Coach::reachesGoal(Pegs p, const std::function<bool()>& stillWanted) {
    if (!goal_) return canEndInCentre(p, stillWanted);
    if (const auto o = fromProblem(p)) return o->goal;
    if (goal_->isAnywhere()) return endsWithOnePeg(p, stillWanted);
    if (goal_->hole == centreHole())
        if (const auto o = fromTable(p)) return o->centre;
    return goalSolver_->canReach(p, stillWanted);
}

std::optional<bool> Coach::canEndInCentre(Pegs p, const std::function<bool()>& stillWanted) {
    if (const auto o = fromTable(p)) return o->centre;
    // The centre table answers false for a position the standard start cannot reach, which a
    // problem's positions may well be.
    if (table_ && !goal_) return table_->canFinish(p);
    return solver_->canEndInCentre(p, stillWanted);
}

std::optional<int> Coach::fewestPegs(Pegs p, const std::function<bool()>& stillWanted) {
    if (const auto o = fromTable(p)) return o->fewestPegs;
    if (const auto o = fromProblem(p); o && o->fewest) return *o->fewest;
    if (table_ && !goal_ && table_->canFinish(p)) return 1;
    return solver_->fewestPegs(p, stillWanted);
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
        if (!*one) {
            const std::optional<int> best = fewestPegs(p, stillWanted);
            if (!best) return f;
            fewest = *best;
        }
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

std::optional<std::optional<CoachHint>> Coach::hint(Pegs p, const std::function<bool()>& stillWanted) {
    capMemory();
    const std::vector<int> jumps = possibleJumps(p);
    if (jumps.empty()) return std::optional<CoachHint>{};
    CoachHint h;
    const std::optional<bool> goal = reachesGoal(p, stillWanted);
    if (!goal) return std::nullopt;
    if (*goal) {
        h.keeps = CoachHint::Keeps::Goal;
        h.fewestPegs = 1;
        // The problem's table answers for every jump at once; the goal's solver searches.
        if (GoalSolver* follow = problem_ ? nullptr : goalSolver_ ? goalSolver_.get() : anywhere_.get()) {
            const std::optional<int> id = follow->keepingJump(p, stillWanted);
            if (!id) return std::nullopt;
            if (*id >= 0) return h.jump = *id, h;
        }
        for (int id : jumps) {
            const std::optional<bool> keeps = reachesGoal(afterJump(p, id), stillWanted);
            if (!keeps) return std::nullopt;
            if (*keeps) return h.jump = id, h;
        }
    }
    const std::optional<int> fewest = fewestPegs(p, stillWanted);
    if (!fewest) return std::nullopt;
    h.fewestPegs = *fewest;
    h.keeps = h.fewestPegs == 1 ? CoachHint::Keeps::OnePeg : CoachHint::Keeps::Fewest;
    for (int id : jumps) {
        const std::optional<int> after = fewestPegs(afterJump(p, id), stillWanted);
        if (!after) return std::nullopt;
        if (*after == h.fewestPegs) return h.jump = id, h;
    }
    return std::optional<CoachHint>{};  // cannot happen: some jump keeps the fewest
}

std::optional<std::vector<int>> Coach::solution(Pegs p, const std::function<bool()>& stillWanted) {
    capMemory();
    if (const auto o = fromProblem(p); o && o->goal) {
        // Down the problem's table: each jump keeps the goal within reach.
        std::vector<int> line;
        while (!goal_->reachedBy(p)) {
            int next = -1;
            for (const int id : possibleJumps(p))
                if (const auto c = fromProblem(afterJump(p, id)); c && c->goal) {
                    next = id;
                    break;
                }
            if (next < 0) break;  // cannot happen: a position that can reach the goal has a jump that keeps it
            line.push_back(next);
            p = afterJump(p, next);
        }
        return line;
    }
    if (goalSolver_) {
        const std::optional<bool> can = goalSolver_->canReach(p, stillWanted);
        if (!can) return std::nullopt;
        if (*can) {
            if (goal_->reachedBy(p)) return std::vector<int>{};
            // Empty here only when the walk down to the goal was given up.
            std::vector<int> line = goalSolver_->line(p, stillWanted);
            if (line.empty()) return std::nullopt;
            return line;
        }
    }
    const auto from = goal_ ? std::nullopt : fromTable(p);
    if (!from) {
        // The line to the best finish walks down positions the solver has mostly decided by
        // then; only the first question about the position can take long.
        if (!fewestPegs(p, stillWanted) || !canEndInCentre(p, stillWanted).has_value()) return std::nullopt;
        return solver_->bestLine(p);
    }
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
    // The marks are about games from the standard start, which the tables answer at once.
    m.goalLost = firstLost([&](Pegs p) { return canEndInCentre(p, {}).value_or(false); });
    m.onePegLost = firstLost([&](Pegs p) { return fewestPegs(p, {}) == 1; });
    return m;
}

}  // namespace brix::analysis
