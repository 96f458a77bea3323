// The skin catalogue without windows: the listing script, the listing of Skins, its lines and the skin files.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brix::skins {

inline constexpr std::string_view kSkinsFolder = "Skins";
inline constexpr std::string_view kListingFile = "SkinsList.txt";
inline constexpr std::string_view kScriptFile = "RunCheck.bat";
inline constexpr std::string_view kMarkerFile = "SkinData.txt";

// True when the path names a file that can be opened for reading. A folder, a missing file,
// a file the system refuses and anything that is not a plain file (a pipe would block the
// reader) all give false.
bool FileExists(const std::filesystem::path& path);

// The two-line listing script for a program folder, byte for byte: "echo off", then the dir
// command that lists Skins into SkinsList.txt, each line ended by CR LF. The folder goes in
// as its text; the script is a Windows command script, so the suffixes keep their backslash.
std::string runCheckScript(std::string_view programFolder);

// Writes a file as raw bytes, replacing any file of that name. False when it could not.
bool writeFileBytes(const std::filesystem::path& file, std::string_view content);

// Writes to a temporary file in the same folder and renames it over the target, so a reader
// sees the old file or the complete new one, never a half-written one. False when it could not.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

// The whole file as bytes; none when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// The listing as the skin timer reads it: its whole content, the empty text when it cannot
// be read. Like opening it for binary access, reading creates an empty listing when there
// is none, so the next start finds one.
std::string readListing(const std::filesystem::path& programFolder);

// The listing's order: by name ignoring case (ASCII letters), names equal but for case in byte order.
bool lessIgnoringCase(const std::string& a, const std::string& b);

// The listing of a Skins folder as the listing script leaves it: the names of the entries
// directly inside it (folders and files alike), sorted by name ignoring case, each followed
// by CR LF. A missing or unreadable folder gives the empty listing. A name holding a line
// break cannot be one line of the listing and is left out.
std::string makeListing(const std::filesystem::path& skinsFolder);

// Rewrites SkinsList.txt in the program folder from the Skins folder, completely, before
// anyone can read it. False when the listing could not be written.
bool writeListing(const std::filesystem::path& programFolder);

// The listing split at every CR LF. Empty content gives no lines; content ending in CR LF
// gives an empty last line.
std::vector<std::string> splitListing(std::string_view content);

// The index of the last line: the number of lines minus one, -1 for none. The skin controls
// are offered when it is greater than 0.
int lastIndex(const std::vector<std::string>& lines);

// A listing line names a skin only when it is one plain folder name directly inside Skins:
// not empty, no path separator of either kind, not "." or "..", no NUL. Anything else would
// let the listing point outside Skins.
bool isSafeSkinName(std::string_view line);

std::filesystem::path skinFolder(const std::filesystem::path& programFolder, std::string_view name);

// The lines of the listing that are skins, in listing order: safe names whose folder holds
// SkinData.txt.
std::vector<std::string> installedSkins(const std::filesystem::path& programFolder,
                                        const std::vector<std::string>& lines);

// One step of a skin load: which file goes to which control of the skin board (by the
// control's object name).
struct LoadStep {
    std::string_view file;
    std::string_view control;
};

inline constexpr int kLoadSteps = 25;
inline constexpr int kSkinFileCount = 23;

// The 25 pictures of a skin load, in load order; "nbr0.bmp" comes three times.
const std::array<LoadStep, kLoadSteps>& loadOrder();

// The 23 distinct files a skin must hold, in the order they are first loaded.
const std::array<std::string_view, kSkinFileCount>& skinFiles();

}  // namespace brix::skins
