// SPDX-License-Identifier: GPL-3.0-or-later
// What the journal tests share: a winning line, reading a file back, the probe program.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/game_session.h"
#include "analysis/solver.h"
#include "journal/journal.h"
#include "journal/store.h"

namespace brix::journal::testing {

using namespace std::chrono_literals;

// A line from the start to one peg in D4.
inline const std::vector<int>& winningLine() {
    static const std::vector<int> line = analysis::Solver().bestLine(brix::startingPegs());
    return line;
}

// One jump as the player makes it on a board: the peg picked up, then the landing hole.
inline void playJump(analysis::GameSession& session, int id) {
    const Move& m = allMoves()[static_cast<std::size_t>(id)];
    session.click(m.from);
    ASSERT_EQ(session.click(m.to), std::optional<int>(id));
}

// A board's game session whose every notice goes to `listener`, as a board's go to the journal.
struct FollowedSession {
    template <class Listener>
    explicit FollowedSession(Listener listener) {
        session.game().load();
        session.setListener(std::move(listener));
    }
    analysis::GameSession session;
};

inline GameRecord gameOf(std::vector<int> line, Outcome outcome, BoardKind board = cleanBoard()) {
    GameRecord g;
    g.started = 1'700'000'000'000;
    g.ended = g.started + 60'000;
    g.board = std::move(board);
    g.line = std::move(line);
    g.outcome = outcome;
    return g;
}

// Every game the file holds, whole, oldest first, read by a connection of its own.
inline std::vector<std::pair<std::int64_t, GameRecord>> readBack(const std::filesystem::path& file) {
    std::vector<std::pair<std::int64_t, GameRecord>> games;
    Store store(file, Store::Options{2000ms, true});
    const auto opened = store.open();
    EXPECT_FALSE(opened) << (opened ? opened->detail : "");
    if (opened) return games;
    const auto read = store.forEachGame([&](std::int64_t id, const GameRecord& g) { games.emplace_back(id, g); });
    EXPECT_FALSE(read) << (read ? read->detail : "");
    return games;
}

// Runs one statement on a connection of the test's own and returns the first column of its
// first row ("" when there is none).
inline std::string sqlValue(const std::filesystem::path& file, const QString& sql) {
    std::string value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-peek"));
        db.setDatabaseName(QString::fromStdString(file.string()));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        if (q.next()) value = q.value(0).toString().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-peek"));
    return value;
}

// SQLite's own check of the whole file: "ok" for a sound one.
inline std::string integrityCheck(const std::filesystem::path& file) {
    return sqlValue(file, QStringLiteral("PRAGMA integrity_check"));
}

}  // namespace brix::journal::testing
