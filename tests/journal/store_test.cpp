// SPDX-License-Identifier: GPL-3.0-or-later
// Games written through the journal and read back from the file; the schema's form and its migration from the first version.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <fstream>

#include <sstream>

#include "analysis/problems.h"
#include "journal/csv.h"
#include "journal/journal_command.h"
#include "journal_test_support.h"
#include "tests/support/temp_folder.h"

namespace brix::journal::testing {
namespace {

TEST(JournalFile, AGameIsReadBackJumpForJumpWithItsUndosHintsAndOutcome) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    {
        Journal journal(file);
        const auto h = journal.newGame();
        GameRecord g = gameOf({}, Outcome::Playing, skinBoard("Nußbaum ☺"));
        // Played jump by jump; two undos take back the fifth and sixth jumps, another jump
        // is tried and taken back, and the line is then played to its end.
        for (std::size_t i = 0; i < 6; ++i) {
            g.line.push_back(win[i]);
            journal.record(h, g);
        }
        g.line.resize(4);
        g.undos = 2;
        journal.record(h, g);
        ASSERT_TRUE(journal.flush(10s));
        for (std::size_t i = 4; i < win.size(); ++i) {
            g.line.push_back(win[i]);
            if (i == 10) g.hints = 1;
            journal.record(h, g);
        }
        g.outcome = Outcome::Finished;
        g.record = true;
        g.solutionShown = true;
        journal.record(h, g);
        ASSERT_TRUE(journal.flush(10s));
        EXPECT_TRUE(journal.idOf(h));
        EXPECT_FALSE(journal.fault());
    }
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    const GameRecord& back = games[0].second;
    EXPECT_EQ(back.line, win);
    EXPECT_EQ(back.board, skinBoard("Nußbaum ☺"));
    EXPECT_EQ(back.undos, 2);
    EXPECT_EQ(back.hints, 1);
    EXPECT_TRUE(back.solutionShown);
    EXPECT_TRUE(back.record);
    EXPECT_EQ(back.outcome, Outcome::Finished);
    EXPECT_EQ(back.started, 1'700'000'000'000);
    EXPECT_EQ(back.lastPeg(), centreHole());
    EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT last_peg FROM games")), "D4");
    EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT count(*) FROM jumps")), std::to_string(win.size()));
}

// The winning line with its last jump made the other way: the same two pegs, the one peg
// left beside the centre's row or column instead of in D4.
std::vector<int> onePegElsewhereLine() {
    std::vector<int> line = winningLine();
    const Move& last = allMoves()[static_cast<std::size_t>(line.back())];
    for (int m = 0; m < kMoveCount; ++m) {
        const Move& other = allMoves()[static_cast<std::size_t>(m)];
        if (other.from == last.over && other.over == last.from) line.back() = m;
    }
    return line;
}

TEST(JournalFile, TheSummariesStatisticsReadsAgreeWithTheGamesWrittenOnEveryBoard) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    const std::vector<int> elsewhere = onePegElsewhereLine();
    ASSERT_NE(elsewhere, win);
    const std::vector<int> two(win.begin(), win.end() - 1);
    const std::vector<int> half(win.begin(), win.begin() + 15);
    struct Case {
        std::int64_t started;
        BoardKind board;
        const std::vector<int>* line;
        Outcome outcome;
        bool record = false;
        int hints = 0;
        bool solutionShown = false;
    };
    // Skins taking turns (a name read once must not stick to the next game), a game begun
    // before those already in the file, and every figure the list shows.
    const Case cases[] = {
        {5'000, cleanBoard(), &win, Outcome::Finished, true},
        {6'000, skinBoard("Nußbaum ☺"), &elsewhere, Outcome::Finished, false, 1},
        {7'000, skinBoard("Walnut"), &half, Outcome::Abandoned},
        {8'000, skinBoard("Nußbaum ☺"), &win, Outcome::Finished, false, 0, true},
        {9'000, cleanBoard(), &half, Outcome::Playing},
        {10'000, skinBoard("Walnut"), &two, Outcome::Finished, true},
        {1'000, skinBoard("Walnut"), &elsewhere, Outcome::Finished},
    };
    {
        Store store(file, Store::Options{});
        ASSERT_FALSE(store.open());
        for (const Case& c : cases) {
            GameRecord g = gameOf(*c.line, c.outcome, c.board);
            g.started = c.started;
            g.record = c.record;
            g.hints = c.hints;
            g.solutionShown = c.solutionShown;
            std::int64_t id = 0;
            std::vector<int> written;
            ASSERT_FALSE(store.writeGame(id, g, written));
        }
    }
    std::vector<GameSummary> summaries;
    {
        Store reader(file, Store::Options{2000ms, true});
        ASSERT_FALSE(reader.open());
        ASSERT_FALSE(reader.readSummaries(summaries));
    }
    const auto games = readBack(file);
    ASSERT_EQ(summaries.size(), games.size());
    ASSERT_EQ(summaries.size(), std::size(cases));
    for (std::size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i));
        const GameSummary want = summaryOf(games[i].second, games[i].first);
        const GameSummary& got = summaries[i];
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.started, want.started);
        EXPECT_EQ(got.board, want.board);
        EXPECT_EQ(got.pegsLeft, want.pegsLeft);
        EXPECT_EQ(got.lastPeg, want.lastPeg);
        EXPECT_EQ(got.outcome, want.outcome);
        EXPECT_EQ(got.record, want.record);
        EXPECT_EQ(got.helped, want.helped);
    }
    // Oldest first, and the one-peg holes are the real ones, not merely both missing.
    EXPECT_EQ(summaries[0].started, 1'000);
    EXPECT_EQ(summaries[0].board, skinBoard("Walnut"));
    EXPECT_TRUE(summaries[0].onePegElsewhere());
    EXPECT_EQ(summaries[1].lastPeg, centreHole());
    EXPECT_TRUE(summaries[1].perfect());
    EXPECT_EQ(summaries[2].lastPeg, summaries[0].lastPeg);
    EXPECT_TRUE(summaries[2].helped);
    EXPECT_EQ(summaries[6].pegsLeft, 2);
}

TEST(JournalFile, ABoardClosedBeforeItsFirstJumpIsNoGame) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    {
        Journal journal(file);
        const auto h = journal.newGame();
        GameRecord g = gameOf({}, Outcome::Abandoned);
        g.hints = 1;
        journal.record(h, g);
        ASSERT_TRUE(journal.flush(10s));
        EXPECT_FALSE(journal.idOf(h));
    }
    EXPECT_TRUE(readBack(file).empty());
}

TEST(JournalFile, AnAbandonedGameContinuedInTheNextRunKeepsItsKeyAndItsJumps) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    std::int64_t id = 0;
    {
        Journal journal(file);
        const auto h = journal.newGame();
        journal.record(h, gameOf({win.begin(), win.begin() + 10}, Outcome::Abandoned));
        ASSERT_TRUE(journal.flush(10s));
        id = journal.idOf(h).value_or(0);
    }
    auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_EQ(games[0].first, id);
    {
        Journal journal(file);
        GameRecord g = games[0].second;
        const auto h = journal.continueGame(id, g.line);
        g.outcome = Outcome::Playing;
        journal.record(h, g);
        g.line = win;
        g.outcome = Outcome::Finished;
        journal.record(h, g);
        ASSERT_TRUE(journal.flush(10s));
        EXPECT_EQ(journal.idOf(h), id);
    }
    games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].first, id);
    EXPECT_EQ(games[0].second.line, win);
    EXPECT_EQ(games[0].second.outcome, Outcome::Finished);
}

TEST(JournalFile, AGameContinuedFromAListReadBeforeItsBoardsLastWriteStaysOneGame) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    Journal journal(file);
    const auto board = journal.newGame();
    GameRecord g = gameOf({win.begin(), win.begin() + 10}, Outcome::Playing);
    journal.record(board, g);
    ASSERT_TRUE(journal.flush(10s));
    const auto listed = readBack(file);  // the list, read while the board was still open
    ASSERT_EQ(listed.size(), 1u);
    // The board closes and the game is continued from the list at once, before or after the
    // board's last write reaches the file.
    g.outcome = Outcome::Abandoned;
    g.ended += 1000;
    journal.record(board, g);
    const auto& [id, read] = listed.front();
    const auto again = journal.continueGame(id, read.line, read.ended);
    g.line = win;
    g.outcome = Outcome::Finished;
    g.ended += 1000;
    journal.record(again, g);
    ASSERT_TRUE(journal.flush(10s));
    EXPECT_EQ(journal.idOf(again), id);
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].second.line, win);
    EXPECT_EQ(games[0].second.outcome, Outcome::Finished);
}

