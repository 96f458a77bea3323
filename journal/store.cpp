// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's SQLite file through Qt SQL: opening, the schema's versions, writing and reading games.
#include "journal/store.h"

#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <limits>
#include <system_error>
#include <thread>

#include "analysis/problems.h"

namespace brix::journal {
namespace {

QString pathText(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The file as an SQLite URI that opens it read-only, every byte of its path but the plain
// ones percent-encoded, so that '?', '#', '%' or a name that is not UTF-8 stays part of the path.
QString readOnlyUri(const std::filesystem::path& file, bool immutable) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : absolute.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (plain || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    uri += immutable ? "?mode=ro&immutable=1" : "?mode=ro";
    return QString::fromLatin1(uri.data(), static_cast<qsizetype>(uri.size()));
}

QString nextConnectionName() {
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("brix-journal-%1").arg(counter.fetch_add(1));
}

// The first version of the file: the games and, for each, its jumps in order.
const char* const kVersion1[] = {
    "CREATE TABLE games("
    " id INTEGER PRIMARY KEY,"
    " kind TEXT NOT NULL CHECK(kind IN ('clean','skin')),"
    " skin TEXT NOT NULL DEFAULT '',"
    " started INTEGER NOT NULL,"
    " ended INTEGER NOT NULL,"
    " outcome TEXT NOT NULL CHECK(outcome IN ('playing','abandoned','finished')),"
    " record INTEGER NOT NULL DEFAULT 0,"
    " undos INTEGER NOT NULL DEFAULT 0,"
    " hints INTEGER NOT NULL DEFAULT 0,"
    " solution_shown INTEGER NOT NULL DEFAULT 0,"
    " pegs_left INTEGER NOT NULL)",
    "CREATE TABLE jumps("
    " game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
    " seq INTEGER NOT NULL,"
    " move INTEGER NOT NULL CHECK(move BETWEEN 0 AND 75),"
    " PRIMARY KEY(game, seq)) WITHOUT ROWID",
};

// Version 2: the one peg's hole beside the count, the index the list and the figures read
// the games by, and the solved problems with their solving jumps.
const char* const kVersion2[] = {
    "ALTER TABLE games ADD COLUMN last_peg TEXT",
    "CREATE INDEX games_by_start ON games(started, id)",
    "CREATE TABLE solved("
    " problem TEXT PRIMARY KEY,"
    " solved_at INTEGER NOT NULL,"
    " line TEXT NOT NULL)",
};

// Version 3: for each solved problem, whether help was had and the moves of the line kept, so
// that a better solve can replace it inside the write.
const char* const kVersion3[] = {
    "ALTER TABLE solved ADD COLUMN helped INTEGER NOT NULL DEFAULT 0 CHECK(helped IN (0, 1))",
    "ALTER TABLE solved ADD COLUMN moves INTEGER",
};

QVariant lastPegValue(const GameRecord& game) {
    const auto hole = game.lastPeg();
    if (!hole) return QVariant(QMetaType::fromType<QString>());
    return QString::fromLatin1(holeName(*hole).data(), static_cast<qsizetype>(holeName(*hole).size()));
}

// Binds, in this order, what a game's row says of how it went: ended, outcome, record, undos,
// hints, solution_shown, pegs_left and last_peg. A new row and an updated one take them alike.
void bindHowItEnded(QSqlQuery& q, const GameRecord& game) {
    q.addBindValue(static_cast<qlonglong>(game.ended));
    q.addBindValue(QString::fromLatin1(outcomeKey(game.outcome).data()));
    q.addBindValue(game.record ? 1 : 0);
    q.addBindValue(game.undos);
    q.addBindValue(game.hints);
    q.addBindValue(game.solutionShown ? 1 : 0);
    q.addBindValue(game.pegsLeft());
    q.addBindValue(lastPegValue(game));
}

// A skin's name is its folder's name, byte for byte: kept as text when it is UTF-8 (as every
// name was kept before), and as its bytes when it is not, which text would change.
QVariant skinNameValue(const std::string& name) {
    const QByteArray bytes = QByteArray::fromStdString(name);
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes) return text;
    return bytes;
}

// The hole names a one-peg finish may store, as an SQL list.
QString holeNameList() {
    QStringList names;
    for (Hole h = 0; h < kHoleCount; ++h)
        names << QStringLiteral("'%1'").arg(QString::fromLatin1(holeName(h).data(), static_cast<qsizetype>(holeName(h).size())));
    return names.join(QLatin1Char(','));
}

// The checks a game's own row passes to be read: every stored value inside the range the
// program writes. A file changed by hand (or by a program that sets its checks aside) may
// hold anything, and such a game is passed over rather than read as some other game. Plain
// comparisons only, as they cost least over many games: text and blobs sort after every
// number, so a range leaves them out.
QString rowIsReadable(int version) {
    QString sql = QStringLiteral(
        "coalesce(kind IN ('clean', 'skin')"
        " AND started BETWEEN 0 AND 9223372036854775807 AND ended BETWEEN 0 AND 9223372036854775807"
        " AND outcome IN ('playing', 'abandoned', 'finished')"
        " AND record IN (0, 1) AND solution_shown IN (0, 1)"
        " AND undos BETWEEN 0 AND 2147483647 AND hints BETWEEN 0 AND 2147483647"
        " AND pegs_left BETWEEN 1 AND 32");
    if (version >= 2) sql += QStringLiteral(" AND (last_peg IS NULL OR (pegs_left = 1 AND last_peg IN (%1)))").arg(holeNameList());
    return sql + QStringLiteral(", 0)");
}

// A game's jumps as one text, a character a jump ('0' + its move), in order; NULL when a
// stored jump is no move. One value a game keeps Qt SQL's cost per value off every jump.
// The inner ORDER BY holds: SQLite does not fold an ordered subquery into an aggregate.
const QString kLineText = QStringLiteral(
    "(SELECT CASE WHEN max(move NOT BETWEEN 0 AND 75) THEN NULL ELSE coalesce(group_concat(c, ''), '') END"
    " FROM (SELECT move, char(48 + CASE WHEN move BETWEEN 0 AND 75 THEN move ELSE 0 END) AS c"
    " FROM jumps WHERE jumps.game = games.id ORDER BY seq))");

// The line a kLineText value names, when every jump in it is a move.
std::optional<std::vector<int>> lineFromText(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    const QString text = value.toString();
    std::vector<int> line;
    line.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const int move = c.unicode() - 48;
        if (move < 0 || move >= kMoveCount) return std::nullopt;
        line.push_back(move);
    }
    return line;
}

// The columns of a game read whole, as gameFromRow reads them.
QString gameColumns(int version) {
    return QStringLiteral("kind, skin, started, ended, outcome, record, undos, hints, solution_shown, pegs_left, %1, %2")
        .arg(rowIsReadable(version), kLineText);
}

// A game's row, its columns from `first` on in the order of gameColumns; none when a value is
// out of its range, a jump is no move, or the pegs left are not what its jumps leave.
std::optional<GameRecord> gameFromRow(const QSqlQuery& q, int first) {
    if (q.value(first + 10).toInt() != 1) return std::nullopt;
    auto line = lineFromText(q.value(first + 11));
    if (!line || static_cast<int>(line->size()) != kHoleCount - 1 - q.value(first + 9).toInt()) return std::nullopt;
    GameRecord g;
    g.board.skin = q.value(first).toString() == QLatin1String("skin");
    if (g.board.skin) g.board.skinName = q.value(first + 1).toByteArray().toStdString();
    g.started = q.value(first + 2).toLongLong();
    g.ended = q.value(first + 3).toLongLong();
    const auto outcome = outcomeFromKey(q.value(first + 4).toString().toStdString());
    if (!outcome) return std::nullopt;
    g.outcome = *outcome;
    g.record = q.value(first + 5).toInt() != 0;
    g.undos = q.value(first + 6).toInt();
    g.hints = q.value(first + 7).toInt();
    g.solutionShown = q.value(first + 8).toInt() != 0;
    g.line = std::move(*line);
    return g;
}

}  // namespace

