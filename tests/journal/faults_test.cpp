// SPDX-License-Identifier: GPL-3.0-or-later
// A journal that cannot be opened or written: the problem is told once, nothing written is lost, a damaged file is kept.
#include <sys/resource.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <atomic>
#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#include "journal_test_support.h"
#include "tests/support/temp_folder.h"

namespace brix::journal::testing {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A journal whose problems are counted; the tests wait for it with waitForProblem.
struct Watched {
    explicit Watched(const std::filesystem::path& file, Journal::Options options = {2000ms, 3000ms})
        : journal(file, options, [this](const Problem& p) {
              told.fetch_add(1);
              fault = p.fault;
          }) {}
    // The writer reports from its own thread; this waits for the report to arrive.
    std::optional<Problem> waitForProblem() {
        while (!journal.problem()) std::this_thread::yield();
        return journal.problem();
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
             std::filesystem::create_directory(journalPath(folder));
             return journalPath(folder);
         }},
        {"a folder that is not there", Fault::CannotOpen,
         [](const std::filesystem::path& folder) { return journalPath(folder / "gone"); }},
        {"a later Brix's file", Fault::NewerVersion,
         [](const std::filesystem::path& folder) {
             {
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
        brix::testing::TempFolder folder("brix-journal-");
        const auto file = c.make(folder.path());
        {
            Watched w(file);
            const auto h = w.journal.newGame();
            for (std::size_t i = 1; i <= 5; ++i)
                w.journal.record(h, gameOf({winningLine().begin(), winningLine().begin() + static_cast<long>(i)},
                                           Outcome::Playing));
            const auto problem = w.waitForProblem();
            EXPECT_EQ(problem->fault, c.fault);
            EXPECT_EQ(problem->file, file);
            EXPECT_FALSE(w.journal.flush(10s));
            EXPECT_FALSE(w.journal.idOf(h));
            EXPECT_EQ(w.told.load(), 1);
            const std::string text = problemText(*problem);
            EXPECT_NE(text.find(file.string()), std::string::npos) << text;
            EXPECT_NE(text.find("You can play on"), std::string::npos) << text;
        }
        if (c.fault == Fault::Folder) {
            EXPECT_TRUE(std::filesystem::is_directory(file));
        }
        if (c.fault == Fault::NewerVersion) {
            EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA user_version")), "99");
        }
    }
}

TEST(JournalFaults, AFileThatIsNoDatabaseIsKeptAsideAndANewJournalBegun) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    std::string garbage;
    for (int i = 0; i < 200; ++i) garbage += "This is a text file, not a journal of games.\n";
    std::ofstream(file, std::ios::binary) << garbage;
    std::optional<Problem> problem;
    {
        Watched w(file);
        w.journal.record(w.journal.newGame(), gameOf(winningLine(), Outcome::Finished));
        EXPECT_TRUE(w.journal.flush(10s));
        problem = w.journal.problem();
        EXPECT_EQ(w.told.load(), 1);
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->fault, Fault::Damaged);
    ASSERT_TRUE(problem->keptAs);
    EXPECT_EQ(problem->keptAs->parent_path(), folder.path());
    EXPECT_EQ(problem->keptAs->extension(), ".sqlite");
    EXPECT_EQ(contents(*problem->keptAs), garbage);
    const std::string text = problemText(*problem);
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
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO games(kind, skin, started, ended, outcome, pegs_left) VALUES('clean', '', 1800000000000, 1800000000001, 'abandoned', 32)")));

        Watched w(file, {50ms, 50ms});
        const auto h = w.journal.newGame();
        GameRecord g = gameOf({win[0]}, Outcome::Playing);
        w.journal.record(h, g);
        EXPECT_EQ(w.waitForProblem()->fault, Fault::Locked);
        g.line = {win[0], win[1]};
        g.outcome = Outcome::Abandoned;
        w.journal.record(h, g);
        EXPECT_FALSE(w.journal.flush(10s));

        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
        q.finish();
        other.close();
        // The writer tries again by itself.
        while (!w.journal.idOf(h)) std::this_thread::yield();
        EXPECT_TRUE(w.journal.flush(10s));
        EXPECT_EQ(w.told.load(), 1);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].second.line, win);
    EXPECT_EQ(games[2].second.started, 1'800'000'000'000);
    EXPECT_EQ(games[1].second.line, (std::vector<int>{win[0], win[1]}));
    EXPECT_EQ(games[1].second.outcome, Outcome::Abandoned);
    EXPECT_EQ(integrityCheck(file), "ok");
}

// While set, no file of this process may grow past its size now: the disk is as good as full.
class FileSizeLimit {
public:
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
    FileSizeLimit full(std::max(std::filesystem::file_size(file), std::filesystem::file_size(log)));
    const auto h = w.journal.newGame();
    GameRecord g = gameOf({}, Outcome::Playing);
    for (std::size_t i = 0; i < win.size() && !w.journal.problem(); ++i) {
        g.line.push_back(win[i]);
        w.journal.record(h, g);
        w.journal.flush(10s);
    }
    ASSERT_TRUE(w.journal.problem());
    EXPECT_EQ(w.journal.problem()->fault, Fault::DiskFull);
    EXPECT_FALSE(w.journal.flush(10s));
    full.lift();
    g.line = win;
    g.outcome = Outcome::Finished;
    w.journal.record(h, g);
    EXPECT_TRUE(w.journal.flush(10s));
    EXPECT_EQ(w.told.load(), 1);
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 4u);
    for (const auto& [id, game] : games) EXPECT_EQ(game.line, win);
    EXPECT_EQ(integrityCheck(file), "ok");
}

// SQLite's own words reach the player only after a sentence of ours that says what they mean
// for the journal; the faults Brix knows keep their own words with no detail at all.
TEST(JournalFaults, AnUnforeseenFailureIsToldInOurWordsBeforeSQLitesOwn) {
    const std::filesystem::path file = "/home/ann/.local/share/brix/journal.sqlite";
    const std::string detail = "UNIQUE constraint failed: jumps.game, jumps.seq";
    const std::string text = problemText(Problem{Fault::Other, file, detail, std::nullopt});
    EXPECT_EQ(text.rfind("Brix cannot keep its journal of games: the file could not be read or written as expected.\n\n"
                         "What was reported: " + detail + "\n\nThe file: " + file.string(),
                         0),
              0u)
        << text;
    for (Fault f : {Fault::Folder, Fault::CannotOpen, Fault::ReadOnly, Fault::Damaged, Fault::DiskFull, Fault::Locked,
                    Fault::NewerVersion}) {
        SCOPED_TRACE(std::string(faultKey(f)));
        EXPECT_EQ(problemText(Problem{f, file, detail, std::nullopt}).find(detail), std::string::npos);
    }
}

}  // namespace
}  // namespace brix::journal::testing