TEST(JournalFile, AGameAnotherProgramWroteSinceIsKeptAsANewGameAndTheirsLeftAlone) {
    const std::vector<int>& win = winningLine();
    enum class Theirs { Read, Unreadable, Removed };
    struct Case {
        const char* name;
        std::vector<std::string> change;  // what the other program did to the game, %1 its key
        Theirs theirs = Theirs::Read;
    };
    // The game is written with its first five jumps (27 pegs left). Another Brix changes the
    // jumps and the count together; a hand edit may change one without the other, which leaves
    // a game no read takes, but its row is still theirs and stays as they left it.
    const std::string nextJump = std::to_string(win[5]);
    const std::vector<Case> cases{
        {"took jumps back",
         {"DELETE FROM jumps WHERE game = %1 AND seq >= 3", "UPDATE games SET pegs_left = 29, ended = ended + 5 WHERE id = %1"}},
        {"played the next jump first",
         {"INSERT INTO jumps(game, seq, move) VALUES(%1, 5, " + nextJump + ")",
          "UPDATE games SET pegs_left = 26, ended = ended + 5 WHERE id = %1"}},
        {"changed the row, not the line", {"UPDATE games SET ended = ended + 7, hints = 4 WHERE id = %1"}},
        {"took jumps back by hand, the count left as it was", {"DELETE FROM jumps WHERE game = %1 AND seq >= 3"},
         Theirs::Unreadable},
        {"removed the game", {"DELETE FROM games WHERE id = %1"}, Theirs::Removed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brix::testing::TempFolder folder("brix-journal-");
        const auto file = journalPath(folder.path());
        Store store(file, Store::Options{});
        ASSERT_FALSE(store.open());
        GameRecord g = gameOf({win.begin(), win.begin() + 5}, Outcome::Playing, skinBoard("Mine"));
        WrittenGame w;
        ASSERT_FALSE(store.writeGame(w, g));
        const std::int64_t first = w.id;
        for (const std::string& sql : c.change) sqlValue(file, QString::fromStdString(sql).arg(first));
        const auto theirs = readBack(file);
        // Their row as it stands in the file, whether or not a read takes it.
        const QString theirRow =
            QStringLiteral("SELECT (SELECT group_concat(seq || ':' || move, ' ') FROM (SELECT seq, move FROM jumps"
                           " WHERE game = %1 ORDER BY seq)) || ' / ' || (SELECT ended || ' ' || hints || ' ' || pegs_left"
                           " FROM games WHERE id = %1)")
                .arg(first);
        const std::string theirRowBefore = sqlValue(file, theirRow);

        g.line.assign(win.begin(), win.begin() + 8);
        g.ended += 1000;
        g.undos = 1;
        const auto f = store.writeGame(w, g);
        ASSERT_FALSE(f) << f->detail;
        EXPECT_NE(w.id, first);
        // The next change goes on in the new row.
        g.line = win;
        g.outcome = Outcome::Finished;
        ASSERT_FALSE(store.writeGame(w, g));
        const auto after = readBack(file);
        ASSERT_EQ(after.size(), c.theirs == Theirs::Read ? 2u : 1u);
        const auto& mine = after.back();
        EXPECT_EQ(mine.first, w.id);
        EXPECT_EQ(mine.second.line, win);
        EXPECT_EQ(mine.second.started, g.started);
        EXPECT_EQ(mine.second.board, g.board);
        EXPECT_EQ(mine.second.undos, 1);
        EXPECT_EQ(mine.second.outcome, Outcome::Finished);
        if (c.theirs == Theirs::Read) {
            ASSERT_EQ(theirs.size(), 1u);
            EXPECT_EQ(after.front().first, first);
            EXPECT_EQ(after.front().second.line, theirs.front().second.line);
            EXPECT_EQ(after.front().second.ended, theirs.front().second.ended);
        }
        if (c.theirs != Theirs::Removed) {
            EXPECT_FALSE(theirRowBefore.empty());
            EXPECT_EQ(sqlValue(file, theirRow), theirRowBefore);
        }
        EXPECT_EQ(integrityCheck(file), "ok");
    }
}

TEST(JournalFile, IsWriteAheadLoggedWithForeignKeysAndTheCurrentForm) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    {
        Journal journal(file);
        journal.record(journal.newGame(), gameOf({winningLine()[0]}, Outcome::Playing));
        ASSERT_TRUE(journal.flush(10s));
    }
    EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA journal_mode")), "wal");
    EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA user_version")), std::to_string(kSchemaVersion));
    // The jumps belong to their game: a jump of no game is refused, and a game goes with its jumps.
    EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT count(*) FROM pragma_foreign_key_list('jumps')")), "1");
    EXPECT_EQ(integrityCheck(file), "ok");
}

