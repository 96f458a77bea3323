// SPDX-License-Identifier: GPL-3.0-or-later
// The program's small files: reading them without blocking, replacing them whole and safely, splitting their text.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brix::files {

// The line end of every text file the program writes.
inline constexpr std::string_view kLineEnd = "\r\n";

// True when the path names a plain file that can be opened for reading. A folder, a missing
// file, a file the system refuses and anything that is not a plain file (a pipe would block
// the reader) all give false.
bool FileExists(const std::filesystem::path& path);

// The whole file as bytes; none when it cannot be opened or read, or is not a plain file.
// Nothing that is not a plain file is ever waited on: a pipe or a device in the file's place
// reads as no file at once.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// The first bytes of a file, at most maxBytes of them, and how long the whole file is.
struct FileStart {
    std::string bytes;
    std::uint64_t length = 0;
};
// None when the file cannot be read as readFileBytes says.
std::optional<FileStart> readFileStart(const std::filesystem::path& file, std::size_t maxBytes);

// The first line, ending at CR LF, a lone CR or the end of the file, and never longer than
// maxBytes; none when the file cannot be read as readFileBytes says. An empty file gives the
// empty line.
std::optional<std::string> readFirstLine(const std::filesystem::path& file, std::size_t maxBytes);

// What may happen to a file that is already there but that this process may not write.
enum class Existing {
    Replace,         // replaced like any other, as creating the file anew would do
    OnlyIfWritable,  // left alone, as truncating it in place would have been refused
};

// Whether a write must survive a power cut once reported done. A file the program makes
// anew at every start (and deletes at its end) need not wait for the disk.
enum class Durability {
    Durable,
    Scratch,
};

// Replaces the whole file with the content. The content goes to a temporary file in the same
// folder, reaches the disk, and is renamed over the old name, and the folder is synced, so a
// reader, a crash or a power cut finds the old file or the complete new one, and a write
// reported done stays done (Scratch leaves out the waits for the disk). A link in the file's place is replaced, never written through, and a replaced file keeps
// its mode. Where the folder does not let a new file be made or renamed, an existing plain file
// that may be written is rewritten in place instead. False when the content could not be
// written; nothing is left behind then.
bool writeFile(const std::filesystem::path& file, std::string_view content,
               Existing existing = Existing::Replace, Durability durability = Durability::Durable);

// Makes the file with the content only where nothing of that name is there yet. The content
// reaches the disk in a temporary file beside it first and then takes the name only if the
// name is still free, so the file appears whole or not at all (a full disk leaves no empty file
// behind, and the next try starts afresh), and whatever appeared there meanwhile is never
// touched.
enum class Created { Made, AlreadyThere, Failed };
Created createFile(const std::filesystem::path& file, std::string_view content);

// What became of a step run under a file's lock.
enum class LockOutcome { Ran, NoFile, Busy };

// Runs the step while this process holds the exclusive lock (flock) on the plain file at the
// path, the lock every program that takes it the same way waits for: read, compare and write
// become one step against them. A file that another holder replaced (renamed a new one over
// it) while we waited is locked afresh under its name, so the step always finds the file the
// name stands for locked. NoFile, without running the step, when no plain file is there
// (nothing that is not one is ever waited on); Busy when the lock stayed taken for longer
// than the patience.
LockOutcome withFileLocked(const std::filesystem::path& file, std::chrono::milliseconds patience,
                           const std::function<void()>& step);

// The text cut at every separator, matched exactly. The empty text has no parts at all; a text
// ending in the separator has an empty last part.
std::vector<std::string> split(std::string_view text, std::string_view separator);

}  // namespace brix::files
