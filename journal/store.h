// SPDX-License-Identifier: GPL-3.0-or-later
// The journal file itself: one SQLite connection through Qt SQL, its schema and its migrations, used on one thread.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "journal/game_record.h"
#include "journal/statistics.h"

namespace brix::journal {

// The schema this program writes. Version 1 kept the games and their jumps; version 2 keeps
// the hole of a game's one peg left beside its count (so the figures need no jumps), an index
// by start and the solved problems; version 3 keeps, for each solved problem, whether it was
// solved without help and the moves of its best solving line.
inline constexpr int kSchemaVersion = 3;

// What can stand between the program and its journal.
enum class Fault : std::uint8_t {
    Folder,        // a folder stands where the file should be
    CannotOpen,    // the file cannot be opened or made (the folder cannot be written, ...)
    ReadOnly,      // the file can be read but not written
    Damaged,       // the file is not a database, or a damaged one
    DiskFull,      // a write failed for want of room (or the system's file size limit)
    Locked,        // another program holds the file locked
    NewerVersion,  // a later Brix wrote it, in a form this one does not know
    Other,
};

// "folder", "cannot-open", "read-only", "damaged", "disk-full", "locked", "newer-version", "other".
std::string_view faultKey(Fault f);

struct Failure {
    Fault fault = Fault::Other;
    std::string detail;  // SQLite's own words
};

// What this program last wrote of one game: its key, its line and the time of its last change.
// Together they tell, inside the next write, whether the game in the file is still the one this
// program wrote, or whether another program has played it on since.
struct WrittenGame {
    std::int64_t id = 0;                // 0: not in the file yet
    std::vector<int> line;
    std::optional<std::int64_t> ended;  // unknown for a game taken from a list read earlier
};

// What a carry-over from a damaged file brought across.
struct CarriedOver {
    int games = 0;
    int unreadable = 0;  // games that could not be read whole, left behind in the damaged file
};

struct SolvedProblem {
    std::string problem;
    std::int64_t solvedAt = 0;  // milliseconds since 1970-01-01 UTC
    std::vector<int> line;      // the solving jumps, first to last
    bool helped = false;        // a hint or the coach's solution was shown on the way
};

// Whether solve `a` is better than `b`: solved without help beats solved with it, and then the
// fewer moves (a peg's run of jumps counting once) win.
bool betterSolve(const SolvedProblem& a, const SolvedProblem& b);

// One connection to the journal file. Every use stays on the thread that made it (Qt SQL's
// rule for connections); every change is one transaction.
class Store {
public:
    struct Options {
        std::chrono::milliseconds busyTimeout{2000};
        bool readOnly = false;  // reads only; never makes, migrates or changes the file
    };

    explicit Store(std::filesystem::path file, Options options);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens the file (making it when it is not there), with write-ahead logging and foreign
    // keys, and brings its schema up to kSchemaVersion.
    std::optional<Failure> open();
    bool isOpen() const { return open_; }
    int schemaVersion() const { return version_; }

    // Writes a game as it stands in one transaction. `written` says what this program last
    // wrote of it and becomes the new state when the write succeeds. When the file still holds
    // what `written` says, only the jumps past the common start are rewritten; when another
    // program has played the game on since, or it is gone from the file, this program's game is
    // kept as a new game (a row of its own with its whole line), and `written.id` changes. A
    // game the file refuses in place (a constraint) is also kept as a new game.
    std::optional<Failure> writeGame(WrittenGame& written, const GameRecord& game);
    // The same for a caller that keeps the key and the line apart.
    std::optional<Failure> writeGame(std::int64_t& id, const GameRecord& game, std::vector<int>& written);
    // Keeps a problem's best solve (betterSolve): a worse one changes nothing, and the time is
    // when the problem was first solved.
    std::optional<Failure> writeSolved(const SolvedProblem& solved);

    // Copies the log into the file this connection has open, wherever it is now, and empties
    // the log: a file moved away keeps all that was written to it, and the log left at the old
    // path holds nothing a new file there could take for its own.
    std::optional<Failure> checkpoint();
    // SQLite's quick check of every page: none when the file is sound, a Damaged failure when not.
    // A value out of its range is no damage (the reads pass over its game), so it is not looked for.
    std::optional<Failure> check();
    // Every game and solved problem of `damaged` that can still be read, copied game by game
    // under its own key into this file (one transaction). A game that cannot be read is left
    // behind; the copy goes on with the next.
    std::optional<Failure> carryOver(Store& damaged, CarriedOver& counts);

