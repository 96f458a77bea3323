// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis behind the coach and the hint, on a thread of its own so the windows never wait for it.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "analysis/coach.h"
#include "work/worker.h"

namespace brix {

// Questions go in from the window thread and answers come back to it as signals, each with the
// position it is about and the goal it was asked for (none for the standard game), so a listener
// drops answers about a position that is gone or a goal that is no longer played for. A question
// about a new position for the figures drops every question about an older one, and the one
// being worked on stops at its next answer.
//
// Nothing is read or built before the first question. Then the worker reads the solved table
// from `tableFile` (a few tens of milliseconds), which answers every position of a game from
// the standard start; where that file is missing or damaged it builds the centre table beside
// the solver instead, as buildTable() does.
class CoachEngine : public QObject {
    Q_OBJECT
public:
    explicit CoachEngine(std::filesystem::path tableFile = {}, QObject* parent = nullptr);
    ~CoachEngine() override;

    // Builds the table of the positions that can end in D4, once, beside everything else; until
    // it stands the solver answers alone. An engine that goes away mid-build stops the build
    // and waits for it, so nothing of the engine outlives it.
    void buildTable();
    bool tableReady() const { return tableReady_; }

    // The goal a question is about: one peg in a hole, or anywhere, for a problem; none for the
    // standard game, whose figures and hint are about one peg in D4 and the table.
    using OptGoal = std::optional<analysis::Goal>;

    void askFigures(std::uint64_t position, OptGoal goal = {});
    void askHint(std::uint64_t position, OptGoal goal = {});
    void askSolution(std::uint64_t position, OptGoal goal = {});
    // Where the game of these jumps from `start` lost its finishes: the goal (one peg in D4 for
    // the standard game) and every one-peg finish; answered with marksReady for the same start,
    // jumps and goal.
    void askMarks(std::uint64_t start, const std::vector<int>& jumps, OptGoal goal = {});

    // How many questions the windows have asked so far: none means nothing was read or built.
    int questionsAsked() const { return questionsAsked_; }
    bool solvedTableReady() const { return solvedTableReady_; }

    // A problem starts: the table of every position its start reaches is read from the cache
    // folder, or built beside the questions on both cores and kept there for the next time.
    // Until it stands the solvers answer. A question about another goal starts that goal's
    // problem from its position; a question of the standard game ends the problem.
    void startProblem(std::uint64_t start, analysis::Goal goal);
    // The problem's table goes, and its memory with it.
    void endProblem();
    bool problemTableReady() const { return problemTableReady_; }
    // Where problems' tables are kept: the per-user cache folder unless set (empty: nowhere).
    void setProblemCacheFolder(std::filesystem::path folder);
    // How many problems' tables the cache folder keeps, the most recently played.
    static constexpr int kCachedProblems = 3;

    // Resident memory the engine holds now, for the measurements.
    std::size_t memoryBytes() const;

signals:
    // Sent again each time one more figure is known.
    void figuresReady(std::uint64_t position, const brix::analysis::CoachFigures& figures,
                      std::optional<brix::analysis::Goal> goal);
    void hintReady(std::uint64_t position, std::optional<brix::analysis::CoachHint> hint,
                   std::optional<brix::analysis::Goal> goal);
    void solutionReady(std::uint64_t position, const std::vector<int>& line, std::optional<brix::analysis::Goal> goal);
    void marksReady(std::uint64_t start, const std::vector<int>& jumps, std::optional<brix::analysis::Goal> goal,
                    const brix::analysis::GameMarks& marks);
    void tableBuilt();
    // The solved table has been read and answers from now on.
    void solvedTableRead();
    // The problem's table stands and answers from now on.
    void problemTableBuilt();

private:
    // A question, or the centre table handed over once it stands.
    enum class Kind { Figures, Hint, Solution, Marks, Table, ProblemTable };
    struct Job {
        Kind kind;
        std::uint64_t position = 0;  // for the marks: the game's start
        std::vector<int> jumps;  // for the marks
        OptGoal goal;
        std::shared_ptr<const analysis::CentreTable> table;  // for the table
        std::shared_ptr<const analysis::ProblemTable> problem;  // for the problem's table; none lets it go
    };

    void ask(Kind kind, std::uint64_t position, std::vector<int> jumps = {}, OptGoal goal = {});
    // Runs on the worker's thread.
    void work(const Job& job, std::stop_token stop);
    // The first question's work: the solved table, or the centre table where it cannot be read.
    void readTable();

    std::filesystem::path tableFile_;
    // The worker's own: the solver and tables, touched by its jobs only.
    analysis::Coach coach_;
    // A problem's marks: the solvers of its goal and of one peg anywhere, kept while the goal is.
    std::unique_ptr<analysis::GoalSolver> marksGoal_;
    std::unique_ptr<analysis::GoalSolver> marksAnywhere_;
    bool tableTried_ = false;
    std::atomic<std::size_t> memory_{0};
    // The centre table's build, beside the questions; it hands the table to the worker.
    std::unique_ptr<work::Worker<>> builder_;
    // The problem's table's build or read, one at a time.
    std::unique_ptr<work::Worker<>> problemBuilder_;
    std::optional<std::pair<std::uint64_t, analysis::Goal>> problem_;
    std::optional<std::filesystem::path> problemCache_;
    bool problemTableReady_ = false;
    work::Worker<Job> worker_;
    bool tableAsked_ = false;
    bool tableReady_ = false;
    bool solvedTableReady_ = false;
    int questionsAsked_ = 0;
};

}  // namespace brix
