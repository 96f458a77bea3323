// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the best-score record: made, written, read back and decided on at a game end.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "files/files.h"
#include "fuzz/fuzz_check.h"
#include "rules/game_end.h"
#include "score/best_score.h"

namespace fs = std::filesystem;
using namespace brix;

namespace {

// Memory-backed where the system has it, so the flushes of every write cost nothing.
fs::path scratchFile() {
    std::error_code ec;
    fs::path folder = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder /= "brix-fuzz-score-" + std::to_string(::getpid());
    fs::create_directories(folder, ec);
    static const fs::path made = folder;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(made, ignored);
    });
    return score::bestScorePath(folder);
}

bool isCount(std::string_view text) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Input: name, NUL, stored count, NUL, pegs left. Missing pieces are empty.
    const std::size_t a = input.find('\0');
    const std::string_view name = input.substr(0, a);
    const std::string_view rest = a == std::string_view::npos ? std::string_view() : input.substr(a + 1);
    const std::size_t b = rest.find('\0');
    const std::string_view stored = rest.substr(0, b);
    const std::string_view pegsLeft = b == std::string_view::npos ? std::string_view() : rest.substr(b + 1);

    // Any text at all is a line the menu can show and a count the game end can judge.
    const score::ShownRecord anyLine = score::shownRecord(input);
    BRIX_FUZZ_CHECK(anyLine.text.size() + 3 * (anyLine.parts.empty() ? 0 : anyLine.parts.size() - 1) == input.size());
    (void)decideGameEnd(std::string(stored), pegsLeft);
    (void)parseNumber(input);

    // A record is one line, whatever the name held.
    const std::string record = score::makeRecord(name, stored);
    if (!isCount(stored)) return 0;
    BRIX_FUZZ_CHECK(record.find_first_of("\r\n") == std::string::npos);

    // Written and read back, it gives one name and the same count whatever the name held; the
    // menu shows exactly the menu text of that name and count.
    static const fs::path file = scratchFile();
    BRIX_FUZZ_CHECK(score::writeRecord(file, record));
    BRIX_FUZZ_CHECK(score::readFirstLine(file) == record.substr(0, score::kMaxLineBytes));
    if (record.size() <= score::kMaxLineBytes) {
        BRIX_FUZZ_CHECK(score::readShownRecord(file).parts.size() == 2);
        BRIX_FUZZ_CHECK(score::readBestCount(file) == std::string(stored));
        BRIX_FUZZ_CHECK(score::readShownRecord(file).text == score::makeMenuText(name, stored));
        // The game end records a game that leaves no more pegs than the stored count.
        if (isCount(pegsLeft)) {
            const bool beatsOrTies = std::strtoll(std::string(pegsLeft).c_str(), nullptr, 10) <=
                                     std::strtoll(std::string(stored).c_str(), nullptr, 10);
            BRIX_FUZZ_CHECK((decideGameEnd(score::readBestCount(file), pegsLeft) == EndBranch::BeatsOrTies) ==
                            beatsOrTies);
        }
    }
    return 0;
}
