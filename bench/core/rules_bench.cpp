// SPDX-License-Identifier: GPL-3.0-or-later
// Times the two ticks that run every few milliseconds: the move scan and the peg count.
#include <benchmark/benchmark.h>

#include "rules/game.h"

using namespace brix;

namespace {

// A position from the middle of a game, with a peg picked up, so every test in the scan
// has to look at real states rather than falling out early.
GameModel midGame(bool hintsOn) {
    GameModel board = GameModel::starting();
    if (hintsOn) board.toggleHints();
    const char* clicks[] = {"D2", "D4", "F3", "D3", "E1", "E3", "E4", "E2", "C1", "E1", "C4", "C2", "B3"};
    for (const char* c : clicks) board.click(*holeFromName(c));
    return board;
}

void BM_ScanTick(benchmark::State& state) {
    GameModel board = midGame(state.range(0) == 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.scanTick());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScanTick)->Arg(0)->Arg(1)->ArgName("HintsOff");

void BM_CountTick(benchmark::State& state) {
    GameModel board = midGame(false);
    for (auto _ : state) {
        board.countTick();
        benchmark::DoNotOptimize(board.countText());
    }
}
BENCHMARK(BM_CountTick);

void BM_SplitCount(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SplitCount("31"));
}
BENCHMARK(BM_SplitCount);

}  // namespace
