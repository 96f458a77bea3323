// SPDX-License-Identifier: GPL-3.0-or-later
// "Brix Problems": the shipped problems by difficulty with pictures of start and goal, their solved marks, and a problem of the player's own, checked by the engine.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/problems.h"
#include "work/worker.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace brix {

// What the player has done with a problem: solved or not, and the moves of the solving line the
// journal keeps (every solution of a problem has the same number of jumps, one fewer than its
// pegs; the moves, a peg's run of jumps counting once, are what differ).
struct ProblemRecord {
    bool solved = false;
    std::optional<int> moves;
    bool helped = false;  // solved only with a hint or the coach's solution shown
};

// A small picture of the board: pegs as discs, empty holes as rings.
QPixmap boardPicture(std::uint64_t position, int cell);

class ProblemsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProblemsWindow(QWidget* parent = nullptr);
    ~ProblemsWindow() override;

    // The marks to show, by problem id; problems without a record show none.
    void setRecords(const std::map<std::string, ProblemRecord>& records);
    // Reads the marks from the game journal's file with the journal's own reader (none while
    // there is no file). A problem solved since the window was made keeps its mark even while the
    // journal has not written it yet.
    void readMarks(const std::filesystem::path& journalFile);
    // A problem just solved by `line`: marked at once, where it beats the mark it had.
    void markSolved(const std::string& id, const std::vector<int>& line, bool helped = false);
    // The first problem after `id` in its level's list that the player has not solved (with
    // help or without), going round to the level's start; none when every one is solved.
    std::optional<analysis::Problem> nextUnsolved(const std::string& id) const;
    // The chosen problem: the selected shipped one, or the player's own once the engine has
    // found it soluble.
    std::optional<analysis::Problem> chosenProblem() const;

signals:
    // The player asked to play a problem, on the clean board or on the skin board.
    void problemChosen(const brix::analysis::Problem& problem, bool onSkinBoard);

private:
    void fillList();
    // Whether `record` beats what the window shows for the problem now.
    static bool better(const ProblemRecord& record, const ProblemRecord* now);
    void selectionChanged();
    void checkTyped();
    void typedChecked(unsigned serial, const analysis::ProblemCheck& check, const analysis::Problem& problem);
    void stopCheck();
    void choose(bool onSkinBoard);

    QTreeWidget* list_;
    QPushButton* playClean_;
    QPushButton* playSkin_;
    QPlainTextEdit* typedStart_;
    QLineEdit* typedGoal_;
    QPushButton* check_;
    QLabel* verdict_;
    QPushButton* playTypedClean_;
    QPushButton* playTypedSkin_;
    std::map<std::string, ProblemRecord> records_;
    std::map<std::string, ProblemRecord> solvedHere_;  // marked since the window was made
    std::optional<analysis::Problem> typed_;  // the player's own problem, once found soluble

    unsigned serial_ = 0;
    // The engine's check of the player's problem runs beside the window and stops when a newer
    // check starts, the problem is edited or the window goes.
    work::Worker<> checker_;
};

}  // namespace brix
