// SPDX-License-Identifier: GPL-3.0-or-later
// The best-score file: reading the first line, splitting, showing and rewriting it safely.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "files/files.h"
#include "rules/game_end.h"

#include "score/best_score.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using namespace brix::score;

namespace {

class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Some cases try the file as "nobody", who must be able to reach the folder.
        const auto shared = brix::testing::sharedScratchRoot();
        everyoneCanReach = shared.has_value();
        std::random_device rd;
        folder = shared.value_or(fs::temp_directory_path()) / ("brix-score-" + std::to_string(rd()));
        fs::create_directories(folder);
        file = bestScorePath(folder);
    }
    // Whether a case that becomes "nobody" cannot run here: as root, with no folder nobody reaches.
    bool nobodyCannotReach() const { return ::geteuid() == 0 && !everyoneCanReach; }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }
    void put(const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string content() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path folder;
    fs::path file;
    bool everyoneCanReach = false;
};

// Runs f in a child process that has given up root, and returns its result (0..255).
template <typename F>
int asOrdinaryUser(F f) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(200);
        ::_exit(f());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// Runs f in a child process that is killed after a few seconds, and returns its result
// (0..255), or 255 when it had to be killed: a read that waits forever fails the test
// instead of hanging it.
template <typename F>
int withinSeconds(F f) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        ::_exit(f());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

}  // namespace

TEST(ScoreRecord, SplitsAtEverySeparatorAndJoinsWithout) {
    struct Case {
        const char* line;
        std::vector<std::string> parts;
        const char* shown;
    };
    const Case cases[] = {
        {"Bob Scored %~%5", {"Bob Scored ", "5"}, "Bob Scored 5"},
        {"Nobody Scored %~%32", {"Nobody Scored ", "32"}, "Nobody Scored 32"},
        {"%~%", {"", ""}, ""},
        {"", {}, ""},
        {"no separator", {"no separator"}, "no separator"},
        {"a%~%b Scored %~%3", {"a", "b Scored ", "3"}, "ab Scored 3"},
        {"%~%%~%", {"", "", ""}, ""},
        {"x%~~%y", {"x%~~%y"}, "x%~~%y"},  // only the exact separator splits
        {"%~%~%", {"", "~%"}, "~%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownRecord(c.line).parts, c.parts) << c.line;
        EXPECT_EQ(shownRecord(c.line).text, c.shown) << c.line;
    }
}

TEST(ScoreRecord, RecordAndMenuTextKeepTheNameExactly) {
    struct Case { const char* name; const char* record; const char* menu; };
    const Case cases[] = {
        {"Bob", "Bob Scored %~%5", "Bob Scored 5"},
        {"", " Scored %~%5", " Scored 5"},
        {"Zoë Ñandú", "Zoë Ñandú Scored %~%5", "Zoë Ñandú Scored 5"},
        {"two\r\nlines\n", "twolines Scored %~%5", "twolines Scored 5"},  // a record stays one line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeRecord(c.name, "5"), c.record);
        EXPECT_EQ(makeMenuText(c.name, "5"), c.menu);
    }
}

TEST_F(ScoreFile, ANameHoldingTheSeparatorReadsBackAsOneNameAndOneCount) {
    // The tilde between two percent signs becomes the look-alike tilde operator U+223C.
    const std::string tilde = "\xE2\x88\xBC";
    struct Case { const char* name; std::string kept; };
    const Case cases[] = {
        {"Ann %~% Bob", "Ann %" + tilde + "% Bob"},
        {"a%~%b", "a%" + tilde + "%b"},
        {"%~%", "%" + tilde + "%"},
        {"%~%~%", "%" + tilde + "%" + tilde + "%"},  // two separators sharing a percent sign
        {"%~\r\n%", "%" + tilde + "%"},                // one once the line break is dropped
        {"100%~ish ~% 50%", "100%~ish ~% 50%"},        // no separator: kept as typed
        {"%%~~%%", "%%~~%%"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeRecord(file, makeRecord(c.name, "1")));
        const ShownRecord back = readShownRecord(file);
        EXPECT_EQ(back.parts, (std::vector<std::string>{c.kept + " Scored ", "1"})) << c.name;
        EXPECT_EQ(readBestCount(file), "1") << c.name;
        // What the menu shows right after the name box is what it shows after a restart.
        EXPECT_EQ(back.text, makeMenuText(c.name, "1")) << c.name;
    }
}

TEST_F(ScoreFile, OnlyTheFirstLineCountsWhateverEndsIt) {
    struct Case { std::string bytes; std::optional<std::string> first; };
    const Case cases[] = {
        {"Bob Scored %~%5\r\nsecond\r\n", "Bob Scored %~%5"},
        {"Bob Scored %~%5\rsecond", "Bob Scored %~%5"},
        {"Bob Scored %~%5", "Bob Scored %~%5"},
        {"", ""},
        {"\r\n", ""},
        {"lf\nonly", "lf\nonly"},  // a lone LF does not end a line in this file
    };
    for (const Case& c : cases) {
        put(c.bytes);
        EXPECT_EQ(readFirstLine(file), c.first) << c.bytes;
    }
    fs::remove(file);
    EXPECT_FALSE(readFirstLine(file));
    fs::create_directory(file);  // a folder of that name cannot be read as the file
    EXPECT_FALSE(readFirstLine(file));
}

TEST_F(ScoreFile, APipeInThePlaceOfTheFileReadsAsNoFileWithoutWaiting) {
    // Both the menu's read and the game end's read of the best count open the file; a pipe
    // would hold either until someone writes into it, with or without a writer waiting.
    ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0);
    const auto readsAsNoFile = [&] {
        return !readFirstLine(file) && !readBestCount(file) && readShownRecord(file).text.empty() ? 1 : 0;
    };
    EXPECT_EQ(withinSeconds(readsAsNoFile), 1) << "without a writer";
    const int writer = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(withinSeconds(readsAsNoFile), 1) << "with a writer that sends nothing";
    ::close(writer);
}