std::string_view faultKey(Fault f) {
    switch (f) {
        case Fault::Folder: return "folder";
        case Fault::CannotOpen: return "cannot-open";
        case Fault::ReadOnly: return "read-only";
        case Fault::Damaged: return "damaged";
        case Fault::DiskFull: return "disk-full";
        case Fault::Locked: return "locked";
        case Fault::NewerVersion: return "newer-version";
        case Fault::Other: break;
    }
    return "other";
}

std::string jumpsText(const std::vector<int>& line) {
    std::string out;
    for (int id : line) {
        if (id < 0 || id >= kMoveCount) continue;
        const Move& m = allMoves()[static_cast<std::size_t>(id)];
        if (!out.empty()) out += ' ';
        out += holeName(m.from);
        out += '-';
        out += holeName(m.to);
    }
    return out;
}

std::optional<std::vector<int>> jumpsFromText(std::string_view text) {
    std::vector<int> line;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        if (text.size() - at < 5 || text[at + 2] != '-') return std::nullopt;
        const auto from = holeFromName(text.substr(at, 2));
        const auto to = holeFromName(text.substr(at + 3, 2));
        if (!from || !to) return std::nullopt;
        int found = -1;
        for (int m = 0; m < kMoveCount; ++m)
            if (allMoves()[static_cast<std::size_t>(m)].from == *from && allMoves()[static_cast<std::size_t>(m)].to == *to)
                found = m;
        if (found < 0) return std::nullopt;
        line.push_back(found);
        at += 5;
    }
    return line;
}

