// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the journal as the player meets it: a jump handed over, a jump on disk, Statistics over 100,000 games.
//
//   QT_QPA_PLATFORM=offscreen build/bench/journal/journal_bench [GAMES] [--journal FILE] [--runs N] [--opening-only]
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <string>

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
    analysis::Pegs p = brix::startingPegs();
    for (;;) {
        const std::vector<int> jumps = analysis::possibleJumps(p);
        if (jumps.empty()) return line;
        const int id = jumps[std::uniform_int_distribution<std::size_t>(0, jumps.size() - 1)(rng)];
        line.push_back(id);
        p = analysis::afterJump(p, id);
    }
}

// The machine's load: the 1, 5 and 15 minute averages of runnable processes, from the system.
std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    if (!(in >> one >> five >> fifteen)) return "unknown";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f %.2f %.2f", one, five, fifteen);
    return buffer;
}

// Opening Statistics as the player does: the window made, the file read on a connection of its
// own, the figures, charts and list filled and the first paint done. Wall clock and this
// thread's processor time, in milliseconds; false when the window counted other than `games`.
bool openOnce(const std::filesystem::path& file, int games, double& wall, double& cpu) {
    const double c0 = cpuMs();
    const auto t0 = Clock::now();
    auto* window = new StatisticsWindow(file);
    window->show();
    window->repaint();
    QApplication::processEvents();
    wall = ms(Clock::now() - t0);
    cpu = cpuMs() - c0;
    const bool right = window->statistics().all.played == games;
    delete window;
    return right;
}

void reportOpening(const char* what, int games, std::vector<double> wall, std::vector<double> cpu) {
    if (wall.empty()) return;
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("Opening Statistics over %d games, %s (%zu runs): median %.1f ms, slowest %.1f ms;"
                " processor time median %.1f ms, slowest %.1f ms\n",
                games, what, wall.size(), wall[wall.size() / 2], wall.back(), cpu[cpu.size() / 2], cpu.back());
}

// How many games the file holds, or -1 when it is no journal.
int gamesIn(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return -1;
    std::vector<GameSummary> read;
    Store store(file, Store::Options{std::chrono::milliseconds(250), true});
    if (store.open() || store.readSummaries(read)) return -1;
    return static_cast<int>(read.size());
}

// The journal of a long-time player: `games` games of random play, a tenth left unfinished
// halfway, a third on a skin, some with help.
bool fillJournal(const std::filesystem::path& file, int games, std::mt19937& rng) {
    {
        Store store(file, Store::Options{});
        if (store.open()) return false;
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
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();

    // A first opening in a process of its own (the bench runs itself this way): nothing of
    // Qt SQL is loaded before it. With "shown", a small window has been shown and painted
    // first, as the menu or a board always is in the program, so Qt's fonts and style are
    // ready; without, the opening pays for those too.
    if (args.size() == 5 && args[1] == QLatin1String("--open-once")) {
        if (args[4] == QLatin1String("shown")) {
            QWidget before;
            auto* layout = new QVBoxLayout(&before);
            layout->addWidget(new QLabel(QStringLiteral("Brix")));
            layout->addWidget(new QPushButton(QStringLiteral("Play")));
            before.show();
            before.repaint();
            QApplication::processEvents();
        }
        double wall = 0, cpu = 0;
        if (!openOnce(args[2].toStdString(), args[3].toInt(), wall, cpu)) return 2;
        std::printf("%.3f %.3f\n", wall, cpu);
        return 0;
    }

    int games = 100000;
    int runs = 9;
    bool openingOnly = false;  // skips recording jumps, for comparing openings over a kept journal
    std::optional<std::filesystem::path> kept;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--journal") && i + 1 < args.size()) kept = args[++i].toStdString();
        else if (args[i] == QLatin1String("--runs") && i + 1 < args.size()) runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--opening-only")) openingOnly = true;
        else games = args[i].toInt();
    }
    std::printf("Machine load before (1, 5, 15 minutes): %s on %d processors\n", loadAverage().c_str(),
                QThread::idealThreadCount());
    brix::testing::TempFolder folder("brix-journal-bench-");
    std::mt19937 rng(7);
    // A jump recorded: the cost on the board's thread (the hand-over), and the time until the
    // writer thread has it in the file.
    if (!openingOnly) {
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

    // A journal kept with --journal is filled once and reused by later runs.
    const std::filesystem::path file = kept.value_or(folder.path() / "big.sqlite");
    if (gamesIn(file) == games) {
        std::printf("Reusing the journal %s with %d games\n", file.string().c_str(), games);
    } else {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (!fillJournal(file, games, rng)) return 1;
    }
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

    // Opening Statistics for the first time in a program's run, each in a fresh process that
    // pays for loading the SQLite driver and the first query's setup.
    for (const char* mode : {"shown", "bare"}) {
        std::vector<double> firstWall, firstCpu;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.setStandardErrorFile(QProcess::nullDevice());  // the offscreen platform's chatter
            child.start(QApplication::applicationFilePath(),
                        {QStringLiteral("--open-once"), QString::fromStdString(file.string()), QString::number(games),
                         QString::fromLatin1(mode)});
            double wall = 0, cpu = 0;
            if (!child.waitForFinished(120000) || child.exitCode() != 0 ||
                std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf", &wall, &cpu) != 2) {
                std::printf("A first opening failed (exit %d)\n", child.exitCode());
                return 1;
            }
            firstWall.push_back(wall);
            firstCpu.push_back(cpu);
        }
        reportOpening(std::strcmp(mode, "shown") == 0 ? "first in a run, another window shown before"
                                                      : "first in a run, nothing shown before",
                      games, firstWall, firstCpu);
    }

    // Opening it again in the same run: the driver and the fonts are loaded by now.
    std::vector<double> againWall, againCpu;
    for (int run = 0; run < runs + 1; ++run) {
        double wall = 0, cpu = 0;
        if (!openOnce(file, games, wall, cpu)) std::printf("The window counted other than %d games\n", games);
        if (run == 0) continue;  // a warm-up: this process has read the file above, not yet opened the window
        againWall.push_back(wall);
        againCpu.push_back(cpu);
    }
    reportOpening("again in the same run", games, againWall, againCpu);
    std::printf("Machine load after (1, 5, 15 minutes): %s\n", loadAverage().c_str());
    return 0;
}
