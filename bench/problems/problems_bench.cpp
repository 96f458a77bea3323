// SPDX-License-Identifier: GPL-3.0-or-later
// Proving every shipped problem soluble, and the coach's time per position over random games of the problems.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <thread>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "analysis/coach.h"
#include "bench/answer_times.h"
#include "analysis/position_text.h"
#include "analysis/problem_table.h"
#include "analysis/problems.h"

using namespace brix::analysis;

namespace {

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each problem from a fresh solver, as the test does: the total and the slowest.
void BM_ProveEveryShippedProblem(benchmark::State& state) {
    for (auto _ : state) {
        double slowest = 0;
        std::string slowestId;
        for (const Problem& p : shippedProblems()) {
            const auto start = std::chrono::steady_clock::now();
            GoalSolver solver(p.goal);
            const bool can = solver.canReach(p.start).value_or(false);
            benchmark::DoNotOptimize(solver.line(p.start));
            const double took = msSince(start);
            if (!can) state.SkipWithError(("not proven: " + p.id).c_str());
            if (took > slowest) slowest = took, slowestId = p.id;
        }
        state.counters["problems"] = static_cast<double>(shippedProblems().size());
        state.counters["slowest_ms"] = slowest;
        std::cerr << "slowest problem: " << slowestId << " (" << slowest << " ms)\n";
    }
}
BENCHMARK(BM_ProveEveryShippedProblem)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One coach, as the program keeps one; each game is a problem (taken in turn), played by
// random jumps until none is left, the coach following the problem's goal. The program answers
// from the solvers alone (the third argument 0); with 1, the problem's table is built on both
// cores beside the questions from the moment the game starts, and answers once it stands. Every position's figures
// are timed from the question to the last answer. A position still unanswered after the cap is
// let go (as the program lets it go when the player jumps on) and counted at the cap.
// The player's pause: a position stays on the board until it is answered, and while the table
// is not yet built, for at most one second after it was shown; once the table stands the player
// jumps on at once. No table comes from a file: each game builds its own.
void BM_CoachFiguresOnProblemPositions(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    const double capMs = static_cast<double>(state.range(1));
    const bool withTable = state.range(2) != 0;
    const std::vector<Problem>& problems = shippedProblems();
    for (auto _ : state) {
        Coach coach;
        std::mt19937 random(20261213);
        std::vector<double> ms;
        std::vector<double> readyMs;
        double worst = 0;
        Pegs worstPosition = 0;
        std::string worstProblem;
        int capped = 0, beforeTable = 0;
        double overrun = 0, afterTold = 0;
        for (int g = 0; g < games; ++g) {
            const Problem& problem = problems[static_cast<std::size_t>(g) % problems.size()];
            coach.followGoal(problem.goal);
            std::mutex handOver;
            std::shared_ptr<const ProblemTable> built;
            std::atomic<bool> ready{false};
            const auto gameStart = std::chrono::steady_clock::now();
            std::jthread builder([&](std::stop_token stop) {
                if (!withTable) return;
                auto table = ProblemTable::build(problem.start, problem.goal, 2, [&] { return !stop.stop_requested(); });
                if (!table) return;
                std::lock_guard lock(handOver);
                built = std::make_shared<const ProblemTable>(std::move(*table));
                readyMs.push_back(msSince(gameStart));
                ready = true;
            });
            bool handed = false;
            Pegs p = problem.start;
            for (;;) {
                if (!handed && ready) {
                    std::lock_guard lock(handOver);
                    coach.setProblemTable(built);
                    handed = true;
                }
                beforeTable += withTable && !handed;
                const auto start = std::chrono::steady_clock::now();
                std::optional<std::chrono::steady_clock::time_point> letGo;  // when the coach was told
                const CoachFigures f = coach.figures(p, [](const CoachFigures&) { return true; }, [&] {
                    if (msSince(start) < capMs) return true;
                    if (!letGo) letGo = std::chrono::steady_clock::now();
                    return false;
                });
                if (!f.jumpsKeepingOne) ++capped;
                const double took = msSince(start);
                // Past the cap: how late the answer came, and how much of that came after the coach
                // was told (the rest is a step of the search between two looks at the question).
                overrun = std::max(overrun, took - capMs);
                if (letGo) afterTold = std::max(afterTold, msSince(*letGo));
                benchmark::DoNotOptimize(f);
                ms.push_back(took);
                if (took > worst) worst = took, worstPosition = p, worstProblem = problem.id;
                // The pause, while the table is not there yet: until it is, or a second has gone.
                while (withTable && !handed && !ready && msSince(start) < 1000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                const std::vector<int> jumps = possibleJumps(p);
                if (jumps.empty()) break;
                p = afterJump(p, jumps[random() % jumps.size()]);
            }
            // The game is over: its table's build, if it still runs, is no longer wanted.
            builder.request_stop();
            builder.join();
            coach.setProblemTable(nullptr);
        }
        brix::bench::reportAnswerTimes(state, ms);
        state.counters["let_go"] = capped;
        state.counters["past_cap_max_ms"] = std::max(0.0, overrun);
        state.counters["after_told_max_ms"] = afterTold;
        state.counters["before_table"] = beforeTable;
        std::sort(readyMs.begin(), readyMs.end());
        if (!readyMs.empty()) {
            state.counters["table_ready_median_ms"] = readyMs[readyMs.size() / 2];
            state.counters["table_ready_max_ms"] = readyMs.back();
        }
        state.counters["coach_MiB"] = static_cast<double>(coach.memoryBytes()) / (1024.0 * 1024.0);
        std::cerr << "slowest position (" << worst << " ms, " << worstProblem << ", " << pegCount(worstPosition)
                  << " pegs): " << positionLine(worstPosition) << "\n";
    }
}
BENCHMARK(BM_CoachFiguresOnProblemPositions)
    ->Args({100, 1000, 0})
    ->Args({1000, 200, 0})
    ->Args({100, 1000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