// Lines from the standard start with a known number of moves: the first three jumps of the
// winning line are three moves; D2-D4 then D5-D3 is two, and so on.
TEST(JournalFile, SolvedProblemsKeepTheirBestSolveAndWhenTheyWereFirstSolved) {
    const std::vector<int>& win = winningLine();
    const std::vector<int> one{win[0]};
    const std::vector<int> three{win.begin(), win.begin() + 3};
    ASSERT_EQ(brix::analysis::moveCount(one), 1);
    ASSERT_EQ(brix::analysis::moveCount(three), 3);
    struct Solve {
        const std::vector<int>* line;
        bool helped;
    };
    struct Case {
        const char* name;
        std::vector<Solve> solves;  // in the order they are marked
        const std::vector<int>* kept;
        bool keptHelped;
    };
    const Case cases[] = {
        {"fewer moves replace more", {{&three, false}, {&one, false}}, &one, false},
        {"more moves do not replace fewer", {{&one, false}, {&three, false}}, &one, false},
        {"without help replaces with help, even with more moves", {{&one, true}, {&three, false}}, &three, false},
        {"with help never replaces without", {{&three, false}, {&one, true}}, &three, false},
        {"with help, fewer moves replace more", {{&three, true}, {&one, true}}, &one, true},
        {"the same again keeps the first", {{&three, false}, {&three, false}}, &three, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brix::testing::TempFolder folder("brix-journal-");
        const auto file = journalPath(folder.path());
        std::int64_t firstTime = 0;
        {
            Journal journal(file);
            for (const Solve& solve : c.solves) {
                journal.markSolved("cross", *solve.line, solve.helped);
                ASSERT_TRUE(journal.flush(10s));
                if (!firstTime) firstTime = std::stoll(sqlValue(file, QStringLiteral("SELECT solved_at FROM solved")));
            }
            journal.markSolved("fireplace", one);
            ASSERT_TRUE(journal.flush(10s));
        }
        std::vector<SolvedProblem> solved;
        ASSERT_FALSE(readSolvedProblems(file, solved));
        ASSERT_EQ(solved.size(), 2u);
        EXPECT_EQ(solved[0].problem, "cross");
        EXPECT_EQ(solved[0].line, *c.kept);
        EXPECT_EQ(solved[0].helped, c.keptHelped);
        EXPECT_EQ(solved[0].solvedAt, firstTime);
        EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT moves FROM solved WHERE problem = 'cross'")),
                  std::to_string(brix::analysis::moveCount(*c.kept)));
        EXPECT_EQ(solved[1].problem, "fireplace");
        EXPECT_FALSE(solved[1].helped);
    }
    EXPECT_EQ(jumpsFromText(jumpsText(win)), win);
    EXPECT_FALSE(jumpsFromText("D2-D5"));
}

