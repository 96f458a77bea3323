// SPDX-License-Identifier: GPL-3.0-or-later
// "brix-analyze journal FILE": the figures as text, and a file it cannot read left untouched.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <linux/capability.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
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

// brix-analyze run as a separate program, its output gathered.
struct Analyzed {
    int status = -1;
    std::string out, err;
};

std::string allOf(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// `cannotWrite`: the superuser's right to write anywhere is dropped first, so that a folder's
// own permissions hold for it as for anyone.
Analyzed analyze(const std::vector<std::string>& args, bool cannotWrite = false) {
    int out[2], err[2];
    EXPECT_EQ(::pipe(out), 0);
    EXPECT_EQ(::pipe(err), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
        if (cannotWrite && ::geteuid() == 0) {
            for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) ::_exit(202);
        }
        std::vector<char*> argv{const_cast<char*>(BRIX_ANALYZE), const_cast<char*>("journal")};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(BRIX_ANALYZE, argv.data());
        ::_exit(201);
    }
    ::close(out[1]);
    ::close(err[1]);
    Analyzed r;
    r.out = allOf(out[0]);
    r.err = allOf(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::set<std::string> entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A journal of two games, closed as the program closes it.
void writeTwoGames(const std::filesystem::path& file) {
    Journal journal(file);
    journal.record(journal.newGame(), gameOf(winningLine(), Outcome::Finished));
    journal.record(journal.newGame(), gameOf({winningLine()[0]}, Outcome::Abandoned));
    ASSERT_TRUE(journal.flush(10s));
}

constexpr const char* kTwoPlayed = "Games played                      2";

// Reading changes nothing: no log or index is left beside the file, whatever its name, and
// a journal in a folder brix-analyze may not write (a backup, another user's) is read all the same.
TEST(JournalCommandProcess, ReadsWithoutLeavingAnythingBehindWhereverTheFileIs) {
    struct Case {
        const char* what;
        const char* folder;
        const char* name;
        bool readOnlyFolder;
    };
    const Case cases[] = {
        {"the usual place", "brix", "journal.sqlite", false},
        {"a folder it cannot write", "backup", "journal.sqlite", true},
        {"a name with the characters of a URI", "a?b#c%20d", "j?x=1#2%41.sqlite", false},
        {"that name where it cannot write", "a?b#c%20d", "j?x=1#2%41.sqlite", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        brix::testing::TempFolder root("brix-journal-");
        const auto folder = root.path() / c.folder;
        std::filesystem::create_directory(folder);
        const auto file = folder / c.name;
        writeTwoGames(file);
        const std::set<std::string> before = entries(folder);
        ASSERT_EQ(before, std::set<std::string>{c.name});
        const std::string bytes = bytesOf(file);
        if (c.readOnlyFolder)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                     std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                                     std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
        const Analyzed r = analyze({file.string()}, c.readOnlyFolder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(kTwoPlayed), std::string::npos) << r.out << r.err;
        EXPECT_EQ(entries(folder), before);
        EXPECT_EQ(bytesOf(file), bytes);
    }
}

// While a program has the journal open its latest games are in the log beside the file: they
// are read through it, and the log and index stay the program's.
TEST(JournalCommandProcess, ReadsTheGamesOfAProgramStillPlaying) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    Journal journal(file);
    journal.record(journal.newGame(), gameOf(winningLine(), Outcome::Finished));
    journal.record(journal.newGame(), gameOf({winningLine()[0]}, Outcome::Playing));
    ASSERT_TRUE(journal.flush(10s));
    const std::set<std::string> before = entries(folder.path());
    ASSERT_EQ(before.count("journal.sqlite-wal"), 1u);
    const Analyzed r = analyze({file.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(kTwoPlayed), std::string::npos) << r.out << r.err;
    EXPECT_EQ(entries(folder.path()), before);
    // The program writes on as before.
    journal.record(journal.newGame(), gameOf({winningLine()[0]}, Outcome::Abandoned));
    EXPECT_TRUE(journal.flush(10s));
}

// A file too short to be a database, and one whose version mark was reset with its tables
// still there, are no journal: an error with the reason, not a journal of no games.
TEST(JournalCommandProcess, AFileThatIsNoJournalIsAnErrorNotAnEmptyJournal) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"50 bytes", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << std::string(50, 'x'); },
         "not a database"},
        {"50 zero bytes",
         [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << std::string(50, '\0'); },
         "not a database"},
        {"its version mark reset",
         [](const std::filesystem::path& f) {
             writeTwoGames(f);
             sqlValue(f, QStringLiteral("PRAGMA user_version = 0"));
         },
         "holds tables but no version mark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        brix::testing::TempFolder folder("brix-journal-");
        const auto file = journalPath(folder.path());
        c.make(file);
        const std::set<std::string> before = entries(folder.path());
        const std::string bytes = bytesOf(file);
        const Analyzed r = analyze({file.string()});
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("brix-analyze: cannot read the journal " + file.string() + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(entries(folder.path()), before);
        EXPECT_EQ(bytesOf(file), bytes);
    }
}

}  // namespace
}  // namespace brix::journal::testing