Store::Store(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(options), connection_(nextConnectionName()) {}

Store::~Store() {
    if (db_.isValid()) db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

Failure Store::failureOf(const QSqlError& error, const std::filesystem::path& file) {
    Failure f;
    f.detail = error.text().trimmed().toStdString();
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    switch (ok ? code : -1) {
        case 5:   // SQLITE_BUSY
        case 6:   // SQLITE_LOCKED
            f.fault = Fault::Locked;
            break;
        case 8:  // SQLITE_READONLY
            f.fault = Fault::ReadOnly;
            break;
        case 11:  // SQLITE_CORRUPT
        case 26:  // SQLITE_NOTADB
            f.fault = Fault::Damaged;
            break;
        case 13:  // SQLITE_FULL
        case 10:  // SQLITE_IOERR: a write the system refused, such as one past the file size limit
            f.fault = Fault::DiskFull;
            break;
        case 14: {  // SQLITE_CANTOPEN
            std::error_code ec;
            f.fault = std::filesystem::is_directory(file, ec) ? Fault::Folder : Fault::CannotOpen;
            break;
        }
        default: f.fault = Fault::Other;
    }
    return f;
}

std::optional<Failure> Store::exec(const QString& sql) {
    QSqlQuery q(db_);
    if (q.exec(sql)) return std::nullopt;
    return failed(q);
}

std::optional<Failure> Store::failed(const QSqlQuery& q) { return failureOf(q.lastError(), file_); }

std::optional<Failure> Store::open() {
    std::error_code ec;
    if (std::filesystem::is_directory(file_, ec))
        return Failure{Fault::Folder, "a folder of that name is in the way"};
    if (options_.readOnly && !std::filesystem::exists(file_, ec))
        return Failure{Fault::CannotOpen, "there is no such file"};
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db_.isValid()) return Failure{Fault::Other, "Qt's SQLite driver (QSQLITE) is not installed"};
    QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeout.count());
    if (!options_.readOnly) {
        db_.setDatabaseName(pathText(file_));
        db_.setConnectOptions(connectOptions);
        if (!db_.open()) return failureOf(db_.lastError(), file_);
    } else {
        // A reader leaves the folder as it found it and reads where it cannot write. With no
        // log beside the file no program has it open, and the file is read as it stands
        // (immutable: no lock, no -shm, no -wal made); with a log, its games are read through
        // it, unless the folder cannot be written, where SQLite cannot share it.
        connectOptions += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
        db_.setConnectOptions(connectOptions);
        std::filesystem::path log = file_;
        log += "-wal";
        const bool logged = std::filesystem::exists(log, ec);
        db_.setDatabaseName(readOnlyUri(file_, !logged));
        bool opened = db_.open();
        bool shareable = true;
        if (opened && logged) {
            // Opening is lazy: the first read is where a log that cannot be shared fails. A
            // lock is no such failure: read as it stands, the file would lack the log's games.
            std::optional<Failure> unread;
            {
                QSqlQuery probe(db_);
                if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) unread = failed(probe);
            }
            if (unread && unread->fault == Fault::Locked) return unread;
            if (unread) {
                shareable = false;
                db_.close();
            }
        }
        if (!shareable) {
            db_.setDatabaseName(readOnlyUri(file_, true));
            opened = db_.open();
        }
        if (!opened) return failureOf(db_.lastError(), file_);
    }
    if (auto f = untilUnlocked([this] { return settle(); })) return f;
    open_ = true;
    return std::nullopt;
}

template <class Step>
std::optional<Failure> Store::untilUnlocked(Step step) {
    const auto deadline = std::chrono::steady_clock::now() + options_.busyTimeout;
    for (;;) {
        std::optional<Failure> f = step();
        if (!f || f->fault != Fault::Locked || std::chrono::steady_clock::now() >= deadline) return f;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::optional<Failure> Store::settle() {
    // Reading the version is the first read of the file: a file that is no database fails here.
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return failed(q);
    version_ = q.value(0).toInt();
    q.finish();
    if (version_ > kSchemaVersion)
        return Failure{Fault::NewerVersion, "its form is version " + std::to_string(version_) + ", this Brix knows " +
                                                std::to_string(kSchemaVersion)};
    if (options_.readOnly && version_ == 0) {
        // No Brix leaves tables without the version: the program makes them and marks the
        // version in one transaction. SQLite reads a file shorter than its first page as an
        // empty database; one too short even for a database's header is no journal either.
        std::error_code ec;
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) return failed(q);
        const bool tables = q.value(0).toLongLong() > 0;
        q.finish();
        if (tables)
            return Failure{Fault::Damaged, "it holds tables but no version mark, so it is no journal Brix wrote"};
        const auto size = std::filesystem::file_size(file_, ec);
        if (!ec && size > 0 && size < 100)
            return Failure{Fault::Damaged, "it is not a database: " + std::to_string(size) + " bytes are too few to hold one"};
    }
    if (auto f = exec(QStringLiteral("PRAGMA foreign_keys=ON"))) return f;
    if (!options_.readOnly) {
        // Write-ahead logging: readers never wait for the writer, and a commit is one append to
        // the log. A commit then survives the program's crash at once and a power cut from the
        // next checkpoint on, which is the trade for a write well under a millisecond.
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) return failed(q);
        q.finish();
        if (auto f = exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) return f;
        if (auto f = migrate()) return f;
    }
    return std::nullopt;
}

