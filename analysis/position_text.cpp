// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes positions as text, with a message that says what is wrong with bad text.
#include "analysis/position_text.h"

#include <vector>

namespace brix::analysis {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The characters of UTF-8 text: every byte that does not continue a multi-byte sequence starts
// one. (Bytes that are no valid UTF-8 count one each.)
std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return n;
}

// The UTF-8 character that starts at byte i, with its continuation bytes.
std::string_view characterAt(std::string_view text, std::size_t i) {
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) ++end;
    return text.substr(i, end - i);
}

std::string shown(char c) {
    if (c == ' ') return "a space";
    if (c == '\t') return "a tab";
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
        static const char* hex = "0123456789abcdef";
        return std::string("byte 0x") + hex[(static_cast<unsigned char>(c) >> 4) & 15] + hex[static_cast<unsigned char>(c) & 15];
    }
    return std::string("'") + c + "'";
}

ParsedPosition fail(std::string why) {
    ParsedPosition r;
    r.error = std::move(why);
    return r;
}

ParsedPosition done(Pegs p) {
    if (p == 0) return fail("the position has no peg");
    ParsedPosition r;
    r.ok = true;
    r.position = p;
    return r;
}

ParsedPosition parseLine(std::string_view text) {
    const std::size_t characters = characterCount(text);
    if (characters != static_cast<std::size_t>(kHoleCount))
        return fail("a position line has " + std::to_string(kHoleCount) +
                    " characters, one per hole from A1 to G3, but this one has " + std::to_string(characters));
    Pegs p = 0;
    std::size_t at = 0;  // byte offset of hole h's character
    for (Hole h = 0; h < kHoleCount; ++h) {
        const std::string_view ch = characterAt(text, at);
        at += ch.size();
        const char c = ch[0];
        if (ch.size() == 1 && c == 'o') p |= holeBit(h);
        else if (ch.size() != 1 || c != '.') {
            const std::string what = ch.size() == 1 ? shown(c) : "'" + std::string(ch) + "'";
            return fail("character " + std::to_string(h + 1) + " (hole " + std::string(holeName(h)) + ") is " + what +
                        "; use 'o' for a peg and '.' for an empty hole");
        }
    }
    return done(p);
}

ParsedPosition parsePicture(std::string_view text) {
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '/') {
            std::string_view row = text.substr(start, i - start);
            while (!row.empty() && isBlank(row.back())) row.remove_suffix(1);
            rows.push_back(row);
            start = i + 1;
        }
    }
    // Blank rows before and after the picture are dropped in one go each: erasing the front row
    // one at a time would move every later row each time.
    std::size_t firstRow = 0;
    while (firstRow < rows.size() && rows[firstRow].empty()) ++firstRow;
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(firstRow));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (rows.size() != static_cast<std::size_t>(kGridSize))
        return fail("a board picture has " + std::to_string(kGridSize) + " rows, row 7 first, but this one has " +
                    std::to_string(rows.size()));
    Pegs p = 0;
    for (int i = 0; i < kGridSize; ++i) {
        const std::string_view row = rows[static_cast<std::size_t>(i)];
        const int gridRow = kGridSize - i;
        const std::string where = "row " + std::to_string(gridRow) + " of the picture";
        if (row.size() > static_cast<std::size_t>(kGridSize))
            return fail(where + " is wider than the " + std::to_string(kGridSize) + " columns A to G");
        for (int column = 0; column < kGridSize; ++column) {
            const char c = column < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(column)] : ' ';
            const auto hole = holeAt({column, gridRow});
            const std::string at = where + ", column " + std::string(1, static_cast<char>('A' + column));
            if (!hole) {
                if (c != ' ') return fail(at + " is off the board and must be a space, not " + shown(c));
                continue;
            }
            if (c == 'o') p |= holeBit(*hole);
            else if (c != '.')
                return fail(at + " (hole " + std::string(holeName(*hole)) + ") is " + shown(c) +
                            "; use 'o' for a peg and '.' for an empty hole");
        }
    }
    return done(p);
}

}  // namespace

ParsedPosition parsePosition(std::string_view text) {
    // Trailing white space never matters; leading spaces are part of a picture's first row.
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    std::string_view trimmed = text;
    while (!trimmed.empty() && isBlank(trimmed.front())) trimmed.remove_prefix(1);
    if (trimmed.empty()) return fail("the position is empty");
    if (trimmed.find_first_of("\n/") != std::string_view::npos) return parsePicture(text);
    return parseLine(trimmed);
}

ParsedPosition parsePositionPicture(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return fail("the position is empty");
    return parsePicture(text);
}

std::string positionLine(Pegs p) {
    std::string s;
    for (Hole h = 0; h < kHoleCount; ++h) s.push_back((p >> h & 1) ? 'o' : '.');
    return s;
}

std::string positionPicture(Pegs p) {
    std::string s;
    for (int row = kGridSize; row >= 1; --row) {
        std::string line;
        for (int column = 0; column < kGridSize; ++column) {
            const auto hole = holeAt({column, row});
            line.push_back(!hole ? ' ' : (p >> *hole & 1) ? 'o' : '.');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        s += line;
        if (row > 1) s.push_back('\n');
    }
    return s;
}

}  // namespace brix::analysis
