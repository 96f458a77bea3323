// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its files: the portable program folder, or a per-user folder when installed.
#pragma once

#include <filesystem>
#include <optional>

namespace brix::places {

// The folder the program keeps bestscore.ini, SkinsList.txt, RunCheck.bat and Skins in, and
// the installed skins listed beside its own Skins.
struct Places {
    std::filesystem::path folder;
    std::optional<std::filesystem::path> sharedSkins;  // none for the portable program folder
    bool perUser = false;
    // The per-user folder could not be had: `folder` is a folder for this run alone, which the
    // program removes when it ends (or, when not even that could be made, a path where nothing
    // can ever be read or written: every game still plays, no score is kept).
    bool temporary = false;
    // The per-user folder that could not be made or written; none when no variable named one.
    std::optional<std::filesystem::path> refusedUserFolder;
};

// $XDG_DATA_HOME/brix, or $HOME/.local/share/brix when XDG_DATA_HOME is unset, empty or not
// an absolute path (the XDG base directory rule). None when neither
// variable gives an absolute path.
std::optional<std::filesystem::path> userDataFolder(const char* xdgDataHome, const char* home);

// $TMPDIR when it names an absolute folder, else /tmp.
std::filesystem::path systemTemporaryFolder();

// The choice, from the executable's folder and the installed data folder (share/brix as seen
// from the executable's folder):
// - the executable's folder, used as a portable program folder always was, when it can be
//   written and is no installation (no installed data folder beside it);
// - else the per-user folder, prepared with prepareUserFolder, with the installed skins (or,
//   for a portable folder that cannot be written, the skins beside the program) as shared skins;
// - else, when no per-user folder can be made and written: for an installed program, a new
//   folder for this run alone under `temporaryBase` (the system's temporary folder), prepared
//   and sharing the installed skins the same way, for an installed program never writes
//   beside itself; for a portable folder, the executable's folder after all.
Places choosePlaces(const std::filesystem::path& exeFolder, const std::filesystem::path& installedData,
                    bool exeFolderWritable, const std::optional<std::filesystem::path>& userFolder,
                    const std::filesystem::path& temporaryBase = systemTemporaryFolder());

// Makes what the program folder would hold and the per-user folder lacks: the folder, its
// Skins folder, bestscore.ini with the reset record and an empty SkinsList.txt (which the skin
// check rewrites at once). Each file is made whole or not at all, so one that could not be
// made (a full disk) is made at the next start. What the player has there is left alone, but
// what this program alone puts there is put right: an empty bestscore.ini (what a first start
// on a full disk used to leave; the advice of the help box is for the program folder) gets the reset record,
// and a SkinsList.txt that is no plain file (a pipe) is replaced. False when the folder cannot
// be made or this process cannot make files in it.
bool prepareUserFolder(const std::filesystem::path& folder);

}  // namespace brix::places
