// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder under the system's temporary folder for one test, removed with all it holds afterwards.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace brix::testing {

// Who must reach a scratch folder: its owner alone, or every user too, for a test that gives up
// root to see what an ordinary user may do there.
enum class Reach { Owner, Everyone };

// Whether every user may pass through each folder from the root down to `folder`.
inline bool everyoneCanPass(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::canonical(folder, ec);
    if (ec) return false;
    std::filesystem::path at;
    for (const std::filesystem::path& part : full) {
        at /= part;
        struct stat st {};
        if (::stat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || (st.st_mode & S_IXOTH) == 0) return false;
    }
    return true;
}

// Where scratch folders that every user must reach go: the system's temporary folder (TMPDIR)
// when it lets everyone through, else (a private TMPDIR, or one in a home of mode 0700) the first
// shared temporary folder that does and takes new folders from us. Nothing when there is none.
inline std::optional<std::filesystem::path> sharedScratchRoot() {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (!ec && everyoneCanPass(temp)) return temp;
    for (const char* shared : {"/tmp", "/var/tmp", "/dev/shm"})
        if (everyoneCanPass(shared) && ::access(shared, W_OK | X_OK) == 0) return std::filesystem::path(shared);
    return std::nullopt;
}

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix, Reach reach = Reach::Owner) {
        std::optional<std::filesystem::path> root;
        if (reach == Reach::Everyone) root = sharedScratchRoot();
        everyoneCanReach_ = root.has_value();
        std::random_device entropy;
        path_ = root.value_or(std::filesystem::temp_directory_path()) / (std::string(prefix) + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
        // Whatever the umask says, everyone may pass through and list it; what is inside is the test's.
        if (everyoneCanReach_)
            std::filesystem::permissions(path_,
                                         std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                         std::filesystem::perm_options::add);
    }
    ~TempFolder() {
        // A test may have taken its own rights away; they come back so everything can go.
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // For a folder made for every user: whether they can reach it. Not when no temporary folder
    // lets everyone through (then it lies in the system's temporary folder).
    bool everyoneCanReach() const { return everyoneCanReach_; }

private:
    std::filesystem::path path_;
    bool everyoneCanReach_ = false;
};

}  // namespace brix::testing