    // The reads below pass over a game the file holds in a form no Brix writes (a value out of
    // its range, a jump that is no move or not possible, figures that do not follow from the
    // jumps): it is never read as some other game. skipped() is how many the last read passed
    // over, so that figures from the rest are not shown as if they were the whole journal.
    //
    // Every game, oldest first (by start).
    std::optional<Failure> readSummaries(std::vector<GameSummary>& out);
    // One game whole, or none when there is no such game or it cannot be read.
    std::optional<Failure> readGame(std::int64_t id, std::optional<GameRecord>& out);
    // Every game whole, oldest first; `each` is called once per game.
    template <class F>
    std::optional<Failure> forEachGame(F each);
    int skipped() const { return skipped_; }
    std::optional<Failure> readSolved(std::vector<SolvedProblem>& out);

    // The last failure's SQLite error, as text.
    static Failure failureOf(const QSqlError& error, const std::filesystem::path& file);

private:
    std::optional<Failure> migrate();
    // A row's value for a column a new version adds, and the key of the row.
    struct ColumnValue {
        QVariant value;
        QVariant key;
    };
    // Fills the column from what the rows already hold: `select` reads the rows, valueOf gives a
    // row's value and key (nothing leaves the row as it is), and `update` sets the value (its
    // first ?) in the row with the key (its second ?).
    std::optional<Failure> fillColumn(const QString& select, const QString& update,
                                      const std::function<std::optional<ColumnValue>(const QSqlQuery&)>& valueOf);
    // What open() does once the connection stands: the version, the pragmas, the migration.
    std::optional<Failure> settle();
    std::optional<Failure> writeGameOnce(WrittenGame& written, const GameRecord& game, bool asNewGame);
    // Inserts a game's row and its whole line; `id` 0 takes a key no row and no jump holds yet.
    std::optional<Failure> insertGame(std::int64_t& id, const GameRecord& game);
    // The keys of the games a damaged file still shows, walking past pages that cannot be read.
    std::optional<Failure> readableIds(std::vector<std::int64_t>& out);
    // One game for a carry-over, or none when any part of it cannot be read or does not agree
    // with the rest (a line with a jump missing, a move that is no move).
    std::optional<GameRecord> readGameToCarry(std::int64_t id);
    std::optional<Failure> writeSolvedOnce(const SolvedProblem& solved);
    // Runs a step again while it fails only because the file is locked, until the busy timeout
    // is spent. SQLite's own busy wait does not cover every case: where waiting could deadlock
    // (two connections making or converting the same new file) it reports the lock at once.
    template <class Step>
    std::optional<Failure> untilUnlocked(Step step);
    std::optional<Failure> exec(const QString& sql);
    std::optional<Failure> failed(const QSqlQuery& q);
    std::optional<Failure> readLines(const std::vector<std::int64_t>& ids, std::map<std::int64_t, std::vector<int>>& out);
    std::optional<Failure> readAllGames(std::vector<std::pair<std::int64_t, GameRecord>>& out);

    std::filesystem::path file_;
    Options options_;
    QString connection_;
    QSqlDatabase db_;
    bool open_ = false;
    int version_ = 0;
    int skipped_ = 0;
};

template <class F>
std::optional<Failure> Store::forEachGame(F each) {
    std::vector<std::pair<std::int64_t, GameRecord>> games;
    if (auto f = readAllGames(games)) return f;
    for (const auto& [id, game] : games) each(id, game);
    return std::nullopt;
}

// The solved problems a journal file holds, read on a connection of its own that only reads
// (an empty list when there is no file yet).
std::optional<Failure> readSolvedProblems(const std::filesystem::path& file, std::vector<SolvedProblem>& out);

// Jumps as stored in the solved table: "D2-D4 B4-D4", and back (none for a malformed text).
std::string jumpsText(const std::vector<int>& line);
std::optional<std::vector<int>> jumpsFromText(std::string_view text);

}  // namespace brix::journal
