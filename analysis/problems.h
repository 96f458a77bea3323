// SPDX-License-Identifier: GPL-3.0-or-later
// The problems that ship with the game (a start, a goal and a name), their difficulty, and the check of a typed-in problem.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/bitboard.h"
#include "analysis/goal.h"

namespace brix::analysis {

// Groups by the engine's search effort (see searchEffort): the positions it visits before it
// finds a solution, which grows with the number of lines that look good and lead nowhere.
enum class Difficulty { Easy, Medium, Hard };
inline constexpr int kDifficultyCount = 3;
std::string_view difficultyName(Difficulty d);  // "Easy", "Medium", "Hard"

struct Problem {
    // A classic shape, one hole empty and the last peg in it, or one hole empty and the last peg
    // elsewhere; a window that says the name and the description in another language builds
    // them from these.
    enum class Family { Shape, Complement, Vacancy };
    std::string id;    // stable across versions: the journal keeps solved marks under it
    std::string name;  // for people: "Cross", "Complement D4", "C1 to F3"
    // A sentence for people on the start and the goal; "Complement D4" says that it is the
    // standard game.
    std::string description;
    Family family = Family::Shape;
    Hole vacancy = -1;  // the empty hole of the start, but for a shape
    Pegs start = 0;
    Goal goal;
    Difficulty difficulty = Difficulty::Easy;
    long effort = 0;  // the measure the difficulty comes from (searchEffort)
};

// Every shipped problem, in the order the problems window lists them within a group: the
// classic shapes, the 33 complement problems (one hole empty, one peg to finish in it), then
// for each single vacancy the other holes one peg can end in.
const std::vector<Problem>& shippedProblems();
const Problem* findProblem(std::string_view id);

// The measure of difficulty: the positions a fresh GoalSolver visits to decide that the goal
// can be reached from the start (its jump orders and budgets are fixed, so the figure is the
// same every time). Nothing when the goal is out of reach.
std::optional<long> searchEffort(Pegs start, Goal goal);
// Below the first figure: Easy; below the second: Medium; from there on: Hard.
inline constexpr long kEasyEffort = 7000;
inline constexpr long kMediumEffort = 50000;
Difficulty difficultyOf(long effort);

// The moves of a line of jumps: a peg's run of jumps, each from where the one before landed,
// counts as one move.
int moveCount(const std::vector<int>& line);

// Where a typed-in problem stands.
struct ProblemCheck {
    enum class Verdict { Soluble, Insoluble, Unknown };
    Verdict verdict = Verdict::Unknown;
    Refusal why = Refusal::None;  // why it is insoluble,
    std::string reason;           // and the same as a sentence
    std::vector<int> line;   // a solution, when soluble
};

// The refusals that need no search come first (see quickRefusal); otherwise the engine
// searches. A search given up (see GoalSolver) leaves the verdict Unknown.
ProblemCheck checkProblem(Pegs start, Goal goal, const GoalSolver::StillWanted& stillWanted = {});

}  // namespace brix::analysis
