// SPDX-License-Identifier: GPL-3.0-or-later
// A journal that cannot be opened or written: the problem is told once, nothing written is lost, a damaged file is kept.
#include <sys/resource.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <atomic>
#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <thread>

#include "journal_test_support.h"
#include "tests/support/temp_folder.h"

namespace brix::journal::testing {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

// A journal whose problems are counted; the tests wait for it with waitForFault.
struct Watched {
    // The callback counts each report and keeps its fault. journal is declared after told and
    // fault, so it is built after, and destroyed before, the counters its callback writes from the
    // writer's thread.
    explicit Watched(const std::filesystem::path& file, Journal::Options options = {2000ms, 3000ms})
        : journal(file, options, [this](const FaultReport& p) {
              told.fetch_add(1);
              fault = p.fault;
          }) {}
    // The writer reports from its own thread; this waits for the report to arrive.
    std::optional<FaultReport> waitForFault() {
        while (!journal.fault()) std::this_thread::yield();
        // Spins with no time limit, so a fault that never comes leaves the test waiting.
        return journal.fault();
    }
    std::atomic<int> told{0};
    std::atomic<Fault> fault{Fault::Other};
    Journal journal;
};

TEST(JournalFaults, NoFileToBeHadIsToldOnceAndThePlayGoesOn) {
    struct Case {
        const char* name;
        Fault fault;
        std::function<std::filesystem::path(const std::filesystem::path&)> make;  // the file's path
    };
    const std::vector<Case> cases{
        {"a folder of that name", Fault::Folder,
         [](const std::filesystem::path& folder) {
             // A directory stands where the file should be; it must still be a directory after the
             // journal closes.
             std::filesystem::create_directory(journalPath(folder));
             return journalPath(folder);
         }},
        {"a folder that is not there", Fault::CannotOpen,
         [](const std::filesystem::path& folder) { return journalPath(folder / "gone"); }},
        {"a later Brix's file", Fault::NewerVersion,
         [](const std::filesystem::path& folder) {
             {
                 // Writes a SQLite file whose user_version is 99, a version the journal reports as
                 // NewerVersion. The inner braces end this connection before removeDatabase, which
                 // Qt expects.
                 QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("later"));
                 db.setDatabaseName(QString::fromStdString(journalPath(folder).string()));
                 EXPECT_TRUE(db.open());
                 QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
             }
             QSqlDatabase::removeDatabase(QStringLiteral("later"));
             return journalPath(folder);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh empty folder.
        brix::testing::TempFolder folder("brix-journal-");
        const auto file = c.make(folder.path());
        {
            // Destroying w at the end of the block closes the journal before the file is checked.
            Watched w(file);
            // Five records of ever longer starts of the winning line, all against a file that
            // cannot be had, must still give one report to the callback.
            const auto h = w.journal.newGame();
            for (std::size_t i = 1; i <= 5; ++i)
                w.journal.record(h, gameOf({winningLine().begin(), winningLine().begin() + static_cast<long>(i)},
                                           Outcome::Playing));
            const auto problem = w.waitForFault();
            EXPECT_EQ(problem->fault, c.fault);
            EXPECT_EQ(problem->file, file);
            // With no file, flush reports false and the game never gets a key, yet record goes on
            // accepting games.
            EXPECT_FALSE(w.journal.flush(10s));
            EXPECT_FALSE(w.journal.idOf(h));
            EXPECT_EQ(w.told.load(), 1);
            const std::string text = faultText(*problem);
            // The text must name the file and tell the player that play can go on.
            EXPECT_NE(text.find(file.string()), std::string::npos) << text;
            EXPECT_NE(text.find("You can play on"), std::string::npos) << text;
        }
        if (c.fault == Fault::Folder) {
            EXPECT_TRUE(std::filesystem::is_directory(file));
        }
        if (c.fault == Fault::NewerVersion) {
            // The journal must leave the newer file's version as it was.
            EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA user_version")), "99");
        }
    }
}

TEST(JournalFaults, AFileThatIsNoDatabaseIsKeptAsideAndANewJournalBegun) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    std::string garbage;
    // Two hundred lines of plain text, so the file is no SQLite database.
    for (int i = 0; i < 200; ++i) garbage += "This is a text file, not a journal of games.\n";
    std::ofstream(file, std::ios::binary) << garbage;
    std::optional<FaultReport> problem;
    {
        Watched w(file);
        w.journal.record(w.journal.newGame(), gameOf(winningLine(), Outcome::Finished));
        // Flush succeeds because a new journal has replaced the damaged one; the fault stays
        // readable afterwards.
        EXPECT_TRUE(w.journal.flush(10s));
        problem = w.journal.fault();
        EXPECT_EQ(w.told.load(), 1);
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->fault, Fault::Damaged);
    ASSERT_TRUE(problem->keptAs);
    EXPECT_EQ(problem->keptAs->parent_path(), folder.path());
    EXPECT_EQ(problem->keptAs->extension(), ".sqlite");
    // The kept file sits beside the journal, ends in .sqlite and holds the text byte for byte.
    EXPECT_EQ(contents(*problem->keptAs), garbage);
    const std::string text = faultText(*problem);
    EXPECT_NE(text.find(problem->keptAs->filename().string()), std::string::npos) << text;
    // The new journal holds the game played after.
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].second.line, winningLine());
    // A second damaged file does not take the first one's place.
    EXPECT_NE(damagedName(file, nowMs()), *problem->keptAs);
}

