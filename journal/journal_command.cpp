// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a journal file read-only and prints its games' figures.
#include "journal/journal_command.h"

#include <QCoreApplication>
#include <memory>
#include <ostream>

#include "journal/statistics.h"
#include "journal/store.h"

namespace brix::journal {

int runJournalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "brix-analyze: journal takes one file, the journal (journal.sqlite beside bestscore.ini)\n"
            << "Try 'brix-analyze --help'.\n";
        return 2;
    }
    // Qt loads its SQLite driver as a plugin, which needs an application object.
    std::unique_ptr<QCoreApplication> app;
    static int argc = 1;
    static char name[] = "brix-analyze";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

    std::vector<GameSummary> games;
    int unreadable = 0;
    {
        Store store(args[0], Store::Options{std::chrono::milliseconds(2000), true});
        std::optional<Failure> f = store.open();
        if (!f) f = store.readSummaries(games);
        if (f) {
            err << "brix-analyze: cannot read the journal " << args[0] << ": " << f->detail << "\n";
            return 1;
        }
        unreadable = store.skipped();
    }
    out << "Journal: " << args[0] << "\n";
    // Figures over part of the file say so before anything else.
    if (unreadable > 0)
        out << "Games that could not be read: " << unreadable << " (left out of every figure below)\n";
    out << "\n" << statisticsText(computeStatistics(games));
    return 0;
}

}  // namespace brix::journal
