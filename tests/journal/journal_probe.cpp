// SPDX-License-Identifier: GPL-3.0-or-later
// A second Brix on the same journal, for the tests: writes games beside them, or jump by jump until it is killed.
#include <grp.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "analysis/solver.h"
#include "journal/journal.h"

using namespace brix::journal;
using namespace std::chrono_literals;

namespace {

int answer(const Journal& journal) {
    if (const auto p = journal.fault()) {
        std::printf("problem %s\n", std::string(faultKey(p->fault)).c_str());
        return 0;
    }
    std::printf("ok\n");
    return 0;
}

}  // namespace

// journal_probe [--ordinary-user] FILE games N | crash | one | hold
int main(int argc, char** argv) {
    // The superuser may write any file, so it becomes "nobody" for a test of what an ordinary
    // user may do. It does so here, once started, so that nobody needs the right to reach this
    // program in the build folder, only the journal's folder.
    if (argc > 1 && std::string(argv[1]) == "--ordinary-user") {
        if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) return 200;
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    const std::string mode = argv[2];
    const std::vector<int> line = brix::analysis::Solver().bestLine(brix::startingPegs());
    Journal journal(argv[1], Journal::Options{10000ms, 100ms});
    auto play = [&](std::size_t jumps, bool flushEach) {
        const Journal::Handle h = journal.newGame();
        GameRecord g;
        g.started = nowMs();
        g.board = skinBoard("Probe " + std::to_string(QCoreApplication::applicationPid()));
        for (std::size_t i = 0; i < jumps; ++i) {
            g.line.push_back(line[i]);
            g.ended = nowMs();
            if (i + 1 == line.size()) g.outcome = Outcome::Finished;
            journal.record(h, g);
            if (flushEach) {
                journal.flush(10s);
                std::printf("jump %zu\n", i + 1);
                std::fflush(stdout);
            }
        }
    };
    if (mode == "games" && argc == 4) {
        const int n = std::atoi(argv[3]);
        for (int i = 0; i < n; ++i) play(line.size(), false);
        journal.flush(60s);
        return answer(journal);
    }
    if (mode == "one") {
        play(3, false);
        journal.flush(10s);
        return answer(journal);
    }
    if (mode == "hold") {
        // A game played part way and left on the board while another program looks at the
        // file; told "go", it plays that game to its end and three more games after it.
        const Journal::Handle h = journal.newGame();
        GameRecord g;
        g.started = nowMs();
        g.board = skinBoard("Probe " + std::to_string(QCoreApplication::applicationPid()));
        for (std::size_t i = 0; i < 5; ++i) {
            g.line.push_back(line[i]);
            g.ended = nowMs();
            journal.record(h, g);
        }
        journal.flush(10s);
        std::printf("game %lld\n", static_cast<long long>(journal.idOf(h).value_or(0)));
        std::fflush(stdout);
        char go[16];
        if (!std::fgets(go, sizeof go, stdin)) return 3;
        for (std::size_t i = g.line.size(); i < line.size(); ++i) {
            g.line.push_back(line[i]);
            g.ended = nowMs();
            if (i + 1 == line.size()) g.outcome = Outcome::Finished;
            journal.record(h, g);
        }
        for (int i = 0; i < 3; ++i) play(line.size(), false);
        journal.flush(60s);
        return answer(journal);
    }
    if (mode == "crash") {
        play(line.size(), true);
        for (;;) std::this_thread::sleep_for(1s);  // waits to be killed
    }
    return 2;
}
