// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's figures and hints against plain searches, with and without the table of the positions that can end in D4.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "analysis/coach.h"
#include "analysis/position_text.h"
#include "brute_force.h"
#include "small_positions.h"

using namespace brix::analysis;

namespace {

// What a plain search says of a position, in the coach's terms.
struct Plain {
    int fewest = 0;
    bool centre = false;
    int jumpsKeepingOne = 0;
};

class PlainSearch {
public:
    Plain of(Pegs p) {
        Plain plain;
        plain.fewest = brute::fewestPegs(p, fewest_);
        plain.centre = brute::canEndAt(p, centreOnly(), centre_);
        if (plain.fewest == 1)
            for (Pegs child : brute::children(p)) plain.jumpsKeepingOne += brute::fewestPegs(child, fewest_) == 1;
        return plain;
    }
    int fewest(Pegs p) { return brute::fewestPegs(p, fewest_); }
    bool centre(Pegs p) { return brute::canEndAt(p, centreOnly(), centre_); }

private:
    std::map<Pegs, int> fewest_;
    std::map<Pegs, bool> centre_;
};

// Asks for the figures and keeps every step the coach reported on the way.
std::vector<CoachFigures> figuresStepByStep(Coach& coach, Pegs p, CoachFigures& last) {
    std::vector<CoachFigures> steps;
    last = coach.figures(p, [&](const CoachFigures& f) {
        steps.push_back(f);
        return true;
    });
    return steps;
}

// The figures the coach gives of p agree with the plain search, and came in step by step: a
// figure once shown never changes, and the last step is the whole answer.
void expectFiguresOf(Coach& coach, PlainSearch& plain, Pegs p) {
    SCOPED_TRACE(positionLine(p));
    CoachFigures f;
    const std::vector<CoachFigures> steps = figuresStepByStep(coach, p, f);
    const Plain want = plain.of(p);
    EXPECT_EQ(f.pegs, pegCount(p));
    EXPECT_EQ(f.jumpsNow, static_cast<int>(brute::children(p).size()));
    EXPECT_EQ(f.goal, want.centre);
    EXPECT_EQ(f.onePeg, want.fewest == 1);
    EXPECT_EQ(f.bestFinish, want.fewest);
    EXPECT_EQ(f.jumpsKeepingOne, want.jumpsKeepingOne);

    ASSERT_FALSE(steps.empty());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const CoachFigures& s = steps[i];
        EXPECT_EQ(s.pegs, f.pegs);
        EXPECT_EQ(s.jumpsNow, f.jumpsNow);
        if (s.goal) {
            EXPECT_EQ(s.goal, f.goal);
        }
        if (s.onePeg) {
            EXPECT_EQ(s.onePeg, f.onePeg);
        }
        if (s.bestFinish) {
            EXPECT_EQ(s.bestFinish, f.bestFinish);
        }
        if (s.jumpsKeepingOne) {
            EXPECT_EQ(s.jumpsKeepingOne, f.jumpsKeepingOne);
        }
        if (i > 0) {
            const CoachFigures& before = steps[i - 1];
            EXPECT_TRUE(!before.goal || s.goal);
            EXPECT_TRUE(!before.onePeg || s.onePeg);
            EXPECT_TRUE(!before.bestFinish || s.bestFinish);
            EXPECT_TRUE(!before.jumpsKeepingOne || s.jumpsKeepingOne);
        }
    }
    const CoachFigures& lastStep = steps.back();
    EXPECT_EQ(lastStep.goal, f.goal);
    EXPECT_EQ(lastStep.onePeg, f.onePeg);
    EXPECT_EQ(lastStep.bestFinish, f.bestFinish);
    EXPECT_EQ(lastStep.jumpsKeepingOne, f.jumpsKeepingOne);
}

// The hint's jump keeps the best finish the position has, and says which.
void expectHintOf(Coach& coach, PlainSearch& plain, Pegs p) {
    SCOPED_TRACE(positionLine(p));
    const std::optional<CoachHint> hint = coach.hint(p);
    const std::vector<int> jumps = possibleJumps(p);
    if (jumps.empty()) {
        EXPECT_FALSE(hint);
        return;
    }
    ASSERT_TRUE(hint);
    ASSERT_NE(std::find(jumps.begin(), jumps.end(), hint->jump), jumps.end()) << hint->jump;
    const Pegs after = afterJump(p, hint->jump);
    const Plain want = plain.of(p);
    EXPECT_EQ(hint->fewestPegs, want.fewest);
    if (want.centre) {
        EXPECT_EQ(hint->keeps, CoachHint::Keeps::Goal);
        EXPECT_TRUE(plain.centre(after)) << jumpText(hint->jump);
    } else if (want.fewest == 1) {
        EXPECT_EQ(hint->keeps, CoachHint::Keeps::OnePeg);
        EXPECT_EQ(plain.fewest(after), 1) << jumpText(hint->jump);
    } else {
        EXPECT_EQ(hint->keeps, CoachHint::Keeps::Fewest);
        EXPECT_EQ(plain.fewest(after), want.fewest) << jumpText(hint->jump);
    }
}

}  // namespace

