// SPDX-License-Identifier: GPL-3.0-or-later
// One worker thread owns the coach's solver; the table is built beside it and handed over when it stands.
#include "windows/coach/coach_engine.h"

#include <QMetaObject>
#include <exception>
#include <string>

namespace brix {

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
void CoachEngine::askMarks(const std::vector<int>& jumps) {
    std::uint64_t p = brix::startingPegs();
    for (const int id : jumps) p = analysis::afterJump(p, id);
    ask(Kind::Marks, p, jumps);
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
    if (kind == Kind::Marks) worker_.post(std::move(job), [](const Job& j) { return j.kind == Kind::Marks; });
    else worker_.post(std::move(job));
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
    auto stillWanted = [&] { return !stop.stop_requested(); };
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
                stillWanted);
            break;
        }
        case Kind::Hint: {
            // A hint given up (a newer position came) has no answer: its asker has moved on.
            const auto answer = coach_.hint(p, stillWanted);
            if (!answer) break;
            const std::optional<analysis::CoachHint> hint = *answer;
            QMetaObject::invokeMethod(this, [this, p, hint, goal] { emit hintReady(p, hint, goal); }, Qt::QueuedConnection);
            break;
        }
        case Kind::Marks: {
            const auto marks = coach_.marks(brix::startingPegs(), job.jumps);
            QMetaObject::invokeMethod(this, [this, jumps = job.jumps, marks] { emit marksReady(jumps, marks); },
                                      Qt::QueuedConnection);
            break;
        }
        case Kind::Solution: {
            const auto answer = coach_.solution(p, stillWanted);
            if (!answer) break;
            const std::vector<int> line = *answer;
            QMetaObject::invokeMethod(this, [this, p, line, goal] { emit solutionReady(p, line, goal); },
                                      Qt::QueuedConnection);
            break;
        }
        case Kind::Table: break;
    }
    memory_ = coach_.memoryBytes();
}

}  // namespace brix