TEST_F(ScoreFile, AHugeLineIsReadOnlyUpToTheBound) {
    put(std::string(3 * kMaxLineBytes, 'x') + "%~%1\r\n");
    const auto line = readFirstLine(file);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->size(), kMaxLineBytes);
    EXPECT_FALSE(readBestCount(file));
}

TEST_F(ScoreFile, BestCountIsPartOneOrNothing) {
    struct Case { std::string bytes; std::optional<std::string> best; const char* shown; };
    const Case cases[] = {
        {"Bob Scored %~%5\r\n", "5", "Bob Scored 5"},
        {"%~%\r\n", "", ""},
        {"a%~%b Scored %~%3\r\n", "b Scored ", "ab Scored 3"},
        {"no separator\r\n", std::nullopt, "no separator"},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        put(c.bytes);
        EXPECT_EQ(readBestCount(file), c.best) << c.bytes;
        EXPECT_EQ(readShownRecord(file).text, c.shown) << c.bytes;
    }
    fs::remove(file);
    EXPECT_FALSE(readBestCount(file));
    EXPECT_EQ(readShownRecord(file).text, "");
}

TEST_F(ScoreFile, WritingReplacesEveryLineWithTheRecordAndCrLf) {
    put("old record%~%9\r\nsecond line\r\n");
    ASSERT_TRUE(writeRecord(file, kResetRecord));
    EXPECT_EQ(content(), "Nobody Scored %~%32\r\n");
    EXPECT_EQ(readShownRecord(file).text, "Nobody Scored 32");
    fs::remove(file);
    ASSERT_TRUE(writeRecord(file, makeRecord("", "1")));  // creates a missing file
    EXPECT_EQ(content(), " Scored %~%1\r\n");
    // Nothing is left behind beside the file.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(ScoreFile, AFailedWriteKeepsTheOldRecord) {
    if (nobodyCannotReach()) GTEST_SKIP() << "no temporary folder lets the ordinary user the case becomes reach the file";
    put("Bob Scored %~%5\r\n");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    // Nobody may write the file either, its owner included: an ordinary user who owns it would
    // rightly rewrite it in place.
    fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
    // Root writes into read-only folders, so the write is tried as an ordinary user.
    const int wrote = asOrdinaryUser([&] { return writeRecord(file, "Eve Scored %~%1") ? 1 : 0; });
    EXPECT_EQ(wrote, 0);
    EXPECT_EQ(content(), "Bob Scored %~%5\r\n");
}

