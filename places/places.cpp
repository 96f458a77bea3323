// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing between the portable program folder and the per-user folder, and making the per-user folder.
#include "places/places.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "files/files.h"
#include "score/best_score.h"
#include "skins/catalogue.h"

namespace brix::places {
namespace fs = std::filesystem;

namespace {

// A path below a device, which can never be a folder: nothing is ever read from or written
// under it, so a program with no folder at all still plays every game and keeps no score.
const fs::path kNowhere = "/dev/null/brix";

bool isAbsolute(const char* text) { return text != nullptr && text[0] == '/'; }

std::string resetFile() { return std::string(score::kResetRecord) + std::string(files::kLineEnd); }

// A per-user record left empty gets the reset record; the lock keeps a game end of another
// Brix that has just written its record from being overwritten.
void repairEmptyRecord(const fs::path& file) {
    const auto first = files::readFileStart(file, 1);
    if (!first || first->length != 0) return;
    files::withFileLocked(file, score::kRecordPatience, [&] {
        const auto again = files::readFileStart(file, 1);
        if (again && again->length == 0) score::writeRecord(file, score::kResetRecord);
    });
}

void prepareRecord(const fs::path& file) {
    if (files::createFile(file, resetFile()) == files::Created::AlreadyThere) repairEmptyRecord(file);
}

// The skin check shows "No SkinList was found" for anything but a readable plain file, and
// only rewrites a listing it found; a pipe or a dangling link in its place is replaced by an
// empty listing, as a missing one is made (a folder of that name is left to its owner).
void prepareListing(const fs::path& file) {
    if (files::createFile(file, std::string()) != files::Created::AlreadyThere || files::FileExists(file)) return;
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() != fs::file_type::directory) files::writeFile(file, std::string());
}

// A folder for this run alone, which only this user can enter.
std::optional<fs::path> makeSessionFolder(const fs::path& base) {
    std::string pattern = (base / "brix-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return fs::path(pattern);
}

}  // namespace

std::optional<fs::path> userDataFolder(const char* xdgDataHome, const char* home) {
    if (isAbsolute(xdgDataHome)) return fs::path(xdgDataHome) / "brix";
    if (isAbsolute(home)) return fs::path(home) / ".local" / "share" / "brix";
    return std::nullopt;
}

fs::path systemTemporaryFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    std::error_code ec;
    if (isAbsolute(tmpdir) && fs::is_directory(tmpdir, ec)) return tmpdir;
    return "/tmp";
}

Places choosePlaces(const fs::path& exeFolder, const fs::path& installedData, bool exeFolderWritable,
                    const std::optional<fs::path>& userFolder, const fs::path& temporaryBase) {
    std::error_code ec;
    const bool installed = fs::is_directory(installedData, ec);
    const Places portable{exeFolder, std::nullopt, false, false, std::nullopt};
    if (exeFolderWritable && !installed) return portable;
    const fs::path shared = installed ? installedData / std::string(skins::kSkinsFolder)
                                      : exeFolder / std::string(skins::kSkinsFolder);
    if (userFolder && prepareUserFolder(*userFolder)) return {*userFolder, shared, true, false, std::nullopt};
    // A portable folder that cannot be written is still read as it always was.
    if (!installed) return portable;

    Places session{kNowhere, shared, true, true, userFolder};
    const std::optional<fs::path> made = makeSessionFolder(temporaryBase);
    if (made && prepareUserFolder(*made)) {
        session.folder = *made;
    } else if (made) {
        fs::remove_all(*made, ec);
    }
    return session;
}

bool prepareUserFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder / std::string(skins::kSkinsFolder), ec);
    if (!fs::is_directory(folder / std::string(skins::kSkinsFolder), ec)) return false;
    // A folder that is there but takes no new files (read-only) is no place for the player's files.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
    prepareRecord(score::bestScorePath(folder));
    prepareListing(folder / std::string(skins::kListingFile));
    return true;
}

}  // namespace brix::places
