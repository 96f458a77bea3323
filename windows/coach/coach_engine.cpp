// SPDX-License-Identifier: GPL-3.0-or-later
// One worker thread owns the coach's solver; the table is built beside it and handed over when it stands.
#include "windows/coach/coach_engine.h"

#include <QMetaObject>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <system_error>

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

namespace {

// The name says which problem, from numbers and a hole's name only: nothing a player types
// reaches the path.
std::string problemFileName(std::uint64_t start, analysis::Goal goal) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "%09llx", static_cast<unsigned long long>(start & analysis::kBoardMask));
    const std::string where = goal.isAnywhere() ? "anywhere" : std::string(brix::holeName(goal.hole));
    return "problem-" + std::string(hex) + "-" + where + ".table";
}

// Keeps the most recently played problems' tables and removes the rest.
void keepRecentTables(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || !name.starts_with("problem-") || !name.ends_with(".table")) continue;
        tables.emplace_back(entry.last_write_time(ec), entry.path());
    }
    std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = CoachEngine::kCachedProblems; i < tables.size(); ++i) std::filesystem::remove(tables[i].second, ec);
}

}  // namespace

CoachEngine::~CoachEngine() {
    // The builds first, so they hand nothing to a worker that has gone; the figures being worked
    // on stop at their next answer.
    problemBuilder_.reset();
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
        worker_.postFirst({Kind::Table, 0, {}, {}, std::make_shared<const analysis::CentreTable>(std::move(*built)), {}});
    });
}

std::size_t CoachEngine::memoryBytes() const { return memory_; }

void CoachEngine::setProblemCacheFolder(std::filesystem::path folder) { problemCache_ = std::move(folder); }

void CoachEngine::startProblem(std::uint64_t start, analysis::Goal goal) {
    if (problem_ && problem_->first == start && problem_->second == goal) return;
    problem_ = std::make_pair(start, goal);
    problemTableReady_ = false;
    if (!problemCache_) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        problemCache_ = cache.isEmpty() ? std::filesystem::path{} : std::filesystem::path(cache.toStdString());
    }
    if (!problemBuilder_) problemBuilder_ = std::make_unique<work::Worker<>>();
    // The table of a problem left behind is no longer wanted, nor is its build.
    problemBuilder_->cancel([](const work::Task&) { return true; });
    worker_.post({Kind::ProblemTable, start, {}, goal, {}, {}});
    const std::filesystem::path folder = *problemCache_;
    problemBuilder_->post([this, start, goal, folder](std::stop_token stop) {
        std::shared_ptr<const analysis::ProblemTable> table;
        std::string error;
        std::error_code ec;
        const std::filesystem::path file = folder.empty() ? std::filesystem::path{} : folder / problemFileName(start, goal);
        try {
            // A file that is not this problem's table, whole and unchanged, is built afresh.
            if (!file.empty())
                if (auto read = analysis::ProblemTable::read(file, start, goal, error)) {
                    table = std::make_shared<const analysis::ProblemTable>(std::move(*read));
                    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
                }
            if (!table) {
                auto built = analysis::ProblemTable::build(start, goal, 2, [&] { return !stop.stop_requested(); });
                if (!built) return;
                table = std::make_shared<const analysis::ProblemTable>(std::move(*built));
                if (!file.empty() && !stop.stop_requested()) {
                    std::filesystem::create_directories(folder, ec);
                    if (table->write(file, error)) keepRecentTables(folder);
                }
            }
        } catch (const std::exception&) {
            // No room for the table: the solvers go on answering alone.
            return;
        }
        if (stop.stop_requested()) return;
        worker_.postFirst({Kind::ProblemTable, start, {}, goal, {}, std::move(table)});
    });
}

void CoachEngine::endProblem() {
    if (!problem_) return;
    problem_.reset();
    problemTableReady_ = false;
    if (problemBuilder_) problemBuilder_->cancel([](const work::Task&) { return true; });
    worker_.post({Kind::ProblemTable, 0, {}, {}, {}, {}});
}

void CoachEngine::askFigures(std::uint64_t position, OptGoal goal) { ask(Kind::Figures, position, {}, goal); }
void CoachEngine::askHint(std::uint64_t position, OptGoal goal) { ask(Kind::Hint, position, {}, goal); }
void CoachEngine::askSolution(std::uint64_t position, OptGoal goal) { ask(Kind::Solution, position, {}, goal); }
void CoachEngine::askMarks(std::uint64_t start, const std::vector<int>& jumps, OptGoal goal) {
    ask(Kind::Marks, start, jumps, goal);
}

void CoachEngine::ask(Kind kind, std::uint64_t position, std::vector<int> jumps, OptGoal goal) {
    ++questionsAsked_;
    if (kind != Kind::Marks) {
        // A problem's table is built only when asked for (startProblem): for the large problems
        // it still takes minutes of both cores and more memory than the coach's whole engine, so
        // the solvers answer alone, and give up whatever the player has left behind.
        if (!goal || (problem_ && problem_->second != *goal)) endProblem();
    }
    if (kind == Kind::Figures) {
        // Nothing about an older position, or another goal, is worth answering any more: the
        // questions waiting go, and the figures being worked on stop at their next answer.
        worker_.cancel([position, goal](const Job& j) {
            return j.kind != Kind::Marks && j.kind != Kind::Table && j.kind != Kind::ProblemTable &&
                   (j.position != position || j.goal != goal);
        });
    }
    Job job{kind, position, std::move(jumps), goal, {}, {}};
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
    if (job.kind == Kind::ProblemTable) {
        // A table stands for its problem only; none lets the last one go, memory and all.
        coach_.setProblemTable(nullptr);
        if (job.problem) {
            coach_.followGoal(job.goal);
            coach_.setProblemTable(job.problem);
            QMetaObject::invokeMethod(this, [this, start = job.position, goal = *job.goal] {
                if (!problem_ || problem_->first != start || problem_->second != goal) return;
                problemTableReady_ = true;
                emit problemTableBuilt();
            }, Qt::QueuedConnection);
        }
        memory_ = coach_.memoryBytes();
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
            const auto answer = coach_.solution(p, stillWanted);
            if (!answer) break;
            const std::vector<int> line = *answer;
            QMetaObject::invokeMethod(this, [this, p, line, goal] { emit solutionReady(p, line, goal); },
                                      Qt::QueuedConnection);
            break;
        }
        case Kind::Table:
        case Kind::ProblemTable: break;
    }
    memory_ = coach_.memoryBytes();
}

}  // namespace brix