std::optional<Failure> Store::migrate() {
    // Always one write transaction, even with nothing to change: a file that cannot be
    // written says so here, not at the first jump.
    if (auto f = exec(QStringLiteral("BEGIN IMMEDIATE"))) return f;
    auto rollback = [this](Failure f) {
        exec(QStringLiteral("ROLLBACK"));
        return std::optional<Failure>(std::move(f));
    };
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return rollback(*failed(q));
    int version = q.value(0).toInt();
    q.finish();
    if (version > kSchemaVersion) return rollback(Failure{Fault::NewerVersion, "its form is version " + std::to_string(version)});
    const int from = version;
    auto runAll = [this](const auto& statements) -> std::optional<Failure> {
        for (const char* sql : statements)
            if (auto f = exec(QString::fromLatin1(sql))) return f;
        return std::nullopt;
    };
    if (version < 1) {
        if (auto f = runAll(kVersion1)) return rollback(*f);
        version = 1;
    }
    if (version < 2) {
        if (auto f = runAll(kVersion2)) return rollback(*f);
        // The games that ended with one peg learn its hole from their jumps. A game whose jumps
        // cannot be read keeps no hole (and is passed over when read), but stays in the file.
        auto lastPeg = [](const QSqlQuery& row) -> std::optional<ColumnValue> {
            const auto line = lineFromText(row.value(1));
            if (!line) return std::nullopt;
            GameRecord g;
            g.line = *line;
            if (g.pegsLeft() != 1) return std::nullopt;
            return ColumnValue{lastPegValue(g), row.value(0).toLongLong()};
        };
        if (auto f = fillColumn(QStringLiteral("SELECT id, %1 FROM games WHERE pegs_left = 1").arg(kLineText),
                                QStringLiteral("UPDATE games SET last_peg = ? WHERE id = ?"), lastPeg))
            return rollback(*f);
        version = 2;
    }
    if (version < 3) {
        if (auto f = runAll(kVersion3)) return rollback(*f);
        // The marks kept so far learn their moves from their lines; whether help was had was
        // never kept, so they count as solved without it.
        auto moves = [](const QSqlQuery& row) -> std::optional<ColumnValue> {
            const auto line = jumpsFromText(row.value(1).toString().toStdString());
            if (!line) return std::nullopt;
            return ColumnValue{analysis::moveCount(*line), row.value(0).toString()};
        };
        if (auto f = fillColumn(QStringLiteral("SELECT problem, line FROM solved"),
                                QStringLiteral("UPDATE solved SET moves = ? WHERE problem = ?"), moves))
            return rollback(*f);
        version = 3;
    }
    if (version != from) {
        if (auto f = exec(QStringLiteral("PRAGMA user_version = %1").arg(version))) return rollback(*f);
    }
    if (auto f = exec(QStringLiteral("COMMIT"))) return rollback(*f);
    version_ = version;
    return std::nullopt;
}

std::optional<Failure> Store::fillColumn(const QString& select, const QString& update,
                                         const std::function<std::optional<ColumnValue>(const QSqlQuery&)>& valueOf) {
    QSqlQuery rows(db_);
    rows.setForwardOnly(true);
    if (!rows.exec(select)) return failed(rows);
    // Read to the end before the first change, so no row is changed under the reading.
    std::vector<ColumnValue> values;
    while (rows.next())
        if (auto v = valueOf(rows)) values.push_back(std::move(*v));
    if (rows.lastError().isValid()) return failed(rows);
    rows.finish();
    QSqlQuery change(db_);
    change.prepare(update);
    for (const ColumnValue& v : values) {
        change.bindValue(0, v.value);
        change.bindValue(1, v.key);
        if (!change.exec()) return failed(change);
    }
    return std::nullopt;
}

std::optional<Failure> Store::writeGame(std::int64_t& id, const GameRecord& game, std::vector<int>& written) {
    WrittenGame w{id, written, std::nullopt};
    if (auto f = writeGame(w, game)) return f;
    id = w.id;
    written = std::move(w.line);
    return std::nullopt;
}

std::optional<Failure> Store::writeGame(WrittenGame& written, const GameRecord& game) {
    // A failed write rolls back and leaves `written` as it was, so it can be run again.
    std::optional<Failure> f = untilUnlocked([&] { return writeGameOnce(written, game, false); });
    if (!f || f->fault != Fault::Other || written.id == 0) return f;
    // The file refused the game where it stands (a constraint, a row changed by hand): the game
    // is kept whole as a new one rather than held back.
    return untilUnlocked([&] { return writeGameOnce(written, game, true); });
}

