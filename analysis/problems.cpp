// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped problems as data, the difficulty measure, and the check of a typed-in problem.
#include "analysis/problems.h"

#include "analysis/position_text.h"

namespace brix::analysis {
namespace {

// The classic shapes of the 33-hole board, drawn as brix-analyze reads a picture (top row
// first, '/' between rows), each with its usual goal.
struct Shape {
    // Becomes the problem's id after "shape-".
    const char* id;
    const char* name;
    // Read by parsePosition. A picture that does not parse gives an empty start.
    const char* picture;
    // Parsed by parseGoal. A name that does not parse falls back to the centre hole.
    const char* goal;
    // Fed to difficultyOf to rank the problem.
    long effort;
};

// Kept in this order; buildProblems lists the shapes first and in this order.
constexpr Shape kShapes[] = {
    {"cross", "Cross", "  .../  .o./..ooo../...o.../...o.../  .../  ...", "D4", 0},
    {"plus", "Plus", "  .../  .o./...o.../.ooooo./...o.../  .o./  ...", "D4", 2},
    {"fireplace", "Fireplace", "  ooo/  ooo/..ooo../..o.o../......./  .../  ...", "D4", 11},
    {"arrow", "Arrow", "  .o./  ooo/.ooooo./...o.../...o.../  ooo/  ooo", "D4", 196},
    {"pyramid", "Pyramid", "  .../  .o./..ooo../.ooooo./ooooooo/  .../  ...", "D4", 1684},
    {"octagon", "Octagon", "  .../  ooo/.ooooo./.oo.oo./.ooooo./  ooo/  ...", "D4", 63},
    {"diamond", "Diamond", "  .o./  ooo/.ooooo./ooo.ooo/.ooooo./  ooo/  .o.", "D4", 6300},
    {"double-arrow", "Double arrow", "  .o./  ooo/.ooooo./..ooo../.ooooo./  ooo/  .o.", "D4", 12314},
};

// One hole empty, one peg to finish in `finish` (the vacated hole itself for a complement
// problem), with the measured search effort. Every vacancy with every hole of its own position
// class: each of these is soluble.
struct Vacancy {
    const char* vacancy;
    // When equal to `vacancy`, buildProblems makes a complement problem.
    const char* finish;
    long effort;
};

// Each pair becomes one problem. The complement pairs are listed before the others, in table order
// within each group.
constexpr Vacancy kVacancies[] = {
    {"A1", "A1", 330015}, {"A1", "D3", 16058}, {"A1", "D6", 672542}, {"A1", "G1", 425},
    {"A2", "A2", 496}, {"A2", "D1", 127738}, {"A2", "D4", 13913}, {"A2", "D7", 1812},
    {"A2", "G2", 2485}, {"A3", "A3", 244234}, {"A3", "D2", 440693}, {"A3", "D5", 25094},
    {"A3", "G3", 27}, {"B1", "B1", 2283263}, {"B1", "E3", 1858}, {"B1", "E6", 7676},
    {"B2", "B2", 14506}, {"B2", "E1", 38823}, {"B2", "E4", 6813}, {"B2", "E7", 38846},
    {"B3", "B3", 222250}, {"B3", "E2", 7676}, {"B3", "E5", 7964}, {"C1", "C1", 12015},
    {"C1", "C4", 1231369}, {"C1", "C7", 425}, {"C1", "F2", 1094028}, {"C2", "C2", 59792},
    {"C2", "C5", 5059}, {"C2", "F3", 10147}, {"C3", "C3", 312826}, {"C3", "C6", 7655},
    {"C3", "F1", 117797}, {"C4", "C1", 12014}, {"C4", "C4", 1231256}, {"C4", "C7", 425},
    {"C4", "F2", 889002}, {"C5", "C2", 7658}, {"C5", "C5", 10146}, {"C5", "F3", 410},
    {"C6", "C3", 5042}, {"C6", "C6", 141148}, {"C6", "F1", 119926}, {"C7", "C1", 12014},
    {"C7", "C4", 37308}, {"C7", "C7", 167437}, {"C7", "F2", 1091400}, {"D1", "A2", 367423},
    {"D1", "D1", 519}, {"D1", "D4", 7232}, {"D1", "D7", 2485}, {"D1", "G2", 1639},
    {"D2", "A3", 99979}, {"D2", "D2", 96881}, {"D2", "D5", 33627}, {"D2", "G3", 46399},
    {"D3", "A1", 46540}, {"D3", "D3", 2242}, {"D3", "D6", 12588}, {"D3", "G1", 425},
    {"D4", "A2", 2470}, {"D4", "D1", 2470}, {"D4", "D4", 13913}, {"D4", "D7", 2485},
    {"D4", "G2", 2485}, {"D5", "A3", 127722}, {"D5", "D2", 439802}, {"D5", "D5", 2236},
    {"D5", "G3", 27}, {"D6", "A1", 99889}, {"D6", "D3", 33603}, {"D6", "D6", 96640},
    {"D6", "G1", 99959}, {"D7", "A2", 311845}, {"D7", "D1", 2470}, {"D7", "D4", 7191},
    {"D7", "D7", 260}, {"D7", "G2", 1525}, {"E1", "B2", 1555371}, {"E1", "E1", 23730},
    {"E1", "E4", 25478}, {"E1", "E7", 26}, {"E2", "B3", 64533}, {"E2", "E2", 29049},
    {"E2", "E5", 25}, {"E3", "B1", 117714}, {"E3", "E3", 4135}, {"E3", "E6", 25},
    {"E4", "B2", 14504}, {"E4", "E1", 38867}, {"E4", "E4", 6813}, {"E4", "E7", 26},
    {"E5", "B3", 64635}, {"E5", "E2", 7678}, {"E5", "E5", 1125}, {"E6", "B1", 119988},
    {"E6", "E3", 25}, {"E6", "E6", 29322}, {"E7", "B2", 558428}, {"E7", "E1", 38800},
    {"E7", "E4", 1736}, {"E7", "E7", 146600}, {"F1", "C3", 7701}, {"F1", "C6", 7657},
    {"F1", "F1", 493116}, {"F2", "C1", 38488}, {"F2", "C4", 6531}, {"F2", "C7", 38496},
    {"F2", "F2", 27347}, {"F3", "C2", 7657}, {"F3", "C5", 7964}, {"F3", "F3", 487830},
    {"G1", "A1", 124537}, {"G1", "D3", 2135}, {"G1", "D6", 662262}, {"G1", "G1", 29525},
    {"G2", "A2", 2470}, {"G2", "D1", 323671}, {"G2", "D4", 10359}, {"G2", "D7", 1720},
    {"G2", "G2", 229}, {"G3", "A3", 128039}, {"G3", "D2", 675399}, {"G3", "D5", 2125},
    {"G3", "G3", 102682},
};

// A picture that does not parse gives 0, a start with no peg.
Pegs pictureBits(const char* picture) {
    const ParsedPosition parsed = parsePosition(picture);
    return parsed.ok ? parsed.position : 0;
}

// A name that is not a hole falls back to the centre hole.
Hole holeNamed(const char* name) { return holeFromName(name).value_or(centreHole()); }

// Builds every shipped problem: one per shape, then one per vacancy pair. Each problem's
// difficulty comes from its effort.
std::vector<Problem> buildProblems() {
    std::vector<Problem> out;
    for (const Shape& s : kShapes) {
        Problem p;
        // For example, "cross" becomes "shape-cross".
        p.id = std::string("shape-") + s.id;
        p.name = s.name;
        p.family = Problem::Family::Shape;
        p.start = pictureBits(s.picture);
        p.goal = parseGoal(s.goal).value_or(Goal::in(centreHole()));
        p.description = std::string("The classic ") + s.name + " shape; finish with " + goalText(p.goal) + ".";
        p.effort = s.effort;
        p.difficulty = difficultyOf(s.effort);
        out.push_back(std::move(p));
    }
    // Complement problems first, then the others, each in name order of the vacancy.
    for (const bool complement : {true, false})
        for (const Vacancy& v : kVacancies) {
            // In the first pass this keeps only pairs whose vacancy and finish are the same hole;
            // in the second pass, only the rest.
            if ((std::string_view(v.vacancy) == v.finish) != complement) continue;
            Problem p;
            p.id = std::string("vacancy-") + v.vacancy + "-" + v.finish;
            // For example, {"A1", "A1"} is named "Complement A1", and {"A1", "D3"} is named "A1 to
            // D3".
            p.name = complement ? std::string("Complement ") + v.vacancy : std::string(v.vacancy) + " to " + v.finish;
            p.family = complement ? Problem::Family::Complement : Problem::Family::Vacancy;
            p.vacancy = holeNamed(v.vacancy);
            // Every hole of the board has a peg, except the vacancy.
            p.start = kBoardMask & ~holeBit(holeNamed(v.vacancy));
            p.goal = Goal::in(holeNamed(v.finish));
            const std::string rest = std::string(" hole but ") + v.vacancy + " starts with a peg; finish with " +
                                     goalText(p.goal) + ".";
            // The one empty hole in the centre, and the last peg there: the game the menu starts.
            const bool standard = p.start == startingPegs() && p.goal == Goal::in(centreHole());
            // Both forms end in `rest`, so the only difference is the opening words.
            p.description = (standard ? "The standard game, as the menu starts it: every" : "Every") + rest;
            p.effort = v.effort;
            p.difficulty = difficultyOf(v.effort);
            out.push_back(std::move(p));
        }
    return out;
}

}  // namespace

// Returns an empty name for a value outside the three listed.
std::string_view difficultyName(Difficulty d) {
    switch (d) {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Medium: return "Medium";
    case Difficulty::Hard: return "Hard";
    }
    return "";
}

// Below kEasyEffort is Easy, from there up to below kMediumEffort is Medium, and anything higher
// is Hard.
Difficulty difficultyOf(long effort) {
    if (effort < kEasyEffort) return Difficulty::Easy;
    if (effort < kMediumEffort) return Difficulty::Medium;
    return Difficulty::Hard;
}

// Built once on the first call. C++ runs a function-local static's initialisation only once, even
// when several threads make the first call together.
const std::vector<Problem>& shippedProblems() {
    static const std::vector<Problem> problems = buildProblems();
    return problems;
}

// A linear search by id. The pointer it returns stays valid for the whole program, because it
// points into the static list.
const Problem* findProblem(std::string_view id) {
    for (const Problem& p : shippedProblems())
        if (p.id == id) return &p;
    return nullptr;
}

// The number of positions the goal search visits, given only when the search finds the goal
// reachable.
std::optional<long> searchEffort(Pegs start, Goal goal) {
    GoalSolver solver(goal);
    const std::optional<bool> can = solver.canReach(start);
    if (!can || !*can) return std::nullopt;
    return static_cast<long>(solver.positionsVisited());
}

// Tries the cheap refusals first, and runs the full search only when neither applies.
ProblemCheck checkProblem(Pegs start, Goal goal, const GoalSolver::StillWanted& stillWanted) {
    ProblemCheck check;
    // Marks the check insoluble, with the refusal and its text, and returns a copy of it.
    auto refuse = [&](Refusal why) {
        check.verdict = ProblemCheck::Verdict::Insoluble;
        check.why = why;
        check.reason = refusalText(why, goal);
        return check;
    };
    // A start that already meets the goal is refused before any search.
    if (goal.reachedBy(start)) return refuse(Refusal::AlreadyReached);
    // quickRefusalKind can refuse a problem without a search; only Refusal::None lets the check go
    // on.
    if (const Refusal why = quickRefusalKind(start, goal); why != Refusal::None) return refuse(why);
    GoalSolver solver(goal);
    const std::optional<bool> can = solver.canReach(start, stillWanted);
    // No answer means the search was not completed. The check is returned as it was made, with no
    // verdict set here.
    if (!can) return check;
    if (!*can) return refuse(Refusal::NoWayFound);
    check.verdict = ProblemCheck::Verdict::Soluble;
    // The solver's line from the start is kept with a soluble verdict.
    check.line = solver.line(start);
    return check;
}

// Consecutive jumps by the same peg count as one move. A jump counts as a new move only when it
// starts somewhere other than where the last jump landed. For example, jumps to H, H to K, then M
// to N make 2 moves.
int moveCount(const std::vector<int>& line) {
    int moves = 0;
    // -1 is no hole, so the first jump always counts as a move.
    Hole last = -1;
    for (const int id : line) {
        const Move& m = allMoves()[static_cast<std::size_t>(id)];
        if (m.from != last) ++moves;
        last = m.to;
    }
    return moves;
}

}  // namespace brix::analysis
