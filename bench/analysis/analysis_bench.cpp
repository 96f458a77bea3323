// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis engine's goals, measured: one solution, the centre table and its answers, the full count.
//
// Goals on one core (issue 13): a solution from the standard start under 0.12 ms warm and under
// 0.25 ms as the first solve of a new process, beside the rival technique re-implemented here;
// the centre table built in under 0.35 s and 40 MB, then "which jumps keep it winnable" under
// 1 us; the full count with per-level tables and the game counts under 2.5 s and 200 MB. Peak
// memory is the process's peak resident set (peak_RSS_MB, or /usr/bin/time -v), so run one
// benchmark at a time with --benchmark_filter when reading it. On a busy machine read the CPU
// column: the wall clock counts the time other processes held the core.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <stop_token>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/centre_table.h"
#include "analysis/counter.h"
#include "analysis/position_text.h"
#include "analysis/solver.h"

using namespace brix::analysis;

extern char** environ;

namespace {

// The rival technique for one solution: the fastest open C++ depth-first solver's inner loop,
// re-implemented. Bit boards, the eight images computed per node through byte tables built when
// the solver is made, every visited canonical position kept in a std::unordered_set, the jumps
// tried from a fixed list by testing each of the 76 in turn. It gets the same jump order as
// ours (jumping holes in name order, column jumps first), so both walk the same tree and the
// figures compare the techniques, not the luck of an order.
class RivalSolver {
public:
    RivalSolver() {
        const auto& moves = brix::allMoves();
        for (brix::Hole h = 0; h < brix::kHoleCount; ++h)
            for (const brix::ArrowArray a : {brix::ArrowArray::AU, brix::ArrowArray::AD, brix::ArrowArray::AR, brix::ArrowArray::AL})
                for (int id = 0; id < brix::kMoveCount; ++id)
                    if (moves[static_cast<std::size_t>(id)].from == h && moves[static_cast<std::size_t>(id)].array == a) {
                        const auto& m = moves[static_cast<std::size_t>(id)];
                        order_.push_back({holeBit(m.from) | holeBit(m.over), holeBit(m.to), id});
                    }
        for (int s = 0; s < kSymmetryCount; ++s) {
            Pegs image[brix::kHoleCount];
            for (brix::Hole h = 0; h < brix::kHoleCount; ++h)
                image[h] = holeBit(*brix::holeAt(transformPoint(s, brix::gridPoint(h))));
            for (int byte = 0; byte < 5; ++byte) {
                auto& table = bytes_[static_cast<std::size_t>(s)][static_cast<std::size_t>(byte)];
                table[0] = 0;
                // Each entry is a smaller entry with one more bit.
                for (int v = 1; v < 256; ++v) {
                    const int low = __builtin_ctz(static_cast<unsigned>(v));
                    const int h = byte * 8 + low;
                    table[static_cast<std::size_t>(v)] =
                        table[static_cast<std::size_t>(v & (v - 1))] | (h < brix::kHoleCount ? image[h] : 0);
                }
            }
        }
        centre_ = holeBit(brix::centreHole());
    }
    std::vector<int> solve(Pegs start) {
        visited_.clear();
        line_.clear();
        if (search(start, pegCount(start))) std::reverse(line_.begin(), line_.end());
        else line_.clear();
        return line_;
    }
    std::size_t visited() const { return visited_.size(); }

private:
    struct Jump {
        Pegs need;
        Pegs to;
        int id;
    };
    Pegs canonicalOf(Pegs p) const {
        Pegs best = p;
        for (int s = 1; s < kSymmetryCount; ++s) {
            const auto& t = bytes_[static_cast<std::size_t>(s)];
            const Pegs q = t[0][p & 0xff] | t[1][(p >> 8) & 0xff] | t[2][(p >> 16) & 0xff] |
                           t[3][(p >> 24) & 0xff] | t[4][(p >> 32) & 0xff];
            best = std::min(best, q);
        }
        return best;
    }
    bool search(Pegs p, int pegs) {
        if (pegs == 1) return p == centre_;
        if (!visited_.insert(canonicalOf(p)).second) return false;
        for (const Jump& j : order_)
            if ((p & j.need) == j.need && (p & j.to) == 0 && search(p ^ j.need ^ j.to, pegs - 1)) {
                line_.push_back(j.id);
                return true;
            }
        return false;
    }
    std::vector<Jump> order_;
    std::array<std::array<std::array<Pegs, 256>, 5>, kSymmetryCount> bytes_{};
    std::unordered_set<Pegs> visited_;
    std::vector<int> line_;
    Pegs centre_ = 0;
};

double peakRssMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

const CentreTable& sharedTable() {
    static const CentreTable table = CentreTable::build();
    return table;
}

// Positions from random games, all reachable from the standard start, spread over every peg count.
std::vector<Pegs> reachablePositions(std::size_t count) {
    std::mt19937_64 rng(5);
    std::vector<Pegs> out;
    while (out.size() < count) {
        Pegs p = startingPegs();
        for (auto jumps = possibleJumps(p); !jumps.empty() && out.size() < count; jumps = possibleJumps(p)) {
            out.push_back(p);
            p = afterJump(p, jumps[rng() % jumps.size()]);
        }
    }
    std::shuffle(out.begin(), out.end(), rng);
    return out;
}

void SolveStandardStart(benchmark::State& state) {
    for (auto _ : state) {
        Solver solver;  // nothing remembered from the previous round
        const std::vector<int> line = solver.bestLine(startingPegs());
        benchmark::DoNotOptimize(line.data());
        state.counters["positions_decided"] = static_cast<double>(solver.positionsDecided());
    }
}
BENCHMARK(SolveStandardStart)->Unit(benchmark::kMillisecond);

void CentreLineStandardStart(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<int> line = centreLine(startingPegs());
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(CentreLineStandardStart)->Unit(benchmark::kMillisecond);

void RivalSolveStandardStart(benchmark::State& state) {
    for (auto _ : state) {
        RivalSolver solver;  // its tables are built per solver, as the rival builds them per run
        const std::vector<int> line = solver.solve(startingPegs());
        benchmark::DoNotOptimize(line.data());
        state.counters["positions_visited"] = static_cast<double>(solver.visited());
    }
}
BENCHMARK(RivalSolveStandardStart)->Unit(benchmark::kMillisecond);

void RivalSolveStandardStartReused(benchmark::State& state) {
    RivalSolver solver;  // tables built once, only the search timed
    for (auto _ : state) {
        const std::vector<int> line = solver.solve(startingPegs());
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(RivalSolveStandardStartReused)->Unit(benchmark::kMillisecond);

// The first solve of a fresh process: this program started again with --first-solve=WHO, which
// times one solve before anything else has run and prints the microseconds.
void FirstSolveInNewProcess(benchmark::State& state, const char* who) {
    static std::string self;
    if (self.empty()) {
        char buf[4096];
        const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        self.assign(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    const std::string flag = std::string("--first-solve=") + who;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) state.SkipWithError("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        char* argv[] = {self.data(), const_cast<char*>(flag.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ) != 0) state.SkipWithError("spawn");
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        char out[64] = {};
        const ssize_t got = read(fds[0], out, sizeof out - 1);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        const double us = got > 0 ? std::atof(out) : 0;
        state.SetIterationTime(us * 1e-6);
    }
}
BENCHMARK_CAPTURE(FirstSolveInNewProcess, ours, "ours")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(FirstSolveInNewProcess, rival, "rival")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// On state.range(0) threads: one, then both cores. The wall clock is the figure that counts
// for two threads; the processor time is that of every thread of the process.
void BuildCentreTable(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        const CentreTable table = *CentreTable::buildFor(startingPegs(), std::stop_token{}, threads);
        benchmark::DoNotOptimize(table.size());
        state.counters["positions"] = static_cast<double>(table.size());
        state.counters["table_MB"] = static_cast<double>(table.memoryBytes()) / 1e6;
        state.counters["peak_RSS_MB"] = peakRssMB();
    }
}
// One build per run, so the peak resident memory is that of one build (run it alone).
BENCHMARK(BuildCentreTable)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void WinningJumps(benchmark::State& state) {
    const CentreTable& table = sharedTable();
    const std::vector<Pegs> positions = reachablePositions(1 << 16);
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
        state.counters["peak_RSS_MB"] = peakRssMB();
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
        state.counters["peak_RSS_MB"] = peakRssMB();
    }
}
BENCHMARK(CountWithoutGames)->Unit(benchmark::kMillisecond)->Iterations(1);

// Blank lines before a board picture, as pasted text may have: linear in their number (131,072
// of them once took 1.5 s, when they were dropped one at a time). Reports the fitted complexity.
void ParseBlankLinesBeforeAPicture(benchmark::State& state) {
    const std::string text = std::string(static_cast<std::size_t>(state.range(0)), '\n') +
                             "  ooo\n  ooo\nooooooo\nooo.ooo\nooooooo\n  ooo\n  ooo";
    for (auto _ : state) benchmark::DoNotOptimize(parsePosition(text).position);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseBlankLinesBeforeAPicture)->RangeMultiplier(2)->Range(1 << 14, 1 << 18)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// Times one solve from the standard start in this fresh process and prints the microseconds.
int firstSolve(const char* who) {
    // Processor time of this thread, the kernel's part (page faults) included: a busy machine
    // stretches the wall clock but not this.
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    const auto wall = std::chrono::steady_clock::now();
    const double started = now();
    std::size_t jumps = 0;
    if (std::strcmp(who, "rival") == 0) {
        RivalSolver solver;
        jumps = solver.solve(startingPegs()).size();
    } else {
        jumps = centreLine(startingPegs()).size();
    }
    const double us = now() - started;
    const double wallUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall).count();
    std::printf("%.3f %zu %.3f\n", us, jumps, wallUs);
    return jumps == 31 ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], "--first-solve=", 14) == 0) return firstSolve(argv[1] + 14);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