std::optional<Failure> Store::insertGame(std::int64_t& id, const GameRecord& game) {
    QSqlQuery q(db_);
    if (id == 0) {
        // A key no row and no jump holds: a game removed by a program that does not keep the
        // foreign keys leaves its jumps behind, and they must not join the new game.
        if (!q.exec(QStringLiteral("SELECT max(coalesce((SELECT max(id) FROM games), 0),"
                                   " coalesce((SELECT max(game) FROM jumps), 0)) + 1")) ||
            !q.next())
            return failed(q);
        id = q.value(0).toLongLong();
        q.finish();
    }
    q.prepare(QStringLiteral(
        "INSERT INTO games(id, kind, skin, started, ended, outcome, record, undos, hints, solution_shown, pegs_left,"
        " last_peg) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(static_cast<qlonglong>(id));
    q.addBindValue(game.board.skin ? QStringLiteral("skin") : QStringLiteral("clean"));
    q.addBindValue(skinNameValue(game.board.skinName));
    q.addBindValue(static_cast<qlonglong>(game.started));
    bindHowItEnded(q, game);
    if (!q.exec()) return failed(q);
    QSqlQuery add(db_);
    add.prepare(QStringLiteral("INSERT INTO jumps(game, seq, move) VALUES(?, ?, ?)"));
    for (std::size_t i = 0; i < game.line.size(); ++i) {
        add.bindValue(0, static_cast<qlonglong>(id));
        add.bindValue(1, static_cast<qlonglong>(i));
        add.bindValue(2, game.line[i]);
        if (!add.exec()) return failed(add);
    }
    return std::nullopt;
}

std::optional<Failure> Store::writeGameOnce(WrittenGame& written, const GameRecord& game, bool asNewGame) {
    if (!open_) return Failure{Fault::Other, "the journal is not open"};
    if (auto f = exec(QStringLiteral("BEGIN IMMEDIATE"))) return f;
    auto rollback = [&](Failure f) {
        exec(QStringLiteral("ROLLBACK"));
        return std::optional<Failure>(std::move(f));
    };
    // Whose game the row is, settled inside the write transaction so no other program can
    // write between the look and the write: it stays this program's while it holds what this
    // program last wrote (or already what it is about to write, from a commit that went
    // through although it was reported failed).
    std::vector<int> inFile;
    bool ours = false;
    if (written.id != 0 && !asNewGame) {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("SELECT ended FROM games WHERE id = ?"));
        q.addBindValue(static_cast<qlonglong>(written.id));
        if (!q.exec()) return rollback(*failed(q));
        if (q.next()) {
            const std::int64_t ended = q.value(0).toLongLong();
            q.finish();
            std::map<std::int64_t, std::vector<int>> lines;
            if (auto f = readLines({written.id}, lines)) return rollback(*f);
            inFile = std::move(lines[written.id]);
            const bool asLeft = inFile == written.line && (!written.ended || *written.ended == ended);
            const bool alreadyWritten = inFile == game.line && ended == game.ended;
            ours = asLeft || alreadyWritten;
        } else if (q.lastError().isValid()) {
            return rollback(*failed(q));
        }
    }
    std::int64_t id = ours ? written.id : 0;
    if (!ours) {
        if (auto f = insertGame(id, game)) return rollback(*f);
    } else {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral(
            "UPDATE games SET ended = ?, outcome = ?, record = ?, undos = ?, hints = ?, solution_shown = ?,"
            " pegs_left = ?, last_peg = ? WHERE id = ?"));
        bindHowItEnded(q, game);
        q.addBindValue(static_cast<qlonglong>(id));
        if (!q.exec()) return rollback(*failed(q));

        std::size_t same = 0;
        while (same < inFile.size() && same < game.line.size() && inFile[same] == game.line[same]) ++same;
        if (same < inFile.size()) {
            QSqlQuery drop(db_);
            drop.prepare(QStringLiteral("DELETE FROM jumps WHERE game = ? AND seq >= ?"));
            drop.addBindValue(static_cast<qlonglong>(id));
            drop.addBindValue(static_cast<qlonglong>(same));
            if (!drop.exec()) return rollback(*failed(drop));
        }
        if (same < game.line.size()) {
            QSqlQuery add(db_);
            add.prepare(QStringLiteral("INSERT INTO jumps(game, seq, move) VALUES(?, ?, ?)"));
            for (std::size_t i = same; i < game.line.size(); ++i) {
                add.bindValue(0, static_cast<qlonglong>(id));
                add.bindValue(1, static_cast<qlonglong>(i));
                add.bindValue(2, game.line[i]);
                if (!add.exec()) return rollback(*failed(add));
            }
        }
    }
    if (auto f = exec(QStringLiteral("COMMIT"))) return rollback(*f);
    written = {id, game.line, game.ended};
    return std::nullopt;
}

std::optional<Failure> Store::checkpoint() {
    if (!open_) return Failure{Fault::Other, "the journal is not open"};
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))) return failed(q);
    if (q.next() && q.value(0).toInt() != 0) return Failure{Fault::Locked, "the log is in use"};
    return std::nullopt;
}

std::optional<GameRecord> Store::readGameToCarry(std::int64_t id) {
    // The same checks as every other read: a game with a value out of its range, a jump that is
    // no move or pegs left its jumps do not leave is not carried over.
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM games WHERE id = ?").arg(gameColumns(version_)));
    q.addBindValue(static_cast<qlonglong>(id));
    if (!q.exec() || !q.next()) return std::nullopt;
    std::optional<GameRecord> g = gameFromRow(q, 0);
    if (q.lastError().isValid()) return std::nullopt;
    return g;
}

std::optional<Failure> Store::check() {
    if (!open_) return Failure{Fault::Other, "the journal is not open"};
    // The check looks for pages that cannot be read, not for values out of their range: those
    // come from a hand edit with the checks off, and the reads pass over such a game while the
    // rest of the file stays in use. SQLite's check would name the first such row as the
    // verdict and hide any damage behind it, so the CHECK constraints are left out of it.
    if (auto f = exec(QStringLiteral("PRAGMA ignore_check_constraints=ON"))) return f;
    std::optional<Failure> verdict;
    {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
            verdict = failed(q);
        } else if (!q.next()) {
            if (q.lastError().isValid()) verdict = failed(q);
        } else if (const QString text = q.value(0).toString(); text != QLatin1String("ok")) {
            verdict = Failure{Fault::Damaged, text.toStdString()};
        }
    }
    // Every write after this keeps the checks.
    if (auto f = exec(QStringLiteral("PRAGMA ignore_check_constraints=OFF"))) return f;
    return verdict;
}