TEST(JournalFaults, ALockedFileKeepsTheGamesWaitingUntilTheLockGoes) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    {
        Journal first(file);
        first.record(first.newGame(), gameOf(win, Outcome::Finished));
        ASSERT_TRUE(first.flush(10s));
    }
    {
        // Another program writes and holds its transaction open.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(QString::fromStdString(file.string()));
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, and the uncommitted insert keeps it
        // held until COMMIT.
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO games(kind, skin, started, ended, outcome, pegs_left) VALUES('clean', '', 1800000000000, 1800000000001, 'abandoned', 32)")));

        Watched w(file, {50ms, 50ms});
        const auto h = w.journal.newGame();
        GameRecord g = gameOf({win[0]}, Outcome::Playing);
        w.journal.record(h, g);
        // The first record runs into the lock and is reported as Locked.
        EXPECT_EQ(w.waitForFault()->fault, Fault::Locked);
        g.line = {win[0], win[1]};
        g.outcome = Outcome::Abandoned;
        // A later record of the same handle replaces the waiting one, so the file must end with
        // the two-jump abandoned state.
        w.journal.record(h, g);
        // flush returns false while the lock is held.
        EXPECT_FALSE(w.journal.flush(10s));

        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
        // finish and close release the statement and the connection, so this connection no longer
        // holds the file.
        q.finish();
        other.close();
        // The writer tries again by itself.
        while (!w.journal.idOf(h)) std::this_thread::yield();
        EXPECT_TRUE(w.journal.flush(10s));
        EXPECT_EQ(w.told.load(), 1);
    }
    // The connection name can be removed only after the QSqlDatabase object has gone out of scope.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    const auto games = readBack(file);
    // There are three rows: the first journal's game, this journal's game and the other program's
    // committed insert, which readBack lists third.
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].second.line, win);
    EXPECT_EQ(games[2].second.started, 1'800'000'000'000);
    EXPECT_EQ(games[1].second.line, (std::vector<int>{win[0], win[1]}));
    EXPECT_EQ(games[1].second.outcome, Outcome::Abandoned);
    EXPECT_EQ(integrityCheck(file), "ok");
}

