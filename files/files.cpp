// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's small files without blocking, replacing them whole and durably, and splitting their text.
#include "files/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

namespace brix::files {
namespace fs = std::filesystem;

namespace {

// Closes the descriptor however the function that opened it returns.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a failing close can still be reported.
    bool close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

// Opening without O_NONBLOCK would wait on a pipe for a writer that may never come; the kind
// is then asked of the open file itself, so nothing can be swapped in between.
Descriptor openPlainFileForReading(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (fd.valid() && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))) return Descriptor(-1);
    return fd;
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Some file systems cannot sync a folder and say so with EINVAL; their renames are as
// durable as they get.
bool syncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return errno == EACCES;  // a folder we may not read cannot be synced by us
    return ::fsync(fd.get()) == 0 || errno == EINVAL;
}

// The folder refused a new name or a rename: not a fault of the content or the disk.
bool folderRefused(int error) { return error == EACCES || error == EPERM; }

enum class WriteResult { Written, FolderRefused, Failed };

// A new temporary file beside the file, holding the whole content (on the disk when durable)
// and the old file's mode when there is one. The empty path when it could not be made or
// written, with nothing left behind; `error` then holds the reason the folder gave, if any.
fs::path writeTemporary(const fs::path& file, std::string_view content, const struct stat* old, bool durable,
                        int& error) {
    std::random_device entropy;
    fs::path temp;
    error = 0;
    Descriptor out(-1);
    for (int attempt = 0; attempt < 8 && !out.valid(); ++attempt) {
        temp = file;
        temp += ".tmp" + std::to_string(entropy());
        // O_EXCL: never write into someone else's file, nor through a link planted there.
        out = Descriptor(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!out.valid()) error = errno;
        if (!out.valid() && error != EEXIST) break;
    }
    if (!out.valid()) return {};

    // The new file takes the old one's mode, as a file truncated in place would have kept it.
    bool ok = !old || ::fchmod(out.get(), old->st_mode & 07777) == 0;
    // The data must be on the disk before the name points at it, or a power cut could leave
    // the name on an empty file after the record was reported saved.
    ok = ok && writeAll(out.get(), content) && (!durable || ::fsync(out.get()) == 0);
    ok = out.close() && ok;
    if (ok) return temp;
    error = 0;
    ::unlink(temp.c_str());
    return {};
}

WriteResult writeBeside(const fs::path& file, std::string_view content, const struct stat* old, Durability durability) {
    const bool durable = durability == Durability::Durable;
    int error = 0;
    const fs::path temp = writeTemporary(file, content, old, durable, error);
    if (temp.empty()) return folderRefused(error) ? WriteResult::FolderRefused : WriteResult::Failed;
    if (::rename(temp.c_str(), file.c_str()) == 0)
        return !durable || syncFolder(file.parent_path()) ? WriteResult::Written : WriteResult::Failed;
    error = errno;
    ::unlink(temp.c_str());
    return folderRefused(error) ? WriteResult::FolderRefused : WriteResult::Failed;
}

