// SPDX-License-Identifier: GPL-3.0-or-later
// brix-make-table: builds the table of every position reachable from the standard start and writes it to a file.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "analysis/solved_table.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: brix-make-table FILE\n");
        return 2;
    }
    try {
        const auto started = std::chrono::steady_clock::now();
        const brix::analysis::SolvedTable table = brix::analysis::SolvedTable::build();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::string error;
        if (!table.write(argv[1], error)) {
            std::fprintf(stderr, "brix-make-table: %s\n", error.c_str());
            return 1;
        }
        std::printf("brix-make-table: %llu positions in %.1f s, %zu bytes\n",
                    static_cast<unsigned long long>(table.size()), seconds, table.memoryBytes());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brix-make-table: %s\n", e.what());
        return 3;
    }
}
