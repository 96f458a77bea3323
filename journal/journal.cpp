// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's writer thread: the queue of changed games, the retries, the damaged file put aside.
#include "journal/journal.h"

#include <sys/stat.h>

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

std::string faultText(const FaultReport& p) {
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

Journal::Journal(std::filesystem::path file, Options options, FaultHandler onFault)
    : file_(std::move(file)),
      options_(options),
      onFault_(std::move(onFault)),
      writer_([this](Step step, std::stop_token) { take(step); }) {
    writer_.post(Step::Open);
}

Journal::~Journal() {
    // One more try of what is waiting stands in for a retry still to come; the file is closed
    // on the thread that opened it.
    writer_.post(Step::Close, isWrite);
    writer_.finish();
}

void Journal::wakeWriter() {
    if (work_) return;  // a pass is queued already
    work_ = true;
    // A pass now stands in for a retry still waiting for its time.
    writer_.post(Step::Write, isWrite);
}

Journal::Handle Journal::newGame() {
    std::lock_guard lock(mutex_);
    const Handle h = nextHandle_++;
    written_[h] = {};
    return h;
}

Journal::Handle Journal::continueGame(std::int64_t id, std::vector<int> lineInFile,
                                      std::optional<std::int64_t> endedInFile) {
    std::lock_guard lock(mutex_);
    const Handle h = nextHandle_++;
    written_[h] = {id, std::move(lineInFile), endedInFile};
    // A game this program wrote itself, read back before its last write reached the file:
    // what this program wrote is what the file holds.
    for (const auto& [handle, other] : written_)
        if (handle != h && other.id == id) written_[h] = other;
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
        wakeWriter();
    }
}