std::optional<Failure> Store::readableIds(std::vector<std::int64_t>& out) {
    out.clear();
    if (version_ == 0) return std::nullopt;
    // The keys in order, one step at a time: a step into a page that cannot be read is followed
    // by a look at each key after it, one by one, up to the largest key (when that can be read),
    // so one bad page loses only the games on it.
    std::int64_t largest = 0;
    {
        QSqlQuery q(db_);
        if (q.exec(QStringLiteral("SELECT max(id) FROM games")) && q.next()) largest = q.value(0).toLongLong();
    }
    QSqlQuery next(db_);
    next.prepare(QStringLiteral("SELECT id FROM games WHERE id > ? ORDER BY id LIMIT 1"));
    QSqlQuery one(db_);
    one.prepare(QStringLiteral("SELECT id FROM games WHERE id = ?"));
    constexpr std::int64_t kLookPast = 100'000;  // keys looked at one by one past a bad page without a largest key
    std::int64_t after = 0;  // the keys this program's files hold start at 1
    for (;;) {
        next.bindValue(0, static_cast<qlonglong>(after));
        if (next.exec() && next.next()) {
            after = next.value(0).toLongLong();
            next.finish();
            out.push_back(after);
            continue;
        }
        const bool bad = next.lastError().isValid();
        next.finish();
        if (!bad) break;
        // A bad page: the keys past it, one at a time, until one can be read again.
        const std::int64_t reach =
            after > std::numeric_limits<std::int64_t>::max() - kLookPast ? std::numeric_limits<std::int64_t>::max() : after + kLookPast;
        const std::int64_t until = largest > after ? std::min(largest, reach) : reach;
        bool found = false;
        for (std::int64_t id = after + 1; id > after && id <= until && id != std::numeric_limits<std::int64_t>::max(); ++id) {
            one.bindValue(0, static_cast<qlonglong>(id));
            if (one.exec() && one.next()) {
                one.finish();
                out.push_back(id);
                after = id;
                found = true;
                break;
            }
            one.finish();
        }
        if (!found) break;
    }
    return std::nullopt;
}

std::optional<Failure> Store::carryOver(Store& damaged, CarriedOver& counts) {
    counts = {};
    if (!open_ || !damaged.open_) return Failure{Fault::Other, "the journal is not open"};
    std::vector<std::int64_t> ids;
    damaged.readableIds(ids);
    std::vector<SolvedProblem> solved;
    damaged.readSolved(solved);
    if (auto f = exec(QStringLiteral("BEGIN IMMEDIATE"))) return f;
    for (std::int64_t id : ids) {
        const std::optional<GameRecord> game = damaged.readGameToCarry(id);
        if (!game) {
            ++counts.unreadable;
            continue;
        }
        // Each game on its own: one the new file refuses is left behind, not the rest with it.
        if (auto f = exec(QStringLiteral("SAVEPOINT carry"))) return f;
        std::int64_t key = id;
        if (insertGame(key, *game)) {
            exec(QStringLiteral("ROLLBACK TO carry"));
            ++counts.unreadable;
        } else {
            ++counts.games;
        }
        exec(QStringLiteral("RELEASE carry"));
    }
    for (const SolvedProblem& s : solved) {
        if (auto f = writeSolvedOnce(s)) {
            exec(QStringLiteral("ROLLBACK"));
            return f;
        }
    }
    if (auto f = exec(QStringLiteral("COMMIT"))) {
        exec(QStringLiteral("ROLLBACK"));
        return f;
    }
    return std::nullopt;
}

std::optional<Failure> Store::writeSolved(const SolvedProblem& solved) {
    return untilUnlocked([&] { return writeSolvedOnce(solved); });
}

std::optional<Failure> Store::writeSolvedOnce(const SolvedProblem& solved) {
    if (!open_) return Failure{Fault::Other, "the journal is not open"};
    QSqlQuery q(db_);
    // A problem solved again keeps its best solve, decided inside the one statement so that two
    // programs marking the same problem keep the better of the two; the time stays the first.
    // A mark without moves (a line no Brix wrote) gives way to any real solve.
    q.prepare(QStringLiteral(
        "INSERT INTO solved(problem, solved_at, line, helped, moves) VALUES(?, ?, ?, ?, ?) "
        "ON CONFLICT(problem) DO UPDATE SET line = excluded.line, helped = excluded.helped, moves = excluded.moves "
        "WHERE solved.moves IS NULL OR excluded.helped < solved.helped OR "
        "(excluded.helped = solved.helped AND excluded.moves < solved.moves)"));
    q.addBindValue(QString::fromStdString(solved.problem));
    q.addBindValue(static_cast<qlonglong>(solved.solvedAt));
    q.addBindValue(QString::fromStdString(jumpsText(solved.line)));
    q.addBindValue(solved.helped ? 1 : 0);
    q.addBindValue(analysis::moveCount(solved.line));
    if (!q.exec()) return failed(q);
    return std::nullopt;
}