// A journal of `count` games, each a different start of the winning line, written by a store
// of its own and closed, so every page is in the file itself: the games by key.
std::map<std::int64_t, GameRecord> fillJournal(const std::filesystem::path& file, int count,
                                               const std::string& board = "Filled") {
    const std::vector<int>& win = winningLine();
    std::map<std::int64_t, GameRecord> games;
    // open and writeGame return a value that is false on success, which the EXPECT_FALSE checks
    // rely on.
    Store store(file, Store::Options{});
    EXPECT_FALSE(store.open());
    for (int i = 0; i < count; ++i) {
        // For a winning line of N jumps, game i has 1 + i mod N jumps: game 0 has one jump, and
        // game N has one again.
        GameRecord g = gameOf({win.begin(), win.begin() + 1 + i % static_cast<int>(win.size())}, Outcome::Abandoned,
                              skinBoard(board));
        // Starts are 1000 ms apart and each game lasts 500 ms, so every game has its own times.
        g.started += i * 1000;
        g.ended = g.started + 500;
        std::int64_t id = 0;
        std::vector<int> written;
        // writeGame sets id, and the map keys each game by it so readBack's ids can be matched.
        EXPECT_FALSE(store.writeGame(id, g, written));
        games[id] = g;
    }
    return games;
}

void overwrite(const std::filesystem::path& file, std::uint64_t at, const std::string& bytes) {
    // Opening with both in and out keeps the existing bytes; out alone would truncate the file.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(at));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(JournalFaults, DamageBeyondTheFirstPagesIsKeptAsideAndEveryGameThatCanBeReadGoesOn) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const auto games = fillJournal(file, 300);
    // A page in the middle of the jumps, zeroed: the file opens, but not every game reads.
    const int pageSize = std::stoi(sqlValue(file, QStringLiteral("PRAGMA page_size")));
    // dbstat lists the leaf pages of the jumps table in page order, and the offset picks the one
    // halfway through them.
    const std::string page = sqlValue(
        file, QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'jumps' AND pagetype = 'leaf' ORDER BY pageno"
                             " LIMIT 1 OFFSET (SELECT count(*) / 2 FROM dbstat WHERE name = 'jumps' AND pagetype = 'leaf')"));
    ASSERT_FALSE(page.empty());
    // SQLite numbers pages from 1, so page p starts at byte (p - 1) * pageSize. With 4096-byte
    // pages, page 10 starts at byte 36864.
    overwrite(file, (std::stoull(page) - 1) * static_cast<std::uint64_t>(pageSize), std::string(pageSize, '\0'));
    ASSERT_NE(integrityCheck(file), "ok");
    // The damaged bytes are saved here to compare with the file put aside.
    const std::string damaged = contents(file);

    std::optional<FaultReport> problem;
    {
        Watched w(file);
        w.journal.record(w.journal.newGame(), gameOf(winningLine(), Outcome::Finished, skinBoard("After")));
        // Flush succeeds because the journal has begun a new file after putting the damaged one
        // aside.
        EXPECT_TRUE(w.journal.flush(10s));
        problem = w.journal.fault();
        EXPECT_EQ(w.told.load(), 1);
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->fault, Fault::Damaged);
    ASSERT_TRUE(problem->keptAs);
    EXPECT_TRUE(contents(*problem->keptAs) == damaged) << "the damaged file is kept as it was";
    EXPECT_EQ(integrityCheck(file), "ok");
    std::size_t carried = 0;
    bool newGameKept = false;
    std::set<std::int64_t> keys;
    // readBack gives id and game pairs, and the After skin marks the game played after the damage.
    for (const auto& [id, game] : readBack(file)) {
        if (game.board == skinBoard("After")) {
            newGameKept = game.line == winningLine();
            continue;
        }
        const auto it = games.find(id);
        ASSERT_NE(it, games.end()) << id;
        EXPECT_EQ(game.line, it->second.line) << id;
        EXPECT_EQ(game.started, it->second.started) << id;
        EXPECT_EQ(game.ended, it->second.ended) << id;
        EXPECT_EQ(game.board, it->second.board) << id;
        ++carried;
        keys.insert(id);
    }
    EXPECT_TRUE(newGameKept);
    // The games on the bad page stay behind; the copy goes on past them to the last.
    EXPECT_LT(carried, games.size());
    // More than half of the games must be carried, including both the lowest and the highest key,
    // so the copy leaves behind no more than the zeroed page's games.
    EXPECT_GT(carried, games.size() / 2);
    EXPECT_TRUE(keys.count(games.begin()->first));
    EXPECT_TRUE(keys.count(games.rbegin()->first));
}

