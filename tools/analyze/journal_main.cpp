// SPDX-License-Identifier: GPL-3.0-or-later
// brix-analyze-journal: "brix-analyze journal", a program of its own so that only it loads Qt SQL.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "journal/journal_command.h"

int main(int argc, char** argv) {
    try {
        return brix::journal::runJournalCommand({argv + 1, argv + argc}, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "brix-analyze: " << e.what() << "\n";
        return 3;
    }
}
