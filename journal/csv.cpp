// SPDX-License-Identifier: GPL-3.0-or-later
// Writes journal games as CSV rows.
#include "journal/csv.h"

#include <ctime>

#include "analysis/game_text.h"

namespace brix::journal {
namespace {

std::string field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// A skin's name is the player's text: a spreadsheet would take one that begins like a
// formula for a formula, so such a name gets a leading apostrophe, which shows it as text.
std::string textField(const std::string& text) {
    if (!text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos) return field("'" + text);
    return field(text);
}

}  // namespace

std::string isoTime(std::int64_t ms) {
    if (ms <= 0) return {};
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    char buffer[40];
    if (std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S%z", &local) == 0) return {};
    // strftime writes the offset as +0100; ISO 8601's extended form, as the date and time are, has +01:00.
    std::string text = buffer;
    if (text.size() >= 5 && (text[text.size() - 5] == '+' || text[text.size() - 5] == '-')) text.insert(text.size() - 2, ":");
    return text;
}

std::string csvHeader() {
    return "game,started,ended,board,outcome,record,pegs_left,last_peg,undos,hints,solution_shown,jumps\r\n";
}

std::string csvRow(std::int64_t id, const GameRecord& game, const GameSummary* figures) {
    const auto last = figures ? figures->lastPeg : game.lastPeg();
    const int pegsLeft = figures ? figures->pegsLeft : game.pegsLeft();
    std::string row;
    row += std::to_string(id) + ',';
    row += isoTime(game.started) + ',';
    row += (game.outcome == Outcome::Playing ? std::string() : isoTime(game.ended)) + ',';
    row += textField(boardLabel(game.board)) + ',';
    row += std::string(outcomeWord(game.outcome, game.record)) + ',';
    row += std::string(game.record ? "yes" : "no") + ',';
    row += std::to_string(pegsLeft) + ',';
    row += (last ? std::string(holeName(*last)) : std::string()) + ',';
    row += std::to_string(game.undos) + ',';
    row += std::to_string(game.hints) + ',';
    row += std::string(game.solutionShown ? "yes" : "no") + ',';
    row += field(analysis::gameText(game.line));
    return row + "\r\n";
}

}  // namespace brix::journal
