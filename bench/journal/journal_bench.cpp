// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the journal as the player meets it: a jump handed over, a jump on disk, Statistics over 100,000 games.
//
//   QT_QPA_PLATFORM=offscreen build/bench/journal/journal_bench [GAMES]
#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "analysis/bitboard.h"
#include "journal/journal.h"
#include "tests/support/temp_folder.h"
#include "windows/statistics/statistics_window.h"

using namespace brix;
using namespace brix::journal;
using Clock = std::chrono::steady_clock;

namespace {

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Processor time of this thread: the machine these run on is shared, which stretches the wall clock.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void report(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) { return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))]; };
    std::printf("%-44s median %8.4f ms   99th percentile %8.4f ms   max %8.3f ms   (%zu samples)\n", what, at(0.5),
                at(0.99), samples.back(), samples.size());
}

// A game played by random jumps until none is left, as players' games end at all counts.
std::vector<int> randomGame(std::mt19937& rng) {
    std::vector<int> line;
    analysis::Bits p = analysis::standardStart();
    for (;;) {
        const std::vector<int> jumps = analysis::possibleJumps(p);
        if (jumps.empty()) return line;
        const int id = jumps[std::uniform_int_distribution<std::size_t>(0, jumps.size() - 1)(rng)];
        line.push_back(id);
        p = analysis::applyJump(p, id);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 100000;
    brix::testing::TempFolder folder("brix-journal-bench-");
    std::mt19937 rng(7);

    // A jump recorded: the cost on the board's thread (the hand-over), and the time until the
    // writer thread has it in the file.
    {
        Journal journal(journalPath(folder.path()));
        std::vector<double> handOver, onDisk;
        for (int g = 0; g < 100; ++g) {
            const Journal::Handle h = journal.newGame();
            GameRecord state;
            state.started = nowMs();
            const std::vector<int> line = randomGame(rng);
            for (int id : line) {
                state.line.push_back(id);
                state.ended = nowMs();
                const auto t0 = Clock::now();
                journal.record(h, state);
                const auto t1 = Clock::now();
                journal.flush(std::chrono::seconds(10));
                const auto t2 = Clock::now();
                handOver.push_back(ms(t1 - t0));
                onDisk.push_back(ms(t2 - t0));
            }
        }
        report("Recording a jump, on the board's thread", handOver);
        report("Recording a jump, until it is in the file", onDisk);
    }

    // The journal of a long-time player: `games` games of random play.
    const std::filesystem::path file = folder.path() / "big.sqlite";
    {
        Store store(file, Store::Options{});
        if (store.open()) return 1;
    }
    const auto fillStart = Clock::now();
    long long jumps = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(QString::fromStdString(file.string()));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        QSqlQuery game(db), jump(db);
        game.prepare(QStringLiteral("INSERT INTO games(kind, skin, started, ended, outcome, record, undos, hints,"
                                    " solution_shown, pegs_left, last_peg) VALUES(?, ?, ?, ?, ?, 0, ?, ?, 0, ?, ?)"));
        jump.prepare(QStringLiteral("INSERT INTO jumps(game, seq, move) VALUES(?, ?, ?)"));
        const std::int64_t start = nowMs() - static_cast<std::int64_t>(games) * 120'000;
        for (int g = 0; g < games; ++g) {
            GameRecord r;
            r.line = randomGame(rng);
            if (g % 10 == 0) r.line.resize(r.line.size() / 2);
            const bool skin = g % 3 == 0;
            game.bindValue(0, skin ? QStringLiteral("skin") : QStringLiteral("clean"));
            game.bindValue(1, skin ? QStringLiteral("Walnut") : QStringLiteral(""));
            game.bindValue(2, static_cast<qlonglong>(start + g * 120'000LL));
            game.bindValue(3, static_cast<qlonglong>(start + g * 120'000LL + 90'000));
            game.bindValue(4, g % 10 == 0 ? QStringLiteral("abandoned") : QStringLiteral("finished"));
            game.bindValue(5, g % 7 == 0 ? 2 : 0);
            game.bindValue(6, g % 5 == 0 ? 1 : 0);
            game.bindValue(7, r.pegsLeft());
            game.bindValue(8, r.lastPeg() ? QString::fromLatin1(holeName(*r.lastPeg()).data(), 2) : QVariant());
            game.exec();
            const qlonglong id = game.lastInsertId().toLongLong();
            for (std::size_t i = 0; i < r.line.size(); ++i) {
                jump.bindValue(0, id);
                jump.bindValue(1, static_cast<qlonglong>(i));
                jump.bindValue(2, r.line[i]);
                jump.exec();
                ++jumps;
            }
        }
        q.exec(QStringLiteral("COMMIT"));
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    std::printf("Filled a journal with %d games (%lld jumps, %.1f a game) in %.1f s\n", games, jumps,
                static_cast<double>(jumps) / games, ms(Clock::now() - fillStart) / 1000.0);
    const auto size = std::filesystem::file_size(file);
    std::printf("File size: %.1f MB, %.0f bytes a game\n", size / 1e6, static_cast<double>(size) / games);

    for (int run = 0; run < 3; ++run) {
        const auto t0 = Clock::now();
        std::vector<GameSummary> read;
        Store store(file, Store::Options{std::chrono::milliseconds(250), true});
        store.open();
        const auto t1 = Clock::now();
        store.readSummaries(read);
        const auto t2 = Clock::now();
        const Statistics st = computeStatistics(read);
        const auto t3 = Clock::now();
        std::printf("Reading: open %.1f ms, %zu summaries %.1f ms, figures %.1f ms\n", ms(t1 - t0), read.size(), ms(t2 - t1),
                    ms(t3 - t2));
    }

    // Opening Statistics: the window made, the file read, figures, charts and list filled and
    // the first paint done. The first run also pays for loading the SQLite driver.
    std::vector<double> opening, openingCpu;
    for (int run = 0; run < 6; ++run) {
        const double c0 = cpuMs();
        const auto t0 = Clock::now();
        auto* window = new StatisticsWindow(file);
        window->show();
        window->repaint();
        QApplication::processEvents();
        opening.push_back(ms(Clock::now() - t0));
        openingCpu.push_back(cpuMs() - c0);
        if (window->statistics().all.played != games) std::printf("wrong count %d\n", window->statistics().all.played);
        delete window;
    }
    auto show = [&](const char* what, std::vector<double> v) {
        std::printf("Opening Statistics over %d games, %s: first %.1f ms, then", games, what, v[0]);
        v.erase(v.begin());
        std::sort(v.begin(), v.end());
        std::printf(" median %.1f ms (min %.1f, max %.1f)\n", v[v.size() / 2], v.front(), v.back());
    };
    show("wall clock", opening);
    show("processor time", openingCpu);
    return 0;
}
