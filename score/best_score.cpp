// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line best-score file: its record, reading it for the menu and the game end, and rewriting it.
#include "score/best_score.h"

#include "files/files.h"

namespace brix::score {

std::filesystem::path bestScorePath(const std::filesystem::path& programFolder) {
    return programFolder / std::string(kFileName);
}

std::optional<std::string> readFirstLine(const std::filesystem::path& file) {
    return files::readFirstLine(file, kMaxLineBytes);
}

ShownRecord shownRecord(std::string_view line) {
    ShownRecord shown{files::split(line, kSeparator), {}};
    for (const auto& part : shown.parts) shown.text += part;
    return shown;
}

ShownRecord readShownRecord(const std::filesystem::path& file) {
    return shownRecord(readFirstLine(file).value_or(std::string()));
}

std::optional<std::string> readBestCount(const std::filesystem::path& file) {
    const auto parts = files::split(readFirstLine(file).value_or(std::string()), kSeparator);
    if (parts.size() < 2) return std::nullopt;
    return parts[1];
}

bool writeRecord(const std::filesystem::path& file, std::string_view record) {
    return files::writeFile(file, std::string(record) + std::string(files::kLineEnd), files::Existing::OnlyIfWritable);
}

Recorded recordIfStillBest(const std::filesystem::path& file, std::string_view record,
                           const std::function<bool(const std::optional<std::string>&)>& stillBeats,
                           std::chrono::milliseconds patience) {
    Recorded recorded = Recorded::NotWritten;
    const files::LockOutcome locked = files::withFileLocked(file, patience, [&] {
        if (!stillBeats(readBestCount(file)))
            recorded = Recorded::NotBeaten;
        else if (writeRecord(file, record))
            recorded = Recorded::Written;
    });
    // A file that went away records nothing, as no file never does.
    if (locked == files::LockOutcome::NoFile && !stillBeats(std::nullopt)) return Recorded::NotBeaten;
    return recorded;
}

std::string cleanName(std::string_view name) {
    std::string oneLine;
    oneLine.reserve(name.size());
    for (char c : name)
        if (c != '\r' && c != '\n') oneLine.push_back(c);
    // Separators may share their percent signs ("%~%~%"): every tilde between two goes.
    std::string clean;
    clean.reserve(oneLine.size());
    for (std::size_t i = 0; i < oneLine.size(); ++i) {
        const bool separatorTilde =
            oneLine[i] == '~' && i > 0 && i + 1 < oneLine.size() && oneLine[i - 1] == '%' && oneLine[i + 1] == '%';
        if (separatorTilde) {
            clean += kSeparatorTildeStandIn;
        } else {
            clean.push_back(oneLine[i]);
        }
    }
    return clean;
}

std::string makeRecord(std::string_view name, std::string_view pegsLeft) {
    return cleanName(name) + std::string(kScoredWord) + std::string(kSeparator) + std::string(pegsLeft);
}

std::string makeMenuText(std::string_view name, std::string_view pegsLeft) {
    return cleanName(name) + std::string(kScoredWord) + std::string(pegsLeft);
}

}  // namespace brix::score
