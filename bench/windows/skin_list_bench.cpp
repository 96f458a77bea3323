// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the menu's sorted skin list with many names, as they come from a listing (already in order) or shuffled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <random>

#include "windows/menu/frmMenu.h"

namespace {

QStringList names(int n, bool shuffled) {
    QStringList list;
    for (int i = 0; i < n; ++i) list << QStringLiteral("Skin %1").arg(i, 6, 10, QLatin1Char('0'));
    if (shuffled) std::shuffle(list.begin(), list.end(), std::mt19937(42));
    return list;
}

void fill(benchmark::State& state, bool shuffled) {
    const QStringList arrivals = names(static_cast<int>(state.range(0)), shuffled);
    brix::SortedComboBox list;
    for (auto _ : state) {
        list.clear();
        for (const QString& name : arrivals) list.addSorted(name);
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SkinListInOrder(benchmark::State& state) { fill(state, false); }
void BM_SkinListShuffled(benchmark::State& state) { fill(state, true); }

}  // namespace

BENCHMARK(BM_SkinListInOrder)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkinListShuffled)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
