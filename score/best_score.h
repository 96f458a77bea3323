// SPDX-License-Identifier: GPL-3.0-or-later
// The best-score file: one record line "<name> Scored %~%<pegs>" beside the program.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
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
// cannot be opened or is not a plain file (a pipe in its place reads as no file, at once).
// A file with nothing in it gives the empty line.
std::optional<std::string> readFirstLine(const std::filesystem::path& file);

// The record as the menu shows it: the first line's parts, split at every "%~%" matched
// exactly (the empty line has no parts at all), and those parts joined with nothing between.
struct ShownRecord {
    std::vector<std::string> parts;
    std::string text;
};
ShownRecord shownRecord(std::string_view line);
// The shown record of the file; the empty record when there is no file to read.
ShownRecord readShownRecord(const std::filesystem::path& file);
// Part 1 of the first line; none when the file is missing or the line has no separator.
std::optional<std::string> readBestCount(const std::filesystem::path& file);

// Replaces the whole file with the record and CR LF, so that a failed or interrupted write
// leaves the previous record whole and a record reported saved survives a power cut. A file
// this process may not write is left alone, and a replaced file keeps its mode. A program
// folder that takes no new files still lets a writable record be rewritten in place. False
// when nothing could be written.
bool writeRecord(const std::filesystem::path& file, std::string_view record);

// How long a game end waits for another program that is recording in the same folder. Such a
// program holds the file for one read and one write; only something stuck holds it longer.
inline constexpr std::chrono::milliseconds kRecordPatience{5000};

// What became of a finished game's record.
enum class Recorded {
    Written,     // the file holds the new record
    NotBeaten,   // the file meanwhile holds a record the game does not beat or tie: it stands
    NotWritten,  // the record could not be written; the file holds what it held
};

// The game end's write as one step against every other program recording in the same
// folder: with the file locked, its best count is read afresh and the record written only
// when `stillBeats` says the game beats or ties that count (none when the file has no part 1
// or is gone). Another Brix may have set a better record while this game's name box was open.
Recorded recordIfStillBest(const std::filesystem::path& file, std::string_view record,
                           const std::function<bool(const std::optional<std::string>& bestCount)>& stillBeats,
                           std::chrono::milliseconds patience = kRecordPatience);

// A name as the record keeps it, so that the file reads back to this one name and its count:
// line breaks typed into it are dropped (a record is one line), and the tilde of each "%~%"
// in it becomes the tilde operator U+223C, which looks the same and is no separator.
inline constexpr std::string_view kSeparatorTildeStandIn = "\xE2\x88\xBC";
std::string cleanName(std::string_view name);
// "<name> Scored %~%<pegs>", the name as cleanName keeps it.
std::string makeRecord(std::string_view name, std::string_view pegsLeft);
// "<name> Scored <pegs>", the record as the menu shows it after reading it back.
std::string makeMenuText(std::string_view name, std::string_view pegsLeft);

}  // namespace brix::score