TEST(JournalFaults, ADamagedFileIsKeptAsItWasWithTheStrayLogOfAnotherJournal) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    // SQLite keeps a database's write-ahead log beside it, under the same name with -wal appended.
    const std::filesystem::path log = file.string() + "-wal";
    const auto games = fillJournal(file, 400);
    // Another journal whose last change is still in its log: a small one, all in its file but
    // for one change to one game's row.
    const auto other = folder.path() / "other.sqlite";
    fillJournal(other, 5, "Other");
    std::string strayLog;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(QString::fromStdString(other.string()));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The change stays in the other file's log. The log is read before close because closing
        // the last connection can checkpoint it into the database and remove it.
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE games SET hints = 3 WHERE id = 1")));
        strayLog = contents(other.string() + "-wal");
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    ASSERT_FALSE(strayLog.empty());
    // Copies that log beside this journal, under the name SQLite looks for as this file's own log.
    std::ofstream(log, std::ios::binary) << strayLog;
    const std::string original = contents(file);

    std::optional<FaultReport> problem;
    {
        Watched w(file);
        w.journal.record(w.journal.newGame(), gameOf(winningLine(), Outcome::Finished, skinBoard("After")));
        EXPECT_TRUE(w.journal.flush(10s));
        problem = w.journal.fault();
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->fault, Fault::Damaged);
    ASSERT_TRUE(problem->keptAs);
    // Byte for byte: nothing of the stray log went into the file before it was put aside.
    EXPECT_TRUE(contents(*problem->keptAs) == original) << std::filesystem::file_size(*problem->keptAs) << " bytes kept of "
                                                       << original.size();
    // The stray log is kept too, beside the kept file under the same -wal name.
    EXPECT_TRUE(contents(problem->keptAs->string() + "-wal") == strayLog);
    // The new journal holds the new game and the games of the file as it stands: the stray
    // log belongs to another journal and brings none of its games, nor a mix of the two.
    std::size_t carried = 0;
    bool newGameKept = false;
    for (const auto& [id, game] : readBack(file)) {
        if (game.board == skinBoard("After")) {
            newGameKept = game.line == winningLine();
            continue;
        }
        const auto it = games.find(id);
        ASSERT_NE(it, games.end()) << id;
        EXPECT_EQ(game.line, it->second.line) << id;
        EXPECT_EQ(game.started, it->second.started) << id;
        EXPECT_EQ(game.ended, it->second.ended) << id;
        EXPECT_EQ(game.board, it->second.board) << id;
        // Hints of 0 show that the other journal's update to 3 reached no game.
        EXPECT_EQ(game.hints, 0) << id;
        ++carried;
    }
    EXPECT_TRUE(newGameKept);
    // Every game of the original file is carried, none missing.
    EXPECT_EQ(carried, games.size());
    EXPECT_EQ(integrityCheck(file), "ok");
}

