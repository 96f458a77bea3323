// SPDX-License-Identifier: GPL-3.0-or-later
// Positions as text: a 33-character line in name order, or a 7-line picture of the board.
#pragma once

#include <string>
#include <string_view>

#include "analysis/bitboard.h"

namespace brix::analysis {

struct ParsedPosition {
    bool ok = false;
    Pegs position = 0;
    std::string error;  // why the text is no position, when it is not
};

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
