// SPDX-License-Identifier: GPL-3.0-or-later
// Time from a position to every coach figure, over the positions of 1,000 random games, with the tables; the solved table's read, lookup and build.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "analysis/coach.h"
#include "bench/answer_times.h"
#include "analysis/position_text.h"

using namespace brix::analysis;

namespace {

// This thread's processor time: on a busy machine the wall clock also counts the waits for a core.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

std::shared_ptr<const CentreTable> table() {
    static const auto built = std::make_shared<const CentreTable>(CentreTable::build());
    return built;
}

// One coach for the whole run, as the program keeps one for all its games; the games are the
// same every run (a fixed seed), one random jump after another until none is left.
void BM_CoachFiguresAlongRandomGames(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Coach coach;
        coach.setCentreTable(table());
        std::mt19937 random(20261213);
        std::vector<double> ms;
        double worst = 0;
        Pegs worstPosition = 0;
        for (int g = 0; g < games; ++g) {
            Pegs p = startingPegs();
            for (;;) {
                const auto start = std::chrono::steady_clock::now();
                const CoachFigures f = coach.figures(p, [](const CoachFigures&) { return true; });
                const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                benchmark::DoNotOptimize(f);
                ms.push_back(took);
                if (took > worst) worst = took, worstPosition = p;
                const std::vector<int> jumps = possibleJumps(p);
                if (jumps.empty()) break;
                p = afterJump(p, jumps[random() % jumps.size()]);
            }
        }
        brix::bench::reportAnswerTimes(state, ms);
        state.counters["rss_MiB"] = residentMiB();
        state.counters["coach_MiB"] = static_cast<double>(coach.memoryBytes()) / (1024.0 * 1024.0);
        std::cerr << "slowest position (" << worst << " ms, " << pegCount(worstPosition)
                  << " pegs): " << positionLine(worstPosition) << "\n";
    }
}
BENCHMARK(BM_CoachFiguresAlongRandomGames)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

std::shared_ptr<const SolvedTable> solvedTable() {
    static const auto read = [] {
        std::string error;
        auto table = SolvedTable::read(BRIX_SOLVED_TABLE_FILE, error);
        if (!table) throw std::runtime_error(error);
        return std::make_shared<const SolvedTable>(std::move(*table));
    }();
    return read;
}

// The coach's whole update after a jump, answered from the solved table: every figure, the
// hint, and the marks of the game so far; the slowest over every position of 1,000 random games.
void BM_CoachUpdateFromSolvedTable(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Coach coach;
        coach.setSolvedTable(solvedTable());
        std::mt19937 random(20261213);
        std::vector<double> ms;
        double worst = 0, worstCpu = 0;
        Pegs worstPosition = 0;
        for (int g = 0; g < games; ++g) {
            Pegs p = startingPegs();
            std::vector<int> line;
            for (;;) {
                const double cpuStart = threadCpuMs();
                const auto start = std::chrono::steady_clock::now();
                const CoachFigures f = coach.figures(p, [](const CoachFigures&) { return true; });
                const auto hint = coach.hint(p);
                const GameMarks marks = coach.marks(startingPegs(), line);
                const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                benchmark::DoNotOptimize(f);
                benchmark::DoNotOptimize(hint);
                benchmark::DoNotOptimize(marks);
                worstCpu = std::max(worstCpu, threadCpuMs() - cpuStart);
                ms.push_back(took);
                if (took > worst) worst = took, worstPosition = p;
                const std::vector<int> jumps = possibleJumps(p);
                if (jumps.empty()) break;
                line.push_back(jumps[random() % jumps.size()]);
                p = afterJump(p, line.back());
            }
        }
        brix::bench::reportAnswerTimes(state, ms);
        state.counters["max_cpu_ms"] = worstCpu;
        state.counters["rss_MiB"] = residentMiB();
        std::cerr << "slowest position (" << worst << " ms, " << pegCount(worstPosition)
                  << " pegs): " << positionLine(worstPosition) << "\n";
    }
}
BENCHMARK(BM_CoachUpdateFromSolvedTable)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The positions the solver was slowest on, answered from the table: the whole update, each.
void BM_CoachUpdateOfTheSolversSlowest(benchmark::State& state) {
    Coach coach;
    coach.setSolvedTable(solvedTable());
    const Pegs slow[] = {parsePosition("ooo..ooo.ooooo.oooooooo.ooooooooo").position,
                         parsePosition("ooooooo.oooooo.oooooooo.oooo..oo.").position};
    for (auto _ : state)
        for (const Pegs p : slow) {
            benchmark::DoNotOptimize(coach.figures(p, [](const CoachFigures&) { return true; }));
            benchmark::DoNotOptimize(coach.hint(p));
        }
}
BENCHMARK(BM_CoachUpdateOfTheSolversSlowest)->Unit(benchmark::kMicrosecond);

// Reading the table from its file, as the coach does when first asked and brix-analyze on start.
void BM_SolvedTableRead(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto table = SolvedTable::read(BRIX_SOLVED_TABLE_FILE, error);
        if (!table) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(table);
    }
    state.counters["file_MiB"] = static_cast<double>(solvedTable()->memoryBytes()) / (1024.0 * 1024.0);
    state.counters["rss_MiB"] = residentMiB();
}
BENCHMARK(BM_SolvedTableRead)->Unit(benchmark::kMillisecond);

// One lookup of a random reachable position (any of its images).
void BM_SolvedTableLookup(benchmark::State& state) {
    const SolvedTable& table = *solvedTable();
    std::mt19937_64 random(7);
    std::vector<Pegs> asked;
    for (int i = 0; i < 4096; ++i) {
        const int pegs = 1 + static_cast<int>(random() % 32);
        Images im = imagesOf(table.positionAt(pegs, random() % table.sizeAt(pegs)));
        asked.push_back(im[random() % im.size()]);
    }
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(table.find(asked[i++ & 4095]));
}
BENCHMARK(BM_SolvedTableLookup)->Unit(benchmark::kNanosecond);

// The whole table from the standard start, as the build generates it: forward and backward.
void BM_SolvedTableBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SolvedTable::build().size());
    state.counters["rss_MiB"] = residentMiB();
}
BENCHMARK(BM_SolvedTableBuild)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_TableBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CentreTable::build().size());
    state.counters["rss_MiB"] = residentMiB();
}
BENCHMARK(BM_TableBuild)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