// The first version's file, as that version made it: its tables and two games, one won
// with one peg in D4 and one left after three jumps.
void writeFirstVersion(const std::filesystem::path& file, const std::vector<int>& win) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(QString::fromStdString(file.string()));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql : {
                 "PRAGMA journal_mode=WAL",
                 "CREATE TABLE games(id INTEGER PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('clean','skin')),"
                 " skin TEXT NOT NULL DEFAULT '', started INTEGER NOT NULL, ended INTEGER NOT NULL,"
                 " outcome TEXT NOT NULL CHECK(outcome IN ('playing','abandoned','finished')),"
                 " record INTEGER NOT NULL DEFAULT 0, undos INTEGER NOT NULL DEFAULT 0, hints INTEGER NOT NULL DEFAULT 0,"
                 " solution_shown INTEGER NOT NULL DEFAULT 0, pegs_left INTEGER NOT NULL)",
                 "CREATE TABLE jumps(game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, seq INTEGER NOT NULL,"
                 " move INTEGER NOT NULL CHECK(move BETWEEN 0 AND 75), PRIMARY KEY(game, seq)) WITHOUT ROWID",
                 "INSERT INTO games VALUES(1, 'skin', 'Walnut', 1000, 2000, 'finished', 1, 0, 0, 0, 1)",
                 "INSERT INTO games VALUES(2, 'clean', '', 3000, 4000, 'abandoned', 0, 1, 0, 0, 29)",
                 "PRAGMA user_version = 1"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        q.prepare(QStringLiteral("INSERT INTO jumps VALUES(?, ?, ?)"));
        for (std::size_t i = 0; i < win.size(); ++i) {
            q.addBindValue(1);
            q.addBindValue(static_cast<int>(i));
            q.addBindValue(win[i]);
            ASSERT_TRUE(q.exec());
        }
        for (int i = 0; i < 3; ++i) {
            q.addBindValue(2);
            q.addBindValue(i);
            q.addBindValue(win[static_cast<std::size_t>(i)]);
            ASSERT_TRUE(q.exec());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
}

TEST(JournalMigration, AFirstVersionFileIsReadAsItIsAndBroughtUpToDateByTheProgram) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    writeFirstVersion(file, win);

    // Read only (brix-analyze): the figures are right and the file stays in its first form.
    {
        Store reader(file, Store::Options{2000ms, true});
        ASSERT_FALSE(reader.open());
        std::vector<GameSummary> games;
        ASSERT_FALSE(reader.readSummaries(games));
        ASSERT_EQ(games.size(), 2u);
        EXPECT_TRUE(games[0].perfect());
        EXPECT_EQ(computeStatistics(games).all, (Tally{2, 1, 1, 0}));
    }
    EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA user_version")), "1");

    // The program migrates it: the hole of the one peg is filled in, the solved problems can
    // be kept, and every game and jump is still there.
    {
        Journal journal(file);
        journal.markSolved("cross", {win[0]});
        ASSERT_TRUE(journal.flush(10s)) << (journal.fault() ? journal.fault()->detail : "");
    }
    EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA user_version")), std::to_string(kSchemaVersion));
    EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT last_peg FROM games WHERE id = 1")), "D4");
    EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT count(*) FROM games WHERE last_peg IS NULL")), "1");
    EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT count(*) FROM solved")), "1");
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].second.line, win);
    EXPECT_EQ(games[0].second.board, skinBoard("Walnut"));
    EXPECT_EQ(games[1].second.line, (std::vector<int>{win[0], win[1], win[2]}));
    EXPECT_EQ(games[1].second.undos, 1);
    EXPECT_EQ(integrityCheck(file), "ok");
}

