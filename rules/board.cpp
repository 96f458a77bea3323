// SPDX-License-Identifier: GPL-3.0-or-later
// The board's run-time tables: hole names, the click order into each hole and the scan order.
#include "rules/board.h"

namespace brix {
namespace {

using board_tables::kHolePoints;

// A hole's digit is its row, except in the short columns, whose first hole stands level with row 3.
constexpr std::array<std::array<char, 3>, kHoleCount> makeNames() {
    std::array<std::array<char, 3>, kHoleCount> names{};
    for (int h = 0; h < kHoleCount; ++h) {
        const GridPoint p = kHolePoints[static_cast<std::size_t>(h)];
        const bool longColumn = p.column >= 2 && p.column <= 4;
        names[static_cast<std::size_t>(h)] = {static_cast<char>('A' + p.column),
                                              static_cast<char>('0' + (longColumn ? p.row : p.row - 2)), '\0'};
    }
    return names;
}

constexpr auto kNames = makeNames();

// A click on a hole tries the jumps into it in a fixed order: the nine holes with four
// jumps in take them from the right, from above, from the left, from below; a hole with two
// takes the sideways jump before the vertical one. A jump from the right travels left, so
// it is an AL move, and so on.
struct Into {
    std::array<std::array<int, 4>, kHoleCount> ids{};
    std::array<int, kHoleCount> count{};
};

constexpr Into makeInto() {
    Into into{};
    constexpr std::array<ArrowArray, 4> fourWay{ArrowArray::AL, ArrowArray::AD, ArrowArray::AR,
                                                ArrowArray::AU};
    constexpr std::array<ArrowArray, 4> sidewaysFirst{ArrowArray::AL, ArrowArray::AR, ArrowArray::AD,
                                                      ArrowArray::AU};
    for (int h = 0; h < kHoleCount; ++h) {
        int landing = 0;
        for (const Move& m : kMoves) landing += m.to == h;
        for (ArrowArray a : landing == 4 ? fourWay : sidewaysFirst)
            for (int id = 0; id < kMoveCount; ++id)
                if (kMoves[id].to == h && kMoves[id].array == a) into.ids[h][into.count[h]++] = id;
    }
    return into;
}

constexpr auto kInto = makeInto();

// The scan visits the jumping holes in name order; within a hole the directions follow the
// order the checks were always written in, which is not one uniform rule, so it is kept
// as a list. The order cannot change a scan's outcome.
using A = ArrowArray;
constexpr std::array<std::pair<ArrowArray, int>, kMoveCount> kScanArrows{{
    {A::AU, 6},  {A::AR, 2},  {A::AR, 1},  {A::AD, 6},  {A::AR, 0},  {A::AU, 7},  {A::AR, 5},
    {A::AR, 4},  {A::AD, 7},  {A::AR, 3},  {A::AU, 0},  {A::AR, 12}, {A::AU, 3},  {A::AR, 11},
    {A::AU, 8},  {A::AR, 10}, {A::AD, 16}, {A::AL, 18}, {A::AU, 13}, {A::AR, 9},  {A::AD, 13},
    {A::AL, 17}, {A::AU, 16}, {A::AR, 8},  {A::AD, 8},  {A::AL, 16}, {A::AD, 3},  {A::AR, 7},
    {A::AD, 0},  {A::AR, 6},  {A::AU, 1},  {A::AU, 4},  {A::AU, 9},  {A::AR, 15}, {A::AD, 17},
    {A::AL, 15}, {A::AU, 14}, {A::AR, 14}, {A::AD, 14}, {A::AL, 14}, {A::AU, 17}, {A::AR, 13},
    {A::AD, 9},  {A::AL, 13}, {A::AD, 4},  {A::AD, 1},  {A::AU, 2},  {A::AL, 12}, {A::AU, 5},
    {A::AL, 11}, {A::AU, 10}, {A::AR, 18}, {A::AD, 18}, {A::AL, 10}, {A::AU, 15}, {A::AR, 17},
    {A::AD, 15}, {A::AL, 9},  {A::AU, 18}, {A::AR, 16}, {A::AD, 10}, {A::AL, 8},  {A::AD, 5},
    {A::AL, 7},  {A::AD, 2},  {A::AL, 6},  {A::AU, 11}, {A::AL, 5},  {A::AL, 4},  {A::AD, 11},
    {A::AL, 3},  {A::AU, 12}, {A::AL, 2},  {A::AL, 1},  {A::AD, 12}, {A::AL, 0},
}};

constexpr std::array<int, kMoveCount> makeScanOrder() {
    std::array<int, kMoveCount> ids{};
    for (int i = 0; i < kMoveCount; ++i) ids[i] = moveId(kScanArrows[i].first, kScanArrows[i].second);
    return ids;
}

constexpr auto kScanOrder = makeScanOrder();

}  // namespace

std::string_view arrowArrayName(ArrowArray a) {
    switch (a) {
        case ArrowArray::AR: return "AR";
        case ArrowArray::AL: return "AL";
        case ArrowArray::AU: return "AU";
        case ArrowArray::AD: return "AD";
    }
    return "?";
}

std::string_view holeName(Hole h) { return {kNames.at(static_cast<std::size_t>(h)).data(), 2}; }

std::optional<Hole> holeFromName(std::string_view name) {
    for (int h = 0; h < kHoleCount; ++h)
        if (name == holeName(h)) return h;
    return std::nullopt;
}

std::span<const int> movesInto(Hole h) {
    const auto i = static_cast<std::size_t>(h);
    return {kInto.ids.at(i).data(), static_cast<std::size_t>(kInto.count.at(i))};
}

std::optional<int> jumpBetween(Hole from, Hole to) {
    for (int id : movesInto(to))
        if (kMoves[static_cast<std::size_t>(id)].from == from) return id;
    return std::nullopt;
}

const std::array<int, kMoveCount>& scanOrder() { return kScanOrder; }

static_assert(kCentreHole == 16, "D4 is hole 16 in name order");

}  // namespace brix