TEST(Coach, FiguresAndHintsAgreeWithAPlainSearch) {
    Coach coach;
    PlainSearch plain;
    int centre = 0, onePegElsewhere = 0, more = 0;
    for (Pegs p : brute::smallPositions()) {
        expectFiguresOf(coach, plain, p);
        expectHintOf(coach, plain, p);
        const Plain want = plain.of(p);
        centre += want.centre;
        onePegElsewhere += !want.centre && want.fewest == 1;
        more += want.fewest > 1;
    }
    // Every kind of hint was asked for.
    EXPECT_GT(centre, 5);
    EXPECT_GT(onePegElsewhere, 0);
    EXPECT_GT(more, 5);
}

TEST(Coach, AnswersAboutTheSameWhenASmallMemoryCapMakesItStartAfresh) {
    // A cap of nothing: the solver starts afresh before every question.
    Coach coach(0);
    PlainSearch plain;
    const std::vector<Pegs> positions = brute::smallPositions();
    for (std::size_t i = 0; i < positions.size(); i += 7) {
        expectFiguresOf(coach, plain, positions[i]);
        expectHintOf(coach, plain, positions[i]);
    }
}

TEST(Coach, StopsAtTheFirstStepThatSaysTheAnswerIsNoLongerWanted) {
    Coach coach;
    // After a first jump into D4 every figure takes a search.
    const Pegs p = afterJump(startingPegs(), possibleJumps(startingPegs())[0]);
    int steps = 0;
    const CoachFigures cut = coach.figures(p, [&](const CoachFigures&) {
        ++steps;
        return false;
    });
    const auto nothingPastTheFirstStep = [&](const CoachFigures& f) {
        EXPECT_EQ(f.pegs, 31);
        EXPECT_EQ(f.jumpsNow, static_cast<int>(possibleJumps(p).size()));
        EXPECT_FALSE(f.goal);
        EXPECT_FALSE(f.onePeg);
        EXPECT_FALSE(f.bestFinish);
        EXPECT_FALSE(f.jumpsKeepingOne);
    };
    EXPECT_EQ(steps, 1);
    nothingPastTheFirstStep(cut);

    steps = 0;
    const CoachFigures unwanted = coach.figures(
        p,
        [&](const CoachFigures&) {
            ++steps;
            return true;
        },
        [] { return false; });
    EXPECT_LE(steps, 1);
    nothingPastTheFirstStep(unwanted);
}

// A question the player has left is given up at once, whichever search answers it: the centre
// and the fewest pegs of the standard game, the goal, one peg anywhere and the fewest pegs of a
// problem. No single peg has the position's class, so every goal is ruled out at once and only
// the fewest pegs (two) takes a search, of a few hundred milliseconds. The player leaves after
// the first figure or the second (the last needs no search here): from then on no figure may
// come, and `stillWanted` may be asked once more at most (its no ends the question).
TEST(Coach, GivesUpEverySearchOnceTheAnswerIsNoLongerWanted) {
    const Pegs p = parsePosition("o.ooo.o.oo.o..ooooooo.o.o.o..oooo").position;
    for (const std::optional<Goal> goal : {std::optional<Goal>{}, std::optional<Goal>{Goal::in(brix::centreHole())},
                                           std::optional<Goal>{Goal::anywhere()}})
        for (int leaveAfter = 1; leaveAfter <= 2; ++leaveAfter) {
            SCOPED_TRACE(testing::Message() << "goal " << (goal ? goalText(*goal) : "none") << ", left after step " << leaveAfter);
            Coach coach;
            coach.followGoal(goal);
            int steps = 0, stepsAfterNo = 0, askedAfterNo = 0;
            bool wanted = true;
            const CoachFigures f = coach.figures(
                p,
                [&](const CoachFigures&) {
                    stepsAfterNo += !wanted;
                    wanted = ++steps < leaveAfter;
                    return true;
                },
                [&] {
                    askedAfterNo += !wanted;
                    return wanted;
                });
            EXPECT_EQ(f.pegs, pegCount(p));
            EXPECT_EQ(stepsAfterNo, 0);
            EXPECT_LE(askedAfterNo, 1);
            EXPECT_FALSE(f.jumpsKeepingOne);

            // The hint and the line given up answer nothing at all: not even "no jump".
            askedAfterNo = 0;
            EXPECT_FALSE(coach.hint(p, [&] { return ++askedAfterNo, false; }).has_value());
            EXPECT_EQ(askedAfterNo, 1);
            askedAfterNo = 0;
            EXPECT_FALSE(coach.solution(p, [&] { return ++askedAfterNo, false; }).has_value());
            EXPECT_EQ(askedAfterNo, 1);
        }
}

// The table of the standard start answers for the positions of its games; with it the coach says
// what it says without it. Under the sanitizers the table takes about a minute to build.
TEST(Coach, WithTheCentreTableAnswersAsTheSearchDoesForThePositionsOfGames) {
    Coach coach;
    coach.setCentreTable(std::make_shared<const CentreTable>(CentreTable::build()));
    ASSERT_TRUE(coach.hasCentreTable());
    PlainSearch plain;
    for (Pegs p : brute::smallPositionsOfGames()) {
        expectFiguresOf(coach, plain, p);
        expectHintOf(coach, plain, p);
    }
}
