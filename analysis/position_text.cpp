// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes positions as text, with a message that says what is wrong with bad text.
#include "analysis/position_text.h"

#include <vector>

namespace brix::analysis {
namespace {

// The white space that parsePosition trims and picture rows lose at their ends; other control
// bytes are not blank and are reported as bytes.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The characters of UTF-8 text: every byte that does not continue a multi-byte sequence starts
// one. (Bytes that are no valid UTF-8 count one each.)
std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    // A two-byte character such as 'é' adds one for its lead byte and nothing for its continuation
    // byte, so a line is measured in characters, not bytes.
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return n;
}

// The UTF-8 character that starts at byte i, with its continuation bytes.
std::string_view characterAt(std::string_view text, std::size_t i) {
    // Starting one past i takes the byte at i whatever it is, so the result is never empty while i
    // is inside the text.
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) ++end;
    return text.substr(i, end - i);
}

// A single printable ASCII character keeps found's default value, so it is quoted by shown.
// Multi-byte characters are also quoted, but whole. Control and high bytes are shown in hex.
PositionError wrongCharacter(PositionError::Kind kind, std::string_view ch) {
    PositionError e;
    e.kind = kind;
    e.character = std::string(ch);
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    if (ch.size() > 1) e.found = PositionError::Found::Character;
    else if (c == ' ') e.found = PositionError::Found::Space;
    else if (c == '\t') e.found = PositionError::Found::Tab;
    else if (c < 0x20 || c >= 0x7f) e.found = PositionError::Found::Byte;
    return e;
}

std::string shown(const PositionError& e) {
    switch (e.found) {
    case PositionError::Found::Space: return "a space";
    case PositionError::Found::Tab: return "a tab";
    case PositionError::Found::Byte: {
        static const char* hex = "0123456789abcdef";
        const unsigned char c = static_cast<unsigned char>(e.character[0]);
        // High nibble first, then low: byte 0x1b gives "byte 0x1b".
        return std::string("byte 0x") + hex[(c >> 4) & 15] + hex[c & 15];
    }
    case PositionError::Found::Character: break;
    }
    return "'" + e.character + "'";
}

// The message is filled in here, so every failed result carries both the reason and its text.
ParsedPosition fail(PositionError why) {
    ParsedPosition r;
    r.why = std::move(why);
    r.error = positionErrorText(r.why);
    return r;
}

// For reasons whose only detail is a count, such as the characters of a line or the rows of a
// picture.
ParsedPosition fail(PositionError::Kind kind, int count = 0) {
    PositionError e;
    e.kind = kind;
    e.count = count;
    return fail(std::move(e));
}

ParsedPosition done(Pegs p) {
    // A text with no 'o' fails, so a successful result always has at least one peg.
    if (p == 0) return fail(PositionError::Kind::NoPeg);
    ParsedPosition r;
    r.ok = true;
    r.position = p;
    return r;
}

ParsedPosition parseLine(std::string_view text) {
    const std::size_t characters = characterCount(text);
    // Because characters are counted, a line of the right length holding 'é' is reported as a
    // wrong character rather than a wrong length.
    if (characters != static_cast<std::size_t>(kHoleCount))
        return fail(PositionError::Kind::LineLength, static_cast<int>(characters));
    Pegs p = 0;
    std::size_t at = 0;  // byte offset of hole h's character
    for (Hole h = 0; h < kHoleCount; ++h) {
        const std::string_view ch = characterAt(text, at);
        // Reading never runs past the end: the count matched kHoleCount, and each step takes
        // exactly one character.
        at += ch.size();
        const char c = ch[0];
        if (ch.size() == 1 && c == 'o') p |= holeBit(h);
        else if (ch.size() != 1 || c != '.') {
            PositionError e = wrongCharacter(PositionError::Kind::LineCharacter, ch);
            // at is the 1-based position for the message, while hole stays the 0-based hole
            // number.
            e.at = h + 1;
            e.hole = h;
            return fail(std::move(e));
        }
    }
    return done(p);
}