// A second-version file, as that version left it: its solved marks have no help and no moves.
// Read only it is read as it is; the program brings it up to date, the moves counted from the
// lines, and a better solve then replaces its mark.
TEST(JournalMigration, ASecondVersionFilesSolvedMarksLearnTheirMovesAndCanBeBettered) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    const std::vector<int> three{win.begin(), win.begin() + 3};
    writeFirstVersion(file, win);
    for (const std::string& sql :
         {std::string("ALTER TABLE games ADD COLUMN last_peg TEXT"),
          std::string("CREATE INDEX games_by_start ON games(started, id)"),
          std::string("CREATE TABLE solved(problem TEXT PRIMARY KEY, solved_at INTEGER NOT NULL, line TEXT NOT NULL)"),
          "INSERT INTO solved VALUES('cross', 1000, '" + jumpsText(three) + "')",
          std::string("INSERT INTO solved VALUES('pyramid', 2000, 'not jumps')"), std::string("PRAGMA user_version = 2")})
        sqlValue(file, QString::fromStdString(sql));
    std::vector<SolvedProblem> solved;
    ASSERT_FALSE(readSolvedProblems(file, solved));
    ASSERT_EQ(solved.size(), 2u);
    EXPECT_EQ(solved[0].line, three);
    EXPECT_FALSE(solved[0].helped);
    EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA user_version")), "2");

    {
        Journal journal(file);
        journal.markSolved("cross", std::vector<int>(win.begin(), win.begin() + 5), false);  // more moves
        journal.markSolved("pyramid", {win[0]}, true);  // a real line replaces one no Brix wrote
        ASSERT_TRUE(journal.flush(10s)) << (journal.fault() ? journal.fault()->detail : "");
    }
    EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA user_version")), "3");
    EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT moves FROM solved WHERE problem = 'cross'")), "3");
    ASSERT_FALSE(readSolvedProblems(file, solved));
    ASSERT_EQ(solved.size(), 2u);
    EXPECT_EQ(solved[0].line, three);
    EXPECT_EQ(solved[0].solvedAt, 1000);
    EXPECT_EQ(solved[1].line, std::vector<int>{win[0]});
    EXPECT_TRUE(solved[1].helped);
    EXPECT_EQ(integrityCheck(file), "ok");
}

