// SPDX-License-Identifier: GPL-3.0-or-later
// The coach benchmarks' report of answer times: the share within one 60 Hz frame, the median, the 99th percentile, the slowest.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace brix::bench {

inline constexpr double kFrameMs = 1000.0 / 60.0;

// Sorts the times (milliseconds, one per position) and sets the benchmark's counters from them.
inline void reportAnswerTimes(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))]; };
    const auto within = std::upper_bound(ms.begin(), ms.end(), kFrameMs) - ms.begin();
    state.counters["positions"] = static_cast<double>(ms.size());
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["within_frame_pct"] = 100.0 * static_cast<double>(within) / static_cast<double>(ms.size());
}

}  // namespace brix::bench
