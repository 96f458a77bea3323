// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a write reaches the disk before it is reported: the test program stands in for fsync and rename to see their order.
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "files/files.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

bool recording = false;
std::vector<std::string> events;

std::string pathOf(int fd) {
    char target[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string("?");
}

// A temporary name beside the target reads as the target's name with "~".
std::string shown(std::string path, const fs::path& target) {
    if (path.rfind(target.string() + ".tmp", 0) == 0) return target.filename().string() + "~";
    if (path == target.string()) return target.filename().string();
    if (path == target.parent_path().string()) return "folder";
    return path;
}

}  // namespace

// The program's own calls come here first, because the executable defines these names.
extern "C" int fsync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (recording) events.push_back("sync " + pathOf(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (recording) events.push_back("rename " + std::string(from) + " " + to);
    return real(from, to);
}

namespace {

std::vector<std::string> record(const fs::path& file, std::string_view content) {
    events.clear();
    recording = true;
    const bool written = brix::files::writeFile(file, content);
    recording = false;
    EXPECT_TRUE(written);
    std::vector<std::string> seen;
    for (const std::string& e : events) {
        if (e.rfind("sync ", 0) == 0) {
            seen.push_back("sync " + shown(e.substr(5), file));
        } else {
            const std::size_t space = e.find(' ', 7);
            seen.push_back("rename " + shown(e.substr(7, space - 7), file) + " " + shown(e.substr(space + 1), file));
        }
    }
    return seen;
}

}  // namespace

TEST(Durability, TheDataReachesTheDiskBeforeTheRenameAndTheRenameBeforeTheWriteReturns) {
    brix::testing::TempFolder folder("brix-sync-");
    const fs::path file = fs::canonical(folder.path()) / "bestscore.ini";
    std::ofstream(file) << "Bob Scored %~%5\r\n";
    // A power cut after the write returns must find the new record: first the temporary
    // file's data, then the rename, then the folder that now names the new file.
    EXPECT_EQ(record(file, "Eve Scored %~%1\r\n"),
              (std::vector<std::string>{"sync bestscore.ini~", "rename bestscore.ini~ bestscore.ini", "sync folder"}));
}

TEST(Durability, ARecordRewrittenInPlaceReachesTheDiskBeforeTheWriteReturns) {
    brix::testing::TempFolder folder("brix-sync-", brix::testing::Reach::Everyone);
    if (::geteuid() == 0 && !folder.everyoneCanReach())
        GTEST_SKIP() << "no temporary folder lets the ordinary user the test becomes reach the record";
    const fs::path file = fs::canonical(folder.path()) / "bestscore.ini";
    std::ofstream(file) << "Bob Scored %~%5\r\n";
    fs::permissions(file, fs::perms::all);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    // Root writes into any folder, so as root the write runs as an ordinary user in a child.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(200);
        const auto seen = record(file, "Eve Scored %~%1\r\n");
        ::_exit(seen == std::vector<std::string>{"sync bestscore.ini"} ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Eve Scored %~%1\r\n");
}