// Changes the file as a hand with an SQLite shell could, its checks set aside.
void handEdit(const std::filesystem::path& file, const std::vector<std::string>& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hand"));
        db.setDatabaseName(QString::fromStdString(file.string()));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA ignore_check_constraints=ON")));
        for (const std::string& sql : statements) ASSERT_TRUE(q.exec(QString::fromStdString(sql))) << sql;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hand"));
}

// What each way of reading the journal makes of it: the list's summaries, every game whole,
// one game by its key, and brix-analyze's text.
struct EveryRead {
    std::vector<std::int64_t> listed, whole;
    int listSkipped = 0, wholeSkipped = 0, oneSkipped = 0;
    std::optional<GameRecord> one;
    std::string csv, command;
    int commandStatus = -1;
};

EveryRead readEveryWay(const std::filesystem::path& file, std::int64_t oneId) {
    EveryRead r;
    Store store(file, Store::Options{2000ms, true});
    EXPECT_FALSE(store.open());
    std::vector<GameSummary> summaries;
    EXPECT_FALSE(store.readSummaries(summaries));
    r.listSkipped = store.skipped();
    for (const GameSummary& g : summaries) r.listed.push_back(g.id);
    EXPECT_FALSE(store.forEachGame([&](std::int64_t id, const GameRecord& g) {
        r.whole.push_back(id);
        r.csv += csvRow(id, g);
    }));
    r.wholeSkipped = store.skipped();
    EXPECT_FALSE(store.readGame(oneId, r.one));
    r.oneSkipped = store.skipped();
    std::ostringstream out, err;
    r.commandStatus = runJournalCommand({file.string()}, out, err);
    r.command = out.str() + err.str();
    return r;
}