TEST_F(ScoreFile, AWritableRecordInAReadOnlyFolderIsRewrittenInPlace) {
    if (nobodyCannotReach()) GTEST_SKIP() << "no temporary folder lets the ordinary user the case becomes reach the file";
    // The program folder takes no new files from this player, but the record is shared for
    // writing: both the reset and a game end's record must still be kept.
    put("Bob Scored %~%5\r\nsecond line\r\n");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    fs::permissions(file, shared);
    EXPECT_EQ(asOrdinaryUser([&] { return writeRecord(file, kResetRecord) ? 1 : 0; }), 1);
    EXPECT_EQ(content(), "Nobody Scored %~%32\r\n");
    EXPECT_EQ(asOrdinaryUser([&] { return writeRecord(file, makeRecord("Eve", "1")) ? 1 : 0; }), 1);
    EXPECT_EQ(content(), "Eve Scored %~%1\r\n");
    EXPECT_EQ(fs::status(file).permissions(), shared);
    // A link in the record's place is not written through, even in place.
    fs::permissions(folder, fs::perms::all);
    fs::rename(file, folder / "target.ini");
    fs::create_symlink(folder / "target.ini", file);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    EXPECT_EQ(asOrdinaryUser([&] { return writeRecord(file, "Mallory Scored %~%0") ? 1 : 0; }), 0);
    EXPECT_EQ(content(), "Eve Scored %~%1\r\n");
}

