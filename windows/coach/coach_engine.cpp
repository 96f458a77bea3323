// SPDX-License-Identifier: GPL-3.0-or-later
// One worker thread owns the coach's solver; the table is built beside it and handed over when it stands.
#include "windows/coach/coach_engine.h"

#include <QMetaObject>
#include <atomic>
#include <string>

namespace brix {

// What the worker, the table's builder and the window thread share.
struct CoachEngine::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::atomic<std::uint64_t> newest{0};  // the newest position the figures were asked for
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

void CoachEngine::askFigures(std::uint64_t position) { ask(Kind::Figures, position); }
void CoachEngine::askHint(std::uint64_t position) { ask(Kind::Hint, position); }
void CoachEngine::askSolution(std::uint64_t position) { ask(Kind::Solution, position); }
void CoachEngine::askMarks(const std::vector<int>& jumps) {
    std::uint64_t p = analysis::standardStart();
    for (const int id : jumps) p = analysis::applyJump(p, id);
    ask(Kind::Marks, p, jumps);
}

void CoachEngine::ask(Kind kind, std::uint64_t position, std::vector<int> jumps) {
    ++questionsAsked_;
    {
        std::lock_guard lock(shared_->mutex);
        if (kind == Kind::Figures) {
            shared_->newest = position;
            // Nothing about an older position is worth answering any more.
            std::erase_if(shared_->jobs,
                          [position](const Job& j) { return j.kind != Kind::Marks && j.position != position; });
        } else if (kind == Kind::Marks) {
            // The marks are about the whole game listed, which only the newest list shows.
            std::erase_if(shared_->jobs, [](const Job& j) { return j.kind == Kind::Marks; });
        }
        shared_->jobs.push_back({kind, position, std::move(jumps)});
    }
    shared_->wake.notify_all();
}

void CoachEngine::readTable(analysis::Coach& coach) {
    std::string error;
    if (!tableFile_.empty())
        if (auto table = analysis::SolvedTable::read(tableFile_, error)) {
            coach.setSolvedTable(std::make_shared<const analysis::SolvedTable>(std::move(*table)));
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
        switch (job.kind) {
            case Kind::Figures:
                coach.figures(
                    p,
                    [&](const analysis::CoachFigures& f) {
                        if (shared_->newest != p) return false;
                        QMetaObject::invokeMethod(this, [this, p, f] { emit figuresReady(p, f); }, Qt::QueuedConnection);
                        return true;
                    },
                    [&] { return shared_->newest == p; });
                break;
            case Kind::Hint: {
                const auto hint = coach.hint(p);
                QMetaObject::invokeMethod(this, [this, p, hint] { emit hintReady(p, hint); }, Qt::QueuedConnection);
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
                QMetaObject::invokeMethod(this, [this, p, line] { emit solutionReady(p, line); }, Qt::QueuedConnection);
                break;
            }
        }
        shared_->memory = coach.memoryBytes();
    }
}

}  // namespace brix
