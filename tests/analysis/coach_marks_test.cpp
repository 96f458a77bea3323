// SPDX-License-Identifier: GPL-3.0-or-later
// The coach answering from the solved table: the marks of known games, its figures and lines against the solver's.
#include <gtest/gtest.h>

#include "analysis/coach.h"
#include "analysis/game_text.h"
#include "analysis/position_text.h"
#include "standard_table.h"

using namespace brix::analysis;

namespace {

std::vector<int> jumps(const std::string& text) {
    const ParsedGame game = parseGame(text);
    if (!game.ok) throw std::invalid_argument(game.error);
    return game.jumps;
}

Pegs after(std::vector<int> line, std::size_t n) {
    Pegs p = startingPegs();
    for (std::size_t i = 0; i < n; ++i) p = afterJump(p, line[i]);
    return p;
}

Coach tableCoach() {
    Coach coach;
    coach.setSolvedTable(brix::testing::standardTable());
    return coach;
}

// Loses the centre, and with it every one-peg finish, at its eighth jump; then plays on.
const std::string kLostAtEight = "1. D6-D4\n2. B3-D5\n3. C3-C5\n4. E3-C3\n5. G1-E3\n6. F3-F1\n7. D5-B3\n8. E3-G1\n"
                                 "9. C7-C5\n10. E7-C7\n";
// Keeps the centre to two pegs, then ends with one peg in D1: only the centre is lost, at the last jump.
const std::string kEndsInD1 =
    "1. B2-D4\n2. E4-C4\n3. D6-D4\n4. F3-D5\n5. G2-E4\n6. E7-E5\n7. D4-F2\n8. F1-F3\n9. D3-F1\n10. B1-D3\n"
    "11. G1-E3\n12. E2-E4\n13. C7-E7\n14. C1-C3\n15. E4-E6\n16. G3-E5\n17. D5-F3\n18. E1-C1\n19. C4-C2\n"
    "20. C1-C3\n21. C6-C4\n22. E7-E5\n23. D3-B1\n24. A3-C5\n25. F3-D5\n26. A1-A3\n27. D5-B3\n28. A3-C5\n"
    "29. C5-C3\n30. B1-D3\n31. D3-D1\n";

}  // namespace

TEST(CoachMarks, KnownGamesAreMarkedAtTheJumpThatLostTheFinish) {
    Coach coach = tableCoach();
    const std::vector<int> lost = jumps(kLostAtEight);
    struct Case {
        std::size_t played;
        GameMarks expected;
    };
    for (const Case& c : {Case{0, {}}, Case{7, {}}, Case{8, {8, 8}}, Case{10, {8, 8}}}) {
        SCOPED_TRACE(c.played);
        EXPECT_EQ(coach.marks(startingPegs(), {lost.begin(), lost.begin() + static_cast<long>(c.played)}), c.expected);
    }
    const std::vector<int> d1 = jumps(kEndsInD1);
    ASSERT_EQ(after(d1, d1.size()), holeBit(*brix::holeFromName("D1")));
    EXPECT_EQ(coach.marks(startingPegs(), d1), (GameMarks{31, std::nullopt}));
    EXPECT_EQ(coach.marks(startingPegs(), {d1.begin(), d1.end() - 1}), GameMarks{});
}

// Without the table the solver decides the same marks; from a later start, so it stays quick.
TEST(CoachMarks, TheSolverMarksAGameAsTheTableDoes) {
    const std::vector<int> lost = jumps(kLostAtEight);
    const Pegs start = after(lost, 5);
    Coach solverOnly;
    EXPECT_EQ(solverOnly.marks(start, {lost.begin() + 5, lost.end()}), (GameMarks{3, 3}));
}

TEST(CoachMarks, FiguresHintsAndLinesFromTheTableMatchTheSolvers) {
    Coach fromTable = tableCoach();
    Coach solverOnly;
    const std::vector<int> lost = jumps(kLostAtEight);
    const std::vector<int> d1 = jumps(kEndsInD1);
    auto all = [](const CoachFigures&) { return true; };
    for (const Pegs p : {after(d1, 14), after(d1, 20), after(lost, 10), after(d1, 30)}) {
        SCOPED_TRACE(positionLine(p));
        const CoachFigures a = fromTable.figures(p, all), b = solverOnly.figures(p, all);
        EXPECT_EQ(a.goal, b.goal);
        EXPECT_EQ(a.onePeg, b.onePeg);
        EXPECT_EQ(a.bestFinish, b.bestFinish);
        EXPECT_EQ(a.jumpsKeepingOne, b.jumpsKeepingOne);
        const auto hint = fromTable.hint(p);
        ASSERT_TRUE(hint.has_value());
        EXPECT_EQ(hint->jump, solverOnly.hint(p)->jump);
        // The table's line reaches the best finish: one peg in D4 where it can.
        Pegs end = p;
        for (const int id : fromTable.solution(p)) end = afterJump(end, id);
        EXPECT_TRUE(possibleJumps(end).empty());
        EXPECT_EQ(pegCount(end), *a.bestFinish);
        if (*a.goal) {
            EXPECT_EQ(end, centreOnly());
        }
    }
}