TEST_F(ScoreFile, AReadOnlyRecordIsNotReplacedEvenInAWritableFolder) {
    if (nobodyCannotReach()) GTEST_SKIP() << "no temporary folder lets the ordinary user the case becomes reach the file";
    // The folder lets anyone make and rename files, so only the file's own mode protects it.
    put("Bob Scored %~%5\r\n");
    fs::permissions(folder, fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int wrote = asOrdinaryUser([&] { return writeRecord(file, "Eve Scored %~%1") ? 1 : 0; });
    EXPECT_EQ(wrote, 0);
    EXPECT_EQ(content(), "Bob Scored %~%5\r\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(ScoreFile, ARewrittenRecordKeepsTheFilesPermissions) {
    // A score file shared by a group of players stays writable for the group.
    put("Bob Scored %~%5\r\n");
    const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::group_write | fs::perms::others_read;
    fs::permissions(file, shared);
    ASSERT_TRUE(writeRecord(file, "Eve Scored %~%1"));
    EXPECT_EQ(content(), "Eve Scored %~%1\r\n");
    EXPECT_EQ(fs::status(file).permissions(), shared);
}

TEST_F(ScoreFile, AWriteThatCannotReplaceTheFileLeavesItAndNoLitter) {
    // A folder standing where the file should be: the rename fails after the temporary
    // file was written, which is the moment a half-done write would do harm.
    fs::create_directory(file);
    fs::create_directory(file / "keep");
    EXPECT_FALSE(writeRecord(file, "Eve Scored %~%1"));
    EXPECT_TRUE(fs::is_directory(file / "keep"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(ScoreFile, TheLongestNameTheNameBoxTakesStillReadsBackItsCount) {
    std::string name;
    for (int i = 0; i < 32767; ++i) name += "\xF0\x9D\x84\x9E";  // a four-byte character
    ASSERT_TRUE(writeRecord(file, makeRecord(name, "5")));
    EXPECT_EQ(readBestCount(file), "5");
}

namespace {

// The game end's decision for a game that leaves this many pegs.
auto leaving(std::string pegsLeft) {
    return [pegsLeft](const std::optional<std::string>& best) {
        return brix::decideGameEnd(best, pegsLeft) == brix::EndBranch::BeatsOrTies;
    };
}

// Runs f in a child process (a second program on the same folder) and returns its result.
template <typename F>
pid_t startProgram(F f) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(f());
    return child;
}

int resultOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// Whether the process has the file open, or has ended.
bool hasOpenOrEnded(pid_t process, const fs::path& file) {
    siginfo_t ended{};
    if (::waitid(P_PID, static_cast<id_t>(process), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
        return true;
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", ec))
        if (fs::read_symlink(fd.path(), ec) == file) return true;
    return false;
}

}  // namespace

TEST_F(ScoreFile, AGameEndRecordsOnlyWhatStillBeatsTheFileAtTheMomentOfWriting) {
    // The best count is read again when the name has been typed; meanwhile another program may
    // have written a better record, emptied the file or taken it away.
    struct Case { std::optional<std::string> before; Recorded outcome; std::optional<std::string> after; };
    const Case cases[] = {
        {"Bob Scored %~%1\r\n", Recorded::NotBeaten, "Bob Scored %~%1\r\n"},
        {"Bob Scored %~%26\r\n", Recorded::Written, "Ann Scored %~%26\r\n"},
        {"Nobody Scored %~%32\r\n", Recorded::Written, "Ann Scored %~%26\r\n"},
        {"%~%\r\n", Recorded::Written, "Ann Scored %~%26\r\n"},
        {"no separator\r\n", Recorded::NotBeaten, "no separator\r\n"},
        {"", Recorded::NotBeaten, ""},
        {std::nullopt, Recorded::NotBeaten, std::nullopt},
    };
    for (const Case& c : cases) {
        std::error_code ec;
        fs::remove(file, ec);
        if (c.before) put(*c.before);
        EXPECT_EQ(recordIfStillBest(file, makeRecord("Ann", "26"), leaving("26")), c.outcome) << c.before.value_or("none");
        EXPECT_EQ(brix::files::readFileBytes(file), c.after) << c.before.value_or("none");
    }
}

TEST_F(ScoreFile, TwoProgramsOnOneFolderCannotWriteAWorseRecordOverABetterOne) {
    // Program B finishes with 1 peg while program A's name box is open after a 26-peg game; A's
    // read, compare and write must come wholly before B's step or wholly after it.
    put("Nobody Scored %~%32\r\n");
    const fs::path held = fs::canonical(file);
    const int programB = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(programB, LOCK_EX), 0);  // B is in the middle of its step

    const pid_t programA = startProgram([&] {
        ::close(programB);  // B's handle is B's alone: a shared one would share its lock
        return static_cast<int>(recordIfStillBest(held, makeRecord("Alice", "26"), leaving("26"), std::chrono::minutes(2)));
    });
    while (!hasOpenOrEnded(programA, held)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // B's step: it read the reset record, and now writes its own and lets go.
    ASSERT_TRUE(writeRecord(held, makeRecord("Bob", "1")));
    ::close(programB);

    EXPECT_EQ(resultOf(programA), static_cast<int>(Recorded::NotBeaten));
    EXPECT_EQ(content(), "Bob Scored %~%1\r\n");
}

TEST_F(ScoreFile, AProgramThatHoldsTheRecordTooLongGetsNoRecordWrittenUnderIt) {
    put("Nobody Scored %~%32\r\n");
    const int other = ::open(file.c_str(), O_RDONLY);  // a second handle, as another program's
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_EQ(recordIfStillBest(file, makeRecord("Alice", "26"), leaving("26"), std::chrono::milliseconds(50)),
              Recorded::NotWritten);
    EXPECT_EQ(content(), "Nobody Scored %~%32\r\n");
    ::close(other);
    EXPECT_EQ(recordIfStillBest(file, makeRecord("Alice", "26"), leaving("26")), Recorded::Written);
    EXPECT_EQ(content(), "Alice Scored %~%26\r\n");
}
