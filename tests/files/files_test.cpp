// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and replacing the program's small files: what counts as a file, and what a write leaves behind.
#include "files/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using namespace brix::files;

namespace {

// A fresh folder for one test, removed afterwards.
class Folder : public ::testing::Test {
protected:
    brix::testing::TempFolder folder_{"brix-files-"};
    const fs::path& dir_ = folder_.path();

    void touch(const fs::path& relative, std::string_view content = "") {
        fs::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << content;
    }
    std::string read(const fs::path& relative) { return readFileBytes(dir_ / relative).value_or("<missing>"); }
    int entries() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
        return n;
    }
};

// Runs f in a child process in which every write that would make a file grow fails, as on a
// full disk (even for root); returns f's result (0..255).
template <typename F>
int onAFullDisk(F f) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(f());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// How many descriptors of this process are open on the file of that name.
int openedHere(const fs::path& file) {
    int n = 0;
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec))
        if (fs::read_symlink(fd.path(), ec) == file) ++n;
    return n;
}

}  // namespace

TEST_F(Folder, FileExistsOnlyForAFileThatOpensForReading) {
    touch("plain.txt", "x");
    touch("empty.txt");
    fs::create_directories(dir_ / "folder");
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);

    EXPECT_TRUE(FileExists(dir_ / "plain.txt"));
    EXPECT_TRUE(FileExists(dir_ / "empty.txt"));
    EXPECT_FALSE(FileExists(dir_ / "folder"));
    EXPECT_FALSE(FileExists(dir_ / "missing.txt"));
    EXPECT_FALSE(FileExists(dir_ / "missing" / "x.txt"));
    EXPECT_FALSE(FileExists(dir_ / "pipe"));  // would block the reader instead of answering
    EXPECT_FALSE(readFileBytes(dir_ / "pipe"));
    EXPECT_FALSE(readFirstLine(dir_ / "pipe", 100));
    EXPECT_FALSE(FileExists(""));

    if (geteuid() != 0) {  // the superuser reads anything
        touch("locked.txt", "x");
        fs::permissions(dir_ / "locked.txt", fs::perms::none);
        EXPECT_FALSE(FileExists(dir_ / "locked.txt"));
    }
}

TEST(Split, CutsAtEveryExactSeparator) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(split("", ","), Parts{});
    EXPECT_EQ(split("a", ","), Parts{"a"});
    EXPECT_EQ(split("a,,b,", ","), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(split("a<>b<>", "<>"), (Parts{"a", "b", ""}));
    EXPECT_EQ(split("a<b>", "<>"), Parts{"a<b>"});
    EXPECT_EQ(split("abc", ""), Parts{"abc"});  // an empty separator cuts nothing
}

TEST_F(Folder, AWriteReplacesTheWholeFileAndKeepsItsMode) {
    touch("f.txt", "a much longer old content that must not survive");
    fs::permissions(dir_ / "f.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
    ASSERT_TRUE(writeFile(dir_ / "f.txt", "new"));
    EXPECT_EQ(read("f.txt"), "new");
    EXPECT_EQ(fs::status(dir_ / "f.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
    EXPECT_EQ(entries(), 1);
    ASSERT_TRUE(writeFile(dir_ / "g.txt", ""));  // a missing file is created
    EXPECT_EQ(read("g.txt"), "");
}

TEST_F(Folder, ANewFileIsMadeWholeOrNotAtAllAndNeverOverAnother) {
    EXPECT_EQ(createFile(dir_ / "new.txt", "whole\r\n"), Created::Made);
    EXPECT_EQ(read("new.txt"), "whole\r\n");

    touch("old.txt", "");
    EXPECT_EQ(createFile(dir_ / "old.txt", "new"), Created::AlreadyThere);
    EXPECT_EQ(read("old.txt"), "");  // even an empty file is somebody's
    fs::create_symlink(dir_ / "nowhere", dir_ / "link.txt");
    EXPECT_EQ(createFile(dir_ / "link.txt", "new"), Created::AlreadyThere);
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));  // never made through a dangling link

    // A full disk leaves no file at all, not an empty one, and no temporary file either.
    EXPECT_EQ(onAFullDisk([&] { return static_cast<int>(createFile(dir_ / "full.txt", "record\r\n")); }),
              static_cast<int>(Created::Failed));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "full.txt")));
    EXPECT_EQ(entries(), 3);  // new.txt, old.txt and link.txt
    EXPECT_EQ(createFile(dir_ / "full.txt", "record\r\n"), Created::Made);  // the next try starts afresh
    EXPECT_EQ(read("full.txt"), "record\r\n");
}

TEST_F(Folder, AStepRunsUnderTheLockOfTheFileItsNameNamesNow) {
    const fs::path file = fs::canonical(dir_) / "record.ini";
    touch("record.ini", "old");
    // Another program is in the middle of its step: it holds the lock of the file as it was.
    const int other = ::open(file.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    std::atomic<bool> ran{false};
    bool heldTheNamedFile = false;
    std::thread waiter([&] {
        const LockOutcome outcome = withFileLocked(file, std::chrono::minutes(10), [&] {
            // Whoever holds the lock of the file the name names makes a fresh lock of it fail.
            const int probe = ::open(file.c_str(), O_RDONLY);
            heldTheNamedFile = ::flock(probe, LOCK_EX | LOCK_NB) != 0;
            ::close(probe);
        });
        ran = outcome == LockOutcome::Ran;
    });
    // Once the waiter has the old file open, the other program replaces it and lets go.
    while (openedHere(file) < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(ran);
    ASSERT_TRUE(writeFile(file, "new"));
    ::close(other);
    waiter.join();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(heldTheNamedFile) << "the step ran under the lock of the replaced file";
}

TEST_F(Folder, ALockThatIsNotLetGoOrNoFileToLockEndsTheWait) {
    touch("record.ini", "old");
    const int other = ::open((dir_ / "record.ini").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    bool ran = false;
    EXPECT_EQ(withFileLocked(dir_ / "record.ini", std::chrono::milliseconds(50), [&] { ran = true; }), LockOutcome::Busy);
    EXPECT_FALSE(ran);
    ::close(other);
    EXPECT_EQ(withFileLocked(dir_ / "record.ini", std::chrono::milliseconds(50), [&] { ran = true; }), LockOutcome::Ran);
    EXPECT_TRUE(ran);

    // A pipe is never opened to wait on, nor is a missing file made.
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    ran = false;
    EXPECT_EQ(withFileLocked(dir_ / "pipe", std::chrono::minutes(10), [&] { ran = true; }), LockOutcome::NoFile);
    EXPECT_EQ(withFileLocked(dir_ / "missing", std::chrono::minutes(10), [&] { ran = true; }), LockOutcome::NoFile);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}
