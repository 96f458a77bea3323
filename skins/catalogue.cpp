// Listing the Skins folder, writing it and the listing script, and picking the skins out of the listing.
#include "skins/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

#include "skins/shared_skins.h"

namespace brix::skins {
namespace fs = std::filesystem;

namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    const auto cmp = [](char x, char y) {
        return static_cast<unsigned char>(lowerAscii(x)) < static_cast<unsigned char>(lowerAscii(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), cmp)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), cmp)) return false;
    return a < b;  // names equal but for case still get one fixed order
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

std::string runCheckScript(std::string_view programFolder) {
    std::string script;
    script += "echo off";
    script += "\r\n";
    script += "dir ";
    script += '"';
    script += programFolder;
    script += "\\Skins";
    script += '"';
    script += "/B /P > ";
    script += '"';
    script += programFolder;
    script += "\\SkinsList.txt";
    script += '"';
    script += "\r\n";
    return script;
}

bool writeFileBytes(const fs::path& file, std::string_view content) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
    const bool closed = std::fclose(out) == 0;
    return written && closed;
}

bool writeFileAtomically(const fs::path& file, std::string_view content) {
    std::random_device entropy;
    fs::path temp;
    std::FILE* out = nullptr;
    for (int attempt = 0; attempt < 8 && !out; ++attempt) {
        temp = file;
        temp += ".tmp" + std::to_string(entropy());
        out = std::fopen(temp.c_str(), "wbx");  // x: never write into someone else's file
    }
    if (!out) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
    const bool closed = std::fclose(out) == 0;
    std::error_code ec;
    if (written && closed) {
        fs::rename(temp, file, ec);
        if (!ec) return true;
    }
    fs::remove(temp, ec);
    return false;
}

std::optional<std::string> readFileBytes(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

std::string readListing(const fs::path& programFolder) {
    const fs::path file = programFolder / std::string(kListingFile);
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) {
        // Append mode creates the file and never cuts one that appeared meanwhile.
        if (std::FILE* created = std::fopen(file.c_str(), "ab")) std::fclose(created);
    }
    return readFileBytes(file).value_or(std::string());
}

std::string makeListing(const fs::path& skinsFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(skinsFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.find_first_of("\r\n") != std::string::npos) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    std::string listing;
    for (const auto& name : names) {
        listing += name;
        listing += "\r\n";
    }
    return listing;
}

bool writeListing(const fs::path& programFolder) {
    const fs::path own = programFolder / std::string(kSkinsFolder);
    // A per-user folder lists its own skins and the installed ones together (shared_skins.h).
    const auto& shared = sharedSkinsFolder();
    return writeFileAtomically(programFolder / std::string(kListingFile),
                               shared ? makeMergedListing(own, *shared) : makeListing(own));
}

std::vector<std::string> splitListing(std::string_view content) {
    std::vector<std::string> lines;
    if (content.empty()) return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = content.find("\r\n", start);
        if (at == std::string_view::npos) {
            lines.emplace_back(content.substr(start));
            return lines;
        }
        lines.emplace_back(content.substr(start, at - start));
        start = at + 2;
    }
}

int lastIndex(const std::vector<std::string>& lines) { return static_cast<int>(lines.size()) - 1; }

bool isSafeSkinName(std::string_view line) {
    if (line.empty() || line == "." || line == "..") return false;
    return line.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path skinFolder(const fs::path& programFolder, std::string_view name) {
    return resolveSkinFolder(programFolder / std::string(kSkinsFolder), sharedSkinsFolder(), name);
}

std::vector<std::string> installedSkins(const fs::path& programFolder, const std::vector<std::string>& lines) {
    std::vector<std::string> skins;
    for (const auto& line : lines)
        if (isSafeSkinName(line) && FileExists(skinFolder(programFolder, line) / std::string(kMarkerFile)))
            skins.push_back(line);
    return skins;
}

const std::array<LoadStep, kLoadSteps>& loadOrder() {
    static constexpr std::array<LoadStep, kLoadSteps> order{{
        {"pegblue.bmp", "PegBlue"},
        {"pegempty.bmp", "PegEmpty"},
        {"pegred.bmp", "PegRed"},
        {"background.bmp", "TransPicBox1"},
        {"border.bmp", "TransPicBox2"},
        {"exit.bmp", "TransPicBox3"},
        {"pegsleft.bmp", "TransPicBox4"},
        {"showmoves.bmp", "TransPicBox5"},
        {"brixtitle.bmp", "TransPicBox6"},
        {"nbr0.bmp", "Count1"},
        {"nbr0.bmp", "Count2"},
        {"nbr0.bmp", "NBR_0"},
        {"nbr1.bmp", "NBR_1"},
        {"nbr2.bmp", "NBR_2"},
        {"nbr3.bmp", "NBR_3"},
        {"nbr4.bmp", "NBR_4"},
        {"nbr5.bmp", "NBR_5"},
        {"nbr6.bmp", "NBR_6"},
        {"nbr7.bmp", "NBR_7"},
        {"nbr8.bmp", "NBR_8"},
        {"nbr9.bmp", "NBR_9"},
        {"ad.bmp", "AD_0"},
        {"au.bmp", "AU_0"},
        {"al.bmp", "AL_0"},
        {"ar.bmp", "AR_0"},
    }};
    return order;
}

const std::array<std::string_view, kSkinFileCount>& skinFiles() {
    static const std::array<std::string_view, kSkinFileCount> files = [] {
        std::array<std::string_view, kSkinFileCount> distinct{};
        std::size_t n = 0;
        for (const auto& step : loadOrder())
            if (std::find(distinct.begin(), distinct.begin() + static_cast<std::ptrdiff_t>(n), step.file) ==
                distinct.begin() + static_cast<std::ptrdiff_t>(n))
                distinct.at(n++) = step.file;
        return distinct;
    }();
    return files;
}

}  // namespace brix::skins