TEST(JournalFaults, AFileDeletedOrReplacedWhileThePlayGoesOnIsBegunAfreshAtItsPath) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> change;
        bool othersGame = false;  // the path names another journal, with a game of its own
        bool movedAway = false;   // the old file lives on as backup.sqlite
    };
    const auto removeWithLog = [](const std::filesystem::path& file) {
        // remove returns false for a file that is not there, so a missing log or index causes no
        // error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    };
    const std::vector<Case> cases{
        {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"deleted with its log and index", removeWithLog},
        {"moved away",
         [](const std::filesystem::path& file) { std::filesystem::rename(file, file.parent_path() / "backup.sqlite"); },
         false, true},
        {"replaced by another journal",
         [](const std::filesystem::path& file) {
             const auto other = file.parent_path() / "other.sqlite";
             fillJournal(other, 1, "Other");
             // The other journal, holding one game, takes the journal's path while this one is
             // still open.
             std::filesystem::rename(other, file);
         },
         true},
    };
    const std::vector<int>& win = winningLine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brix::testing::TempFolder folder("brix-journal-");
        const auto file = journalPath(folder.path());
        Watched w(file);
        w.journal.record(w.journal.newGame(), gameOf(win, Outcome::Finished, skinBoard("Before")));
        // The game going on has three jumps in the file before the change.
        const auto going = w.journal.newGame();
        GameRecord g = gameOf({win.begin(), win.begin() + 3}, Outcome::Playing, skinBoard("Going on"));
        w.journal.record(going, g);
        ASSERT_TRUE(w.journal.flush(10s));

        c.change(file);
        g.line = win;
        g.outcome = Outcome::Finished;
        w.journal.record(going, g);
        // Records after the change go to a new file at the same path, with no fault reported.
        w.journal.record(w.journal.newGame(), gameOf({win[0]}, Outcome::Abandoned, skinBoard("Later")));
        ASSERT_TRUE(w.journal.flush(10s));
        EXPECT_FALSE(w.journal.fault());

        std::map<std::string, GameRecord> byBoard;
        for (const auto& [id, game] : readBack(file)) byBoard[game.board.skinName] = game;
        EXPECT_EQ(byBoard.size(), c.othersGame ? 3u : 2u);
        EXPECT_EQ(byBoard["Going on"].line, win) << "the game in play goes whole into the new file";
        EXPECT_EQ(byBoard["Going on"].outcome, Outcome::Finished);
        EXPECT_EQ(byBoard["Later"].line, std::vector<int>{win[0]});
        EXPECT_EQ(byBoard.count("Other"), c.othersGame ? 1u : 0u);
        // Games finished before the change are not copied into the new file.
        EXPECT_EQ(byBoard.count("Before"), 0u);
        EXPECT_EQ(integrityCheck(file), "ok");
        if (c.movedAway) {
            // The file moved away keeps everything written to it before.
            std::map<std::string, GameRecord> kept;
            // The moved file still holds the going game as it stood, with three jumps.
            for (const auto& [id, game] : readBack(folder.path() / "backup.sqlite")) kept[game.board.skinName] = game;
            EXPECT_EQ(kept["Before"].line, win);
            EXPECT_EQ(kept["Going on"].line.size(), 3u);
        }
    }
}

TEST(JournalFaults, AGameTheFileRefusesHoldsBackNoGameBehindIt) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    fillJournal(file, 1);
    // The trigger makes SQLite abort any insert of a game whose skin is Refused; sqlValue runs it
    // as a plain statement.
    sqlValue(file, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON games WHEN NEW.skin = 'Refused'"
                                  " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    Watched w(file, {2000ms, 50ms});
    const auto refused = w.journal.newGame();
    w.journal.record(refused, gameOf(win, Outcome::Finished, skinBoard("Refused")));
    std::vector<Journal::Handle> behind;
    for (int i = 0; i < 3; ++i) {
        behind.push_back(w.journal.newGame());
        w.journal.record(behind.back(), gameOf(win, Outcome::Finished, skinBoard("Behind " + std::to_string(i))));
    }
    // Waits up to 30 s for a handle to get its key, so a game held back fails the check instead of
    // leaving the test waiting.
    auto written = [&](Journal::Handle h) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!w.journal.idOf(h) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return w.journal.idOf(h).has_value();
    };
    // The three games recorded after the refused one are written even while it stays refused.
    for (Journal::Handle h : behind) EXPECT_TRUE(written(h));
    EXPECT_EQ(w.waitForFault()->fault, Fault::Other);
    EXPECT_FALSE(w.journal.idOf(refused));
    // Four rows: the one game from fillJournal and the three behind.
    EXPECT_EQ(readBack(file).size(), 4u);
    // Once the file takes it, the game that waited is written too, and the player was told once.
    sqlValue(file, QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(written(refused));
    EXPECT_TRUE(w.journal.flush(10s));
    EXPECT_EQ(w.told.load(), 1);
    EXPECT_EQ(readBack(file).size(), 5u);
}

