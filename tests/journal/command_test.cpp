// SPDX-License-Identifier: GPL-3.0-or-later
// "brix-analyze journal FILE": the figures as text, and a file it cannot read left untouched.
#include <fstream>
#include <sstream>

#include "journal/journal_command.h"
#include "journal_test_support.h"
#include "tests/support/temp_folder.h"

namespace brix::journal::testing {
namespace {

TEST(JournalCommand, PrintsTheFiguresOfTheGamesInTheFile) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    {
        Journal journal(file);
        journal.record(journal.newGame(), gameOf(win, Outcome::Finished, skinBoard("Walnut")));
        GameRecord helped = gameOf({win.begin(), win.end() - 2}, Outcome::Finished);
        helped.hints = 3;
        journal.record(journal.newGame(), helped);
        journal.record(journal.newGame(), gameOf({win[0]}, Outcome::Abandoned));
        ASSERT_TRUE(journal.flush(10s));
    }
    std::ostringstream out, err;
    EXPECT_EQ(runJournalCommand({file.string()}, out, err), 0) << err.str();
    const std::string text = out.str();
    for (const char* expected : {"Games played                      3                2",
                                 "Games finished                    2                1",
                                 "One peg in D4 (perfect)           1                1", "Best pegs left: 1",
                                 "Average pegs left: 2.00", "Longest run of one-peg finishes: 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(JournalCommand, AFileItCannotReadIsAnErrorAndStaysAsItWas) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = folder.path() / "notes.txt";
    std::ofstream(file) << std::string(4096, 'x');
    std::ostringstream out, err;
    EXPECT_EQ(runJournalCommand({file.string()}, out, err), 1);
    EXPECT_NE(err.str().find("cannot read the journal"), std::string::npos) << err.str();
    EXPECT_EQ(std::filesystem::file_size(file), 4096u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(runJournalCommand({(folder.path() / "none.sqlite").string()}, out, err), 1);
    EXPECT_EQ(runJournalCommand({}, out, err), 2);
}

}  // namespace
}  // namespace brix::journal::testing
