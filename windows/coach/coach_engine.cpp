// SPDX-License-Identifier: GPL-3.0-or-later
// One worker thread owns the coach's solver; the table is built beside it and handed over when it stands.
#include "windows/coach/coach_engine.h"

#include <QMetaObject>
#include <atomic>
#include <exception>
#include <string>

namespace brix {
namespace {

// A position and a goal in one word, for the newest figures asked for: the 33 holes take the
// low bits, the goal the bits from 40 up (0 for none, 1 for anywhere, 2 plus the hole).
std::uint64_t figuresKey(std::uint64_t position, const CoachEngine::Aim& aim) {
    const std::uint64_t goal = !aim ? 0 : aim->isAnywhere() ? 1 : 2 + static_cast<std::uint64_t>(aim->hole);
    return position | goal << 40;
}

}  // namespace

// What the worker, the table's builder and the window thread share.
struct CoachEngine::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::atomic<std::uint64_t> newest{0};  // the newest position and goal the figures were asked for (figuresKey)
    bool stopping = false;
    std::shared_ptr<const analysis::CentreTable> newTable;  // built, not yet handed to the coach
    std::atomic<std::size_t> memory{0};
};

CoachEngine::CoachEngine(std::filesystem::path tableFile, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()), tableFile_(std::move(tableFile)) {
    worker_ = std::thread([this] { work(); });
}

CoachEngine::~CoachEngine() {
    if (builder_.joinable()) builder_.request_stop();
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->jobs.clear();
    }
    shared_->newest = ~std::uint64_t{0};  // the figures being worked on stop at their next answer
    shared_->wake.notify_all();
    worker_.join();
    if (builder_.joinable()) builder_.join();
}

void CoachEngine::buildTable() {
    if (tableAsked_) return;
    tableAsked_ = true;
    builder_ = std::jthread([shared = shared_](std::stop_token stop) {
        auto built = analysis::CentreTable::build(stop);
        if (!built) return;
        auto table = std::make_shared<const analysis::CentreTable>(std::move(*built));
        {
            std::lock_guard lock(shared->mutex);
            shared->newTable = std::move(table);
        }
        shared->wake.notify_all();
    });
}

std::size_t CoachEngine::memoryBytes() const { return shared_->memory; }

void CoachEngine::askFigures(std::uint64_t position, Aim aim) { ask(Kind::Figures, position, {}, aim); }
void CoachEngine::askHint(std::uint64_t position, Aim aim) { ask(Kind::Hint, position, {}, aim); }
void CoachEngine::askSolution(std::uint64_t position, Aim aim) { ask(Kind::Solution, position, {}, aim); }
void CoachEngine::askMarks(const std::vector<int>& jumps) {
    std::uint64_t p = analysis::standardStart();
    for (const int id : jumps) p = analysis::applyJump(p, id);
    ask(Kind::Marks, p, jumps);
}

void CoachEngine::ask(Kind kind, std::uint64_t position, std::vector<int> jumps, Aim aim) {
    ++questionsAsked_;
    {
        std::lock_guard lock(shared_->mutex);
        if (kind == Kind::Figures) {
            shared_->newest = figuresKey(position, aim);
            // Nothing about an older position, or another goal, is worth answering any more.
            std::erase_if(shared_->jobs, [position, aim](const Job& j) {
                return j.kind != Kind::Marks && (j.position != position || j.aim != aim);
            });
        } else if (kind == Kind::Marks) {
            // The marks are about the whole game listed, which only the newest list shows.
            std::erase_if(shared_->jobs, [](const Job& j) { return j.kind == Kind::Marks; });
        }
        shared_->jobs.push_back({kind, position, std::move(jumps), aim});
    }
    shared_->wake.notify_all();
}

void CoachEngine::readTable(analysis::Coach& coach) {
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
        coach.setSolvedTable(std::move(solved));
        shared_->memory = coach.memoryBytes();
        QMetaObject::invokeMethod(this, [this] {
            solvedTableReady_ = true;
            emit solvedTableRead();
        }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(this, [this] { buildTable(); }, Qt::QueuedConnection);
}

void CoachEngine::work() {
    analysis::Coach coach;
    bool tableTried = false;
    for (;;) {
        Job job{};
        {
            std::unique_lock lock(shared_->mutex);
            shared_->wake.wait(lock, [&] { return shared_->stopping || !shared_->jobs.empty() || shared_->newTable; });
            if (shared_->stopping) return;
            if (shared_->newTable) {
                coach.setCentreTable(std::move(shared_->newTable));
                shared_->newTable.reset();
                shared_->memory = coach.memoryBytes();
                QMetaObject::invokeMethod(this, [this] {
                    tableReady_ = true;
                    emit tableBuilt();
                }, Qt::QueuedConnection);
                continue;
            }
            job = shared_->jobs.front();
            shared_->jobs.pop_front();
        }
        if (!tableTried) {
            tableTried = true;
            readTable(coach);
        }
        const std::uint64_t p = job.position;
        const Aim aim = job.aim;
        // The marks are about a game from the standard start, which the tables answer whatever
        // goal is followed: they leave the goal's solver and what it has learnt in place.
        if (job.kind != Kind::Marks) coach.followGoal(aim);
        switch (job.kind) {
            case Kind::Figures: {
                const std::uint64_t key = figuresKey(p, aim);
                coach.figures(
                    p,
                    [&](const analysis::CoachFigures& f) {
                        if (shared_->newest != key) return false;
                        QMetaObject::invokeMethod(this, [this, p, f, aim] { emit figuresReady(p, f, aim); },
                                                  Qt::QueuedConnection);
                        return true;
                    },
                    [&] { return shared_->newest == key; });
                break;
            }
            case Kind::Hint: {
                const auto hint = coach.hint(p);
                QMetaObject::invokeMethod(this, [this, p, hint, aim] { emit hintReady(p, hint, aim); }, Qt::QueuedConnection);
                break;
            }
            case Kind::Marks: {
                const auto marks = coach.marks(analysis::standardStart(), job.jumps);
                QMetaObject::invokeMethod(this, [this, jumps = std::move(job.jumps), marks] { emit marksReady(jumps, marks); },
                                          Qt::QueuedConnection);
                break;
            }
            case Kind::Solution: {
                const auto line = coach.solution(p);
                QMetaObject::invokeMethod(this, [this, p, line, aim] { emit solutionReady(p, line, aim); },
                                          Qt::QueuedConnection);
                break;
            }
        }
        shared_->memory = coach.memoryBytes();
    }
}

}  // namespace brix
