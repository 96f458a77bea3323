// SPDX-License-Identifier: GPL-3.0-or-later
// One worker thread owns the coach's solver; the table is built beside it and handed over when it stands.
#include "windows/coach/coach_engine.h"

#include <QMetaObject>
#include <exception>
#include <functional>
#include <string>

namespace brix {
namespace {

// The number of the jump after which `holds` first fails along the game (nothing when the start
// fails it already or the end still holds it). Once lost, a finish never comes back, so halving
// asks about a few positions only. Nothing as well when a question was given up.
std::optional<std::size_t> firstLost(const std::vector<std::uint64_t>& at,
                                     const std::function<std::optional<bool>(std::uint64_t)>& holds, bool& givenUp) {
    const std::optional<bool> atStart = holds(at.front());
    const std::optional<bool> atEnd = atStart && *atStart ? holds(at.back()) : std::optional<bool>(true);
    if (!atStart || !atEnd) return givenUp = true, std::nullopt;
    if (!*atStart || *atEnd) return std::nullopt;
    std::size_t kept = 0, lost = at.size() - 1;
    while (lost - kept > 1) {
        const std::size_t mid = (kept + lost) / 2;
        const std::optional<bool> h = holds(at[mid]);
        if (!h) return givenUp = true, std::nullopt;
        (*h ? kept : lost) = mid;
    }
    return lost;
}

}  // namespace

CoachEngine::CoachEngine(std::filesystem::path tableFile, QObject* parent)
    : QObject(parent),
      tableFile_(std::move(tableFile)),
      worker_([this](const Job& job, std::stop_token stop) { work(job, stop); }) {}

CoachEngine::~CoachEngine() {
    // The build first, so it hands nothing to a worker that has gone; the figures being worked
    // on stop at their next answer.
    builder_.reset();
    worker_.stop();
}

void CoachEngine::buildTable() {
    if (tableAsked_) return;
    tableAsked_ = true;
    builder_ = std::make_unique<work::Worker<>>();
    builder_->post([this](std::stop_token stop) {
        auto built = analysis::CentreTable::build(stop);
        if (!built) return;
        // Handed over before any question waiting: every answer after it is the table's.
        worker_.postFirst({Kind::Table, 0, {}, {}, std::make_shared<const analysis::CentreTable>(std::move(*built))});
    });
}

std::size_t CoachEngine::memoryBytes() const { return memory_; }

void CoachEngine::askFigures(std::uint64_t position, OptGoal goal) { ask(Kind::Figures, position, {}, goal); }
void CoachEngine::askHint(std::uint64_t position, OptGoal goal) { ask(Kind::Hint, position, {}, goal); }
void CoachEngine::askSolution(std::uint64_t position, OptGoal goal) { ask(Kind::Solution, position, {}, goal); }
void CoachEngine::askMarks(std::uint64_t start, const std::vector<int>& jumps, OptGoal goal) {
    ask(Kind::Marks, start, jumps, goal);
}

void CoachEngine::ask(Kind kind, std::uint64_t position, std::vector<int> jumps, OptGoal goal) {
    ++questionsAsked_;
    if (kind == Kind::Figures) {
        // Nothing about an older position, or another goal, is worth answering any more: the
        // questions waiting go, and the figures being worked on stop at their next answer.
        worker_.cancel([position, goal](const Job& j) {
            return j.kind != Kind::Marks && j.kind != Kind::Table && (j.position != position || j.goal != goal);
        });
    }
    Job job{kind, position, std::move(jumps), goal, {}};
    // The marks are about the whole game listed, which only the newest list shows.
    // A problem's marks being worked out for an older list stop there.
    if (kind == Kind::Marks) {
        worker_.cancel([](const Job& j) { return j.kind == Kind::Marks; });
        worker_.post(std::move(job));
    } else {
        worker_.post(std::move(job));
    }
}

void CoachEngine::readTable() {
    std::string error;
    std::shared_ptr<const analysis::SolvedTable> solved;
    if (!tableFile_.empty()) {
        // A table that cannot be read, whatever the reason (even the room for it), leaves the
        // answers to the solver: nothing thrown on this thread may end the program.
        try {
            if (auto table = analysis::SolvedTable::read(tableFile_, error))
                solved = std::make_shared<const analysis::SolvedTable>(std::move(*table));
        } catch (const std::exception&) {
            solved.reset();
        }
    }
    if (solved) {
        coach_.setSolvedTable(std::move(solved));
        memory_ = coach_.memoryBytes();
        QMetaObject::invokeMethod(this, [this] {
            solvedTableReady_ = true;
            emit solvedTableRead();
        }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(this, [this] { buildTable(); }, Qt::QueuedConnection);
}

void CoachEngine::work(const Job& job, std::stop_token stop) {
    if (job.kind == Kind::Table) {
        coach_.setCentreTable(job.table);
        memory_ = coach_.memoryBytes();
        QMetaObject::invokeMethod(this, [this] {
            tableReady_ = true;
            emit tableBuilt();
        }, Qt::QueuedConnection);
        return;
    }
    if (!tableTried_) {
        tableTried_ = true;
        readTable();
    }
    const std::uint64_t p = job.position;
    const OptGoal goal = job.goal;
    // The marks are about a game from the standard start, which the tables answer whatever
    // goal is followed: they leave the goal's solver and what it has learnt in place.
    if (job.kind != Kind::Marks) coach_.followGoal(goal);
    switch (job.kind) {
        case Kind::Figures: {
            coach_.figures(
                p,
                [&](const analysis::CoachFigures& f) {
                    if (stop.stop_requested()) return false;
                    QMetaObject::invokeMethod(this, [this, p, f, goal] { emit figuresReady(p, f, goal); },
                                              Qt::QueuedConnection);
                    return true;
                },
                [&] { return !stop.stop_requested(); });
            break;
        }
        case Kind::Hint: {
            const auto hint = coach_.hint(p);
            QMetaObject::invokeMethod(this, [this, p, hint, goal] { emit hintReady(p, hint, goal); }, Qt::QueuedConnection);
            break;
        }
        case Kind::Marks: {
            analysis::GameMarks marks;
            if (!goal) {
                marks = coach_.marks(p, job.jumps);
            } else {
                // A problem's goal is its own, from a start of its own: its solvers answer, and a
                // newer game list stops them.
                if (!marksGoal_ || marksGoal_->goal() != *goal) {
                    marksGoal_ = std::make_unique<analysis::GoalSolver>(*goal);
                    if (!marksAnywhere_) marksAnywhere_ = std::make_unique<analysis::GoalSolver>(analysis::Goal::anywhere());
                }
                const analysis::GoalSolver::StillWanted wanted = [&stop] { return !stop.stop_requested(); };
                std::vector<std::uint64_t> at{p};
                for (const int id : job.jumps) at.push_back(analysis::afterJump(at.back(), id));
                bool givenUp = false;
                marks.goalLost = firstLost(at, [&](std::uint64_t q) { return marksGoal_->canReach(q, wanted); }, givenUp);
                marks.onePegLost =
                    firstLost(at, [&](std::uint64_t q) { return marksAnywhere_->canReach(q, wanted); }, givenUp);
                if (givenUp) break;
            }
            QMetaObject::invokeMethod(
                this, [this, p, jumps = job.jumps, goal, marks] { emit marksReady(p, jumps, goal, marks); },
                Qt::QueuedConnection);
            break;
        }
        case Kind::Solution: {
            const auto line = coach_.solution(p);
            QMetaObject::invokeMethod(this, [this, p, line, goal] { emit solutionReady(p, line, goal); },
                                      Qt::QueuedConnection);
            break;
        }
        case Kind::Table: break;
    }
    memory_ = coach_.memoryBytes();
}

}  // namespace brix
