#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Brix and runs every test: once as a normal build, once under ASan and UBSan, then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="$(nproc)"

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRIX_SANITIZE=ON -DBRIX_BENCHMARKS=OFF \
  -DBRIX_SOLVED_TABLE_FROM="$PWD/build/bin/brix-solved.table" >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE no-sanitize
echo "== fuzz each target for a fixed number of runs, from its seed corpus"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DBRIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs"
fuzz_runs=20000
for seeds in fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  mkdir -p "build-fuzz/corpus/${target}"
  log="build-fuzz/fuzz_${target}.log"
  echo "-- fuzz_${target}: ${fuzz_runs} runs"
  if ! "build-fuzz/fuzz/fuzz_${target}" -runs="${fuzz_runs}" -artifact_prefix=build-fuzz/ \
      "build-fuzz/corpus/${target}" "${seeds}" >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  tail -n 1 "$log"
done
echo "== all tests passed"
