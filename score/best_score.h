// The best-score file: one record line "<name> Scored %~%<pegs>" beside the program.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brix::score {

inline constexpr std::string_view kFileName = "bestscore.ini";
inline constexpr std::string_view kSeparator = "%~%";
inline constexpr std::string_view kScoredWord = " Scored ";
inline constexpr std::string_view kResetRecord = "Nobody Scored %~%32";
// Only the first line counts; reading stops here so a huge or binary file costs nothing. The
// bound leaves room for the longest name the name box takes (32767 characters of up to 4 bytes).
inline constexpr std::size_t kMaxLineBytes = 256 * 1024;

std::filesystem::path bestScorePath(const std::filesystem::path& programFolder);

// The first line, ending at CR LF, a lone CR or the end of the file; none when the file
// cannot be opened. A file with nothing in it gives the empty line.
std::optional<std::string> readFirstLine(const std::filesystem::path& file);

// The line split at every "%~%", matched exactly. The empty line has no parts at all.
std::vector<std::string> splitParts(std::string_view line);
// All parts joined with nothing between them: the line without its separators.
std::string joinParts(const std::vector<std::string>& parts);

// What the menu shows for the file: the first line without separators, or the empty text.
std::string readShownText(const std::filesystem::path& file);
// Part 1 of the first line; none when the file is missing or the line has no separator.
std::optional<std::string> readBestCount(const std::filesystem::path& file);

// Replaces the whole file with the record and CR LF. The new content goes to a temporary
// file in the same folder that is then renamed over the old one, so a failed or interrupted
// write leaves the previous record whole. A file this process may not write is left alone,
// and a replaced file keeps its mode. False when nothing could be written.
bool writeRecord(const std::filesystem::path& file, std::string_view record);

// A record must stay one line, so line breaks typed into a name are dropped.
std::string cleanName(std::string_view name);
// "<name> Scored %~%<pegs>"
std::string makeRecord(std::string_view name, std::string_view pegsLeft);
// "<name> Scored <pegs>", the record as the menu shows it.
std::string makeMenuText(std::string_view name, std::string_view pegsLeft);

}  // namespace brix::score