void Journal::markSolved(std::string problem, std::vector<int> line, bool helped) {
    {
        std::lock_guard lock(mutex_);
        solved_.push_back({std::move(problem), nowMs(), std::move(line), helped});
        wakeWriter();
    }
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

std::optional<FaultReport> Journal::fault() const {
    std::lock_guard lock(mutex_);
    return fault_;
}

bool Journal::healthy() const {
    std::lock_guard lock(mutex_);
    return healthy_;
}

void Journal::report(const Failure& f, std::optional<std::filesystem::path> keptAs) {
    FaultReport p{f.fault, file_, f.detail, std::move(keptAs)};
    {
        std::lock_guard lock(mutex_);
        if (fault_) return;  // the player is told once
        fault_ = p;
    }
    if (onFault_) onFault_(p);
}

namespace {

std::optional<std::pair<std::uint64_t, std::uint64_t>> fileIdentity(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(st.st_dev, st.st_ino);
}

// Faults of the whole file: every game waits for them to pass. The rest concern one game.
bool wholeFile(Fault f) { return f != Fault::Other; }

}  // namespace

void Journal::noteOpened() {
    const auto now = fileIdentity(file_);
    if (openedFile_ && now && *now != *openedFile_) {
        // Another file at the path: the games this program wrote are not in it, and go in whole.
        std::lock_guard lock(mutex_);
        for (auto& [handle, w] : written_) w = {};
    }
    openedFile_ = now;
}

bool Journal::openStore(std::unique_ptr<Store>& store) {
    store = std::make_unique<Store>(file_, Store::Options{options_.busyTimeout, false});
    std::optional<Failure> f = store->open();
    // Damage past the first pages is not seen by opening; one look at every page finds it
    // before this program writes over it.
    if (!f) f = store->check();
    if (!f) {
        noteOpened();
        return true;
    }
    if (f->fault == Fault::Damaged) return setAside(store, *f);
    store.reset();
    report(*f);
    return false;
}

bool Journal::readyStore(std::unique_ptr<Store>& store) {
    if (store && fileIdentity(file_) != openedFile_) {
        // The file was deleted, moved or replaced under the program (the player's reset). What
        // its log holds goes into it first, wherever it is now: the log stays at the old path
        // (SQLite does not remove the log of a file that has moved), and a file there would
        // otherwise take it for its own. Then the journal begins again at the path.
        store->checkpoint();
        store.reset();
    }
    return store || openStore(store);
}

bool Journal::setAside(std::unique_ptr<Store>& store, Failure damage) {
    // Put aside, never deleted: the player may want it back. The file moves while its
    // connection is still open: a connection closing on a file still at its path would first
    // copy its log into it, and a log that belonged to another file would overwrite it. Its
    // log and index go with it, so the new file never replays a log that belonged to the old one.
    const std::filesystem::path kept = damagedName(file_, nowMs());
    std::error_code ec;
    std::filesystem::rename(file_, kept, ec);
    if (ec) {
        store.reset();
        damage.detail += "; it could not be renamed: " + ec.message();
        report(damage);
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
    store.reset();
    report(damage, kept);
    store = std::make_unique<Store>(file_, Store::Options{options_.busyTimeout, false});
    if (auto again = store->open()) {
        store.reset();
        report(*again);
        return false;
    }
    openedFile_.reset();  // the games carried over keep their keys: nothing to write again
    noteOpened();
    // Every game that can still be read, under its own key, so the games this program is
    // writing go on in their rows; a game left behind is written whole again at its next change.
    Store old(kept, Store::Options{options_.busyTimeout, true});
    if (!old.open()) {
        CarriedOver counts;
        store->carryOver(old, counts);
    }
    return true;
}

void Journal::take(Step step) {
    switch (step) {
        case Step::Open: open(); break;
        case Step::Write: writeWaiting(); break;
        case Step::Close:
            writeWaiting();
            store_.reset();
            break;
    }
}

void Journal::open() {
    failing_ = !openStore(store_);
    std::lock_guard lock(mutex_);
    opened_ = true;
    healthy_ = !failing_;
    idle_.notify_all();
}

void Journal::writeWaiting() {
    std::unique_lock lock(mutex_);
    work_ = false;
    if (games_.empty() && solved_.empty()) {
        idle_.notify_all();
        return;
    }
    std::deque<Pending> games;
    games.swap(games_);
    std::deque<SolvedProblem> solved;
    solved.swap(solved_);
    busy_ = true;
    lock.unlock();

    bool ok = readyStore(store_);
    std::deque<Pending> refused;  // games the file refused for reasons of their own
    int setAsideNow = 0;          // a new file found damaged at once is not set aside again and again
    // Runs one write; a damaged file is set aside and the write tried once more in the new one.
    auto attempt = [&](auto write) -> std::optional<Failure> {
        std::optional<Failure> f = write();
        while (f && f->fault == Fault::Damaged && setAsideNow < 2) {
            ++setAsideNow;
            if (fileIdentity(file_) != openedFile_) {
                // Another program has put the damaged file aside already: the path names
                // its new journal, which this program writes to from now on.
                store_.reset();
                if (!openStore(store_)) return f;
            } else if (!setAside(store_, *f)) {
                return f;
            }
            f = write();
        }
        return f;
    };
    while (ok && !games.empty()) {
        Pending& next = games.front();
        WrittenGame w;
        {
            std::lock_guard guard(mutex_);
            w = written_[next.handle];
        }
        if (w.id == 0 && next.state.line.empty()) {  // not a game until its first jump
            games.pop_front();
            continue;
        }
        const auto f = attempt([&] {
            {
                std::lock_guard guard(mutex_);
                w = written_[next.handle];  // a file begun afresh holds none of it
            }
            return store_->writeGame(w, next.state);
        });
        if (f) {
            report(*f);
            if (wholeFile(f->fault) || !store_) {
                ok = false;
                break;
            }
            // Settled for this game alone: it waits, and the games behind it are written.
            refused.push_back(std::move(next));
            games.pop_front();
            continue;
        }
        {
            std::lock_guard guard(mutex_);
            // The other handles of this program on the same row (a game closed and
            // continued) learn what it holds now: this program's own writes are no other
            // program's.
            for (auto& [handle, other] : written_)
                if (handle != next.handle && other.id == w.id) other = w;
            written_[next.handle] = std::move(w);
        }
        games.pop_front();
    }
    while (ok && !solved.empty()) {
        if (auto f = attempt([&] { return store_->writeSolved(solved.front()); })) {
            report(*f);
            ok = false;
            break;
        }
        solved.pop_front();
    }
    // After a failure the connection starts afresh at the next try.
    if (!ok) store_.reset();

    lock.lock();
    // What could not be written waits before anything handed over since, unless a newer
    // state of the same game has come in meanwhile; a game refused for itself waits behind.
    auto stillLatest = [this](const Pending& p) {
        for (const Pending& q : games_)
            if (q.handle == p.handle) return false;
        return true;
    };
    while (!games.empty()) {
        Pending p = std::move(games.back());
        games.pop_back();
        if (stillLatest(p)) games_.push_front(std::move(p));
    }
    for (Pending& p : refused)
        if (stillLatest(p)) games_.push_back(std::move(p));
    while (!solved.empty()) {
        solved_.push_front(std::move(solved.back()));
        solved.pop_back();
    }
    failing_ = !ok || !refused.empty();
    healthy_ = !failing_;
    busy_ = false;
    const bool waiting = !games_.empty() || !solved_.empty();
    // Games left waiting by a failed write are tried again after a while, or at the next change
    // if it comes sooner; with nothing waiting the thread sleeps until it is handed something.
    if (waiting && !failing_) wakeWriter();
    else if (waiting && !work_) writer_.postAt(work::Worker<Step>::Clock::now() + options_.retryEvery, Step::Write, isWrite);
    idle_.notify_all();
}

}  // namespace brix::journal
