// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes a game as its numbered jumps, checking each jump against the position it meets.
#include "analysis/game_text.h"

#include <cctype>
#include <cstdio>

#include "analysis/position_text.h"

namespace brix::analysis {
namespace {

// These markers and the count of picture rows are shared by the reader and the writer below.
constexpr std::string_view kStart = "Start:";
constexpr std::string_view kGoal = "Goal:";
constexpr int kPictureRows = 7;

// A string of nothing but spaces comes back empty.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

ParsedGame fail(std::size_t line, std::string why) {
    ParsedGame g;
    g.error = "line " + std::to_string(line) + ": " + std::move(why);
    return g;
}

// The text split at its line breaks, each line as it stands (a picture's leading spaces count).
std::vector<std::string_view> linesOf(std::string_view text) {
    // The loop runs while start is at most the size, so a trailing newline gives a final empty
    // line ("a\nb\n" gives "a", "b", "") and empty text gives one empty line.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// "one peg in D4", "one peg anywhere", "D4" or "anywhere".
std::optional<Goal> goalFrom(std::string_view text) {
    // "one peg in D4" is cut to "D4" and "one peg anywhere" to "anywhere". "one peg at D4" is
    // refused here. Text without the prefix goes to parseGoal as it stands.
    if (startsWith(text, "one peg ")) {
        text = trimmed(text.substr(8));
        if (startsWith(text, "in ")) text = trimmed(text.substr(3));
        else if (text != "anywhere") return std::nullopt;
    }
    return parseGoal(text);
}

}  // namespace

// Only the first non-blank line decides; later lines are never looked at.
bool beginsWithStartOrGoal(std::string_view text) {
    for (const std::string_view line : linesOf(text)) {
        const std::string_view t = trimmed(line);
        if (t.empty()) continue;
        return startsWith(t, kStart) || startsWith(t, kGoal);
    }
    return false;
}

// Reads the lines in order and enforces the order start, goal, jumps. Each jump is checked against
// the running position, beginning at the standard start unless a Start line gives another. The
// first fault ends the parse with its line number.
ParsedGame parseGame(std::string_view text) {
    ParsedGame game;
    game.start = startingPegs();
    bool ownStart = false;
    const std::vector<std::string_view> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t lineNo = i + 1;
        std::string_view line = trimmed(lines[i]);
        if (line.empty()) continue;

        if (startsWith(line, kStart)) {
            if (ownStart || game.goal || !game.jumps.empty())
                return fail(lineNo, "the start comes once, before the goal and the jumps");
            // One space parts the word from a position on its line; a picture on one line keeps
            // the spaces of its first row.
            std::string_view rest = line.substr(kStart.size());
            if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            if (rest.find('/') == std::string_view::npos) rest = trimmed(rest);
            std::string picture;
            if (rest.empty()) {
                // The picture needs seven more lines after this one: "Start:" as the first line
                // needs at least eight lines. The rows are taken untrimmed and joined with
                // newlines.
                if (i + kPictureRows >= lines.size())
                    return fail(lineNo, "\"Start:\" is followed by the 7 rows of a board picture");
                for (int r = 1; r <= kPictureRows; ++r) {
                    picture += lines[i + static_cast<std::size_t>(r)];
                    picture += '\n';
                }
                // Skips the picture's rows so the loop goes on after them.
                i += kPictureRows;
                rest = picture;
            }
            const ParsedPosition start = parsePosition(rest);
            if (!start.ok) return fail(lineNo, "the start: " + start.error);
            game.start = start.position;
            ownStart = true;
            continue;
        }
        if (startsWith(line, kGoal)) {
            if (game.goal || !game.jumps.empty()) return fail(lineNo, "the goal comes once, before the jumps");
            const std::string_view what = trimmed(line.substr(kGoal.size()));
            game.goal = goalFrom(what);
            if (!game.goal)
                return fail(lineNo, "'" + std::string(what) + "' is no goal: write one peg in a hole (A1 to G3) "
                                    "or one peg anywhere");
            continue;
        }

        std::size_t digits = 0;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
        // A leading number is optional, but when given it must end in a dot and equal the count so
        // far plus one.
        if (digits > 0) {
            if (digits >= line.size() || line[digits] != '.') return fail(lineNo, "a number is followed by a dot");
            const std::string_view number = line.substr(0, digits);
            // The number is compared as text, so "01." is refused for the first jump.
            if (number != std::to_string(game.jumps.size() + 1))
                return fail(lineNo, "jump " + std::string(number) + " is not jump " +
                                        std::to_string(game.jumps.size() + 1) + "; the jumps are numbered from 1 up");
            line = trimmed(line.substr(digits + 1));
        }
        // What remains must have the form XX-XX, for example D2-D4: five characters with the dash
        // in the middle.
        if (line.size() != 5 || line[2] != '-')
            return fail(lineNo, "a jump is written as its two holes, for example D2-D4");
        const auto from = holeFromName(line.substr(0, 2));
        const auto to = holeFromName(line.substr(3, 2));
        if (!from || !to) return fail(lineNo, "'" + std::string(line) + "' names no hole of the board");
        int id = -1;
        // Looks through every move for one from the first hole to the second; id stays -1 when no
        // move joins them.
        for (int m = 0; m < kMoveCount; ++m) {
            const Move& mv = allMoves()[static_cast<std::size_t>(m)];
            if (mv.from == *from && mv.to == *to) id = m;
        }
        if (id < 0) return fail(lineNo, std::string(line) + " is no jump: the holes are not two apart in a line");
        // The first jump is checked against the start; each later one against the position after
        // the jump before it.
        const Pegs before = game.jumps.empty() ? game.start : game.position;
        if (!canJump(before, id)) {
            // The message names the position the jump failed from. For the standard start, it
            // points to "Start:" as the way to give another.
            const char* why = !game.jumps.empty() ? " is not possible after the jumps before it"
                              : ownStart          ? " is not possible from the game's start"
                                                  : " is not possible from the standard start (a game of another "
                                                    "start begins with \"Start:\" and its picture)";
            return fail(lineNo, std::string(line) + why);
        }
        game.position = afterJump(before, id);
        game.jumps.push_back(id);
    }
    // A text with a start but no jumps is a valid game at that start; a text with neither is
    // refused.
    if (game.jumps.empty()) {
        if (!ownStart) {
            ParsedGame none;
            none.error = "the text holds no jump";
            return none;
        }
        game.position = game.start;
    }
    game.ok = true;
    return game;
}

// Numbers are padded to four places, so jump 1 reads "   1. " before its holes.
std::string gameText(const std::vector<int>& jumps) {
    std::string out;
    for (std::size_t i = 0; i < jumps.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%4zu. ", i + 1);
        out += number;
        out += jumpText(jumps[i]);
        out += '\n';
    }
    return out;
}

// Writes the start as "Start:" and a picture, then the goal, then the numbered jumps: the order
// parseGame requires.
std::string gameText(Pegs start, Goal goal, const std::vector<int>& jumps) {
    std::string out;
    out += kStart;
    out += '\n';
    out += positionPicture(start);
    out += '\n';
    out += kGoal;
    out += ' ';
    out += goalText(goal);
    out += '\n';
    return out + gameText(jumps);
}

}  // namespace brix::analysis
