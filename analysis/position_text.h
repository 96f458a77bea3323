// SPDX-License-Identifier: GPL-3.0-or-later
// Positions as text: a 33-character line in name order, or a 7-line picture of the board.
#pragma once

#include <string>
#include <string_view>

#include "analysis/bitboard.h"

namespace brix::analysis {

// What is wrong with a text that is no position, for a window that says it in its own words.
struct PositionError {
    enum class Kind {
        None,
        Empty,          // nothing but white space
        NoPeg,          // a board without a peg
        LineLength,     // a line of `count` characters, not 33
        LineCharacter,  // the line's character number `at`, on `hole`, is no 'o' or '.'
        PictureRows,    // a picture of `count` rows, not 7
        RowTooWide,     // the picture's `row` has more than 7 columns
        OffBoard,       // `row`, `column` has no hole but is no space
        HoleCharacter,  // `row`, `column`, on `hole`, is no 'o' or '.'
    };
    // How the wrong character is said: itself between quotes, or in words.
    enum class Found { Character, Space, Tab, Byte };
    Kind kind = Kind::None;
    int count = 0;
    int at = 0;        // 1 for the line's first character
    int row = 0;       // of the picture: 7 at the top
    char column = 'A';
    Hole hole = -1;
    Found found = Found::Character;
    std::string character;  // as typed (one UTF-8 character), or the one byte
};

struct ParsedPosition {
    bool ok = false;
    Pegs position = 0;
    std::string error;  // why the text is no position, when it is not
    PositionError why;  // the same, as a kind and its figures
};

// A PositionError as ParsedPosition::error says it; empty for None.
std::string positionErrorText(const PositionError& why);

// Accepts either form:
//  - a line of 33 characters, one per hole in name order (A1, A2, A3, B1, ..., G3): 'o' for a
//    peg, '.' for an empty hole;
//  - a picture of 7 rows, top row (row 7) first, each row the columns A to G: 'o' or '.' on a
//    hole, a space where the board has no hole. Rows end at a line break or at '/'; spaces at
//    the end of a row may be left out, and blank lines before and after the picture are ignored.
// Surrounding white space is ignored. A board without a peg is no position.
ParsedPosition parsePosition(std::string_view text);
// The picture form only: a text of one line is read as a picture of one row, and its error
// speaks of the picture's rows.
ParsedPosition parsePositionPicture(std::string_view text);

std::string positionLine(Pegs p);
// The picture form, rows separated by '\n', with no spaces after the last hole of a row.
std::string positionPicture(Pegs p);

}  // namespace brix::analysis
