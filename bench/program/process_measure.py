#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times brix-analyze's commands as whole processes beside an empty C++ program, in one run, and prints a table.

Each round runs every program once, in turn (after one warm-up round), so a busy machine weighs on all of them alike;
the ratios to the empty program are taken from the same rounds. Wall time is the child's from spawn to exit and processor
time the kernel's accounting of the child (wait4); peak resident memory comes from one more run under GNU time,
because a child spawned from this script starts out sharing the interpreter's memory and would report that. An older brix-analyze
(--previous, for example one built from an earlier commit) runs beside the new one.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

# A reachable position for `moves`: the first twelve jumps of the solution `solve` prints, as a game.
REACHABLE_JUMPS = 12


def run_once(argv):
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{' '.join(argv)} ended with status {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_utime + usage.ru_stime


def peak_rss_mib(argv):
    if not os.access("/usr/bin/time", os.X_OK):
        return float("nan")
    done = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True, check=True)
    return int(done.stderr.strip().splitlines()[-1]) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--previous", help="an older brix-analyze to time beside the new one")
    parser.add_argument("--rounds", type=int, default=40)
    args = parser.parse_args()
    analyze = os.path.join(args.build, "bin", "brix-analyze")
    empty = os.path.join(args.build, "bench", "program", "empty_program")
    cases = [("empty C++ program", [empty])]
    solution = subprocess.run([analyze, "solve"], capture_output=True, text=True, check=True).stdout
    reachable = "\n".join([line for line in solution.splitlines() if line.strip()[:1].isdigit()][:REACHABLE_JUMPS])
    tools = [("brix-analyze", analyze)] + ([("previous brix-analyze", args.previous)] if args.previous else [])
    for name, tool in tools:
        cases.append((f"{name} solve", [tool, "solve"]))
        cases.append((f"{name} moves (reachable)", [tool, "moves", reachable]))
    for _, argv in cases:
        if not os.access(argv[0], os.X_OK):
            raise SystemExit(f"{argv[0]} is missing: build it first")
    results = {name: [] for name, _ in cases}
    for round_ in range(args.rounds + 1):
        for name, argv in cases:
            measured = run_once(argv)
            if round_ > 0:
                results[name].append(measured)
    base = statistics.median(w for w, _ in results[cases[0][0]])
    try:
        load = os.getloadavg()[0]
    except OSError:
        load = float("nan")
    print(f"{args.rounds} rounds, load average {load:.1f} on {os.cpu_count()} cores")
    print(f"| Process | Wall, median | Wall, fastest | Processor, median | Peak RSS | Wall / empty program |")
    print("|---|---|---|---|---|---|")
    for name, argv in cases:
        walls = [w for w, _ in results[name]]
        cpus = [c for _, c in results[name]]
        rss = peak_rss_mib(argv)
        print(f"| {name} | {statistics.median(walls) * 1e3:.2f} ms | {min(walls) * 1e3:.2f} ms | "
              f"{statistics.median(cpus) * 1e3:.2f} ms | {rss:.1f} MiB | {statistics.median(walls) / base:.2f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