// While set, no file of this process may grow past its size now: the disk is as good as full.
class FileSizeLimit {
public:
    // Only the soft limit is lowered, and the old limits are kept in old_ so lift can restore
    // them. lift may run again in the destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { lift(); }
    void lift() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

TEST(JournalFaults, AFullDiskLosesNothingWrittenAndTheGamesWaitForRoom) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    Watched w(file, {2000ms, 50ms});
    for (int i = 0; i < 3; ++i) w.journal.record(w.journal.newGame(), gameOf(win, Outcome::Finished));
    ASSERT_TRUE(w.journal.flush(10s));
    const std::filesystem::path log = file.string() + "-wal";
    // The limit is the larger of the file's and its log's size, so neither can grow past its
    // present size.
    FileSizeLimit full(std::max(std::filesystem::file_size(file), std::filesystem::file_size(log)));
    const auto h = w.journal.newGame();
    GameRecord g = gameOf({}, Outcome::Playing);
    // Adds one jump at a time and flushes after each, stopping at the first fault or at the end of
    // the line.
    for (std::size_t i = 0; i < win.size() && !w.journal.fault(); ++i) {
        g.line.push_back(win[i]);
        w.journal.record(h, g);
        w.journal.flush(10s);
    }
    ASSERT_TRUE(w.journal.fault());
    EXPECT_EQ(w.journal.fault()->fault, Fault::DiskFull);
    // While the limit holds, flush reports false.
    EXPECT_FALSE(w.journal.flush(10s));
    full.lift();
    g.line = win;
    g.outcome = Outcome::Finished;
    w.journal.record(h, g);
    // Once the limit is lifted, the waiting game, now the whole line, is written.
    EXPECT_TRUE(w.journal.flush(10s));
    EXPECT_EQ(w.told.load(), 1);
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 4u);
    // All four games hold the full winning line, so nothing recorded before the fault was lost.
    for (const auto& [id, game] : games) EXPECT_EQ(game.line, win);
    EXPECT_EQ(integrityCheck(file), "ok");
}

// SQLite's own words reach the player only after a sentence of ours that says what they mean
// for the journal; the faults Brix knows keep their own words with no detail at all.
TEST(JournalFaults, AnUnforeseenFailureIsToldInOurWordsBeforeSQLitesOwn) {
    const std::filesystem::path file = "/home/ann/.local/share/brix/journal.sqlite";
    const std::string detail = "UNIQUE constraint failed: jumps.game, jumps.seq";
    const std::string text = faultText(FaultReport{Fault::Other, file, detail, std::nullopt});
    // rfind from position 0 can only match at the start, so this checks that the text begins with
    // our sentence, then the detail, then the file.
    EXPECT_EQ(text.rfind("Brix cannot keep its journal of games: the file could not be read or written as expected.\n\n"
                         "What was reported: " + detail + "\n\nThe file: " + file.string(),
                         0),
              0u)
        << text;
    for (Fault f : {Fault::Folder, Fault::CannotOpen, Fault::ReadOnly, Fault::Damaged, Fault::DiskFull, Fault::Locked,
                    Fault::NewerVersion}) {
        // faultKey names each fault in the failure trace.
        SCOPED_TRACE(std::string(faultKey(f)));
        // Faults the journal knows never include the SQLite detail in their text.
        EXPECT_EQ(faultText(FaultReport{f, file, detail, std::nullopt}).find(detail), std::string::npos);
    }
}

}  // namespace
}  // namespace brix::journal::testing
