// SPDX-License-Identifier: GPL-3.0-or-later
// brix-analyze: the analysis engine on the command line.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "journal/journal_command.h"
#include "tools/analyze/cli.h"

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        // The journal is read through Qt SQL, which the analysis library does without.
        if (!args.empty() && args[0] == "journal")
            return brix::journal::runJournalCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
        return brix::analysis::runCommandLine(args, std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "brix-analyze: " << e.what() << "\n";
        return 3;
    }
}
