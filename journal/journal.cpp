// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's writer thread: the queue of changed games, the retries, the damaged file put aside.
#include "journal/journal.h"

#include <ctime>
#include <system_error>

namespace brix::journal {

std::filesystem::path journalPath(const std::filesystem::path& filesFolder) { return filesFolder / kJournalFileName; }

std::filesystem::path damagedName(const std::filesystem::path& file, std::int64_t nowMs) {
    const std::time_t seconds = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.stem().string() + "-damaged-" + stamp;
    std::error_code ec;
    for (int n = 1;; ++n) {
        const std::string name = base + (n == 1 ? std::string() : "-" + std::to_string(n)) + file.extension().string();
        const std::filesystem::path candidate = file.parent_path() / name;
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

std::string problemText(const Problem& p) {
    const std::string name = p.file.filename().string();
    std::string what;
    switch (p.fault) {
        case Fault::Folder:
            what = "Brix cannot keep its journal of games: a folder named \"" + name + "\" stands where the file should be.";
            break;
        case Fault::CannotOpen:
            what = "Brix cannot keep its journal of games: the file cannot be opened or made there.";
            break;
        case Fault::ReadOnly: what = "Brix cannot keep its journal of games: the file is read-only."; break;
        case Fault::Damaged:
            what = "Brix's journal of games was damaged: it is not a database Brix can read.";
            if (p.keptAs)
                what += " It has been kept, renamed to \"" + p.keptAs->filename().string() +
                        "\", and a new journal has been started.";
            break;
        case Fault::DiskFull:
            what = "Brix cannot write its journal of games: the disk is full, or the file has reached the largest "
                   "size the system allows.";
            break;
        case Fault::Locked:
            what = "Brix cannot write its journal of games: another program holds the file locked.";
            break;
        case Fault::NewerVersion:
            what = "Brix cannot keep its journal of games: the file was written by a newer Brix.";
            break;
        case Fault::Other:
            // The detail is in the words of whatever reported it (SQLite's, mostly), for whoever
            // looks into it; the sentence before it is the player's.
            what = "Brix cannot keep its journal of games: the file could not be read or written as expected.";
            if (!p.detail.empty()) what += "\n\nWhat was reported: " + p.detail;
            break;
    }
    std::string text = what + "\n\nThe file: " + p.file.string() + "\n\n";
    if (p.fault == Fault::Damaged && p.keptAs) return text + "The games from now on are kept in the new journal.";
    text += "You can play on as always, and the best score is kept as before.";
    if (p.fault == Fault::Locked || p.fault == Fault::DiskFull)
        text += " The games of this session are written as soon as the file can take them again.";
    else
        text += " The games of this session are not kept.";
    return text;
}

Journal::Journal(std::filesystem::path file, Options options, ProblemHandler onProblem)
    : file_(std::move(file)), options_(options), onProblem_(std::move(onProblem)) {
    thread_ = std::thread([this] { run(); });
}

Journal::~Journal() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

Journal::Handle Journal::newGame() {
    std::lock_guard lock(mutex_);
    const Handle h = nextHandle_++;
    written_[h] = {};
    return h;
}

Journal::Handle Journal::continueGame(std::int64_t id, std::vector<int> lineInFile) {
    std::lock_guard lock(mutex_);
    const Handle h = nextHandle_++;
    written_[h] = {id, std::move(lineInFile)};
    return h;
}

void Journal::record(Handle game, const GameRecord& state) {
    {
        std::lock_guard lock(mutex_);
        bool queued = false;
        for (Pending& p : games_) {
            if (p.handle == game) {
                p.state = state;  // a backlog writes only the latest state of a game
                queued = true;
            }
        }
        if (!queued) games_.push_back({game, state});
        work_ = true;
    }
    wake_.notify_one();
}

void Journal::markSolved(std::string problem, std::vector<int> line) {
    {
        std::lock_guard lock(mutex_);
        solved_.push_back({std::move(problem), nowMs(), std::move(line)});
        work_ = true;
    }
    wake_.notify_one();
}

std::optional<std::int64_t> Journal::idOf(Handle game) const {
    std::lock_guard lock(mutex_);
    const auto it = written_.find(game);
    if (it == written_.end() || it->second.id == 0) return std::nullopt;
    return it->second.id;
}

bool Journal::flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Done when the thread has taken everything handed over and written it, or has failed.
    const bool settled = idle_.wait_for(lock, timeout, [this] {
        return opened_ && !busy_ && !work_ && (!healthy_ || (games_.empty() && solved_.empty()));
    });
    return settled && healthy_ && games_.empty() && solved_.empty();
}

std::optional<Problem> Journal::problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

bool Journal::healthy() const {
    std::lock_guard lock(mutex_);
    return healthy_;
}

void Journal::report(const Failure& f, std::optional<std::filesystem::path> keptAs) {
    Problem p{f.fault, file_, f.detail, std::move(keptAs)};
    {
        std::lock_guard lock(mutex_);
        if (problem_) return;  // the player is told once
        problem_ = p;
    }
    if (onProblem_) onProblem_(p);
}

bool Journal::openStore(std::unique_ptr<Store>& store) {
    store = std::make_unique<Store>(file_, Store::Options{options_.busyTimeout, false});
    std::optional<Failure> f = store->open();
    if (!f) return true;
    store.reset();
    if (f->fault != Fault::Damaged) {
        report(*f);
        return false;
    }
    // Put aside, never deleted: the player may want it back. Its log and index go with it, so
    // the new file never replays a log that belonged to the old one.
    const std::filesystem::path kept = damagedName(file_, nowMs());
    std::error_code ec;
    std::filesystem::rename(file_, kept, ec);
    if (ec) {
        f->detail += "; it could not be renamed: " + ec.message();
        report(*f);
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::path side = file_;
        side += suffix;
        std::filesystem::path keptSide = kept;
        keptSide += suffix;
        if (std::filesystem::exists(side, ignored)) std::filesystem::rename(side, keptSide, ignored);
    }
    {
        // The games written to the old file go whole into the new one.
        std::lock_guard lock(mutex_);
        for (auto& [handle, w] : written_) w = {};
    }
    report(*f, kept);
    store = std::make_unique<Store>(file_, Store::Options{options_.busyTimeout, false});
    if (auto again = store->open()) {
        store.reset();
        report(*again);
        return false;
    }
    return true;
}

void Journal::run() {
    std::unique_ptr<Store> store;
    bool failing = !openStore(store);
    std::unique_lock lock(mutex_);
    opened_ = true;
    healthy_ = !failing;
    idle_.notify_all();
    for (;;) {
        // Games left waiting by a failed write are tried again after a while; with nothing
        // waiting the thread sleeps until it is handed something.
        auto ready = [this] { return stop_ || work_; };
        if (failing && !(games_.empty() && solved_.empty())) wake_.wait_for(lock, options_.retryEvery, ready);
        else wake_.wait(lock, ready);
        work_ = false;
        const bool stopping = stop_;
        if (games_.empty() && solved_.empty()) {
            idle_.notify_all();
            if (stopping) break;
            continue;
        }
        std::deque<Pending> games;
        games.swap(games_);
        std::deque<SolvedProblem> solved;
        solved.swap(solved_);
        busy_ = true;
        lock.unlock();

        bool ok = store || openStore(store);
        while (ok && !games.empty()) {
            Pending& next = games.front();
            Written w;
            {
                std::lock_guard guard(mutex_);
                w = written_[next.handle];
            }
            if (w.id == 0 && next.state.line.empty()) {  // not a game until its first jump
                games.pop_front();
                continue;
            }
            if (auto f = store->writeGame(w.id, next.state, w.line)) {
                report(*f);
                ok = false;
                break;
            }
            {
                std::lock_guard guard(mutex_);
                written_[next.handle] = std::move(w);
            }
            games.pop_front();
        }
        while (ok && !solved.empty()) {
            if (auto f = store->writeSolved(solved.front())) {
                report(*f);
                ok = false;
                break;
            }
            solved.pop_front();
        }
        // After a failure the connection starts afresh at the next try.
        if (!ok) store.reset();

        lock.lock();
        // What could not be written waits before anything handed over since, unless a newer
        // state of the same game has come in meanwhile.
        while (!games.empty()) {
            Pending p = std::move(games.back());
            games.pop_back();
            bool newer = false;
            for (const Pending& q : games_) newer = newer || q.handle == p.handle;
            if (!newer) games_.push_front(std::move(p));
        }
        while (!solved.empty()) {
            solved_.push_front(std::move(solved.back()));
            solved.pop_back();
        }
        failing = !ok;
        healthy_ = ok;
        busy_ = false;
        if (!games_.empty() || !solved_.empty()) work_ = work_ || ok;
        idle_.notify_all();
        if (stopping) break;
    }
    lock.unlock();
    store.reset();
}

}  // namespace brix::journal
