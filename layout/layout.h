// SPDX-License-Identifier: GPL-3.0-or-later
// Where things stand on the two boards, in twips: the holes, the hint arrows and the skin board's controls.
#pragma once

#include "rules/board.h"

namespace brix::layout {

// Places and sizes are kept in twips; a logical pixel is 15 of them.
inline constexpr int kTwipsPerPixel = 15;
constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }

struct Point {
    int left = 0;
    int top = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// A control's place relative to its window's client area.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    constexpr Rect pixels() const { return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)}; }
};

inline constexpr int kHoleSide = 360;
inline constexpr int kArrowSide = 120;
// From one hole to the next along a row or a column.
inline constexpr int kHolePitch = 720;

// The top-left corner of A1 on each board: the skin board's holes stand where the clean
// board has them, 600 twips right and down.
inline constexpr Point kCleanBoardA1{240, 4560};
inline constexpr Point kSkinBoardA1{840, 5160};

inline Rect holeRect(Point a1, Hole h) {
    const GridPoint p = gridPoint(h);
    return {a1.left + kHolePitch * p.column, a1.top - kHolePitch * (p.row - 1), kHoleSide, kHoleSide};
}

// A move's hint arrow stands in the gap between the jumping peg and the peg it jumps,
// against the jumping peg's side, centred across the gap.
inline Rect arrowRect(Point a1, const Move& m) {
    const Rect from = holeRect(a1, m.from);
    constexpr int across = (kHoleSide - kArrowSide) / 2;
    switch (m.array) {
        case ArrowArray::AR: return {from.left + kHoleSide, from.top + across, kArrowSide, kArrowSide};
        case ArrowArray::AL: return {from.left - kArrowSide, from.top + across, kArrowSide, kArrowSide};
        case ArrowArray::AU: return {from.left + across, from.top - kArrowSide, kArrowSide, kArrowSide};
        case ArrowArray::AD: break;
    }
    return {from.left + across, from.top + kHoleSide, kArrowSide, kArrowSide};
}

// The clean board: a small fixed window of plain pictures.
namespace clean {
inline constexpr Rect kWindow{8805, 7875, 5175, 5175};  // client area on the screen
}  // namespace clean

// The skin board: a borderless square window and the controls its skin's bitmaps go to.
namespace skin {
inline constexpr Rect kWindow{6750, 3780, 6360, 6360};  // client area on the screen
inline constexpr Rect kBackground{600, 600, 5175, 5175};
inline constexpr Rect kBorder{0, 0, 6375, 6375};
inline constexpr Rect kExit{5925, 150, 315, 315};
inline constexpr Rect kPegsLeft{3195, 5805, 2145, 570};
inline constexpr Rect kShowMoves{4320, 960, 1335, 930};
inline constexpr Rect kTitle{600, 105, 2520, 435};
inline constexpr Rect kTensDigit{5160, 5880, 210, 435};
inline constexpr Rect kUnitsDigit{5400, 5880, 210, 435};
// The reference pegs and the digit bitmaps lie beyond the window's edge, out of sight.
inline constexpr Rect kPegRed{2880, 7080, kHoleSide, kHoleSide};
inline constexpr Rect kPegBlue{3360, 7080, kHoleSide, kHoleSide};
inline constexpr Rect kPegEmpty{3840, 7080, kHoleSide, kHoleSide};
constexpr Rect digitBitmap(int digit) { return {6840, 120 + 360 * digit, 210, 435}; }
// The text boxes behind the count, out of sight as well.
inline constexpr Rect kCountText{7560, 2040, 510, 510};
inline constexpr Rect kText1{7560, 2640, 255, 495};
inline constexpr Rect kText2{7800, 2640, 255, 495};
}  // namespace skin

}  // namespace brix::layout
