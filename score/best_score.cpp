// Reading, splitting and atomically rewriting the one-line best-score file.
#include "score/best_score.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

namespace brix::score {

std::filesystem::path bestScorePath(const std::filesystem::path& programFolder) {
    return programFolder / std::string(kFileName);
}

std::optional<std::string> readFirstLine(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    char c = 0;
    while (line.size() < kMaxLineBytes && in.get(c)) {
        if (c == '\r') break;  // CR LF and a lone CR both end the line
        line.push_back(c);
    }
    return line;
}

std::vector<std::string> splitParts(std::string_view line) {
    std::vector<std::string> parts;
    if (line.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(kSeparator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(line.substr(start));
            return parts;
        }
        parts.emplace_back(line.substr(start, at - start));
        start = at + kSeparator.size();
    }
}

std::string joinParts(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& p : parts) text += p;
    return text;
}

std::string readShownText(const std::filesystem::path& file) {
    return joinParts(splitParts(readFirstLine(file).value_or(std::string())));
}

std::optional<std::string> readBestCount(const std::filesystem::path& file) {
    const auto parts = splitParts(readFirstLine(file).value_or(std::string()));
    if (parts.size() < 2) return std::nullopt;
    return parts[1];
}

bool writeRecord(const std::filesystem::path& file, std::string_view record) {
    // The rename below would replace a file that may not be written; opening it for update
    // first refuses exactly where truncating it in place would have been refused.
    std::error_code ec;
    const auto old = std::filesystem::status(file, ec);
    const bool replacing = !ec && std::filesystem::exists(old);
    if (replacing) {
        std::FILE* probe = std::fopen(file.c_str(), "r+b");
        if (!probe) return false;
        std::fclose(probe);
    }
    std::random_device entropy;
    std::filesystem::path temp;
    std::FILE* out = nullptr;
    for (int attempt = 0; attempt < 8 && !out; ++attempt) {
        temp = file;
        temp += ".tmp" + std::to_string(entropy());
        out = std::fopen(temp.c_str(), "wbx");  // x: never reuse someone else's file
    }
    if (!out) return false;
    const std::string content = std::string(record) + "\r\n";
    const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
    const bool closed = std::fclose(out) == 0;
    if (written && closed) {
        // The new file takes the old one's mode, as a truncated file would have kept it.
        if (replacing) std::filesystem::permissions(temp, old.permissions(), ec);
        std::filesystem::rename(temp, file, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(temp, ec);
    return false;
}

std::string cleanName(std::string_view name) {
    std::string clean;
    clean.reserve(name.size());
    for (char c : name)
        if (c != '\r' && c != '\n') clean.push_back(c);
    return clean;
}

std::string makeRecord(std::string_view name, std::string_view pegsLeft) {
    return cleanName(name) + std::string(kScoredWord) + std::string(kSeparator) + std::string(pegsLeft);
}

std::string makeMenuText(std::string_view name, std::string_view pegsLeft) {
    return cleanName(name) + std::string(kScoredWord) + std::string(pegsLeft);
}

}  // namespace brix::score