// Rows are split at newlines and at '/', so a picture may also be written on one line. Only
// trailing blanks are stripped from each row, because leading spaces put pegs in their columns.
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
    // Blank rows inside the picture still count here. Such a row then fails at its first hole,
    // which reads as a space.
    if (rows.size() != static_cast<std::size_t>(kGridSize))
        return fail(PositionError::Kind::PictureRows, static_cast<int>(rows.size()));
    Pegs p = 0;
    for (int i = 0; i < kGridSize; ++i) {
        const std::string_view row = rows[static_cast<std::size_t>(i)];
        // The first text row is the top grid row kGridSize, and the last text row is grid row 1.
        const int gridRow = kGridSize - i;
        if (row.size() > static_cast<std::size_t>(kGridSize)) {
            PositionError e;
            e.kind = PositionError::Kind::RowTooWide;
            e.row = gridRow;
            return fail(std::move(e));
        }
        for (int column = 0; column < kGridSize; ++column) {
            const std::string_view c =
                column < static_cast<int>(row.size()) ? row.substr(static_cast<std::size_t>(column), 1) : " ";
            const auto hole = holeAt({column, gridRow});
            if (!hole && c == " ") continue;
            if (hole && c == "o") p |= holeBit(*hole);
            else if (!hole || c != ".") {
                PositionError e = wrongCharacter(hole ? PositionError::Kind::HoleCharacter : PositionError::Kind::OffBoard, c);
                e.row = gridRow;
                // Column 0 is 'A', column 1 is 'B', and so on.
                e.column = static_cast<char>('A' + column);
                // -1 means the cell is no hole, and positionErrorText then shows no hole name.
                e.hole = hole.value_or(-1);
                return fail(std::move(e));
            }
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
    if (trimmed.empty()) return fail(PositionError::Kind::Empty);
    if (trimmed.find_first_of("\n/") != std::string_view::npos) return parsePicture(text);
    return parseLine(trimmed);
}

// The text is always read as a picture, even if it is one line. Text that is only blanks is
// reported as empty rather than as a wrong row count.
ParsedPosition parsePositionPicture(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return fail(PositionError::Kind::Empty);
    return parsePicture(text);
}

std::string positionErrorText(const PositionError& e) {
    const std::string row = "row " + std::to_string(e.row) + " of the picture";
    const std::string at = row + ", column " + std::string(1, e.column);
    // Built before the switch for every kind, but only the hole-character kinds use it.
    const std::string hole = e.hole >= 0 ? std::string(holeName(e.hole)) : std::string();
    switch (e.kind) {
    case PositionError::Kind::None: return "";
    case PositionError::Kind::Empty: return "the position is empty";
    case PositionError::Kind::NoPeg: return "the position has no peg";
    case PositionError::Kind::LineLength:
        return "a position line has " + std::to_string(kHoleCount) +
               " characters, one per hole from A1 to G3, but this one has " + std::to_string(e.count);
    case PositionError::Kind::LineCharacter:
        return "character " + std::to_string(e.at) + " (hole " + hole + ") is " + shown(e) +
               "; use 'o' for a peg and '.' for an empty hole";
    case PositionError::Kind::PictureRows:
        return "a board picture has " + std::to_string(kGridSize) + " rows, row 7 first, but this one has " +
               std::to_string(e.count);
    case PositionError::Kind::RowTooWide:
        return row + " is wider than the " + std::to_string(kGridSize) + " columns A to G";
    case PositionError::Kind::OffBoard: return at + " is off the board and must be a space, not " + shown(e);
    case PositionError::Kind::HoleCharacter:
        return at + " (hole " + hole + ") is " + shown(e) + "; use 'o' for a peg and '.' for an empty hole";
    }
    return "";
}

std::string positionLine(Pegs p) {
    std::string s;
    // Character h shows bit h of p, the same order parseLine reads.
    for (Hole h = 0; h < kHoleCount; ++h) s.push_back((p >> h & 1) ? 'o' : '.');
    return s;
}

std::string positionPicture(Pegs p) {
    std::string s;
    // Rows go from the top down with trailing spaces removed and no newline after the last row, a
    // layout parsePicture accepts.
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