std::optional<Failure> Store::readLines(const std::vector<std::int64_t>& ids,
                                        std::map<std::int64_t, std::vector<int>>& out) {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT move FROM jumps WHERE game = ? ORDER BY seq"));
    for (std::int64_t id : ids) {
        q.bindValue(0, static_cast<qlonglong>(id));
        if (!q.exec()) return failed(q);
        std::vector<int>& line = out[id];
        while (q.next()) line.push_back(q.value(0).toInt());
        q.finish();
    }
    return std::nullopt;
}

std::optional<Failure> Store::readSummaries(std::vector<GameSummary>& out) {
    out.clear();
    skipped_ = 0;
    if (!open_) return Failure{Fault::Other, "the journal is not open"};
    if (version_ == 0) return std::nullopt;  // a file no Brix has written to yet
    // This read is what opening Statistics waits for, and Qt SQL's cost grows with every value
    // of every row, so each row is three numbers and a name that is there for a skin only:
    // the small figures and the hole of a one-peg finish (its column letter and row digit)
    // are packed into one number, -1 for a row with a value out of its range. The rows come
    // in the table's own order (a plain scan), which is the order of start but for games two
    // programs began at once; a sort puts those right.
    // The jumps are not read here, but a game whose jumps are not what its row says is passed
    // over as a game read whole would be. SQLite's own count of the jumps and one scan tell
    // whether every jump is a move and the jumps add up to what the games call for, also
    // weighted by their games (a jump moved from one game to another shows); only a file
    // where they do not is looked at game by game. That scan visits every jump and is the
    // longer half of this read, so it runs on a connection of its own on a second thread
    // while this one reads the games. The two may see the file a commit apart: then they
    // disagree, and the game-by-game look on this connection settles it.
    struct JumpTotals {
        bool read = false;
        long long all = 0;
        long long moves = 0;
        double movesByGame = 0;
    };
    std::future<JumpTotals> jumpTotals =
        std::async(std::launch::async, [file = file_, timeout = options_.busyTimeout] {
            JumpTotals t;
            Store other(file, Options{timeout, true});
            if (other.open()) return t;
            QSqlQuery j(other.db_);
            j.setForwardOnly(true);
            if (!j.exec(QStringLiteral("SELECT (SELECT count(*) FROM jumps), count(*), total(game) FROM jumps"
                                       " WHERE move BETWEEN 0 AND 75")) ||
                !j.next())
                return t;
            t = {true, j.value(0).toLongLong(), j.value(1).toLongLong(), j.value(2).toDouble()};
            return t;
        });
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM games")) || !q.next()) return failed(q);
    out.reserve(static_cast<std::size_t>(std::max<qlonglong>(0, q.value(0).toLongLong())));
    q.finish();
    const QString lastPeg =
        version_ >= 2 ? QStringLiteral("(CASE WHEN last_peg IS NULL THEN 0"
                                       " ELSE (unicode(last_peg) - 64) * 8 + unicode(substr(last_peg, 2)) - 48 END)")
                      : QStringLiteral("0");
    if (!q.exec(QStringLiteral(
                    "SELECT id, started,"
                    " CASE WHEN %1 THEN pegs_left"
                    " + 64 * (CASE outcome WHEN 'finished' THEN 2 WHEN 'abandoned' THEN 1 ELSE 0 END)"
                    " + 256 * record + 512 * (hints > 0 OR solution_shown != 0) + 1024 * %2 ELSE -1 END,"
                    " CASE WHEN kind = 'skin' THEN skin END FROM games")
                    .arg(rowIsReadable(version_), lastPeg)))
        return failed(q);
    static_assert(static_cast<int>(Outcome::Playing) == 0 && static_cast<int>(Outcome::Abandoned) == 1 &&
                  static_cast<int>(Outcome::Finished) == 2);
    std::vector<std::int64_t> unknownHoles;
    // The jumps the games' counts call for, and their sum weighted by their games' keys.
    long long jumpsDue = 0;
    double jumpsDueByGame = 0;
    bool rowSkipped = false;
    // Most games in a row are on the same board: its name is made once, not once a game.
    QByteArray lastSkin;
    BoardKind lastSkinBoard;
    while (q.next()) {
        const qlonglong packed = q.value(2).toLongLong();
        if (packed < 0) {
            ++skipped_;
            rowSkipped = true;
            continue;
        }
        GameSummary& s = out.emplace_back();
        s.id = q.value(0).toLongLong();
        s.started = q.value(1).toLongLong();
        const QVariant skin = q.value(3);
        if (!skin.isNull()) {
            const QByteArray name = skin.toByteArray();
            if (!lastSkinBoard.skin || name != lastSkin) {
                lastSkin = name;
                lastSkinBoard = skinBoard(name.toStdString());
            }
            s.board = lastSkinBoard;
        }
        s.pegsLeft = static_cast<int>(packed & 63);
        s.outcome = static_cast<Outcome>((packed >> 6) & 3);
        s.record = (packed & 256) != 0;
        s.helped = (packed & 512) != 0;
        if (s.pegsLeft == 1) {
            const int at = static_cast<int>((packed >> 10) & 63);
            if (at != 0) {
                const char name[2] = {static_cast<char>('A' + at / 8 - 1), static_cast<char>('0' + at % 8)};
                s.lastPeg = holeFromName(std::string_view(name, 2));
            }
            if (version_ < 2) unknownHoles.push_back(s.id);
        }
        jumpsDue += kHoleCount - 1 - s.pegsLeft;
        jumpsDueByGame += static_cast<double>(s.id) * (kHoleCount - 1 - s.pegsLeft);
    }
    if (q.lastError().isValid()) return failed(q);
    q.finish();

    const JumpTotals totals = jumpTotals.get();
    const bool jumpsAgree = !rowSkipped && totals.read && totals.all == jumpsDue && totals.moves == jumpsDue &&
                            totals.movesByGame == jumpsDueByGame;
    if (!jumpsAgree) {
        if (!q.exec(QStringLiteral(
                        "SELECT games.id FROM games LEFT JOIN"
                        " (SELECT game, count(*) AS n, total(move NOT BETWEEN 0 AND 75) AS bad FROM jumps GROUP BY game) AS j"
                        " ON j.game = games.id WHERE coalesce(j.n, 0) <> 32 - games.pegs_left OR j.bad > 0")))
            return failed(q);
        std::vector<std::int64_t> bad;
        while (q.next()) bad.push_back(q.value(0).toLongLong());
        if (q.lastError().isValid()) return failed(q);
        q.finish();
        std::sort(bad.begin(), bad.end());
        const auto before = out.size();
        std::erase_if(out, [&](const GameSummary& s) { return std::binary_search(bad.begin(), bad.end(), s.id); });
        std::erase_if(unknownHoles, [&](std::int64_t id) { return std::binary_search(bad.begin(), bad.end(), id); });
        skipped_ += static_cast<int>(before - out.size());
    }

    auto earlier = [](const GameSummary& a, const GameSummary& b) {
        return a.started != b.started ? a.started < b.started : a.id < b.id;
    };
    if (!std::is_sorted(out.begin(), out.end(), earlier)) std::stable_sort(out.begin(), out.end(), earlier);
    if (!unknownHoles.empty()) {
        // A first-version file read without changing it: the hole comes from the jumps.
        std::map<std::int64_t, std::vector<int>> lines;
        if (auto f = readLines(unknownHoles, lines)) return f;
        for (GameSummary& s : out) {
            if (auto it = lines.find(s.id); it != lines.end()) {
                GameRecord g;
                g.line = it->second;
                s.lastPeg = g.lastPeg();
            }
        }
    }
    return std::nullopt;
}

