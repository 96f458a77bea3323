// The analysis engine's goals, measured: one solution, the centre table and its answers, the full count.
//
// Goals on one core: a solution from the standard start under 1 ms; the centre table built in
// under 0.5 s and 100 MB, then "which jumps keep it winnable" under 1 us; the full count with
// per-level tables and the game counts under 5 s and 300 MB. Peak memory of a whole run is
// best read with /usr/bin/time -v and --benchmark_filter; the counters here are the engine's
// own tables and buffers.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "analysis/centre_table.h"
#include "analysis/counter.h"
#include "analysis/solver.h"

using namespace brix::analysis;

namespace {

const CentreTable& sharedTable() {
    static const CentreTable table = CentreTable::build();
    return table;
}

// Positions from random games, all reachable from the standard start, spread over every peg count.
std::vector<Bits> reachablePositions(std::size_t count) {
    std::mt19937_64 rng(5);
    std::vector<Bits> out;
    while (out.size() < count) {
        Bits p = standardStart();
        for (auto jumps = possibleJumps(p); !jumps.empty() && out.size() < count; jumps = possibleJumps(p)) {
            out.push_back(p);
            p = applyJump(p, jumps[rng() % jumps.size()]);
        }
    }
    std::shuffle(out.begin(), out.end(), rng);
    return out;
}

void SolveStandardStart(benchmark::State& state) {
    for (auto _ : state) {
        Solver solver;  // nothing remembered from the previous round
        const std::vector<int> line = solver.bestLine(standardStart());
        benchmark::DoNotOptimize(line.data());
        state.counters["positions_decided"] = static_cast<double>(solver.positionsDecided());
    }
}
BENCHMARK(SolveStandardStart)->Unit(benchmark::kMillisecond);

void BuildCentreTable(benchmark::State& state) {
    for (auto _ : state) {
        const CentreTable table = CentreTable::build();
        benchmark::DoNotOptimize(table.size());
        state.counters["positions"] = static_cast<double>(table.size());
        state.counters["table_MB"] = static_cast<double>(table.memoryBytes()) / 1e6;
    }
}
BENCHMARK(BuildCentreTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void WinningJumps(benchmark::State& state) {
    const CentreTable& table = sharedTable();
    const std::vector<Bits> positions = reachablePositions(1 << 16);
    std::size_t i = 0;
    int out[brix::kMoveCount];
    for (auto _ : state) {
        const int n = table.winningJumps(positions[i++ & (positions.size() - 1)], out);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(WinningJumps)->Unit(benchmark::kNanosecond);

void FullCount(benchmark::State& state) {
    for (auto _ : state) {
        const CountReport r = countPositions();
        benchmark::DoNotOptimize(r.positions);
        state.counters["positions"] = static_cast<double>(r.positions);
        state.counters["tables_peak_MB"] = static_cast<double>(r.peakTableBytes) / 1e6;
    }
}
BENCHMARK(FullCount)->Unit(benchmark::kMillisecond)->Iterations(1);

void CountWithoutGames(benchmark::State& state) {
    for (auto _ : state) {
        CountOptions options;
        options.games = false;
        const CountReport r = countPositions(options);
        benchmark::DoNotOptimize(r.positions);
        state.counters["tables_peak_MB"] = static_cast<double>(r.peakTableBytes) / 1e6;
    }
}
BENCHMARK(CountWithoutGames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
