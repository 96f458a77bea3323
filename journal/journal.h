// SPDX-License-Identifier: GPL-3.0-or-later
// The journal as the program uses it: games handed over at once, written by a thread of its own.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "journal/game_record.h"
#include "journal/store.h"
#include "work/worker.h"

namespace brix::journal {

// The journal's file name, in the folder that holds bestscore.ini.
inline constexpr const char* kJournalFileName = "journal.sqlite";
std::filesystem::path journalPath(const std::filesystem::path& filesFolder);

// What went wrong with the journal, for the one box that tells the player.
struct FaultReport {
    Fault fault = Fault::Other;
    std::filesystem::path file;
    std::string detail;
    std::optional<std::filesystem::path> keptAs;  // where a damaged file was put aside
};

// The player's words for a problem: what is wrong, where the file is, what still works. In
// English, as a log keeps them; the box that tells the player says the same in their language.
std::string faultText(const FaultReport& p);

// A damaged file's new name beside it: "journal-damaged-20261213-063000.sqlite", with a
// number added when that name is taken.
std::filesystem::path damagedName(const std::filesystem::path& file, std::int64_t nowMs);

// Hands each change to a writer thread and returns at once: the caller never waits for the
// disk. The thread writes the latest state of each changed game, one transaction per write,
// in the order the games changed. A write that fails (the file locked, the disk full) keeps
// its game waiting and is tried again at the next change or after `retryEvery`, so nothing
// handed over is lost while the program runs; a failure that concerns one game keeps that game
// waiting and lets the games behind it be written. A game another program has played on is
// kept as a new game. A damaged file (found at open or at any later write) is renamed aside
// with its log and index, never deleted nor changed, and a new one begun with every game that
// can still be read from it. A file deleted or replaced under the program is begun afresh at
// its path. The first problem is reported once, from the writer thread, to the handler.
class Journal {
public:
    struct Options {
        std::chrono::milliseconds busyTimeout{2000};
        std::chrono::milliseconds retryEvery{3000};
    };
    using FaultHandler = std::function<void(const FaultReport&)>;
    using Handle = std::uint64_t;

    Journal(std::filesystem::path file, Options options, FaultHandler onFault = {});
    explicit Journal(std::filesystem::path file) : Journal(std::move(file), Options{}) {}
    // Writes what is still waiting (one more try), then ends the thread and waits for it.
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // A new game: it reaches the file with its first record() that holds a jump (a board
    // opened and closed without a jump is no game).
    Handle newGame();
    // A game the file already holds, played on from the line it holds. `endedInFile`, the time
    // of its last change as read, tells whether another program has played it on since; the
    // row goes to whichever program writes first after the read, and the other's game is kept
    // as a new game from then on (both whole).
    Handle continueGame(std::int64_t id, std::vector<int> lineInFile,
                        std::optional<std::int64_t> endedInFile = std::nullopt);
    // The game as it stands now, whole. Cheap: a copy and a wake-up.
    void record(Handle game, const GameRecord& state);
    // A problem solved, with its solving jumps and whether a hint or the coach's solution helped:
    // the file keeps the best solve of each problem (see Store::writeSolved).
    void markSolved(std::string problem, std::vector<int> line, bool helped = false);

    // The game's key in the file, once it has been written.
    std::optional<std::int64_t> idOf(Handle game) const;
    // Waits until everything handed over is written; false when a write failed or the time ran out.
    bool flush(std::chrono::milliseconds timeout);
    // The first problem met, if any.
    std::optional<FaultReport> fault() const;
    // True while the file is open and the last write succeeded.
    bool healthy() const;

private:
    struct Pending {
        Handle handle = 0;
        GameRecord state;
    };
    // The writer thread's steps: the first open, a pass over what is waiting, the last pass.
    enum class Step { Open, Write, Close };
    static bool isWrite(Step step) { return step == Step::Write; }
    void take(Step step);
    void open();
    // Writes what is waiting; what cannot be written waits for the next change or a retry.
    void writeWaiting();
    // Has the thread look at what was handed over (the mutex held).
    void wakeWriter();
    bool openStore(std::unique_ptr<Store>& store);
    // A store ready to write at the file's path: opened when closed, begun afresh when the path
    // no longer names the file it has open.
    bool readyStore(std::unique_ptr<Store>& store);
    // Puts the damaged file aside with its log and index (before its connection closes, so
    // nothing is written into it), begins a new journal and carries over what can be read.
    bool setAside(std::unique_ptr<Store>& store, Failure damage);
    // Notes which file the path names now, once a store has opened it.
    void noteOpened();
    void report(const Failure& f, std::optional<std::filesystem::path> keptAs = std::nullopt);

    const std::filesystem::path file_;
    const Options options_;
    const FaultHandler onFault_;

    mutable std::mutex mutex_;
    std::condition_variable idle_;
    bool busy_ = false;     // the thread is writing what it took
    bool work_ = false;     // something was handed over since the thread last looked
    bool opened_ = false;   // the first open has been tried
    bool healthy_ = false;
    Handle nextHandle_ = 1;
    std::deque<Pending> games_;            // changed games, oldest change first, one entry each
    std::deque<SolvedProblem> solved_;
    std::map<Handle, WrittenGame> written_;  // what this program last wrote of each game (ids read by idOf)
    std::optional<FaultReport> fault_;
    // Touched by the writer thread only: the open file, the device and inode it had when
    // opened, and whether the last pass left something it could not write.
    std::unique_ptr<Store> store_;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> openedFile_;
    bool failing_ = false;
    // Last: it stops before anything its steps touch goes away. A step once begun is finished.
    work::Worker<Step> writer_;
};

}  // namespace brix::journal