std::optional<Failure> Store::readAllGames(std::vector<std::pair<std::int64_t, GameRecord>>& out) {
    out.clear();
    skipped_ = 0;
    if (!open_) return Failure{Fault::Other, "the journal is not open"};
    if (version_ == 0) return std::nullopt;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, %1 FROM games ORDER BY started, id").arg(gameColumns(version_))))
        return failed(q);
    while (q.next()) {
        if (auto game = gameFromRow(q, 1)) out.emplace_back(q.value(0).toLongLong(), std::move(*game));
        else ++skipped_;
    }
    if (q.lastError().isValid()) return failed(q);
    return std::nullopt;
}

std::optional<Failure> Store::readGame(std::int64_t id, std::optional<GameRecord>& out) {
    out.reset();
    skipped_ = 0;
    if (!open_) return Failure{Fault::Other, "the journal is not open"};
    if (version_ == 0) return std::nullopt;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT %1 FROM games WHERE id = ?").arg(gameColumns(version_)));
    q.addBindValue(static_cast<qlonglong>(id));
    if (!q.exec()) return failed(q);
    if (!q.next()) return std::nullopt;
    out = gameFromRow(q, 0);
    if (!out) skipped_ = 1;
    return std::nullopt;
}

bool betterSolve(const SolvedProblem& a, const SolvedProblem& b) {
    if (a.helped != b.helped) return !a.helped;
    return analysis::moveCount(a.line) < analysis::moveCount(b.line);
}

std::optional<Failure> readSolvedProblems(const std::filesystem::path& file, std::vector<SolvedProblem>& out) {
    out.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    Store store(file, Store::Options{std::chrono::milliseconds(250), true});
    if (auto f = store.open()) return f;
    return store.readSolved(out);
}

std::optional<Failure> Store::readSolved(std::vector<SolvedProblem>& out) {
    out.clear();
    if (!open_) return Failure{Fault::Other, "the journal is not open"};
    if (version_ < 2) return std::nullopt;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // A second-version file read without changing it has no help kept: solved without it.
    const QString helped = version_ >= 3 ? QStringLiteral("helped") : QStringLiteral("0");
    if (!q.exec(QStringLiteral("SELECT problem, solved_at, line, %1 FROM solved ORDER BY problem").arg(helped)))
        return failed(q);
    while (q.next()) {
        SolvedProblem s;
        s.problem = q.value(0).toString().toStdString();
        s.solvedAt = q.value(1).toLongLong();
        s.line = jumpsFromText(q.value(2).toString().toStdString()).value_or(std::vector<int>{});
        s.helped = q.value(3).toInt() != 0;
        out.push_back(std::move(s));
    }
    if (q.lastError().isValid()) return failed(q);
    return std::nullopt;
}

}  // namespace brix::journal