// For a folder that takes no new names: the existing plain file itself is rewritten, never
// a link, a pipe or a device standing in its place.
bool writeInPlace(const fs::path& file, std::string_view content) {
    Descriptor out(::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!out.valid() || ::fstat(out.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Written over the old bytes before the rest is cut, never cut first: the file is never
    // left empty, and blocks it already has need no new room on a full disk.
    bool ok = true;
    for (std::size_t at = 0; ok && at < content.size();) {
        const ssize_t n = ::pwrite(out.get(), content.data() + at, content.size() - at, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += static_cast<std::size_t>(n);
    }
    ok = ok && ::ftruncate(out.get(), static_cast<off_t>(content.size())) == 0 && ::fsync(out.get()) == 0;
    return out.close() && ok;
}

}  // namespace

bool FileExists(const fs::path& path) { return openPlainFileForReading(path).valid(); }

std::optional<std::string> readFileBytes(const fs::path& file) {
    Descriptor in = openPlainFileForReading(file);
    if (!in.valid()) return std::nullopt;
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return content;
        content.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<FileStart> readFileStart(const fs::path& file, std::size_t maxBytes) {
    Descriptor in = openPlainFileForReading(file);
    struct stat st {};
    if (!in.valid() || ::fstat(in.get(), &st) != 0) return std::nullopt;
    FileStart start;
    start.length = static_cast<std::uint64_t>(st.st_size);
    start.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(start.length, maxBytes)));
    std::size_t got = 0;
    while (got < start.bytes.size()) {
        const ssize_t n = ::read(in.get(), start.bytes.data() + got, start.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;  // the file shrank since fstat: what is there is what counts
        got += static_cast<std::size_t>(n);
    }
    start.bytes.resize(got);
    if (got < maxBytes) start.length = got;
    return start;
}

std::optional<std::string> readFirstLine(const fs::path& file, std::size_t maxBytes) {
    Descriptor in = openPlainFileForReading(file);
    if (!in.valid()) return std::nullopt;
    std::string line;
    char buffer[4096];
    while (line.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - line.size());
        const ssize_t n = ::read(in.get(), buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // what was read before a failing read still counts
        const std::string_view got(buffer, static_cast<std::size_t>(n));
        const std::size_t cr = got.find('\r');  // CR LF and a lone CR both end the line
        line.append(got.substr(0, cr));
        if (cr != std::string_view::npos) break;
    }
    return line;
}

bool writeFile(const fs::path& file, std::string_view content, Existing existing, Durability durability) {
    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0;
    if (replacing && existing == Existing::OnlyIfWritable) {
        Descriptor probe(::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!probe.valid()) return false;
    }
    const bool keepMode = replacing && S_ISREG(old.st_mode);
    switch (writeBeside(file, content, keepMode ? &old : nullptr, durability)) {
    case WriteResult::Written: return true;
    case WriteResult::Failed: return false;
    case WriteResult::FolderRefused: return writeInPlace(file, content);
    }
    return false;
}

Created createFile(const fs::path& file, std::string_view content) {
    int error = 0;
    const fs::path temp = writeTemporary(file, content, nullptr, true, error);
    if (temp.empty()) return Created::Failed;
    // The rename that never replaces; a file system that cannot do it still makes a link
    // only where the name is free.
    bool moved = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0;
    bool linked = false;
    error = moved ? 0 : errno;
    if (!moved && (error == EINVAL || error == ENOSYS)) {
        linked = ::link(temp.c_str(), file.c_str()) == 0;
        error = linked ? 0 : errno;
    }
    if (!moved) ::unlink(temp.c_str());
    if (moved || linked) return syncFolder(file.parent_path()) ? Created::Made : Created::Failed;
    return error == EEXIST ? Created::AlreadyThere : Created::Failed;
}

LockOutcome withFileLocked(const fs::path& file, std::chrono::milliseconds patience, const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + patience;
    for (;;) {
        const Descriptor fd = openPlainFileForReading(file);
        if (!fd.valid()) return LockOutcome::NoFile;
        // Polled rather than waited for, so that a holder that never lets go (any reader of
        // the file may take the lock) costs a bounded wait, not the program.
        bool locked = false;
        while (!locked) {
            locked = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
            if (locked || errno == EINTR) continue;
            // A file system that keeps no such locks gets the step unlocked, as before.
            if (errno != EWOULDBLOCK) break;
            if (Clock::now() >= giveUp) return LockOutcome::Busy;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        struct stat held {}, named {};
        const bool same = ::fstat(fd.get(), &held) == 0 && ::stat(file.c_str(), &named) == 0 &&
                          held.st_dev == named.st_dev && held.st_ino == named.st_ino;
        if (same) {
            step();
            return LockOutcome::Ran;
        }
        // The holder we waited for renamed a new file over the one we locked: that one counts now.
        if (Clock::now() >= giveUp) return LockOutcome::Busy;
    }
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    if (separator.empty()) return {std::string(text)};  // nothing to cut at
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace brix::files