// A file changed by hand may hold any value in any column. A game with one out of the range
// the program writes (or whose stored figures do not follow from its jumps) is passed over
// and counted by every read, never read as some other game, and the games beside it stay whole.
TEST(JournalUnreadable, AGameWithAValueOutOfItsRangeIsPassedOverAndCountedByEveryRead) {
    const std::vector<int>& win = winningLine();
    struct Case {
        const char* what;
        std::vector<std::string> edit;  // mostly on game 2, a finish with one peg in D4
        std::vector<std::int64_t> unreadable{2};
    };
    const Case cases[] = {
        {"a move past the last one", {"UPDATE jumps SET move = 100000000 WHERE game = 2 AND seq = 5"}},
        {"a negative move", {"UPDATE jumps SET move = -1 WHERE game = 2 AND seq = 0"}},
        {"a move as text", {"UPDATE jumps SET move = 'D2-D4' WHERE game = 2 AND seq = 3"}},
        {"a jump missing", {"DELETE FROM jumps WHERE game = 2 AND seq = 7"}},
        {"a jump too many", {"INSERT INTO jumps(game, seq, move) VALUES(2, 31, 0)"}},
        {"a jump moved to another game", {"UPDATE jumps SET game = 3 WHERE game = 2 AND seq = 30"}, {2, 3}},
        {"pegs left past six bits", {"UPDATE games SET pegs_left = 1000 WHERE id = 2"}},
        {"no pegs left", {"UPDATE games SET pegs_left = 0 WHERE id = 2"}},
        {"pegs left the jumps do not leave", {"UPDATE games SET pegs_left = 2 WHERE id = 2"}},
        {"an outcome no Brix writes", {"UPDATE games SET outcome = 'won' WHERE id = 2"}},
        {"a negative count of undos", {"UPDATE games SET undos = -1 WHERE id = 2"}},
        {"a negative count of hints", {"UPDATE games SET hints = -4 WHERE id = 2"}},
        {"a record that is neither yes nor no", {"UPDATE games SET record = 7 WHERE id = 2"}},
        {"a last peg in no hole", {"UPDATE games SET last_peg = 'A4' WHERE id = 2"}},
        {"a last peg with more than one peg left", {"UPDATE games SET last_peg = 'D4' WHERE id = 3"}, {3}},
        {"a board of no kind", {"UPDATE games SET kind = 'wood' WHERE id = 2"}},
        {"a start that is no time", {"UPDATE games SET started = 'yesterday' WHERE id = 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        brix::testing::TempFolder folder("brix-journal-");
        const auto file = journalPath(folder.path());
        {
            Store store(file, Store::Options{});
            ASSERT_FALSE(store.open());
            const GameRecord games[] = {gameOf({win.begin(), win.begin() + 10}, Outcome::Abandoned),
                                        gameOf(win, Outcome::Finished, skinBoard("Walnut")),
                                        gameOf({win.begin(), win.end() - 1}, Outcome::Finished)};
            for (const GameRecord& g : games) {
                std::int64_t id = 0;
                std::vector<int> written;
                ASSERT_FALSE(store.writeGame(id, g, written));
            }
        }
        handEdit(file, c.edit);
        const EveryRead r = readEveryWay(file, c.unreadable.front());
        std::vector<std::int64_t> readable;
        for (std::int64_t id : {1, 2, 3})
            if (std::find(c.unreadable.begin(), c.unreadable.end(), id) == c.unreadable.end()) readable.push_back(id);
        const int skipped = static_cast<int>(c.unreadable.size());
        EXPECT_EQ(r.listed, readable);
        EXPECT_EQ(r.whole, readable);
        EXPECT_EQ(r.listSkipped, skipped);
        EXPECT_EQ(r.wholeSkipped, skipped);
        EXPECT_FALSE(r.one);
        EXPECT_EQ(r.oneSkipped, 1);
        if (c.unreadable.front() == 2) {
            EXPECT_EQ(r.csv.find("Walnut"), std::string::npos) << r.csv;
        }
        EXPECT_EQ(r.commandStatus, 0);
        EXPECT_NE(r.command.find("Games that could not be read: " + std::to_string(skipped) +
                                 " (left out of every figure below)"),
                  std::string::npos)
            << r.command;
        EXPECT_NE(r.command.find("Games played                      " + std::to_string(3 - skipped)), std::string::npos)
            << r.command;

        // A value out of its range is no damage: the program goes on writing in the same file,
        // with nothing to tell, and the game it cannot read stays there as it was.
        {
            Journal journal(file);
            journal.record(journal.newGame(), gameOf({win[0]}, Outcome::Abandoned));
            ASSERT_TRUE(journal.flush(10s)) << (journal.fault() ? journal.fault()->detail : "");
            EXPECT_FALSE(journal.fault()) << journal.fault()->detail;
        }
        const EveryRead later = readEveryWay(file, c.unreadable.front());
        readable.push_back(4);
        EXPECT_EQ(later.listed, readable);
        EXPECT_EQ(later.listSkipped, skipped);
        EXPECT_EQ(later.wholeSkipped, skipped);
    }
}

// The same file untouched: nothing is passed over and brix-analyze says nothing of it.
TEST(JournalUnreadable, ASoundFileHasNothingPassedOver) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    {
        Journal journal(file);
        journal.record(journal.newGame(), gameOf(winningLine(), Outcome::Finished, skinBoard("Walnut")));
        journal.record(journal.newGame(), gameOf({}, Outcome::Abandoned));
        journal.record(journal.newGame(), gameOf({winningLine()[0]}, Outcome::Abandoned));
        ASSERT_TRUE(journal.flush(10s));
    }
    const EveryRead r = readEveryWay(file, 1);
    EXPECT_EQ(r.listed, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(r.whole, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(r.listSkipped + r.wholeSkipped + r.oneSkipped, 0);
    ASSERT_TRUE(r.one);
    EXPECT_EQ(r.one->line, winningLine());
    EXPECT_EQ(r.command.find("could not be read"), std::string::npos) << r.command;
}

// A first-version file with a jump that is no move: brix-analyze reads the rest, and the
// program's upgrade at its first game completes, keeping the game it cannot read as it was.
TEST(JournalUnreadable, AFirstVersionFileWithAJumpThatIsNoMoveIsReadAndUpgraded) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    writeFirstVersion(file, win);
    handEdit(file, {"UPDATE jumps SET move = 100000000 WHERE game = 1 AND seq = 30"});

    EveryRead r = readEveryWay(file, 1);
    EXPECT_EQ(r.listed, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(r.listSkipped, 1);
    EXPECT_EQ(r.commandStatus, 0);
    EXPECT_NE(r.command.find("Games that could not be read: 1"), std::string::npos) << r.command;
    EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA user_version")), "1");

    {
        Journal journal(file);
        journal.record(journal.newGame(), gameOf({win[0]}, Outcome::Abandoned));
        ASSERT_TRUE(journal.flush(10s)) << (journal.fault() ? journal.fault()->detail : "");
    }
    EXPECT_EQ(sqlValue(file, QStringLiteral("PRAGMA user_version")), std::to_string(kSchemaVersion));
    EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT count(*) FROM games WHERE id = 1 AND last_peg IS NULL")), "1");
    EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT move FROM jumps WHERE game = 1 AND seq = 30")), "100000000");
    r = readEveryWay(file, 1);
    EXPECT_EQ(r.listed, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(r.whole, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(r.wholeSkipped, 1);
}

// A skin's name is its folder's name, byte for byte: a name that is not UTF-8 comes back as
// it went in from every read, and a UTF-8 one is still kept as text.
TEST(JournalFile, ASkinNameIsKeptByteForByteWhetherOrNotItIsUtf8) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    struct Case {
        std::string name;
        const char* stored;
    };
    const Case cases[] = {{"Walnut", "text"}, {"Nu\xc3\x9f \xe2\x98\xba", "text"}, {"W\xffod", "blob"},
                          {"Latin-1 \xe9t\xe9", "blob"}, {"cut \xe2\x98", "blob"}};
    {
        Journal journal(file);
        for (const Case& c : cases) journal.record(journal.newGame(), gameOf({winningLine()[0]}, Outcome::Abandoned, skinBoard(c.name)));
        ASSERT_TRUE(journal.flush(10s));
    }
    Store store(file, Store::Options{2000ms, true});
    ASSERT_FALSE(store.open());
    std::vector<GameSummary> summaries;
    ASSERT_FALSE(store.readSummaries(summaries));
    const auto games = readBack(file);
    ASSERT_EQ(summaries.size(), std::size(cases));
    ASSERT_EQ(games.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(summaries[i].board, skinBoard(cases[i].name));
        EXPECT_EQ(games[i].second.board, skinBoard(cases[i].name));
        std::optional<GameRecord> one;
        ASSERT_FALSE(store.readGame(games[i].first, one));
        ASSERT_TRUE(one);
        EXPECT_EQ(one->board, skinBoard(cases[i].name));
        EXPECT_EQ(sqlValue(file, QStringLiteral("SELECT typeof(skin) FROM games WHERE id = %1").arg(games[i].first)),
                  cases[i].stored);
    }
}

}  // namespace
}  // namespace brix::journal::testing
