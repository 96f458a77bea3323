// SPDX-License-Identifier: GPL-3.0-or-later
// brix-analyze: the analysis engine on the command line.
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/analyze/cli.h"

namespace {

constexpr const char* kJournalReader = "brix-analyze-journal";

// The folder this program was started from, found through the kernel rather than argv[0] or
// PATH, so that nothing in the caller's environment picks which program reads the journal.
std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    const std::string exe(path, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// The journal is read through Qt SQL, which every other command does without: it has a program
// of its own (beside this one in the build, in the installed helper folder once installed),
// started in this one's place with the same words, so the other commands never load Qt.
int runJournalReader(const std::vector<std::string>& args) {
    const std::string folder = ownFolder();
    const std::string candidates[] = {folder + "/" + kJournalReader, folder + "/" BRIX_JOURNAL_FROM_EXE "/" + kJournalReader};
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kJournalReader));
    for (std::size_t i = 1; i < args.size(); ++i) argv.push_back(const_cast<char*>(args[i].c_str()));
    argv.push_back(nullptr);
    int failure = ENOENT;
    if (!folder.empty())
        for (const std::string& program : candidates) {
            execv(program.c_str(), argv.data());
            failure = errno;
        }
    std::cerr << "brix-analyze: the journal reader (" << kJournalReader << ") could not be started: "
              << std::strerror(failure) << "\n";
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (!args.empty() && args[0] == "journal") return runJournalReader(args);
        return brix::analysis::runCommandLine(args, std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "brix-analyze: " << e.what() << "\n";
        return 3;
    }
}
